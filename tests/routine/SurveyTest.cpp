/*
 * Holds SurveyRoutine against answers reached by other ways: each number visited and stepped, each
 * digit multiset counted, the cycles published for base ten, and single paths followed. Attractors
 * are matched by position, so their order is part of what is tested. Where no second answer is at
 * hand, at sizes far too large to visit, the counts must at least add up to base^digits. The last
 * test follows a survey through a watch and cancels it.
 */
#include "routine/Survey.h"

#include "EveryNumber.h"
#include "routine/Path.h"

#include <gtest/gtest.h>

namespace {

// Visited counts are 64-bit integers and surveyed ones ExactCount, so both are turned into decimal
// text, which compares without narrowing either and reads well in a failure.
std::map<int, std::string> AsText(const std::map<int, std::uint64_t>& counts) {
    std::map<int, std::string> text;
    for (const auto& [steps, count] : counts) {
        text[steps] = std::to_string(count);
    }
    return text;
}

std::map<int, std::string> AsText(const std::map<int, ExactCount>& counts) {
    std::map<int, std::string> text;
    for (const auto& [steps, count] : counts) {
        text[steps] = count.ToString();
    }
    return text;
}

// The survey against visiting every number, attractor by attractor.
void ExpectSameAsEveryNumber(const Survey& survey, const EveryNumber& visited) {
    // Has to be fatal, as the loop indexes both lists by the same i. It leaves only this helper;
    // the calling test goes on to its next routine.
    ASSERT_EQ(survey.Attractors.size(), visited.cycles.size());
    for (std::size_t i = 0; i < visited.cycles.size(); ++i) {
        SCOPED_TRACE(visited.cycles[i].members[0]);
        EXPECT_EQ(survey.Attractors[i].Members, visited.cycles[i].members);
        EXPECT_EQ(AsText(survey.Attractors[i].Steps), AsText(visited.cycles[i].steps));
    }
    EXPECT_EQ(AsText(survey.Steps), AsText(visited.steps));
    EXPECT_EQ(survey.MostSteps, visited.mostSteps);
    EXPECT_EQ(survey.MostStepsExample, visited.mostStepsExample);
}

// Every routine small enough to visit whole: all bases, all digit counts.
TEST(SurveyTest, EqualsVisitingEveryNumberOnEverySmallRoutine) {
    int routines = 0;
    for (int base = LowestBase; base <= HighestBase; ++base) {
        // Holds base^digits for the digit count about to be tried, and is multiplied up at the end
        // of each round. Base 2 thus goes to 18 digits (262,144 numbers) and base 36 to 3
        // (46,656), since a fourth would make 1,679,616.
        std::uint64_t numbers = static_cast<std::uint64_t>(base);
        for (int digits = 1; numbers <= 300'000 || (digits <= 2); ++digits) {
            SCOPED_TRACE(RoutineName({base, digits}));
            ExpectSameAsEveryNumber(SurveyRoutine({base, digits}),
                                    VisitEveryNumber({base, digits}));
            numbers *= static_cast<std::uint64_t>(base);
            ++routines;
        }
    }
    // Guards against the loops shrinking unnoticed, which would leave the test passing on little;
    // they make 167 rounds for bases 2 to 36.
    EXPECT_GE(routines, 160);
}

// Base 2 with 20 digits and base 4 with 10 both have 1,048,576 numbers, just past the bound of the
// test above.
TEST(SurveyTest, EqualsVisitingEveryNumberOnAMillion) {
    for (const Routine routine : {Routine{10, 6}, Routine{2, 20}, Routine{4, 10}}) {
        SCOPED_TRACE(RoutineName(routine));
        ExpectSameAsEveryNumber(SurveyRoutine(routine), VisitEveryNumber(routine));
    }
}

// Counted from the gap vectors against every digit multiset visited in big
// numbers: beyond 128 bits the counts run on 3 to 32 limbs, one routine for
// several widths, the widest being base 3 with 1000 digits; odd and even
// digit counts, a middle digit alone or joining a run.
TEST(SurveyTest, CountingEveryMultisetGivesTheSameSurvey) {
    for (const Routine routine :
         {Routine{10, 4}, Routine{2, 17}, Routine{7, 6}, Routine{36, 3}, Routine{5, 60},
          Routine{3, 150}, Routine{2, 300}, Routine{4, 250}, Routine{3, 1000}, Routine{10, 15},
          Routine{12, 10}, Routine{9, 13}}) {
        SCOPED_TRACE(RoutineName(routine));
        const Survey fitting = SurveyRoutine(routine);
        const Survey big = SurveyRoutine(routine, Counting::EveryMultiset);
        // Members are not compared here, only the counts and the example, because the way of
        // counting is what differs between the two.
        ASSERT_EQ(big.Attractors.size(), fitting.Attractors.size());
        for (std::size_t i = 0; i < big.Attractors.size(); ++i) {
            EXPECT_EQ(AsText(big.Attractors[i].Steps), AsText(fitting.Attractors[i].Steps));
        }
        EXPECT_EQ(AsText(big.Steps), AsText(fitting.Steps));
        EXPECT_EQ(big.MostStepsExample, fitting.MostStepsExample);
    }
}

// The main window's table, less its repdigits, which need 1 step, to 0.
TEST(SurveyTest, TheTablesDistributionsInBaseTen) {
    // The counts for four digits sum to 9990 and those for three to 990, which with the ten
    // repdigits make 10,000 and 1000.
    const std::pair<int, std::map<int, std::string>> cases[] = {
        {4,
         {{1, "384"}, {2, "576"}, {3, "2400"}, {4, "1272"}, {5, "1518"}, {6, "1656"}, {7, "2184"}}},
        {3, {{1, "150"}, {2, "144"}, {3, "270"}, {4, "222"}, {5, "150"}, {6, "54"}}},
    };
    for (const auto& [digits, steps] : cases) {
        SCOPED_TRACE(digits);
        const Survey survey = SurveyRoutine({10, digits});
        ASSERT_EQ(survey.Attractors.size(), 2u);
        // The zero cycle comes first, as it has the smallest member. Its ten starts include 0000
        // itself, which counts as needing one step and not none.
        EXPECT_EQ(AsText(survey.Attractors[0].Steps), (std::map<int, std::string>{{1, "10"}}));
        EXPECT_EQ(AsText(survey.Attractors[1].Steps), steps);
    }
}

// Keeps the order of the attractors and of the members in each, so a result can be compared
// directly with a written list.
std::vector<std::vector<std::string>> MembersOf(const Survey& survey) {
    std::vector<std::vector<std::string>> members;
    for (const Attractor& attractor : survey.Attractors) {
        members.push_back(attractor.Members);
    }
    return members;
}

TEST(SurveyTest, FindsThePublishedCyclesOfBaseTen) {
    using CycleList = std::vector<std::vector<std::string>>;
    // Each cycle is written from its smallest member on, in the order of the steps: 90 - 09 = 81,
    // 81 - 18 = 63, 63 - 36 = 27, 72 - 27 = 45, and 54 - 45 leads back to 09. Starting from
    // another member would fail the comparison.
    const std::pair<int, CycleList> cases[] = {
        {2, {{"00"}, {"09", "81", "63", "27", "45"}}},
        {3, {{"000"}, {"495"}}},
        {4, {{"0000"}, {"6174"}}},
        {5,
         {{"00000"},
          {"53955", "59994"},
          {"61974", "82962", "75933", "63954"},
          {"62964", "71973", "83952", "74943"}}},
    };
    for (const auto& [digits, members] : cases) {
        SCOPED_TRACE(digits);
        EXPECT_EQ(MembersOf(SurveyRoutine({10, digits})), members);
    }
    // At these lengths only the presence of the fixed points is checked, each as a cycle of one
    // member; whatever other cycles the survey finds are not looked at.
    const std::pair<int, const char*> fixedPoints[] = {
        {6, "549945"}, {6, "631764"}, {8, "63317664"}, {8, "97508421"}};
    for (const auto& [digits, fixedPoint] : fixedPoints) {
        SCOPED_TRACE(fixedPoint);
        const auto members = MembersOf(SurveyRoutine({10, digits}));
        EXPECT_NE(std::find(members.begin(), members.end(), std::vector<std::string>{fixedPoint}),
                  members.end());
    }
}

TEST(SurveyTest, CountsExactlyBeyondSixtyFourBits) {
    // 10^20 is more than five times 2^64, so a total or sum kept in 64 bits would wrap.
    const Survey survey = SurveyRoutine({10, 20});
    EXPECT_EQ(survey.Total.ToString(), "100000000000000000000");
    ExactCount starts;
    for (const Attractor& attractor : survey.Attractors) {
        starts += attractor.Starts;
    }
    EXPECT_EQ(starts, survey.Total);
    EXPECT_EQ(survey.Attractors[0].Starts, ExactCount(10)); // the repdigits
}

// Every starting value counted once: the steps sum to base^digits, and
// each attractor's steps to its starting values.
TEST(SurveyTest, CountsBeyondOneHundredTwentyEightBitsAddUpToo) {
    // 3^200 has 96 decimal digits; 6^60 * 61 just passes 128 bits, the
    // narrowest wide pass, on every core (8 million multisets).
    for (const Routine routine : {Routine{3, 200}, Routine{6, 60}}) {
        SCOPED_TRACE(RoutineName(routine));
        const Survey survey = SurveyRoutine(routine);
        EXPECT_EQ(survey.Total, ExactCount::Power(static_cast<std::uint64_t>(routine.Base),
                                                  static_cast<std::uint64_t>(routine.Digits)));
        // Adds up over the step counts, where the test above adds over the attractors; the inner
        // loop then ties the two together.
        ExactCount starts;
        for (const auto& [steps, count] : survey.Steps) {
            starts += count;
        }
        EXPECT_EQ(starts, survey.Total);
        for (const Attractor& attractor : survey.Attractors) {
            ExactCount own;
            for (const auto& [steps, count] : attractor.Steps) {
                own += count;
            }
            EXPECT_EQ(own, attractor.Starts);
        }
    }
}

} // namespace

