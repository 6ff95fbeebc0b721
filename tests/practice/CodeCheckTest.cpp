#include "practice/CodeCheck.h"

#include "practice/ClassRecord.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The class's sheet: five exercises of the four-digit table from seed 7.
constexpr int Count = 5;
constexpr std::uint64_t Seed = 7;

int StepsOfFirst() {
    return PracticeSet({10, 4}, Count, Seed).Exercises()[0].StepsNeeded();
}

// Pupil 4's first exercise worked to the end without a mistake.
HandIn Honest() {
    const int steps = StepsOfFirst();
    HandIn handIn;
    handIn.Of = {10, 4};
    handIn.Count = Count;
    handIn.Seed = Seed;
    handIn.Pupil = 4;
    handIn.Work = {{steps, true, true, steps, 0, {}}};
    return handIn;
}

RecordedMistake StepMistakeAt(int step, StepMistake kind, StepField field, int column = 0,
                              std::string character = {}) {
    return {step, kind, ExerciseMistake::None, field, column, std::move(character)};
}

RecordedMistake ExerciseMistakeAt(int step, ExerciseMistake kind, std::string character = {}) {
    return {step, StepMistake::None, kind, StepField::LargestFirst, 0, std::move(character)};
}

// A code whose every group checks, made by hand to claim work no pupil on
// its sheet could have done: each is refused, saying what is impossible,
// and the class is left as it was.
TEST(CodeCheckTest, AForgedCodeIsRefusedSayingWhatIsImpossible) {
    const int steps = StepsOfFirst();
    const std::string n = std::to_string(steps);
    struct Case {
        const char* name;
        HandIn forged;
        std::string says;
    };
    std::vector<Case> cases;
    const auto forge = [&](const char* name, const std::function<void(HandIn&)>& change,
                           std::string says) {
        HandIn forged = Honest();
        change(forged);
        cases.push_back({name, forged, std::move(says)});
    };
    forge(
        "4000 steps, 20 right at the first try",
        [](HandIn& h) { h.Work[0].StepsTaken = 4000, h.Work[0].StepsRightFirstTime = 20; },
        "Exercise 1 claims 4000 steps; it has " + n + ".");
    forge(
        "finished with no step", [](HandIn& h) { h.Work[0] = {0, true, true, 0, 0, {}}; },
        "Exercise 1 is marked done after 0 of its " + n + " steps.");
    forge(
        "finished, never done", [](HandIn& h) { h.Work[0].Done = false; },
        "Exercise 1 is marked finished but not done.");
    forge(
        "the second begun before the first was finished",
        [](HandIn& h) {
            h.Work[0].Finished = false;
            h.Work.push_back({1, false, false, 1, 0, {}});
        },
        "Exercise 2 was begun before exercise 1 was finished.");
    forge(
        "a borrow in column 8 of a four-digit number",
        [](HandIn& h) {
            h.Work[0].Mistakes = {
                StepMistakeAt(0, StepMistake::BorrowMissed, StepField::Difference, 8)};
        },
        "Exercise 1 claims a mistake in column 8; its numbers have 4 digits.");
    forge(
        "the digit F in base 10",
        [](HandIn& h) {
            h.Work[0].Mistakes = {
                StepMistakeAt(0, StepMistake::DigitMissing, StepField::LargestFirst, 0, "F")};
        },
        "Exercise 1 names the digit F, which base 10 does not have.");
    forge(
        "a step's mistake after the routine ended",
        [&](HandIn& h) {
            h.Work[0].Mistakes = {
                StepMistakeAt(steps, StepMistake::NotInOrder, StepField::LargestFirst)};
        },
        "Exercise 1: its mistake 1 claims step " + std::to_string(steps + 1) +
            "; the exercise has " + n + ".");
    const std::string cannot = "Exercise 1: its mistake 1 cannot have happened in this exercise.";
    const std::pair<const char*, RecordedMistake> impossibleMistakes[] = {
        {"a field left empty, which is never recorded",
         StepMistakeAt(0, StepMistake::Empty, StepField::LargestFirst)},
        {"a borrow missed in the units, which borrow from nothing",
         StepMistakeAt(0, StepMistake::BorrowMissed, StepField::Difference, 1)},
        {"a column of an arrangement",
         StepMistakeAt(0, StepMistake::ColumnWrong, StepField::LargestFirst, 2)},
        {"the smaller digit taken from the larger in an arrangement",
         StepMistakeAt(0, StepMistake::SmallerFromLarger, StepField::SmallestFirst, 1)},
        {"a digit of the number's order in the difference",
         StepMistakeAt(0, StepMistake::NotInOrder, StepField::Difference)},
        {"a digit called no digit",
         StepMistakeAt(0, StepMistake::NotADigit, StepField::LargestFirst, 0, "7")},
        {"a step after the end before the end", ExerciseMistakeAt(0, ExerciseMistake::WentOn)},
        {"Done too soon at the end", ExerciseMistakeAt(steps, ExerciseMistake::StoppedEarly)},
        {"the right count called wrong", ExerciseMistakeAt(steps, ExerciseMistake::StepsWrong, n)},
    };
    for (const auto& [name, mistake] : impossibleMistakes) {
        forge(
            name, [&](HandIn& h) { h.Work[0].Mistakes = {mistake}; }, cannot);
    }
    forge(
        "variant 41", [](HandIn& h) { h.Variant = 41; },
        "This code claims a sheet Numora cannot make: A variant is 1 to 40, not 41.");
    forge(
        "a step range with no starting values",
        [](HandIn& h) {
            h.StepsFrom = 9;
            h.StepsTo = 9;
            h.Work.clear();
        },
        "This code claims a sheet Numora cannot make: With 4 digits, starting values need 1 to 7 "
        "steps: steps from 9 to 9 take none.");
    forge(
        "60 exercises of a two-digit base-2 sheet",
        [](HandIn& h) {
            h.Of = {2, 2};
            h.Count = 60;
            h.Work.clear();
        },
        "This code claims 60 exercises; its sheet has 2.");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string code = HandInCode(c.forged);
        ASSERT_TRUE(ReadHandInCode(code).Work) << "every group checks: " << code;
        ClassRecord record;
        const std::vector<ClassLine> lines = record.Add(HandInCode(Honest()) + "\n" + code);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_FALSE(lines[1].Added);
        EXPECT_EQ(lines[1].Sentence, c.says);
        EXPECT_EQ(record.Entries().size(), 1u);
        EXPECT_TRUE(ReportOf(record).LeftOut.empty());
    }
}

