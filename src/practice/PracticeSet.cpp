/*
 * Passes each answer or hint request to the exercise at m_current, which judges it; the set itself
 * only moves that index. It goes forward one at a time, in Steps alone, and stops at the last
 * exercise, so Current() still has one to return when all are finished.
 */
#include "PracticeSet.h"

#include "model/Mode.h"

#include <algorithm>

PracticeSet::PracticeSet(const Routine& routine, int count, std::uint64_t seed,
                         const SheetMeasure& measure)
    : m_routine(routine), m_seed(seed), m_measure(measure),
      m_tableRoutine(TableMode(routine.Base, routine.Digits) != nullptr),
      m_exercises(MakeExercises(routine, count, seed, measure)) {}

ExerciseVerdict PracticeSet::Step(const std::string& largestFirst, const std::string& smallestFirst,
                                  const std::string& difference) {
    return m_exercises[m_current].Step(largestFirst, smallestFirst, difference);
}

ExerciseVerdict PracticeSet::Done() {
    return m_exercises[m_current].Done();
}

ExerciseVerdict PracticeSet::Steps(const std::string& typed) {
    const ExerciseVerdict verdict = m_exercises[m_current].Steps(typed);
    // The verdict returned is of the exercise just answered, though Current() may already be the
    // next: with 3 exercises, index 0 becomes 1, but 2 stays 2.
    if (verdict.Right() && m_current + 1 < m_exercises.size()) {
        ++m_current;
    }
    return verdict;
}

std::optional<FieldHint> PracticeSet::Hint(const std::string& largestFirst,
                                           const std::string& smallestFirst,
                                           const std::string& difference) {
    return m_exercises[m_current].Hint(largestFirst, smallestFirst, difference);
}

bool PracticeSet::IsFinished() const {
    return std::all_of(m_exercises.begin(), m_exercises.end(),
                       [](const PracticeExercise& e) { return e.IsFinished(); });
}

bool PracticeSet::HasUnfinishedWork() const {
    // A hint counts as begun work even before any step is taken.
    const bool begun = std::any_of(m_exercises.begin(), m_exercises.end(), [](const auto& e) {
        return e.StepsTaken() > 0 || e.Hints() > 0;
    });
    return begun && !IsFinished();
}
