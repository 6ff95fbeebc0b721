#include "StepCheck.h"

#include "language/Translation.h"
#include "routine/DigitCounts.h"

#include <algorithm>
#include <cctype>
#include <optional>

std::string InUpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    return text;
}

namespace {

StepVerdict Wrong(StepField field, StepMistake mistake, std::string sentence, char digit = 0,
                  int column = 0) {
    return {mistake, field, digit, column, std::move(sentence)};
}

std::string Digits(int digits) {
    return std::to_string(digits);
}

// What is wrong with the characters or the width of a field; nothing when
// it has the routine's digits, each a digit of the base.
std::optional<StepVerdict> FormProblem(const Routine& routine, StepField field,
                                       const std::string& text, const std::string& right) {
    if (text.empty()) {
        return Wrong(field, StepMistake::Empty,
                     field == StepField::Difference
                         ? Translate("StepCheck", "Write the difference here.")
                         : Format(Translate("StepCheck", "Write the digits of %1 here."), {right}));
    }
    for (const char c : text) {
        if (!DigitValue(c, routine.Base)) {
            return Wrong(field, StepMistake::NotADigit,
                         Format(Translate("StepCheck", "%1 is not a digit of base %2."),
                                {std::string(1, c), std::to_string(routine.Base)}),
                         c);
        }
    }
    return std::nullopt;
}

StepVerdict TooManyDigits(const Routine& routine, StepField field) {
    return Wrong(field, StepMistake::LeadingZeroAdded,
                 Format(Translate("StepCheck", "Too many digits: the numbers here have %1 digits, "
                                               "leading zeros included."),
                        {Digits(routine.Digits)}));
}

// A zero left out or one too many: the field is the right one once zeros
// are added or taken away.
std::optional<StepVerdict> WidthProblem(const Routine& routine, StepField field,
                                        const Counts& written, const Counts& right,
                                        std::size_t length) {
    const auto digits = static_cast<std::size_t>(routine.Digits);
    if (length == digits) {
        return std::nullopt;
    }
    Counts zerosAside = written;
    zerosAside[0] = right[0];
    if (zerosAside != right) {
        return std::nullopt; // other digits are wrong too: said as such
    }
    return length < digits
               ? Wrong(field, StepMistake::LeadingZeroDropped,
                       Format(Translate("StepCheck", "Keep every zero: the numbers here have %1 "
                                                     "digits, leading zeros included."),
                              {Digits(routine.Digits)}))
               : TooManyDigits(routine, field);
}

// One of the two arrangements of `number`'s digits.
std::optional<StepVerdict> ArrangementProblem(const Routine& routine, const std::string& number,
                                              StepField field, const std::string& text,
                                              const std::string& right) {
    if (auto problem = FormProblem(routine, field, text, number)) {
        return problem;
    }
    const Counts written = CountsOf(text, routine.Base);
    const Counts digits = CountsOf(number, routine.Base);
    if (auto problem = WidthProblem(routine, field, written, digits, text.size())) {
        return problem;
    }
    // A digit left out first: written twice instead, the other is what
    // the pupil lost.
    for (std::size_t d = 0; d < digits.size(); ++d) {
        const std::string digit(1, DigitChar(static_cast<int>(d)));
        if (written[d] < digits[d]) {
            return Wrong(
                field, StepMistake::DigitMissing,
                Format(Translate("StepCheck", "The digit %1 of %2 is missing."), {digit, number}),
                digit[0]);
        }
    }
    for (std::size_t d = 0; d < digits.size(); ++d) {
        const std::string digit(1, DigitChar(static_cast<int>(d)));
        if (written[d] > digits[d]) {
            return Wrong(
                field, StepMistake::DigitExtra,
                digits[d] == 0
                    ? Format(Translate("StepCheck", "%1 has no digit %2."), {number, digit})
                    : Format(Translate("StepCheck",
                                       "The digit %1 is written more often than %2 has it."),
                             {digit, number}),
                digit[0]);
        }
    }
    if (text != right) {
        return Wrong(field, StepMistake::NotInOrder,
                     Format(field == StepField::LargestFirst
                                ? Translate("StepCheck", "These are the digits of %1, but not "
                                                         "from the largest to the smallest.")
                                : Translate("StepCheck", "These are the digits of %1, but not "
                                                         "from the smallest to the largest."),
                            {number}));
    }
    return std::nullopt;
}

// The difference of the right arrangements, column by column from the
// right as it is written, borrows and all.
std::optional<StepVerdict> DifferenceProblem(const Routine& routine, const RightStep& right,
                                             const std::string& text) {
    const StepField field = StepField::Difference;
    if (auto problem = FormProblem(routine, field, text, right.Difference)) {
        return problem;
    }
    const auto digits = static_cast<std::size_t>(routine.Digits);
    std::string written = text;
    if (written.size() != digits) {
        const Counts counts = CountsOf(text, routine.Base);
        if (auto problem = WidthProblem(routine, field, counts,
                                        CountsOf(right.Difference, routine.Base), text.size())) {
            // Only zeros apart, and in the right places: the width alone is wrong.
            const std::size_t first = text.find_first_not_of('0');
            const std::size_t rightFirst = right.Difference.find_first_not_of('0');
            if ((first == std::string::npos && rightFirst == std::string::npos) ||
                (first != std::string::npos && rightFirst != std::string::npos &&
                 text.substr(first) == right.Difference.substr(rightFirst))) {
                return problem;
            }
        }
        if (written.size() > digits) {
            return TooManyDigits(routine, field);
        }
        written.insert(0, digits - written.size(), '0');
    }
    int borrow = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const std::size_t at = digits - 1 - i;
        const int top = *DigitValue(right.LargestFirst[at], routine.Base);
        const int bottom = *DigitValue(right.SmallestFirst[at], routine.Base);
        const int pupil = *DigitValue(written[at], routine.Base);
        const int raw = top - bottom - borrow;
        const int digit = (raw + routine.Base) % routine.Base;
        if (pupil != digit) {
            const int column = static_cast<int>(i) + 1;
            const std::string where = std::to_string(column);
            if (borrow == 1 && pupil == (digit + 1) % routine.Base) {
                return Wrong(
                    field, StepMistake::BorrowMissed,
                    Format(Translate("StepCheck", "Column %1 from the right is 1 too large: the 1 "
                                                  "borrowed by the column to its right was not "
                                                  "taken off."),
                           {where}),
                    0, column);
            }
            if (pupil == (digit + routine.Base - 1) % routine.Base) {
                return Wrong(field, StepMistake::BorrowTwice,
                             Format(Translate("StepCheck",
                                              "Column %1 from the right is 1 too small: a 1 was "
                                              "taken off that was not borrowed."),
                                    {where}),
                             0, column);
            }
            return Wrong(
                field, StepMistake::ColumnWrong,
                Format(Translate("StepCheck", "Column %1 from the right is wrong."), {where}), 0,
                column);
        }
        borrow = raw < 0 ? 1 : 0;
    }
    return std::nullopt;
}

} // namespace

RightStep StepFrom(const Routine& routine, const std::string& number) {
    const Counts counts = CountsOf(InUpperCase(number), routine.Base);
    Counts next;
    std::vector<DigitRun> runs;
    StepCounts(counts, routine.Digits, next, &runs);
    return {Descending(counts), Ascending(counts), TextOf(runs, routine.Digits)};
}

StepVerdict CheckStep(const Routine& routine, const std::string& number,
                      const std::string& largestFirst, const std::string& smallestFirst,
                      const std::string& difference) {
    const std::string from = InUpperCase(number);
    const RightStep right = StepFrom(routine, from);
    if (auto problem = ArrangementProblem(routine, from, StepField::LargestFirst,
                                          InUpperCase(largestFirst), right.LargestFirst)) {
        return *problem;
    }
    if (auto problem = ArrangementProblem(routine, from, StepField::SmallestFirst,
                                          InUpperCase(smallestFirst), right.SmallestFirst)) {
        return *problem;
    }
    if (auto problem = DifferenceProblem(routine, right, InUpperCase(difference))) {
        return *problem;
    }
    return {};
}
