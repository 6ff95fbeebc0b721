/*
 * Writes a finished survey as translated text or as JSON, and a followed path as text; nothing is
 * surveyed here. The readable report is built from small phrase helpers for counts, shares and
 * members, which keep its attractor lines and step lines alike. The JSON goes round the
 * translations, so its keys and numbers do not change with the user's language. Results are
 * returned as whole strings ending in a line break where they are complete reports.
 */
#include "SurveyReport.h"

#include "language/Translation.h"
#include "model/TableText.h"

#include <cstdio>

namespace {

std::string StartsText(const ExactCount& starts) {
    const std::string count = starts.ToString();
    // Only the choice of singular or plural goes through an int; the digits are put in from the
    // string, so a count wider than an int is still written in full.
    const int form = CountForForm(count);
    return PutCount(TranslateCount("SurveyReport", "%n starting value", "%n starting values", form),
                    count);
}

// JSON keys must be strings, so the step counts are quoted while the starting values stay bare
// numbers: {"1": 20, "2": 35}. The map's order makes the steps ascend, and an empty map gives {}.
std::string JsonSteps(const std::map<int, ExactCount>& steps) {
    std::string json = "{";
    for (const auto& [count, starts] : steps) {
        // Longer than the opening brace means an entry is already there, so a comma is due.
        json +=
            (json.size() > 1 ? ", \"" : "\"") + std::to_string(count) + "\": " + starts.ToString();
    }
    return json + "}";
}

std::string JsonText(const std::string& text) {
    return "\"" + text + "\""; // digits and letters only: nothing to escape
}

} // namespace

std::string AttractorColumnTitle(std::size_t column) {
    return Translate("SurveyReport", AttractorColumns[column]);
}

std::string MembersText(const std::vector<std::string>& members) {
    std::string text;
    for (const std::string& member : members) {
        // The arrow goes before every member but the first: a fixed point shows none, and the way
        // back from the last member to the first is not drawn.
        text += (text.empty() ? "" : " \u2192 ") + member;
    }
    return text;
}

std::string ShareText(const ExactCount& count, const ExactCount& total) {
    // An empty total gives 0 % instead of a division by zero.
    const double percent = total.IsZero() ? 0.0 : 100.0 * count.ToDouble() / total.ToDouble();
    // Two decimals would show so small a share as 0.00, as if there were none: 1 of 100,000 is
    // 0.001 % and becomes "< 0.01 %". A true zero is still shown as zero.
    if (percent > 0 && percent < 0.005) {
        return "< " + PercentText(0.01, 2);
    }
    return PercentText(percent, 2);
}

std::string SurveyText(const Survey& survey) {
    const std::string attractors = std::to_string(survey.Attractors.size());
    std::string text = Format(Translate("SurveyReport", "%1: %2 starting values"),
                              {RoutineName(survey.Of), survey.Total.ToString()});
    text += "\n\n";
    const int form = CountForForm(attractors);
    text += PutCount(TranslateCount("SurveyReport", "%n attractor:", "%n attractors:", form),
                     attractors);
    text += '\n';
    // Shares here and under the steps are both of the survey's whole total, repdigits included,
    // unlike the chart's.
    for (const Attractor& attractor : survey.Attractors) {
        text += "  ";
        text += Format(Translate("SurveyReport", "%1: length %2, %3 (%4), at most %5"),
                       {MembersText(attractor.Members), std::to_string(attractor.Members.size()),
                        StartsText(attractor.Starts), ShareText(attractor.Starts, survey.Total),
                        StepCountText(attractor.MostSteps)});
        text += '\n';
    }
    text += '\n';
    text += Translate("SurveyReport", "Steps needed:");
    text += '\n';
    for (const auto& [steps, starts] : survey.Steps) {
        text += "  ";
        text += Format(Translate("SurveyReport", "%1: %2 (%3)"),
                       {StepCountText(steps), StartsText(starts), ShareText(starts, survey.Total)});
        text += '\n';
    }
    text += '\n';
    text += Format(Translate("SurveyReport", "At most %1, first needed by %2"),
                   {StepCountText(survey.MostSteps), survey.MostStepsExample});
    text += '\n';
    return text;
}

std::string SurveyJson(const Survey& survey) {
    std::string json = "{\"base\": " + std::to_string(survey.Of.Base) +
                       ", \"digits\": " + std::to_string(survey.Of.Digits) +
                       ", \"total\": " + survey.Total.ToString() + ", \"attractors\": [";
    for (std::size_t i = 0; i < survey.Attractors.size(); ++i) {
        const Attractor& attractor = survey.Attractors[i];
        std::string members;
        for (const std::string& member : attractor.Members) {
            members += (members.empty() ? "" : ", ") + JsonText(member);
        }
        // The std::string is needed: the comma and the brace are both plain character pointers,
        // which cannot be added.
        json += (i > 0 ? ", " : "") + std::string("{\"members\": [") + members +
                "], \"length\": " + std::to_string(attractor.Members.size()) +
                ", \"starts\": " + attractor.Starts.ToString() +
                ", \"max_steps\": " + std::to_string(attractor.MostSteps) +
                ", \"steps\": " + JsonSteps(attractor.Steps) + "}";
    }
    json += "], \"steps\": " + JsonSteps(survey.Steps) +
            ", \"max_steps\": " + std::to_string(survey.MostSteps) +
            ", \"max_steps_example\": " + JsonText(survey.MostStepsExample) + "}\n";
    return json;
}

std::string PathText(const Path& path) {
    std::string text;
    for (const PathStep& step : path.Steps) {
        text += StepText(step) + "\n";
    }
    // One line was written per step, so their number is also the step named in the closing
    // sentence; a path without steps would say step 0.
    const int reached = static_cast<int>(path.Steps.size());
    const std::string step = std::to_string(reached);
    const std::string members = MembersText(path.Attractor);
    // An attractor of one member is a fixed point, and its length is left out as it says nothing
    // more.
    text += path.Attractor.size() == 1
                ? Format(Translate("SurveyReport", "Step %1 reaches the fixed point %2."),
                         {step, members})
                : Format(Translate("SurveyReport", "Step %1 reaches the cycle %2 (length %3)."),
                         {step, members, std::to_string(path.Attractor.size())});
    return text + "\n";
}
