#include "routine/SliceSurvey.h"

#include "reports/SurveyReport.h"

#include <gtest/gtest.h>

namespace {

// Counted slice by slice as ranks would: two counters, each its own share,
// from the last slice to the first.
Survey CountedBySlices(const Routine& routine) {
    const std::vector<Cycle> cycles = FindCycles(routine);
    SliceSurvey first(routine, cycles);
    SliceSurvey second(routine, cycles);
    SliceTally total;
    const std::uint64_t slices = first.Layout().slices;
    for (std::uint64_t i = 0; i < slices; ++i) {
        SliceSurvey::Add(total, (i % 3 == 0 ? first : second).Count(slices - 1 - i));
    }
    return first.Finish(total);
}

// Against the survey that visits every digit multiset on the whole gap
// graph: every routine small enough for the survey's tests to visit whole,
// and some long ones (wide counts, several slices, many attractors).
TEST(SliceSurveyTest, CountedSliceBySliceItIsTheSurvey) {
    std::vector<Routine> routines = {{10, 16}, {2, 64}, {3, 150}, {16, 10}, {7, 21}, {36, 5}};
    for (int base = LowestBase; base <= HighestBase; ++base) {
        std::uint64_t numbers = static_cast<std::uint64_t>(base);
        for (int digits = 1; numbers <= 300'000 || digits <= 2; ++digits) {
            routines.push_back({base, digits});
            numbers *= static_cast<std::uint64_t>(base);
        }
    }
    for (const Routine& routine : routines) {
        SCOPED_TRACE(RoutineName(routine));
        EXPECT_EQ(SurveyJson(CountedBySlices(routine)),
                  SurveyJson(SurveyRoutine(routine, Counting::EveryMultiset)));
    }
}

TEST(SliceSurveyTest, ASliceMissingOrCountedTwiceIsNeverASurvey) {
    const Routine routine{10, 30};
    SliceSurvey survey(routine, FindCycles(routine));
    ASSERT_GT(survey.Layout().slices, 2u);
    SliceTally total;
    for (std::uint64_t slice = 1; slice < survey.Layout().slices; ++slice) {
        SliceSurvey::Add(total, survey.Count(slice));
    }
    EXPECT_THROW(survey.Finish(total), std::logic_error);
    SliceSurvey::Add(total, survey.Count(1));
    EXPECT_THROW(survey.Finish(total), std::logic_error);
}

TEST(SliceSurveyTest, AWatchFollowsAndCancels) {
    const Routine routine{10, 30};
    SliceSurvey survey(routine, FindCycles(routine));
    SurveyWatch watch;
    survey.Count(2, &watch);
    EXPECT_EQ(watch.done.load(), survey.Layout().First(3) - survey.Layout().First(2));
    watch.cancelled = true;
    EXPECT_THROW(survey.Count(0, &watch), SurveyCancelled);
}

} // namespace
