#pragma once

#include "WorkbookWriter.h"
#include "routine/Survey.h"

#include <vector>

// A survey's cells as its workbook holds them, for the desktop's writer and
// the page's alike: a sheet "Attractors" (one row per attractor: members,
// length, starting values, share, most steps) and a sheet "Steps" (per step
// count, the starting values of each attractor and their total). The
// sheets read `survey`, which must outlive them.
std::vector<WorkbookSheet> SurveySheets(const Survey& survey);
