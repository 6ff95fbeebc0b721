#include "routine/Cycles.h"

#include "EveryNumber.h"
#include "routine/Path.h"
#include "routine/Survey.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using Members = std::vector<std::vector<std::string>>;

Members MembersOf(const std::vector<Cycle>& cycles) {
    Members members;
    for (const Cycle& cycle : cycles) {
        members.push_back(cycle.Members);
    }
    return members;
}

// Every routine small enough to visit whole, as the survey is checked.
TEST(CyclesTest, EqualVisitingEveryNumberOnEverySmallRoutine) {
    for (int base = LowestBase; base <= HighestBase; ++base) {
        std::uint64_t numbers = static_cast<std::uint64_t>(base);
        for (int digits = 1; numbers <= 300'000 || digits <= 2; ++digits) {
            SCOPED_TRACE(RoutineName({base, digits}));
            Members visited;
            for (const EveryNumber::Cycle& cycle : VisitEveryNumber({base, digits}).cycles) {
                visited.push_back(cycle.members);
            }
            EXPECT_EQ(MembersOf(FindCycles({base, digits})), visited);
            numbers *= static_cast<std::uint64_t>(base);
        }
    }
}

// Both lists of starts, against the survey's attractors, in odd and even
// bases and digit counts; routines where each list is the shorter one.
TEST(CyclesTest, EqualTheSurveysAttractorsFromEitherStart) {
    for (const Routine routine :
         {Routine{10, 4}, Routine{10, 5}, Routine{10, 20}, Routine{10, 21}, Routine{2, 300},
          Routine{3, 150}, Routine{4, 250}, Routine{5, 60}, Routine{7, 6}, Routine{7, 25},
          Routine{12, 12}, Routine{16, 9}, Routine{36, 3}, Routine{35, 4}}) {
        SCOPED_TRACE(RoutineName(routine));
        Members attractors;
        for (const Attractor& attractor : SurveyRoutine(routine).Attractors) {
            attractors.push_back(attractor.Members);
        }
        EXPECT_EQ(MembersOf(FindCycles(routine)), attractors);
        EXPECT_EQ(MembersOf(FindCycles(routine, nullptr, CycleStarts::EveryGapVector)), attractors);
    }
}

// Far past the survey, what a list of cycles must be: each member steps to
// the next and the last to the first, no member twice (so the length is
// the smallest period), no member in two cycles, the smallest first, the
// cycles by their smallest member, and 0 among them.
void ExpectTrueCycles(const Routine& routine, const std::vector<Cycle>& cycles) {
    std::set<std::string> seen;
    ASSERT_FALSE(cycles.empty());
    EXPECT_EQ(cycles[0].Members,
              std::vector<std::string>{std::string(static_cast<std::size_t>(routine.Digits), '0')});
    for (std::size_t c = 0; c < cycles.size(); ++c) {
        const std::vector<std::string>& members = cycles[c].Members;
        SCOPED_TRACE(members[0]);
        EXPECT_EQ(*std::min_element(members.begin(), members.end()), members[0]);
        if (c > 0) {
            EXPECT_LT(cycles[c - 1].Members[0], members[0]);
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            EXPECT_TRUE(seen.insert(members[i]).second) << members[i];
            const Path path = FollowPath(routine, members[i]);
            ASSERT_FALSE(path.Steps.empty());
            EXPECT_EQ(path.Steps[0].Next, members[(i + 1) % members.size()]);
        }
    }
}

TEST(CyclesTest, AreTrueCyclesFarPastTheSurvey) {
    for (const Routine routine : {Routine{10, 60}, Routine{10, 61}, Routine{12, 45},
                                  Routine{16, 30}, Routine{9, 65}, Routine{7, 115}}) {
        SCOPED_TRACE(RoutineName(routine));
        ASSERT_FALSE(LimitProblem(routine).empty()); // the survey cannot go here
        ExpectTrueCycles(routine, FindCycles(routine));
    }
}

// The walks share the work among threads; the two lists of starts reach
// the same cycles in a different order, so their agreement also shows the
// result does not depend on who finds what first.
TEST(CyclesTest, EitherStartGivesTheSameCyclesPastTheSurvey) {
    const Routine routine{10, 44};
    EXPECT_EQ(MembersOf(FindCycles(routine)),
              MembersOf(FindCycles(routine, nullptr, CycleStarts::EveryGapVector)));
}

TEST(CyclesTest, LimitsAndLeadingZeros) {
    EXPECT_EQ(MostCycleDigits(10), 101);
    EXPECT_EQ(MostCycleDigits(2), 1000);
    EXPECT_EQ(CycleLimitProblem({10, 101}), "");
    EXPECT_EQ(CycleLimitProblem({10, 102}),
              "Base 10 goes up to 101 digits for its cycles, not 102.");
    EXPECT_EQ(CycleLimitProblem({37, 3}), "The base must be 2 to 36, not 37.");
    EXPECT_THROW(FindCycles({10, 0}), std::invalid_argument);
    EXPECT_TRUE(HasLeadingZero({{"09", "81", "63", "27", "45"}}));
    EXPECT_FALSE(HasLeadingZero({{"6174"}}));
    EXPECT_FALSE(HasLeadingZero({{"0"}}));
}

TEST(CyclesTest, TellsItsProgressAndStops) {
    SurveyWatch watch;
    FindCycles({10, 40}, &watch);
    EXPECT_EQ(watch.done.load(), CycleWork({10, 40}));
    SurveyWatch cancelled;
    cancelled.cancelled = true;
    EXPECT_THROW(FindCycles({10, 40}, &cancelled), SurveyCancelled);
}

} // namespace
