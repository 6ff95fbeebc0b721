#pragma once

#include "Routine.h"

#include <string>
#include <string_view>
#include <vector>

// A number written in its base, most significant digit first: in bases up
// to 36 a character a digit (0-9, then A-Z, either case on input); past 36
// each digit in decimal with colons between, 12:0:35:7 in base 40, since
// no alphabet reaches that far. JSON writes the digits as a list. Plain
// C++, no Qt.

inline constexpr int HighestLetterBase = HighestBase;

std::string WriteNumeral(const std::vector<int>& digits, int base);
// "[12, 0, 35, 7]"
std::string NumeralJson(const std::vector<int>& digits);

// Reads `text`, a number in `base`, into `digits`, most significant first;
// what is wrong, in one sentence, or empty: a base past the notation, an
// empty digit, a digit that is not one or is not below the base.
std::string ReadNumeral(std::string_view text, int base, std::vector<int>& digits);
