/*
 * Judges a pupil's written working of a routine and keeps the record that the summary is made
 * from. A PracticeExercise goes through three stages: Step until a right difference ends the
 * routine, Done to say so, then Steps with the count. The right answer is worked out afresh from
 * the current number with StepFrom, and a right step appends its difference, which becomes the
 * next current number. Mistakes and hints change only the record and the first-try marks, so the
 * pupil can try again from the same place. MakeExercises builds a set from a seed; SummaryOf adds
 * the set up and SummaryText puts it into words.
 */
#include "Exercise.h"

#include "RoutineSheet.h"
#include "language/Translation.h"
#include "model/Mode.h"
#include "model/SeededDraw.h"
#include "model/Worksheet.h"
#include "routine/Path.h"

#include <algorithm>

namespace {

// What an exercise's own mistake says: `number` is where the routine ended
// (for a step after the end), `typed` the count as written.
std::string ExerciseSentence(ExerciseMistake mistake, const std::optional<std::string>& constant,
                             const std::string& number, const std::string& typed) {
    // Which arguments matter depends on the mistake: `number` is read for WentOn alone and `typed`
    // for StepsWrong alone, so callers pass {} for the others. Whether `constant` is set chooses
    // between the two ways a routine ends.
    switch (mistake) {
    case ExerciseMistake::WentOn:
        return constant ? Format(Translate("Practice", "The routine ended at %1: "
                                                       "press Done and count the steps."),
                                 {number})
                        : Format(Translate("Practice", "%1 came again, so the routine ended "
                                                       "there: press Done and count the steps."),
                                 {number});
    case ExerciseMistake::StoppedEarly:
        return constant
                   ? Format(Translate("Practice", "Not yet: go on until the difference is %1."),
                            {*constant})
                   : Translate("Practice", "Not yet: go on until a number of "
                                           "this exercise comes again.");
    case ExerciseMistake::StepsNotANumber:
        return Translate("Practice", "Write how many steps were needed, as a whole number.");
    case ExerciseMistake::StepsWrong:
        // The sentence without a constant has no %2, so the empty second value has no place to
        // appear in it.
        return Format(
            constant ? Translate("Practice", "Not %1: count the subtractions up to the first %2.")
                     : Translate("Practice", "Not %1: count the steps until the "
                                             "numbers reach their cycle."),
            {typed, constant.value_or("")});
    case ExerciseMistake::None:
        break;
    }
    return {};
}

// Step stays at its default here: the Mistake alone makes Right() false.
ExerciseVerdict Mistaken(ExerciseMistake mistake, std::string sentence) {
    ExerciseVerdict verdict;
    verdict.Mistake = mistake;
    verdict.Sentence = std::move(sentence);
    return verdict;
}

} // namespace

// The whole path is followed once at the start, so the count that Steps compares with is fixed
// before the pupil writes anything.
PracticeExercise::PracticeExercise(const Routine& routine, std::string start,
                                   std::optional<std::string> constant)
    : m_routine(routine), m_constant(std::move(constant)) {
    const Path path = FollowPath(routine, start);
    m_start = path.Start; // with the routine's digits, upper case
    // Number() reads the back of this list, so it must never be empty; it only grows from here.
    m_numbers = {m_start};
    m_stepsNeeded = static_cast<int>(path.Steps.size());
}

