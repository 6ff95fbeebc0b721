#pragma once

#include "DigitCounts.h"
#include "ExactCount.h"
#include "Routine.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Where a routine's starting values go, exactly: every cycle they end in
// and how many steps they need. Plain C++, no Qt.
//
// steps(x) is the smallest k >= 1 for which the k-th number after x lies on
// a cycle; a fixed point is a cycle of length 1, and 0 is the one the
// repdigits go to.

struct Attractor {
    std::vector<std::string> Members; // in the order visited, from the smallest
    ExactCount Starts;                // starting values that end in it
    int MostSteps = 0;
    std::map<int, ExactCount> Steps; // starting values by steps needed
};

struct Survey {
    Routine Of;
    ExactCount Total;                  // base^digits starting values
    std::vector<Attractor> Attractors; // by their smallest member
    std::map<int, ExactCount> Steps;   // starting values by steps needed
    int MostSteps = 0;
    std::string MostStepsExample; // the smallest starting value that needs MostSteps
};

// Lets another thread follow a survey and stop it.
struct SurveyWatch {
    std::atomic<bool> cancelled{false};
    // Counted so far, of SurveyWatchTotal(): gap vectors, or multisets when
    // every one is visited.
    std::atomic<std::uint64_t> done{0};
    // Called on a counting thread each time `done` grows, if set: for a
    // caller with no thread of its own to look at `done` from.
    std::function<void()> onProgress;
};

// Tells `watch`, if any, that `done` more are counted, and whoever follows
// it through onProgress.
inline void TellProgress(SurveyWatch* watch, std::uint64_t done) {
    if (watch != nullptr) {
        watch->done += done;
        if (watch->onProgress) {
            watch->onProgress();
        }
    }
}

// A cycle is written from its smallest member on, and cycles are listed by
// their smallest members: one order wherever a cycle is shown.
inline void StartAtSmallest(std::vector<std::string>& members) {
    std::rotate(members.begin(), std::min_element(members.begin(), members.end()), members.end());
}
inline bool BySmallestMember(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return a.front() < b.front();
}
// Cycles or attractors, each written from its smallest member, in that order.
template <typename WithMembers> void SortBySmallestMember(std::vector<WithMembers>& cycles) {
    std::sort(cycles.begin(), cycles.end(), [](const WithMembers& a, const WithMembers& b) {
        return BySmallestMember(a.Members, b.Members);
    });
}

class SurveyCancelled : public std::runtime_error {
public:
    SurveyCancelled() : std::runtime_error("The survey was cancelled") {}
};

// A survey from counts made elsewhere (slice by slice, on a cluster's
// ranks): the starting values that need `steps` and end in attractor
// number `attractor` of `attractors` (their members only), and the digit
// counts of the smallest starting value with the most steps. Throws
// std::logic_error when the counts do not add up to every starting value.
struct StepCount {
    std::size_t attractor = 0;
    int steps = 0;
    ExactCount starts;
};
Survey SurveyOfCounts(const Routine& routine, std::vector<Attractor> attractors,
                      const std::vector<StepCount>& counts, const Counts& example);
