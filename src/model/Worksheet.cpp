#include "Worksheet.h"

#include "TableText.h"
#include "language/Translation.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// SplitMix64: small, and the same numbers from the same seed everywhere,
// which the standard library's distributions do not promise.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in 0 ... bound - 1, without the bias of a plain remainder.
    std::size_t Below(std::size_t bound) {
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t value = Next();
        while (value >= limit) {
            value = Next();
        }
        return static_cast<std::size_t>(value % bound);
    }

    template <typename T> void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[Below(i)]);
        }
    }

private:
    std::uint64_t m_state;
};

Exercise ExerciseOf(const TPopulation& population, std::size_t row) {
    const TOrigin& origin = population.Origins[row];
    Exercise exercise;
    exercise.StartValue = origin.StartValue;
    exercise.StepsNeeded = origin.CyclesNeeded;
    for (int step = 0; step < origin.CyclesNeeded; ++step) {
        std::string text;
        AppendTableExplanation(population, step + 2, static_cast<int>(row) + 1, text);
        exercise.Subtractions.push_back(text);
    }
    return exercise;
}

} // namespace

std::string WorksheetRule() {
    return Translate("Worksheet",
                     "Sort the digits from largest to smallest and from smallest to largest, "
                     "subtract, and repeat with the difference. Keep leading zeros.");
}

Worksheet MakeWorksheet(const TMode& mode, int count, std::uint64_t seed, bool answerKey) {
    if (count < FewestExercises || count > MostExercises) {
        throw std::invalid_argument(
            Format(Translate("Worksheet", "A worksheet has %1 to %2 exercises, not %3."),
                   {std::to_string(FewestExercises), std::to_string(MostExercises),
                    std::to_string(count)}));
    }
    TPopulation population;
    ComputeMode(population, mode);
    // The table's rows by the steps they need, each class in random order.
    std::map<int, std::vector<std::size_t>> bySteps;
    for (std::size_t row = 0; row < population.Origins.size(); ++row) {
        bySteps[population.Origins[row].CyclesNeeded].push_back(row);
    }
    Draw draw(seed);
    std::vector<int> classes;
    for (auto& [steps, rows] : bySteps) {
        draw.Shuffle(rows);
        if (steps != mode.MostSteps) {
            classes.push_back(steps);
        }
    }
    // The most steps first, then the others in random order, round and
    // round: every step count comes once before any comes twice.
    draw.Shuffle(classes);
    classes.insert(classes.begin(), mode.MostSteps);
    std::map<int, std::size_t> taken;
    Worksheet sheet{mode, seed, answerKey, {}};
    for (int i = 0; i < count; ++i) {
        const int steps = classes[static_cast<std::size_t>(i) % classes.size()];
        sheet.Exercises.push_back(ExerciseOf(population, bySteps[steps][taken[steps]++]));
    }
    // Not in step order on the sheet.
    draw.Shuffle(sheet.Exercises);
    return sheet;
}
