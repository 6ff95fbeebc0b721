#include "SliceSurvey.h"

#include "DigitCounts.h"
#include "Hash.h"
#include "WideCount.h"

#include <algorithm>
#include <stdexcept>

namespace {

// FNV-1a over the cycles: two surveys with the same cycles number their
// groups alike.
std::uint64_t FingerprintOf(const std::vector<Cycle>& cycles) {
    Fnv1a hash;
    hash.Add("cycles by slice");
    for (const Cycle& cycle : cycles) {
        for (const std::string& member : cycle.Members) {
            hash.Add(member).Add(',');
        }
        hash.Add(';');
    }
    return hash.Value();
}

int StepsOfGroup(std::uint64_t group) {
    return static_cast<int>(group % SliceSurvey::StepsPerAttractor) + 1;
}

int MostSteps(const SliceTally& tally) {
    int most = 0;
    for (const auto& [group, count] : tally.perGroup) {
        if (!count.IsZero()) {
            most = std::max(most, StepsOfGroup(group));
        }
    }
    return most;
}

} // namespace

// Steps and attractors of the gap vectors met so far, by index: an open
// table probed linearly, far quicker than a node per entry, holding the
// map's image and no more.
struct SliceSurvey::Known {
    struct Entry {
        std::uint64_t key = 0; // index + 1; 0 for none
        std::uint64_t value = 0;
    };
    // Key and value side by side: one cache line per look.
    std::vector<Entry> entries = std::vector<Entry>(1024);
    std::size_t used = 0;

    std::size_t Slot(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (entries.size() - 1);
    }

    const std::uint64_t* Find(std::uint64_t index) const {
        const std::uint64_t key = index + 1;
        for (std::size_t slot = Slot(key);; slot = (slot + 1) & (entries.size() - 1)) {
            if (entries[slot].key == key) {
                return &entries[slot].value;
            }
            if (entries[slot].key == 0) {
                return nullptr;
            }
        }
    }

    void Insert(std::uint64_t index, std::uint64_t value) {
        if (2 * (used + 1) > entries.size()) {
            std::vector<Entry> old(entries.size() * 2);
            old.swap(entries);
            used = 0;
            for (const Entry& entry : old) {
                if (entry.key != 0) {
                    Insert(entry.key - 1, entry.value);
                }
            }
        }
        const std::uint64_t key = index + 1;
        std::size_t slot = Slot(key);
        while (entries[slot].key != 0 && entries[slot].key != key) {
            slot = (slot + 1) & (entries.size() - 1);
        }
        if (entries[slot].key == 0) {
            ++used;
        }
        entries[slot] = {key, value};
    }
};

SliceSurvey::SliceSurvey(const Routine& routine, std::vector<Cycle> cycles)
    : m_routine(routine), m_cycles(std::move(cycles)), m_gaps(routine.Base, routine.Digits),
      m_binomials(routine.Digits), m_layout(SliceLayout::Of(m_gaps.Count())),
      m_fingerprint(FingerprintOf(m_cycles)), m_countBits(SurveyCountBits(routine)),
      m_onCycles(std::make_unique<Known>()), m_known(std::make_unique<Known>()) {
    // A gap vector is on a cycle exactly when it is the gap vector of a
    // member: it needs 1 step, and the walks of all others end there.
    Counts gaps;
    for (std::size_t a = 0; a < m_cycles.size(); ++a) {
        for (const std::string& member : m_cycles[a].Members) {
            m_gaps.Of(CountsOf(member, routine.Base), gaps);
            const std::uint64_t index = m_gaps.Index(gaps);
            m_onCycles->Insert(index, (std::uint64_t{1} << 32) | a);
            m_known->Insert(index, (std::uint64_t{1} << 32) | a);
        }
    }
}

SliceSurvey::~SliceSurvey() = default;

std::uint64_t SliceSurvey::StepsAndAttractor(std::uint64_t index, const Counts& gaps) {
    // The cycles' own table is small enough to stay in the cache; most gap
    // vectors are not in the image, so not looked for there.
    if (const std::uint64_t* known = m_onCycles->Find(index)) {
        return *known;
    }
    // Off the cycles, one step more than where the step goes. That is in
    // the image, so only the image is remembered; the walk from there ends
    // on something known, at the latest a cycle.
    m_path.clear();
    m_gaps.Next(gaps, m_difference, m_walk);
    std::uint64_t at = m_gaps.Index(m_walk);
    const std::uint64_t* known = m_known->Find(at);
    while (known == nullptr) {
        m_path.push_back(at);
        if (m_path.size() >= StepsPerAttractor) {
            throw std::logic_error(RoutineName(m_routine) + ": a walk of more steps than counted");
        }
        m_gaps.Next(m_walk, m_difference, m_next);
        m_walk.swap(m_next);
        at = m_gaps.Index(m_walk);
        known = m_known->Find(at);
    }
    std::uint64_t value = *known;
    for (auto it = m_path.rbegin(); it != m_path.rend(); ++it) {
        value += std::uint64_t{1} << 32;
        m_known->Insert(*it, value);
    }
    value += std::uint64_t{1} << 32;
    if ((value >> 32) >= StepsPerAttractor) {
        throw std::logic_error(RoutineName(m_routine) + ": a walk of more steps than counted");
    }
    return value;
}

