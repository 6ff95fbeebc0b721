/*
 * Puts a finished survey or a single path into words: a report to read, a JSON object, or a path's
 * steps and where they end. Each function builds one string from front to back and leaves its
 * input unchanged. Counts are printed in full through ExactCount; only the percentages go through
 * double and are rounded.
 */
#include "SurveyReport.h"

#include "model/TableText.h"

#include <cstdio>

namespace {

std::string StartsText(const ExactCount& starts) {
    return starts.ToString() + (starts == ExactCount(1) ? " starting value" : " starting values");
}

// JSON keys must be strings, so the numbers of steps are quoted while the counts stay bare. The
// map keeps them rising: 1 with 9 and 2 with 81 become {"1": 9, "2": 81}, and an empty map gives
// {}.
std::string JsonSteps(const std::map<int, ExactCount>& steps) {
    std::string json = "{";
    for (const auto& [count, starts] : steps) {
        json +=
            (json.size() > 1 ? ", \"" : "\"") + std::to_string(count) + "\": " + starts.ToString();
    }
    return json + "}";
}

// Quoted because a bare JSON number may not begin with extra zeros, as 0012 does.
std::string JsonText(const std::string& text) {
    return "\"" + text + "\""; // digits and letters only: nothing to escape
}

} // namespace

// Arrows go only between members, so a fixed point stands alone and a cycle's way back to its
// first member is not written.
std::string MembersText(const std::vector<std::string>& members) {
    std::string text;
    for (const std::string& member : members) {
        text += (text.empty() ? "" : " \u2192 ") + member;
    }
    return text;
}

std::string ShareText(const ExactCount& count, const ExactCount& total) {
    const double percent = total.IsZero() ? 0.0 : 100.0 * count.ToDouble() / total.ToDouble();
    // Two decimals would round such a share to 0.00, as if there were none: 1 of 100000 is 0.001
    // %, shown as < 0.01 %. A true zero still prints 0.00 %.
    if (percent > 0 && percent < 0.005) {
        return "< 0.01 %";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %%", percent);
    return text;
}

std::string SurveyText(const Survey& survey) {
    std::string text = RoutineName(survey.Of) + ": " + survey.Total.ToString() +
                       " starting values\n\n" + std::to_string(survey.Attractors.size()) +
                       (survey.Attractors.size() == 1 ? " attractor:\n" : " attractors:\n");
    for (const Attractor& attractor : survey.Attractors) {
        text += "  " + MembersText(attractor.Members) + ": length " +
                std::to_string(attractor.Members.size()) + ", " + StartsText(attractor.Starts) +
                " (" + ShareText(attractor.Starts, survey.Total) + "), at most " +
                StepCountText(attractor.MostSteps) + "\n";
    }
    text += "\nSteps needed:\n";
    for (const auto& [steps, starts] : survey.Steps) {
        text += "  " + StepCountText(steps) + ": " + StartsText(starts) + " (" +
                ShareText(starts, survey.Total) + ")\n";
    }
    text += "\nAt most " + StepCountText(survey.MostSteps) + ", first needed by " +
            survey.MostStepsExample + "\n";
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
        // Two plain literals cannot be added, so one is made a std::string first.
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
    const int reached = static_cast<int>(path.Steps.size());
    // After three steps into a cycle of two, this reads "Step 3 reaches the cycle", both members
    // and "(length 2)"; a fixed point gets no length.
    text +=
        "Step " + std::to_string(reached) + " reaches " +
        (path.Attractor.size() == 1 ? "the fixed point " : "the cycle ") +
        MembersText(path.Attractor) +
        (path.Attractor.size() == 1 ? ""
                                    : " (length " + std::to_string(path.Attractor.size()) + ")") +
        ".\n";
    return text;
}
