#pragma once

#include <QIcon>

// The program's pictures, drawn rather than shipped so there is nothing to
// install or lose.
QIcon DishAntennaIcon(); // the window icon: a dish antenna on blue
QIcon FloppyDiskIcon();  // the Save button's glyph; Qt greys it when disabled
