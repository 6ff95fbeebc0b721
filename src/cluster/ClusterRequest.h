#pragma once

#include "routine/Routine.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What numora-mpi is asked to do, read from its arguments: the options of
// `numora --survey`, with the same sentences for a bad value. Plain C++:
// every rank reads the same arguments and comes to the same answer.

// Each rank counts at most this many gap vectors (about a quarter of an
// hour of one core here), so a survey's limit grows with its ranks, up to
// the cycles' limit (MostGapVectors): the first rank finds the cycles with
// one bit per gap vector.
inline constexpr std::uint64_t MostGapVectorsPerRank = 1'000'000'000;

// The cycles' shares need no marks, only time: each rank walks at most this
// many of their sums (about an hour of one core here), and in all at most
// so many that a tuple's number (sums times extremes) fits in 64 bits.
inline constexpr std::uint64_t MostCycleWorkPerRank = 4'000'000'000;
inline constexpr std::uint64_t MostClusterCycleWorkInAll = 10'000'000'000'000'000;

struct ClusterRequest {
    enum class Action { Survey, Cycles, Atlas, ShowHelp, ShowVersion, BadUsage };
    Action action = Action::Survey;
    Routine routine{10, 4};
    int lastDigits = 0; // --cycles of a range: its last digit count; else 0
    bool json = false;
    std::string checkpoint;
    std::string problem; // for BadUsage: one sentence
    // --atlas: three and four digits of every base asked, a base a job, as
    // `numora --atlas` prints them (with --theory, its columns too).
    std::pair<int, int> bases{2, 36};
    std::pair<int, int> atlasDigits{3, 4};
    bool theory = false;
};

ClusterRequest ReadClusterRequest(const std::vector<std::string>& arguments, int ranks);

// The most gap vectors a survey on `ranks` ranks takes.
std::uint64_t MostClusterGapVectors(int ranks);

// Why the routine is too large for `ranks`, in one sentence ("Base 10 goes
// up to 61 digits for a survey on 2 ranks, not 70."); empty when it is not.
std::string ClusterLimitProblem(const Routine& routine, int ranks);

// The most sums a census of cycles on `ranks` ranks walks, and why a
// routine is beyond it ("Base 10 goes up to 427 digits for a census of its
// cycles on 1 rank, not 500."), or empty.
std::uint64_t MostClusterCycleWork(int ranks);
std::string ClusterCensusLimitProblem(const Routine& routine, int ranks);

std::string ClusterHelpText();
