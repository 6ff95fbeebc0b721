#pragma once

#include "Mode.h"

#include <array>
#include <cstdint>
#include <vector>

// The Kaprekar table: every starting value of a mode, stepped eight times.
// Plain C++ on purpose: the window reads it, it knows nothing of windows.

inline constexpr int MaxCycles = 8;

struct TOrigin {
    std::int32_t StartValue = 0;
    std::int32_t CyclesNeeded = 0; // 1-based step that first hits the constant; 0 if none does
    std::array<std::int32_t, MaxCycles> Cycles{};

    friend bool operator==(const TOrigin&, const TOrigin&) = default;
};

// The two numbers one step subtracts: the digits of `value`, at the mode's
// width with leading zeros, arranged largest first and smallest first.
struct TStepParts {
    std::int32_t Large;
    std::int32_t Small;
};
TStepParts StepParts(std::int32_t digitCount, std::int32_t value);

class TPopulation {
public:
    TPopulation();

    void SetMode(const TMode& mode);
    void SetStartCount(std::int32_t count);
    void GenerateStartValues(std::int32_t digitCount);
    std::int32_t Step(std::int32_t value);
    std::int32_t IterateOrigin(std::int32_t index);
    void ComputeAll();

    std::int32_t DigitCount = DefaultMode.DigitCount;
    std::int32_t StartCount = DefaultMode.StartCount;
    std::int32_t Constant = DefaultMode.Constant;
    std::int32_t Large = 0;
    std::int32_t Small = 0;
    std::int32_t Current = 0;
    std::vector<std::int32_t> DigitList;    // least significant first
    std::vector<std::int32_t> SortedDigits; // work space, ascending after a step
    std::vector<TOrigin> Origins;

private:
    template <int Width> std::int32_t StepAt(std::int32_t value);
    template <TMode Mode> void GenerateAt();
};

// The whole table of one mode, in the one order every caller uses: set the
// mode, size the list, generate the start values, compute.
void ComputeMode(TPopulation& population, const TMode& mode);
