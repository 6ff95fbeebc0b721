#pragma once

#include <QString>
#include <cstdint>

// Plain decimal text of a number. The tables only ever show 0 ... 9999, so
// those texts are made once and shared; a rebuild then copies no characters.
QString NumberText(std::int32_t value);
