// What the page's Explore view asks of the survey library: a survey run in
// the page's worker and handed over as JSON (its texts, the table, the
// chart, the colours and the workbook's cells) with the map of every number;
// the limits, the Follow rule, paths and every sentence the view shows.

#include "Json.h"
#include "Language.h"
#include "export/SurveySheets.h"
#include "language/Translation.h"
#include "model/TableText.h"
#include "reports/AtlasReport.h"
#include "reports/CycleReport.h"
#include "reports/ExploreText.h"
#include "reports/MapColours.h"
#include "reports/SurveyReport.h"
#include "reports/SurveyedRoutine.h"
#include "routine/Cycles.h"

#include <cstdio>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <exception>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

using emscripten::val;

std::string Quoted(const std::string& key, const std::string& value) {
    return JsonString(key) + ":" + JsonString(value);
}

std::string NumberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Number(const std::string& key, double value) {
    return JsonString(key) + ":" + NumberText(value);
}

std::string Rgb(std::uint32_t rgb) {
    return std::to_string(rgb);
}

std::string AttractorsJson(const Survey& survey) {
    std::string json = "[";
    for (const Attractor& attractor : survey.Attractors) {
        json += (json.size() > 1 ? ",{" : "{") + Quoted("members", MembersText(attractor.Members)) +
                "," + Quoted("legend", LegendName(attractor.Members)) + "," +
                Number("length", static_cast<double>(attractor.Members.size())) + "," +
                Quoted("starts", attractor.Starts.ToString()) + "," +
                Quoted("grouped", GroupedText(attractor.Starts)) + "," +
                Quoted("share", ShareText(attractor.Starts, survey.Total)) + "," +
                Number("mostSteps", attractor.MostSteps) + "}";
    }
    return json + "]";
}

// The chart's bars: the starting values that are no repdigits (every
// attractor's but 0's) by the steps they need, each bar in parts by
// attractor, each part's length a share of the longest bar.
std::string BarsJson(const SurveyedRoutine& result) {
    const Survey& survey = result.survey;
    const std::map<int, ExactCount>& counts = result.chartSteps;
    const ExactCount& total = result.chartTotal;
    double highest = 1;
    for (const auto& [steps, count] : counts) {
        highest = std::max(highest, count.ToDouble());
    }
    std::string json = "[";
    for (const auto& [steps, count] : counts) {
        const std::string grouped = GroupedText(count);
        const std::string share = BarShareText(count, total);
        std::string parts = "[";
        for (std::size_t a = 1; a < survey.Attractors.size(); ++a) {
            const auto found = survey.Attractors[a].Steps.find(steps);
            if (found != survey.Attractors[a].Steps.end()) {
                parts += (parts.size() > 1 ? ",[" : "[") + std::to_string(a) + "," +
                         NumberText(found->second.ToDouble() / highest) + "]";
            }
        }
        json += (json.size() > 1 ? ",{" : "{") + Number("steps", steps) + "," +
                Quoted("grouped", grouped) + "," + Quoted("share", share) + "," +
                Quoted("text", BarText(steps, grouped, share)) + "," +
                Number("length", count.ToDouble() / highest) + ",\"parts\":" + parts + "]}";
    }
    return json + "]";
}

std::string ColoursJson(const Survey& survey) {
    std::string steps = "[";
    for (int s = 0; s <= survey.MostSteps; ++s) {
        steps += (s > 0 ? "," : "") + Rgb(StepRgb(s, survey.MostSteps));
    }
    // Attractor 0 is 0 itself, where the repdigits go: grey.
    std::string attractors = "[" + Rgb(RepdigitRgb);
    for (std::size_t a = 1; a < survey.Attractors.size(); ++a) {
        attractors += "," + Rgb(AttractorRgb(static_cast<int>(a) - 1));
    }
    return "\"stepColours\":" + steps + "],\"attractorColours\":" + attractors + "]";
}

