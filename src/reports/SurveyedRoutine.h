#pragma once

#include "routine/Survey.h"

#include <cstdint>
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

// Surveys, charts and maps a routine, or past the survey's limits finds its
// cycles: what Explore shows, on the desktop and on the page alike. Throws
// SurveyCancelled once `watch` is, std::invalid_argument past the cycles'
// limits too.
std::shared_ptr<const SurveyedRoutine> SurveyForExplore(const Routine& routine,
                                                        SurveyWatch* watch = nullptr);

// What a watch's `done` counts up to for SurveyForExplore.
std::uint64_t ExploreWork(const Routine& routine);
