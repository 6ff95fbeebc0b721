#pragma once

#include "routine/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

// What numora-mpi is asked to do, read from its arguments: the options of
// `numora --survey`, with the same sentences for a bad value. Plain C++:
// every rank reads the same arguments and comes to the same answer.

// Each rank counts at most this many gap vectors (about a quarter of an
// hour of one core here), so a survey's limit grows with its ranks, up to
// the cycles' limit (MostGapVectors): the first rank finds the cycles with
// one bit per gap vector.
inline constexpr std::uint64_t MostGapVectorsPerRank = 1'000'000'000;

struct ClusterRequest {
    enum class Action { Survey, ShowHelp, ShowVersion, BadUsage };
    Action action = Action::Survey;
    Routine routine{10, 4};
    bool json = false;
    std::string checkpoint;
    std::string problem; // for BadUsage: one sentence
};

ClusterRequest ReadClusterRequest(const std::vector<std::string>& arguments, int ranks);

// The most gap vectors a survey on `ranks` ranks takes.
std::uint64_t MostClusterGapVectors(int ranks);

// Why the routine is too large for `ranks`, in one sentence ("Base 10 goes
// up to 61 digits for a survey on 2 ranks, not 70."); empty when it is not.
std::string ClusterLimitProblem(const Routine& routine, int ranks);

std::string ClusterHelpText();
