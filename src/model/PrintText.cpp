#include "PrintText.h"

#include "TableText.h"

std::string TableTitleText(const TMode& mode) {
    return "Kaprekar routine, " + NumberInWords(mode.DigitCount) +
           " digits: " + std::to_string(mode.StartCount) + " starting values";
}

std::string PageFooterText(int number, int pages) {
    return "page " + std::to_string(number) + " of " + std::to_string(pages);
}

std::string WorksheetTitleText(int digits) {
    return "Kaprekar routine worksheet, " + NumberInWords(digits) + " digits";
}

std::string SeedText(std::uint64_t seed) {
    return "Seed " + std::to_string(seed);
}

std::string PaddedText(std::int32_t value, int digits) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return text;
}

std::string ExerciseText(std::size_t number, std::int32_t startValue, int digits) {
    return std::to_string(number) + ".  Start with " + PaddedText(startValue, digits);
}

std::string AnswerKeyTitleText(std::uint64_t seed) {
    return "Answer key (seed " + std::to_string(seed) + ")";
}

std::string KeyLabelText(std::size_t number, std::int32_t startValue, int digits) {
    return std::to_string(number) + ". " + PaddedText(startValue, digits) + ":";
}

std::vector<std::string> KeyPieces(const Exercise& exercise) {
    std::vector<std::string> pieces;
    for (std::size_t s = 0; s < exercise.Subtractions.size(); ++s) {
        pieces.push_back(exercise.Subtractions[s] +
                         (s + 1 < exercise.Subtractions.size() ? "," : ";"));
    }
    pieces.push_back(StepCountText(exercise.StepsNeeded) + " needed");
    return pieces;
}
