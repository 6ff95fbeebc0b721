#pragma once

#include "routine/Survey.h"

#include <map>
#include <memory>
#include <optional>

// A routine as the Explore window shows it: its survey, the starting values
// that are no repdigits (the chart's, as in the table) by the steps they
// need and in all, and for routines of up to a million numbers the map of
// every number. Past the survey's limits only its cycles: the attractors'
// members, with nothing counted.
struct SurveyedRoutine {
    Survey survey;
    bool counted = true;
    std::optional<NumberMap> map;
    std::map<int, ExactCount> chartSteps;
    ExactCount chartTotal;
};

// Surveys and maps a routine; throws SurveyCancelled once `watch` is.
std::shared_ptr<const SurveyedRoutine> SurveyForExplore(const Routine& routine,
                                                        SurveyWatch* watch = nullptr);
