#pragma once

#include "PracticeSet.h"

#include <string>
#include <vector>

// What a learning platform's gradebook is told of the work on a Practice
// set: the score (the steps right at the first try, of every step the set
// asks for), whether the set is finished and passed, and one interaction
// for each step taken and each exercise's steps needed, with the pupil's
// first answer as written. Plain C++, no Qt.

struct PlatformInteraction {
    std::string Id;          // "e3-s2", "e3-steps": the exercise and the step
    std::string Description; // "Exercise 3, step 2: 7641 − 1467"
    std::string Answer;      // the pupil's first, as written: "7641-1467=6174"
    std::string Correct;     // the right one, written the same way
    bool Right = false;      // at the first try
};

struct PlatformRecord {
    int Score = 0;     // steps right at the first try
    int MostScore = 0; // every step of every exercise of the set
    int Exercise = 0;  // the one under way, from 1
    bool Finished = false;
    // Settled ones only, in the order worked: a step once taken, the
    // steps needed once the exercise is finished.
    std::vector<PlatformInteraction> Interactions;
};

PlatformRecord PlatformRecordOf(const PracticeSet& set);

// At least `percent` (0 to 100) of the set's steps right at the first try.
bool Passes(const PlatformRecord& record, int percent);
// The score in whole per cent of the set's steps, as SCORM 1.2 holds a score
// (0 to 100): rounded down, so a score shown at the pass mark has passed.
int ScorePercent(const PlatformRecord& record);
