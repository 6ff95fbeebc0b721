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
    PracticeSet other({10, 4}, 5, 8);
    FinishRight(other);
    std::string damaged = CodeOf(first, 4);
    damaged[6] = damaged[6] == 'A' ? 'B' : 'A'; // the second group
    HandIn newer = HandInOf(first, 5);

    ClassRecord record;
    const std::string pasted =
        CodeOf(first, 3) + "\n\n  " + CodeOf(first, 3) + "\r\n" + CodeOf(other, 9) + "\n" +
        damaged + "\n" + HandInCode(newer, HandInVersion + 1) + "\n\"" + CodeOf(first, 12) + "\"\n";
    const std::vector<ClassLine> lines = record.Add(pasted);

    struct Expected {
        int line;
        bool added;
        const char* said;
    };
    const Expected expected[] = {
        {1, true, "Pupil 3 added: 1 of 5 exercises finished."},
        {3, false, "Pupil 3: this code has been added already."},
        {4, false,
         "Pupil 9: this code is of another sheet (5 exercises with 4 digits, seed 8); the class "
         "works on 5 exercises with 4 digits, seed 7."},
        {5, false, "Line 5: Group 2 does not check: a character in it was typed or read wrong."},
        {6, false, "Line 6: This code was made by a newer Numora: update Numora to read it."},
        {7, true, "Pupil 12 added: 1 of 5 exercises finished."},
    };
    ASSERT_EQ(lines.size(), std::size(expected)); // the blank line passed over, nothing else
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].line);
        EXPECT_EQ(lines[i].Line, expected[i].line);
        EXPECT_EQ(lines[i].Added, expected[i].added);
        EXPECT_FALSE(lines[i].Flagged);
        EXPECT_EQ(lines[i].Said, expected[i].said);
    }
    ASSERT_EQ(record.Set(), Fours);
    EXPECT_EQ(record.Entries().size(), 2u);

    // A code read from a picture is named by the picture where it names no pupil.
    const std::vector<ClassLine> read = record.Add({{1, "photo.jpg", damaged}});
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Said,
              "photo.jpg: Group 2 does not check: a character in it was typed or read wrong.");
}

// Variant `variant` of the class's sheet (Fours), `done` exercises worked
// right, the next begun with a step if `begun`, Done pressed too soon
// first on the exercise `tooSoon` (from 0; -1: never).
std::string Work(int pupil, int variant, int done, bool begun = false, int tooSoon = -1) {
    PracticeSet set(Fours.Of, Fours.Count, Fours.Seed, {0, 0, variant});
    for (int e = 0; e < done; ++e) {
        if (e == tooSoon) {
            set.Done();
        }
        FinishRight(set);
    }
    if (begun) {
        StepRight(set);
    }
    return CodeOf(set, pupil);
}

