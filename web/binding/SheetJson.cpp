/*
 * Turns a worksheet drawn by the caller's function into text, either JSON for display or a quiz
 * file. Both paths parse the seed first and draw only from a valid number; they differ in how they
 * report failure, one with a message and the other with an empty string.
 */
#include "SheetJson.h"

#include "Json.h"
#include "model/PrintText.h"
#include "model/QuizFiles.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

std::string SheetJson(const std::string& seed,
                      const std::function<Worksheet(std::uint64_t)>& make) {
    Worksheet sheet;
    try {
        const std::optional<std::uint64_t> value = SeedOfText(seed);
        if (!value) {
            // Thrown inside the try, so a bad seed and a refusal by make leave through the same
            // error object.
            throw std::invalid_argument("The seed is a whole number of up to " +
                                        std::to_string(MostSeedDigits) + " digits.");
        }
        sheet = make(*value);
    } catch (const std::exception& error) {
        return "{\"error\":" + JsonString(error.what()) + "}";
    }
    // Both arrays stay open here; the return statement adds their closing brackets.
    std::string exercises = "[";
    std::string key = "[";
    for (std::size_t i = 0; i < sheet.Exercises.size(); ++i) {
        const Exercise& exercise = sheet.Exercises[i];
        exercises += (i > 0 ? "," : "") + JsonString(ExerciseText(i + 1, exercise.Start));
        // The key is written even when answerKey is false, numbered from 1 like the exercises.
        key += (i > 0 ? ",{\"label\":" : "{\"label\":") +
               JsonString(KeyLabelText(i + 1, exercise.Start)) +
               ",\"pieces\":" + JsonStrings(KeyPieces(exercise)) + "}";
    }
    return "{\"title\":" + JsonString(WorksheetTitleText(sheet)) +
           ",\"seed\":" + JsonString(SheetIdText(sheet)) +
           ",\"nameLine\":" + JsonString(NameDateLine()) +
           ",\"rule\":" + JsonString(WorksheetRule()) +
           ",\"stepsBox\":" + JsonString(StepsBoxText()) +
           ",\"steps\":" + std::to_string(StepBoxes(sheet)) + ",\"exercises\":" + exercises +
           "],\"answerKey\":" + (sheet.AnswerKey ? "true" : "false") +
           ",\"keyTitle\":" + JsonString(AnswerKeyTitleText(sheet)) + ",\"key\":" + key + "]}";
}

std::string SheetQuiz(const std::string& seed, bool gift, int variant, bool everyVariant,
                      const std::function<Worksheet(std::uint64_t, int)>& make) {
    const std::optional<std::uint64_t> value = SeedOfText(seed);
    if (!value) {
        return {};
    }
    try {
        std::vector<Worksheet> sheets;
        // With variant 3, everyVariant draws 1, 2 and 3; otherwise only 3 is drawn.
        for (int v = everyVariant ? 1 : variant; v <= variant; ++v) {
            sheets.push_back(make(*value, v));
        }
        return QuizText(sheets, gift ? QuizFormat::Gift : QuizFormat::MoodleXml);
    } catch (const std::invalid_argument&) {
        // Other exception types pass through to the caller, unlike in SheetJson.
        return {};
    }
}