std::string SheetsJson(const Survey& survey) {
    std::string json = "[";
    for (const WorkbookSheet& sheet : SurveySheets(survey)) {
        json += (json.size() > 1 ? ",{" : "{") + Quoted("name", sheet.name) +
                ",\"rows\":" + SheetJson(sheet.columns, sheet.rows, sheet.cells) + "}";
    }
    return json + "]";
}

// The view's JSON of what Explore shows: one shape, counted or not.
std::string ResultJson(const SurveyedRoutine& result) {
    const Survey& survey = result.survey;
    const Routine& routine = survey.Of;
    const bool mapped = result.map.has_value();
    const MapShape shape = mapped ? MapShapeOf(routine) : MapShape{};
    std::string summary;
    std::string json;
    if (result.counted) {
        summary = SummaryText(survey);
        json = SurveyJson(survey);
    } else {
        std::vector<Cycle> cycles;
        for (const Attractor& attractor : survey.Attractors) {
            cycles.push_back({attractor.Members});
        }
        summary = CyclesSummaryText(survey);
        json = CyclesJson(routine, cycles);
    }
    return "{" + Number("base", routine.Base) + "," + Number("digits", routine.Digits) +
           ",\"counted\":" + (result.counted ? "true" : "false") + "," +
           Quoted("summary", summary) + "," + Quoted("json", json) + "," +
           Number("mostSteps", result.counted ? survey.MostSteps : 0) +
           ",\"attractors\":" + AttractorsJson(survey) +
           ",\"bars\":" + (result.counted ? BarsJson(result) : "[]") + "," + ColoursJson(survey) +
           ",\"sheets\":" + (result.counted ? SheetsJson(survey) : "[]") +
           ",\"mapped\":" + (mapped ? "true" : "false") + "," + Number("columns", shape.columns) +
           "," + Number("rows", shape.rows) + "," + Quoted("noMap", NoMapText()) + "," +
           Quoted("followHint", MapHintText(routine, false)) + "," +
           Quoted("findHint", MapHintText(routine, true)) + "}";
}

// A survey for the page, run in its worker: Run reports its progress
// through `progress(done, of)` and answers with the view's JSON; the map's
// two arrays are read afterwards, straight from the module's memory.
class SurveyJob {
public:
    std::string Run(int base, int digits, val progress) {
        const Routine routine{base, digits};
        const double of = static_cast<double>(ExploreWork(routine));
        SurveyWatch watch;
        watch.onProgress = [&] { progress(static_cast<double>(watch.done.load()), of); };
        try {
            m_result = SurveyForExplore(routine, &watch);
        } catch (const std::exception& error) {
            return "{" + Quoted("error", CannotSurveyText(error.what())) + "}";
        }
        return ResultJson(*m_result);
    }

    val MapSteps() const {
        const std::optional<NumberMap>& map = Map();
        return map ? val(emscripten::typed_memory_view(map->Steps.size(), map->Steps.data()))
                   : val::null();
    }

    val MapAttractors() const {
        const std::optional<NumberMap>& map = Map();
        return map ? val(emscripten::typed_memory_view(map->Attractor.size(),
                                                       map->Attractor.data()))
                   : val::null();
    }

private:
    const std::optional<NumberMap>& Map() const {
        static const std::optional<NumberMap> none;
        return m_result ? m_result->map : none;
    }

    std::shared_ptr<const SurveyedRoutine> m_result;
};

std::string ExploreLimitsJson() {
    return "{" + Number("lowestBase", LowestBase) + "," + Number("highestBase", HighestBase) + "," +
           Number("mostDigits", MostDigitsInAnyBase) + "," +
           Quoted("stepsHeading", StepsLegendHeading()) + "," +
           Quoted("attractorsHeading", AttractorsLegendHeading()) + "," +
           Quoted("repdigits", AllDigitsEqualText()) + "," +
           Quoted("followPlaceholder", FollowPlaceholderText()) + "," + "\"columns\":" +
           JsonStrings({AttractorColumnTitle(0), AttractorColumnTitle(1), AttractorColumnTitle(2),
                        AttractorColumnTitle(3), AttractorColumnTitle(4)}) +
           "," + Quoted("repdigitsSpoken", RepdigitLegendText()) + "," +
           Number("legendAttractors", static_cast<double>(MostLegendAttractors)) + "}";
}