// A pupil who hands in twice is one pupil: a later code that goes on from
// the earlier takes its place, an older one is passed over, and two that
// differ are both kept, the later alone counted in the class's tables.
TEST(ClassRecordTest, APupilHandingInAgainIsCountedOnce) {
    struct Case {
        const char* name;
        std::string earlier;
        std::string later;
        bool added;
        const char* said;
        std::size_t entries;
        int finished; // in pupil 3's counted row
    };
    const Case cases[] = {
        {"mid-lesson, then at the end", Work(3, 2, 1, true), Work(3, 2, 3), true,
         "Pupil 3: replaced by a later hand-in, 3 of 5 exercises finished.", 1, 3},
        {"the end, then the mid-lesson code", Work(3, 2, 3), Work(3, 2, 1, true), false,
         "Pupil 3: this code is older work than the pupil's code in the class, which goes on "
         "from it.",
         1, 3},
        {"the same code twice", Work(3, 2, 2), Work(3, 2, 2), false,
         "Pupil 3: this code has been added already.", 1, 2},
        {"work that went another way", Work(3, 2, 2), Work(3, 2, 3, false, 1), true,
         "Pupil 3 has handed in other work before: both codes are kept and marked, and this "
         "later one counts.",
         2, 3},
        {"another variant", Work(3, 2, 4), Work(3, 5, 1), true,
         "Pupil 3 has handed in other work before: both codes are kept and marked, and this "
         "later one counts.",
         2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassRecord record;
        ASSERT_TRUE(record.Add(c.earlier + "\n" + Work(8, 1, 5, false, 0)).at(0).Added);
        const ClassLine line = record.Add(c.later).at(0);
        EXPECT_EQ(line.Added, c.added);
        EXPECT_EQ(line.Flagged, c.entries == 2);
        EXPECT_EQ(line.Said, c.said);
        EXPECT_EQ(record.Entries().size(), c.entries + 1);

        const ClassReport report = ReportOf(record);
        const auto counted = std::count_if(report.Pupils.begin(), report.Pupils.end(),
                                           [](const PupilReport& p) { return p.Counted; });
        EXPECT_EQ(counted, 2);
        ASSERT_EQ(report.Pupils.size(), c.entries + 1);
        const PupilReport& three = report.Pupils[c.entries - 1];
        EXPECT_TRUE(three.Counted);
        EXPECT_EQ(three.Finished, c.finished);
        EXPECT_EQ(three.Twice, c.entries == 2);
        // Every count of the tables is of pupils: never more than the two.
        for (const KindReport& kind : report.Kinds) {
            EXPECT_LE(kind.Pupils, 2);
        }
        for (const ExerciseReport& exercise : report.MostMissed) {
            EXPECT_LE(exercise.Pupils, 2);
            EXPECT_LE(exercise.Finished, 2);
        }
        const KindReport& tooSoon = report.Kinds.front(); // pupil 8's, and 3's when it counts
        EXPECT_EQ(MistakeKindName(tooSoon.Kind), "Done too soon");
        EXPECT_EQ(tooSoon.Pupils, std::string(c.name) == "work that went another way" ? 2 : 1);
    }
}

// Every variant of a sheet is one class; another routine, count, seed or
// step range is another class, refused with both named.
TEST(ClassRecordTest, TheVariantsOfASheetAreOneClass) {
    ClassRecord record;
    const std::vector<ClassLine> lines =
        record.Add(Work(4, 3, 2, false, 0) + "\n" + Work(9, 1, 1, false, 0) + "\n" + Work(2, 0, 5) +
                   "\n" + Work(6, 3, 0, true));
    ASSERT_EQ(lines.size(), 4u);
    for (const ClassLine& line : lines) {
        EXPECT_TRUE(line.Added) << line.Said;
    }

    struct Other {
        const char* name;
        PracticeSet set;
        const char* sheet;
    };
    const Other others[] = {
        {"seed", PracticeSet(Fours.Of, 5, 8, {0, 0, 3}), "5 exercises with 4 digits, seed 8"},
        {"count", PracticeSet(Fours.Of, 6, 7, {0, 0, 3}), "6 exercises with 4 digits, seed 7"},
        {"routine", PracticeSet({10, 3}, 5, 7, {0, 0, 3}), "5 exercises with 3 digits, seed 7"},
        {"steps", PracticeSet(Fours.Of, 5, 7, {2, 4, 3}),
         "5 exercises with 4 digits, seed 7, 2 to 4 steps"},
    };
    for (const Other& other : others) {
        SCOPED_TRACE(other.name);
        const ClassLine line = record.Add(CodeOf(other.set, 20)).at(0);
        EXPECT_FALSE(line.Added);
        EXPECT_EQ(line.Said, "Pupil 20: this code is of another sheet (" +
                                 std::string(other.sheet) +
                                 "); the class works on 5 exercises with 4 digits, seed 7.");
    }

    const ClassReport report = ReportOf(record);
    ASSERT_EQ(report.Variants.size(), 3u);
    EXPECT_EQ(report.Variants[2].Variant, 3);
    const TextTable pupils = PupilTable(report);
    EXPECT_EQ(pupils[0][1], "Variant");
    EXPECT_EQ(pupils[1][1], ""); // pupil 2: the sheet itself
    EXPECT_EQ(pupils[2][1], "3");
    // Done too soon on exercise 1 by pupils 4 and 9, on two variants: one
    // position, two pupils; the example is pupil 4's own exercise.
    ASSERT_EQ(report.MostMissed.size(), 1u);
    EXPECT_EQ(report.MostMissed[0].Exercise, 1);
    EXPECT_EQ(report.MostMissed[0].Pupils, 2);
    EXPECT_EQ(report.MostMissed[0].Finished, 3);
    const PracticeSet three(Fours.Of, 5, 7, {0, 0, 3});
    EXPECT_EQ(report.MostMissed[0].StepsNeeded, three.Exercises()[0].StepsNeeded());
    EXPECT_EQ(ExerciseTable(report)[0][1], "Steps needed"); // no one starting value
    ASSERT_EQ(report.Kinds.size(), 1u);
    EXPECT_EQ(report.Kinds[0].Example.Pupil, 4);
    EXPECT_EQ(report.Kinds[0].Example.Start, three.Exercises()[0].Start());
    // Each variant's starting values, by position.
    const TextTable starts = VariantTable(report);
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(starts[0], (std::vector<std::string>{"Variant", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(starts[3][0], "3");
    EXPECT_EQ(starts[3][1], three.Exercises()[0].Start());
    EXPECT_EQ(starts[1][0], "none");
    EXPECT_EQ(HeadingLines(report, {"6b", "2027-01-05"}),
              (TextTable{{"Class", "6b"},
                         {"Date", "2027-01-05"},
                         {"Sheet", "5 exercises with 4 digits, seed 7"},
                         {"Variants", "none, 1, 3"}}));
}

// "Done too soon" shows the step that was due, the one the pupil left.
TEST(ClassRecordTest, DoneTooSoonShowsTheStepThatWasDue) {
    PracticeSet set(Fours.Of, Fours.Count, Fours.Seed);
    StepRight(set);
    const std::string due = set.Current().NumberAt(1);
    set.Done();
    ClassRecord record;
    record.Add(CodeOf(set, 5));
    const MistakeExample example = ReportOf(record).Kinds.at(0).Example;
    const RightStep step = StepFrom(Fours.Of, due);
    EXPECT_EQ(example.Step, StepText({step.LargestFirst, step.SmallestFirst, step.Difference}));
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

TEST(ClassRecordTest, TheCsvSaysWhatItIsAndIsOneRowAPupilWithItsCode) {
    PracticeSet worked(Fours.Of, Fours.Count, Fours.Seed);
    FinishRight(worked);
    worked.Done(); // too soon: a mistake on the second exercise
    ClassRecord record;
    record.Add(CodeOf(worked, 7) + "\n" + CodeOf(worked, 31) + "\n" +
               CodeOf(PracticeSet(Fours.Of, 5, 7), 7)); // older work of pupil 7: passed over

    const std::string csv = ClassCsv(ReportOf(record), {"6b, maths", "2027-01-05"});
    const std::string steps = std::to_string(worked.Exercises()[0].StepsTaken());
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(csv.substr(3), "Class,\"6b, maths\"\r\n"
                             "Date,2027-01-05\r\n"
                             "Sheet,\"5 exercises with 4 digits, seed 7\"\r\n"
                             "Variants,none\r\n"
                             "\r\n"
                             "Pupil,Exercises finished (of 5),Steps,Steps right at the first try,"
                             "Hints,Mistakes,Done too soon,Note,Code\r\n"
                             "7,1," +
                                 steps + "," + steps + ",0,1,1,," + CodeOf(worked, 7) +
                                 "\r\n"
                                 "31,1," +
                                 steps + "," + steps + ",0,1,1,," + CodeOf(worked, 31) + "\r\n");
    // The codes make the class again.
    ClassRecord again;
    std::string codes;
    const TextTable pupils = PupilTable(ReportOf(record), true);
    for (std::size_t row = 1; row < pupils.size(); ++row) {
        codes += pupils[row].back() + "\n";
    }
    again.Add(codes);
    EXPECT_EQ(ClassCsv(ReportOf(again), {"6b, maths", "2027-01-05"}), csv);
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The date both faces' tests give their reports, so that the files agree.
const ReportHeading Lesson{"", "2027-01-05"};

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
    const std::string csv = ClassCsv(report, Lesson);
    if (std::getenv("NUMORA_WRITE_FIXTURES") != nullptr) {
        std::ofstream(folder + "/class-of-thirty.csv", std::ios::binary) << csv;
    }
    EXPECT_EQ(csv, FileText(folder + "/class-of-thirty.csv"));
}

// Pupil `pupil`'s lesson on variant `pupil` of a sheet of ten: some
// exercises right, others with a borrow missed, Done too soon, a hint, the
// steps counted wrong, as the pupil's number has it.
std::string LessonCode(int pupil, int exercises) {
    PracticeSet set({10, 4}, 10, 4721, {0, 0, pupil});
    for (int e = 0; e < exercises && !set.IsFinished(); ++e) {
        if ((pupil + e) % 4 == 0) {
            StepWithBorrowMistake(set, StepMistake::BorrowMissed);
        }
        if ((pupil + e) % 5 == 1) {
            set.Done();
        }
        if ((pupil * (e + 1)) % 7 == 3) {
            set.Hint("", "", "");
        }
        while (!set.Current().Ended()) {
            StepRight(set);
        }
        set.Done();
        if ((pupil + e) % 6 == 2) {
            set.Steps(std::to_string(set.Current().StepsNeeded() + 1));
        }
        set.Steps(std::to_string(set.Current().StepsNeeded()));
    }
    return CodeOf(set, pupil);
}

// Thirty pupils on thirty variants of one sheet, pupil 7 handing in
// mid-lesson and again at the end: one class, thirty pupils, each counted
// once. Both faces' tests add the same codes and hold their CSV against
// the same file; NUMORA_WRITE_FIXTURES=1 writes both files anew.
TEST(ClassRecordTest, ThirtyPupilsOnThirtyVariantsAreOneClassEachPupilOnce) {
    std::string codes;
    for (int pupil = 1; pupil <= 30; ++pupil) {
        if (pupil == 7) {
            codes += LessonCode(pupil, 2) + "\n";
        }
        codes += LessonCode(pupil, 3 + pupil % 8) + "\n";
    }
    const std::string folder = NUMORA_FIXTURES;
    const bool write = std::getenv("NUMORA_WRITE_FIXTURES") != nullptr;
    if (write) {
        std::ofstream(folder + "/class-of-thirty-variants.codes", std::ios::binary) << codes;
    }
    ASSERT_EQ(codes, FileText(folder + "/class-of-thirty-variants.codes"));

    ClassRecord record;
    const std::vector<ClassLine> lines = record.Add(codes);
    ASSERT_EQ(lines.size(), 31u);
    for (const ClassLine& line : lines) {
        EXPECT_TRUE(line.Added && !line.Flagged) << line.Said;
    }
    EXPECT_EQ(lines[7].Said, "Pupil 7: replaced by a later hand-in, 10 of 10 exercises finished.");
    const ClassReport report = ReportOf(record);
    ASSERT_EQ(report.Pupils.size(), 30u);
    ASSERT_EQ(report.Variants.size(), 30u);
    EXPECT_EQ(HeadingLines(report, Lesson)[3], (std::vector<std::string>{"Variants", "1\u201330"}));
    for (const KindReport& kind : report.Kinds) {
        EXPECT_LE(kind.Pupils, 30);
        int times = 0;
        for (const PupilReport& pupil : report.Pupils) {
            times += pupil.ByKind[static_cast<std::size_t>(kind.Kind)];
        }
        EXPECT_EQ(kind.Times, times) << MistakeKindName(kind.Kind);
    }
    for (const ExerciseReport& exercise : report.MostMissed) {
        const auto finished = std::count_if(
            report.Pupils.begin(), report.Pupils.end(),
            [&exercise](const PupilReport& p) { return p.Finished >= exercise.Exercise; });
        EXPECT_EQ(exercise.Finished, finished) << exercise.Exercise;
    }
    const std::string csv = ClassCsv(report, Lesson);
    if (write) {
        std::ofstream(folder + "/class-of-thirty-variants.csv", std::ios::binary) << csv;
    }
    EXPECT_EQ(csv, FileText(folder + "/class-of-thirty-variants.csv"));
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
    EXPECT_EQ(lines[1].Sentence, "Pupil 6 added: 2 of 5 exercises finished.");
    EXPECT_EQ(lines[1].Text, shown);
    EXPECT_TRUE(lines[2].Added);
    EXPECT_EQ(lines[3].Line, 6);
    EXPECT_FALSE(lines[3].Added);
    EXPECT_EQ(lines[3].Text, typo);
    EXPECT_EQ(lines[3].Said,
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
         "This text is too long to add at once (at most 1 MB): add the codes a class at a time."},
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
