/*
 * Chooses between a full survey and a bare search for cycles by whether the routine is within the
 * survey's limits, and makes the progress total by the same test, so the two must change together.
 */
#include "SurveyedRoutine.h"

#include "ExploreText.h"
#include "routine/Cycles.h"

// Past the survey's limits the cycles' walk counts its own work.
std::uint64_t ExploreWork(const Routine& routine) {
    return LimitProblem(routine).empty() ? SurveyWatchTotal(routine) : CycleWork(routine);
}

std::shared_ptr<const SurveyedRoutine> SurveyForExplore(const Routine& routine,
                                                        SurveyWatch* watch) {
    auto surveyed = std::make_shared<SurveyedRoutine>();
    if (!LimitProblem(routine).empty()) {
        // Returned early: the map and the chart's counts stay empty, and readers must look at
        // counted first.
        surveyed->counted = false;
        surveyed->survey = UncountedSurvey(routine, FindCycles(routine, watch));
        return surveyed;
    }
    surveyed->survey = SurveyRoutine(routine, Counting::ByGapVector, watch);
    // Beyond this size the map stays unset, which is not an error.
    if (surveyed->survey.Total <= ExactCount(MostMappedNumbers)) {
        surveyed->map = MapNumbers(surveyed->survey);
    }
    ChartCounts chart = ChartCountsOf(surveyed->survey);
    surveyed->chartSteps = std::move(chart.steps);
    surveyed->chartTotal = std::move(chart.total);
    return surveyed;
}
