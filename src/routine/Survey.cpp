#include "Survey.h"

#include "DigitCounts.h"
#include "GapMap.h"
#include "SliceSurvey.h"
#include "Threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

// The survey works on digit multisets, not numbers: a step depends only on
// how many of each digit a number has, and the step's result depends only
// on the gaps between the i-th largest and the i-th smallest digit. So:
//
// 1. The gap vectors (far fewer than the multisets) form a small graph of
//    their own: a gap vector leads to the gaps of its step's result. Its
//    cycles are the routine's cycles, since different gaps always give
//    different results; a number's steps and attractor follow from its gaps.
// 2. How many numbers have each gap vector follows from the gaps alone
//    (GapWeights), so one pass over the gap vectors, slice by slice
//    (SliceSurvey), adds each one's count to its attractor and steps,
//    without visiting the digit multisets, each of which stands for
//    n!/(c0!...c(b-1)!) numbers. Visiting them all, on the whole graph, is
//    kept as the slow way to check against.

namespace {

constexpr std::uint32_t Unknown = 0;

// What the gap graph says of every gap vector: its steps and attractor.
struct GapGraph {
    std::vector<std::uint32_t> next;
    std::vector<std::uint32_t> steps;
    std::vector<std::uint32_t> attractor;
    std::vector<std::vector<std::uint32_t>> cycles; // gap vectors, in the order visited
};

GapGraph BuildGapGraph(const Gaps& gaps) {
    GapGraph graph;
    // Within the survey's limits the gap vectors are fewer than 2^32.
    const auto count = static_cast<std::uint32_t>(gaps.Count());
    graph.next.resize(count);
    Counts gapCounts = gaps.Vector(0);
    Counts difference;
    Counts nextGaps;
    std::uint32_t index = 0;
    do {
        gaps.Next(gapCounts, difference, nextGaps);
        graph.next[index++] = static_cast<std::uint32_t>(gaps.Index(nextGaps));
    } while (gaps.Advance(gapCounts));

    // Cycles: walk from every vector not yet seen; meeting the walk itself
    // closes a new cycle. Cycle members need 1 step (their result is on the
    // cycle); every other vector one more than its successor.
    graph.steps.assign(count, Unknown);
    graph.attractor.assign(count, Unknown);
    std::vector<std::uint8_t> walked(count, 0);
    std::vector<std::uint32_t> path;
    for (std::uint32_t start = 0; start < count; ++start) {
        path.clear();
        std::uint32_t at = start;
        while (walked[at] == 0) {
            walked[at] = 1;
            path.push_back(at);
            at = graph.next[at];
        }
        if (walked[at] == 1) { // met this very walk: a new cycle
            std::vector<std::uint32_t> cycle;
            std::uint32_t member = at;
            do {
                cycle.push_back(member);
                graph.steps[member] = 1;
                graph.attractor[member] = static_cast<std::uint32_t>(graph.cycles.size());
                member = graph.next[member];
            } while (member != at);
            graph.cycles.push_back(std::move(cycle));
        }
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            walked[*it] = 2;
            if (graph.steps[*it] == Unknown) {
                const std::uint32_t successor = graph.next[*it];
                graph.steps[*it] = graph.steps[successor] + 1;
                graph.attractor[*it] = graph.attractor[successor];
            }
        }
    }
    return graph;
}

// Steps and attractor as one small number, so the pass over all multisets
// adds into a flat list.
struct Groups {
    std::vector<std::uint32_t> of;        // per gap vector
    std::vector<std::uint32_t> steps;     // per group
    std::vector<std::uint32_t> attractor; // per group
    std::uint32_t mostSteps = 0;
};

Groups GroupsOf(const GapGraph& graph) {
    std::vector<std::uint32_t> most(graph.cycles.size(), 0);
    for (std::size_t v = 0; v < graph.steps.size(); ++v) {
        most[graph.attractor[v]] = std::max(most[graph.attractor[v]], graph.steps[v]);
    }
    Groups groups;
    std::vector<std::uint32_t> first;
    for (std::uint32_t a = 0; a < most.size(); ++a) {
        first.push_back(static_cast<std::uint32_t>(groups.steps.size()));
        for (std::uint32_t steps = 1; steps <= most[a]; ++steps) {
            groups.steps.push_back(steps);
            groups.attractor.push_back(a);
        }
        groups.mostSteps = std::max(groups.mostSteps, most[a]);
    }
    groups.of.resize(graph.steps.size());
    for (std::size_t v = 0; v < graph.steps.size(); ++v) {
        groups.of[v] = first[graph.attractor[v]] + graph.steps[v] - 1;
    }
    return groups;
}

// What a share of the multisets adds up: starting values per group, and the
// smallest starting value with the most steps, as digit counts (more of the
// small digits make a smaller number).
template <typename Number> struct Tally {
    std::vector<Number> perGroup;
    Counts example;

    void Consider(const Counts& counts) { KeepSmaller(example, counts); }
};

