#include "Survey.h"

#include "DigitCounts.h"
#include "GapMap.h"
#include "GapWeights.h"
#include "SurveySlices.h"
#include "WideCount.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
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
//    (GapWeights), so one pass over the gap vectors adds each one's count to
//    its attractor and steps, without visiting the digit multisets, each of
//    which stands for n!/(c0!...c(b-1)!) numbers. Visiting them all is kept
//    as the slow way to check against.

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

    void Consider(const Counts& counts) {
        if (example.empty() || std::lexicographical_compare(example.begin(), example.end(),
                                                            counts.begin(), counts.end())) {
            example = counts;
        }
    }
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
            watch->done += sinceTold;
            sinceTold = 0;
            if (watch->onProgress) {
                watch->onProgress();
            }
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

// Small surveys are quicker alone; a build without threads (the page's
// worker) has only its own.
unsigned CountingThreads(const Gaps& gaps) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    (void)gaps;
    return 1;
#else
    return gaps.Count() < 20'000 ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
#endif
}

ExactCount ToExact(UInt128 count) {
    return ExactCount::From(count);
}

template <std::size_t Limbs> ExactCount ToExact(const WideCount<Limbs>& count) {
    return count.ToExact();
}

const ExactCount& ToExact(const ExactCount& count) {
    return count;
}

// The bits a count needs: every count fits base^digits * (digits + 1).
std::size_t BitsNeeded(const Routine& routine) {
    return ExactCount::Power(static_cast<std::uint64_t>(routine.Base),
                             static_cast<std::uint64_t>(routine.Digits))
        .MultiplyBy(static_cast<std::uint64_t>(routine.Digits) + 1)
        .BitLength();
}

// The groups as a fingerprint, for a kept slice to be recognised.
std::uint64_t Fingerprint(const Groups& groups) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    mix(groups.steps.size());
    for (std::size_t g = 0; g < groups.steps.size(); ++g) {
        mix(groups.steps[g]);
        mix(groups.attractor[g]);
    }
    return hash;
}

bool IsZero(UInt128 count) {
    return count == 0;
}

template <std::size_t Limbs> bool IsZero(const WideCount<Limbs>& count) {
    return std::all_of(count.limb.begin(), count.limb.end(),
                       [](std::uint64_t l) { return l == 0; });
}

bool IsZero(const ExactCount& count) {
    return count.IsZero();
}

template <typename Number> SliceTally Exactly(const Tally<Number>& tally) {
    // Most groups are empty in a slice, and an empty count costs nothing.
    SliceTally exact;
    exact.perGroup.resize(tally.perGroup.size());
    for (std::size_t g = 0; g < tally.perGroup.size(); ++g) {
        if (!IsZero(tally.perGroup[g])) {
            exact.perGroup[g] = ToExact(tally.perGroup[g]);
        }
    }
    exact.example = tally.example;
    return exact;
}

// Every gap vector's numbers, counted from its gaps (GapWeights), added to
// its group, in fixed-width numbers, the slices of gap vectors handed out
// to as many threads as there are cores. With a keeper, each finished
// slice is kept, and those kept before are not counted again.
template <typename Number>
Tally<ExactCount> TallyGapVectors(const Gaps& gaps, const Groups& groups, SurveyWatch* watch,
                                  SliceKeeper* keeper) {
    const SliceLayout layout = SliceLayout::Of(gaps.Count());
    const BinomialFactors binomials(gaps.Digits());
    const std::map<std::uint64_t, SliceTally> kept = keeper != nullptr
                                                         ? keeper->Open(layout, Fingerprint(groups))
                                                         : std::map<std::uint64_t, SliceTally>();
    std::atomic<std::uint64_t> nextSlice{0};
    std::atomic<bool> stopped{false};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto work = [&](Tally<Number>& tally) {
        tally.perGroup.assign(groups.steps.size(), Number{});
        GapWeights<Number> weights(gaps, binomials);
        Tally<Number> slice;
        for (std::uint64_t s = nextSlice++; s < layout.slices; s = nextSlice++) {
            if (stopped || (watch != nullptr && watch->cancelled)) {
                stopped = true;
                return;
            }
            const std::uint64_t first = layout.First(s);
            const std::uint64_t end = layout.First(s + 1);
            if (!kept.contains(s)) {
                // Counted apart only where it is kept apart.
                Tally<Number>& into = keeper != nullptr ? slice : tally;
                if (keeper != nullptr) {
                    slice.perGroup.assign(groups.steps.size(), Number{});
                    slice.example.clear();
                }
                Counts vector = gaps.Vector(first);
                for (std::uint64_t index = first; index < end; ++index) {
                    const std::uint32_t group = groups.of[static_cast<std::size_t>(index)];
                    into.perGroup[group] += weights.Of(vector);
                    if (groups.steps[group] == groups.mostSteps) {
                        // The smallest number with these gaps: zeros, then the gaps.
                        into.Consider(gaps.Representative(vector));
                    }
                    gaps.Advance(vector);
                }
                if (keeper != nullptr) {
                    try {
                        keeper->Keep(s, Exactly(slice));
                    } catch (...) {
                        const std::lock_guard<std::mutex> guard(failureLock);
                        failure = std::current_exception();
                        stopped = true;
                        return;
                    }
                    for (std::size_t g = 0; g < slice.perGroup.size(); ++g) {
                        tally.perGroup[g] += slice.perGroup[g];
                    }
                    if (!slice.example.empty()) {
                        tally.Consider(slice.example);
                    }
                }
            }
            if (watch != nullptr) {
                watch->done += end - first;
                if (watch->onProgress) {
                    watch->onProgress();
                }
            }
        }
    };
    const unsigned threads = CountingThreads(gaps);
    std::vector<Tally<Number>> tallies(threads);
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < threads; ++i) {
        helpers.emplace_back(work, std::ref(tallies[i]));
    }
    work(tallies[0]);
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    if (stopped) {
        throw SurveyCancelled();
    }

    Tally<ExactCount> total;
    total.perGroup.assign(groups.steps.size(), ExactCount());
    for (const Tally<Number>& tally : tallies) {
        for (std::size_t g = 0; g < tally.perGroup.size(); ++g) {
            total.perGroup[g] += ToExact(tally.perGroup[g]);
        }
        if (!tally.example.empty()) {
            total.Consider(tally.example);
        }
    }
    for (const auto& [slice, tally] : kept) {
        // A slice of the same fingerprint has the same groups, one count each.
        for (std::size_t g = 0; g < tally.perGroup.size() && g < total.perGroup.size(); ++g) {
            total.perGroup[g] += tally.perGroup[g];
        }
        if (!tally.example.empty()) {
            total.Consider(tally.example);
        }
    }
    return total;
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

