/*
 * Checks that a class of hand-in codes survives being written to JSON, read back, sorted into
 * usable and unusable codes and written again. ClassFileText and ReadClassFile are the two ends of
 * the text format. ClassOfFile then splits the codes into a record and a list of unread ones with
 * reasons, and FileOfClass joins the two again for the next save. The sentences shown to the user
 * are compared word for word, so a change of wording there needs a change here. Sample codes and a
 * saved class come from the NUMORA_FIXTURES folder.
 */
#include "practice/ClassFile.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// One code per line, in file order. The tests index up to lesson[4], so the fixture needs at least
// five lines.
std::vector<std::string> LessonCodes() {
    std::ifstream in(std::string(NUMORA_FIXTURES) + "/class-of-thirty.codes");
    std::vector<std::string> codes;
    for (std::string line; std::getline(in, line);) {
        codes.push_back(line);
    }
    return codes;
}

// The same work as a newer Numora would write it: this one cannot read it.
std::string NewerCode(const std::string& code) {
    // Work is dereferenced unchecked, so the code passed in must be one this version can read.
    return HandInCode(*ReadHandInCode(code).Work, HandInVersion + 1);
}

// The inside of a JSON array, without its brackets: a count of 3 gives "A","A","A" and 0 gives
// nothing.
std::string CodesOf(std::size_t count) {
    std::string codes;
    for (std::size_t i = 0; i < count; ++i) {
        codes += i == 0 ? "\"A\"" : ",\"A\"";
    }
    return codes;
}

TEST(ClassFileTest, EveryNameAndCodeComesBackAsItWasWritten) {
    const std::vector<std::string> lesson = LessonCodes();
    // Reading a file does not judge its codes: blank texts, control characters and a byte that is
    // not UTF-8 must come back equal, neither trimmed nor replaced. Judging them is left to
    // ClassOfFile.
    const ClassFile files[] = {
        {"7B, Tuesday", {lesson[0], lesson[1]}},
        {"", {}},                                                    // no name, no codes
        {"Klasse \"7b\" \\ Dienstag\n\tzweite Stunde", {lesson[2]}}, // escapes
        {"七年级 २", {"", "  ", "a\nb", "\x01\x1f", "\xff not UTF-8", "\"quoted\""}},
    };
    for (const ClassFile& file : files) {
        SCOPED_TRACE(file.Name);
        const ClassFileRead read = ReadClassFile(ClassFileText(file), "7b.json");
        EXPECT_EQ(read.Problem, ClassFileProblem::None) << read.Sentence;
        EXPECT_EQ(read.Class, file);
    }
}

