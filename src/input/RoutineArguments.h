#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// --base and --digits as a command line writes them, read alike by numora
// and numora-mpi: the same refusals in the same words. Plain C++, no Qt.

// Digits 0-9 only: no sign, space or point.
bool IsWholeNumber(std::string_view text);

// Reads the base written as `text` into `base`, 2 to `highest` (the
// survey's 36, or the colon notation's reach for --cycles and --path);
// what is wrong with it, or empty.
std::string ReadBaseArgument(const std::string& text, int& base, int highest = 36);

// Reads the digit count written as `text` into `digits`; what is wrong with
// it, or empty. A whole number too large for an int leaves `fits` false and
// no problem: each program says, in its own limit's words, that it is too
// many.
std::string ReadDigitsArgument(const std::string& text, int& digits, bool& fits);

// What is wrong with a --digits range "N-M" whose N is the larger; empty
// for any other text.
std::string BackwardsDigitsProblem(const std::string& text);

// --digits of --cycles: one count, or a range "N-M" going up (`range`),
// read into `first` and `last` (the same for one count). `limit(digits,
// written, fits, range)` says, in the program's own words, what is wrong
// with an end within its limits, or empty; `fits` is false for a whole
// number too large for an int, `written` the end as given. What is wrong,
// the first thing found, or empty.
using DigitsLimit =
    std::function<std::string(int digits, const std::string& written, bool fits, bool range)>;
std::string ReadDigitsRange(const std::string& text, int& first, int& last, bool& range,
                            const DigitsLimit& limit);
