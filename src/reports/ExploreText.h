#pragma once

#include "routine/Survey.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// What the Explore view says, in the desktop's window and on the page
// alike, in the user's language. UTF-8.

// "100,000": the digits grouped as the user's language groups them.
std::string GroupedText(const ExactCount& count);

// "Base 10, 5 digits: 100,000 starting values, 4 attractors, at most 6 steps"
std::string SummaryText(const Survey& survey);

// Past the survey's limits, where only the cycles are found: "Base 10, 60
// digits: 11,845 attractors; starting values are counted up to 51 digits"
std::string CyclesSummaryText(const Survey& cycles);

// "Surveying Base 10, 20 digits …"
std::string SurveyingText(const Routine& routine);

// "Surveying Base 10, 20 digits … 42% done": the progress as spoken.
std::string ProgressText(const Routine& routine, int percent);

// "Cannot survey: <why>"
std::string CannotSurveyText(const std::string& message);

// Beyond the survey's limits: why, and that a path can still be followed.
std::string WithoutSurveyText(const std::string& problem);

// "No map: it shows at most 1,000,000 starting values."
std::string NoMapText();

// How to read the map and what a click on a square does: find the number in
// the table, for the table's own routine, or follow it.
std::string MapHintText(const Routine& routine, bool findsInTable);

// The map's squares: rows by the first digits, columns by the last half.
int MapColumnDigits(const Routine& routine);
struct MapShape {
    int columns = 0;
    int rows = 0;
};
// For a routine of at most MostMappedNumbers numbers.
MapShape MapShapeOf(const Routine& routine);

// The steps chart's counts: the starting values that are no repdigits
// (every attractor's but 0's, where only the repdigits go) by the steps
// they need, and in all.
struct ChartCounts {
    std::map<int, ExactCount> steps;
    ExactCount total;
};
ChartCounts ChartCountsOf(const Survey& survey);

// Number `index` of the routine (0 ... base^digits - 1) in its digits,
// leading zeros kept: "0123".
std::string MapNumberText(const Routine& routine, std::uint64_t index);

// What the empty Follow field suggests.
std::string FollowPlaceholderText(); // "a starting value, e.g. 3524"

// The path of `value` as Follow shows it, its last line unbroken; throws
// as FollowPath.
std::string FollowText(const Routine& routine, const std::string& value);

// "0123: 3 steps" and the path below it, as the map's tooltip says it.
std::string NumberDescription(const Routine& routine, const std::string& number);

// A bar of the steps chart: "12.3 %" of the chart's total, and
// "6 steps: 1,234 starting values, 12.3 %" as spoken.
std::string BarShareText(const ExactCount& count, const ExactCount& total);
std::string BarText(int steps, const std::string& groupedCount, const std::string& share);

// The legend: its headings, an attractor by its smallest member
// ("3087 (cycle of 2)"), what it leaves to the table, and the repdigits.
std::string StepsLegendHeading();      // "Steps: "
std::string AttractorsLegendHeading(); // "Attractors: "
inline constexpr std::size_t MostLegendAttractors = 8;
std::string LegendName(const std::vector<std::string>& members);
std::string MoreAttractorsText(std::size_t more);
std::string RepdigitLegendText(); // as spoken: what the grey squares are
