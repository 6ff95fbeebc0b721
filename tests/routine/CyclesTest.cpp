#include "routine/Cycles.h"

#include "EveryNumber.h"
#include "routine/Binomials.h"
#include "routine/Path.h"
#include "routine/Survey.h"

#include <gtest/gtest.h>
#include <map>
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
            EXPECT_EQ(MembersOf(FindCycles({base, digits}, nullptr, CycleStarts::Tuples)), visited);
            EXPECT_EQ(MembersOf(FindCycles({base, digits}, nullptr, CycleStarts::Image)), visited);
            EXPECT_EQ(MembersOf(FindCycles({base, digits}, nullptr, CycleStarts::Shares)), visited);
            numbers *= static_cast<std::uint64_t>(base);
        }
    }
}

// Every walk, against the survey's attractors, in odd and even bases and
// digit counts; routines where each list of starts is the shorter one.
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
        for (const CycleStarts starts : {CycleStarts::Tuples, CycleStarts::Image,
                                         CycleStarts::EveryGapVector, CycleStarts::Shares}) {
            EXPECT_EQ(MembersOf(FindCycles(routine, nullptr, starts)), attractors);
        }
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

// The walks share the work among threads; the walks on tuples and on gap
// vectors reach the same cycles in a different order, so their agreement
// also shows the result does not depend on who finds what first. The
// shares, walked with no marks, find each cycle at its smallest tuple.
TEST(CyclesTest, TuplesAndGapVectorsGiveTheSameCyclesPastTheSurvey) {
    EXPECT_EQ(MembersOf(FindCycles({10, 44})),
              MembersOf(FindCycles({10, 44}, nullptr, CycleStarts::EveryGapVector)));
    for (const Routine routine :
         {Routine{10, 61}, Routine{10, 70}, Routine{9, 45}, Routine{11, 33}, Routine{12, 24},
          Routine{16, 15}, Routine{3, 400}, Routine{25, 9}}) {
        SCOPED_TRACE(RoutineName(routine));
        const Members tuples = MembersOf(FindCycles(routine, nullptr, CycleStarts::Tuples));
        EXPECT_EQ(tuples, MembersOf(FindCycles(routine, nullptr, CycleStarts::Image)));
        EXPECT_EQ(tuples, MembersOf(FindCycles(routine, nullptr, CycleStarts::Shares)));
    }
}

// Past where the gap vectors' marks stop: still true cycles.
TEST(CyclesTest, AreTrueCyclesPastTheGapVectorsLimit) {
    for (const Routine routine : {Routine{9, 141}}) {
        SCOPED_TRACE(RoutineName(routine));
        ASSERT_GT(GapVectorCount(routine.Base, routine.Digits), MostGapVectors);
        ExpectTrueCycles(routine, FindCycles(routine, nullptr, CycleStarts::Tuples));
    }
}

// The census counts without writing a member: the same as counting the
// cycles written out.
TEST(CyclesTest, ACensusCountsWhatTheCyclesWrittenOutHave) {
    for (const Routine routine : {Routine{10, 9}, Routine{10, 40}, Routine{10, 41}, Routine{7, 30},
                                  Routine{16, 8}, Routine{2, 100}, Routine{10, 1}}) {
        SCOPED_TRACE(RoutineName(routine));
        const CycleCensus counted = CountCycles(routine);
        const CycleCensus written = CensusOf(FindCycles(routine));
        EXPECT_EQ(counted.Cycles, written.Cycles);
        EXPECT_EQ(counted.Members, written.Members);
        EXPECT_EQ(counted.Longest, written.Longest);
        EXPECT_EQ(counted.WithoutLeadingZero, written.WithoutLeadingZero);
        EXPECT_EQ(counted.Lengths, written.Lengths);
        // Share by share, as numora-mpi adds them up.
        CycleCensus shares;
        for (std::uint64_t share = 0; share < CycleShareCount(routine); ++share) {
            shares.Add(CyclesOfShare(routine, share, false).Census);
        }
        EXPECT_EQ(shares.Cycles, counted.Cycles);
        EXPECT_EQ(shares.Members, counted.Members);
        EXPECT_EQ(shares.Longest, counted.Longest);
        EXPECT_EQ(shares.WithoutLeadingZero, counted.WithoutLeadingZero);
        EXPECT_EQ(shares.Lengths, counted.Lengths);
        EXPECT_EQ(shares.OthersReachZero, counted.OthersReachZero);
    }
    // Nine digits: 0, two fixed points and a cycle of 14.
    EXPECT_EQ(CountCycles({10, 9}).Lengths, (std::map<std::size_t, std::size_t>{{1, 3}, {14, 1}}));
}