// Takes one written step. A wrong one leaves m_numbers and m_lines as they are, so the next call
// is judged against the same number; a right one moves both on and may set m_ended.
ExerciseVerdict PracticeExercise::Step(const std::string& largestFirst,
                                       const std::string& smallestFirst,
                                       const std::string& difference) {
    if (m_ended) {
        // The step recorded is StepsTaken(), and NumberAt of it gives the same number as Number()
        // here, so SentenceOf can later name the number the routine ended at.
        RecordExercise(ExerciseMistake::WentOn);
        return Mistaken(ExerciseMistake::WentOn,
                        ExerciseSentence(ExerciseMistake::WentOn, m_constant, Number(), {}));
    }
    ExerciseVerdict verdict;
    verdict.Step = CheckStep(m_routine, Number(), largestFirst, smallestFirst, difference);
    verdict.Sentence = verdict.Step.Sentence;
    // Equal sizes mean that the step under way has no answer stored yet. With two steps taken and
    // two answers, the first try makes it three; a second try finds 3 against 2 and is not stored.
    // The right step then adds a line and the sizes agree again. A try with empty fields counts as
    // the first answer too.
    if (m_firstAnswers.size() == m_lines.size()) {
        m_firstAnswers.push_back({largestFirst, smallestFirst, difference});
    }
    // The fields are checked in order up to the first wrong one: those
    // before it were right when checked.
    const int wrong = verdict.Step.Right() ? 3 : static_cast<int>(verdict.Step.Field);
    // `wrong` is the index of the first wrong field, or 3 when there is none. With index 1 wrong,
    // only field 0 is marked here, and the field after the wrong one stays unchecked.
    for (int f = 0; f < wrong; ++f) {
        m_fieldChecked[f] = true;
    }
    if (!verdict.Step.Right()) {
        if (verdict.Step.Mistake != StepMistake::Empty) { // an empty field is not yet written
            // Only a field's first check can spoil the first try, so the mark must be read before
            // it is set below. A field that was right when first checked and is then changed to
            // something wrong is still recorded as a mistake, but does not cost the first try.
            m_stepWentWrong = m_stepWentWrong || !m_fieldChecked[wrong];
            m_fieldChecked[wrong] = true;
            // The record has one string for what the verdict keeps as Character or Digit;
            // SentenceOf takes it apart again. The step number is that of the step under way, as
            // no line has been added for it yet.
            Record({StepsTaken(), verdict.Step.Mistake, ExerciseMistake::None, verdict.Step.Field,
                    verdict.Step.Column,
                    !verdict.Step.Character.empty() ? verdict.Step.Character
                    : verdict.Step.Digit != 0       ? std::string(1, verdict.Step.Digit)
                                                    : std::string()});
        }
        return verdict;
    }
    const RightStep right = StepFrom(m_routine, Number());
    // A hint that showed something sets the same flag, so a step copied from hints does not count
    // either.
    if (!m_stepWentWrong) {
        ++m_rightFirstTime;
    }
    // One entry for each line in m_lines; the flags are then cleared for the next step.
    m_rightFirstTimeEach.push_back(!m_stepWentWrong);
    m_stepWentWrong = false;
    std::fill(std::begin(m_fieldChecked), std::end(m_fieldChecked), false);
    // Every number at the routine's width, as the tooltips and the answer
    // key write it ("1000 − 0001 = 0999").
    m_lines.push_back(StepText({right.LargestFirst, right.SmallestFirst, right.Difference}));
    // The search must come before the difference is added below, or it would find itself and end
    // the routine after one step. In base 10 with two digits, 09 gives 81, 63, 27, 45 and then 09,
    // found as the start: ended after five steps. With a constant the test is made only after a
    // step, so a start of 6174 still takes one: 7641 − 1467 = 6174.
    m_ended = m_constant ? right.Difference == *m_constant
                         : std::find(m_numbers.begin(), m_numbers.end(), right.Difference) !=
                               m_numbers.end();
    m_numbers.push_back(right.Difference);
    return verdict;
}

// Worked again from the start instead of read from m_numbers, so it also answers for steps not
// taken in this object, as when a record comes from elsewhere. From 3524, step 2 gives 5432 − 2345
// = 3087, then 8730 − 0378 = 8352.
std::string PracticeExercise::NumberAt(int step) const {
    std::string number = m_start;
    for (int s = 0; s < step; ++s) {
        number = StepFrom(m_routine, number).Difference;
    }
    return number;
}

std::string PracticeExercise::SentenceOf(const RecordedMistake& mistake) const {
    if (mistake.ExerciseKind != ExerciseMistake::None) {
        return ExerciseSentence(mistake.ExerciseKind, m_constant, NumberAt(mistake.Step),
                                mistake.Character);
    }
    StepVerdict verdict;
    verdict.Mistake = mistake.StepKind;
    verdict.Field = mistake.Field;
    verdict.Column = mistake.Column;
    verdict.Character = mistake.Character;
    // A single character goes back into both Character and Digit, since the record does not say
    // which it came from; a longer one, such as a character of several bytes, leaves Digit at
    // zero.
    verdict.Digit = mistake.Character.size() == 1 ? mistake.Character[0] : '\0';
    return StepSentence(m_routine, NumberAt(mistake.Step), verdict);
}

// Pressed too soon, it only adds to the record, and the exercise goes on at the same step.
ExerciseVerdict PracticeExercise::Done() {
    if (!m_ended) {
        RecordExercise(ExerciseMistake::StoppedEarly);
        return Mistaken(ExerciseMistake::StoppedEarly,
                        ExerciseSentence(ExerciseMistake::StoppedEarly, m_constant, {}, {}));
    }
    m_done = true;
    return {};
}

