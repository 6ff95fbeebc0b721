#pragma once

#include <string>

// A member of a cycle written short, as a referee can read and check it at
// any digit count. Plain C++, no Qt.
//
// The rule: the digits, most significant first, cut into runs of one digit.
// A run of RunLengthShortest or more is a group of its own, the digit, '^'
// and the run's length in decimal ("3^247"); the digits between such runs
// are written together as one group ("2087"). Where a digit is one
// character (bases to 36), groups are separated by one space:
//     43333…3 2087 66…6  →  "4 3^247 2087 6^248"
// Numbers in colon notation (each digit in decimal, separated by colons)
// keep their colons, a long run one item of its own:
//     12:0:0:0:0:0:35  →  "12:0^5:35"
// The same digits always give the same text, so texts can be compared and
// hashed; a number without a run of three is written as it is.
inline constexpr int RunLengthShortest = 3;

// Colon notation when `digits` holds a colon.
std::string RunLengthText(const std::string& digits);

// The digits a run-length text stands for, in colon notation for bases past
// 36. Throws std::invalid_argument for a text the rule does not write (an
// empty group, a '^' without a digit before it or a count after it, a count
// below RunLengthShortest or with a leading zero, a digit the base lacks,
// two groups that would be one).
std::string RunLengthDigits(const std::string& text, int base);

// Whether one run-length text stands for a smaller number than another of
// the same digit count, without writing either out: runs are skipped whole.
bool RunLengthLess(const std::string& a, const std::string& b, int base);
