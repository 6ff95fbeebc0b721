/*
 * Walks three- and four-digit routines with WalkGapPairs and tests a fixed list of claims against
 * what the walks found. In an odd base a four-digit state becomes a pair of residues up to sign,
 * and each step of a cycle is compared with doubling that pair; in an even base the cycles are
 * sorted by how they relate to half the base. WalkTheoryRow labels the cycles as one walk hands
 * them over, WalkTheoryRows shares many routines among threads, and CheckClaims reads the finished
 * rows. A row can also travel as a flat list of words.
 */
#include "GapTheory.h"

#include "Threads.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace {

// Folds x and -x into one class, the smaller of the two residues: mod 7, both 3 and 4 give 3.
std::uint32_t Signed(int base, std::uint64_t residue) {
    const auto b = static_cast<std::uint64_t>(base);
    residue %= b;
    return static_cast<std::uint32_t>(std::min(residue, b - residue));
}

bool IsPrime(int n) {
    if (n < 2) {
        return false;
    }
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

// The census's lengths without 0's cycle.
std::map<std::size_t, std::size_t> WithoutZero(const CycleCensus& census) {
    std::map<std::size_t, std::size_t> lengths = census.Lengths;
    // The walk counts 0's cycle among those of length 1, so the entry is there to take from. An
    // entry left at 0 has to go, or the map would differ from a DoublingCensus without that
    // length.
    if (--lengths[1] == 0) {
        lengths.erase(1);
    }
    return lengths;
}

std::size_t FixedPoints(const CycleCensus& census) {
    const auto ones = census.Lengths.find(1);
    return ones == census.Lengths.end() ? 0 : ones->second - 1;
}

// Half of x mod an odd base, for 0 <= x < 2 base: x/2 or (x + base)/2,
// whichever is whole; up to sign. Called for every state on a cycle, so
// without a division.
std::uint32_t SignedHalf(std::uint32_t base, std::uint32_t x) {
    // In base 7, x = 5 gives (5 + 7) / 2 = 6, which folds to 1. x = 11 gives 9, past the base; one
    // subtraction is enough, since x < 2 base keeps the half below 1.5 base.
    std::uint32_t half = x % 2 == 0 ? x / 2 : (x + base) / 2;
    half -= half >= base ? base : 0;
    return std::min(half, base - half);
}

} // namespace

// Needs an odd base and Inner <= Outer, or the unsigned difference wraps. In base 7, (5, 1) has
// the halves 3 and 2, so {2, 3}; its next state (5, 3) has 4, folded to 3, and 1, so {1, 3}, which
// is {2, 3} doubled.
ResiduePair PairOf(int base, GapPair state) {
    const auto b = static_cast<std::uint32_t>(base);
    const std::uint32_t r = SignedHalf(b, state.Outer + state.Inner);
    const std::uint32_t s = SignedHalf(b, state.Outer - state.Inner);
    return {std::min(r, s), std::max(r, s)};
}

ResiduePair Doubled(int base, ResiduePair pair) {
    // Each class is at most (base - 1)/2, so twice it is below the base.
    const auto b = static_cast<std::uint32_t>(base);
    const std::uint32_t r = std::min(2 * pair.Low, b - 2 * pair.Low);
    const std::uint32_t s = std::min(2 * pair.High, b - 2 * pair.High);
    // Folding can turn the order round: in base 7, {2, 3} becomes 3 and 1. Sorting again keeps one
    // form for each pair, which the comparisons and the index in DoublingCensus rely on.
    return {std::min(r, s), std::max(r, s)};
}

// The least m >= 1 with 2^m = 1 or -1 mod an odd base: in base 17 the classes run 2, 4, 8, 1, so m
// = 4. In an even base 1 is never reached, and the bound on m ends the loop.
std::uint32_t LeastSignedOrder(int base) {
    std::uint32_t m = 1;
    for (std::uint32_t x = Signed(base, 2); x != 1 && m < static_cast<std::uint32_t>(base); ++m) {
        x = Signed(base, 2 * std::uint64_t{x});
    }
    return m;
}

