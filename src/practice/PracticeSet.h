#pragma once

#include "Exercise.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A set of exercises worked one after another, as both faces' Practice
// keep it: the exercise under way, the move to the next once its steps
// needed are right, the hint and the field it fills, and the summary.
// Plain C++, no Qt.

class PracticeSet {
public:
    // The worksheet's exercises for the table's routines, drawn from the
    // seed for any other Practice takes (MakeExercises).
    PracticeSet(const Routine& routine, int count, std::uint64_t seed,
                const SheetMeasure& measure = {});

    const Routine& Of() const { return m_routine; }
    std::uint64_t Seed() const { return m_seed; }
    // The worksheet's measure it was made to: a step range, a variant.
    const SheetMeasure& Measure() const { return m_measure; }
    // Base 10 with three or four digits: the table's, titled without a routine.
    bool IsTableRoutine() const { return m_tableRoutine; }
    const std::vector<PracticeExercise>& Exercises() const { return m_exercises; }
    std::size_t CurrentIndex() const { return m_current; }
    const PracticeExercise& Current() const { return m_exercises[m_current]; }

    ExerciseVerdict Step(const std::string& largestFirst, const std::string& smallestFirst,
                         const std::string& difference);
    ExerciseVerdict Done();
    // Right, the next exercise (if any) is the one under way.
    ExerciseVerdict Steps(const std::string& typed);
    // The next step's field to fill, given the three as written; none once
    // the routine has ended (nothing to hint).
    std::optional<FieldHint> Hint(const std::string& largestFirst, const std::string& smallestFirst,
                                  const std::string& difference);

    // Every exercise finished.
    bool IsFinished() const;
    // Something done and the set not finished: closing it loses work.
    bool HasUnfinishedWork() const;
    PracticeSummary Summary() const { return SummaryOf(m_exercises, m_seed); }

private:
    Routine m_routine;
    std::uint64_t m_seed;
    SheetMeasure m_measure;
    bool m_tableRoutine;
    std::vector<PracticeExercise> m_exercises;
    std::size_t m_current = 0;
};
