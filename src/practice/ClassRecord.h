#pragma once

#include "HandIn.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A class's hand-in codes, as the teacher adds them through a lesson, and
// the report they make: each pupil's work, each kind of mistake across the
// class with a worked example, and the exercises most missed. The set is
// made again from the first good code's seed, so every mistake is said as
// the pupil saw it. Plain C++, no Qt; both faces' class view stands on it.

// A set as a class works it: the same routine, count, seed and variant.
struct ClassSet {
    Routine Of;
    int Count = 0;
    std::uint64_t Seed = 0;
    SheetMeasure Measure;

    friend bool operator==(const ClassSet&, const ClassSet&) = default;
};
ClassSet SetOf(const HandIn& handIn);
// "10 exercises with 4 digits, seed 7" or "… in base 12 with 3 digits …".
std::string SetName(const ClassSet& set);

struct ClassEntry {
    std::string Code; // groups apart by a space
    HandIn Work;
};

// What became of one line of the codes added.
struct ClassLine {
    int Line = 0;     // from 1, in the text added
    std::string Text; // as it stood, spaces at the ends trimmed
    bool Added = false;
    bool Flagged = false; // added, and worth a look: a pupil number handed in before
    std::string Sentence; // why it was not added, or whose work it is
};

class ClassRecord {
public:
    // Codes one a line (a column pasted from a spreadsheet, a QR code's
    // text); blank lines are passed over. A line is refused when it is no
    // good code, is of another set than the class's, or was added before;
    // a pupil number already in the class is added and flagged, both codes
    // kept apart.
    std::vector<ClassLine> Add(const std::string& text);

    const std::vector<ClassEntry>& Entries() const { return m_entries; }
    // The class's set: the first good code's, none before it.
    const std::optional<ClassSet>& Set() const { return m_set; }
    // Another entry has the same pupil number.
    bool PupilTwice(int pupil) const;

private:
    std::optional<ClassSet> m_set;
    std::vector<ClassEntry> m_entries;
};

// The kinds of mistake the report counts, in the order it lists them: a
// step's (a character, the width, the digits, their order, the borrows,
// a column), then the exercise's own.
inline constexpr int MistakeKinds = 14;
int MistakeKindOf(const RecordedMistake& mistake);
// A kind's few words, as the Practice summary says them.
std::string MistakeKindName(int kind);

struct PupilReport {
    int Pupil = 0;
    bool Twice = false; // another code of the class has this number
    int Finished = 0;
    int Steps = 0;
    int StepsRightFirstTime = 0;
    int Hints = 0;
    int Mistakes = 0;
    std::array<int, MistakeKinds> ByKind{};
};

// One mistake of the class worked out: the step as it should be, what the
// code tells of what was written ("…97": the columns right of the wrong
// one were right; "" where it does not say), what is right, the sentence.
struct MistakeExample {
    int Pupil = 0;
    int Exercise = 0;  // from 1
    std::string Start; // the exercise's starting value
    std::string Step;  // "5432 − 2345 = 3087", or empty for the steps needed
    std::string Written;
    std::string Right;
    std::string Sentence;
};

struct KindReport {
    int Kind = 0;
    int Pupils = 0; // how many pupils made it
    int Times = 0;
    MistakeExample Example;
};

struct ExerciseReport {
    int Exercise = 0; // from 1
    std::string Start;
    int Mistakes = 0;
    int Pupils = 0; // with a mistake in it
    int Finished = 0;
};

struct ClassReport {
    std::optional<ClassSet> Set;
    std::vector<PupilReport> Pupils;        // by pupil number
    std::vector<KindReport> Kinds;          // by pupils, then times, then kind
    std::vector<ExerciseReport> MostMissed; // those with mistakes, most first
    // The kinds someone made, in MistakeKindOf's order: the pupil rows'
    // columns.
    std::vector<int> KindsMade;
    // Codes the report could not work out, each said in a sentence; the
    // rest are reported without them.
    std::vector<std::string> LeftOut;
};
ClassReport ReportOf(const ClassRecord& record);

// The report's pupil rows as a table of texts: a header row, then a row a
// pupil, numbers as plain integers (a workbook stores them as numbers).
std::vector<std::vector<std::string>> PupilTable(const ClassReport& report);
std::vector<std::vector<std::string>> KindTable(const ClassReport& report);
std::vector<std::vector<std::string>> ExerciseTable(const ClassReport& report);

// The pupil table as CSV: UTF-8 with its byte order mark (so a spreadsheet
// does not guess another encoding), commas, CRLF, numbers unquoted.
std::string ClassCsv(const ClassReport& report);
