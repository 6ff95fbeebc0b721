// What the page's print asks of the model: the table's title and the words
// of its pages, and a worksheet drawn by the same C++ as the desktop's, with
// every text it prints.

#include "Json.h"
#include "SheetJson.h"
#include "model/PrintText.h"
#include "model/Worksheet.h"
#include "practice/Exercise.h" // the routines a sheet takes: constants only
#include "scorm/ScormPackage.h"

#include <algorithm>
#include <emscripten/bind.h>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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
// (decimal), as JSON (SheetJson).
std::string WorksheetJson(int digits, int count, const std::string& seed, bool answerKey,
                          int stepsFrom, int stepsTo, int variant) {
    return SheetJson(seed, [&](std::uint64_t value) {
        return MakeWorksheet(ModeOf(digits), count, value, answerKey,
                             {stepsFrom, stepsTo, variant});
    });
}

// With `everyVariant`, variants 1 to `variant` in one file.
std::string WorksheetQuiz(int digits, int count, const std::string& seed, int stepsFrom,
                          int stepsTo, int variant, bool everyVariant, bool gift) {
    return SheetQuiz(seed, gift, variant, everyVariant, [&](std::uint64_t value, int v) {
        return MakeWorksheet(ModeOf(digits), count, value, true, {stepsFrom, stepsTo, v});
    });
}

// The name a saved sheet is proposed under, without its ending.
std::string WorksheetFileName(const std::string& seed, int variant, bool everyVariant) {
    return SheetFileName(SeedOfText(seed).value_or(0), variant, everyVariant);
}

// The lines of `text`, as the page passes a list.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// The per-sheet parts of a SCORM package of the worksheet shown: its
// manifest, naming the SCO's files among `pageFiles` (the page folder's,
// one a line), or sheet.json; `pass` below 0 is none. The rest of the
// package is the page's own build.
std::string ScormPart(bool manifest, bool v2004, int base, int digits, int count,
                      const std::string& seed, int stepsFrom, int stepsTo, int variant,
                      bool everyVariant, int pass, const std::string& pageFiles) {
    ScormSheet sheet;
    sheet.Of = Routine{base, digits};
    sheet.Count = count;
    sheet.Seed = SeedOfText(seed).value_or(0);
    sheet.Measure = {stepsFrom, stepsTo, everyVariant ? 0 : variant};
    sheet.Variants = everyVariant ? variant : 0;
    sheet.Version = v2004 ? ScormVersion::Scorm2004 : ScormVersion::Scorm12;
    if (pass >= 0) {
        sheet.Pass = pass;
    }
    return manifest ? ScormManifest(sheet, LinesOf(pageFiles)) : ScormSheetJson(sheet);
}

// The package's entries in order, a line each: its name, a tab, and the
// page's file it holds (none: ScormPart makes it).
std::string ScormEntriesText(bool v2004, const std::string& pageFiles) {
    std::string text;
    for (const auto& [name, from] : ScormEntries(
             v2004 ? ScormVersion::Scorm2004 : ScormVersion::Scorm12, LinesOf(pageFiles))) {
        text += name + '\t' + from + '\n';
    }
    return text;
}

// A pass mark as the Print bar's field has it: empty is none.
std::string ScormPassJson(const std::string& text) {
    if (text.empty()) {
        return "{}";
    }
    const std::optional<int> pass = ScormPassOfText(text);
    return pass ? "{\"pass\":" + std::to_string(*pass) + "}"
                : "{\"error\":" + JsonString(ScormPassRefusal(text)) + "}";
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
           ",\"freshSeeds\":" + std::to_string(FreshSeeds) +
           ",\"mostSteps\":" + std::to_string(MostMeasuredSteps) +
           ",\"mostVariants\":" + std::to_string(MostVariants) +
           ",\"lowestBase\":" + std::to_string(LowestBase) +
           ",\"mostBase\":" + std::to_string(MostPracticeBase) +
           ",\"mostDigits\":" + std::to_string(MostPracticeDigits) + "}";
}

} // namespace

EMSCRIPTEN_BINDINGS(print) {
    emscripten::function("TableTitle", &TableTitle);
    emscripten::function("FooterPartsJson", &FooterPartsJson);
    emscripten::function("ColumnSharesJson", &ColumnSharesJson);
    emscripten::function("IsSeedText", &IsSeedText);
    emscripten::function("WorksheetJson", &WorksheetJson);
    emscripten::function("WorksheetQuiz", &WorksheetQuiz);
    emscripten::function("WorksheetFileName", &WorksheetFileName);
    emscripten::function("ScormPart", &ScormPart);
    emscripten::function("ScormEntries", &ScormEntriesText);
    emscripten::function("ScormPassJson", &ScormPassJson);
    emscripten::function("WorksheetLimitsJson", &WorksheetLimitsJson);
}
