#pragma once

#include "CharacterNames.h"
#include "PracticeSet.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A pupil's work on a Practice set as a short code the pupil shows or
// types, and back: the set (routine, count, seed, variant), the pupil's
// number, and for each exercise begun how far it got and every mistake.
// The set itself is not carried: it is made again from its seed, and the
// routine worked again says what each mistake was about. Plain C++, no Qt.
//
// The text is in groups of five characters from an alphabet without
// look-alikes (no 0, O, 1, I or L): four carry the work, the fifth checks
// them and the group's place, so a character mistyped or misread is found
// and its group named. The last group may be shorter.

inline constexpr int FewestPupil = 1;
inline constexpr int MostPupil = 999;
// The newest version of the code this Numora reads and writes: a newer
// Numora may write what this one cannot read. Version 2 holds the mistakes
// told apart since the first; a code without them is still written as 1.
inline constexpr int HandInVersion = 2;
inline constexpr char HandInAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int HandInGroup = 5; // four characters of work and their check
static_assert(sizeof HandInAlphabet - 1 == 31, "a prime number of characters");

// One exercise's work as handed in.
struct HandInWork {
    int StepsTaken = 0;
    bool Done = false;
    bool Finished = false;
    int StepsRightFirstTime = 0;
    int Hints = 0;
    std::vector<RecordedMistake> Mistakes;

    friend bool operator==(const HandInWork&, const HandInWork&) = default;
};

struct HandIn {
    Routine Of;
    int Count = 0;
    std::uint64_t Seed = 0;
    int Variant = 0;   // 0: a sheet without variants
    int StepsFrom = 0; // a sheet of these steps only; 0 and 0: any
    int StepsTo = 0;
    int Pupil = 0; // FewestPupil ... MostPupil
    // The exercises begun, from the first; those after are untouched.
    std::vector<HandInWork> Work;

    friend bool operator==(const HandIn&, const HandIn&) = default;
};

// The work on `set` so far, handed in by pupil number `pupil`.
HandIn HandInOf(const PracticeSet& set, int pupil);

// The code, groups apart by a space: "7KQ2M 9XPA3 …", in the first version
// that holds the work. (A `version` other than 0 makes the code another
// Numora would write, for the tests.)
std::string HandInCode(const HandIn& handIn, int version = 0);

// The code in lines of `groups` groups, for a screen or a sheet.
std::string HandInCodeLines(const std::string& code, int groups = 4);
// The code as a screen reader should say it, group by group and character
// by character: "4 6 2 3 Q, E B 7 2 X, …".
std::string HandInCodeSpoken(const std::string& code);

// A pupil's number as typed (full-width digits and spaces at the ends as a
// field reads them); none unless FewestPupil ... MostPupil.
std::optional<int> PupilOfText(const std::string& typed);
// What a number must be, said when it is not.
std::string PupilNumberRule();
// A class's sheet in `variants` variants (0: none) gives each pupil one by
// number, in turn: pupil n works variant ((n - 1) mod variants) + 1, so
// neighbours by number work different sheets and the same number always
// the same. 0 without variants.
int VariantOfPupil(int pupil, int variants);

enum class CodeProblem {
    None,
    Empty,
    NotACodeCharacter, // Group and Character name it
    GroupDamaged,      // Group: its check does not hold
    Incomplete,        // a group or more missing at the end
    NotACode,          // every group holds, yet it reads as no work (Group: 0)
    Newer,             // written by a newer Numora
    TooLong,           // longer than any code a set can make, refused before reading
};

struct ReadCode {
    std::optional<HandIn> Work;
    CodeProblem Problem = CodeProblem::None;
    int Group = 0;         // the first group at fault, from 1
    std::string Character; // for a character no code has, as typed
    std::string Sentence;  // what is wrong, in the user's language
};

// A code as typed, pasted or read from a QR code: spaces (any of Unicode's
// space separators, as input methods type them), hyphens and line breaks
// between characters ignored, letters in either case. A character no code
// has is named as typed, or, where it shows nothing (a control, a zero
// width or direction mark), by its code point and Unicode name.
ReadCode ReadHandInCode(const std::string& text);

// The longest code a set can make, in code characters: every exercise of
// the most a set has, with as many mistakes as a code holds, each naming
// the longest character. Longer text is refused at once, unread.
extern const std::size_t MostCodeCharacters;

// A class's codes as pasted or kept in a file, one a line, and how much a
// class view takes at once: more is refused whole before any is read.
inline constexpr std::size_t MostPasteBytes = 1'000'000;
inline constexpr int MostPasteCodes = 10'000;
// Why a text of `bytes` is not added at once (a face asks before it takes a
// paste in); empty when it may be.
std::string PasteRefusal(std::size_t bytes);
// A code shown in lines (HandInCodeLines) is read across this many lines
// at most.
inline constexpr int MostLinesOfACode = 100;

struct PastedCode {
    int Line = 0;     // its first line, from 1
    int LastLine = 0; // its last: more than Line for a code typed across lines
    std::string Text; // as it stood, spaces and quotes at the ends trimmed; lines by line breaks
    ReadCode Read;    // for a code across lines that reads as none, the sentence says so
};

// The text's codes, blank lines passed over. Consecutive lines that each
// read as no code, the first ending too early, and together as one, are
// that one code (a code typed as it is shown); lines that seem to belong
// together but still read as none are refused together, saying so. A text
// over MostPasteBytes, or of more than MostPasteCodes codes, is one refusal
// (line 1, no text: none of it is kept).
std::vector<PastedCode> CodesOfText(const std::string& text);