// For odd bases only: there doubling permutes the nonzero classes, so unequal classes stay
// unequal, Low never becomes 0 (which would wrap the index), and each orbit closes on its start.
// In base 7, {1, 2}, {2, 3} and {1, 3} form one orbit, so the census is {3: 1}.
std::map<std::size_t, std::size_t> DoublingCensus(int base) {
    const std::uint64_t n = static_cast<std::uint64_t>(base - 1) / 2;
    auto index = [n](ResiduePair p) { return (p.Low - 1) * n + (p.High - 1); };
    std::vector<bool> seen(n * n);
    std::map<std::size_t, std::size_t> census;
    for (std::uint32_t low = 1; low <= n; ++low) {
        for (std::uint32_t high = low + 1; high <= n; ++high) {
            if (seen[index({low, high})]) {
                continue;
            }
            std::size_t length = 0;
            for (ResiduePair p{low, high}; !seen[index(p)]; p = Doubled(base, p)) {
                seen[index(p)] = true;
                ++length;
            }
            ++census[length];
        }
    }
    return census;
}

void CycleLabeller::Add(const std::vector<GapPair>& cycle) {
    if (cycle.front().Outer == 0) {
        return; // 0's, which every routine has
    }
    const std::size_t length = cycle.size();
    if (base_ % 2 == 1) {
        ++labels_.Labelled;
        bool follows = true;
        ResiduePair pair = PairOf(base_, cycle.front());
        // The index wraps, so the last state's step back to the first is checked too. A zero class
        // or two equal ones also fail, as DoublingCensus has no such pairs.
        for (std::size_t i = 0; i < length && follows; ++i) {
            const ResiduePair next = PairOf(base_, cycle[(i + 1) % length]);
            follows = pair.Low != 0 && pair.Low != pair.High && Doubled(base_, pair) == next;
            pair = next;
        }
        // The pair's own orbit, walked on the residues alone.
        const ResiduePair first = PairOf(base_, cycle.front());
        // A cycle could follow the doubling at every step and still go round a shorter orbit
        // several times, so the lengths must agree as well. Counting stops once the orbit is
        // longer than the cycle.
        std::size_t orbit = 1;
        for (ResiduePair p = Doubled(base_, first); !(p == first) && orbit <= length;
             p = Doubled(base_, p)) {
            ++orbit;
        }
        labels_.Mismatched += follows && orbit == length ? 0 : 1;
        return;
    }
    const int half = base_ / 2;
    // Symmetric means the cycle is twice a path in half the base. In base 10, (6, 2) steps to
    // itself, and so does (3, 1) in base 5.
    const bool symmetric = std::all_of(cycle.begin(), cycle.end(), [&](GapPair s) {
        const GapPair next = NextGapPair(base_, 4, s);
        const GapPair halfNext = NextGapPair(half, 4, {s.Outer / 2, s.Inner / 2});
        return s.Outer % 2 == 0 && s.Inner % 2 == 0 && next.Outer == 2 * halfNext.Outer &&
               next.Inner == 2 * halfNext.Inner;
    });
    const bool almost =
        std::any_of(cycle.begin(), cycle.end(), [](GapPair s) { return s.Inner == 0; });
    // Symmetric is tested first, so a symmetric cycle that has an inner gap of 0 is not counted as
    // almost symmetric.
    ++(symmetric ? labels_.Symmetric : almost ? labels_.AlmostSymmetric : labels_.Unexplained);
}

// Call it after the last Add, with the census of the same walk.
CycleLabels CycleLabeller::Finish(const CycleCensus& census) {
    if (base_ % 2 == 1) {
        labels_.CensusIsDoubling = WithoutZero(census) == DoublingCensus(base_);
    }
    return labels_;
}

