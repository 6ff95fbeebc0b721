#pragma once

#include "PracticeRoutines.h"
#include "StepCheck.h"
#include "model/Worksheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One exercise worked as on paper: step after step from the starting
// value, each checked (CheckStep) before the next, until the routine ends;
// then Done and the number of steps needed. Plain C++, no Qt.
//
// The routine ends when the difference is the mode's constant (495 with
// three digits, 6174 with four) or, in any other routine, when a number of
// the exercise comes again.

enum class ExerciseMistake {
    None,
    WentOn,       // a step written after the routine ended
    StoppedEarly, // Done before the routine ended
    StepsWrong,   // the steps needed, counted wrong
    StepsNotANumber,
};

struct ExerciseVerdict {
    StepVerdict Step;                                // for a step: what CheckStep said
    ExerciseMistake Mistake = ExerciseMistake::None; // for the exercise's own mistakes
    std::string Sentence;                            // either's, in the user's language

    bool Right() const { return Step.Right() && Mistake == ExerciseMistake::None; }
};

// A hint fills the first field not yet right, else the difference.
struct FieldHint {
    StepField Field = StepField::Difference;
    std::string Text;
};

// One mistake as the record keeps it: enough to say again what was wrong.
struct RecordedMistake {
    int Step =
        0; // the step under way (0: the first); for Done and the steps needed, the steps taken
    StepMistake StepKind = StepMistake::None;             // a step's mistake, or
    ExerciseMistake ExerciseKind = ExerciseMistake::None; // the exercise's own
    StepField Field = StepField::LargestFirst;
    int Column = 0;        // of the difference, from the right
    std::string Character; // the digit or character named, as typed; the count, if wrong

    friend bool operator==(const RecordedMistake&, const RecordedMistake&) = default;
};

// A step's three fields as the pupil first had them checked.
struct StepAnswer {
    std::string LargestFirst;
    std::string SmallestFirst;
    std::string Difference;
};

class PracticeExercise {
public:
    // `constant`: the mode's, for the table's routines; none for others.
    PracticeExercise(const Routine& routine, std::string start,
                     std::optional<std::string> constant = std::nullopt);

    const Routine& Of() const { return m_routine; }
    const std::string& Start() const { return m_start; }
    // The number the next step starts from.
    const std::string& Number() const { return m_numbers.back(); }
    // Each right step as the table's tooltips write it: "9990 − 0999 = 8991".
    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Ended() const { return m_ended; }
    bool IsDone() const { return m_done; }
    bool IsFinished() const { return m_finished; }
    // As the table counts them: 6174 itself needs 1.
    int StepsNeeded() const { return m_stepsNeeded; }

    // A step written; a right one is taken, and the next starts from its
    // difference.
    ExerciseVerdict Step(const std::string& largestFirst, const std::string& smallestFirst,
                         const std::string& difference);
    // The pupil says the routine has ended.
    ExerciseVerdict Done();
    // The steps needed, as typed, once Done; right, the exercise is finished.
    ExerciseVerdict Steps(const std::string& typed);
    // The field to fill for the next step, given the three as written;
    // none once the routine has ended. Counted only where it shows the
    // pupil something the field did not already hold.
    std::optional<FieldHint> Hint(const std::string& largestFirst, const std::string& smallestFirst,
                                  const std::string& difference);

    int Hints() const { return m_hints; }
    int StepsTaken() const { return static_cast<int>(m_lines.size()); }
    // Steps right at the first try: no field's first check found a mistake
    // (an empty field is none) and no hint showed anything.
    int StepsRightFirstTime() const { return m_rightFirstTime; }
    // For each step taken, whether it was right at the first try.
    const std::vector<bool>& RightFirstTimeEach() const { return m_rightFirstTimeEach; }

    // The record: every mistake in order, each step's first answer, and
    // every answer given to the steps needed.
    const std::vector<RecordedMistake>& Mistakes() const { return m_mistakes; }
    const std::vector<StepAnswer>& FirstAnswers() const { return m_firstAnswers; }
    const std::vector<std::string>& StepsAnswers() const { return m_stepsAnswers; }

    // The number step `step` starts from on the right way (0: the start).
    std::string NumberAt(int step) const;
    // What a recorded mistake of this exercise said to the pupil, made
    // again from the record alone (a hand-in code carries no sentences).
    std::string SentenceOf(const RecordedMistake& mistake) const;

private:
    void Record(RecordedMistake mistake);
    void RecordExercise(ExerciseMistake kind, std::string named = {});

    Routine m_routine;
    std::string m_start;
    std::optional<std::string> m_constant;
    std::vector<std::string> m_numbers; // the start and each difference so far
    std::vector<std::string> m_lines;
    int m_stepsNeeded = 0;
    bool m_ended = false;
    bool m_done = false;
    bool m_finished = false;
    bool m_stepWentWrong = false; // the step under way is not right at the first try
    bool m_fieldChecked[3] = {};  // the step under way's fields, checked once already
    std::vector<RecordedMistake> m_mistakes;
    std::vector<StepAnswer> m_firstAnswers;
    std::vector<std::string> m_stepsAnswers;
    int m_hints = 0;
    int m_rightFirstTime = 0;
    std::vector<bool> m_rightFirstTimeEach;
};

// A set of `count` exercises from `seed`: the worksheet's for the table's
// routines (base 10, three or four digits, each ending at the mode's
// constant), drawn by DrawStarts for any other Practice takes, and the
// worksheet's again when made to measure (MakeRoutineWorksheet). Throws
// std::invalid_argument for a measure the routine cannot meet.
std::vector<PracticeExercise> MakeExercises(const Routine& routine, int count, std::uint64_t seed,
                                            const SheetMeasure& measure = {});

// A set's summary, as said and printed: no word agrees with a count.
struct PracticeSummary {
    int Exercises = 0;
    int Finished = 0;
    int Steps = 0;
    int StepsRightFirstTime = 0;
    int Hints = 0;
    std::uint64_t Seed = 0;
    // Each exercise's mistakes, in order (empty for one without).
    std::vector<std::vector<RecordedMistake>> Mistakes;
};
PracticeSummary SummaryOf(const std::vector<PracticeExercise>& exercises, std::uint64_t seed);
// "Exercises finished: 8 of 10. Steps right at the first try: 31 of 35.
// Hints: 2. Seed: 7.", then a line for each exercise with mistakes:
// "Exercise 3: a borrow not taken off, Done too soon."
std::string SummaryText(const PracticeSummary& summary);
// A mistake's kind in a few words: "a borrow taken off twice".
std::string MistakeKindText(const RecordedMistake& mistake);
