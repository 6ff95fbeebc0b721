#pragma once

#include <QIcon>

class QPainter;
class QRectF;

// The program's pictures, drawn rather than shipped so there is nothing to
// install or lose. Each is painted afresh at whatever size and pixel density
// it is asked for, so it stays crisp on any screen; the installed icons are
// rendered from the same drawing when the program is built.

// The window icon: a dish antenna on blue, drawn into `target` (square).
void PaintDishAntenna(QPainter& painter, const QRectF& target);
// The Save button's glyph: a floppy disk, drawn into `target` (square).
void PaintFloppyDisk(QPainter& painter, const QRectF& target);

// The Print button's glyph: a printer with a sheet, drawn into `target`.
void PaintPrinter(QPainter& painter, const QRectF& target);

QIcon DishAntennaIcon();
QIcon FloppyDiskIcon(); // greyed when its button is disabled
QIcon PrinterIcon();
