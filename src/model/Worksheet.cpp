#include "Worksheet.h"

#include "SeededDraw.h"
#include "TableText.h"
#include "language/Translation.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

Exercise ExerciseOf(const TPopulation& population, std::size_t row) {
    const TOrigin& origin = population.Origins[row];
    Exercise exercise;
    exercise.StartValue = origin.StartValue;
    exercise.Start = PaddedText(origin.StartValue, population.DigitCount);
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
    return std::stoull(text);
}

std::string WorksheetRule() {
    return Translate("Worksheet",
                     "Sort the digits from largest to smallest and from smallest to largest, "
                     "subtract, and repeat with the difference. Keep leading zeros.");
}

std::vector<std::size_t> ClassRotation(const std::vector<std::size_t>& sizes, int count) {
    std::vector<std::size_t> used(sizes.size(), 0);
    std::vector<std::size_t> rotation;
    while (static_cast<int>(rotation.size()) < count) {
        const std::size_t before = rotation.size();
        for (std::size_t c = 0; c < sizes.size(); ++c) {
            if (static_cast<int>(rotation.size()) < count && used[c] < sizes[c]) {
                ++used[c];
                rotation.push_back(c);
            }
        }
        if (rotation.size() == before) {
            break; // every class used up: fewer than `count` there
        }
    }
    return rotation;
}

void CheckSheetRequest(int count, const SheetMeasure& measure) {
    if (count < FewestExercises || count > MostExercises) {
        throw std::invalid_argument(
            Format(Translate("Worksheet", "A worksheet has %1 to %2 exercises, not %3."),
                   {std::to_string(FewestExercises), std::to_string(MostExercises),
                    std::to_string(count)}));
    }
    if (measure.Variant < 0 || measure.Variant > MostVariants) {
        throw std::invalid_argument(
            Format(Translate("Worksheet", "A variant is 1 to %1, not %2."),
                   {std::to_string(MostVariants), std::to_string(measure.Variant)}));
    }
}

std::string TooFewStartsText(std::uint64_t available, int fewest, int most, int count) {
    return fewest == most
               ? Format(Translate("Worksheet", "Only %1 starting values need %2: fewer than the "
                                               "%3 exercises asked."),
                        {std::to_string(available),
                         PutCount(TranslateCount("Worksheet", "%n step", "%n steps", fewest),
                                  std::to_string(fewest)),
                         std::to_string(count)})
               : Format(Translate("Worksheet", "Only %1 starting values need %2 to %3 steps: "
                                               "fewer than the %4 exercises asked."),
                        {std::to_string(available), std::to_string(fewest), std::to_string(most),
                         std::to_string(count)});
}

Worksheet MakeWorksheet(const TMode& mode, int count, std::uint64_t seed, bool answerKey,
                        const SheetMeasure& measure) {
    CheckSheetRequest(count, measure);
    const bool ranged = measure.StepsFrom != 0 || measure.StepsTo != 0;
    const int fewest = ranged ? measure.StepsFrom : 1;
    const int most = ranged ? measure.StepsTo : mode.MostSteps;
    if (ranged && (fewest < 1 || most < fewest || fewest > mode.MostSteps)) {
        throw std::invalid_argument(Format(
            Translate("Worksheet", "With %1 digits, starting values need 1 to %2 steps: steps "
                                   "from %3 to %4 take none."),
            {std::to_string(mode.DigitCount), std::to_string(mode.MostSteps),
             std::to_string(measure.StepsFrom), std::to_string(measure.StepsTo)}));
    }
    TPopulation population;
    ComputeMode(population, mode);
    // The table's rows by the steps they need, each class in random order.
    std::map<int, std::vector<std::size_t>> bySteps;
    for (std::size_t row = 0; row < population.Origins.size(); ++row) {
        bySteps[population.Origins[row].CyclesNeeded].push_back(row);
    }
    SeededDraw draw(seed);
    const int hardest = std::min(most, mode.MostSteps);
    std::vector<int> classes;
    std::size_t available = 0;
    for (auto& [steps, rows] : bySteps) {
        draw.Shuffle(rows);
        if (steps < fewest || steps > most) {
            continue;
        }
        available += rows.size();
        if (steps != hardest) {
            classes.push_back(steps);
        }
    }
    if (available < static_cast<std::size_t>(count)) {
        throw std::invalid_argument(TooFewStartsText(available, fewest, most, count));
    }
    draw.Shuffle(classes);
    classes.insert(classes.begin(), hardest);
    std::vector<std::size_t> sizes;
    for (const int steps : classes) {
        sizes.push_back(bySteps[steps].size());
    }
    const std::vector<std::size_t> rotation = ClassRotation(sizes, count);
    // How often the sheet takes each step count: a variant takes the next
    // as many of its class, round the class where it runs out.
    std::map<int, std::size_t> uses;
    for (const std::size_t c : rotation) {
        ++uses[classes[c]];
    }
    std::map<int, std::size_t> taken;
    Worksheet sheet{mode, 10, mode.DigitCount, seed, answerKey, {}, measure};
    for (const std::size_t c : rotation) {
        const int steps = classes[c];
        const std::vector<std::size_t>& rows = bySteps[steps];
        const std::size_t at =
            (taken[steps]++ + static_cast<std::size_t>(measure.Variant) * uses[steps]) %
            rows.size();
        sheet.Exercises.push_back(ExerciseOf(population, rows[at]));
    }
    // Not in step order on the sheet.
    draw.Shuffle(sheet.Exercises);
    return sheet;
}
