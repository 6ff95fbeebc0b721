#pragma once

#include "Routine.h"

#include <string>
#include <string_view>
#include <vector>

// The way one starting value goes, step by step, until it reaches its
// attractor. Plain C++, no Qt.

struct PathStep {
    std::string Descending; // the digits from largest to smallest
    std::string Ascending;  // and from smallest to largest
    std::string Next;       // their difference
};

struct Path {
    std::string Start;
    std::vector<PathStep> Steps;        // up to the step that reaches the attractor
    std::vector<std::string> Attractor; // in the order visited, from the smallest
};

// Why `value` is no starting value of the routine, in one sentence; empty
// when it is one. It takes the base's digits in either case, at most the
// routine's number of them.
std::string ValueProblem(const Routine& routine, const std::string& value);

// Throws std::invalid_argument with the sentence of WidePathLimitProblem or
// ValueProblem: any routine of up to MostDigitsInAnyBase digits, whatever
// the survey's limits. Fewer digits than the routine's are padded with zeros.
Path FollowPath(const Routine& routine, const std::string& value);

// "9998 − 8999 = 0999", with a true minus sign (UTF-8).
std::string StepText(const PathStep& step);

// What a field that follows a path takes while typing: the base's digits,
// either case, at most the routine's number of them.
bool IsFollowText(const Routine& routine, std::string_view text);
