#pragma once

#include "ExactCount.h"
#include "Routine.h"

#include <map>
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

// How the counts are summed: in 128 bits where every count fits them (the
// default), else in big numbers. Big numbers throughout give the same
// survey, more slowly; tests hold the two against each other.
enum class Arithmetic { Fitting, BigNumbers };

// Throws std::invalid_argument with LimitProblem's sentence for a routine
// outside the survey's limits.
Survey SurveyRoutine(const Routine& routine, Arithmetic arithmetic = Arithmetic::Fitting);
