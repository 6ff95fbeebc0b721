#pragma once

#include "routine/Survey.h"

#include <cstdint>
#include <functional>
#include <string>

// Surveys `routine` for the command line. When the survey takes longer than
// about a second and standard error is a terminal, a progress bar there
// shows the share done and the time left, and is wiped when the survey
// ends; on a pipe or a file nothing is written. Ctrl+C ends the process at
// once with exit status 130, having printed nothing on standard output.
// With `keeper`, finished slices are kept and taken up again.
Survey SurveyForTerminal(const Routine& routine, SliceKeeper* keeper = nullptr);

// Runs `work` on a thread of its own with the same bar, named `name`, for
// work whose watch counts up to `total`.
void WatchOnTerminal(const std::string& name, std::uint64_t total,
                     const std::function<void(SurveyWatch&)>& work);
