#include "routine/GapPairs.h"

#include "EveryNumber.h"
#include "routine/Cycles.h"
#include "routine/GapTheory.h"

#include <gtest/gtest.h>
#include <set>

namespace {

std::uint64_t ValueOf(const std::vector<int>& digits, int base) {
    std::uint64_t value = 0;
    for (const int digit : digits) {
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    return value;
}

struct Walked {
    std::vector<std::vector<std::string>> Cycles;
    GapPairWalk Walk;
};

Walked WalkWritten(const Routine& routine, unsigned threads = 1) {
    Walked walked;
    walked.Walk =
        WalkGapPairs(routine.Base, routine.Digits, threads, [&](const std::vector<GapPair>& cycle) {
            walked.Cycles.emplace_back();
            for (const GapPair state : cycle) {
                walked.Cycles.back().push_back(DigitsOf(
                    ValueOf(GapPairDifference(routine.Base, routine.Digits, state), routine.Base),
                    routine));
            }
        });
    return walked;
}

// Every base to 36 and a few past it, three and four digits: the cycles
// member for member, and the steps the slowest starting value needs.
TEST(GapPairsTest, EqualVisitingEveryNumber) {
    std::vector<Routine> routines;
    for (int base = 2; base <= 36; ++base) {
        routines.push_back({base, 3});
        routines.push_back({base, 4});
    }
    for (const Routine routine :
         {Routine{37, 4}, Routine{40, 4}, Routine{37, 3}, Routine{100, 3}}) {
        routines.push_back(routine);
    }
    for (const Routine& routine : routines) {
        SCOPED_TRACE(RoutineName(routine));
        const EveryNumber every = VisitEveryNumber(routine);
        std::vector<std::vector<std::string>> visited;
        for (const EveryNumber::Cycle& cycle : every.cycles) {
            visited.push_back(cycle.members);
        }
        const Walked walked = WalkWritten(routine);
        EXPECT_EQ(walked.Cycles, visited);
        EXPECT_EQ(walked.Walk.Preperiod, every.mostSteps);
    }
}

// The atlas's census of bases 2 to 36, as the walks on tuples count it.
TEST(GapPairsTest, CountWhatTheAtlasCounts) {
    for (int base = 2; base <= 36; ++base) {
        for (const int digits : {3, 4}) {
            SCOPED_TRACE(RoutineName({base, digits}));
            const CycleCensus atlas = CountCycles({base, digits});
            const CycleCensus pairs = WalkGapPairs(base, digits).Census;
            EXPECT_EQ(pairs.Cycles, atlas.Cycles);
            EXPECT_EQ(pairs.Members, atlas.Members);
            EXPECT_EQ(pairs.Longest, atlas.Longest);
            EXPECT_EQ(pairs.WithoutLeadingZero, atlas.WithoutLeadingZero);
            EXPECT_EQ(pairs.Lengths, atlas.Lengths);
            EXPECT_EQ(pairs.OthersReachZero, atlas.OthersReachZero);
        }
    }
}

// Threads share each pass and the walk of the cycles, which they take in
// pieces, and find what one thread finds, in the same order.
TEST(GapPairsTest, ThreadsFindWhatOneThreadFinds) {
    for (const Routine routine : {Routine{1001, 4}, Routine{1024, 4}, Routine{2000, 4}}) {
        SCOPED_TRACE(RoutineName(routine));
        const Walked one = WalkWritten(routine, 1);
        const Walked four = WalkWritten(routine, 4);
        EXPECT_EQ(four.Cycles, one.Cycles);
        EXPECT_EQ(four.Walk.Preperiod, one.Walk.Preperiod);
        EXPECT_EQ(four.Walk.Periodic, one.Walk.Periodic);
        EXPECT_EQ(four.Walk.Census.Cycles, one.Walk.Census.Cycles);
        EXPECT_EQ(four.Walk.Census.Lengths, one.Walk.Census.Lengths);
        EXPECT_EQ(four.Walk.Census.WithoutLeadingZero, one.Walk.Census.WithoutLeadingZero);
    }
}

// Odd bases: the residue pairs of the cycles' states are every unordered
// pair of distinct nonzero classes mod ±1, each once, and a step doubles
// them; so each cycle is as long as its pair's orbit.
TEST(GapTheoryTest, OddBasesCyclesAreDoublingOnResiduePairs) {
    for (int base = 5; base <= 81; base += 2) {
        SCOPED_TRACE(base);
        std::set<std::pair<std::uint32_t, std::uint32_t>> pairs;
        std::size_t members = 0;
        WalkGapPairs(base, 4, 1, [&](const std::vector<GapPair>& cycle) {
            if (cycle.front().Outer == 0) {
                return;
            }
            for (std::size_t i = 0; i < cycle.size(); ++i) {
                const ResiduePair pair = PairOf(base, cycle[i]);
                ASSERT_LT(0u, pair.Low);
                ASSERT_LT(pair.Low, pair.High);
                ASSERT_LE(pair.High, static_cast<std::uint32_t>(base - 1) / 2);
                EXPECT_EQ(Doubled(base, pair), PairOf(base, cycle[(i + 1) % cycle.size()]));
                pairs.insert({pair.Low, pair.High});
            }
            members += cycle.size();
        });
        const std::size_t classes = static_cast<std::size_t>(base - 1) / 2;
        EXPECT_EQ(pairs.size(), classes * (classes - 1) / 2);
        EXPECT_EQ(members, pairs.size());
        const CycleLabels labels = WalkTheoryRow(base, 4).Labels;
        EXPECT_EQ(labels.Mismatched, 0u);
        EXPECT_TRUE(labels.CensusIsDoubling);
    }
}

// The doubling's census on its own, worked by hand: base 7 has the pairs
// {1,2}, {1,3}, {2,3} in one orbit; base 15 the 21 pairs of 1 to 7.
TEST(GapTheoryTest, DoublingsCensusAndOrder) {
    EXPECT_EQ(DoublingCensus(7), (std::map<std::size_t, std::size_t>{{3, 1}}));
    EXPECT_EQ(DoublingCensus(15), (std::map<std::size_t, std::size_t>{{1, 1}, {2, 2}, {4, 4}}));
    EXPECT_EQ(LeastSignedOrder(7), 3u);  // 8 = 1
    EXPECT_EQ(LeastSignedOrder(11), 5u); // 32 = -1
    EXPECT_EQ(LeastSignedOrder(15), 4u); // 16 = 1
}

// Even bases: in bases 2 mod 4 from 10 every cycle is base B/2's with its
// gaps doubled; base 16 leaves two cycles unexplained.
TEST(GapTheoryTest, EvenBasesFamilies) {
    for (int base = 10; base <= 202; base += 4) {
        SCOPED_TRACE(base);
        const TheoryRow row = WalkTheoryRow(base, 4);
        EXPECT_EQ(row.Labels.Symmetric, row.Census.Cycles - 1);
    }
    const CycleLabels sixteen = WalkTheoryRow(16, 4).Labels;
    EXPECT_EQ(sixteen.Symmetric, 0u);
    EXPECT_EQ(sixteen.AlmostSymmetric, 2u);
    EXPECT_EQ(sixteen.Unexplained, 2u);
}

// The claims on the rows of bases 2 to 30, found by visiting every number:
// none fails, each checked on the bases it speaks of; a row made wrong is
// named with its base and the number that fails.
TEST(GapTheoryTest, ClaimsCheckedOnRowsFromEveryNumber) {
    std::vector<TheoryRow> rows;
    for (int base = 2; base <= 30; ++base) {
        for (const int digits : {3, 4}) {
            const EveryNumber every = VisitEveryNumber({base, digits});
            TheoryRow row = WalkTheoryRow(base, digits);
            CycleCensus census;
            for (const EveryNumber::Cycle& cycle : every.cycles) {
                Cycle written{cycle.members};
                census.Add(cycle.members.size(), HasLeadingZero(written));
            }
            row.Census = census;
            row.Preperiod = every.mostSteps;
            rows.push_back(row);
        }
    }
    const std::map<std::string, std::size_t> checked = {
        {"a1", 13}, {"a2", 13}, {"a3", 7}, {"a4", 12}, {"a5", 13}, {"b", 29}, {"c", 28}, {"d", 6}};
    for (const ClaimCheck& claim : CheckClaims(rows)) {
        SCOPED_TRACE(claim.Id);
        EXPECT_EQ(claim.Checked.size(), checked.at(claim.Id));
        EXPECT_TRUE(claim.Exceptions.empty());
    }
    rows[2 * (21 - 2) + 1].Preperiod = 5;    // base 21, four digits
    rows[2 * (12 - 2)].Census.Add(3, false); // base 12, three digits
    const std::vector<ClaimCheck> wrong = CheckClaims(rows);
    EXPECT_EQ(wrong[0].Exceptions, (std::vector<std::pair<int, std::int64_t>>{{21, 5}}));
    EXPECT_EQ(wrong[5].Exceptions, (std::vector<std::pair<int, std::int64_t>>{{12, 3}}));
}

} // namespace
