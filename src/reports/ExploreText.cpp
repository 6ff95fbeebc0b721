/*
 * Words what Explore shows of a surveyed routine: headings, progress, the map, the chart, the
 * legend and the path of a number. Most functions fill a translated pattern with numbers already
 * formatted, and hold no state. The map's functions share one split of the digits, made by
 * MapColumnDigits, so that its shape and its hint agree. ChartCountsOf gathers the counts of the
 * chart, whose bars BarShareText and BarText then describe.
 */
#include "ExploreText.h"

#include "SurveyReport.h"
#include "language/Translation.h"
#include "model/TableText.h"
#include "routine/Path.h"

#include <cstdio>

std::string GroupedText(const ExactCount& count) {
    return GroupedDigits(count.ToString());
}

namespace {

// "1 attractor", "11,845 attractors": the count as `written`.
std::string AttractorsText(std::size_t attractors, const std::string& written) {
    // The number that chooses the plural form is kept apart from the text shown: 11845 picks the
    // form, while "11,845" is what gets printed.
    const int form = CountForForm(std::to_string(attractors));
    return PutCount(TranslateCount("ExploreText", "%n attractor", "%n attractors", form), written);
}

} // namespace

std::string SummaryText(const Survey& survey) {
    const std::size_t attractors = survey.Attractors.size();
    const std::string attractorsText = AttractorsText(attractors, std::to_string(attractors));
    return Format(Translate("ExploreText", "%1: %2 starting values, %3, at most %4"),
                  {RoutineName(survey.Of), GroupedText(survey.Total), attractorsText,
                   StepCountText(survey.MostSteps)});
}

// For a routine whose cycles are known but whose starting values are not counted: it gives the
// digit limit of that base in place of a total and a greatest number of steps.
std::string CyclesSummaryText(const Survey& cycles) {
    const std::size_t attractors = cycles.Attractors.size();
    const std::string attractorsText =
        AttractorsText(attractors, GroupedText(ExactCount(attractors)));
    return Format(
        Translate("ExploreText", "%1: %2; starting values are counted up to %3 digits"),
        {RoutineName(cycles.Of), attractorsText, std::to_string(MostDigits(cycles.Of.Base))});
}

std::string SurveyingText(const Routine& routine) {
    return Format(Translate("ExploreText", "Surveying %1 \u2026"), {RoutineName(routine)});
}

std::string ProgressText(const Routine& routine, int percent) {
    return Format(Translate("ExploreText", "%1 %2 done"),
                  {SurveyingText(routine), PercentText(percent, 0)});
}

std::string CannotSurveyText(const std::string& message) {
    return Format(Translate("ExploreText", "Cannot survey: %1"), {message});
}

std::string WithoutSurveyText(const std::string& problem) {
    return Format(Translate("ExploreText", "%1 Follow shows the path of any of its numbers."),
                  {problem});
}

std::string NoMapText() {
    return Format(Translate("ExploreText", "No map: it shows at most %1 starting values."),
                  {GroupedText(ExactCount(MostMappedNumbers))});
}

int MapColumnDigits(const Routine& routine) {
    // Rounds up, so with an odd digit count the columns take the extra digit: 5 digits give 3 for
    // the columns and 2 for the rows.
    return (routine.Digits + 1) / 2;
}

MapShape MapShapeOf(const Routine& routine) {
    // Whole-number multiplication in int, exact where std::pow might not be, but the result has to
    // fit: call it only for routines small enough to be mapped. An exponent of 0 gives 1, so a
    // single digit makes one row.
    const auto power = [&routine](int exponent) {
        int value = 1;
        for (int i = 0; i < exponent; ++i) {
            value *= routine.Base;
        }
        return value;
    };
    const int columnDigits = MapColumnDigits(routine);
    // Columns first, then rows. In base 10, 4 digits give 100 by 100 and 5 digits give 1000 by
    // 100; the product is the number of all digit strings of that length.
    return {power(columnDigits), power(routine.Digits - columnDigits)};
}

ChartCounts ChartCountsOf(const Survey& survey) {
    ChartCounts chart;
    // Starts at 1, leaving the first attractor out of the steps and the total alike, so that
    // shares of this total refer to the same starting values as the bars. With fewer than two
    // attractors the loop does not run and the chart stays empty.
    for (std::size_t a = 1; a < survey.Attractors.size(); ++a) {
        for (const auto& [steps, count] : survey.Attractors[a].Steps) {
            chart.steps[steps] += count;
        }
        chart.total += survey.Attractors[a].Starts;
    }
    return chart;
}

