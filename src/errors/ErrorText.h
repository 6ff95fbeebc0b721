#pragma once

#include <string>

// How every error reads, in the window's message box and on the command
// line alike: the message with a full stop, unless it is empty or already
// ends in punctuation (any character whose code is not above the full
// stop's). UTF-8 in and out.
std::string ErrorText(std::string message);
