// The integer conversion on any text: it either gives a number or raises
// EConvertError, and a number it gives prints back to the same number.

#include "input/IntegerConversion.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::int32_t value = 0;
    try {
        value = StrToInt(text);
    } catch (const EConvertError&) {
        return 0;
    }
    if (StrToInt(std::to_string(value)) != value) {
        std::abort();
    }
    return 0;
}
