#pragma once

#include "language/Translation.h"

#include <stdexcept>
#include <string>

// The one form a failed save takes, of a workbook or a PDF file alike:
// "Cannot save <path>: <reason>", in the user's language.
inline std::runtime_error CannotSave(const std::string& path, const std::string& reason) {
    return std::runtime_error(Format(Translate("ErrorText", "Cannot save %1: %2"), {path, reason}));
}

// How every error reads, in the window's message box and on the command
// line alike: the message with a full stop, unless it is empty or already
// ends in punctuation (any character whose code is not above the full
// stop's). UTF-8 in and out.
std::string ErrorText(std::string message);
