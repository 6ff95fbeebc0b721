#include "Cycles.h"

#include "CycleWalks.h"
#include "GapMap.h"
#include "GapPairs.h"
#include "Numeral.h"
#include "RunLength.h"
#include "Threads.h"
#include "Tuples.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <map>
#include <stdexcept>

// Which walk a routine's cycles take, and what is made of the cycles it
// finds; the walks are in CycleWalks.cpp, the tuples they go over in
// Tuples.h, the limits in CycleLimits.cpp.

namespace {

// The walk a routine's cycles take: on tuples where they are fewer than
// gap vectors (base 10 from 24 digits on, base 7 from 40, base 5 from 74;
// in base 3 never), else on the image's gap vectors.
// The page lists cycles only within the gap vectors' limit, where their
// walk is quick enough, and counts none: the tuples' walk stays out of
// what it downloads.
#if defined(__EMSCRIPTEN__)
constexpr bool WalksOnTuples = false;
#else
constexpr bool WalksOnTuples = true;
#endif

CycleStarts WalkFor(const Routine& routine, CycleStarts starts) {
    if (!WalksOnTuples) {
        return starts == CycleStarts::EveryGapVector || starts == CycleStarts::Shares
                   ? starts
                   : CycleStarts::Image;
    }
    if (starts != CycleStarts::Fewest) {
        return starts;
    }
    return TuplesAreFewer(routine) ? CycleStarts::Tuples : CycleStarts::Image;
}

} // namespace

std::uint64_t CycleWork(const Routine& routine, CycleStarts starts) {
    if (routine.Base > HighestBase) {
        return GapPairWork(routine.Base, routine.Digits);
    }
    const Gaps gaps(routine.Base, routine.Digits);
    return WalkFor(routine, starts) == CycleStarts::EveryGapVector ? gaps.Count() : ImageWork(gaps);
}

namespace {

CycleSearch Search(const Routine& routine, SurveyWatch* watch, CycleStarts starts) {
    starts = WalkFor(routine, starts);
    const Gaps gaps(routine.Base, routine.Digits);
    std::atomic<bool> reachesZero{false};
    // Each cycle once, by its smallest tuple or gap vector: two threads may
    // both reach one.
    std::map<std::uint64_t, std::vector<std::string>> distinct;
    CycleSearch search;
    if (starts == CycleStarts::Shares) {
        // Each cycle once, at its smallest tuple: nothing to make distinct.
        for (const std::uint64_t share : CycleSharesWithTuples(routine)) {
            if (watch != nullptr && watch->cancelled) {
                throw SurveyCancelled();
            }
            ShareCycles found = CyclesOfShare(routine, share, true);
            std::move(found.Cycles.begin(), found.Cycles.end(), std::back_inserter(search.Cycles));
            reachesZero = reachesZero || found.Census.OthersReachZero;
            TellProgress(watch, found.Work);
        }
    } else if (WalksOnTuples && starts == CycleStarts::Tuples) {
        for (TupleCycle& cycle : WalkTuples(gaps, watch, reachesZero, true).Written) {
            distinct.emplace(cycle.Smallest, std::move(cycle.Members));
        }
    } else {
        if (gaps.Count() > MostCycleMarks) { // a reference walk asked for by name
            throw std::invalid_argument(
                TooManyCycleDigitsText(routine.Base, std::to_string(routine.Digits)));
        }
        for (const GapCycle& cycle :
             WalkGapVectors(gaps, starts == CycleStarts::EveryGapVector, watch, reachesZero)) {
            std::vector<std::string> members;
            for (const std::uint64_t vector : cycle) {
                members.push_back(gaps.DifferenceText(gaps.Vector(vector)));
            }
            distinct.emplace(*std::min_element(cycle.begin(), cycle.end()), std::move(members));
        }
    }
    for (auto& [smallest, members] : distinct) {
        Cycle& written = search.Cycles.emplace_back();
        written.Members = std::move(members);
        StartAtSmallest(written.Members);
    }
    SortBySmallestMember(search.Cycles);
    search.OthersReachZero = reachesZero;
    return search;
}

} // namespace

namespace {

// Past base 36: the pair walk's cycles in the colon notation, each from its
// smallest member and in order of it, by value (equal digit counts compare
// digit by digit; their texts would not); with runLength, in run-length form.
CycleSearch WideSearch(const Routine& routine, SurveyWatch* watch, bool runLength) {
    std::vector<std::vector<std::vector<int>>> cycles;
    const GapPairWalk walk = WalkGapPairs(
        routine.Base, routine.Digits,
        CountingThreads(GapPairCount(routine.Base, routine.Digits), 1u << 20),
        [&](const std::vector<GapPair>& cycle) {
            std::vector<std::vector<int>>& members = cycles.emplace_back();
            for (const GapPair state : cycle) {
                members.push_back(GapPairDifference(routine.Base, routine.Digits, state));
            }
            std::rotate(members.begin(), std::min_element(members.begin(), members.end()),
                        members.end());
        },
        [watch](std::uint64_t done) { TellProgress(watch, done); });
    std::sort(cycles.begin(), cycles.end(),
              [](const auto& a, const auto& b) { return a.front() < b.front(); });
    CycleSearch search;
    for (const std::vector<std::vector<int>>& members : cycles) {
        Cycle& written = search.Cycles.emplace_back();
        for (const std::vector<int>& member : members) {
            const std::string text = WriteNumeral(member, routine.Base);
            written.Members.push_back(runLength ? RunLengthText(text) : text);
        }
    }
    search.OthersReachZero = walk.Census.OthersReachZero;
    return search;
}

} // namespace

