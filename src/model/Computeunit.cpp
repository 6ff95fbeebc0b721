#include "Computeunit.h"

#include <algorithm>
#include <array>

namespace {

// The digits of one number at a fixed width, least significant first.
template <int Width> struct Digits {
    static constexpr auto Count = static_cast<std::size_t>(Width);
    std::int32_t d[Count];
};

template <int Width> inline Digits<Width> Split(std::int32_t value) {
    if constexpr (Width == 4) {
        return {{value % 10, value / 10 % 10, value / 100 % 10, value / 1000}};
    } else {
        return {{value % 10, value / 10 % 10, value / 100 % 10}};
    }
}

inline void Order(std::int32_t& a, std::int32_t& b) {
    const std::int32_t low = std::min(a, b);
    b = std::max(a, b);
    a = low;
}

// A sorting network: branch-free, so the 80 000 sorts of a table cost next to
// nothing beside the arithmetic.
template <int Width> inline void SortAscending(Digits<Width>& s) {
    if constexpr (Width == 4) {
        Order(s.d[0], s.d[1]);
        Order(s.d[2], s.d[3]);
        Order(s.d[0], s.d[2]);
        Order(s.d[1], s.d[3]);
        Order(s.d[1], s.d[2]);
    } else {
        Order(s.d[0], s.d[1]);
        Order(s.d[1], s.d[2]);
        Order(s.d[0], s.d[1]);
    }
}

template <int Width> inline std::int32_t LargeOf(const Digits<Width>& s) {
    std::int32_t number = 0;
    for (std::size_t i = s.Count; i-- > 0;) {
        number = number * 10 + s.d[i];
    }
    return number;
}

template <int Width> inline std::int32_t SmallOf(const Digits<Width>& s) {
    std::int32_t number = 0;
    for (std::size_t i = 0; i < s.Count; ++i) {
        number = number * 10 + s.d[i];
    }
    return number;
}

// Large - Small without forming either number: the digit weights cancel
// pairwise, 1000 - 1 and 100 - 10 (or 100 - 1 at three digits).
template <int Width> inline std::int32_t Kaprekar(std::int32_t value) {
    Digits<Width> s = Split<Width>(value);
    SortAscending(s);
    if constexpr (Width == 4) {
        return 999 * (s.d[3] - s.d[0]) + 90 * (s.d[2] - s.d[1]);
    } else {
        return 99 * (s.d[2] - s.d[0]);
    }
}

// The step of every number of the width, made once per run: a table of
// 80 000 steps is then 80 000 loads from a table that stays in cache.
template <int Width> const std::int32_t* NextValues() {
    constexpr std::int32_t Count = NumbersOfWidth(Width);
    static const std::array<std::int32_t, static_cast<std::size_t>(Count)> next = [] {
        std::array<std::int32_t, static_cast<std::size_t>(Count)> table{};
        for (std::int32_t value = 0; value < Count; ++value) {
            table[static_cast<std::size_t>(value)] = Kaprekar<Width>(value);
        }
        return table;
    }();
    return next.data();
}

// Each origin's eight steps form one long dependency chain; stepping several
// origins side by side lets the processor overlap the chains.
// Returns how many origins it computed: a whole number of lanes.
template <int Width>
std::size_t ComputeInLanes(TOrigin* origins, std::size_t count, std::int32_t constant) {
    constexpr std::size_t Lanes = 4;
    constexpr auto Count = static_cast<std::uint32_t>(NumbersOfWidth(Width));
    const std::int32_t* next = NextValues<Width>();
    std::size_t first = 0;
    for (; first + Lanes <= count; first += Lanes) {
        std::int32_t value[Lanes];
        std::int32_t needed[Lanes] = {};
        for (std::size_t lane = 0; lane < Lanes; ++lane) {
            value[lane] = origins[first + lane].StartValue;
        }
        for (int k = 1; k <= MaxCycles; ++k) {
            for (std::size_t lane = 0; lane < Lanes; ++lane) {
                // Only a start value can lie outside the table, and only when
                // the caller filled the origins itself.
                const auto v = static_cast<std::uint32_t>(value[lane]);
                value[lane] = v < Count ? next[v] : Kaprekar<Width>(value[lane]);
                origins[first + lane].Cycles[static_cast<std::size_t>(k - 1)] = value[lane];
                if (needed[lane] == 0 && value[lane] == constant) {
                    needed[lane] = k;
                }
            }
        }
        for (std::size_t lane = 0; lane < Lanes; ++lane) {
            origins[first + lane].CyclesNeeded = needed[lane];
        }
    }
    return first;
}

} // namespace

