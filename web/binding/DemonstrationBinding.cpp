// What the page's Demonstrate view asks of the practice library: the
// routine from a number, one sub-step at a time, as the desktop's
// Demonstrate window shows it, as JSON for the view.

#include "Json.h"
#include "practice/Demonstration.h"

#include <emscripten/bind.h>
#include <exception>
#include <optional>
#include <string>

namespace {

const char* KindName(SubStepKind kind) {
    switch (kind) {
    case SubStepKind::Number:
        return "number";
    case SubStepKind::LargestFirst:
        return "largestFirst";
    case SubStepKind::SmallestFirst:
        return "smallestFirst";
    case SubStepKind::Column:
        return "column";
    case SubStepKind::Next:
        break;
    }
    return "next";
}

// {"error": why} for a number or routine it cannot show; else
// {"subSteps": [...], "columns": [[{top, bottom, lent, borrows, lowered, digit}, ...] a
// step]},
// every digit as the routine writes it ("B" in base 12).
std::string DemonstrationJson(int base, int digits, const std::string& start) {
    std::optional<Demonstration> shown;
    try {
        const Routine routine{base, digits};
        if (!CanDemonstrate(routine)) {
            return "{\"error\":\"\"}";
        }
        shown.emplace(routine, start);
    } catch (const std::exception& error) {
        return "{\"error\":" + JsonString(error.what()) + "}";
    }
    std::string json = "{\"subSteps\":[";
    const std::vector<SubStep>& subSteps = shown->SubSteps();
    for (std::size_t i = 0; i < subSteps.size(); ++i) {
        const SubStep& s = subSteps[i];
        json += i > 0 ? "," : "";
        json += std::string("{\"kind\":\"") + KindName(s.Kind) +
                "\",\"step\":" + std::to_string(s.Step) + ",\"number\":" + JsonString(s.Number) +
                ",\"largestFirst\":" + JsonString(s.LargestFirst) +
                ",\"smallestFirst\":" + JsonString(s.SmallestFirst) +
                ",\"columns\":" + std::to_string(s.Columns) +
                ",\"difference\":" + JsonString(s.Difference) +
                ",\"route\":" + JsonStrings(s.Route) +
                ",\"ended\":" + (s.Ended ? "true" : "false") +
                ",\"sentence\":" + JsonString(s.Sentence) +
                ",\"routeText\":" + JsonString(shown->RouteText(i)) + "}";
    }
    json += "],\"columns\":[";
    const int steps = subSteps.back().Step + 1;
    for (int step = 0; step < steps; ++step) {
        json += step > 0 ? ",[" : "[";
        const std::vector<SubtractionColumn>& columns = shown->ColumnsOf(step);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const SubtractionColumn& column = columns[c];
            json += c > 0 ? "," : "";
            json += "{\"top\":" + JsonString(std::string(1, DigitChar(column.Top))) +
                    ",\"bottom\":" + JsonString(std::string(1, DigitChar(column.Bottom))) +
                    ",\"lent\":" + (column.Lent ? "true" : "false") +
                    ",\"borrows\":" + (column.Borrows ? "true" : "false") +
                    ",\"lowered\":" + JsonString(std::string(1, DigitChar(column.Lowered))) +
                    ",\"digit\":" + JsonString(std::string(1, DigitChar(column.Digit))) + "}";
        }
        json += "]";
    }
    return json + "]}";
}

} // namespace

EMSCRIPTEN_BINDINGS(demonstration) {
    emscripten::function("DemonstrationJson", &DemonstrationJson);
}
