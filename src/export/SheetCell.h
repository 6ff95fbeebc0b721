#pragma once

#include <algorithm>
#include <string>

// Whether a cell's text goes into a workbook as a number: a plain integer of
// up to 15 digits, which a double holds exactly, without a leading zero,
// which a number would lose. The desktop's writer and the page's agree by
// both asking this.
inline bool IsPlainInteger(const std::string& text) {
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::size_t digits = text.size() - start;
    if (digits == 0 || digits > 15 || (text[start] == '0' && digits > 1)) {
        return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}
