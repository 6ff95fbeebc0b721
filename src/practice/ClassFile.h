#pragma once

#include "ClassRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A class kept as a file, the same on both faces, so a class moves between
// the desktop, the page and other computers. Plain JSON:
//
//     {"kind": "numora-class", "version": 1, "name": "7B, Tuesday",
//      "codes": ["7KQ2M 9XPA3 …", …]}
//
// The name came later and may be missing: the first desktops wrote none, and
// read a file with one as before. Every code is kept as it stands in the
// file: one this Numora cannot read (a newer Numora's, or mended by hand)
// stays in the class, with the reason, and is written back unchanged, so no
// save ever loses a pupil's work. Plain C++, no Qt.

inline constexpr char ClassFileKind[] = "numora-class";
inline constexpr int ClassFileVersion = 1;
// Far beyond any school's class: a file past either limit is refused before
// its codes are read, at once.
inline constexpr std::size_t MostClassCodes = MostPasteCodes;
inline constexpr std::uint64_t MostClassFileBytes = 4u << 20; // 4 MB: 10,000 codes of 300 bytes

struct ClassFile {
    std::string Name; // empty where the file has none
    std::vector<std::string> Codes;

    friend bool operator==(const ClassFile&, const ClassFile&) = default;
};

enum class ClassFileProblem {
    None,
    TooLarge,     // more bytes than MostClassFileBytes
    NotAClass,    // JSON or not, it is a file of another kind
    EndsEarly,    // cut off: the JSON stops before it closes
    Damaged,      // a class file no longer as Numora writes it
    Newer,        // a newer version's file
    TooManyCodes, // more than MostClassCodes
};

struct ClassFileRead {
    ClassFile Class;
    ClassFileProblem Problem = ClassFileProblem::None;
    std::string Sentence; // why it was refused, naming the file
};

// `fileName` is how the sentences name the file.
ClassFileRead ReadClassFile(std::string_view text, const std::string& fileName);
// Why a file of `bytes` is refused before it is read; empty when it may be.
std::string ClassFileSizeRefusal(std::uint64_t bytes, const std::string& fileName);
// The file's text, every code as given.
std::string ClassFileText(const ClassFile& file);

// A code of a class file that is not in the class, and why: it stays in
// the file until the teacher removes it.
struct UnreadCode {
    std::string Code; // as it stands in the file
    std::string Reason;

    friend bool operator==(const UnreadCode&, const UnreadCode&) = default;
};

// A class as the teacher works on it: its name, the codes added, and the
// codes of its file that could not be.
struct KeptClass {
    std::string Name;
    ClassRecord Record;
    std::vector<UnreadCode> Unread;
};
// The file's codes added in order, as if the teacher added them again.
KeptClass ClassOfFile(const ClassFile& file);
// What a save writes: the codes added, then those unread, unchanged.
ClassFile FileOfClass(const std::string& name, const ClassRecord& record,
                      const std::vector<UnreadCode>& unread);

// The question before a class and its codes are deleted for good.
std::string DeleteClassQuestion(const std::string& name, int codes);
