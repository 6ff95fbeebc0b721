#pragma once

#include "StepCheck.h"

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
    // The next step's arrangements, shown to the pupil: counted.
    RightStep Hint();

    int Hints() const { return m_hints; }
    int StepsTaken() const { return static_cast<int>(m_lines.size()); }
    // Steps right when first checked: a step with a mistake first is not.
    int StepsRightFirstTime() const { return m_rightFirstTime; }

private:
    Routine m_routine;
    std::string m_start;
    std::optional<std::string> m_constant;
    std::vector<std::string> m_numbers; // the start and each difference so far
    std::vector<std::string> m_lines;
    int m_stepsNeeded = 0;
    bool m_ended = false;
    bool m_done = false;
    bool m_finished = false;
    bool m_stepWentWrong = false; // the step under way had a mistake
    int m_hints = 0;
    int m_rightFirstTime = 0;
};

// Routines other than the table's that Practice takes: bases 2 to 16, 2 to
// 6 digits (a pupil writes each step out).
inline constexpr int MostPracticeBase = 16;
inline constexpr int MostPracticeDigits = 6;
bool CanPractise(const Routine& routine);

// `count` different starting values of such a routine, no repdigits, drawn
// from `seed`: the same on any machine. Fewer when the routine has fewer.
std::vector<std::string> DrawStarts(const Routine& routine, int count, std::uint64_t seed);

// A set of `count` exercises from `seed`: the worksheet's for the table's
// routines (base 10, three or four digits, each ending at the mode's
// constant), drawn by DrawStarts for any other Practice takes.
std::vector<PracticeExercise> MakeExercises(const Routine& routine, int count, std::uint64_t seed);

// A set's summary, as said and printed: no word agrees with a count.
struct PracticeSummary {
    int Exercises = 0;
    int Finished = 0;
    int Steps = 0;
    int StepsRightFirstTime = 0;
    int Hints = 0;
    std::uint64_t Seed = 0;
};
PracticeSummary SummaryOf(const std::vector<PracticeExercise>& exercises, std::uint64_t seed);
// "Exercises finished: 8 of 10. Steps right at the first try: 31 of 35.
// Hints: 2. Seed: 7."
std::string SummaryText(const PracticeSummary& summary);
