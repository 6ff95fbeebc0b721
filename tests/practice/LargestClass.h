#pragma once

#include "practice/ClassFile.h"

#include <string>

// The largest class a file may hold, as its file: every pupil number, each
// handing in after 0 to 10 exercises worked, all of one set.
inline std::string LargestClassFile() {
    ClassFile file{"Every pupil, every lesson", {}};
    PracticeSet set({10, 4}, 10, 7);
    while (file.Codes.size() < MostClassCodes) {
        for (int pupil = FewestPupil; pupil <= MostPupil && file.Codes.size() < MostClassCodes;
             ++pupil) {
            file.Codes.push_back(HandInCode(HandInOf(set, pupil)));
        }
        while (!set.Current().Ended()) {
            const RightStep step = StepFrom(set.Of(), set.Current().Number());
            set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
        }
        set.Done();
        set.Steps(std::to_string(set.Current().StepsNeeded()));
    }
    return ClassFileText(file);
}
