/*
 * Turns a mode's computed table into a set of exercises that a seed can reproduce. MakeWorksheet
 * sorts the rows into classes by the steps they need, shuffles them and deals one row per class in
 * turn, while ExerciseOf takes each subtraction's text from the table. The shuffles share one
 * SeededDraw, so adding, dropping or reordering one changes the sheets that seeds give.
 */
#include "Worksheet.h"

#include "SeededDraw.h"
#include "TableText.h"
#include "language/Translation.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// Table row 0 is the header and columns 0 and 1 hold the order number and the value, so origin 4
// at step 0 is the cell in column 2, row 5.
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

std::optional<std::uint64_t> SeedOfText(const std::string& text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(MostSeedDigits) ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    // Eighteen digits stay below 2^64, so stoull cannot overflow here; "007" gives 7.
    return std::stoull(text);
}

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
    SeededDraw draw(seed);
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
    // Put in front after the shuffle, so that even a single exercise gets this class.
    classes.insert(classes.begin(), mode.MostSteps);
    std::map<int, std::size_t> taken;
    Worksheet sheet{mode, seed, answerKey, {}};
    for (int i = 0; i < count; ++i) {
        // Classes 7, 3, 5 and a count of 4 give 7, 3, 5, 7.
        const int steps = classes[static_cast<std::size_t>(i) % classes.size()];
        // A new key in taken starts at 0, and the increment keeps a row from being dealt twice.
        sheet.Exercises.push_back(ExerciseOf(population, bySteps[steps][taken[steps]++]));
    }
    // Not in step order on the sheet.
    draw.Shuffle(sheet.Exercises);
    return sheet;
}
