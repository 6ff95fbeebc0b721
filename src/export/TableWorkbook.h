#pragma once

#include "model/Computeunit.h"

#include <string>

// Writes the table of `population`, cell for cell as the window shows it,
// to a new workbook at `path`. The window's Save and the command line's
// --save both come here. Throws as SaveWorkbook does.
void SaveTableWorkbook(const TPopulation& population, const std::string& path);
