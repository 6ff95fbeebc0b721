// The numeric field's rule on any text: it never fails, and a text it accepts
// stays accepted behind leading spaces, which the field keeps as typed.

#include "input/NumericText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (IsAcceptableNumericText(text) && !IsAcceptableNumericText("   " + text)) {
        std::abort();
    }
    return 0;
}
