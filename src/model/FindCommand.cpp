/*
 * Looks up a typed number in a computed table and supplies the sentences that go with it.
 * FindTarget turns the number into an outcome and a row, and FindMessage turns the kind of outcome
 * into text, so the search itself handles no wording. The remaining functions write the table's
 * constant and the About text. Fixed wording passes through Translate, while numbers are put in
 * afterwards.
 */
#include "FindCommand.h"

#include "language/Translation.h"

// The checks run in order and the first that applies decides. `checked` and `population` may be of
// different modes: with four digits checked over a three-digit table, 1222 passes the range check,
// then counts as all digits equal because only its last three digits, 222, are looked at.
TFindOutcome FindTarget(const TPopulation& population, const TMode& checked, std::int32_t target) {
    if (target > checked.Highest() || target < checked.Lowest()) {
        return {TFindOutcome::Kind::OutOfRange};
    }
    if (IsRepdigit(target, population.DigitCount)) {
        return {TFindOutcome::Kind::AllDigitsEqual};
    }
    // Every entry is visited; starting values are unique, so at most one matches.
    TFindOutcome outcome;
    // StartCount must not exceed the size of Origins, which ComputeMode ensures by sizing the list
    // after setting the mode.
    for (std::int32_t i = 0; i < population.StartCount; ++i) {
        if (population.Origins[static_cast<std::size_t>(i)].StartValue == target) {
            // Index 0 is row 1, so 9998, the first start value of the four-digit table, gives row
            // 1.
            outcome = {TFindOutcome::Kind::Found, i + 1};
        }
    }
    return outcome;
}

std::string FindMessage(TFindOutcome::Kind outcome) {
    switch (outcome) {
    case TFindOutcome::Kind::OutOfRange:
        return Translate("FindCommand", "Input is out of range");
    case TFindOutcome::Kind::AllDigitsEqual:
        return Translate("FindCommand", "Input is invalid: all digits are equal");
    case TFindOutcome::Kind::Found:
        return Translate("FindCommand", "Target is found");
    case TFindOutcome::Kind::NotFound:
        break;
    }
    return {};
}

// The number comes from the mode's stored Constant, so this needs no computed steps.
std::string NumoraText(const TPopulation& population) {
    return Translate("FindCommand", "The numora is ") + std::to_string(population.Constant);
}

namespace {

// The English text stands as it was written ("9990"); a translation writes
// the counts as its language groups them.
std::string AboutCount(std::int32_t count) {
    return Translating() ? GroupedDigits(std::to_string(count)) : std::to_string(count);
}

} // namespace

std::vector<std::string> AboutLines() {
    // One text, so that a translation may break its lines where its own
    // words fall; the English keeps the lines it has always had.
    const std::string text = Format(
        Translate("About", "Numoras\n"
                           "\n"
                           "This program calculates the numoras for 3 and 4 digit numbers. \n"
                           "\n"
                           "Under 3 digits condition, the numbers with less than 3 digits are "
                           "treated as 3 digit \n"
                           "numbers, and the empty space at higher position(s) are treated as "
                           "zeros. For \n"
                           "instance, the number 8 is treated as 008. There are %1 starting "
                           "values for 3\n"
                           "digit numbers\n"
                           "\n"
                           "Similarly, under 4 digit condition, the numbers with less than 4 "
                           "digist are treated \n"
                           "as 4 digit numbers. For instance, the number 75 is treated as 0075.  "
                           "There are\n"
                           "%2 starting values for 4 digit numbers.\n"
                           "\n"
                           "Actually, during the calculation of numoras, the original 3 or 4 "
                           "digit \n"
                           "numbers may generate intermmediate numbers with less digits, but "
                           "they are still \n"
                           "treated as 3 or 4 digit numbers.  \n"
                           "\n"),
        {AboutCount(ThreeDigits.StartCount), AboutCount(FourDigits.StartCount)});
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // What follows the last line break is a line too, even when empty: "a\nb\n" gives "a", "b" and
    // "".
    lines.push_back(text.substr(start));
    return lines;
}
