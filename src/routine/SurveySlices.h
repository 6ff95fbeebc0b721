#pragma once

#include "DigitCounts.h"
#include "ExactCount.h"
#include "Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// A survey cut into slices of gap vectors, and a folder that keeps each
// finished slice's counts, so that a long survey stopped on the way goes
// on where it stopped. Plain C++, no Qt.

// How a routine's gap vectors are cut: the same whoever counts them, so a
// slice one run finished is known to the next.
struct SliceLayout {
    std::uint64_t gapVectors = 0;
    std::uint64_t slices = 0;

    // Slices of at least 4096 gap vectors, at most 1024 of them: a file for
    // every second or so of a long survey.
    static SliceLayout Of(std::uint64_t gapVectors) {
        const std::uint64_t slices = (gapVectors + 4095) / 4096;
        return {gapVectors, slices < 1 ? 1 : slices > 1024 ? 1024 : slices};
    }
    std::uint64_t First(std::uint64_t slice) const {
        return static_cast<std::uint64_t>(static_cast<UInt128>(slice) * gapVectors / slices);
    }
};

// What one slice adds up: starting values per group (an attractor and a
// number of steps) of `groups` in all, only the groups it has any in, and
// the digit counts of its smallest starting value with the most steps
// (none when it has none).
struct SliceTally {
    std::uint64_t groups = 0;
    std::map<std::uint64_t, ExactCount> perGroup;
    Counts example;
    int mostSteps = -1; // the most steps among the counts where known, else -1
};

// Where a survey keeps its finished slices, and finds them again.
class SliceKeeper {
public:
    virtual ~SliceKeeper() = default;
    // Hands each slice finished before, for a survey of `groups` (a
    // fingerprint of its groups) cut as `layout`, to `take`, one at a time,
    // so that a long survey's kept slices need not all be held at once.
    using Take = std::function<void(std::uint64_t slice, SliceTally&& tally)>;
    virtual void Open(const SliceLayout& layout, std::uint64_t groups, const Take& take) = 0;
    // Called from any thread.
    virtual void Keep(std::uint64_t slice, const SliceTally& tally) = 0;
};

// A folder's slices are refused, for another survey's or a file that is
// none, with one sentence.
class CheckpointRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder of one survey's finished slices. Each slice is written whole
// to a file of its own beside its final name, then renamed, so no reader
// ever meets half a slice; its last line is a checksum of the rest, which
// is verified when it is read.
class SliceFolder : public SliceKeeper {
public:
    // `note` hears of each damaged slice, counted again.
    SliceFolder(std::string folder, const Routine& routine,
                std::function<void(const std::string&)> note);

    // Reads the folder, creating it when missing. Slices of another
    // routine, cut otherwise or counted into other groups are another
    // survey's: throws CheckpointRefused for them or for a foreign file,
    // std::runtime_error when the folder cannot be made or read.
    void Open(const SliceLayout& layout, std::uint64_t groups, const Take& take) override;
    void Keep(std::uint64_t slice, const SliceTally& tally) override;

private:
    std::string Header() const;
    std::string PathOf(std::uint64_t slice) const;

    std::string m_folder;
    Routine m_routine;
    SliceLayout m_layout;
    std::uint64_t m_groups = 0;
    std::function<void(const std::string&)> m_note;
};