TStepParts StepParts(std::int32_t digitCount, std::int32_t value) {
    if (digitCount == 4) {
        Digits<4> s = Split<4>(value);
        SortAscending(s);
        return {LargeOf(s), SmallOf(s)};
    }
    Digits<3> s = Split<3>(value);
    SortAscending(s);
    return {LargeOf(s), SmallOf(s)};
}

template <int Width> std::int32_t TPopulation::StepAt(std::int32_t value) {
    // Locals keep the chain in registers; the lists only record the digits.
    Digits<Width> s = Split<Width>(value);
    std::copy_n(s.d, Width, DigitList.data());
    SortAscending(s);
    std::copy_n(s.d, Width, SortedDigits.data());
    const std::int32_t large = LargeOf(s);
    const std::int32_t small = SmallOf(s);
    Large = large;
    Small = small;
    return large - small;
}

TPopulation::TPopulation() : DigitList(4, 0), SortedDigits(8, 0) {
    SetStartCount(DefaultMode.StartCount);
}

void TPopulation::SetMode(const TMode& mode) {
    DigitCount = mode.DigitCount;
    StartCount = mode.StartCount;
    Constant = mode.Constant;
}

void TPopulation::SetStartCount(std::int32_t count) {
    StartCount = count;
    Origins.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void TPopulation::GenerateStartValues(std::int32_t digitCount) {
    if (digitCount == FourDigits.DigitCount) {
        GenerateAt<FourDigits>();
    } else if (digitCount == ThreeDigits.DigitCount) {
        GenerateAt<ThreeDigits>();
    }
}

// Downward from the highest, as the table lists them. The mode is known when
// compiling, so the repdigit rule costs a multiplication, not a division.
template <TMode Mode> void TPopulation::GenerateAt() {
    std::size_t i = 0;
    const std::size_t count = Origins.size();
    for (std::int32_t value = Mode.Highest(); value >= Mode.Lowest() && i < count; --value) {
        if (!Mode.IsRepdigit(value)) {
            Origins[i++].StartValue = value;
        }
    }
}

std::int32_t TPopulation::Step(std::int32_t value) {
    return DigitCount == 4 ? StepAt<4>(value) : StepAt<3>(value);
}

std::int32_t TPopulation::IterateOrigin(std::int32_t index) {
    TOrigin& origin = Origins[static_cast<std::size_t>(index)];
    std::int32_t value = origin.StartValue;
    std::int32_t needed = 0;
    for (int k = 1; k <= MaxCycles; ++k) {
        Current = Step(value);
        origin.Cycles[static_cast<std::size_t>(k - 1)] = Current;
        value = Current;
        if (needed == 0 && value == Constant) {
            needed = k;
        }
    }
    return needed;
}

void TPopulation::ComputeAll() {
    const auto count = static_cast<std::size_t>(
        std::clamp<std::int32_t>(StartCount, 0, static_cast<std::int32_t>(Origins.size())));
    // The last origin always goes through IterateOrigin, so Large, Small,
    // Current and the digit lists end as the last step left them.
    std::size_t done = 0;
    if (count > 0 && DigitCount == 4) {
        done = ComputeInLanes<4>(Origins.data(), count - 1, Constant);
    } else if (count > 0 && DigitCount == 3) {
        done = ComputeInLanes<3>(Origins.data(), count - 1, Constant);
    }
    for (std::size_t i = done; i < count; ++i) {
        Origins[i].CyclesNeeded = IterateOrigin(static_cast<std::int32_t>(i));
    }
}

void ComputeMode(TPopulation& population, const TMode& mode) {
    population.SetMode(mode);
    population.SetStartCount(population.StartCount);
    population.GenerateStartValues(population.DigitCount);
    population.ComputeAll();
}