TheoryRow WalkTheoryRow(int base, int digits, unsigned threads,
                        const std::function<void(std::uint64_t)>& onWork, bool labels) {
    TheoryRow row{base, digits, {}, 0, {}};
    CycleLabeller labeller(base);
    // Cycles are handed over on the calling thread once the passes are done, so the labeller needs
    // no lock; `onWork` may be called from several threads at once.
    const GapCycleSink label = [&](const std::vector<GapPair>& cycle) { labeller.Add(cycle); };
    const GapPairWalk walk =
        WalkGapPairs(base, digits, threads, digits == 4 && labels ? label : GapCycleSink(), onWork);
    row.Census = walk.Census;
    row.Preperiod = walk.Preperiod;
    if (digits == 4 && labels) {
        row.Labels = labeller.Finish(walk.Census);
    }
    return row;
}

std::vector<TheoryRow> WalkTheoryRows(const std::vector<Routine>& routines, SurveyWatch* watch,
                                      bool labels) {
    std::vector<TheoryRow> rows(routines.size());
    std::uint64_t work = 0;
    for (const Routine& routine : routines) {
        work += GapPairWork(routine.Base, routine.Digits);
    }
    const unsigned threads = CountingThreads(work, 1'000'000);
    // Threads are split between routines and within each walk: 8 threads for 3 routines give 2 to
    // each walk and 4 workers, this thread among them. The inner max keeps an empty list from
    // dividing by zero.
    const auto each = static_cast<unsigned>(
        std::max<std::size_t>(1, threads / std::max<std::size_t>(routines.size(), 1)));
    std::vector<std::size_t> order(routines.size());
    std::iota(order.begin(), order.end(), 0);
    // Largest first, so that a long walk is not left to run alone at the end.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return GapPairCount(routines[a].Base, routines[a].Digits) >
               GapPairCount(routines[b].Base, routines[b].Digits);
    });
    std::atomic<std::size_t> next{0};
    auto walk = [&] {
        for (std::size_t i; (i = next++) < order.size();) {
            if (watch != nullptr && watch->cancelled) {
                return;
            }
            const Routine& routine = routines[order[i]];
            // Written to the routine's own place, so rows come back in the caller's order and no
            // two workers share a slot.
            rows[order[i]] = WalkTheoryRow(
                routine.Base, routine.Digits, each,
                [watch](std::uint64_t done) { TellProgress(watch, done); }, labels);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads / each; ++t) {
        pool.emplace_back(walk);
    }
    walk();
    for (std::thread& thread : pool) {
        thread.join();
    }
    // Thrown only after the join, since the workers use this function's locals; rows skipped by a
    // cancelled worker never reach the caller.
    if (watch != nullptr && watch->cancelled) {
        throw SurveyCancelled();
    }
    return rows;
}

// The order of the words is a contract with UnpackTheoryRow: 15 fixed ones, then two for each
// cycle length. Three different lengths make 21 words.
std::vector<std::uint64_t> PackTheoryRow(std::uint64_t job, const TheoryRow& row) {
    const CycleCensus& c = row.Census;
    const CycleLabels& l = row.Labels;
    std::vector<std::uint64_t> words = {job,
                                        static_cast<std::uint64_t>(row.Base),
                                        static_cast<std::uint64_t>(row.Digits),
                                        c.Cycles,
                                        c.Members,
                                        c.Longest,
                                        c.WithoutLeadingZero,
                                        c.OthersReachZero ? 1u : 0u,
                                        static_cast<std::uint64_t>(row.Preperiod),
                                        l.Labelled,
                                        l.Mismatched,
                                        l.CensusIsDoubling ? 1u : 0u,
                                        l.Symmetric,
                                        l.AlmostSymmetric,
                                        l.Unexplained};
    for (const auto& [length, cycles] : c.Lengths) {
        words.push_back(length);
        words.push_back(cycles);
    }
    return words;
}

