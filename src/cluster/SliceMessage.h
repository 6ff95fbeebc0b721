#pragma once

#include "routine/Cycles.h"
#include "routine/Slices.h"

#include <cstdint>
#include <string>
#include <vector>

// What the ranks send each other, as plain words and text: a counted
// slice, the routine's cycles, and a share of the cycles' walk. No MPI
// here, so it is tested alone.

// A slice's number and tally as 64-bit words: slice, groups, the example's
// length and digit counts, the number of counts, then each count's group,
// limb count and limbs.
std::vector<std::uint64_t> PackSlice(std::uint64_t slice, const SliceTally& tally);
// Throws std::invalid_argument for words that are no packed slice.
SliceTally UnpackSlice(const std::vector<std::uint64_t>& words, std::uint64_t& slice);

// The cycles, a line each, members between commas.
std::string PackCycles(const std::vector<Cycle>& cycles);
std::vector<Cycle> UnpackCycles(const std::string& text);

// A walked share of the cycles and its job's number as 64-bit words: job,
// the census (cycles, members, longest, without a leading zero, whether a
// walk came to 0, the number of lengths, then each length and its cycles),
// then the cycles written, as PackCycles writes them, eight bytes a word.
std::vector<std::uint64_t> PackShare(std::uint64_t job, const ShareCycles& share);
// Throws std::invalid_argument for words that are no packed share.
ShareCycles UnpackShare(const std::vector<std::uint64_t>& words, std::uint64_t& job);
