// What the page's print asks of the model: the table's title and the words
// of its pages, and a worksheet drawn by the same C++ as the desktop's, with
// every text it prints.

#include "Json.h"
#include "model/PrintText.h"
#include "model/QuizFiles.h"
#include "model/Worksheet.h"

#include <emscripten/bind.h>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

const TMode& ModeOf(int digits) {
    const TMode* mode = ModeOfDigits(digits);
    return mode != nullptr ? *mode : DefaultMode;
}

std::string TableTitle(int digits) {
    return TableTitleText(ModeOf(digits));
}

// The footer's words around its two numbers, for a page that numbers its
// pages itself: "page ", " of ", "".
std::string FooterPartsJson() {
    const std::string sample = PageFooterText(111111111, 222222222);
    const std::size_t first = sample.find("111111111");
    const std::size_t second = sample.find("222222222");
    return JsonStrings({sample.substr(0, first), sample.substr(first + 9, second - first - 9),
                        sample.substr(second + 9)});
}

bool IsSeedText(const std::string& text) {
    return SeedOfText(text).has_value();
}

// A worksheet of `count` exercises in the mode of `digits` from `seed`
// (decimal), as JSON: its texts, the exercises, the key; or {"error": why}.
std::string WorksheetJson(int digits, int count, const std::string& seed, bool answerKey,
                          int stepsFrom, int stepsTo, int variant) {
    Worksheet sheet;
    try {
        const std::optional<std::uint64_t> value = SeedOfText(seed);
        if (!value) {
            throw std::invalid_argument("The seed is a whole number of up to " +
                                        std::to_string(MostSeedDigits) + " digits.");
        }
        sheet =
            MakeWorksheet(ModeOf(digits), count, *value, answerKey, {stepsFrom, stepsTo, variant});
    } catch (const std::exception& error) {
        return "{\"error\":" + JsonString(error.what()) + "}";
    }
    std::string exercises = "[";
    std::string key = "[";
    for (std::size_t i = 0; i < sheet.Exercises.size(); ++i) {
        const Exercise& exercise = sheet.Exercises[i];
        exercises +=
            (i > 0 ? "," : "") + JsonString(ExerciseText(i + 1, exercise.StartValue, digits));
        key += (i > 0 ? ",{\"label\":" : "{\"label\":") +
               JsonString(KeyLabelText(i + 1, exercise.StartValue, digits)) +
               ",\"pieces\":" + JsonStrings(KeyPieces(exercise)) + "}";
    }
    return "{\"title\":" + JsonString(WorksheetTitleText(digits)) +
           ",\"seed\":" + JsonString(SheetIdText(sheet)) +
           ",\"nameLine\":" + JsonString(NameDateLine()) +
           ",\"rule\":" + JsonString(WorksheetRule()) +
           ",\"stepsBox\":" + JsonString(StepsBoxText()) +
           ",\"steps\":" + std::to_string(MaxCycles) + ",\"exercises\":" + exercises +
           "],\"answerKey\":" + (sheet.AnswerKey ? "true" : "false") +
           ",\"keyTitle\":" + JsonString(AnswerKeyTitleText(sheet)) + ",\"key\":" + key + "]}";
}

// The worksheet for a quiz platform: Moodle XML (`gift` false) or GIFT;
// empty for a seed that is none.
std::string WorksheetQuiz(int digits, int count, const std::string& seed, int stepsFrom,
                          int stepsTo, int variant, bool gift) {
    const std::optional<std::uint64_t> value = SeedOfText(seed);
    if (!value) {
        return {};
    }
    try {
        const Worksheet sheet =
            MakeWorksheet(ModeOf(digits), count, *value, true, {stepsFrom, stepsTo, variant});
        return QuizText(sheet, gift ? QuizFormat::Gift : QuizFormat::MoodleXml);
    } catch (const std::invalid_argument&) {
        return {}; // the preview says why
    }
}

// The printed table's column widths, in shares of the page's width.
std::string ColumnSharesJson() {
    std::string json = "[";
    for (const double share : PrintColumnShares) {
        json += (json.size() > 1 ? "," : "") + std::to_string(static_cast<int>(share));
    }
    return json + "]";
}

std::string WorksheetLimitsJson() {
    return "{\"fewest\":" + std::to_string(FewestExercises) +
           ",\"most\":" + std::to_string(MostExercises) +
           ",\"usual\":" + std::to_string(DefaultExercises) +
           ",\"seedDigits\":" + std::to_string(MostSeedDigits) +
           ",\"freshSeeds\":" + std::to_string(FreshSeeds) + "}";
}

} // namespace

EMSCRIPTEN_BINDINGS(print) {
    emscripten::function("TableTitle", &TableTitle);
    emscripten::function("FooterPartsJson", &FooterPartsJson);
    emscripten::function("ColumnSharesJson", &ColumnSharesJson);
    emscripten::function("IsSeedText", &IsSeedText);
    emscripten::function("WorksheetJson", &WorksheetJson);
    emscripten::function("WorksheetQuiz", &WorksheetQuiz);
    emscripten::function("WorksheetLimitsJson", &WorksheetLimitsJson);
}