std::string MapHintText(const Routine& routine, bool findsInTable) {
    // Counted, so that each language chooses the form its number word takes.
    const int columns = MapColumnDigits(routine);
    // Singular and plural are the same in English, but other languages may need different forms,
    // which the column count selects. The number is then put in as a word.
    return PutCount(
        findsInTable
            ? TranslateCount("ExploreText",
                             "Rows: the first digits; columns: the last %n. Click a square, or "
                             "press Enter on it, to find it.",
                             "Rows: the first digits; columns: the last %n. Click a square, or "
                             "press Enter on it, to find it.",
                             columns)
            : TranslateCount("ExploreText",
                             "Rows: the first digits; columns: the last %n. Click a square, or "
                             "press Enter on it, to follow it.",
                             "Rows: the first digits; columns: the last %n. Click a square, or "
                             "press Enter on it, to follow it.",
                             columns),
        NumberInWords(columns));
}

std::string MapNumberText(const Routine& routine, std::uint64_t index) {
    std::string text(static_cast<std::size_t>(routine.Digits), '0');
    const auto base = static_cast<std::uint64_t>(routine.Base);
    // Fills the digits from the last to the first, dividing the index by the base after each one.
    // In base 10 with 4 digits, index 42 gives 2, 4, 0, 0 and so "0042". The test i-- > 0 lets the
    // unsigned counter stop after position 0, and an index of base to the power of digits or more
    // would lose its highest digits.
    for (std::size_t i = text.size(); i-- > 0; index /= base) {
        text[i] = DigitChar(static_cast<int>(index % base));
    }
    return text;
}

namespace {

std::string ShownPathText(const Path& path) {
    std::string text = PathText(path);
    // Strips the line feeds at the end, which would show as empty lines under the path.
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

} // namespace

std::string FollowText(const Routine& routine, const std::string& value) {
    return ShownPathText(FollowPath(routine, value));
}

std::string NumberDescription(const Routine& routine, const std::string& number) {
    // The path is followed once and serves both the step count in the heading and the lines below
    // it.
    const Path path = FollowPath(routine, number);
    return Format(Translate("ExploreText", "%1: %2"),
                  {number, StepCountText(static_cast<int>(path.Steps.size()))}) +
           "\n" + ShownPathText(path);
}

std::string BarShareText(const ExactCount& count, const ExactCount& total) {
    const double whole = total.ToDouble();
    // A total of 0 gives a share of 0 and no division. Doubles are precise enough for a share
    // shown to one decimal.
    const double percent = whole > 0 ? 100.0 * count.ToDouble() / whole : 0.0;
    // A share too small to show is not none: written as the report writes it.
    if (percent > 0 && percent < 0.05) {
        return "< " + PercentText(0.1, 1);
    }
    return PercentText(percent, 1);
}

std::string BarText(int steps, const std::string& groupedCount, const std::string& share) {
    return Format(Translate("ExploreText", "%1: %2 starting values, %3"),
                  {StepCountText(steps), groupedCount, share});
}

std::string LegendName(const std::vector<std::string>& members) {
    // A fixed point is named by its number alone. A longer cycle is named by its first member and
    // its length: 53955 and 59994 become "53955 (cycle of 2)". No members give an empty name.
    if (members.size() < 2) {
        return members.empty() ? std::string() : members[0];
    }
    return Format(Translate("ExploreText", "%1 (cycle of %2)"),
                  {members[0], std::to_string(members.size())});
}

std::string MoreAttractorsText(std::size_t more) {
    return Format(Translate("ExploreText", "and %1 more in the table"), {std::to_string(more)});
}

std::string RepdigitLegendText() {
    return Format(Translate("ExploreText", "%1: no starting value of the table, they go to 0"),
                  {AllDigitsEqualText()});
}

std::string FollowPlaceholderText() {
    return Translate("ExploreText", "a starting value, e.g. 3524");
}

std::string StepsLegendHeading() {
    // The space after the colon is part of the translated text, so a translation has to keep its
    // own.
    return Translate("ExploreText", "Steps: ");
}

std::string AttractorsLegendHeading() {
    return Translate("ExploreText", "Attractors: ");
}
