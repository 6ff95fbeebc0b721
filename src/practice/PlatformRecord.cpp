#include "PlatformRecord.h"

#include "language/Translation.h"

namespace {

// A step's three numbers in one answer a platform's report shows as it is:
// ASCII, since some platforms store responses as plain identifiers.
std::string StepAnswerText(const std::string& largestFirst, const std::string& smallestFirst,
                           const std::string& difference) {
    return largestFirst + "-" + smallestFirst + "=" + difference;
}

void AddExercise(const PracticeExercise& exercise, int number, PlatformRecord& record) {
    std::string exerciseId = "e";
    exerciseId += std::to_string(number);
    const std::vector<bool>& right = exercise.RightFirstTimeEach();
    for (std::size_t step = 0; step < right.size(); ++step) {
        const RightStep correct =
            StepFrom(exercise.Of(), exercise.NumberAt(static_cast<int>(step)));
        const StepAnswer& first = exercise.FirstAnswers()[step];
        std::string id = exerciseId;
        id += "-s";
        id += std::to_string(step + 1);
        record.Interactions.push_back(
            {std::move(id),
             Format(Translate("Practice", "Exercise %1, step %2: %3 − %4"),
                    {std::to_string(number), std::to_string(step + 1), correct.LargestFirst,
                     correct.SmallestFirst}),
             StepAnswerText(first.LargestFirst, first.SmallestFirst, first.Difference),
             StepAnswerText(correct.LargestFirst, correct.SmallestFirst, correct.Difference),
             right[step]});
    }
    if (exercise.IsFinished()) {
        // The last answer is the right one: the first was right when it was the only one.
        record.Interactions.push_back(
            {exerciseId.append("-steps"),
             Format(Translate("Practice", "Exercise %1: the steps needed"),
                    {std::to_string(number)}),
             exercise.StepsAnswers().front(), std::to_string(exercise.StepsNeeded()),
             exercise.StepsAnswers().size() == 1});
    }
}

} // namespace

PlatformRecord PlatformRecordOf(const PracticeSet& set) {
    PlatformRecord record;
    record.Finished = set.IsFinished();
    record.Exercise = static_cast<int>(set.CurrentIndex()) + 1;
    int number = 0;
    for (const PracticeExercise& exercise : set.Exercises()) {
        ++number;
        record.Score += exercise.StepsRightFirstTime();
        record.MostScore += exercise.StepsNeeded();
        AddExercise(exercise, number, record);
    }
    return record;
}

bool Passes(const PlatformRecord& record, int percent) {
    // In whole steps, so 80 % of 35 steps is 28 and not 27.9 rounded down.
    return record.MostScore > 0 && record.Score * 100 >= percent * record.MostScore;
}

int ScorePercent(const PlatformRecord& record) {
    return record.MostScore > 0 ? record.Score * 100 / record.MostScore : 0;
}