// What the first desktops wrote (Qt's JSON: keys sorted, no name), and a
// file as an editor may keep it.
TEST(ClassFileTest, ReadsTheFilesEarlierDesktopsWroteAndEditorsKeep) {
    const std::string code = LessonCodes()[0];
    const struct {
        std::string Text;
        ClassFile Class;
    } cases[] = {
        {"{\n    \"codes\": [\n        \"" + code +
             "\"\n    ],\n    \"kind\": \"numora-class\",\n    \"version\": 1\n}\n",
         {"", {code}}},
        {"\xEF\xBB\xBF{\"kind\":\"numora-class\",\"version\":1,\"codes\":["
         "\"\\u4e03\\ud83d\\ude00\\/"
         "\"],\"name\":\"6b\",\"note\":{\"by\":[true,false,null,-1.5e3]}}",
         {"6b", {"七\xF0\x9F\x98\x80/"}}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const ClassFileRead read = ReadClassFile(text, "6b.json");
        EXPECT_EQ(read.Problem, ClassFileProblem::None) << read.Sentence;
        EXPECT_EQ(read.Class, expected);
    }
}

TEST(ClassFileTest, AFileItCannotTakeIsRefusedWithItsOwnReason) {
    const std::string whole = ClassFileText({"6b", LessonCodes()});
    const std::string kind = R"({"kind": "numora-class", )";
    // Bytes in the sentences count from 1. The prefix above is 25 bytes long, so in the "A" "B"
    // case the second text's opening quote is byte 54, and in the "A\q" case the q is byte 53. In
    // the last case the 64th bracket, byte 69, is refused: with the object around it, that is the
    // 65th level of nesting. Version 2 has no codes at all and still counts as newer, so the
    // version must be judged before the codes are looked for.
    const struct {
        std::string Text;
        ClassFileProblem Problem;
        std::string Sentence;
    } cases[] = {
        {"Pupil,Finished\r\n1,5\r\n", ClassFileProblem::NotAClass,
         "6b.json is not a Numora class file."},
        {R"({"codes": ["86883 TWQ36 2T"]})", ClassFileProblem::NotAClass,
         "6b.json is not a Numora class file."},
        {R"({"kind": "numora-survey", "codes": []})", ClassFileProblem::NotAClass,
         "6b.json is not a Numora class file."},
        {whole.substr(0, whole.size() / 2), ClassFileProblem::EndsEarly,
         "6b.json is damaged: it ends too early, as a file cut off in copying does."},
        {"", ClassFileProblem::EndsEarly,
         "6b.json is damaged: it ends too early, as a file cut off in copying does."},
        {kind + R"("version": 1, "codes": ["A" "B"]})", ClassFileProblem::Damaged,
         "6b.json is damaged: it cannot be read past byte 54."},
        {kind + R"("version": 1, "codes": ["A\q"]})", ClassFileProblem::Damaged,
         "6b.json is damaged: it cannot be read past byte 53."},
        {kind + R"("version": 1, "codes": ["A", 7]})", ClassFileProblem::Damaged,
         "6b.json is damaged: its name or its codes are not texts as Numora writes them."},
        {kind + R"("version": 1, "name": 7, "codes": []})", ClassFileProblem::Damaged,
         "6b.json is damaged: its name or its codes are not texts as Numora writes them."},
        {kind + R"("version": 1})", ClassFileProblem::Damaged,
         "6b.json is damaged: its name or its codes are not texts as Numora writes them."},
        {kind + R"("version": 2, "classes": []})", ClassFileProblem::Newer,
         "6b.json was saved by a newer Numora: update Numora to open it."},
        {kind + R"("version": 1.5, "codes": []})", ClassFileProblem::Newer,
         "6b.json was saved by a newer Numora: update Numora to open it."},
        {kind + R"("codes": [)" + CodesOf(MostClassCodes + 1) + "]}",
         ClassFileProblem::TooManyCodes,
         "6b.json holds 10001 codes: a class file holds at most "
         "10000."},
        {kind + std::string(MostClassFileBytes, ' ') + R"("codes": []})",
         ClassFileProblem::TooLarge,
         "6b.json is too large for a class file: a class file holds at most 4 MB."},
        {std::string(1000, '[') + std::string(1000, ']'), ClassFileProblem::NotAClass,
         "6b.json is not a Numora class file."},
        {"{\"a\":" + std::string(1000, '[') + std::string(1000, ']') + "}",
         ClassFileProblem::Damaged, "6b.json is damaged: it cannot be read past byte 69."},
    };
    for (const auto& [text, problem, sentence] : cases) {
        // Cut to 80 characters, since one of the texts is over 4 MB.
        SCOPED_TRACE(text.substr(0, 80));
        const ClassFileRead read = ReadClassFile(text, "6b.json");
        EXPECT_EQ(read.Problem, problem);
        EXPECT_EQ(read.Sentence, sentence);
        // A refused file hands over no codes, not even those read before the fault was met.
        EXPECT_TRUE(read.Class.Codes.empty());
    }
    // The limits are inclusive: a file of exactly the most bytes, or with exactly the most codes,
    // is taken. An empty sentence means no refusal.
    EXPECT_EQ(ClassFileSizeRefusal(MostClassFileBytes, "6b.json"), "");
    EXPECT_NE(ClassFileSizeRefusal(MostClassFileBytes + 1, "6b.json"), "");
    const std::string full = kind + R"("codes": [)" + CodesOf(MostClassCodes) + "]}";
    EXPECT_EQ(ReadClassFile(full, "6b.json").Class.Codes.size(), MostClassCodes);
}

// A code this Numora cannot read stays in the class, said why, and is
// written back as it stood through every save.
TEST(ClassFileTest, ACodeThatCannotBeReadIsKeptUnchangedThroughAnAdd) {
    const std::vector<std::string> lesson = LessonCodes();
    std::string damaged = lesson[3];
    // Picks a letter that differs from the one there, so the code is damaged whatever it held. The
    // place matters too: the sentence expected below names group 1.
    damaged[1] = damaged[1] == 'A' ? 'B' : 'A';
    const ClassFile file{
        "7B", {lesson[0], NewerCode(lesson[1]), damaged, lesson[2], "", lesson[0], "a\nb"}};

    KeptClass kept = ClassOfFile(file);
    // Of the seven codes, lesson[0] and lesson[2] enter the record. The other five are kept in
    // file order, the second lesson[0] among them as a repeat.
    ASSERT_EQ(kept.Record.Entries().size(), 2u);
    EXPECT_EQ(kept.Record.Entries()[1].Code, lesson[2]);
    const std::vector<UnreadCode> unread{
        {NewerCode(lesson[1]), ReadHandInCode(NewerCode(lesson[1])).Sentence},
        {damaged, "Group 1 does not check: a character in it was typed or read wrong."},
        {"", "Type or paste a hand-in code."},
        {lesson[0], "Pupil 30: this code has been added already."},
        {"a\nb", ReadHandInCode("a\nb").Sentence},
    };
    EXPECT_EQ(kept.Unread, unread);
    // The expected reason comes from the same function as the actual one, so an empty reason on
    // both sides would pass the comparison above.
    EXPECT_NE(unread[0].Reason, "");

    kept.Record.Add(lesson[4]);
    const ClassFileRead again =
        ReadClassFile(ClassFileText(FileOfClass(kept.Name, kept.Record, kept.Unread)), "7b.json");
    EXPECT_EQ(again.Class.Name, "7B");
    // The record's codes are written first, then the unread ones. This order keeps the repeated
    // lesson[0] behind its first copy, so reopening the file gives the same unread list with the
    // same reasons.
    EXPECT_EQ(again.Class.Codes,
              (std::vector<std::string>{lesson[0], lesson[2], lesson[4], NewerCode(lesson[1]),
                                        damaged, "", lesson[0], "a\nb"}));
    EXPECT_EQ(ClassOfFile(again.Class).Unread, unread);
}

// The class file the page's tests open and save (web/tests/e2e/class.test.ts):
// a class of thirty with a newer Numora's code and a mended one, opened and
// saved again byte for byte, as both faces write it.
TEST(ClassFileTest, TheFixturesClassIsSavedAgainByteForByte) {
    // Opened as binary so that no platform translates line ends before the byte comparison.
    std::ifstream in(std::string(NUMORA_FIXTURES) + "/class-7b.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const ClassFileRead read = ReadClassFile(text.str(), "class-7b.json");
    ASSERT_EQ(read.Problem, ClassFileProblem::None) << read.Sentence;
    const KeptClass kept = ClassOfFile(read.Class);
    EXPECT_EQ(kept.Name, "7B, Tuesday");
    EXPECT_EQ(kept.Record.Entries().size(), 30u);
    EXPECT_EQ(kept.Unread.size(), 2u);
    EXPECT_TRUE(std::any_of(kept.Unread.begin(), kept.Unread.end(), [](const UnreadCode& code) {
        return ReadHandInCode(code.Code).Problem == CodeProblem::Newer;
    })) << "the fixture's newer code must stay newer than this Numora";
    EXPECT_EQ(ClassFileText(FileOfClass(kept.Name, kept.Record, kept.Unread)), text.str());
}

TEST(ClassFileTest, ATextOverAMegabyteIsNotAdded) {
    // Exactly the limit is still accepted; 40u << 20 is 40 MB, well past it.
    EXPECT_EQ(PasteRefusal(MostPasteBytes), "");
    EXPECT_EQ(PasteRefusal(40u << 20), "This text is too long to add at once (at most 1 MB): "
                                       "add the codes a class at a time.");
    EXPECT_EQ(DeleteClassQuestion("7B, Tuesday", 28),
              "Delete the class \"7B, Tuesday\" and its 28 codes from this browser? This cannot "
              "be undone.");
}

} // namespace
