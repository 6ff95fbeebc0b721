#pragma once

#include "routine/Survey.h"

// Surveys `routine` for the command line. When the survey takes longer than
// about a second and standard error is a terminal, a progress bar there
// shows the share done and the time left, and is wiped when the survey
// ends; on a pipe or a file nothing is written. Ctrl+C ends the process at
// once with exit status 130, having printed nothing on standard output.
Survey SurveyForTerminal(const Routine& routine);