// m_done is not looked at, so keeping Done before Steps is up to the caller. A wrong count can be
// answered again, and each answer is kept.
ExerciseVerdict PracticeExercise::Steps(const std::string& typedText) {
    // "5 " and a full-width "５" are 5, as a teacher reads them.
    const std::string typed = ReadField(typedText);
    m_stepsAnswers.push_back(typed);
    // Four digits at most keep std::stoi within range, and a hand-in code has room for no more in
    // a wrong count. Leading zeros are allowed: "05" is 5, while "12345" and "-1" count as no
    // number.
    if (typed.empty() || typed.size() > 4 ||
        typed.find_first_not_of("0123456789") != std::string::npos) {
        RecordExercise(ExerciseMistake::StepsNotANumber);
        return Mistaken(ExerciseMistake::StepsNotANumber,
                        ExerciseSentence(ExerciseMistake::StepsNotANumber, m_constant, {}, {}));
    }
    if (std::stoi(typed) != m_stepsNeeded) {
        RecordExercise(ExerciseMistake::StepsWrong, typed);
        return Mistaken(ExerciseMistake::StepsWrong,
                        ExerciseSentence(ExerciseMistake::StepsWrong, m_constant, {}, typed));
    }
    m_finished = true;
    return {};
}

// Gives the first field, in the order they are written, that differs from the right step. It marks
// no field as checked and records no mistake.
std::optional<FieldHint> PracticeExercise::Hint(const std::string& largestFirst,
                                                const std::string& smallestFirst,
                                                const std::string& difference) {
    if (m_done || m_ended) {
        return std::nullopt;
    }
    const RightStep step = StepFrom(m_routine, Number());
    // Begins with the difference and is replaced below if an earlier field is not right, so `hint`
    // and `written` must be changed together.
    FieldHint hint{StepField::Difference, step.Difference};
    std::string written = ReadField(difference);
    if (ReadField(largestFirst) != step.LargestFirst) {
        hint = {StepField::LargestFirst, step.LargestFirst};
        written = ReadField(largestFirst);
    } else if (ReadField(smallestFirst) != step.SmallestFirst) {
        hint = {StepField::SmallestFirst, step.SmallestFirst};
        written = ReadField(smallestFirst);
    }
    // From 3524 with 5432 written and the second field empty, the hint is 2345 and counts. With
    // all three right, it repeats the difference already there and costs nothing. Asking again
    // without filling the field counts again.
    if (written != hint.Text) { // a step shown is not a step found
        ++m_hints;
        m_stepWentWrong = true;
    }
    return hint;
}

// Mistakes are appended as they happen and StepsTaken() never falls, so their step numbers never
// go down. The hand-in code relies on this: it writes each as the distance from the one before.
void PracticeExercise::Record(RecordedMistake mistake) {
    m_mistakes.push_back(std::move(mistake));
}

// StepKind stays None; readers of the record look at ExerciseKind first.
void PracticeExercise::RecordExercise(ExerciseMistake kind, std::string named) {
    RecordedMistake mistake;
    mistake.Step = StepsTaken();
    mistake.ExerciseKind = kind;
    mistake.Character = std::move(named);
    Record(std::move(mistake));
}

namespace {

// A line for each exercise with mistakes, in the order they were made.
std::string MistakeLines(const PracticeSummary& summary) {
    // Each line brings its own line break in front, so the result can be joined straight to the
    // summary's sentence and is empty when there were no mistakes.
    std::string lines;
    for (std::size_t e = 0; e < summary.Mistakes.size(); ++e) {
        // Each kind once, in the order first made, counted when repeated.
        std::vector<std::pair<std::string, int>> counted;
        // Counted by the words shown, so mistakes in different steps, columns or digits fall
        // together: two missed borrows and an early Done give "a borrow not taken off (2), Done
        // too soon".
        for (const RecordedMistake& mistake : summary.Mistakes[e]) {
            const std::string kind = MistakeKindText(mistake);
            auto found = std::find_if(counted.begin(), counted.end(),
                                      [&kind](const auto& c) { return c.first == kind; });
            if (found == counted.end()) {
                counted.emplace_back(kind, 1);
            } else {
                ++found->second;
            }
        }
        std::string kinds;
        for (const auto& [kind, count] : counted) {
            if (!kinds.empty()) {
                kinds += ", ";
            }
            kinds += kind;
            if (count > 1) {
                kinds += " (" + std::to_string(count) + ")";
            }
        }
        // An exercise without mistakes gets no line, but the others keep their own numbers.
        if (!kinds.empty()) {
            lines += '\n';
            lines +=
                Format(Translate("Practice", "Exercise %1: %2."), {std::to_string(e + 1), kinds});
        }
    }
    return lines;
}

} // namespace