TheoryRow UnpackTheoryRow(const std::vector<std::uint64_t>& words, std::uint64_t& job) {
    constexpr std::size_t Fixed = 15;
    // Checks the shape alone, before `job` is written, so a throw leaves it as it was.
    if (words.size() < Fixed || (words.size() - Fixed) % 2 != 0) {
        throw std::logic_error("A rank's row is not whole.");
    }
    job = words[0];
    const auto count = [&words](std::size_t i) { return static_cast<std::size_t>(words[i]); };
    TheoryRow row;
    row.Base = static_cast<int>(words[1]);
    row.Digits = static_cast<int>(words[2]);
    row.Census.Cycles = count(3);
    row.Census.Members = count(4);
    row.Census.Longest = count(5);
    row.Census.WithoutLeadingZero = count(6);
    row.Census.OthersReachZero = words[7] != 0;
    row.Preperiod = static_cast<int>(words[8]);
    row.Labels = {count(9), count(10), words[11] != 0, count(12), count(13), count(14)};
    for (std::size_t i = Fixed; i < words.size(); i += 2) {
        row.Census.Lengths[count(i)] = count(i + 1);
    }
    return row;
}

std::vector<ClaimCheck> CheckClaims(const std::vector<TheoryRow>& rows) {
    // The checks below pick claims by place: 0 to 4 are a1 to a5, then 5 is b, 6 is c and 7 is d.
    std::vector<ClaimCheck> claims = {{"a1", {}, {}}, {"a2", {}, {}}, {"a3", {}, {}},
                                      {"a4", {}, {}}, {"a5", {}, {}}, {"b", {}, {}},
                                      {"c", {}, {}},  {"d", {}, {}}};
    auto check = [](ClaimCheck& claim, int base, bool holds, std::int64_t number) {
        claim.Checked.push_back(base);
        if (!holds) {
            claim.Exceptions.emplace_back(base, number);
        }
    };
    // Filled before any check, so d finds the row of half the base wherever it stands in `rows`.
    std::unordered_map<int, const TheoryRow*> fours;
    for (const TheoryRow& row : rows) {
        if (row.Digits == 4) {
            fours[row.Base] = &row;
        }
    }
    for (const TheoryRow& row : rows) {
        const int b = row.Base;
        const auto longest = static_cast<std::int64_t>(row.Census.Longest);
        if (row.Digits == 3) {
            // 0's cycle is included: even bases should have one more fixed point, odd ones a
            // single cycle of length 2.
            const std::map<std::size_t, std::size_t> expected =
                b % 2 == 0 ? std::map<std::size_t, std::size_t>{{1, 2}}
                           : std::map<std::size_t, std::size_t>{{1, 1}, {2, 1}};
            check(claims[5], b, HasSingleAttractor(row.Census) && row.Census.Lengths == expected,
                  longest);
            continue;
        }
        if (row.Digits != 4) {
            continue;
        }
        const std::int64_t half = (b - 1) / 2;
        // Base 3 has a single nonzero class, so no pair of unequal ones to double.
        if (b % 2 == 1 && b > 3) {
            check(claims[0], b, row.Preperiod <= 4, row.Preperiod);
            check(claims[1], b, longest < half || (longest == half && IsPrime(b)), longest);
            const std::int64_t m = LeastSignedOrder(b);
            if (IsPrime(b) && b > 5) {
                check(claims[2], b, (longest == half) == (m == half), longest);
            }
            // Base 5 is left out because its one pair {1, 2} doubles to itself, a cycle of length
            // 1, while m is 2.
            if (b > 5) {
                check(claims[3], b, longest == m, longest);
            }
            // Reads the labels, so the rows must have been walked with `labels` set.
            check(claims[4], b, row.Labels.Mismatched == 0 && row.Labels.CensusIsDoubling,
                  static_cast<std::int64_t>(row.Labels.Mismatched));
        }
        if (b >= 3) {
            const auto fixed = static_cast<std::int64_t>(FixedPoints(row.Census));
            check(claims[6], b, fixed <= 1, fixed);
        }
        // Half of such a base is odd: 10 is compared with 5. Without a four-digit row for the
        // half, the base is not listed as checked.
        if (b % 4 == 2 && b >= 10 && fours.count(b / 2) != 0) {
            check(claims[7], b, row.Census.Lengths == fours[b / 2]->Census.Lengths,
                  static_cast<std::int64_t>(row.Census.Cycles));
        }
    }
    return claims;
}
