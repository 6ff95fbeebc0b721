#pragma once

#include "routine/Cycles.h"
#include "routine/Slices.h"

#include <cstdint>
#include <string>
#include <vector>

// What the ranks send each other, as plain words and text: a counted
// slice, and the routine's cycles. No MPI here, so it is tested alone.

// A slice's number and tally as 64-bit words: slice, groups, the example's
// length and digit counts, the number of counts, then each count's group,
// limb count and limbs.
std::vector<std::uint64_t> PackSlice(std::uint64_t slice, const SliceTally& tally);
// Throws std::invalid_argument for words that are no packed slice.
SliceTally UnpackSlice(const std::vector<std::uint64_t>& words, std::uint64_t& slice);

// The cycles, a line each, members between commas.
std::string PackCycles(const std::vector<Cycle>& cycles);
std::vector<Cycle> UnpackCycles(const std::string& text);
