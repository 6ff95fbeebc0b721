#include "Exercise.h"

#include "language/Translation.h"
#include "model/Mode.h"
#include "model/SeededDraw.h"
#include "model/Worksheet.h"
#include "routine/Path.h"

#include <algorithm>

namespace {

ExerciseVerdict Mistaken(ExerciseMistake mistake, std::string sentence) {
    ExerciseVerdict verdict;
    verdict.Mistake = mistake;
    verdict.Sentence = std::move(sentence);
    return verdict;
}

} // namespace

PracticeExercise::PracticeExercise(const Routine& routine, std::string start,
                                   std::optional<std::string> constant)
    : m_routine(routine), m_constant(std::move(constant)) {
    const Path path = FollowPath(routine, start);
    m_start = path.Start; // with the routine's digits, upper case
    m_numbers = {m_start};
    m_stepsNeeded = static_cast<int>(path.Steps.size());
}

ExerciseVerdict PracticeExercise::Step(const std::string& largestFirst,
                                       const std::string& smallestFirst,
                                       const std::string& difference) {
    if (m_ended) {
        m_stepWentWrong = true;
        return Mistaken(
            ExerciseMistake::WentOn,
            m_constant ? Format(Translate("Practice", "The routine ended at %1: "
                                                      "press Done and count the steps."),
                                {Number()})
                       : Format(Translate("Practice", "%1 came again, so the routine ended "
                                                      "there: press Done and count the steps."),
                                {Number()}));
    }
    ExerciseVerdict verdict;
    verdict.Step = CheckStep(m_routine, Number(), largestFirst, smallestFirst, difference);
    verdict.Sentence = verdict.Step.Sentence;
    if (!verdict.Step.Right()) {
        m_stepWentWrong = true;
        return verdict;
    }
    const RightStep right = StepFrom(m_routine, Number());
    if (!m_stepWentWrong) {
        ++m_rightFirstTime;
    }
    m_stepWentWrong = false;
    // Every number at the routine's width, as the tooltips and the answer
    // key write it ("1000 − 0001 = 0999").
    m_lines.push_back(StepText({right.LargestFirst, right.SmallestFirst, right.Difference}));
    m_ended = m_constant ? right.Difference == *m_constant
                         : std::find(m_numbers.begin(), m_numbers.end(), right.Difference) !=
                               m_numbers.end();
    m_numbers.push_back(right.Difference);
    return verdict;
}

ExerciseVerdict PracticeExercise::Done() {
    if (!m_ended) {
        return Mistaken(
            ExerciseMistake::StoppedEarly,
            m_constant ? Format(Translate("Practice", "Not yet: go on until the difference is %1."),
                                {*m_constant})
                       : Translate("Practice", "Not yet: go on until a number of "
                                               "this exercise comes again."));
    }
    m_done = true;
    return {};
}

ExerciseVerdict PracticeExercise::Steps(const std::string& typedText) {
    // "5 " and a full-width "５" are 5, as a teacher reads them.
    const std::string typed = ReadField(typedText);
    if (typed.empty() || typed.size() > 4 ||
        typed.find_first_not_of("0123456789") != std::string::npos) {
        return Mistaken(ExerciseMistake::StepsNotANumber,
                        Translate("Practice", "Write how many steps were needed, as a whole "
                                              "number."));
    }
    if (std::stoi(typed) != m_stepsNeeded) {
        return Mistaken(
            ExerciseMistake::StepsWrong,
            Format(m_constant
                       ? Translate("Practice", "Not %1: count the subtractions up to the first %2.")
                       : Translate("Practice", "Not %1: count the steps until the numbers reach "
                                               "their cycle."),
                   {typed, m_constant.value_or("")}));
    }
    m_finished = true;
    return {};
}

RightStep PracticeExercise::Hint() {
    ++m_hints;
    m_stepWentWrong = true; // a step shown is not a step found
    return StepFrom(m_routine, Number());
}

bool CanPractise(const Routine& routine) {
    return routine.Base >= LowestBase && routine.Base <= MostPracticeBase && routine.Digits >= 2 &&
           routine.Digits <= MostPracticeDigits;
}

std::vector<std::string> DrawStarts(const Routine& routine, int count, std::uint64_t seed) {
    SeededDraw draw(seed);
    std::uint64_t numbers = 1;
    for (int d = 0; d < routine.Digits; ++d) {
        numbers *= static_cast<std::uint64_t>(routine.Base);
    }
    const auto available = static_cast<int>(
        std::min<std::uint64_t>(numbers - static_cast<std::uint64_t>(routine.Base), 1000));
    std::vector<std::string> starts;
    while (static_cast<int>(starts.size()) < std::min(count, available)) {
        std::uint64_t value = draw.Below(numbers);
        std::string text(static_cast<std::size_t>(routine.Digits), '0');
        for (std::size_t i = text.size(); i-- > 0;) {
            text[i] = DigitChar(static_cast<int>(value % static_cast<std::uint64_t>(routine.Base)));
            value /= static_cast<std::uint64_t>(routine.Base);
        }
        const bool repdigit = text.find_first_not_of(text[0]) == std::string::npos;
        if (!repdigit && std::find(starts.begin(), starts.end(), text) == starts.end()) {
            starts.push_back(text);
        }
    }
    return starts;
}

PracticeSummary SummaryOf(const std::vector<PracticeExercise>& exercises, std::uint64_t seed) {
    PracticeSummary summary;
    summary.Exercises = static_cast<int>(exercises.size());
    summary.Seed = seed;
    for (const PracticeExercise& exercise : exercises) {
        summary.Finished += exercise.IsFinished() ? 1 : 0;
        summary.Steps += exercise.StepsTaken();
        summary.StepsRightFirstTime += exercise.StepsRightFirstTime();
        summary.Hints += exercise.Hints();
    }
    return summary;
}

std::string SummaryText(const PracticeSummary& summary) {
    return Format(Translate("Practice", "Exercises finished: %1 of %2. Steps right at the first "
                                        "try: %3 of %4. Hints: %5. Seed: %6."),
                  {std::to_string(summary.Finished), std::to_string(summary.Exercises),
                   std::to_string(summary.StepsRightFirstTime), std::to_string(summary.Steps),
                   std::to_string(summary.Hints), std::to_string(summary.Seed)});
}

std::vector<PracticeExercise> MakeExercises(const Routine& routine, int count, std::uint64_t seed) {
    std::vector<PracticeExercise> exercises;
    const TMode* mode = routine.Base == 10 ? ModeOfDigits(routine.Digits) : nullptr;
    if (mode != nullptr) {
        const std::string constant = std::to_string(mode->Constant);
        for (const Exercise& exercise : MakeWorksheet(*mode, count, seed, false).Exercises) {
            exercises.emplace_back(routine, std::to_string(exercise.StartValue), constant);
        }
        return exercises;
    }
    for (const std::string& start : DrawStarts(routine, count, seed)) {
        exercises.emplace_back(routine, start);
    }
    return exercises;
}
