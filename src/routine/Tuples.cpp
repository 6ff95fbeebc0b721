/*
 * Sizes the tuple space by formula, without visiting a tuple, and weighs it against the gap
 * vectors.
 */
#include "Tuples.h"

std::uint64_t TupleCount(int base, std::int32_t digits) {
    const Gaps gaps(base, digits);
    const Tuples tuples(gaps);
    const std::uint64_t sums = SaturatingBinomial(
        static_cast<std::uint64_t>(gaps.Pairs()) + tuples.Parts() - 1, tuples.Parts() - 1);
    // Base 10 with 2 pairs: C(7, 5) = 21 sums times 45 extremes is 945.
    return sums > UINT64_MAX / tuples.Extremes() ? UINT64_MAX : sums * tuples.Extremes();
}

bool TuplesAreFewer(const Routine& routine) {
    return TupleCount(routine.Base, routine.Digits) <= GapVectorCount(routine.Base, routine.Digits);
}
