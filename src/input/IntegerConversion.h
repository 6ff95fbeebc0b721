#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a text is not an integer; the message quotes the text as given.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message) : std::runtime_error(message) {}
};

// Leading spaces, then a signed decimal in the 32-bit range, or "$", "x", "0x"
// followed by at most eight significant hexadecimal digits (two's complement,
// so "$FFFFFFFF" is -1). Nothing may follow the digits.
std::int32_t StrToInt(std::string_view text);
