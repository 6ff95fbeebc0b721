/*
 * Repeats the routine's step, digits sorted down minus digits sorted up, until a number recurs,
 * then splits the walk into the steps that lead to the cycle and the cycle itself. FollowPath
 * checks the routine's limits, then the value, and throws before any walking. Past
 * HighestLetterBase the walk runs on digit vectors, otherwise on digit counts. Both walks start
 * from a number padded to the routine's width and find the repeat by comparing text.
 */
#include "Path.h"

#include "DigitCounts.h"
#include "Numeral.h"
#include "SurveyResult.h"
#include "language/Translation.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>
#include <unordered_map>

namespace {

// Past base 36: the digits, most significant first, one step on.
std::vector<int> WideStep(const std::vector<int>& digits, int base, PathStep& step) {
    std::vector<int> down = digits;
    std::sort(down.begin(), down.end(), std::greater<>());
    const std::vector<int> up(down.rbegin(), down.rend());
    std::vector<int> difference(digits.size());
    int borrow = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        // Subtracts from the last digit up, a negative column borrowing from the next. In base 40,
        // 12:0:35:7 gives 35:12:7:0 minus 0:7:12:35: from the right 5, 34, 4, 35, so 35:4:34:5.
        // The descending number is never the smaller, so no borrow is left at the top.
        int d = down[i] - up[i] - borrow;
        borrow = d < 0 ? 1 : 0;
        difference[i] = d + borrow * base;
    }
    step = {WriteNumeral(down, base), WriteNumeral(up, base), WriteNumeral(difference, base)};
    return difference;
}

// FollowPath past base 36, digit by digit in the colon notation.
Path FollowWidePath(const Routine& routine, const std::string& value) {
    std::vector<int> digits;
    // FollowPath has put the value through ValueProblem, so the read succeeds and the padding's
    // subtraction below cannot wrap. Writing the digits out again gives each number one spelling,
    // which the lookup by text needs.
    ReadNumeral(value, routine.Base, digits);
    digits.insert(digits.begin(), static_cast<std::size_t>(routine.Digits) - digits.size(), 0);
    Path path;
    path.Start = WriteNumeral(digits, routine.Base);
    std::unordered_map<std::string, std::size_t> visited;
    std::vector<std::string> numbers;
    std::vector<PathStep> steps;
    std::string number = path.Start;
    // The insertion fails at the first number seen before, and the index stored with it is its
    // place in `numbers`. Numbers of a fixed width are finitely many, so the loop ends.
    while (visited.emplace(number, numbers.size()).second) {
        numbers.push_back(number);
        PathStep step;
        digits = WideStep(digits, routine.Base, step);
        number = step.Next;
        steps.push_back(step);
    }
    const std::size_t cycleStart = visited.at(number);
    const std::size_t needed = std::max<std::size_t>(cycleStart, 1);
    path.Steps.assign(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(needed));
    path.Attractor.assign(numbers.begin() + static_cast<std::ptrdiff_t>(cycleStart), numbers.end());
    // The smallest member by its digits, as the numbers compare.
    std::vector<std::vector<int>> members;
    // As text, 10:0 would sort before 9:0; as digit vectors of equal length they compare in the
    // numbers' order.
    for (const std::string& member : path.Attractor) {
        ReadNumeral(member, routine.Base, members.emplace_back());
    }
    // Rotating keeps the order visited, so starts that enter one cycle at different members give
    // the same list.
    std::rotate(path.Attractor.begin(),
                path.Attractor.begin() +
                    (std::min_element(members.begin(), members.end()) - members.begin()),
                path.Attractor.end());
    return path;
}

} // namespace

