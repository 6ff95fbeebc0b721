/*
 * Words the survey's results, progress and limits for display, and works out the numbers behind
 * its map and chart. The functions keep no state: each builds its text from its arguments, and the
 * longer texts are put together from the shorter ones. Counts stay exact until a share is needed,
 * which is worked out in floating point. Paths are followed afresh on each call.
 */
#include "ExploreText.h"

#include "Path.h"
#include "SurveyReport.h"
#include "model/TableText.h"

#include <cstdio>

std::string GroupedText(const ExactCount& count, const std::string& separator) {
    const std::string digits = count.ToString();
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Groups are counted from the right: with 7 digits a separator goes before i = 1 and i =
        // 4, as in 1,234,567. The test on i keeps one from leading a number of 6 digits.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += separator;
        }
        text += digits[i];
    }
    return text;
}

std::string SummaryText(const Survey& survey, const std::string& separator) {
    const std::size_t attractors = survey.Attractors.size();
    return RoutineName(survey.Of) + ": " + GroupedText(survey.Total, separator) +
           " starting values, " +
           (attractors == 1 ? std::string("1 attractor")
                            : std::to_string(attractors) + " attractors") +
           ", at most " + StepCountText(survey.MostSteps);
}

std::string SurveyingText(const Routine& routine) {
    return "Surveying " + RoutineName(routine) + " \u2026";
}

std::string ProgressText(const Routine& routine, int percent) {
    return SurveyingText(routine) + " " + std::to_string(percent) + " % done";
}

std::string CannotSurveyText(const std::string& message) {
    return "Cannot survey: " + message;
}

std::string WithoutSurveyText(const std::string& problem) {
    // The problem has to be a whole sentence with its full stop, since another sentence follows
    // it.
    return problem + " Follow shows the path of any of its numbers.";
}

std::string NoMapText(const std::string& separator) {
    return "No map: it shows at most " + GroupedText(ExactCount(MostMappedNumbers), separator) +
           " starting values.";
}

int MapColumnDigits(const Routine& routine) {
    // Rounds up, so with an odd number of digits the columns get the extra one: 5 digits give 3
    // for the columns and 2 for the rows.
    return (routine.Digits + 1) / 2;
}

MapShape MapShapeOf(const Routine& routine) {
    const auto power = [&routine](int exponent) {
        int value = 1;
        for (int i = 0; i < exponent; ++i) {
            value *= routine.Base;
        }
        return value;
    };
    const int columnDigits = MapColumnDigits(routine);
    // Columns first, then rows: base 10 with 5 digits gives 1000 and 100. Their product is the
    // number of starting values, base^digits.
    return {power(columnDigits), power(routine.Digits - columnDigits)};
}

ChartCounts ChartCountsOf(const Survey& survey) {
    ChartCounts chart;
    // Starts at 1 to leave out the first attractor, 0, where the repdigits go. The total leaves it
    // out as well, so shares are taken of the charted starting values alone.
    for (std::size_t a = 1; a < survey.Attractors.size(); ++a) {
        for (const auto& [steps, count] : survey.Attractors[a].Steps) {
            // Attractors reached in the same number of steps add up in one bar.
            chart.steps[steps] += count;
        }
        chart.total += survey.Attractors[a].Starts;
    }
    return chart;
}

std::string MapHintText(const Routine& routine, bool findsInTable) {
    return "Rows: the first digits; columns: the last " + NumberInWords(MapColumnDigits(routine)) +
           ". Click a square, or press Enter on it, to " +
           (findsInTable ? "find it." : "follow it.");
}

std::string MapNumberText(const Routine& routine, std::uint64_t index) {
    std::string text(static_cast<std::size_t>(routine.Digits), '0');
    const auto base = static_cast<std::uint64_t>(routine.Base);
    // Fills in digits from the right, dividing the index by the base each time. Places not reached
    // keep their value 0 as leading zeros: index 42 with 4 digits in base 10 gives 0042. An index
    // of base^digits or more would lose its high digits.
    for (std::size_t i = text.size(); i-- > 0; index /= base) {
        text[i] = DigitChar(static_cast<int>(index % base));
    }
    return text;
}

namespace {

std::string ShownPathText(const Path& path) {
    std::string text = PathText(path);
    // Drops the line ends at the close of the path's text, so that no blank line shows below it.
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
    // One walk serves both the step count and the path written under it.
    const Path path = FollowPath(routine, number);
    return number + ": " + StepCountText(static_cast<int>(path.Steps.size())) + "\n" +
           ShownPathText(path);
}

std::string BarShareText(const ExactCount& count, const ExactCount& total) {
    const double whole = total.ToDouble();
    char text[32];
    // A total of 0 gives 0.0 % instead of a division by zero.
    std::snprintf(text, sizeof text, "%.1f %%", whole > 0 ? 100.0 * count.ToDouble() / whole : 0.0);
    return text;
}

// Takes the count and share already written out, as GroupedText and BarShareText give them.
std::string BarText(int steps, const std::string& groupedCount, const std::string& share) {
    return StepCountText(steps) + ": " + groupedCount + " starting values, " + share;
}

std::string LegendName(const std::vector<std::string>& members) {
    // A single member stands by its own name and no members give an empty one; only a longer cycle
    // has its length added to its first member.
    if (members.size() < 2) {
        return members.empty() ? std::string() : members[0];
    }
    return members[0] + " (cycle of " + std::to_string(members.size()) + ")";
}

std::string MoreAttractorsText(std::size_t more) {
    return "and " + std::to_string(more) + " more in the table";
}

std::string RepdigitLegendText() {
    return std::string(AllDigitsEqualText) + ": no starting value of the table, they go to 0";
}
