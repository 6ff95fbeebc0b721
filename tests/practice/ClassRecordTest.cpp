#include "practice/ClassRecord.h"

#include "routine/Path.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// A difference with one digit changed that CheckStep calls `kind`, found by
// trying every change: the test does not restate the borrow rule.
std::optional<std::string> WrongDifference(const Routine& routine, const std::string& number,
                                           StepMistake kind) {
    const RightStep right = StepFrom(routine, number);
    for (std::size_t at = 0; at < right.Difference.size(); ++at) {
        for (char digit : std::string("0123456789")) {
            std::string written = right.Difference;
            written[at] = digit;
            if (CheckStep(routine, number, right.LargestFirst, right.SmallestFirst, written)
                    .Mistake == kind) {
                return written;
            }
        }
    }
    return std::nullopt;
}

void StepRight(PracticeSet& set) {
    const RightStep step = StepFrom(set.Of(), set.Current().Number());
    set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
}

void FinishRight(PracticeSet& set) {
    while (!set.Current().Ended()) {
        StepRight(set);
    }
    set.Done();
    set.Steps(std::to_string(set.Current().StepsNeeded()));
}

// What a pupil saw for a mistake, and what was written.
struct Seen {
    std::string Sentence;
    std::string Written;
};

// The first step of the current exercise written with a borrow mistake,
// if its number has one of that kind, then put right.
std::optional<Seen> StepWithBorrowMistake(PracticeSet& set, StepMistake kind) {
    const std::string number = set.Current().Number();
    const auto written = WrongDifference(set.Of(), number, kind);
    if (!written) {
        return std::nullopt;
    }
    const RightStep right = StepFrom(set.Of(), number);
    const ExerciseVerdict verdict = set.Step(right.LargestFirst, right.SmallestFirst, *written);
    return Seen{verdict.Sentence, *written};
}

const ClassSet Fours{{10, 4}, 5, 7, 0};

std::string CodeOf(const PracticeSet& set, int pupil) {
    return HandInCode(HandInOf(set, pupil));
}

TEST(ClassRecordTest, EveryLineIsAddedOrRefusedWithItsReason) {
    PracticeSet first(Fours.Of, Fours.Count, Fours.Seed);
    FinishRight(first);
    PracticeSet again = first;
    StepRight(again);
    PracticeSet other({10, 4}, 5, 8);
    FinishRight(other);
    std::string damaged = CodeOf(first, 4);
    damaged[6] = damaged[6] == 'A' ? 'B' : 'A'; // the second group
    HandIn newer = HandInOf(first, 5);

    ClassRecord record;
    const std::string pasted = CodeOf(first, 3) + "\n\n  " + CodeOf(first, 3) + "\r\n" +
                               CodeOf(other, 9) + "\n" + damaged + "\n" +
                               HandInCode(newer, HandInVersion + 1) + "\n" + CodeOf(again, 3) +
                               "\n\"" + CodeOf(first, 12) + "\"\n";
    const std::vector<ClassLine> lines = record.Add(pasted);

    struct Expected {
        int line;
        bool added;
        bool flagged;
        const char* says;
    };
    const Expected expected[] = {
        {1, true, false, "Pupil 3: 1 of 5 exercises finished."},
        {3, false, false, "This code of pupil 3 has been added already."},
        {4, false, false,
         "This code is of another set (5 exercises with 4 digits, seed 8); the class works on "
         "5 exercises with 4 digits, seed 7."},
        {5, false, false, "Group 2 does not check: a character in it was typed or read wrong."},
        {6, false, false, "This code was made by a newer Numora: update Numora to read it."},
        {7, true, true,
         "Pupil 3 has handed in before: both codes are kept and marked, not added up."},
        {8, true, false, "Pupil 12: 1 of 5 exercises finished."},
    };
    ASSERT_EQ(lines.size(), std::size(expected)); // the blank line passed over, nothing else
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].line);
        EXPECT_EQ(lines[i].Line, expected[i].line);
        EXPECT_EQ(lines[i].Added, expected[i].added);
        EXPECT_EQ(lines[i].Flagged, expected[i].flagged);
        EXPECT_EQ(lines[i].Sentence, expected[i].says);
    }
    ASSERT_EQ(record.Set(), Fours);
    EXPECT_EQ(record.Entries().size(), 3u);
    EXPECT_TRUE(record.PupilTwice(3));
    EXPECT_FALSE(record.PupilTwice(12));

    // Both of pupil 3's codes are rows of their own, never added up.
    const ClassReport report = ReportOf(record);
    ASSERT_EQ(report.Pupils.size(), 3u);
    EXPECT_EQ(report.Pupils[0].Pupil, 3);
    EXPECT_EQ(report.Pupils[1].Pupil, 3);
    EXPECT_EQ(report.Pupils[2].Pupil, 12);
    EXPECT_TRUE(report.Pupils[0].Twice && report.Pupils[1].Twice && !report.Pupils[2].Twice);
    EXPECT_EQ(report.Pupils[0].Finished, 1);
    EXPECT_EQ(report.Pupils[1].Steps, report.Pupils[0].Steps + 1);
}