// A deterministic pupil who errs at random in every way Practice records,
// on routines of several bases and sheets made to measure: whatever they
// hand in, the check finds nothing impossible in it.
TEST(CodeCheckTest, RealWorkIsNeverRefused) {
    struct Sheet {
        Routine Of;
        int Count;
        SheetMeasure Measure;
    };
    const Sheet sheets[] = {{{10, 4}, 8, {}},       {{10, 3}, 6, {2, 5, 3}}, {{12, 5}, 4, {}},
                            {{2, 5}, 3, {}},        {{16, 3}, 4, {}},        {{7, 4}, 5, {0, 0, 2}},
                            {{10, 5}, 5, {3, 6, 0}}};
    std::uint64_t state = 2024;
    const auto next = [&state](int below) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(below));
    };
    CodeCheck check;
    int mistakes = 0;
    for (int round = 0; round < 200; ++round) {
        const Sheet& sheet = sheets[static_cast<std::size_t>(round) % std::size(sheets)];
        PracticeSet set(sheet.Of, sheet.Count, static_cast<std::uint64_t>(round), sheet.Measure);
        const int actions = next(300);
        for (int a = 0; a < actions && !set.IsFinished(); ++a) {
            const PracticeExercise& exercise = set.Current();
            const RightStep right = StepFrom(set.Of(), exercise.Number());
            std::string fields[3] = {right.LargestFirst, right.SmallestFirst, right.Difference};
            switch (next(8)) {
            case 0: { // a digit changed in one field
                std::string& field = fields[next(3)];
                field[static_cast<std::size_t>(next(static_cast<int>(field.size())))] =
                    DigitChar(next(set.Of().Base));
                break;
            }
            case 1: // a zero left out, or a character no digit
                fields[next(3)].erase(0, 1);
                fields[next(3)] += next(2) == 0 ? "x" : "\u2212";
                break;
            case 2:
                set.Hint(fields[0], fields[1], "");
                continue;
            case 3:
                set.Done();
                continue;
            case 4: // the steps counted, which both faces ask only once Done
                if (exercise.IsDone()) {
                    set.Steps(next(4) == 0 ? "many"
                                           : std::to_string(exercise.StepsNeeded() + next(3) - 1));
                }
                continue;
            default:
                break;
            }
            set.Step(fields[0], fields[1], fields[2]);
        }
        const HandIn handIn = HandInOf(set, 1 + round % MostPupil);
        for (const HandInWork& work : handIn.Work) {
            mistakes += static_cast<int>(work.Mistakes.size());
        }
        const ReadCode read = ReadHandInCode(HandInCode(handIn));
        ASSERT_TRUE(read.Work) << "round " << round << ": " << read.Sentence;
        const std::optional<std::string> problem = check.Problem(*read.Work);
        EXPECT_FALSE(problem) << "round " << round << ": " << *problem;
    }
    EXPECT_GT(mistakes, 200); // the pupil did err, and in many ways
}

// Hints and mistakes have no bound but the code's: a pupil may ask for a
// hint on a step not yet written, and on each field again.
TEST(CodeCheckTest, MoreHintsThanStepsIsRealWork) {
    PracticeSet set({10, 4}, Count, Seed);
    for (int h = 0; h < 5; ++h) {
        set.Hint("", "", "");
    }
    const HandIn handIn = HandInOf(set, 9);
    ASSERT_EQ(handIn.Work.at(0).Hints, 5);
    ASSERT_EQ(handIn.Work.at(0).StepsTaken, 0);
    EXPECT_EQ(CodeCheck().Problem(*ReadHandInCode(HandInCode(handIn)).Work), std::nullopt);
}

} // namespace
