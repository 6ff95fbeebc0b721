/*
 * Decides whether the work in a hand-in code could have been done at all on the sheet it claims.
 * Problem takes the sheet from SheetOf, which makes it once and keeps it with the right steps of
 * each exercise, then walks the exercises in order through WorkProblem and MistakeProblem. The
 * first impossibility found becomes the answer, so the checks run from coarse to fine, and the
 * later ones index by values the earlier ones have bounded. The kept sheets are the state shared
 * between calls, so even a check that finds nothing can change the object.
 */
#include "CodeCheck.h"

#include "language/Translation.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Sentence = std::optional<std::string>;

using SheetStep = CodeCheck::SheetStep;

std::string Said(int n) {
    return std::to_string(n);
}

// Pupil and work are left out, so the codes of a whole class share one made sheet. The variant
// does count here, unlike in ClassSet, because each variant has its own exercises.
bool SameSheet(const HandIn& a, const HandIn& b) {
    return a.Of == b.Of && a.Count == b.Count && a.Seed == b.Seed && a.Variant == b.Variant &&
           a.StepsFrom == b.StepsFrom && a.StepsTo == b.StepsTo;
}

const std::string& FieldText(const RightStep& step, StepField field) {
    return field == StepField::LargestFirst    ? step.LargestFirst
           : field == StepField::SmallestFirst ? step.SmallestFirst
                                               : step.Difference;
}

// Some digit written in `column` of the difference, every other column
// right, makes CheckStep say `kind` there: the borrow rule asked, not said
// again.
bool DifferenceCanBe(const Routine& routine, const SheetStep& step, StepMistake kind, int column) {
    // The column counts from 1 at the right: in 3087, column 1 is index 4 − 1 = 3, the 7. The
    // caller must have held it within 1 to the width, or the index below falls outside the text.
    const RightStep& right = step.Right;
    for (int digit = 0; digit < routine.Base; ++digit) {
        std::string written = right.Difference;
        written[written.size() - static_cast<std::size_t>(column)] = DigitChar(digit);
        const StepVerdict verdict =
            CheckStep(routine, step.Number, right.LargestFirst, right.SmallestFirst, written);
        // Both must match, since CheckStep may name another kind for the same digit, and the code
        // claims this kind in this column.
        if (verdict.Mistake == kind && verdict.Column == column) {
            return true;
        }
    }
    return false;
}

// Whether a step's mistake of this kind, in this field, naming this
// column or character, is one CheckStep can give for the step.
bool StepMistakeCanBe(const Routine& routine, const SheetStep& step,
                      const RecordedMistake& mistake) {
    const bool difference = mistake.Field == StepField::Difference;
    const std::string& right = FieldText(step.Right, mistake.Field);
    switch (mistake.StepKind) {
    case StepMistake::NotADigit: {
        // No keyboard types NUL.
        if (!IsOneCharacter(mistake.Character) || mistake.Character[0] == '\0') {
            return false;
        }
        // The character may take several bytes, so it goes through ReadField before it is judged.
        // If that leaves a single digit of the base, the pupil cannot have been told it is not
        // one.
        const std::string read = ReadField(mistake.Character);
        return read.size() != 1 || !DigitValue(read[0], routine.Base);
    }
    case StepMistake::LeadingZeroDropped:
        // A field whose right text holds no 0 has none to drop.
        return right.find('0') != std::string::npos;
    case StepMistake::LeadingZeroAdded:
        return true;
    case StepMistake::DigitMissing:
        // The two rearranged fields hold just the digits of the step's number, so a missing digit
        // must be one of those. The difference is no rearrangement, so digit and order mistakes
        // cannot occur in it.
        return !difference && step.Number.find(mistake.Character) != std::string::npos;
    case StepMistake::DigitExtra:
    case StepMistake::NotInOrder:
        return !difference;
    case StepMistake::BorrowMissed:
    case StepMistake::BorrowTwice:
    case StepMistake::BorrowNotLent:
    case StepMistake::SmallerFromLarger:
    case StepMistake::ColumnWrong:
        return difference && DifferenceCanBe(routine, step, mistake.StepKind, mistake.Column);
    case StepMistake::None:
    case StepMistake::Empty: // an empty field is not yet written: never recorded
        break;
    }
    return false;
}

bool IsColumnMistake(StepMistake kind) {
    return kind == StepMistake::BorrowMissed || kind == StepMistake::BorrowTwice ||
           kind == StepMistake::BorrowNotLent || kind == StepMistake::SmallerFromLarger ||
           kind == StepMistake::ColumnWrong;
}

