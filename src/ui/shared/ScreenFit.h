#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Every window on any screen from 1024 × 768: a window comes up inside the
// screen's available area (the desktop less its panels), frame included,
// so that its title bar, and with it the window manager's keys for moving
// it, are always in reach.

// Where a window's outer rectangle (frame included) goes: where it is asked
// for when it fits, else moved inside `available` as little as it must,
// and no larger than `available`.
QRect FitOuter(const QRect& outer, const QRect& available);

// The window's inner rectangle for an outer one and the frame around it.
QRect InnerOf(const QRect& outer, const QMargins& frame);

// A shown window that has grown (Practice once a code is handed in) brought
// back inside its screen's available area: moved in, made smaller only
// where it must.
void BringOnScreen(QWidget* window);

// Keeps a top-level window inside its screen's available area from its
// first showing on, once the window manager's frame is known: moved in,
// and made smaller where it would not fit, though never below what its
// content needs (a screen smaller than 1024 × 768 may not hold it). A
// window of a fixed outer size (`outer` not empty: the table's 780 × 600
// with its frame) keeps that outer size wherever it fits.
void KeepOnScreen(QWidget* window, const QRect& outer = {});
