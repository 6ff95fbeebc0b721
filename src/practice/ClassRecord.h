#pragma once

#include "CodeCheck.h"
#include "HandIn.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A class's hand-in codes, as the teacher adds them through a lesson, and
// the report they make: each pupil's work, each kind of mistake across the
// class with a worked example, and the exercises most missed. A class is a
// sheet, and takes the codes of every variant of it: the variants share the
// count and each position's steps needed, so the pupils' exercises are
// compared by position. Each variant's set is made again from the seed, so
// every mistake is said as the pupil saw it. Plain C++, no Qt; both faces'
// class view stands on it.

// A sheet as a class works it: the same routine, count, seed and step
// range. Measure.Variant is always 0: every variant is the same class.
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

// One code to add, and where it came from.
struct CodeLine {
    int Line = 0;        // from 1, in the text added
    std::string Picture; // the picture it was read from, if any
    std::string Text;
    std::optional<ReadCode> Read = std::nullopt; // as CodeLinesOf read it already
    int LastLine = 0; // past Line for a code across lines, whose sentence names them
};
// The text's codes, as Add reads them: a code a line, or across lines as it
// is shown, and a text over the limits refused whole (CodesOfText).
std::vector<CodeLine> CodeLinesOf(const std::string& text);

// What became of one line of the codes added.
struct ClassLine {
    int Line = 0;     // from 1, in the text added
    std::string Text; // as it stood, spaces at the ends trimmed
    bool Added = false;
    bool Flagged = false; // added, and worth a look: the pupil has another code that differs
    int Pupil = 0;        // 0 where the code could not be read
    std::string Sentence; // why it was not added, or whose work it is
    // The sentence as the teacher is told it: by the pupil where the code
    // names one, else by the picture or the line.
    std::string Said;
};

class ClassRecord {
public:
    // Codes one a line (a column pasted from a spreadsheet, a QR code's
    // text), or across lines as shown (CodeLinesOf); blank lines are passed
    // over. A line is refused when it is no good code, claims work no pupil
    // could do on its sheet (CodeCheck), is of another sheet than the
    // class's, was added before, or is older work than its pupil's code in
    // the class. A code that goes
    // on from its pupil's earlier one replaces it; one that does not is
    // added and flagged, both kept, the later counting.
    std::vector<ClassLine> Add(const std::string& text);
    std::vector<ClassLine> Add(const std::vector<CodeLine>& lines);

    const std::vector<ClassEntry>& Entries() const { return m_entries; }
    // The class's sheet: the first good code's, none before it.
    const std::optional<ClassSet>& Set() const { return m_set; }
    // Another entry has the same pupil number.
    bool PupilTwice(int pupil) const;

private:
    ClassLine AddOne(const CodeLine& code);

    CodeCheck m_check; // the sheets codes were held against, each made once
    std::optional<ClassSet> m_set;
    std::vector<ClassEntry> m_entries;
};

// `later` is `earlier`'s work gone on: the same sheet and variant, every
// exercise as it was or carried further.
bool GoesOnFrom(const HandIn& later, const HandIn& earlier);

// The kinds of mistake the report counts, in the order it lists them: a
// step's (a character, the width, the digits, their order, the borrows,
// the smaller digit taken from the larger, a column), then the exercise's own.
inline constexpr int MistakeKinds = 15;
int MistakeKindOf(const RecordedMistake& mistake);
// A kind's few words, as the Practice summary says them.
std::string MistakeKindName(int kind);

struct PupilReport {
    int Pupil = 0;
    int Variant = 0;
    bool Twice = false;  // another code of the class has this number
    bool Counted = true; // the pupil's latest code: the one the class's counts take
    std::string Code;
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
    int Variant = 0;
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
    int Times = 0;  // by them, each pupil's latest code once
    MistakeExample Example;
};

struct ExerciseReport {
    int Exercise = 0;  // from 1: the position, the same in every variant
    std::string Start; // with one variant in the class; else each variant's in Variants
    int StepsNeeded = 0;
    int Mistakes = 0;
    int Pupils = 0; // with a mistake in it
    int Finished = 0;
};

// A variant's starting values, exercise by exercise.
struct VariantStarts {
    int Variant = 0;
    std::vector<std::string> Starts;
};

struct ClassReport {
    std::optional<ClassSet> Set;
    std::vector<VariantStarts> Variants;    // those the pupils worked, in order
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

using TextTable = std::vector<std::vector<std::string>>;

// The report's pupil rows as a table of texts: a header row, then a row a
// pupil, numbers as plain integers (a workbook stores them as numbers);
// `codes`: each pupil's code as the last column, so that a saved report
// makes the class again.
TextTable PupilTable(const ClassReport& report, bool codes = false);
TextTable KindTable(const ClassReport& report);
TextTable ExerciseTable(const ClassReport& report);
// A row a variant, a column an exercise: each variant's starting values.
TextTable VariantTable(const ClassReport& report);

// What a report says it is, as its face knows it.
struct ReportHeading {
    std::string Class; // the class's name; empty: "Untitled class"
    std::string Date;  // as the face writes today's date: 2027-01-05
};
// The lines above a report's tables: the class, the date, the sheet and
// its variants, each a label and its value.
TextTable HeadingLines(const ClassReport& report, const ReportHeading& heading);
// "Class: 6b", a heading line as printed.
std::string HeadingLineText(const std::vector<std::string>& line);
// The heading lines, a blank row, then the pupil table with its codes: the
// CSV's rows and a workbook's first sheet.
TextTable PupilSheet(const ClassReport& report, const ReportHeading& heading);

// The pupil sheet as CSV: UTF-8 with its byte order mark (so a spreadsheet
// does not guess another encoding), commas, CRLF, numbers unquoted.
std::string ClassCsv(const ClassReport& report, const ReportHeading& heading);
