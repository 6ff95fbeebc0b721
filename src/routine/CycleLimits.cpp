/*
 * Decides whether a routine's cycles can be walked, and words the refusal when they cannot. Bases
 * above HighestBase go to one check on pairs of gaps, shared by the census and the written cycles.
 * Below that, written cycles are held to MostGapVectors and a census to MostCycleMarks. The most
 * digits are searched upwards from 1 on each call, and the sentences quote that same search.
 */
#include "CycleLimits.h"

#include "Binomials.h"
#include "GapPairs.h"
#include "Numeral.h"
#include "Tuples.h"
#include "language/Translation.h"

#include <algorithm>

namespace {

// Past base 36: three or four digits, within the pair walk's marks.
std::string WideCycleProblem(const Routine& routine) {
    if (std::string problem = NumeralBaseProblem(routine.Base); !problem.empty()) {
        return problem;
    }
    if (!WalksGapPairs(routine.Digits)) {
        return Format(Translate("Routine", "Past base 36 the cycles take 3 or 4 digits, not %1."),
                      {std::to_string(routine.Digits)});
    }
    // The sentence names 4 digits whatever routine.Digits is, so it relies on 3 digits staying
    // within the marks in every base that gets this far.
    if (2 * GapPairCount(routine.Base, routine.Digits) > MostCycleMarks) {
        return Format(Translate("Routine", "Base %1 goes up to 3 digits for its cycles, not 4."),
                      {std::to_string(routine.Base)});
    }
    return {};
}

} // namespace

int MostFourDigitPairBase() {
    int base = HighestBase;
    while (2 * GapPairCount(base + 1, 4) <= MostCycleMarks) {
        ++base;
    }
    return base;
}

std::uint64_t CycleMarks(const Routine& routine) {
    return std::min(TupleCount(routine.Base, routine.Digits),
                    GapVectorCount(routine.Base, routine.Digits));
}

// Half the digits, rounded down, set the count, so an odd number of digits costs no more than the
// even one before it. With the limit of 13,000,000,000, base 10 stops at 101: C(59, 9) =
// 12,565,671,261 fits, and 102 digits need C(60, 9) = 14,783,142,660.
int MostCycleDigits(int base) {
    int digits = 1;
    while (digits < MostDigitsInAnyBase && GapVectorCount(base, digits + 1) <= MostGapVectors) {
        ++digits;
    }
    return digits;
}

int MostCensusDigits(int base) {
    int digits = 1;
    while (digits < MostDigitsInAnyBase && CycleMarks({base, digits + 1}) <= MostCycleMarks) {
        ++digits;
    }
    return std::max(digits, MostCycleDigits(base));
}

std::string CensusLimitProblem(const Routine& routine) {
    if (routine.Base > HighestBase) {
        return WideCycleProblem(routine);
    }
    if (routine.Base < LowestBase || routine.Base > HighestBase || routine.Digits < 1) {
        return LimitProblem(routine);
    }
    // The marks grow with the digits: the routine's own say whether it is
    // within MostCensusDigits, which a census of many routines would
    // otherwise work out again for each.
    if (routine.Digits > MostDigitsInAnyBase || CycleMarks(routine) > MostCycleMarks) {
        // Only a refused routine pays for the search through the digits, which the sentence needs
        // for its limit.
        return TooManyCensusDigitsText(routine.Base, std::to_string(routine.Digits));
    }
    return {};
}

std::string TooManyCensusDigitsText(int base, const std::string& digits) {
    return Format(
        Translate("Routine", "Base %1 goes up to %2 digits for a census of its cycles, not %3."),
        {std::to_string(base), std::to_string(MostCensusDigits(base)), digits});
}

std::string CycleLimitProblem(const Routine& routine) {
    if (routine.Base > HighestBase) {
        return WideCycleProblem(routine);
    }
    if (routine.Base < LowestBase || routine.Base > HighestBase || routine.Digits < 1) {
        return LimitProblem(routine);
    }
    if (routine.Digits > MostCycleDigits(routine.Base)) {
        return TooManyCycleDigitsText(routine.Base, std::to_string(routine.Digits));
    }
    return {};
}

std::string TooManyCycleDigitsText(int base, const std::string& digits) {
    return Format(Translate("Routine", "Base %1 goes up to %2 digits for its cycles, not %3."),
                  {std::to_string(base), std::to_string(MostCycleDigits(base)), digits});
}
