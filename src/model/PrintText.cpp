/*
 * Composes the wording of printed tables and worksheets: titles, footers, exercise labels, the
 * answer key and file names. Small functions each build one phrase, and larger ones join those
 * phrases, so MeasureText feeds both the sheet's identifying line and the title of its key. The
 * functions keep no state and return text without placing it on a page. Joining patterns and
 * punctuation go through Translate as well, so a language can change them along with the words.
 */
#include "PrintText.h"

#include "TableText.h"
#include "language/Translation.h"

#include <algorithm>

std::string TableTitleText(const TMode& mode) {
    return Format(Translate("PrintText", "Kaprekar routine, %1 digits: %2 starting values"),
                  {NumberInWords(mode.DigitCount), GroupedDigits(std::to_string(mode.StartCount))});
}

std::string PageFooterText(int number, int pages) {
    return Format(Translate("PrintText", "page %1 of %2"),
                  {std::to_string(number), std::to_string(pages)});
}

std::string WorksheetTitleText(int digits) {
    return Format(Translate("PrintText", "Kaprekar routine worksheet, %1 digits"),
                  {NumberInWords(digits)});
}

// Base 10 goes unnamed and shares the title made from the digit count alone; any other base is
// named before the digits.
std::string WorksheetTitleText(const Worksheet& sheet) {
    return sheet.Base == 10 ? WorksheetTitleText(sheet.Digits)
                            : Format(Translate("PrintText", "Kaprekar routine worksheet, base %1, "
                                                            "%2 digits"),
                                     {std::to_string(sheet.Base), NumberInWords(sheet.Digits)});
}

// One count serves the whole sheet: never below MaxCycles, and raised to the longest exercise. A
// sheet whose longest exercise has 11 subtractions gets 11 boxes, while an empty sheet gets 8.
int StepBoxes(const Worksheet& sheet) {
    std::size_t most = MaxCycles;
    for (const Exercise& exercise : sheet.Exercises) {
        most = std::max(most, exercise.Subtractions.size());
    }
    return static_cast<int>(most);
}

std::string SeedText(std::uint64_t seed) {
    return Format(Translate("PrintText", "Seed %1"), {std::to_string(seed)});
}

std::string NameDateLine() {
    return Translate("PrintText", "Name: ______________________________    Date: ________________");
}

std::string StepsBoxText() {
    return Translate("PrintText", "steps");
}

std::string ExerciseText(std::size_t number, const std::string& start) {
    return Format(Translate("PrintText", "%1.  Start with %2"), {std::to_string(number), start});
}

std::string AnswerKeyTitleText(std::uint64_t seed) {
    return Format(Translate("PrintText", "Answer key (seed %1)"), {std::to_string(seed)});
}

// A variant or lower step bound of 0 or less means that part is not set and is left out; with
// neither, the result is empty, which the callers test for. Variant 2 with steps 3 to 5 gives
// "Variant 2, 3 to 5 steps" in English.
std::string MeasureText(const SheetMeasure& measure) {
    std::string text;
    if (measure.Variant > 0) {
        text = Format(Translate("PrintText", "Variant %1"), {std::to_string(measure.Variant)});
    }
    if (measure.StepsFrom > 0) {
        // Equal bounds are written as a single count, which needs the singular or plural form: 1
        // to 1 becomes "1 step", 4 to 4 becomes "4 steps".
        const std::string steps =
            measure.StepsFrom == measure.StepsTo
                ? PutCount(TranslateCount("PrintText", "%n step", "%n steps", measure.StepsFrom),
                           std::to_string(measure.StepsFrom))
                : Format(Translate("PrintText", "%1 to %2 steps"),
                         {std::to_string(measure.StepsFrom), std::to_string(measure.StepsTo)});
        text = text.empty() ? steps : Format(Translate("PrintText", "%1, %2"), {text, steps});
    }
    return text;
}

std::string SeedAndMeasureText(std::uint64_t seed, const SheetMeasure& measure) {
    const std::string made = MeasureText(measure);
    // An empty measure must not reach the joining pattern, or the seed would be followed by a
    // dangling comma.
    return made.empty() ? SeedText(seed)
                        : Format(Translate("PrintText", "%1, %2"), {SeedText(seed), made});
}

std::string SheetIdText(const Worksheet& sheet) {
    return SeedAndMeasureText(sheet.Seed, sheet.Measure);
}

std::string AnswerKeyTitleText(const Worksheet& sheet) {
    const std::string measure = MeasureText(sheet.Measure);
    return measure.empty() ? AnswerKeyTitleText(sheet.Seed)
                           : Format(Translate("PrintText", "Answer key (seed %1, %2)"),
                                    {std::to_string(sheet.Seed), measure});
}

// The key's punctuation is the catalogue's: French spaces it, Chinese
// writes its own.
std::string KeyLabelText(std::size_t number, const std::string& start) {
    return Format(Translate("PrintText", "%1. %2:"), {std::to_string(number), start});
}

// Three subtractions give four pieces: two ending in a comma, the third in a semicolon, then the
// steps needed. Without subtractions only the last piece remains.
std::vector<std::string> KeyPieces(const Exercise& exercise) {
    std::vector<std::string> pieces;
    for (std::size_t s = 0; s < exercise.Subtractions.size(); ++s) {
        // Adding 1 to `s` avoids subtracting from an unsigned size.
        pieces.push_back(Format(s + 1 < exercise.Subtractions.size()
                                    ? Translate("PrintText", "%1,")
                                    : Translate("PrintText", "%1;"),
                                {exercise.Subtractions[s]}));
    }
    pieces.push_back(
        Format(Translate("PrintText", "%1 needed"), {StepCountText(exercise.StepsNeeded)}));
    return pieces;
}

// A variant below 1 means the sheet has none, and `everyVariant` is then ignored. Otherwise
// `variant` is the sheet's own number or, with `everyVariant`, the last of a run from 1: seed 42
// and variant 3 give "Worksheet seed 42 variant 3" or "Worksheet seed 42 variants 1-3". No file
// extension is added here.
std::string SheetFileName(std::uint64_t seed, int variant, bool everyVariant) {
    const std::string number = std::to_string(seed);
    if (variant < 1) {
        return Format(Translate("PrintText", "Worksheet seed %1"), {number});
    }
    return everyVariant ? Format(Translate("PrintText", "Worksheet seed %1 variants 1-%2"),
                                 {number, std::to_string(variant)})
                        : Format(Translate("PrintText", "Worksheet seed %1 variant %2"),
                                 {number, std::to_string(variant)});
}