namespace {

// The map of every number adds up to the survey, and each number's steps
// and attractor are those of its own path.
TEST(SurveyTest, MapsEveryNumberToItsStepsAndAttractor) {
    for (const Routine routine : {Routine{10, 4}, Routine{10, 5}, Routine{12, 3}, Routine{2, 9}}) {
        SCOPED_TRACE(RoutineName(routine));
        const Survey survey = SurveyRoutine(routine);
        // The map is indexed by the number itself, and its Attractor entries are positions in this
        // survey's Attractors, so the two have to be used together.
        const NumberMap map = MapNumbers(survey);
        std::vector<std::map<int, std::uint64_t>> counted(survey.Attractors.size());
        // Rebuilds each attractor's distribution of steps by tallying the numbers one by one; a
        // step count seen for the first time starts from zero.
        for (std::size_t x = 0; x < map.Steps.size(); ++x) {
            ++counted[map.Attractor[x]][map.Steps[x]];
        }
        for (std::size_t a = 0; a < survey.Attractors.size(); ++a) {
            EXPECT_EQ(AsText(counted[a]), AsText(survey.Attractors[a].Steps));
        }
        // Tallies could agree even if two numbers had swapped entries, so a few are also followed
        // singly: for 10,000 numbers these are 0, 7, 3334 and 9998.
        for (std::uint64_t x :
             {std::uint64_t{0}, std::uint64_t{7}, map.Steps.size() / 3 + 1, map.Steps.size() - 2}) {
            const Path path = FollowPath(routine, DigitsOf(x, routine));
            EXPECT_EQ(map.Steps[x], path.Steps.size()) << x;
            EXPECT_EQ(survey.Attractors[map.Attractor[x]].Members, path.Attractor) << x;
        }
    }
    // Ten million numbers are more than MapNumbers accepts, though the survey itself goes much
    // further in base 10.
    EXPECT_THROW(MapNumbers(SurveyRoutine({10, 7})), std::invalid_argument);
}

TEST(SurveyTest, AWatchFollowsAndCancels) {
    SurveyWatch watch;
    SurveyRoutine({10, 12}, Counting::ByGapVector, &watch);
    // A survey that runs to its end must have reported exactly the announced total, or a display
    // of progress would stop short or overshoot.
    EXPECT_EQ(watch.done.load(), SurveyWatchTotal({10, 12}));

    // Cancelled before the survey starts, so the outcome does not hang on timing. The counts of
    // the first routine fit in 128 bits and those of the second do not, so both widths of counting
    // have to heed the flag.
    SurveyWatch cancelled;
    cancelled.cancelled = true;
    EXPECT_THROW(SurveyRoutine({10, 20}, Counting::ByGapVector, &cancelled), SurveyCancelled);
    EXPECT_THROW(SurveyRoutine({3, 300}, Counting::ByGapVector, &cancelled), SurveyCancelled);
}

} // namespace