// Steps adds up the steps taken, not those needed, so an unfinished exercise counts with what was
// done of it.
PracticeSummary SummaryOf(const std::vector<PracticeExercise>& exercises, std::uint64_t seed) {
    PracticeSummary summary;
    summary.Exercises = static_cast<int>(exercises.size());
    summary.Seed = seed;
    for (const PracticeExercise& exercise : exercises) {
        summary.Finished += exercise.IsFinished() ? 1 : 0;
        summary.Steps += exercise.StepsTaken();
        summary.StepsRightFirstTime += exercise.StepsRightFirstTime();
        summary.Hints += exercise.Hints();
        // Added even when empty: the position in this list is the exercise's number in the mistake
        // lines.
        summary.Mistakes.push_back(exercise.Mistakes());
    }
    return summary;
}

std::string MistakeKindText(const RecordedMistake& mistake) {
    switch (mistake.ExerciseKind) {
    case ExerciseMistake::WentOn:
        return Translate("Practice", "a step after the end");
    case ExerciseMistake::StoppedEarly:
        return Translate("Practice", "Done too soon");
    case ExerciseMistake::StepsWrong:
        return Translate("Practice", "the steps needed counted wrong");
    case ExerciseMistake::StepsNotANumber:
        return Translate("Practice", "the steps needed not written as a number");
    case ExerciseMistake::None:
        break;
    }
    // Reached only for a step's mistake, as the exercise's own kinds have returned above.
    switch (mistake.StepKind) {
    case StepMistake::NotADigit:
        return Translate("Practice", "a character that is no digit");
    case StepMistake::LeadingZeroDropped:
        return Translate("Practice", "a leading zero left out");
    case StepMistake::LeadingZeroAdded:
        return Translate("Practice", "a digit too many");
    case StepMistake::DigitMissing:
        return Translate("Practice", "a digit missing");
    case StepMistake::DigitExtra:
        return Translate("Practice", "a digit written too often");
    case StepMistake::NotInOrder:
        return Translate("Practice", "digits out of order");
    case StepMistake::BorrowMissed:
        return Translate("Practice", "a borrow not taken off");
    case StepMistake::BorrowTwice:
        return Translate("Practice", "a borrow taken off twice");
    case StepMistake::BorrowNotLent:
        return Translate("Practice", "a 1 taken off that was not borrowed");
    case StepMistake::SmallerFromLarger:
        return Translate("Practice", "the smaller digit taken from the larger");
    case StepMistake::ColumnWrong:
        return Translate("Practice", "a column of the difference wrong");
    case StepMistake::None:
    // Step does not record an empty field, so it needs no words here.
    case StepMistake::Empty:
        break;
    }
    return {};
}

std::string SummaryText(const PracticeSummary& summary) {
    return Format(Translate("Practice", "Exercises finished: %1 of %2. Steps right at the first "
                                        "try: %3 of %4. Hints: %5. Seed: %6."),
                  {std::to_string(summary.Finished), std::to_string(summary.Exercises),
                   std::to_string(summary.StepsRightFirstTime), std::to_string(summary.Steps),
                   std::to_string(summary.Hints), std::to_string(summary.Seed)}) +
           MistakeLines(summary);
}

std::vector<PracticeExercise> MakeExercises(const Routine& routine, int count, std::uint64_t seed,
                                            const SheetMeasure& measure) {
    std::vector<PracticeExercise> exercises;
    const TMode* mode = TableMode(routine.Base, routine.Digits);
    if (mode != nullptr) {
        // Compared as text with a difference at the routine's width, which works because 495 and
        // 6174 fill their three and four digits.
        const std::string constant = std::to_string(mode->Constant);
        for (const Exercise& exercise :
             MakeWorksheet(*mode, count, seed, false, measure).Exercises) {
            exercises.emplace_back(routine, std::to_string(exercise.StartValue), constant);
        }
        return exercises;
    }
    if (!measure.Given()) {
        for (const std::string& start : DrawStarts(routine, count, seed)) {
            // No constant is given here or below, so these exercises end when a number comes
            // again.
            exercises.emplace_back(routine, start);
        }
        return exercises;
    }
    for (const Exercise& exercise :
         MakeRoutineWorksheet(routine, count, seed, false, measure).Exercises) {
        exercises.emplace_back(routine, exercise.Start);
    }
    return exercises;
}