// The narrowest fixed width the routine's counts fit: 128 bits for most,
// more limbs for long ones.
template <std::size_t Limbs, std::size_t... Wider>
Tally<ExactCount> TallyWide(const Gaps& gaps, const Groups& groups, SurveyWatch* watch,
                            SliceKeeper* keeper, std::size_t bits) {
    if constexpr (sizeof...(Wider) > 0) {
        if (bits > 64 * Limbs) {
            return TallyWide<Wider...>(gaps, groups, watch, keeper, bits);
        }
    }
    return TallyGapVectors<WideCount<Limbs>>(gaps, groups, watch, keeper);
}

Tally<ExactCount> TallyFitting(const Routine& routine, const Gaps& gaps, const Groups& groups,
                               SurveyWatch* watch, SliceKeeper* keeper) {
    const std::size_t bits = BitsNeeded(routine);
    if (bits <= 128) {
        return TallyGapVectors<UInt128>(gaps, groups, watch, keeper);
    }
    // Within the survey's limits every count fits 32 limbs (base 4 with 1000
    // digits needs 2010 bits); big numbers beyond.
    if (bits > 64 * 32) {
        return TallyGapVectors<ExactCount>(gaps, groups, watch, keeper);
    }
    return TallyWide<3, 4, 6, 8, 12, 16, 24, 32>(gaps, groups, watch, keeper, bits);
}

Attractor AttractorOf(const Gaps& gaps, const std::vector<std::uint32_t>& cycle) {
    Attractor attractor;
    for (std::uint32_t vector : cycle) {
        attractor.Members.push_back(gaps.DifferenceText(gaps.Vector(vector)));
    }
    std::rotate(attractor.Members.begin(),
                std::min_element(attractor.Members.begin(), attractor.Members.end()),
                attractor.Members.end());
    return attractor;
}

} // namespace

std::uint64_t SurveyWatchTotal(const Routine& routine, Counting counting) {
    return counting == Counting::ByGapVector ? GapVectorCount(routine.Base, routine.Digits)
                                             : MultisetCount(routine);
}

SurveyCancelled::SurveyCancelled() : std::runtime_error("The survey was cancelled") {}

Survey SurveyRoutine(const Routine& routine, Counting counting, SurveyWatch* watch,
                     SliceKeeper* keeper) {
    if (const std::string problem = LimitProblem(routine); !problem.empty()) {
        throw std::invalid_argument(problem);
    }
    const Gaps gaps(routine.Base, routine.Digits);
    const GapGraph graph = BuildGapGraph(gaps);
    const Groups groups = GroupsOf(graph);
    const Tally<ExactCount> tally = counting == Counting::ByGapVector
                                        ? TallyFitting(routine, gaps, groups, watch, keeper)
                                        : TallyEveryMultiset(routine, gaps, groups, watch);

    Survey survey;
    survey.Of = routine;
    survey.Total = ExactCount::Power(static_cast<std::uint64_t>(routine.Base),
                                     static_cast<std::uint64_t>(routine.Digits));
    for (const auto& cycle : graph.cycles) {
        survey.Attractors.push_back(AttractorOf(gaps, cycle));
    }
    ExactCount counted;
    for (std::size_t g = 0; g < groups.steps.size(); ++g) {
        const ExactCount& starts = tally.perGroup[g];
        if (starts.IsZero()) {
            continue;
        }
        const auto steps = static_cast<int>(groups.steps[g]);
        Attractor& attractor = survey.Attractors[groups.attractor[g]];
        attractor.Steps[steps] += starts;
        attractor.Starts += starts;
        attractor.MostSteps = std::max(attractor.MostSteps, steps);
        survey.Steps[steps] += starts;
        counted += starts;
    }
    // Every starting value is counted once; anything else is a fault here,
    // and a wrong number must never reach the user.
    if (counted != survey.Total) {
        throw std::logic_error(RoutineName(routine) + ": the survey counted " + counted.ToString() +
                               " starting values, not " + survey.Total.ToString());
    }
    survey.MostSteps = static_cast<int>(groups.mostSteps);
    survey.MostStepsExample = Ascending(tally.example);
    std::sort(survey.Attractors.begin(), survey.Attractors.end(),
              [](const Attractor& a, const Attractor& b) { return a.Members[0] < b.Members[0]; });
    return survey;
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