CycleSearch SearchCycles(const Routine& routine, SurveyWatch* watch, CycleStarts starts) {
    if (const std::string problem = starts == CycleStarts::Fewest ? CycleLimitProblem(routine)
                                                                  : CensusLimitProblem(routine);
        !problem.empty()) {
        throw std::invalid_argument(problem);
    }
    if (routine.Base > HighestBase) {
        return WideSearch(routine, watch, false);
    }
    return Search(routine, watch, starts);
}

std::vector<Cycle> FindCycles(const Routine& routine, SurveyWatch* watch, CycleStarts starts) {
    return SearchCycles(routine, watch, starts).Cycles;
}

CycleCensus CountCycles(const Routine& routine, SurveyWatch* watch) {
    if (const std::string problem = CensusLimitProblem(routine); !problem.empty()) {
        throw std::invalid_argument(problem);
    }
    if (routine.Base > HighestBase) {
        return WalkGapPairs(routine.Base, routine.Digits,
                            CountingThreads(GapPairCount(routine.Base, routine.Digits), 1u << 20),
                            {}, [watch](std::uint64_t done) { TellProgress(watch, done); })
            .Census;
    }
    if (!WalksOnTuples || WalkFor(routine, CycleStarts::Fewest) != CycleStarts::Tuples) {
        const CycleSearch search = Search(routine, watch, CycleStarts::Image);
        CycleCensus census = CensusOf(search.Cycles);
        census.OthersReachZero = search.OthersReachZero;
        return census;
    }
    // Counted as found, no member written: a census far past what could be
    // printed (base 10 with 200 digits has millions of cycles).
    const Gaps gaps(routine.Base, routine.Digits);
    std::atomic<bool> reachesZero{false};
    std::vector<CountedCycle> found = WalkTuples(gaps, watch, reachesZero, false).Counted;
    std::sort(found.begin(), found.end(),
              [](const CountedCycle& a, const CountedCycle& b) { return a.Smallest < b.Smallest; });
    CycleCensus census;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i == 0 || found[i].Smallest != found[i - 1].Smallest) {
            census.Add(found[i].Length, found[i].LeadingZero);
        }
    }
    census.OthersReachZero = reachesZero;
    return census;
}

std::uint64_t CycleShareCount(const Routine& routine) {
    const auto side = static_cast<std::uint64_t>(Gaps(routine.Base, routine.Digits).Pairs()) + 1;
    return side * side;
}

std::vector<std::uint64_t> CycleSharesWithTuples(const Routine& routine) {
    const std::int32_t pairs = Gaps(routine.Base, routine.Digits).Pairs();
    const auto side = static_cast<std::uint64_t>(pairs) + 1;
    std::vector<std::uint64_t> shares;
    for (std::int32_t zeros = 0; zeros <= pairs; ++zeros) {
        for (std::int32_t tops = 0; zeros + tops <= pairs; ++tops) {
            shares.push_back(static_cast<std::uint64_t>(zeros) * side +
                             static_cast<std::uint64_t>(tops));
        }
    }
    return shares;
}

ShareCycles CyclesOfShare(const Routine& routine, std::uint64_t share, bool write, bool runLength) {
    return WalkShare(Gaps(routine.Base, routine.Digits), share, write, runLength);
}

CycleSearch ListCycles(const Routine& routine, SurveyWatch* watch) {
    if (const std::string problem = CensusLimitProblem(routine); !problem.empty()) {
        throw std::invalid_argument(problem);
    }
    if (routine.Base > HighestBase) {
        return WideSearch(routine, watch, true);
    }
    if (!WalksOnTuples || WalkFor(routine, CycleStarts::Fewest) != CycleStarts::Tuples) {
        // Written out first, then shortened: in order already.
        CycleSearch search = Search(routine, watch, CycleStarts::Image);
        for (Cycle& cycle : search.Cycles) {
            for (std::string& member : cycle.Members) {
                member = RunLengthText(member);
            }
        }
        return search;
    }
    const Gaps gaps(routine.Base, routine.Digits);
    std::atomic<bool> reachesZero{false};
    std::map<std::uint64_t, std::vector<std::string>> distinct;
    for (TupleCycle& cycle : WalkTuples(gaps, watch, reachesZero, true, true).Written) {
        distinct.emplace(cycle.Smallest, std::move(cycle.Members));
    }
    CycleSearch search;
    for (auto& [smallest, members] : distinct) {
        search.Cycles.push_back({std::move(members)});
    }
    SortRunLengthCycles(search.Cycles, routine.Base);
    search.OthersReachZero = reachesZero;
    return search;
}

void SortRunLengthCycles(std::vector<Cycle>& cycles, int base) {
    std::sort(cycles.begin(), cycles.end(), [base](const Cycle& a, const Cycle& b) {
        return RunLengthLess(a.Members.front(), b.Members.front(), base);
    });
}

Survey UncountedSurvey(const Routine& routine, std::vector<Cycle> cycles) {
    Survey survey;
    survey.Of = routine;
    for (Cycle& cycle : cycles) {
        survey.Attractors.push_back({std::move(cycle.Members), {}, 0, {}});
    }
    return survey;
}