// Visits every multiset with `top` digits of the largest value, carrying
// the multinomial of the first along, and adds each to `tally`.
// Returns false when the watch asked to stop.
template <typename Number, typename Ratio>
bool TallyMultisets(const Routine& routine, const Gaps& gaps, const Groups& groups,
                    std::int32_t top, Number multinomial, const Ratio& ratio, Tally<Number>& tally,
                    SurveyWatch* watch) {
    // Tell the watch, and look whether to stop, every so many multisets.
    constexpr std::uint64_t Stride = 16384;
    std::uint64_t sinceTold = 0;
    if (watch != nullptr && watch->cancelled) {
        return false;
    }
    const auto base = static_cast<std::size_t>(routine.Base);
    Counts counts(base, 0);
    counts[base - 1] = top;
    Counts gapCounts;
    Compositions rest(counts, routine.Digits - top, base - 1);
    std::int32_t from = 0;
    std::int32_t to = 0;
    do {
        gaps.Of(counts, gapCounts);
        const std::uint32_t group = groups.of[static_cast<std::uint32_t>(gaps.Index(gapCounts))];
        tally.perGroup[group] += multinomial;
        if (groups.steps[group] == groups.mostSteps) {
            tally.Consider(counts);
        }
        if (watch != nullptr && ++sinceTold == Stride) {
            TellProgress(watch, sinceTold);
            sinceTold = 0;
            if (watch->cancelled) {
                return false;
            }
        }
    } while (rest.Next(from, to) && (ratio(multinomial, from, to), true));
    if (watch != nullptr) {
        watch->done += sinceTold;
    }
    return true;
}

// The slow way, for tests to hold the fast one against: every multiset
// visited, its multinomial carried along in big numbers, in one thread,
// each share's first multinomial C(n, top) made from the one before.
Tally<ExactCount> TallyEveryMultiset(const Routine& routine, const Gaps& gaps, const Groups& groups,
                                     SurveyWatch* watch) {
    Tally<ExactCount> tally;
    tally.perGroup.assign(groups.steps.size(), ExactCount());
    const auto ratio = [](ExactCount& multinomial, std::int32_t from, std::int32_t to) {
        multinomial.MultiplyBy(static_cast<std::uint64_t>(from))
            .DivideExactlyBy(static_cast<std::uint64_t>(to) + 1);
    };
    ExactCount first(1);
    for (std::int32_t top = 0; top <= routine.Digits; ++top) {
        if (top > 0) {
            first.MultiplyBy(static_cast<std::uint64_t>(routine.Digits - top + 1))
                .DivideExactlyBy(static_cast<std::uint64_t>(top));
        }
        if (!TallyMultisets(routine, gaps, groups, top, first, ratio, tally, watch)) {
            throw SurveyCancelled();
        }
    }
    return tally;
}

Attractor AttractorOf(const Gaps& gaps, const std::vector<std::uint32_t>& cycle) {
    Attractor attractor;
    for (std::uint32_t vector : cycle) {
        attractor.Members.push_back(gaps.DifferenceText(gaps.Vector(vector)));
    }
    StartAtSmallest(attractor.Members);
    return attractor;
}

// Every gap vector's numbers counted slice by slice (SliceSurvey), the
// slices handed out to as many threads as there are cores, each with a
// counter of its own. With a keeper, each finished slice is kept, and those
// kept before are not counted again.
// The routine's cycles as FindCycles lists them. A small routine's whole
// gap graph is quicker to build than the cycles' walks from the image,
// which in the highest bases are long.
std::vector<Cycle> CyclesOf(const Routine& routine, const Gaps& gaps) {
    if (gaps.Count() > 200'000) {
        return FindCycles(routine);
    }
    std::vector<Cycle> cycles;
    for (const auto& members : BuildGapGraph(gaps).cycles) {
        cycles.push_back({AttractorOf(gaps, members).Members});
    }
    SortBySmallestMember(cycles);
    return cycles;
}

