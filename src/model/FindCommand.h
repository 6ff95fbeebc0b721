#pragma once

#include "Computeunit.h"

#include <cstdint>
#include <string>
#include <vector>

// What Find makes of a value typed in the field: the one rule the window and
// the page share. The range follows the mode whose button is checked; the
// digit check and the search follow the table on screen, `population`.
struct TFindOutcome {
    enum class Kind { OutOfRange, AllDigitsEqual, Found, NotFound };
    Kind Outcome = Kind::NotFound;
    std::int32_t Row = 0; // the grid row (from 1) of the value when found
};

TFindOutcome FindTarget(const TPopulation& population, const TMode& checked, std::int32_t target);

// The information line after Find; empty when it stays as it was.
std::string FindMessage(TFindOutcome::Kind outcome);

// The information line of a table: "The numora is 6174".
std::string NumoraText(const TPopulation& population);

// The About text, line by line; spaces at the ends of lines and the
// spellings are part of it.
std::vector<std::string> AboutLines();
