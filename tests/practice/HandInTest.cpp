#include "practice/HandIn.h"

#include "GroupsThatCheck.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

RecordedMistake StepMistakeOf(int step, StepMistake kind, StepField field, int column = 0,
                              std::string character = {}) {
    return {step, kind, ExerciseMistake::None, field, column, std::move(character)};
}

RecordedMistake ExerciseMistakeOf(int step, ExerciseMistake kind, std::string character = {}) {
    RecordedMistake mistake;
    mistake.Step = step;
    mistake.ExerciseKind = kind;
    mistake.Character = std::move(character);
    return mistake;
}

// Every kind of mistake with what it names, in a set of another base.
HandIn EveryKindOfMistake() {
    HandIn handIn;
    handIn.Of = {12, 5};
    handIn.Count = 4;
    handIn.Seed = 999'999;
    handIn.Pupil = 999;
    HandInWork first{6, true, true, 2, 3, {}};
    first.Mistakes = {
        StepMistakeOf(0, StepMistake::NotADigit, StepField::LargestFirst, 0, "x"),
        StepMistakeOf(0, StepMistake::NotADigit, StepField::SmallestFirst, 0, "\u00e9"),
        StepMistakeOf(0, StepMistake::NotADigit, StepField::Difference, 0, "\u2212"),
        StepMistakeOf(1, StepMistake::LeadingZeroDropped, StepField::SmallestFirst),
        StepMistakeOf(1, StepMistake::LeadingZeroAdded, StepField::Difference),
        StepMistakeOf(2, StepMistake::DigitMissing, StepField::LargestFirst, 0, "B"),
        StepMistakeOf(2, StepMistake::DigitExtra, StepField::SmallestFirst, 0, "0"),
        StepMistakeOf(3, StepMistake::NotInOrder, StepField::LargestFirst),
        StepMistakeOf(3, StepMistake::BorrowMissed, StepField::Difference, 5),
        StepMistakeOf(4, StepMistake::BorrowTwice, StepField::Difference, 2),
        StepMistakeOf(4, StepMistake::BorrowNotLent, StepField::Difference, 3),
        StepMistakeOf(5, StepMistake::ColumnWrong, StepField::Difference, 1),
        StepMistakeOf(5, StepMistake::SmallerFromLarger, StepField::Difference, 4),
        ExerciseMistakeOf(5, ExerciseMistake::StoppedEarly),
        ExerciseMistakeOf(6, ExerciseMistake::WentOn),
        ExerciseMistakeOf(6, ExerciseMistake::StepsNotANumber),
        ExerciseMistakeOf(6, ExerciseMistake::StepsWrong, "0012"),
    };
    handIn.Work = {first, HandInWork{2, false, false, 0, 0, {}}};
    return handIn;
}

// A code as the first version wrote it: a 1 taken off that was not
// borrowed, a column wrong and the steps counted wrong.
HandIn FirstVersionWork() {
    HandIn handIn;
    handIn.Of = {10, 4};
    handIn.Count = 3;
    handIn.Seed = 2025;
    handIn.Variant = 3;
    handIn.Pupil = 12;
    HandInWork work{4, true, true, 2, 1, {}};
    work.Mistakes = {StepMistakeOf(1, StepMistake::BorrowNotLent, StepField::Difference, 3),
                     StepMistakeOf(2, StepMistake::ColumnWrong, StepField::Difference, 1),
                     ExerciseMistakeOf(4, ExerciseMistake::StepsWrong, "5")};
    handIn.Work = {work};
    return handIn;
}
constexpr char FirstVersionCode[] = "NSBR3 Q4CXV MCEQT 5CM73 TSDF6 XPB2J";

// Ten exercises of the four-digit table worked to the end with a mistake
// in each: a borrow missed, or a count one too many.
PracticeSet TenExercisesWithTenMistakes() {
    PracticeSet set({10, 4}, 10, 7);
    for (int e = 0; e < 10; ++e) {
        while (!set.Current().Ended()) {
            const RightStep step = StepFrom(set.Of(), set.Current().Number());
            set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
        }
        set.Done();
        set.Steps(std::to_string(set.Current().StepsNeeded() + 1));
        set.Steps(std::to_string(set.Current().StepsNeeded()));
    }
    return set;
}

std::string WithoutSpaces(std::string code) {
    std::erase(code, ' ');
    return code;
}

