#pragma once

#include "routine/Routine.h"
#include "routine/Slices.h"

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// The checkpoint folder: each finished slice of a survey kept as a file,
// so that a long survey stopped on the way goes on where it stopped, on
// one machine or a cluster. Plain C++, no Qt.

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
