/*
 * Turns the table's list of origins into arrays indexed by the number itself, so that a map cell
 * finds its step count and table row without a search. Of fills the arrays once; the lookups
 * answer from them. Describe goes back to the population for the cycle values, so it needs the
 * same table the map was made from.
 */
#include "StepMap.h"

#include "TableText.h"

StepMap StepMap::Of(const TPopulation& population) {
    StepMap map;
    const TMode* mode = ModeOfDigits(population.DigitCount);
    map.mode = mode != nullptr ? *mode : DefaultMode;
    const auto count = static_cast<std::size_t>(map.NumberCount());
    // Marks every number as no starting value first; the loop below overwrites those the table
    // lists.
    map.steps.assign(count, NotAStartValue);
    map.tableRows.assign(count, 0);
    const std::size_t origins = std::min(
        population.Origins.size(), static_cast<std::size_t>(std::max(0, population.StartCount)));
    for (std::size_t i = 0; i < origins; ++i) {
        const TOrigin& origin = population.Origins[i];
        // An entry outside the arrays is left out whole, so counts still add up to startCount. A
        // starting value listed twice would be tallied twice.
        if (origin.StartValue < 0 || static_cast<std::size_t>(origin.StartValue) >= count ||
            origin.CyclesNeeded < 0 || origin.CyclesNeeded > MaxCycles) {
            continue;
        }
        map.steps[static_cast<std::size_t>(origin.StartValue)] =
            static_cast<std::int8_t>(origin.CyclesNeeded);
        map.tableRows[static_cast<std::size_t>(origin.StartValue)] =
            static_cast<std::int32_t>(i + 1);
        // Index 0 collects the origins that do not reach the constant within MaxCycles.
        ++map.counts[static_cast<std::size_t>(origin.CyclesNeeded)];
        ++map.startCount;
    }
    return map;
}

std::int8_t StepMap::StepsOf(int number) const {
    return number >= 0 && static_cast<std::size_t>(number) < steps.size()
               ? steps[static_cast<std::size_t>(number)]
               : NotAStartValue;
}

std::int32_t StepMap::TableRowOf(int number) const {
    return number >= 0 && static_cast<std::size_t>(number) < tableRows.size()
               ? tableRows[static_cast<std::size_t>(number)]
               : 0;
}

std::string StepMap::Describe(const TPopulation& population, int number) const {
    std::string text = std::to_string(number);
    const std::int32_t row = TableRowOf(number);
    if (row == 0) {
        return text + ": not a starting value (" + AllDigitsEqualText + ")";
    }
    const TOrigin& origin = population.Origins[static_cast<std::size_t>(row - 1)];
    const int needed = origin.CyclesNeeded;
    if (needed == 0) {
        return text + ": " + std::to_string(mode.Constant) + " " + NotReachedText();
    }
    text += ": " + StepCountText(needed) + " \u2014 ";
    // Cycles counts from 0 and needed from 1, so the last value listed is the constant itself.
    for (int k = 0; k < needed; ++k) {
        text += (k > 0 ? ", " : "") + std::to_string(origin.Cycles[static_cast<std::size_t>(k)]);
    }
    return text;
}
