// What the page's Practice view asks of the practice library: a set of
// exercises (the worksheet's for the table's routines, drawn from the seed
// for others), each step checked and said as the desktop says it, and the
// set's state as JSON for the view to show and to keep; and the work so far
// as a hand-in code; and the worksheets of routines other than the table's.

#include "Json.h"
#include "SheetJson.h"
#include "model/PrintText.h"
#include "model/Worksheet.h"
#include "practice/HandIn.h"
#include "practice/PlatformRecord.h"
#include "practice/PracticeSet.h"
#include "practice/RoutineSheet.h"

#include <emscripten/bind.h>
#include <optional>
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

// The library's set, its verdicts and state as JSON for the view.
class PracticeSetOnPage {
public:
    // `seed` in decimal, as the address and the worksheet write it.
    // A worksheet's measure (a step range, a variant) as Print made it; a
    // set no sheet meets is none (Usable false).
    PracticeSetOnPage(int base, int digits, int count, const std::string& seed, int stepsFrom,
                      int stepsTo, int variant) {
        const std::optional<std::uint64_t> value = SeedOfText(seed);
        if (value && CanPractise(Routine{base, digits})) {
            try {
                m_set.emplace(Routine{base, digits}, count, *value,
                              SheetMeasure{stepsFrom, stepsTo, variant});
            } catch (const std::invalid_argument&) {
                m_set.reset();
            }
        }
    }

    bool Usable() const { return m_set && !m_set->Exercises().empty(); }

    std::string Step(const std::string& largestFirst, const std::string& smallestFirst,
                     const std::string& difference) {
        return VerdictJson(m_set->Step(largestFirst, smallestFirst, difference));
    }

    std::string Done() { return VerdictJson(m_set->Done()); }

    std::string Steps(const std::string& typed) { return VerdictJson(m_set->Steps(typed)); }

    // {"field": which, "text": what goes in it}, or null once the routine
    // has ended.
    std::string Hint(const std::string& largestFirst, const std::string& smallestFirst,
                     const std::string& difference) {
        const std::optional<FieldHint> hint = m_set->Hint(largestFirst, smallestFirst, difference);
        if (!hint) {
            return "null";
        }
        return "{\"field\":" + std::to_string(static_cast<int>(hint->Field)) +
               ",\"text\":" + JsonString(hint->Text) + "}";
    }

    // The work so far handed in by pupil `pupil`, as the desktop writes it.
    std::string HandInCodeOf(int pupil) const { return HandInCode(HandInOf(*m_set, pupil)); }

    // What a learning platform is told: the score, the exercise under way,
    // whether finished and (for a `pass` per cent; -1 none) passed, and the
    // interactions settled so far.
    std::string PlatformRecordJson(int pass) const {
        const PlatformRecord record = PlatformRecordOf(*m_set);
        std::string interactions;
        for (const PlatformInteraction& interaction : record.Interactions) {
            interactions += (interactions.empty() ? "" : ",");
            interactions += "{\"id\":" + JsonString(interaction.Id) +
                            ",\"description\":" + JsonString(interaction.Description) +
                            ",\"answer\":" + JsonString(interaction.Answer) +
                            ",\"correct\":" + JsonString(interaction.Correct) +
                            ",\"right\":" + (interaction.Right ? "true" : "false") + "}";
        }
        return "{\"score\":" + std::to_string(record.Score) +
               ",\"most\":" + std::to_string(record.MostScore) +
               ",\"percent\":" + std::to_string(ScorePercent(record)) +
               ",\"exercise\":" + std::to_string(record.Exercise) +
               ",\"finished\":" + (record.Finished ? "true" : "false") +
               ",\"passed\":" + (pass >= 0 && Passes(record, pass) ? "true" : "false") +
               ",\"interactions\":[" + interactions + "]}";
    }

    // What the view shows: the titles, the current exercise and its steps,
    // the summary once every exercise is finished.
    std::string StateJson() const {
        const PracticeExercise& exercise = m_set->Current();
        const bool finished = exercise.IsFinished();
        return std::string("{\"routine\":") +
               JsonString(m_set->IsTableRoutine() ? std::string() : RoutineName(m_set->Of())) +
               ",\"seed\":" + JsonString(SeedAndMeasureText(m_set->Seed(), m_set->Measure())) +
               ",\"current\":" + std::to_string(m_set->CurrentIndex()) +
               ",\"count\":" + std::to_string(m_set->Exercises().size()) +
               ",\"start\":" + JsonString(exercise.Start()) +
               ",\"number\":" + JsonString(exercise.Number()) +
               ",\"lines\":" + JsonStrings(exercise.Lines()) +
               ",\"ended\":" + (exercise.Ended() ? "true" : "false") +
               ",\"done\":" + (exercise.IsDone() ? "true" : "false") +
               ",\"finished\":" + (finished ? "true" : "false") + ",\"summary\":" +
               JsonString(finished ? SummaryText(m_set->Summary()) : std::string()) + "}";
    }

private:
    std::optional<PracticeSet> m_set;
};

bool CanPractiseRoutine(int base, int digits) {
    return CanPractise(Routine{base, digits});
}

// A worksheet of any routine Practice takes, as the table's module writes
// the table's (SheetJson).
std::string RoutineWorksheetJson(int base, int digits, int count, const std::string& seed,
                                 bool answerKey, int stepsFrom, int stepsTo, int variant) {
    return SheetJson(seed, [&](std::uint64_t value) {
        return MakeRoutineWorksheet(Routine{base, digits}, count, value, answerKey,
                                    {stepsFrom, stepsTo, variant});
    });
}

std::string RoutineWorksheetQuiz(int base, int digits, int count, const std::string& seed,
                                 int stepsFrom, int stepsTo, int variant, bool everyVariant,
                                 bool gift) {
    return SheetQuiz(seed, gift, variant, everyVariant, [&](std::uint64_t value, int v) {
        return MakeRoutineWorksheet(Routine{base, digits}, count, value, true,
                                    {stepsFrom, stepsTo, v});
    });
}

// 0 when the text is no pupil's number.
int PupilOfTyped(const std::string& typed) {
    return PupilOfText(typed).value_or(0);
}

std::string CodeLines(const std::string& code) {
    return HandInCodeLines(code);
}

} // namespace

EMSCRIPTEN_BINDINGS(practice) {
    emscripten::class_<PracticeSetOnPage>("PracticeSet")
        .constructor<int, int, int, std::string, int, int, int>()
        .function("Usable", &PracticeSetOnPage::Usable)
        .function("Step", &PracticeSetOnPage::Step)
        .function("Done", &PracticeSetOnPage::Done)
        .function("Steps", &PracticeSetOnPage::Steps)
        .function("Hint", &PracticeSetOnPage::Hint)
        .function("StateJson", &PracticeSetOnPage::StateJson)
        .function("HandInCode", &PracticeSetOnPage::HandInCodeOf)
        .function("PlatformRecordJson", &PracticeSetOnPage::PlatformRecordJson);
    emscripten::function("CanPractise", &CanPractiseRoutine);
    emscripten::function("RoutineWorksheetJson", &RoutineWorksheetJson);
    emscripten::function("RoutineWorksheetQuiz", &RoutineWorksheetQuiz);
    emscripten::function("ReadField", &ReadField);
    emscripten::function("PupilOfText", &PupilOfTyped);
    emscripten::function("PupilNumberRule", &PupilNumberRule);
    emscripten::function("VariantOfPupil", &VariantOfPupil);
    emscripten::function("HandInCodeLines", &CodeLines);
    emscripten::function("HandInCodeSpoken", &HandInCodeSpoken);
}
