/*
 * Converts text to a 32-bit integer by skipping leading spaces, choosing hexadecimal or decimal by
 * prefix, and accumulating digits in a 64-bit value. The helpers report failure as an empty
 * optional, which the public function alone turns into an exception.
 */
#include "IntegerConversion.h"

#include "language/Translation.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : digits) {
        const auto digit = HexDigit(c);
        if (!digit) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint64_t>(*digit);
        // Checking after each digit keeps the value within 32 bits before the next multiplication,
        // so long input cannot overflow. Leading zeros cost nothing.
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // The negative range reaches one further: "-2147483648" passes, "2147483648" does not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<std::int32_t> Parse(std::string_view text) {
    // For blank text the search gives npos; the minimum turns that into the full length, leaving
    // an empty text that ParseDecimal refuses.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // Prefixes are tested before any sign, so "-$5" reaches ParseDecimal and is refused at the
    // "$".
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        return ParseHex(text.substr(1));
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        return ParseHex(text.substr(2));
    }
    return ParseDecimal(text);
}

} // namespace

std::int32_t StrToInt(std::string_view text) {
    if (const auto value = Parse(text)) {
        return *value;
    }
    throw EConvertError(
        Format(Translate("IntegerConversion", "'%1' is not a valid integer value"), {text}));
}
