#pragma once

#include "language/Translation.h"
#include "routine/Path.h"
#include "routine/Survey.h"

#include <cstddef>
#include <string>

// A survey and a path as the command line prints them. UTF-8.

// A readable report: the routine and its starting values, one line per
// attractor, then how many starting values need each number of steps.
std::string SurveyText(const Survey& survey);

// Exactly one JSON object: base, digits, total, attractors (each with its
// members, length, starts, max_steps and steps), steps, max_steps and
// max_steps_example. Counts are exact JSON integers at any size.
std::string SurveyJson(const Survey& survey);

// One "desc − asc = next" line per step, then the attractor and the step
// that reaches it.
std::string PathText(const Path& path);

// The columns of a table of attractors, in the window and the workbook.
inline constexpr const char* AttractorColumns[] = {
    QT_TRANSLATE_NOOP("SurveyReport", "Attractor"), QT_TRANSLATE_NOOP("SurveyReport", "Length"),
    QT_TRANSLATE_NOOP("SurveyReport", "Starting values"),
    QT_TRANSLATE_NOOP("SurveyReport", "Share"), QT_TRANSLATE_NOOP("SurveyReport", "Most steps")};
// The column's title in the user's language.
std::string AttractorColumnTitle(std::size_t column);

// "53955 → 59994"
std::string MembersText(const std::vector<std::string>& members);

// "0.01 %", "< 0.01 %": a count's share of the total.
std::string ShareText(const ExactCount& count, const ExactCount& total);
