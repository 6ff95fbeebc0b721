/*
 * Works a routine through from one starting number and keeps every stage of it as a sub-step with
 * its own sentence. The constructor does all the work: each step gives the digits from the
 * largest, then from the smallest, then the subtraction column by column from the right, then the
 * next number. One running sub-step is changed and copied into the list at each stage, so a field
 * keeps its value until it is set or cleared. RouteText later only reads those copies, so
 * sub-steps can be shown in whatever order is wanted.
 */
#include "Demonstration.h"

#include "Exercise.h"
#include "StepCheck.h"
#include "language/Translation.h"
#include "model/Mode.h"
#include "model/PrintText.h"
#include "routine/Path.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

std::string Digit(int value) {
    return std::string(1, DigitChar(value));
}

// The top digit as written once a borrow is taken: a base more, "1" then
// the digit ("13"), or the base's highest digit where a 0 lent its 1.
std::string BorrowedTop(int top, int base) {
    // A 0 that lent its 1 stands at −1, and the borrow adds the base: in base 10 that is 9, a
    // single digit with no "1" before it.
    if (top < 0) {
        return Digit(base - 1);
    }
    // The text is in the routine's own base: in base 12, "13" stands for 12 + 3 = 15.
    std::string written = "1";
    written += DigitChar(top);
    return written;
}

std::string StepsText(int steps) {
    return PutCount(TranslateCount("Demonstration", "%n step", "%n steps", steps),
                    std::to_string(steps));
}

// The column that both lent and borrows is tested first, as the later tests each look at one of
// the two alone. 5432 − 2345 meets all four cases: 12 − 5 = 7 borrows; 3 less 1 borrows, 12 − 4 =
// 8; 4 less 1 gives 3 − 3 = 0; and 5 − 2 = 3 is plain.
std::string ColumnSentence(int column, const SubtractionColumn& c, int base) {
    const std::string where = std::to_string(column);
    const int top = c.Top - (c.Lent ? 1 : 0);
    const std::string bottom = Digit(c.Bottom);
    const std::string digit = Digit(c.Digit);
    if (c.Lent && c.Borrows) {
        return Format(Translate("Demonstration", "Column %1 from the right: %2, less the 1 lent, "
                                                 "and 1 borrowed from the next column: %3 − %4 = "
                                                 "%5."),
                      {where, Digit(c.Top), BorrowedTop(top, base), bottom, digit});
    }
    if (c.Borrows) {
        return Format(Translate("Demonstration", "Column %1 from the right: %2 is less than %3, "
                                                 "so borrow 1 from the next column: %4 − %3 = "
                                                 "%5."),
                      {where, Digit(c.Top), bottom, BorrowedTop(top, base), digit});
    }
    if (c.Lent) {
        // The lowered top cannot be negative here: a 0 that lent would be less than any bottom
        // digit and so would borrow, which is handled above.
        return Format(Translate("Demonstration", "Column %1 from the right: %2, less the 1 lent, "
                                                 "is %3: %3 − %4 = %5."),
                      {where, Digit(c.Top), Digit(top), bottom, digit});
    }
    return Format(Translate("Demonstration", "Column %1 from the right: %2 − %3 = %4."),
                  {where, Digit(c.Top), bottom, digit});
}

} // namespace

bool CanDemonstrate(const Routine& routine) {
    return CanPractise(routine);
}