// Whether a number that is not a repdigit comes to 0, and so whether one
// attractor takes every start but the repdigits, against every number visited.
TEST(CyclesTest, SaysWhetherOnlyRepdigitsComeToZero) {
    int single = 0;
    for (int base = LowestBase; base <= 16; ++base) {
        std::uint64_t numbers = static_cast<std::uint64_t>(base);
        for (int digits = 1; numbers <= 200'000; ++digits) {
            SCOPED_TRACE(RoutineName({base, digits}));
            const EveryNumber visited = VisitEveryNumber({base, digits});
            std::uint64_t toZero = 0;
            for (const auto& [steps, starts] : visited.cycles[0].steps) {
                toZero += starts;
            }
            const bool others = toZero > static_cast<std::uint64_t>(base);
            for (const CycleStarts starts :
                 {CycleStarts::Tuples, CycleStarts::Image, CycleStarts::Shares}) {
                EXPECT_EQ(SearchCycles({base, digits}, nullptr, starts).OthersReachZero, others);
            }
            const CycleCensus census = CountCycles({base, digits});
            EXPECT_EQ(census.OthersReachZero, others);
            // One cycle besides 0's, and only the repdigits come to 0.
            const bool visitedSingle = visited.cycles.size() == 2 && !others;
            EXPECT_EQ(HasSingleAttractor(census), visitedSingle);
            single += visitedSingle ? 1 : 0;
            numbers *= static_cast<std::uint64_t>(base);
        }
    }
    EXPECT_GE(single, 4); // 495 and 6174 among them
}

TEST(CyclesTest, LimitsAndLeadingZeros) {
    EXPECT_EQ(MostCycleDigits(10), 101);
    EXPECT_EQ(MostCycleDigits(2), 1000);
    EXPECT_EQ(CycleLimitProblem({10, 101}), "");
    EXPECT_EQ(CycleLimitProblem({10, 102}),
              "Base 10 goes up to 101 digits for its cycles, not 102.");
    // Counted, not written out: on tuples, three times as far.
    EXPECT_EQ(MostCensusDigits(10), 315);
    EXPECT_EQ(MostCensusDigits(2), 1000);
    EXPECT_EQ(CensusLimitProblem({10, 315}), "");
    EXPECT_EQ(CensusLimitProblem({10, 316}),
              "Base 10 goes up to 315 digits for a census of its cycles, not 316.");
    EXPECT_THROW(CountCycles({10, 316}), std::invalid_argument);
    EXPECT_EQ(CycleLimitProblem({37, 3}), "");
    EXPECT_EQ(CycleLimitProblem({37, 5}), "Past base 36 the cycles take 3 or 4 digits, not 5.");
    EXPECT_EQ(CycleLimitProblem({1'000'001, 3}), "The base must be 2 to 1000000, not 1000001.");
    EXPECT_THROW(FindCycles({10, 0}), std::invalid_argument);
    EXPECT_TRUE(HasLeadingZero({{"09", "81", "63", "27", "45"}}));
    EXPECT_FALSE(HasLeadingZero({{"6174"}}));
    EXPECT_FALSE(HasLeadingZero({{"0"}}));
}

TEST(CyclesTest, TellsItsProgressAndStops) {
    SurveyWatch watch;
    FindCycles({10, 40}, &watch);
    EXPECT_EQ(watch.done.load(), CycleWork({10, 40}));
    SurveyWatch shares;
    FindCycles({10, 40}, &shares, CycleStarts::Shares);
    EXPECT_EQ(shares.done.load(), CycleWork({10, 40}, CycleStarts::Shares));
    SurveyWatch cancelled;
    cancelled.cancelled = true;
    EXPECT_THROW(FindCycles({10, 40}, &cancelled), SurveyCancelled);
}

} // namespace