TEST(ClassRecordTest, TheReportCountsPupilsByKindAndSaysEachExampleAsThePupilSawIt) {
    // Pupil 20 misses a borrow and counts wrong; pupil 8 misses a borrow
    // twice and takes one off twice; pupil 15 makes none.
    PracticeSet twenty(Fours.Of, Fours.Count, Fours.Seed);
    std::optional<Seen> missed;
    while (!(missed = StepWithBorrowMistake(twenty, StepMistake::BorrowMissed))) {
        FinishRight(twenty); // an exercise without such a borrow: on to the next
    }
    const int missedIn = static_cast<int>(twenty.CurrentIndex()) + 1;
    FinishRight(twenty);
    while (!twenty.Current().Ended()) {
        StepRight(twenty);
    }
    twenty.Done();
    const std::string wrongCount = std::to_string(twenty.Current().StepsNeeded() + 2);
    const std::string countSaid = twenty.Steps(wrongCount).Sentence;

    PracticeSet eight(Fours.Of, Fours.Count, Fours.Seed);
    int borrowsMissed = 0;
    std::optional<Seen> twice;
    while (eight.CurrentIndex() + 1 < eight.Exercises().size() && (borrowsMissed < 2 || !twice)) {
        if (borrowsMissed < 2 && StepWithBorrowMistake(eight, StepMistake::BorrowMissed)) {
            ++borrowsMissed;
        }
        if (!twice) {
            twice = StepWithBorrowMistake(eight, StepMistake::BorrowTwice);
        }
        FinishRight(eight);
    }
    ASSERT_EQ(borrowsMissed, 2);
    ASSERT_TRUE(twice);

    PracticeSet fifteen(Fours.Of, Fours.Count, Fours.Seed);
    FinishRight(fifteen);

    ClassRecord record;
    for (const auto& [set, pupil] : {std::pair{&twenty, 20}, {&eight, 8}, {&fifteen, 15}}) {
        ASSERT_TRUE(record.Add(CodeOf(*set, pupil)).at(0).Added);
    }
    const ClassReport report = ReportOf(record);

    ASSERT_EQ(report.Pupils.size(), 3u);
    EXPECT_EQ(report.Pupils[0].Pupil, 8);
    EXPECT_EQ(report.Pupils[1].Pupil, 15);
    EXPECT_EQ(report.Pupils[2].Pupil, 20);
    const auto kind = [](StepMistake step) {
        return static_cast<std::size_t>(MistakeKindOf({0, step, ExerciseMistake::None, {}, 0, {}}));
    };
    EXPECT_EQ(report.Pupils[0].ByKind[kind(StepMistake::BorrowMissed)], 2);
    EXPECT_EQ(report.Pupils[0].ByKind[kind(StepMistake::BorrowTwice)], 1);
    EXPECT_EQ(report.Pupils[1].Mistakes, 0);
    EXPECT_EQ(report.Pupils[2].Mistakes, 2);

    ASSERT_EQ(report.Kinds.size(), 3u);
    const KindReport& borrow = report.Kinds[0]; // made by the most pupils
    EXPECT_EQ(MistakeKindName(borrow.Kind), "a borrow not taken off");
    EXPECT_EQ(borrow.Pupils, 2);
    EXPECT_EQ(borrow.Times, 3);
    // The example is pupil 8's first (pupils in order of number), so check
    // against the mistake pupil 20 made only when it is the same exercise.
    EXPECT_EQ(borrow.Example.Pupil, 8);
    EXPECT_FALSE(borrow.Example.Written.empty());

    const auto example = [&](ExerciseMistake exercise, StepMistake step) {
        const int k = MistakeKindOf({0, step, exercise, {}, 0, {}});
        return std::find_if(report.Kinds.begin(), report.Kinds.end(),
                            [k](const KindReport& r) { return r.Kind == k; })
            ->Example;
    };
    const MistakeExample taken = example(ExerciseMistake::None, StepMistake::BorrowTwice);
    EXPECT_EQ(taken.Sentence, twice->Sentence);
    // What was written: the wrong column and those right of it, exactly.
    const std::string written = taken.Written.substr(taken.Written.rfind("…") == 0 ? 3 : 0);
    EXPECT_TRUE(twice->Written.ends_with(written)) << taken.Written << " " << twice->Written;
    EXPECT_EQ(taken.Right.size(), 4u);

    const MistakeExample counted = example(ExerciseMistake::StepsWrong, StepMistake::None);
    EXPECT_EQ(counted.Pupil, 20);
    EXPECT_EQ(counted.Sentence, countSaid);
    EXPECT_EQ(counted.Written, wrongCount);
    EXPECT_EQ(counted.Right, std::to_string(std::stoi(wrongCount) - 2));

    // Pupil 20's borrow, had it been the example, says what pupil 20 saw.
    ClassRecord alone;
    alone.Add(CodeOf(twenty, 20));
    const ClassReport own = ReportOf(alone);
    const auto ownBorrow =
        std::find_if(own.Kinds.begin(), own.Kinds.end(), [&](const KindReport& r) {
            return r.Kind == static_cast<int>(kind(StepMistake::BorrowMissed));
        });
    ASSERT_NE(ownBorrow, own.Kinds.end());
    EXPECT_EQ(ownBorrow->Example.Exercise, missedIn);
    EXPECT_EQ(ownBorrow->Example.Sentence, missed->Sentence);

    ASSERT_FALSE(report.MostMissed.empty());
    EXPECT_GE(report.MostMissed.front().Pupils, report.MostMissed.back().Pupils);
}

