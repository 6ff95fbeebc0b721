/*
 * Checks the table that TPopulation computes: a row for each starting value of three or four
 * digits, with eight successive results and the number of steps needed. A step sorts the digits
 * and subtracts the smallest arrangement from the largest, until 6174 or 495 is reached and
 * repeats itself. The results are held against worked samples, a digit check of the tests' own, a
 * fresh computation and a row-by-row one. Some tests keep one object through several modes, to
 * show that nothing of an earlier mode remains in it.
 */
#include "model/Computeunit.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

void Compute(TPopulation& population, const TMode& mode) {
    ComputeMode(population, mode);
}

TPopulation Computed(const TMode& mode) {
    TPopulation population;
    Compute(population, mode);
    return population;
}

// Digit by digit, independently of the model's rule.
bool AllDigitsEqualAtWidth(std::int32_t value, int width) {
    const int last = value % 10;
    // Runs over the full width and does not stop when value reaches 0, so leading zeros count: 11
    // at width 3 is 011 and mixed, while 0 is 000 and a repdigit.
    for (int i = 0; i < width; ++i, value /= 10) {
        if (value % 10 != last) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(TPopulationTest, StartsInFourDigitModeReadyToComputeItsTable) {
    TPopulation population;
    EXPECT_EQ(population.DigitCount, 4);
    // The 10000 numbers from 0000 to 9999, less the ten repdigits.
    EXPECT_EQ(population.StartCount, 9990);
    EXPECT_EQ(population.Constant, 6174);
    EXPECT_EQ(population.Origins.size(), 9990u);

    // ComputeAll works on the start values it finds in Origins, so they have to be generated
    // first.
    population.GenerateStartValues(population.DigitCount);
    population.ComputeAll();
    EXPECT_EQ(population.Origins, Computed(FourDigits).Origins);
}

struct StartValueCase {
    TMode mode;
    std::size_t count;
    std::int32_t first;
    std::int32_t last;
};

TEST(TPopulationTest, StartValuesRunDownwardWithoutRepdigits) {
    // 9999 and 0000 are repdigits, so the four-digit values run from 9998 down to 1; the
    // three-digit ones run from 998 to 1 for the same reason.
    const StartValueCase cases[] = {
        {FourDigits, 9990, 9998, 1},
        {ThreeDigits, 990, 998, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode.DigitCount);
        const TPopulation population = Computed(c.mode);
        ASSERT_EQ(population.Origins.size(), c.count);
        EXPECT_EQ(population.Origins.front().StartValue, c.first);
        EXPECT_EQ(population.Origins.back().StartValue, c.last);
        // Every value of the width but the repdigits, each once, downward.
        std::vector<std::int32_t> expected;
        // The loop goes down to 0 although the last start value is 1, so that 0 is left out by the
        // repdigit check and not by the loop's limit.
        for (std::int32_t value = c.first; value >= 0; --value) {
            if (!AllDigitsEqualAtWidth(value, c.mode.DigitCount)) {
                expected.push_back(value);
            }
        }
        std::vector<std::int32_t> generated;
        for (const TOrigin& origin : population.Origins) {
            generated.push_back(origin.StartValue);
        }
        EXPECT_EQ(generated, expected);
    }
}

TEST(TPopulationTest, OtherDigitCountsGenerateNothing) {
    TPopulation population;
    population.GenerateStartValues(5);
    // 0 is a repdigit and no generated start value, so finding it here means that the row was not
    // filled.
    EXPECT_EQ(population.Origins.front().StartValue, 0);
}

// large and small are the digits of value in falling and in rising order, filled up with zeros to
// the width of the mode.
struct StepCase {
    TMode mode;
    std::int32_t value;
    std::int32_t large;
    std::int32_t small;
};

TEST(TPopulationTest, StepTreatsShortNumbersAsHavingLeadingZeros) {
    // 75 is taken as 0075: falling 7500, rising 0057, so the step gives 7500 - 57 = 7443.
    const StepCase cases[] = {
        {FourDigits, 999, 9990, 999},   // 0999
        {FourDigits, 75, 7500, 57},     // 0075
        {FourDigits, 3087, 8730, 378},  // digits out of order
        {FourDigits, 2111, 2111, 1112}, // a repeated digit
        {ThreeDigits, 99, 990, 99},     // 099
        {ThreeDigits, 8, 800, 8},       // 008
        {ThreeDigits, 352, 532, 235},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TPopulation population;
        population.SetMode(c.mode);
        // Step returns the difference and leaves its two terms in Large and Small, so these are
        // read only after the call.
        EXPECT_EQ(population.Step(c.value), c.large - c.small);
        EXPECT_EQ(population.Large, c.large);
        EXPECT_EQ(population.Small, c.small);
    }
}

struct SequenceCase {
    TMode mode;
    std::int32_t start;
    // The results of the steps in order, without the start value itself.
    std::array<std::int32_t, MaxCycles> cycles;
    // The place, counted from 1, at which the constant first appears in cycles. The constant
    // itself needs 1 and not 0, because one step is still made.
    std::int32_t needed;
};

TEST(TPopulationTest, SampleSequencesAndCyclesNeeded) {
    // From 9998: 9998 - 8999 = 999, 9990 - 999 = 8991, 9981 - 1899 = 8082, 8820 - 288 = 8532, 8532
    // - 2358 = 6174. That is the fifth result, so 5 are needed, and the remaining places repeat
    // 6174.
    const SequenceCase cases[] = {
        {FourDigits, 9998, {999, 8991, 8082, 8532, 6174, 6174, 6174, 6174}, 5},
        {FourDigits, 1, {999, 8991, 8082, 8532, 6174, 6174, 6174, 6174}, 5},
        {FourDigits, 9985, {4086, 8172, 7443, 3996, 6264, 4176, 6174, 6174}, 7},
        {FourDigits, 6174, {6174, 6174, 6174, 6174, 6174, 6174, 6174, 6174}, 1},
        {ThreeDigits, 998, {99, 891, 792, 693, 594, 495, 495, 495}, 6},
        {ThreeDigits, 201, {198, 792, 693, 594, 495, 495, 495, 495}, 5},
        {ThreeDigits, 495, {495, 495, 495, 495, 495, 495, 495, 495}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const TPopulation population = Computed(c.mode);
        const auto found =
            std::find_if(population.Origins.begin(), population.Origins.end(),
                         [&](const TOrigin& origin) { return origin.StartValue == c.start; });
        // The end iterator has no row to read, so a missing start value is reported and the next
        // case still gets its turn.
        if (found == population.Origins.end()) {
            ADD_FAILURE() << "no row for " << c.start;
            continue;
        }
        EXPECT_EQ(found->Cycles, c.cycles);
        EXPECT_EQ(found->CyclesNeeded, c.needed);
    }
}

TEST(TPopulationTest, IterateOriginReturnsCyclesNeededAndFillsAllEightCycles) {
    TPopulation population;
    population.Origins[0].StartValue = 9985;
    // No step gives -1, so a cycle left unwritten would show. 9985 reaches 6174 at the seventh
    // step, and the eighth place has to be filled all the same.
    population.Origins[0].Cycles.fill(-1);
    EXPECT_EQ(population.IterateOrigin(0), 7);
    EXPECT_EQ(population.Origins[0].Cycles.back(), 6174);
    EXPECT_EQ(population.Current, 6174);
}

TEST(TPopulationTest, DistributionOfCyclesNeeded) {
    // The counts of each mode add up to its number of start values, 9990 and 990, so a row that
    // moves from one count to another upsets two entries.
    const std::pair<TMode, std::map<std::int32_t, int>> cases[] = {
        {FourDigits, {{1, 384}, {2, 576}, {3, 2400}, {4, 1272}, {5, 1518}, {6, 1656}, {7, 2184}}},
        {ThreeDigits, {{1, 150}, {2, 144}, {3, 270}, {4, 222}, {5, 150}, {6, 54}}},
    };
    for (const auto& [mode, expected] : cases) {
        SCOPED_TRACE(mode.DigitCount);
        std::map<std::int32_t, int> histogram;
        for (const TOrigin& origin : Computed(mode).Origins) {
            ++histogram[origin.CyclesNeeded];
        }
        EXPECT_EQ(histogram, expected);
    }
}

TEST(TPopulationTest, SwitchingModesMatchesAFreshComputation) {
    TPopulation population;
    // Going from four digits to three leaves 990 rows where 9990 stood, and going back needs the
    // full table again. Rows or results left over from the mode before would make Origins differ
    // from the fresh one.
    for (const TMode& mode : {ThreeDigits, FourDigits, ThreeDigits, FourDigits}) {
        SCOPED_TRACE(mode.DigitCount);
        Compute(population, mode);
        const TPopulation fresh = Computed(mode);
        EXPECT_EQ(population.Constant, fresh.Constant);
        EXPECT_EQ(population.Origins, fresh.Origins);
    }
}

TEST(TPopulationTest, AStepLeavesItsDigitsInTheDigitLists) {
    struct Case {
        TMode mode;
        std::int32_t value;
        std::vector<std::int32_t> digits; // least significant first
        std::vector<std::int32_t> sorted; // ascending
    };
    const Case cases[] = {
        {FourDigits, 3087, {7, 8, 0, 3}, {0, 3, 7, 8}},
        {FourDigits, 75, {5, 7, 0, 0}, {0, 0, 5, 7}},
        {ThreeDigits, 352, {2, 5, 3}, {2, 3, 5}},
    };
    TPopulation population;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Compute(population, c.mode); // a whole table first: the lists must not keep its digits
        population.Step(c.value);
        // Only as many entries as the number has digits are compared; what the lists hold beyond
        // them is not checked here.
        const auto width = static_cast<std::ptrdiff_t>(c.digits.size());
        EXPECT_EQ(std::vector(population.DigitList.begin(), population.DigitList.begin() + width),
                  c.digits);
        EXPECT_EQ(
            std::vector(population.SortedDigits.begin(), population.SortedDigits.begin() + width),
            c.sorted);
    }
}

TEST(TPopulationTest, ComputeAllAgreesWithSteppingEachOriginOneByOne) {
    // The whole-table path looks steps up in a table of the mode's numbers;
    // start values set by hand may lie outside it.
    for (const TMode& mode : {ThreeDigits, FourDigits}) {
        SCOPED_TRACE(mode.DigitCount);
        TPopulation population;
        Compute(population, mode);
        population.Origins[0].StartValue = 9998; // four digits in a three-digit table
        population.Origins[1].StartValue = 12345;
        population.Origins[2].StartValue = -5;
        population.ComputeAll();
        // Copied after ComputeAll, so both objects hold the same start values, the three set by
        // hand included. The loop then works the copy's rows out again, one at a time.
        TPopulation oneByOne = population;
        for (std::int32_t i = 0; i < oneByOne.StartCount; ++i) {
            // IterateOrigin fills in the cycles of the row and returns the number needed, which is
            // stored here.
            oneByOne.Origins[static_cast<std::size_t>(i)].CyclesNeeded = oneByOne.IterateOrigin(i);
        }
        EXPECT_EQ(population.Origins, oneByOne.Origins);
        // What the last step leaves behind has to agree too: looking steps up in a table must end
        // with the same Large, Small, Current and digits as really stepping through the last row.
        EXPECT_EQ(population.Large, oneByOne.Large);
        EXPECT_EQ(population.Small, oneByOne.Small);
        EXPECT_EQ(population.Current, oneByOne.Current);
        EXPECT_EQ(population.DigitList, oneByOne.DigitList);
    }
}