std::string ValueProblem(const Routine& routine, const std::string& value) {
    // The quotes are the language's: „…“, « … », “…”.
    const auto quote = [](const std::string& text) {
        return Format(Translate("Path", "'%1'"), {text});
    };
    const std::string quoted = quote(value);
    if (value.empty()) {
        return Translate("Path", "A starting value needs at least one digit.");
    }
    if (routine.Base > HighestLetterBase) {
        std::vector<int> digits;
        if (std::string problem = ReadNumeral(value, routine.Base, digits); !problem.empty()) {
            return problem;
        }
        if (digits.size() > static_cast<std::size_t>(routine.Digits)) {
            return Format(Translate("Path", "%1 has %2 digits; %3 takes at most %4."),
                          {quoted, std::to_string(digits.size()), RoutineName(routine),
                           std::to_string(routine.Digits)});
        }
        return {};
    }
    // Digits are tested before the length, so a value wrong in both ways gets the sentence about
    // its digit.
    for (char c : value) {
        if (!DigitValue(c, routine.Base)) {
            // isprint is undefined for negative values other than EOF, which a plain char may
            // hold, hence the cast.
            const bool printable = std::isprint(static_cast<unsigned char>(c)) != 0;
            const std::string base = std::to_string(routine.Base);
            return printable ? Format(Translate("Path", "%1 is not a base-%2 number: %3 is no "
                                                        "digit of base %2."),
                                      {quoted, base, quote(std::string(1, c))})
                             : Format(Translate("Path", "%1 is not a base-%2 number: a character "
                                                        "is no digit of base %2."),
                                      {quoted, base});
        }
    }
    if (value.size() > static_cast<std::size_t>(routine.Digits)) {
        return Format(Translate("Path", "%1 has %2 digits; %3 takes at most %4."),
                      {quoted, std::to_string(value.size()), RoutineName(routine),
                       std::to_string(routine.Digits)});
    }
    return {};
}

Path FollowPath(const Routine& routine, const std::string& value) {
    std::string problem = WidePathLimitProblem(routine);
    if (problem.empty()) {
        problem = ValueProblem(routine, value);
    }
    if (!problem.empty()) {
        throw std::invalid_argument(problem);
    }
    if (routine.Base > HighestLetterBase) {
        return FollowWidePath(routine, value);
    }
    Path path;
    path.Start = std::string(static_cast<std::size_t>(routine.Digits) - value.size(), '0') + value;
    // The lookup compares text, so 'a' and 'A' must not pass for two different numbers.
    std::transform(path.Start.begin(), path.Start.end(), path.Start.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });

    // Step until a number comes round again: from its first visit on, the
    // numbers are the cycle. The steps needed are the first k >= 1 whose
    // number lies on it.
    std::unordered_map<std::string, std::size_t> visited;
    std::vector<std::string> numbers;
    std::vector<PathStep> steps;
    std::string number = path.Start;
    Counts next;
    std::vector<DigitRun> runs;
    while (visited.emplace(number, numbers.size()).second) {
        numbers.push_back(number);
        const Counts counts = CountsOf(number, routine.Base);
        StepCounts(counts, routine.Digits, next, &runs);
        number = TextOf(runs, routine.Digits);
        // The first two texts come from the counts of the number stepped from, while `number`
        // already holds the result.
        steps.push_back({Descending(counts), Ascending(counts), number});
    }
    const std::size_t cycleStart = visited.at(number);
    // Step i leaves numbers[i], so the first cycleStart steps end on the cycle. In base 10, 3524
    // goes to 3087, 8352, 6174 and 6174 again: cycleStart is 3 and three steps stay. From 6174
    // itself it is 0, and the one step back to 6174 is kept.
    const std::size_t needed = std::max<std::size_t>(cycleStart, 1);
    path.Steps.assign(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(needed));
    path.Attractor.assign(numbers.begin() + static_cast<std::ptrdiff_t>(cycleStart), numbers.end());
    StartAtSmallest(path.Attractor);
    return path;
}

std::string StepText(const PathStep& step) {
    return step.Descending + " \u2212 " + step.Ascending + " = " + step.Next;
}

// Empty text passes here, though ValueProblem refuses it, so a field can be cleared while typing.
bool IsFollowText(const Routine& routine, std::string_view text) {
    return static_cast<int>(text.size()) <= routine.Digits &&
           std::all_of(text.begin(), text.end(),
                       [&routine](char c) { return DigitValue(c, routine.Base).has_value(); });
}
