#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A hand-in code's bits as one number in base 31, its digits the code's
// symbols, and back: the one arithmetic of the code, apart from its
// format (HandIn.h). Plain C++, no Qt.

inline constexpr std::uint32_t CodeRadix = 31;

// Most significant first; a leading 1 keeps the bits' length.
std::vector<int> SymbolsOf(const std::vector<bool>& bits);
// The bits again; none where the symbols' value has no leading 1.
std::optional<std::vector<bool>> BitsOfSymbols(const std::vector<int>& symbols);
