#include "ErrorText.h"

std::string ErrorText(std::string message) {
    // The last byte of a character beyond ASCII is above the full stop too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}
