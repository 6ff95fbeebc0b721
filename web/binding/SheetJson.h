#pragma once

#include "model/Worksheet.h"

#include <functional>
#include <string>

// A worksheet as the page's print shows it, one writer for the table's
// module and the survey's: its texts, the exercises, the key; or
// {"error": why} when `make` throws.
std::string SheetJson(const std::string& seed, const std::function<Worksheet(std::uint64_t)>& make);

// The worksheet `make` draws for a seed and a variant, for a quiz platform:
// Moodle XML (`gift` false) or GIFT; with `everyVariant`, variants 1 to
// `variant` in one file, a category each. Empty for a seed that is none or
// a sheet that cannot be made (the preview says why).
std::string SheetQuiz(const std::string& seed, bool gift, int variant, bool everyVariant,
                      const std::function<Worksheet(std::uint64_t, int)>& make);