// The exercise's own mistakes come where the routine puts them: a step
// after the end only at the end, Done too soon only before it, the steps
// counted only once Done.
bool ExerciseMistakeCanBe(const HandInWork& work, const RecordedMistake& mistake, int steps,
                          int stepsNeeded) {
    // Steps count from 0, so a mistake made after the last step carries the number of steps
    // itself. In an exercise of 3 steps, going on too far is at 3, and stopping early is below 3.
    switch (mistake.ExerciseKind) {
    case ExerciseMistake::WentOn:
        return mistake.Step == steps;
    case ExerciseMistake::StoppedEarly:
        return mistake.Step < steps;
    case ExerciseMistake::StepsWrong:
        // The order of these tests matters: the text must be known to be digits before std::stoi
        // reads it, or that could throw, and four digits at most keep the value within an int. A
        // count equal to the steps needed is no mistake, so it is refused too.
        return mistake.Step == steps && work.Done && !mistake.Character.empty() &&
               mistake.Character.size() <= 4 &&
               mistake.Character.find_first_not_of("0123456789") == std::string::npos &&
               std::stoi(mistake.Character) != stepsNeeded;
    case ExerciseMistake::StepsNotANumber:
        return mistake.Step == steps && work.Done;
    case ExerciseMistake::None:
        break;
    }
    return false;
}

Sentence MistakeProblem(const Routine& routine, const std::vector<SheetStep>& steps,
                        int stepsNeeded, const HandInWork& work, const RecordedMistake& mistake,
                        int exercise, int number) {
    const std::string where = Said(exercise);
    const int stepCount = static_cast<int>(steps.size());
    const auto cannot = [&] {
        return Format(Translate("CodeCheck", "Exercise %1: its mistake %2 cannot have happened "
                                             "in this exercise."),
                      {where, Said(number)});
    };
    // The exercise's own mistakes are settled first, because theirs may stand at the step count,
    // which the range test for a step's mistake below would refuse.
    if (mistake.ExerciseKind != ExerciseMistake::None) {
        return ExerciseMistakeCanBe(work, mistake, stepCount, stepsNeeded) ? Sentence() : cannot();
    }
    // The step is from 0 and is said from 1: a mistake at step 3 of a 3-step exercise reads as a
    // claim of step 4. Past this test the step is a valid index into the steps.
    if (mistake.Step < 0 || mistake.Step >= stepCount) {
        return Format(Translate("CodeCheck", "Exercise %1: its mistake %2 claims step %3; the "
                                             "exercise has %4."),
                      {where, Said(number), Said(mistake.Step + 1), Said(stepCount)});
    }
    // This must come before StepMistakeCanBe, which uses the column as a place in the difference.
    // With 4 digits, columns 1 to 4 pass.
    if (IsColumnMistake(mistake.StepKind) &&
        (mistake.Column < 1 || mistake.Column > routine.Digits)) {
        return Format(Translate("CodeCheck", "Exercise %1 claims a mistake in column %2; its "
                                             "numbers have %3 digits."),
                      {where, Said(mistake.Column), Said(routine.Digits)});
    }
    if ((mistake.StepKind == StepMistake::DigitMissing ||
         mistake.StepKind == StepMistake::DigitExtra) &&
        (mistake.Character.size() != 1 || !DigitValue(mistake.Character[0], routine.Base))) {
        return Format(Translate("CodeCheck", "Exercise %1 names the digit %2, which base %3 does "
                                             "not have."),
                      {where, mistake.Character, Said(routine.Base)});
    }
    return StepMistakeCanBe(routine, steps[static_cast<std::size_t>(mistake.Step)], mistake)
               ? Sentence()
               : cannot();
}

// An exercise still under way is allowed. Of 7 steps, 8 taken is refused, and so is Done after 5,
// but 5 taken without Done passes. Finished needs Done, and so all the steps.
Sentence WorkProblem(const Routine& routine, const std::vector<SheetStep>& steps, int stepsNeeded,
                     const HandInWork& work, int exercise) {
    const std::string where = Said(exercise);
    const int stepCount = static_cast<int>(steps.size());
    if (work.StepsTaken > stepCount) {
        return Format(Translate("CodeCheck", "Exercise %1 claims %2 steps; it has %3."),
                      {where, Said(work.StepsTaken), Said(stepCount)});
    }
    // Done is taken only once the routine has ended, and the count only once Done.
    if (work.Done && work.StepsTaken < stepCount) {
        return Format(Translate("CodeCheck", "Exercise %1 is marked done after %2 of its %3 "
                                             "steps."),
                      {where, Said(work.StepsTaken), Said(stepCount)});
    }
    if (work.Finished && !work.Done) {
        return Format(Translate("CodeCheck", "Exercise %1 is marked finished but not done."),
                      {where});
    }
    for (std::size_t m = 0; m < work.Mistakes.size(); ++m) {
        if (Sentence problem = MistakeProblem(routine, steps, stepsNeeded, work, work.Mistakes[m],
                                              exercise, static_cast<int>(m) + 1)) {
            return problem;
        }
    }
    return std::nullopt;
}

} // namespace

