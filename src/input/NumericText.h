#pragma once

#include <string_view>

// Whether the numeric entry field may hold this text: empty, "$" with hex
// digits, "&" with octal digits, "%" with binary digits, or a decimal number
// that may still be half typed ("-", ".", "1e", "1e-"). Leading spaces are
// allowed; no other space, and never a comma.
bool IsAcceptableNumericText(std::string_view text);