// One cell of Explore's atlas, its cycles counted: {"cycles", "single",
// "text"}; null past the view's reach.
std::string AtlasCellJson(int base, int digits) {
    const Routine routine{base, digits};
    if (!InAtlasView(routine)) {
        return "null";
    }
    const AtlasRow row = AtlasRowOf(routine, CountCycles(routine));
    return "{" + Number("cycles", static_cast<double>(row.Cycles.Cycles)) + "," +
           "\"single\":" + (row.SingleAttractor ? "true" : "false") + "," +
           Quoted("text", AtlasCellText(row)) + "}";
}

// A cell not yet filled: what it says, and whether it will be.
std::string AtlasPendingJson(int base, int digits) {
    const Routine routine{base, digits};
    return "{\"reach\":" + std::string(InAtlasView(routine) ? "true" : "false") + "," +
           Quoted("text", AtlasCellPendingText(routine)) + "}";
}

std::string AtlasViewJson() {
    return "{" + Number("columns", AtlasViewColumns) + "," + Number("lowestBase", LowestBase) +
           "," + Number("highestBase", HighestBase) + "}";
}

// Why not even the routine's cycles can be listed; empty when they can
// (past the survey's limits, without their counts).
std::string CycleProblem(int base, int digits) {
    return CycleLimitProblem({base, digits});
}

// Why no path can be followed in it; empty when one can.
std::string FollowProblem(int base, int digits) {
    return PathLimitProblem({base, digits});
}

// What the Follow field takes while typing: the base's digits, either case,
// at most the routine's number of them.
bool FollowTextFits(int base, int digits, const std::string& text) {
    return IsFollowText({base, digits}, text);
}

// The path of `value` as Follow shows it; empty for no value.
std::string FollowPathText(int base, int digits, const std::string& value) {
    if (value.empty()) {
        return {};
    }
    try {
        return FollowText({base, digits}, value);
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::string MapNumber(int base, int digits, double index) {
    return MapNumberText({base, digits}, static_cast<std::uint64_t>(index));
}

std::string DescribeNumber(int base, int digits, double index) {
    return NumberDescription({base, digits}, MapNumber(base, digits, index));
}

std::string Surveying(int base, int digits) {
    return SurveyingText({base, digits});
}

std::string Progress(int base, int digits, int percent) {
    return ProgressText({base, digits}, percent);
}

std::string NameOfRoutine(int base, int digits) {
    return RoutineName({base, digits});
}

} // namespace

EMSCRIPTEN_BINDINGS(explore) {
    emscripten::class_<SurveyJob>("SurveyJob")
        .constructor<>()
        .function("Run", &SurveyJob::Run)
        .function("MapSteps", &SurveyJob::MapSteps)
        .function("MapAttractors", &SurveyJob::MapAttractors);
    emscripten::function("ExploreLimitsJson", &ExploreLimitsJson);
    emscripten::function("UseLanguage", &UseLanguage);
    emscripten::function("CycleProblem", &CycleProblem);
    emscripten::function("AtlasCellJson", &AtlasCellJson);
    emscripten::function("AtlasPendingJson", &AtlasPendingJson);
    emscripten::function("AtlasViewJson", &AtlasViewJson);
    emscripten::function("FollowProblem", &FollowProblem);
    emscripten::function("IsFollowText", &FollowTextFits);
    emscripten::function("FollowText", &FollowPathText);
    emscripten::function("MapNumberText", &MapNumber);
    emscripten::function("NumberDescription", &DescribeNumber);
    emscripten::function("SurveyingText", &Surveying);
    emscripten::function("ProgressText", &Progress);
    emscripten::function("RoutineName", &NameOfRoutine);
    emscripten::function("WithoutSurveyText", &WithoutSurveyText);
    emscripten::function("MoreAttractorsText", &MoreAttractorsText);
}
