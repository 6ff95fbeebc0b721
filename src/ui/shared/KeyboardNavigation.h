#pragma once

class QAbstractButton;

// Keys users of the platform Numora came from expect, which Qt's widgets
// leave out.

// Enter and keypad Enter activate the button while it has the focus, as
// Space does.
void ActivateOnEnter(QAbstractButton* button);

// Up and Down move between buttons that stand side by side in one row, as
// Left and Right do.
void ArrowsAlongRow(QAbstractButton* button);