Survey SurveyBySlices(const Routine& routine, SurveyWatch* watch, SliceKeeper* keeper) {
    const Gaps gaps(routine.Base, routine.Digits);
    const std::vector<Cycle> cycles = CyclesOf(routine, gaps);
    const unsigned threads = CountingThreads(gaps.Count(), 20'000); // small ones quicker alone
    std::vector<std::unique_ptr<SliceSurvey>> counters;
    for (unsigned i = 0; i < threads; ++i) {
        counters.push_back(std::make_unique<SliceSurvey>(routine, cycles));
    }
    const SliceLayout layout = counters[0]->Layout();
    std::vector<SliceTally> totals(threads);
    std::set<std::uint64_t> kept;
    if (keeper != nullptr) {
        keeper->Open(layout, counters[0]->Fingerprint(),
                     [&](std::uint64_t slice, SliceTally&& tally) {
                         kept.insert(slice);
                         SliceSurvey::Add(totals[0], tally);
                     });
    }
    std::atomic<std::uint64_t> nextSlice{0};
    std::atomic<bool> stopped{false};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto work = [&](SliceSurvey& counter, SliceTally& total) {
        try {
            for (std::uint64_t s = nextSlice++; s < layout.slices && !stopped; s = nextSlice++) {
                if (kept.contains(s)) {
                    if (watch != nullptr) {
                        watch->done += layout.First(s + 1) - layout.First(s);
                    }
                    continue;
                }
                const SliceTally tally = counter.Count(s, watch);
                if (keeper != nullptr) {
                    keeper->Keep(s, tally);
                }
                SliceSurvey::Add(total, tally);
            }
        } catch (...) {
            const std::lock_guard<std::mutex> guard(failureLock);
            if (!failure) {
                failure = std::current_exception();
            }
            stopped = true;
        }
    };
    if (watch != nullptr && watch->cancelled) {
        throw SurveyCancelled();
    }
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < threads; ++i) {
        helpers.emplace_back(work, std::ref(*counters[i]), std::ref(totals[i]));
    }
    work(*counters[0], totals[0]);
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    for (unsigned i = 1; i < threads; ++i) {
        SliceSurvey::Add(totals[0], totals[i]);
    }
    return counters[0]->Finish(totals[0]);
}

} // namespace

std::uint64_t SurveyWatchTotal(const Routine& routine, Counting counting) {
    return counting == Counting::ByGapVector ? GapVectorCount(routine.Base, routine.Digits)
                                             : MultisetCount(routine);
}

Survey SurveyRoutine(const Routine& routine, Counting counting, SurveyWatch* watch,
                     SliceKeeper* keeper) {
    if (const std::string problem = LimitProblem(routine); !problem.empty()) {
        throw std::invalid_argument(problem);
    }
    if (counting == Counting::ByGapVector) {
        return SurveyBySlices(routine, watch, keeper);
    }
    const Gaps gaps(routine.Base, routine.Digits);
    const GapGraph graph = BuildGapGraph(gaps);
    const Groups groups = GroupsOf(graph);
    Tally<ExactCount> tally = TallyEveryMultiset(routine, gaps, groups, watch);
    std::vector<Attractor> attractors;
    for (const auto& cycle : graph.cycles) {
        attractors.push_back(AttractorOf(gaps, cycle));
    }
    std::vector<StepCount> counts;
    for (std::size_t g = 0; g < groups.steps.size(); ++g) {
        counts.push_back(
            {groups.attractor[g], static_cast<int>(groups.steps[g]), std::move(tally.perGroup[g])});
    }
    return SurveyOfCounts(routine, std::move(attractors), counts, tally.example);
}

NumberMap MapNumbers(const Survey& survey) {
    const Routine& routine = survey.Of;
    if (survey.Total > ExactCount(MostMappedNumbers)) {
        throw std::invalid_argument(RoutineName(routine) + " has more than " +
                                    std::to_string(MostMappedNumbers) + " numbers to map.");
    }
    const Gaps gaps(routine.Base, routine.Digits);
    const GapGraph graph = BuildGapGraph(gaps);
    // The graph's cycles in the survey's order, by their smallest member.
    std::vector<std::uint16_t> place(graph.cycles.size(), 0);
    for (std::size_t c = 0; c < graph.cycles.size(); ++c) {
        const std::string smallest = AttractorOf(gaps, graph.cycles[c]).Members[0];
        for (std::size_t a = 0; a < survey.Attractors.size(); ++a) {
            if (survey.Attractors[a].Members[0] == smallest) {
                place[c] = static_cast<std::uint16_t>(a);
            }
        }
    }
    const auto count = static_cast<std::size_t>(survey.Total.To128());
    NumberMap map;
    map.Steps.resize(count);
    map.Attractor.resize(count);
    // The numbers in order, their digits turned like an odometer and their
    // digit counts kept up to date on the way.
    const auto base = static_cast<std::size_t>(routine.Base);
    std::vector<std::size_t> digits(static_cast<std::size_t>(routine.Digits), 0);
    Counts counts(base, 0);
    counts[0] = routine.Digits;
    Counts gapCounts;
    for (std::size_t number = 0; number < count; ++number) {
        gaps.Of(counts, gapCounts);
        const auto vector = static_cast<std::uint32_t>(gaps.Index(gapCounts));
        map.Steps[number] =
            static_cast<std::uint16_t>(std::min<std::uint32_t>(graph.steps[vector], UINT16_MAX));
        map.Attractor[number] = place[graph.attractor[vector]];
        for (std::size_t& digit : digits) {
            --counts[digit];
            if (++digit < base) {
                ++counts[digit];
                break;
            }
            digit = 0;
            ++counts[0];
        }
    }
    return map;
}
