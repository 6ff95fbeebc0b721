#pragma once

#include <string>
#include <string_view>
#include <vector>

// --base and --digits as a command line writes them, read alike by numora
// and numora-mpi: the same refusals in the same words. Plain C++, no Qt.

// Digits 0-9 only: no sign, space or point.
bool IsWholeNumber(std::string_view text);

// Reads the base written as `text` into `base`; what is wrong with it, or
// empty.
std::string ReadBaseArgument(const std::string& text, int& base);

// Reads the digit count written as `text` into `digits`; what is wrong with
// it, or empty. A whole number too large for an int leaves `fits` false and
// no problem: each program says, in its own limit's words, that it is too
// many.
std::string ReadDigitsArgument(const std::string& text, int& digits, bool& fits);

// --digits of --cycles: one count or a range "N-M". Its one or two ends as
// written, each a whole number, or none when it is neither; then each end
// is read as above, and BadDigitsRangeText says what is wrong with the
// whole, as for a range going down.
std::vector<std::string> DigitsRangeEnds(const std::string& text);
std::string BadDigitsRangeText(const std::string& text);