// Throws std::invalid_argument with a sentence for the user when the start does not suit the
// routine, or when its digits are all the same.
Demonstration::Demonstration(const Routine& routine, const std::string& start)
    : m_routine(routine) {
    const std::string problem = ValueProblem(routine, start);
    if (!problem.empty()) {
        throw std::invalid_argument(problem);
    }
    // Whether the table has a constant decides how the routine ends: on reaching it, or without
    // one, when a number comes again. The constant is padded to the full width because it is
    // compared with the differences as text.
    const TMode* mode = TableMode(routine.Base, routine.Digits);
    const std::optional<std::string> constant =
        mode != nullptr ? std::optional(PaddedText(mode->Constant, routine.Digits)) : std::nullopt;
    const auto width = static_cast<std::size_t>(routine.Digits);

    SubStep at;
    at.Number = FollowPath(routine, start).Start; // the routine's width, upper case
    // The same digit throughout goes to 0 and stays there: no routine to show.
    if (at.Number.find_first_not_of(at.Number[0]) == std::string::npos) {
        throw std::invalid_argument(
            Format(Translate("Demonstration", "All the digits of %1 are the same, so the "
                                              "difference is 0 at once: choose a number with at "
                                              "least two different digits."),
                   {at.Number}));
    }
    at.Route = {at.Number};
    at.Sentence = Format(Translate("Demonstration", "Start with %1."), {at.Number});
    m_subSteps.push_back(at);
    // The end is tested only after a whole step, so a start that is already the constant still
    // shows one: 6174 gives 7641 − 1467 = 6174.
    for (int step = 0;; ++step) {
        const RightStep right = StepFrom(routine, at.Number);
        at.Step = step;
        at.Kind = SubStepKind::LargestFirst;
        at.LargestFirst = right.LargestFirst;
        at.SmallestFirst.clear();
        at.Columns = 0;
        at.Difference.clear();
        at.Sentence = Format(Translate("Demonstration", "The digits of %1 from the largest to "
                                                        "the smallest: %2."),
                             {at.Number, right.LargestFirst});
        m_subSteps.push_back(at);

        at.Kind = SubStepKind::SmallestFirst;
        at.SmallestFirst = right.SmallestFirst;
        at.Sentence = Format(Translate("Demonstration", "And from the smallest to the largest: "
                                                        "%1. Subtract: %2 − %1."),
                             {right.SmallestFirst, right.LargestFirst});
        m_subSteps.push_back(at);

        // Column by column from the right, as it is written.
        std::vector<SubtractionColumn> columns;
        // Carries the borrow from one column to the next on its left. The larger arrangement is on
        // top, so the leftmost column never needs to borrow.
        bool lent = false;
        for (std::size_t i = 0; i < width; ++i) {
            const std::size_t place = width - 1 - i;
            SubtractionColumn column;
            column.Top = *DigitValue(right.LargestFirst[place], routine.Base);
            column.Bottom = *DigitValue(right.SmallestFirst[place], routine.Base);
            column.Lent = lent;
            // In 1000 − 0001 the first column borrows, 10 − 1 = 9. The next 0 has lent, so its top
            // is −1: it is shown lowered to 9, borrows in turn, and its digit is −1 + 10 − 0 = 9.
            // The last column is 1 − 1 − 0 = 0, which makes 0999.
            const int top = column.Top - (lent ? 1 : 0);
            column.Lowered = top < 0 ? routine.Base - 1 : top;
            column.Borrows = top < column.Bottom;
            column.Digit = top + (column.Borrows ? routine.Base : 0) - column.Bottom;
            lent = column.Borrows;
            columns.push_back(column);

            at.Kind = SubStepKind::Column;
            at.Columns = static_cast<int>(i) + 1;
            // The difference grows from the right as it would on paper: for 3087 it reads 7, 87,
            // 087, then 3087.
            at.Difference = right.Difference.substr(place);
            at.Sentence = ColumnSentence(at.Columns, column, routine.Base);
            m_subSteps.push_back(at);
        }
        // One list of columns is added for each step, so a sub-step's Step is also the index of
        // its columns.
        m_columns.push_back(std::move(columns));

        // Looked for before the difference joins the route, or it would find itself and every step
        // would seem a repeat.
        const bool repeated =
            std::find(at.Route.begin(), at.Route.end(), right.Difference) != at.Route.end();
        at.Kind = SubStepKind::Next;
        at.Route.push_back(right.Difference);
        at.Ended = constant ? right.Difference == *constant : repeated;
        const std::string steps = StepsText(step + 1);
        at.Sentence =
            !at.Ended  ? Format(Translate("Demonstration", "The difference, %1, is the next "
                                                            "number."),
                                {right.Difference})
            : constant ? Format(Translate("Demonstration", "%1: the routine ends here, after %2."),
                                {right.Difference, steps})
                       : Format(Translate("Demonstration", "%1 came again: the routine ends "
                                                           "here, after %2."),
                                {right.Difference, steps});
        // The next round starts from this number. The fields of the finished subtraction are
        // cleared so that this sub-step shows the new number alone.
        at.Number = right.Difference;
        at.LargestFirst.clear();
        at.SmallestFirst.clear();
        at.Columns = 0;
        at.Difference.clear();
        m_subSteps.push_back(at);
        if (at.Ended) {
            break;
        }
    }
}

// The index must be that of an existing sub-step; it is not checked here.
std::string Demonstration::RouteText(std::size_t subStep) const {
    const SubStep& at = m_subSteps[subStep];
    std::string route;
    for (const std::string& number : at.Route) {
        if (!route.empty()) {
            route += " → ";
        }
        route += number;
    }
    // The route begins with the start, which is no step: 5432 → 3087 is one step. A difference
    // joins only at the end of its step, so the count stays put while the columns are being
    // worked.
    const int steps = static_cast<int>(at.Route.size()) - 1;
    return Format(Translate("Demonstration", "%1   Steps: %2"), {route, std::to_string(steps)});
}