TEST(ClassRecordTest, TheCsvIsOneRowAPupilWithNumbersAsNumbers) {
    PracticeSet worked(Fours.Of, Fours.Count, Fours.Seed);
    FinishRight(worked);
    worked.Done(); // too soon: a mistake on the second exercise
    ClassRecord record;
    record.Add(CodeOf(worked, 7) + "\n" + CodeOf(worked, 31) + "\n" +
               CodeOf(PracticeSet(Fours.Of, 5, 7), 7));

    const std::string csv = ClassCsv(ReportOf(record));
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(csv.substr(3),
              "Pupil,Exercises finished (of 5),Steps,Steps right at the first try,Hints,"
              "Mistakes,Done too soon,Note\r\n"
              "7,1," +
                  std::to_string(worked.Exercises()[0].StepsTaken()) + "," +
                  std::to_string(worked.Exercises()[0].StepsTaken()) +
                  ",0,1,1,number handed in twice\r\n"
                  "7,0,0,0,0,0,0,number handed in twice\r\n"
                  "31,1," +
                  std::to_string(worked.Exercises()[0].StepsTaken()) + "," +
                  std::to_string(worked.Exercises()[0].StepsTaken()) + ",0,1,1,\r\n");
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A lesson's thirty codes (ten exercises each, borrows missed, zeros left
// out, digits missing, counts wrong, hints) make the report the page makes
// of them: its test holds its CSV against the same file.
// NUMORA_WRITE_FIXTURES=1 writes the file anew after a deliberate change.
TEST(ClassRecordTest, AClassOfThirtyGivesTheReportThePageGivesToo) {
    const std::string folder = NUMORA_FIXTURES;
    ClassRecord record;
    const std::vector<ClassLine> lines = record.Add(FileText(folder + "/class-of-thirty.codes"));
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_TRUE(std::all_of(lines.begin(), lines.end(),
                            [](const ClassLine& l) { return l.Added && !l.Flagged; }));
    const ClassReport report = ReportOf(record);
    ASSERT_EQ(report.Pupils.size(), 30u);
    for (std::size_t p = 0; p < 30; ++p) {
        EXPECT_EQ(report.Pupils[p].Pupil, static_cast<int>(p) + 1);
        int byKind = 0;
        for (int count : report.Pupils[p].ByKind) {
            byKind += count;
        }
        EXPECT_EQ(byKind, report.Pupils[p].Mistakes);
    }
    const std::string csv = ClassCsv(report);
    if (std::getenv("NUMORA_WRITE_FIXTURES") != nullptr) {
        std::ofstream(folder + "/class-of-thirty.csv", std::ios::binary) << csv;
    }
    EXPECT_EQ(csv, FileText(folder + "/class-of-thirty.csv"));
}

// A code typed as the screen shows it, in lines of four groups, is one
// code; lines that seem to be one but do not read together are refused
// together, saying so; codes one a line around them are read as ever.
TEST(ClassRecordTest, ACodeTypedAcrossLinesIsReadAsOne) {
    PracticeSet worked(Fours.Of, Fours.Count, Fours.Seed);
    FinishRight(worked);
    FinishRight(worked);
    while (CodeOf(worked, 6).size() < 8 * (HandInGroup + 1)) {
        worked.Done(); // too soon: the code grows by a mistake
    }
    PracticeSet other(Fours.Of, Fours.Count, Fours.Seed);
    FinishRight(other);
    const std::string shown = HandInCodeLines(CodeOf(worked, 6));
    ASSERT_EQ(std::count(shown.begin(), shown.end(), '\n'), 2) << shown; // three lines
    std::string typo = shown;
    const std::size_t secondLine = typo.find('\n') + 1;
    typo[secondLine + 7] = typo[secondLine + 7] == 'A' ? 'B' : 'A'; // its group 6

    ClassRecord record;
    const std::vector<ClassLine> lines =
        record.Add(CodeOf(other, 1) + "\n" + shown + "\n" + CodeOf(other, 2) + "\n" + typo + "\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].Added);
    EXPECT_EQ(lines[1].Line, 2);
    EXPECT_TRUE(lines[1].Added) << lines[1].Sentence;
    EXPECT_EQ(lines[1].Sentence, "Pupil 6: 2 of 5 exercises finished.");
    EXPECT_EQ(lines[1].Text, shown);
    EXPECT_TRUE(lines[2].Added);
    EXPECT_EQ(lines[3].Line, 6);
    EXPECT_FALSE(lines[3].Added);
    EXPECT_EQ(lines[3].Text, typo);
    EXPECT_EQ(lines[3].Sentence,
              "Lines 6 to 8 seem to be one code across lines; read together: Group 6 does not "
              "check: a character in it was typed or read wrong.");
    EXPECT_EQ(record.Entries().size(), 3u);
}

// More than a class view takes at once is refused whole, before any of it
// is read; what the faces show says how much it takes.
TEST(ClassRecordTest, APasteOverTheLimitsIsRefusedWhole) {
    PracticeSet worked(Fours.Of, Fours.Count, Fours.Seed);
    FinishRight(worked);
    std::string many;
    for (int c = 0; c <= MostPasteCodes; ++c) {
        many += CodeOf(worked, 1 + c % MostPupil) + "\n";
    }
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {std::string(MostPasteBytes + 1, ' '),
         "A class view takes at most 1 MB of codes at once: add them in parts."},
        {many, "A class view takes at most 10,000 codes at once: add them in parts."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        ClassRecord record;
        const std::vector<ClassLine> lines = record.Add(c.text);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_FALSE(lines[0].Added);
        EXPECT_EQ(lines[0].Text, "");
        EXPECT_EQ(lines[0].Sentence, c.says);
        EXPECT_TRUE(record.Entries().empty());
    }
}

} // namespace
