/*
 * Holds the limits on a routine's base and digits and the sentences that report them, along with
 * the digit characters and the routine's name. The survey's limit bounds the number of gap vectors
 * as well as the digits; a path's bounds the digits alone. The checks return an empty string when
 * nothing is wrong and test the base first, since the later tests and sentences depend on it.
 */
#include "Routine.h"

#include "Binomials.h"
#include "language/Translation.h"

#include <limits>

namespace {

bool WithinLimits(const Routine& routine) {
    return routine.Digits <= MostDigitsInAnyBase &&
           GapVectorCount(routine.Base, routine.Digits) <= MostSurveyedGapVectors;
}

} // namespace

char DigitChar(int value) {
    return static_cast<char>(value < 10 ? '0' + value : 'A' + (value - 10));
}

std::optional<int> DigitValue(char c, int base) {
    // Starting at the base makes a character that is neither digit nor letter fail the final test.
    // In base 16, 'f' gives 15 and passes, 'g' gives 16 and does not.
    int value = base;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'A' && c <= 'Z') {
        value = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'z') {
        value = c - 'a' + 10;
    }
    return value < base ? std::optional<int>(value) : std::nullopt;
}

std::uint64_t MultisetCount(const Routine& routine) {
    const auto k = static_cast<std::uint64_t>(routine.Base - 1);
    // A multiset is a row of digits split by base - 1 dividers: four digits in base 10 give C(13,
    // 9) = 715.
    return SaturatingBinomial(static_cast<std::uint64_t>(routine.Digits) + k, k);
}

int MostDigits(int base) {
    int digits = 1;
    // One digit is taken as given and never tested, so the answer is at least 1.
    // MostDigitsInAnyBase stops the search even where the gap vectors stay few.
    while (WithinLimits({base, digits + 1})) {
        ++digits;
    }
    return digits;
}

std::string LimitProblem(const Routine& routine) {
    if (routine.Base < LowestBase || routine.Base > HighestBase) {
        return Format(Translate("Routine", "The base must be 2 to 36, not %1."),
                      {std::to_string(routine.Base)});
    }
    if (routine.Digits < 1) {
        return Format(Translate("Routine", "The number of digits must be at least 1, not %1."),
                      {std::to_string(routine.Digits)});
    }
    if (!WithinLimits(routine)) {
        return TooManyDigitsText(routine.Base, std::to_string(routine.Digits));
    }
    return {};
}

std::string PathLimitProblem(const Routine& routine) {
    if (routine.Base < LowestBase || routine.Base > HighestBase || routine.Digits < 1) {
        // One of LimitProblem's first two tests is bound to catch these cases, so its survey limit
        // is not reached.
        return LimitProblem(routine);
    }
    if (routine.Digits > MostDigitsInAnyBase) {
        return PathDigitsText(std::to_string(routine.Digits));
    }
    return {};
}

std::string WidePathLimitProblem(const Routine& routine) {
    if (routine.Base <= HighestBase) {
        return PathLimitProblem(routine);
    }
    if (std::string problem = NumeralBaseProblem(routine.Base); !problem.empty()) {
        return problem;
    }
    // HighestBase stands in to get past the base test, which would refuse the real base. Base 40
    // with 0 digits thus gets the sentence about at least 1 digit, which names no base.
    return PathLimitProblem({HighestBase, routine.Digits}); // the digits' limit alone
}

std::string PathDigitsText(const std::string& digits) {
    return Format(Translate("Routine", "A path takes at most %1 digits, not %2."),
                  {std::to_string(MostDigitsInAnyBase), digits});
}

std::string TooManyDigitsText(int base, const std::string& digits) {
    return Format(Translate("Routine", "Base %1 goes up to %2 digits in the survey, not %3."),
                  {std::to_string(base), std::to_string(MostDigits(base)), digits});
}

std::string NumeralBaseProblem(int base) {
    if (base >= LowestBase && base <= HighestNumeralBase) {
        return {};
    }
    return Format(
        Translate("Numeral", "The base must be %1 to %2, not %3."),
        {std::to_string(LowestBase), std::to_string(HighestNumeralBase), std::to_string(base)});
}

std::string RoutineName(const Routine& routine) {
    const std::string base = std::to_string(routine.Base);
    const std::string digits = std::to_string(routine.Digits);
    return Format(PutCount(TranslateCount("Routine", "Base %1, %n digit", "Base %1, %n digits",
                                          routine.Digits),
                           digits),
                  {base});
}
