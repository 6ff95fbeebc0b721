/*
 * Draws a worksheet from a seed: the table's rows are grouped by the steps they need, step counts
 * are dealt out in turn, and a starting value is picked for each. MakeWorksheet runs the helpers
 * in a fixed order, checking the request first and the range before any step counts are dealt. One
 * SeededDraw passes through the shuffles, so adding, dropping or reordering a draw changes the
 * sheets that existing seeds give. The helpers work on class sizes alone and need no table. Bad
 * requests end in std::invalid_argument with a translated message.
 */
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
    // Runs only to the step that reaches the constant; a row with 0 steps needed gets no
    // subtractions.
    for (int step = 0; step < origin.CyclesNeeded; ++step) {
        std::string text;
        // `row` counts from 0 in Origins, while the table has a heading row and its cycles start
        // at column 2: the first step of Origins[0] is cell (2, 1).
        AppendTableExplanation(population, step + 2, static_cast<int>(row) + 1, text);
        exercise.Subtractions.push_back(text);
    }
    return exercise;
}

} // namespace

std::optional<std::uint64_t> SeedOfText(const std::string& text) {
    // Eighteen digits stay below the 64-bit limit of about 1.8e19, so stoull cannot overflow. The
    // digit test also keeps out signs and leading spaces, which stoull would accept. "007" gives
    // 7.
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

// Sizes {1, 3} and a count of 4 give 0, 1, 1, 1: the first round takes both classes, later rounds
// find class 0 used up.
std::vector<std::size_t> ClassRotation(const std::vector<std::size_t>& sizes, int count) {
    std::vector<std::size_t> used(sizes.size(), 0);
    std::vector<std::size_t> rotation;
    while (static_cast<int>(rotation.size()) < count) {
        const std::size_t before = rotation.size();
        for (std::size_t c = 0; c < sizes.size(); ++c) {
            // The count is tested here too, so that the last round can stop partway.
            if (static_cast<int>(rotation.size()) < count && used[c] < sizes[c]) {
                ++used[c];
                rotation.push_back(c);
            }
        }
        // A round that added nothing would repeat forever without this.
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
    // 0 passes although the message starts at 1: it means no variant.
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

std::optional<StepRange> MeasuredRange(const SheetMeasure& measure, const StepClassSizes& sizes) {
    const bool ranged = measure.StepsFrom != 0 || measure.StepsTo != 0;
    if (!ranged) {
        // Reads the first and last class, so `sizes` must not be empty.
        return StepRange{sizes.begin()->first, sizes.rbegin()->first};
    }
    const StepRange range{measure.StepsFrom, measure.StepsTo};
    // The backwards test must come before the lookup: for 5 to 3 with classes 3, 4 and 5 the two
    // bounds differ, and the range would seem filled. Equal bounds mean that no class lies between
    // the ends. Setting only one end also fails, as 3 to 0 is backwards and 0 to 5 starts below 1.
    if (range.Fewest < 1 || range.Most < range.Fewest ||
        sizes.lower_bound(range.Fewest) == sizes.upper_bound(range.Most)) {
        return std::nullopt;
    }
    return range;
}

void CheckStartsInRange(const StepClassSizes& sizes, StepRange range, int count) {
    std::uint64_t available = 0;
    for (auto c = sizes.lower_bound(range.Fewest); c != sizes.upper_bound(range.Most); ++c) {
        available += c->second;
    }
    // The cast relies on a count that is not negative, which CheckSheetRequest has made sure of in
    // MakeWorksheet.
    if (available < static_cast<std::uint64_t>(count)) {
        throw std::invalid_argument(TooFewStartsText(available, range.Fewest, range.Most, count));
    }
}

std::vector<int> RotatedSteps(const StepClassSizes& sizes, StepRange range, int count,
                              SeededDraw& draw) {
    std::vector<int> order;
    for (auto c = sizes.lower_bound(range.Fewest); c != sizes.upper_bound(range.Most); ++c) {
        order.push_back(c->first);
    }
    // The map ascends, so the last class is the hardest. The range must hold at least one class,
    // as MeasuredRange ensures. With 3, 4 and 5, 5 goes to the front and only 3 and 4 are
    // shuffled.
    const int hardest = order.back();
    order.pop_back();
    draw.Shuffle(order);
    order.insert(order.begin(), hardest);
    std::vector<std::size_t> classSizes;
    for (const int steps : order) {
        classSizes.push_back(static_cast<std::size_t>(sizes.at(steps)));
    }
    std::vector<int> steps;
    // The rotation gives places in `order`, turned back into step counts here. It comes out
    // shorter than `count` if the classes run dry, which CheckStartsInRange rules out beforehand.
    for (const std::size_t c : ClassRotation(classSizes, count)) {
        steps.push_back(order[c]);
    }
    return steps;
}

std::vector<std::uint64_t> VariantPlaces(const std::vector<int>& steps, std::uint64_t variant,
                                         const std::function<std::uint64_t(int)>& classSize) {
    // All uses are counted before any place is given, because a variant moves on by the sheet's
    // whole share of a class.
    std::map<int, std::uint64_t> uses;
    for (const int of : steps) {
        ++uses[of];
    }
    std::map<int, std::uint64_t> taken;
    std::vector<std::uint64_t> places;
    for (const int of : steps) {
        // For steps 5, 3, 5 with ten values in class 5 and four in class 3, variant 0 takes places
        // 0, 0, 1 and variant 1 takes 2, 1, 3. Variant 5 is back at places 0 and 1 of class 5,
        // since 5 * 2 % 10 is 0. Places within one sheet differ as long as it takes no more of a
        // class than the class holds.
        places.push_back((taken[of]++ + variant * uses[of]) % classSize(of));
    }
    return places;
}

Worksheet MakeWorksheet(const TMode& mode, int count, std::uint64_t seed, bool answerKey,
                        const SheetMeasure& measure) {
    // Comes before the table is computed, so a refused request costs no work.
    CheckSheetRequest(count, measure);
    TPopulation population;
    ComputeMode(population, mode);
    // The table's rows by the steps they need, each class in random order.
    std::map<int, std::vector<std::size_t>> bySteps;
    for (std::size_t row = 0; row < population.Origins.size(); ++row) {
        bySteps[population.Origins[row].CyclesNeeded].push_back(row);
    }
    StepClassSizes sizes;
    for (const auto& [steps, rows] : bySteps) {
        sizes[steps] = rows.size();
    }
    const std::optional<StepRange> range = MeasuredRange(measure, sizes);
    if (!range) {
        throw std::invalid_argument(Format(
            Translate("Worksheet", "With %1 digits, starting values need 1 to %2 steps: steps "
                                   "from %3 to %4 take none."),
            {std::to_string(mode.DigitCount), std::to_string(mode.MostSteps),
             std::to_string(measure.StepsFrom), std::to_string(measure.StepsTo)}));
    }
    SeededDraw draw(seed);
    // Classes outside the range are shuffled too, so a class has the same order for a seed
    // whatever range is asked. The variant does not enter the draws either: it only moves the
    // places.
    for (auto& [steps, rows] : bySteps) {
        draw.Shuffle(rows);
    }
    CheckStartsInRange(sizes, *range, count);
    const std::vector<int> steps = RotatedSteps(sizes, *range, count, draw);
    const std::vector<std::uint64_t> places =
        VariantPlaces(steps, static_cast<std::uint64_t>(measure.Variant),
                      [&sizes](int of) { return sizes.at(of); });
    Worksheet sheet{mode, TableBase, mode.DigitCount, seed, answerKey, {}, measure};
    for (std::size_t e = 0; e < steps.size(); ++e) {
        // The places count along the shuffled rows, so a low place is still a random starting
        // value.
        sheet.Exercises.push_back(ExerciseOf(population, bySteps[steps[e]][places[e]]));
    }
    // Not in step order on the sheet.
    draw.Shuffle(sheet.Exercises);
    return sheet;
}
