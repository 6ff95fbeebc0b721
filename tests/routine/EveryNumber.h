#pragma once

#include "routine/Routine.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A routine surveyed the slow way, as published explorations do it: every
// one of the base^digits numbers visited and stepped. For checking the
// survey and measuring it against, nothing else; base^digits must stay
// below 2^32.
struct EveryNumber {
    struct Cycle {
        std::vector<std::string> members; // in the order visited, from the smallest
        std::map<int, std::uint64_t> steps;
    };
    std::vector<Cycle> cycles; // by their smallest member
    std::map<int, std::uint64_t> steps;
    int mostSteps = 0;
    std::string mostStepsExample;
};

EveryNumber VisitEveryNumber(const Routine& routine);

// One step of the routine on a number, the schoolbook way.
std::uint64_t KaprekarStep(std::uint64_t value, const Routine& routine);
std::string DigitsOf(std::uint64_t value, const Routine& routine);