// The reference points into m_sheets, and the next call may erase from it or make it grow, so it
// must not be held past that call.
const CodeCheck::Sheet& CodeCheck::SheetOf(const HandIn& handIn) {
    const auto known = std::find_if(m_sheets.begin(), m_sheets.end(), [&handIn](const Sheet& s) {
        return SameSheet(s.Claimed, handIn);
    });
    if (known != m_sheets.end()) {
        return *known;
    }
    Sheet sheet;
    sheet.Claimed = handIn;
    // The kept claim is only a key for SameSheet. Whichever pupil's code came first leaves no
    // number or work in it.
    sheet.Claimed.Pupil = 0;
    sheet.Claimed.Work.clear();
    try {
        sheet.Exercises = MakeExercises(handIn.Of, handIn.Count, handIn.Seed,
                                        {handIn.StepsFrom, handIn.StepsTo, handIn.Variant});
    } catch (const std::invalid_argument& refused) {
        // A refused sheet is kept like any other, with no exercises and so no steps, and the next
        // code that claims it gets the same reason without a second try.
        sheet.Refusal = refused.what();
    }
    // The steps a pupil writes: up to the routine's end as the exercise
    // itself tells it, which for a routine without a constant is past the
    // steps counted (the cycle is walked round until a number comes again).
    for (PracticeExercise exercise : sheet.Exercises) {
        std::vector<SheetStep> steps;
        while (!exercise.Ended()) {
            const RightStep right = StepFrom(handIn.Of, exercise.Number());
            steps.push_back({exercise.Number(), right});
            exercise.Step(right.LargestFirst, right.SmallestFirst, right.Difference);
        }
        sheet.Steps.push_back(std::move(steps));
    }
    // A class's every variant, and a few sheets of codes from other classes;
    // past those, the oldest goes.
    constexpr std::size_t MostSheets = MostVariants + 8;
    // Sheets are added one at a time, so testing for equality is enough to hold the limit. The
    // front one is the oldest made, not the longest unused: finding a sheet does not move it.
    if (m_sheets.size() == MostSheets) {
        m_sheets.erase(m_sheets.begin());
    }
    m_sheets.push_back(std::move(sheet));
    return m_sheets.back();
}

std::optional<std::string> CodeCheck::Problem(const HandIn& handIn) {
    const Sheet& sheet = SheetOf(handIn);
    // Refusal comes first: a refused sheet has no exercises, and the count test below would
    // otherwise give a less useful sentence.
    if (!sheet.Refusal.empty()) {
        return Format(Translate("CodeCheck", "This code claims a sheet Numora cannot make: %1"),
                      {sheet.Refusal});
    }
    const int made = static_cast<int>(sheet.Exercises.size());
    // The count must match exactly, while the work may be shorter, for exercises not yet begun.
    // Work no longer than the sheet keeps the indexes into its steps and exercises in range.
    if (handIn.Count != made || static_cast<int>(handIn.Work.size()) > made) {
        return Format(Translate("CodeCheck", "This code claims %1 exercises; its sheet has %2."),
                      {Said(handIn.Count), Said(made)});
    }
    for (std::size_t e = 0; e < handIn.Work.size(); ++e) {
        const int exercise = static_cast<int>(e) + 1;
        // The next exercise comes only once this one is finished.
        if (e + 1 < handIn.Work.size() && !handIn.Work[e].Finished) {
            return Format(Translate("CodeCheck", "Exercise %1 was begun before exercise %2 was "
                                                 "finished."),
                          {Said(exercise + 1), Said(exercise)});
        }
        // The steps needed are passed beside the steps themselves, since the two can differ where
        // the routine has no constant, and the pupil's count is held against the first.
        if (Sentence problem =
                WorkProblem(handIn.Of, sheet.Steps[e], sheet.Exercises[e].StepsNeeded(),
                            handIn.Work[e], exercise)) {
            return problem;
        }
    }
    return std::nullopt;
}