template <typename Number>
SliceTally SliceSurvey::CountAs(std::uint64_t slice, SurveyWatch* watch) {
    // Tell the watch, and look whether to stop, every so many gap vectors.
    constexpr std::uint64_t Stride = 4096;
    const std::uint64_t first = m_layout.First(slice);
    const std::uint64_t end = m_layout.First(slice + 1);
    GapWeights<Number> weights(m_gaps, m_binomials);
    std::vector<std::vector<Number>> perAttractor(m_cycles.size());
    std::uint32_t mostSteps = 0;
    Counts example;
    Counts vector = m_gaps.Vector(first);
    std::uint64_t sinceTold = 0;
    for (std::uint64_t index = first; index < end; ++index) {
        const std::uint64_t known = StepsAndAttractor(index, vector);
        const auto steps = static_cast<std::uint32_t>(known >> 32);
        std::vector<Number>& counts = perAttractor[static_cast<std::uint32_t>(known)];
        if (counts.size() < steps) {
            counts.resize(steps, Number{});
        }
        counts[steps - 1] += weights.Of(vector);
        if (steps >= mostSteps) {
            // The smallest number with these gaps: zeros, then the gaps.
            if (steps > mostSteps) {
                example.clear();
                mostSteps = steps;
            }
            KeepSmaller(example, m_gaps.Representative(vector));
        }
        m_gaps.Advance(vector);
        if (watch != nullptr && (++sinceTold == Stride || index + 1 == end)) {
            TellProgress(watch, sinceTold);
            sinceTold = 0;
            if (watch->cancelled) {
                throw SurveyCancelled();
            }
        }
    }
    SliceTally tally;
    tally.groups = Groups();
    for (std::uint64_t a = 0; a < perAttractor.size(); ++a) {
        for (std::uint64_t s = 0; s < perAttractor[a].size(); ++s) {
            if (!IsZero(perAttractor[a][s])) {
                tally.perGroup.emplace(a * StepsPerAttractor + s, ToExact(perAttractor[a][s]));
            }
        }
    }
    tally.example = std::move(example);
    tally.mostSteps = static_cast<int>(mostSteps);
    return tally;
}

SliceTally SliceSurvey::Count(std::uint64_t slice, SurveyWatch* watch) {
    if (slice >= m_layout.slices) {
        throw std::out_of_range("no such slice");
    }
    return WithCountOfWidth(m_countBits,
                            [&](auto zero) { return CountAs<decltype(zero)>(slice, watch); });
}

void SliceSurvey::Add(SliceTally& total, const SliceTally& slice) {
    // The total's most steps is kept as it grows: a long survey's total has
    // many groups, and slices are added a thousand times.
    if (total.mostSteps < 0) {
        total.mostSteps = MostSteps(total);
    }
    const int sliceMost = slice.mostSteps < 0 ? MostSteps(slice) : slice.mostSteps;
    if (sliceMost > total.mostSteps) {
        total.example = slice.example;
        total.mostSteps = sliceMost;
    } else if (sliceMost == total.mostSteps && !slice.example.empty()) {
        KeepSmaller(total.example, slice.example);
    }
    total.groups = std::max(total.groups, slice.groups);
    for (const auto& [group, count] : slice.perGroup) {
        total.perGroup[group] += count;
    }
}

Survey SliceSurvey::Finish(const SliceTally& total) const {
    std::vector<Attractor> attractors;
    for (const Cycle& cycle : m_cycles) {
        attractors.push_back({cycle.Members, {}, 0, {}});
    }
    std::vector<StepCount> counts;
    for (const auto& [group, count] : total.perGroup) {
        if (group >= Groups()) {
            throw std::logic_error(RoutineName(m_routine) + ": a count of no attractor");
        }
        counts.push_back(
            {static_cast<std::size_t>(group / StepsPerAttractor), StepsOfGroup(group), count});
    }
    return SurveyOfCounts(m_routine, std::move(attractors), counts, total.example);
}
