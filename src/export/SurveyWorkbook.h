#pragma once

#include "routine/Survey.h"

#include <string>

// Writes a survey to a new workbook at `path`: a sheet "Attractors" (one
// row per attractor: members, length, starting values, share, most steps)
// and a sheet "Steps" (per step count, the starting values of each
// attractor and their total). Counts of up to 15 digits are numbers; longer
// ones, which a spreadsheet would round, are text. Throws as SaveWorkbook.
void SaveSurveyWorkbook(const Survey& survey, const std::string& path);
