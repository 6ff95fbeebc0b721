/*
 * Judges text while it is being typed: leading spaces are dropped, then the first character
 * selects a digit set or the decimal scan. An unfinished exponent is cut off before that scan.
 */
#include "NumericText.h"

#include <algorithm>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSign(char c) {
    return c == '+' || c == '-';
}
bool IsE(char c) {
    return c == 'e' || c == 'E';
}

template <typename Pred> bool AllOf(std::string_view text, Pred pred) {
    return std::all_of(text.begin(), text.end(), pred);
}

// An exponent still being typed ("1e", "1e-") is judged without it.
std::string_view WithoutUnfinishedExponent(std::string_view text) {
    // "1e-" is judged as "1", while "1e5" and "1e-x" go on whole.
    const auto e = text.find_first_of("eE");
    if (e == std::string_view::npos) {
        return text;
    }
    const auto rest = text.substr(e + 1);
    if (rest.empty() || (rest.size() == 1 && IsSign(rest.front()))) {
        return text.substr(0, e);
    }
    return text;
}

bool IsDecimal(std::string_view text) {
    std::size_t i = 0;
    // Consumes a run of digits, possibly none, which is why "-" and "." pass.
    auto digits = [&] {
        while (i < text.size() && IsDigit(text[i]))
            ++i;
    };
    if (i < text.size() && IsSign(text[i]))
        ++i;
    digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits();
    }
    if (i < text.size() && IsE(text[i])) {
        // The exponent must follow a digit or the point.
        if (i == 0 || !(IsDigit(text[i - 1]) || text[i - 1] == '.'))
            return false;
        ++i;
        if (i < text.size() && IsSign(text[i]))
            ++i;
        digits();
    }
    // Acceptance means the scan reached the end: "1.2.3" stops at the second point, with 3 of 5
    // characters read.
    return i == text.size();
}

} // namespace

bool IsAcceptableNumericText(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // Leading spaces are gone by now, so this refuses inner and trailing ones, as in "12 ".
    if (text.find(' ') != std::string_view::npos) {
        return false;
    }
    if (text.empty()) {
        return true;
    }
    const auto rest = text.substr(1);
    switch (text.front()) {
    // A prefix on its own passes, because the digit test holds for an empty rest.
    case '$':
        return AllOf(rest, [](char c) {
            return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        });
    case '&':
        return AllOf(rest, [](char c) { return c >= '0' && c <= '7'; });
    case '%':
        return AllOf(rest, [](char c) { return c == '0' || c == '1'; });
    default:
        return IsDecimal(WithoutUnfinishedExponent(text));
    }
}
