#pragma once

#include "routine/Routine.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// What a person expects to see on the desktop after the actions so far:
// each action changes it as the person would expect, and the windows are
// held against it once they have settled.
struct DesktopModel {
    int digits = 4;       // the table's mode
    QString findText;     // the Find field, as typed
    int currentValue = 0; // the starting value Find last went to; 0 before any
    QString panel;        // the information line
    int errors = 0;       // error messages shown so far
    bool aboutOpen = false;

    bool exploreMade = false;
    bool exploreOpen = false;
    Routine explore{10, 4}; // the routine asked for last
    // While a survey asked for may have been cancelled: the routine on show
    // before it, which the window rightly returns to.
    std::optional<Routine> exploreBefore;
    int colour = 0;
    QString follow;
    bool followMayClear = false; // a new routine drops a number it cannot take

    bool printOpen = false;
    int document = 0; // the table, or a worksheet
    int count = 0;
    QString seed;
    bool key = true;

    bool practiceOpen = false; // the tool bar's Practice window
    std::uint64_t practiceSeed = 0;
    int otherPractice = 0; // windows from Explore's and Print's "Practise"

    QStringList files; // workbooks asked for, by name
};
