// What the page's Practice view asks of the practice library: a set of
// exercises (the worksheet's for the table's routines, drawn from the seed
// for others), each step checked and said as the desktop says it, and the
// set's state as JSON for the view to show and to keep.

#include "Json.h"
#include "model/Mode.h"
#include "model/PrintText.h"
#include "practice/Exercise.h"

#include <emscripten/bind.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string VerdictJson(const ExerciseVerdict& verdict) {
    const char* kind = verdict.Right()                            ? "right"
                       : verdict.Mistake != ExerciseMistake::None ? "exercise"
                                                                  : "step";
    return std::string("{\"kind\":\"") + kind +
           "\",\"field\":" + std::to_string(static_cast<int>(verdict.Step.Field)) +
           ",\"column\":" + std::to_string(verdict.Step.Column) +
           ",\"sentence\":" + JsonString(verdict.Sentence) + "}";
}

class PracticeSet {
public:
    // `seed` in decimal, as the address and the worksheet write it.
    PracticeSet(int base, int digits, int count, const std::string& seed)
        : m_routine{base, digits} {
        if (seed.empty() || seed.size() > static_cast<std::size_t>(MostSeedDigits) ||
            seed.find_first_not_of("0123456789") != std::string::npos || !CanPractise(m_routine)) {
            m_problem = true;
            return;
        }
        m_seed = std::stoull(seed);
        m_mode = base == 10 && ModeOfDigits(digits) != nullptr;
        m_exercises = MakeExercises(m_routine, count, m_seed);
    }

    bool Usable() const { return !m_problem && !m_exercises.empty(); }

    std::string Step(const std::string& largestFirst, const std::string& smallestFirst,
                     const std::string& difference) {
        return VerdictJson(Current().Step(largestFirst, smallestFirst, difference));
    }

    std::string Done() { return VerdictJson(Current().Done()); }

    // The steps needed; right, the next exercise is the current one.
    std::string Steps(const std::string& typed) {
        const ExerciseVerdict verdict = Current().Steps(typed);
        if (verdict.Right() && m_current + 1 < m_exercises.size()) {
            ++m_current;
        }
        return VerdictJson(verdict);
    }

    std::string Hint() {
        const RightStep step = Current().Hint();
        return JsonStrings({step.LargestFirst, step.SmallestFirst, step.Difference});
    }

    // What the view shows: the titles, the current exercise and its steps,
    // the summary once every exercise is finished.
    std::string StateJson() const {
        const PracticeExercise& exercise = m_exercises[m_current];
        const bool finished = exercise.IsFinished();
        return std::string("{\"routine\":") +
               JsonString(m_mode ? std::string() : RoutineName(m_routine)) +
               ",\"seed\":" + JsonString(SeedText(m_seed)) +
               ",\"current\":" + std::to_string(m_current) +
               ",\"count\":" + std::to_string(m_exercises.size()) +
               ",\"start\":" + JsonString(exercise.Start()) +
               ",\"number\":" + JsonString(exercise.Number()) +
               ",\"lines\":" + JsonStrings(exercise.Lines()) +
               ",\"ended\":" + (exercise.Ended() ? "true" : "false") +
               ",\"done\":" + (exercise.IsDone() ? "true" : "false") +
               ",\"finished\":" + (finished ? "true" : "false") + ",\"summary\":" +
               JsonString(finished ? SummaryText(SummaryOf(m_exercises, m_seed)) : std::string()) +
               "}";
    }

private:
    PracticeExercise& Current() { return m_exercises[m_current]; }

    Routine m_routine;
    bool m_problem = false;
    bool m_mode = false;
    std::uint64_t m_seed = 0;
    std::vector<PracticeExercise> m_exercises;
    std::size_t m_current = 0;
};

bool CanPractiseRoutine(int base, int digits) {
    return CanPractise(Routine{base, digits});
}

} // namespace

EMSCRIPTEN_BINDINGS(practice) {
    emscripten::class_<PracticeSet>("PracticeSet")
        .constructor<int, int, int, std::string>()
        .function("Usable", &PracticeSet::Usable)
        .function("Step", &PracticeSet::Step)
        .function("Done", &PracticeSet::Done)
        .function("Steps", &PracticeSet::Steps)
        .function("Hint", &PracticeSet::Hint)
        .function("StateJson", &PracticeSet::StateJson);
    emscripten::function("CanPractise", &CanPractiseRoutine);
}
