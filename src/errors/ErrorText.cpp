#include "ErrorText.h"

#include <string_view>

namespace {

// A sentence in Chinese, Hindi or Marathi ends with its own full stop.
bool EndsWithFullStop(const std::string& message) {
    for (const char* stop : {"\u3002", "\uFF01", "\uFF1F", "\u0964"}) {
        const std::string_view end(stop);
        if (message.size() >= end.size() &&
            message.compare(message.size() - end.size(), end.size(), end) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string ErrorText(std::string message) {
    // The last byte of a character beyond ASCII is above the full stop too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.' &&
        !EndsWithFullStop(message)) {
        message += '.';
    }
    return message;
}
