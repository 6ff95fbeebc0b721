#pragma once

#include "Cycles.h"
#include "GapMap.h"
#include "GapWeights.h"
#include "Routine.h"
#include "Slices.h"
#include "SurveyResult.h"

#include <cstdint>
#include <memory>
#include <vector>

// A survey counted one slice of gap vectors at a time, each slice on its
// own and in any order, on this machine's cores or a cluster's ranks. It
// keeps no graph of every gap vector, only the routine's cycles and the steps of the gap vectors
// the map reaches (its image, far fewer), learnt as they are met. So its memory does not grow with
// the gap vectors, and a slice costs the same wherever it is counted. Plain C++, no Qt.
//
// A group is an attractor and a number of steps: number attractor *
// StepsPerAttractor + steps - 1, so that groups are known before anything
// is counted.
class SliceSurvey {
public:
    static constexpr std::uint64_t StepsPerAttractor = 1u << 16;

    // The routine and its cycles as FindCycles gives them.
    SliceSurvey(const Routine& routine, std::vector<Cycle> cycles);
    ~SliceSurvey();
    SliceSurvey(const SliceSurvey&) = delete;
    SliceSurvey& operator=(const SliceSurvey&) = delete;

    const Routine& Of() const { return m_routine; }
    const SliceLayout& Layout() const { return m_layout; }
    // The groups' fingerprint, for a SliceKeeper: the cycles, as they stand.
    std::uint64_t Fingerprint() const { return m_fingerprint; }
    std::uint64_t Groups() const { return m_cycles.size() * StepsPerAttractor; }

    // Counts one slice, adding its gap vectors to `watch`'s `done`. Throws
    // SurveyCancelled once `watch` is cancelled. One thread at a time.
    SliceTally Count(std::uint64_t slice, SurveyWatch* watch = nullptr);

    // Adds a slice's tally to a total of slices: the counts, and the
    // example of the most steps of the two.
    static void Add(SliceTally& total, const SliceTally& slice);

    // The survey from the total of every slice, as SurveyRoutine gives it.
    // Throws std::logic_error when the counts do not add up.
    Survey Finish(const SliceTally& total) const;

private:
    struct Known;
    template <typename Number> SliceTally CountAs(std::uint64_t slice, SurveyWatch* watch);
    // Steps (high 32 bits) and attractor (low) of the gap vector `index`
    // with gaps `gaps`.
    std::uint64_t StepsAndAttractor(std::uint64_t index, const Counts& gaps);

    Routine m_routine;
    std::vector<Cycle> m_cycles;
    Gaps m_gaps;
    BinomialFactors m_binomials;
    SliceLayout m_layout;
    std::uint64_t m_fingerprint = 0;
    std::size_t m_countBits = 0;
    std::unique_ptr<Known> m_onCycles;
    std::unique_ptr<Known> m_known; // the cycles and the image met so far
    // Kept between calls, so a walk allocates nothing.
    std::vector<std::uint64_t> m_path;
    Counts m_walk;
    Counts m_difference;
    Counts m_next;
};