TEST(HandInTest, ARoundTripKeepsEveryKindOfMistakeAndEveryCount) {
    struct Case {
        const char* name;
        HandIn handIn;
    };
    HandIn none;
    none.Of = {10, 3};
    none.Count = 1;
    none.Seed = 0;
    none.Pupil = 1;
    HandIn largest = EveryKindOfMistake();
    largest.Seed = 999'999'999'999'999'999; // the largest a seed field takes
    largest.Variant = 40;
    largest.StepsFrom = 7;
    largest.StepsTo = 7;
    largest.Count = 60;
    PracticeSet measured({10, 4}, 5, 12, {5, 7, 3});
    measured.Done(); // too soon
    const Case cases[] = {
        {"every kind", EveryKindOfMistake()},
        {"no work at all", none},
        {"the largest seed, a variant, sixty exercises", largest},
        {"a real set", HandInOf(TenExercisesWithTenMistakes(), 17)},
        {"a sheet made to measure", HandInOf(measured, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string code = HandInCode(c.handIn);
        const ReadCode read = ReadHandInCode(code);
        ASSERT_EQ(read.Problem, CodeProblem::None) << code << ": " << read.Sentence;
        EXPECT_EQ(*read.Work, c.handIn);
    }
    EXPECT_EQ(HandInOf(measured, 2).Variant, 3);
    EXPECT_EQ(HandInOf(measured, 2).StepsTo, 7);
}

// A code of before reads as it did, and work without the kinds told apart
// since is still written as then, for a Numora of before; the smaller
// digit taken from the larger needs the second version, which the first
// never held.
TEST(HandInTest, TheSmallerDigitTakenFromTheLargerNeedsTheSecondVersionOnly) {
    const ReadCode old = ReadHandInCode(FirstVersionCode);
    ASSERT_EQ(old.Problem, CodeProblem::None) << old.Sentence;
    EXPECT_EQ(*old.Work, FirstVersionWork());
    EXPECT_EQ(HandInCode(FirstVersionWork()), FirstVersionCode);

    HandIn slip = FirstVersionWork();
    slip.Work[0].Mistakes[1].StepKind = StepMistake::SmallerFromLarger;
    const ReadCode read = ReadHandInCode(HandInCode(slip));
    ASSERT_EQ(read.Problem, CodeProblem::None) << read.Sentence;
    EXPECT_EQ(read.Work->Work[0].Mistakes[1].StepKind, StepMistake::SmallerFromLarger);
    EXPECT_EQ(read.Work->Work[0].Mistakes[1].Column, 1);
    EXPECT_EQ(*read.Work, slip);
    EXPECT_EQ(ReadHandInCode(HandInCode(slip, 1)).Problem, CodeProblem::NotACode);
}

// What the pupil types: about 100 characters for ten exercises with ten
// mistakes, in groups of five whose characters have no look-alikes.
TEST(HandInTest, TenExercisesWithTenMistakesFitInAboutAHundredCharacters) {
    const PracticeSet set = TenExercisesWithTenMistakes();
    const HandIn handIn = HandInOf(set, 17);
    ASSERT_EQ(handIn.Work.size(), 10u);
    EXPECT_EQ(handIn.Work[9].Mistakes.size(), 1u);
    EXPECT_EQ(handIn.Work[9].Mistakes[0].Character,
              std::to_string(set.Current().StepsNeeded() + 1));
    const std::string code = HandInCode(handIn);
    EXPECT_LE(code.size(), 100u) << code;
    EXPECT_EQ(code.find_first_of("01OIL"), std::string::npos) << code;
    for (std::size_t at = HandInGroup; at < code.size(); at += HandInGroup + 1) {
        EXPECT_EQ(code[at], ' ') << code;
    }
}

// Any one character changed to any other, and any two neighbours swapped,
// are found, and the group they are in is named.
TEST(HandInTest, AChangedCharacterIsFoundInItsGroup) {
    const std::string code = WithoutSpaces(HandInCode(HandInOf(TenExercisesWithTenMistakes(), 5)));
    for (std::size_t at = 0; at < code.size(); ++at) {
        const int group = static_cast<int>(at / HandInGroup) + 1;
        for (const char other : std::string(HandInAlphabet)) {
            if (other == code[at]) {
                continue;
            }
            std::string changed = code;
            changed[at] = other;
            const ReadCode read = ReadHandInCode(changed);
            ASSERT_EQ(read.Problem, CodeProblem::GroupDamaged) << changed;
            ASSERT_EQ(read.Group, group) << changed;
        }
        if (at + 1 < code.size() && (at + 1) % HandInGroup != 0 && code[at] != code[at + 1]) {
            std::string swapped = code;
            std::swap(swapped[at], swapped[at + 1]);
            const ReadCode read = ReadHandInCode(swapped);
            EXPECT_EQ(read.Problem, CodeProblem::GroupDamaged) << swapped;
            EXPECT_EQ(read.Group, group) << swapped;
        }
    }
}

TEST(HandInTest, ACodeThatIsNotWholeSaysWhatIsWrong) {
    const std::string code = HandInCode(EveryKindOfMistake());
    const std::size_t lastGroup = code.rfind(' ');
    const std::string lastGroupDropped = code.substr(0, lastGroup);
    const std::string secondGroupDropped = code.substr(0, 6) + code.substr(12);
    std::string lower = code;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string zero = code;
    zero[7] = '0';
    struct Case {
        std::string text;
        CodeProblem problem;
        int group;
        std::string sentence;
    };
    const Case cases[] = {
        {"", CodeProblem::Empty, 0, "Type or paste a hand-in code."},
        {" \n", CodeProblem::Empty, 0, "Type or paste a hand-in code."},
        {zero, CodeProblem::NotACodeCharacter, 2,
         "Group 2: 0 is not a character of a hand-in code."},
        {"ABCD\u00e9", CodeProblem::NotACodeCharacter, 1,
         "Group 1: \u00e9 is not a character of a hand-in code."},
        {lastGroupDropped, CodeProblem::Incomplete, 0,
         "The code ends too early: a group is missing."},
        {secondGroupDropped, CodeProblem::GroupDamaged, 2,
         "Group 2 does not check: a character in it was typed or read wrong."},
        {HandInCode(EveryKindOfMistake(), HandInVersion + 1), CodeProblem::Newer, 0,
         "This code was made by a newer Numora: update Numora to read it."},
        {lower, CodeProblem::None, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ReadCode read = ReadHandInCode(c.text);
        EXPECT_EQ(read.Problem, c.problem);
        if (c.problem != CodeProblem::Incomplete) {
            EXPECT_EQ(read.Group, c.group);
        }
        EXPECT_EQ(read.Sentence, c.sentence);
        EXPECT_EQ(read.Work.has_value(), c.problem == CodeProblem::None);
    }
}

// As pasted from a spreadsheet or a chat, or read by a phone: hyphens,
// line breaks and full-width letters between the groups are no matter.
TEST(HandInTest, ReadsACodeHoweverItIsSpaced) {
    const HandIn handIn = HandInOf(TenExercisesWithTenMistakes(), 30);
    const std::string code = HandInCode(handIn);
    std::string hyphens = code;
    std::replace(hyphens.begin(), hyphens.end(), ' ', '-');
    const std::string spaced = "  " + WithoutSpaces(code) + "\r\n";
    for (const std::string& text : {hyphens, spaced}) {
        const ReadCode read = ReadHandInCode(text);
        ASSERT_EQ(read.Problem, CodeProblem::None) << text;
        EXPECT_EQ(*read.Work, handIn);
    }
    // A full-width keyboard's first character: U+FF01 ... U+FF5E stand for ! ... ~.
    const auto fullWidth = static_cast<char32_t>(0xFF00 + code[0] - 0x20);
    const std::string first = {static_cast<char>(0xE0 | (fullWidth >> 12)),
                               static_cast<char>(0x80 | ((fullWidth >> 6) & 0x3F)),
                               static_cast<char>(0x80 | (fullWidth & 0x3F))};
    const ReadCode read = ReadHandInCode(first + code.substr(1));
    ASSERT_EQ(read.Problem, CodeProblem::None) << first;
    EXPECT_EQ(*read.Work, handIn);
}

// The same work gives the same code on any machine and on either face: the
// page's browser suite expects these two as well.
TEST(HandInTest, TheSameWorkGivesTheSameCodeOnEitherFace) {
    PracticeSet set({10, 4}, 2, 7);
    EXPECT_EQ(HandInCode(HandInOf(set, 17)), "86883 TWQ36 2T");
    const RightStep step = StepFrom(set.Of(), set.Current().Number());
    set.Step(step.LargestFirst, step.SmallestFirst, "0000");
    EXPECT_EQ(HandInCode(HandInOf(set, 17)), "8YYNK ND5KA E3XYM BB");
}

TEST(HandInTest, ShowsAndSaysTheCodeGroupByGroup) {
    EXPECT_EQ(HandInCodeLines("AAAAA BBBBB CCCCC DDDDD EEEEE FF", 2),
              "AAAAA BBBBB\nCCCCC DDDDD\nEEEEE FF");
    EXPECT_EQ(HandInCodeSpoken("4623Q EB7"), "4 6 2 3 Q, E B 7");
}

TEST(HandInTest, APupilsNumberIsOneTo999) {
    const struct {
        const char* typed;
        std::optional<int> pupil;
    } cases[] = {{"1", 1},
                 {" 999 ", 999},
                 {"007", 7},
                 {"\uff11\uff12", 12},
                 {"0", std::nullopt},
                 {"1000", std::nullopt},
                 {"", std::nullopt},
                 {"-3", std::nullopt},
                 {"2.5", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(PupilOfText(c.typed), c.pupil) << c.typed;
    }
}

// Nothing a pupil could type reads as another pupil's work: a code whose
// checks all pass by chance still fails its hash or its shape.
TEST(HandInTest, ARandomStringOfCodeCharactersIsNoCode) {
    std::uint64_t state = 12345;
    int read = 0;
    for (int trial = 0; trial < 20'000; ++trial) {
        std::string text;
        for (int i = 0; i < 30; ++i) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            text += HandInAlphabet[(state >> 33) % 31];
        }
        read += ReadHandInCode(text).Work.has_value() ? 1 : 0;
    }
    EXPECT_EQ(read, 0);
}

} // namespace

namespace {

// A character that shows nothing is named by its code point and Unicode
// name, so the teacher sees what to delete; NUL cuts nothing short.
TEST(HandInTest, AnInvisibleCharacterIsNamedSoThatItCanBeSeen) {
    const std::string code = WithoutSpaces(HandInCode(EveryKindOfMistake()));
    const struct {
        std::string character;
        const char* named;
    } cases[] = {
        {"\u200B", "U+200B ZERO WIDTH SPACE"},
        {"\u200D", "U+200D ZERO WIDTH JOINER"},
        {"\u200F", "U+200F RIGHT-TO-LEFT MARK"},
        {"\u202E", "U+202E RIGHT-TO-LEFT OVERRIDE"},
        {"\u00AD", "U+00AD SOFT HYPHEN"},
        {"\uFEFF", "U+FEFF ZERO WIDTH NO-BREAK SPACE"},
        {"\uFE0F", "U+FE0F VARIATION SELECTOR-16"},
        {"\x07", "U+0007 ALERT"},
        {"\x1B", "U+001B ESCAPE"},
        {"\u0085", "U+0085 NEXT LINE"},
        {std::string(1, '\0'), "U+0000 NULL"},
        {"\xFF", "U+FFFD REPLACEMENT CHARACTER"}, // a byte that begins no character
        {"\xE2\x80", "U+FFFD REPLACEMENT CHARACTER"},
        {"\U000E0041", "U+E0041"}, // a tag: named after what it tags
        {"\u00E9", "\u00E9"},      // one that shows is named as itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        const ReadCode read = ReadHandInCode(code.substr(0, 7) + c.character + code.substr(7));
        EXPECT_EQ(read.Problem, CodeProblem::NotACodeCharacter);
        EXPECT_TRUE(c.character.starts_with(read.Character)); // a broken one byte by byte
        EXPECT_EQ(read.Sentence,
                  std::string("Group 2: ") + c.named + " is not a character of a hand-in code.");
    }
}

// Every space Unicode has (general category Zs), as keyboards and input
// methods type them, parts groups as a space does.
TEST(HandInTest, EverySpaceSeparatorPartsGroups) {
    const HandIn handIn = EveryKindOfMistake();
    const std::string code = HandInCode(handIn);
    for (const char* space :
         {" ", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
          "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u202F", "\u205F", "\u3000"}) {
        std::string spaced;
        for (const char c : code) {
            spaced += c == ' ' ? std::string(space) : std::string(1, c);
        }
        const ReadCode read = ReadHandInCode(std::string(space) + spaced + space);
        ASSERT_EQ(read.Problem, CodeProblem::None) << spaced << ": " << read.Sentence;
        EXPECT_EQ(*read.Work, handIn);
    }
}

// Long text is read in one pass, its value made in time near its length
// (the benchmark times a megabyte); longer than any code is refused unread.
TEST(HandInTest, LongTextIsReadOrRefusedWhole) {
    const ReadCode megabyte = ReadHandInCode(GroupsThatCheck(MostPasteBytes / (HandInGroup + 1)));
    EXPECT_EQ(megabyte.Problem, CodeProblem::NotACode);
    const ReadCode longest = ReadHandInCode(std::string(MostCodeCharacters + 1, 'A'));
    EXPECT_EQ(longest.Problem, CodeProblem::TooLong);
    EXPECT_EQ(longest.Sentence, "This is longer than any hand-in code.");

    // A long code of real work reads back as it was: sixty exercises, each
    // with sixty mistakes, past the sizes the halves are split at.
    HandIn many = EveryKindOfMistake();
    many.Count = 60;
    many.Work.assign(60, many.Work[0]);
    for (HandInWork& work : many.Work) {
        while (work.Mistakes.size() < 60) {
            work.Mistakes.push_back(work.Mistakes[work.Mistakes.size() % 16]);
        }
        std::stable_sort(
            work.Mistakes.begin(), work.Mistakes.end(),
            [](const RecordedMistake& a, const RecordedMistake& b) { return a.Step < b.Step; });
    }
    const std::string code = HandInCode(many);
    ASSERT_GT(code.size(), 10'000u);
    const ReadCode read = ReadHandInCode(code);
    ASSERT_EQ(read.Problem, CodeProblem::None) << read.Sentence;
    EXPECT_EQ(*read.Work, many);
}

} // namespace
