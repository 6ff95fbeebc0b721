/*
 * Adds each count to both its attractor and the whole survey in one pass, then checks the sum
 * against base^digits before anything is returned.
 */
#include "SurveyResult.h"

#include <algorithm>
#include <stdexcept>

Survey SurveyOfCounts(const Routine& routine, std::vector<Attractor> attractors,
                      const std::vector<StepCount>& counts, const Counts& example) {
    Survey survey;
    survey.Of = routine;
    survey.Total = ExactCount::Power(static_cast<std::uint64_t>(routine.Base),
                                     static_cast<std::uint64_t>(routine.Digits));
    survey.Attractors = std::move(attractors);
    ExactCount counted;
    for (const StepCount& count : counts) {
        // A zero count would otherwise leave an empty entry in Steps and could raise MostSteps to
        // a number no starting value needs.
        if (count.starts.IsZero()) {
            continue;
        }
        Attractor& attractor = survey.Attractors.at(count.attractor);
        attractor.Steps[count.steps] += count.starts;
        attractor.Starts += count.starts;
        attractor.MostSteps = std::max(attractor.MostSteps, count.steps);
        survey.Steps[count.steps] += count.starts;
        survey.MostSteps = std::max(survey.MostSteps, count.steps);
        counted += count.starts;
    }
    // Every starting value is counted once; anything else is a fault here,
    // and a wrong number must never reach the user.
    if (counted != survey.Total) {
        throw std::logic_error(RoutineName(routine) + ": the survey counted " + counted.ToString() +
                               " starting values, not " + survey.Total.ToString());
    }
    survey.MostStepsExample = Ascending(example);
    // Sorted only now: count.attractor indexes the order the caller passed, so sorting before the
    // loop would credit counts to the wrong attractors.
    SortBySmallestMember(survey.Attractors);
    return survey;
}
