#pragma once

#include "DigitCounts.h"
#include "ExactCount.h"

#include <cstdint>
#include <functional>
#include <map>

// A survey cut into slices of gap vectors, and where the finished slices
// are kept: the same cut whoever counts them. Plain C++, no Qt, no files.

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
