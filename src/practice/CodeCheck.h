#pragma once

#include "Exercise.h"
#include "HandIn.h"

#include <optional>
#include <string>
#include <vector>

// A hand-in code's work held against the sheet it claims, before a class
// counts it. The code's own checks only say it was typed as written; a
// code made by hand can still claim work no pupil could do (more steps than
// the exercise has, a borrow in a column the numbers lack, a sheet Numora
// cannot make). The sheet is made again from the code's routine, count,
// seed and measure, as the report makes it, and every field is held within
// what its exercises allow. Plain C++, no Qt.
//
// Only what no pupil's work can hold is refused: hints and mistakes have no
// bound but the code's own, since a pupil may ask and err as often as they
// like.

class CodeCheck {
public:
    // What is impossible in the work, in one sentence in the user's
    // language; none when a pupil could have done it.
    std::optional<std::string> Problem(const HandIn& handIn);

    // One step of an exercise the right way: the number it starts from
    // and its three fields.
    struct SheetStep {
        std::string Number;
        RightStep Right;
    };

private:
    // A sheet made once: its exercises with every right step, or why
    // Numora cannot make it.
    struct Sheet {
        HandIn Claimed; // the set's fields only: no pupil, no work
        std::vector<PracticeExercise> Exercises;
        std::vector<std::vector<SheetStep>> Steps;
        std::string Refusal;
    };
    const Sheet& SheetOf(const HandIn& handIn);

    // A class's sheet in each variant, and any other sheet a code claimed.
    std::vector<Sheet> m_sheets;
};
