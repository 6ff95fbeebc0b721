/*
 * Turns a survey into two sheet descriptions, each a name, a size and a callback that produces one
 * cell's text when asked. Both callbacks treat row 0 as headings and look the rest up in the
 * survey at that moment, so no table of texts is built first.
 */
#include "SurveySheets.h"

#include "reports/SurveyReport.h"

#include <iterator>

std::vector<WorkbookSheet> SurveySheets(const Survey& survey) {
    const int attractorRows = static_cast<int>(survey.Attractors.size()) + 1;
    const auto attractorCells = [&survey](int column, int row, std::string& text) {
        if (row == 0) {
            text = AttractorColumnTitle(static_cast<std::size_t>(column));
            return;
        }
        const Attractor& attractor = survey.Attractors[static_cast<std::size_t>(row - 1)];
        switch (column) {
        case 0:
            text = MembersText(attractor.Members);
            break;
        case 1:
            text = std::to_string(attractor.Members.size());
            break;
        case 2:
            text = attractor.Starts.ToString();
            break;
        case 3:
            text = ShareText(attractor.Starts, survey.Total);
            break;
        default:
            text = std::to_string(attractor.MostSteps);
        }
    };
    // Steps: the step count, one column per attractor, then the total.
    const int stepColumns = static_cast<int>(survey.Attractors.size()) + 2;
    // The column count is captured by value because this callback runs after the function has
    // returned. With 3 attractors it is 5: column 0 holds the step count, 1 to 3 the attractors, 4
    // the total.
    const auto stepCells = [&survey, stepColumns](int column, int row, std::string& text) {
        const bool total = column == stepColumns - 1;
        if (row == 0) {
            text =
                column == 0 ? Translate("SurveySheets", "Steps")
                : total
                    ? Translate("SurveySheets", "Total")
                    : MembersText(survey.Attractors[static_cast<std::size_t>(column - 1)].Members);
            return;
        }
        if (column == 0) {
            text = std::to_string(row);
            return;
        }
        const auto& steps =
            total ? survey.Steps : survey.Attractors[static_cast<std::size_t>(column - 1)].Steps;
        // The row number is itself the step count looked up. A count without an entry is written
        // as "0", so the column has no gaps.
        const auto found = steps.find(row);
        text = found == steps.end() ? "0" : found->second.ToString();
    };
    return {{Translate("SurveySheets", "Attractors"), static_cast<int>(std::size(AttractorColumns)),
             attractorRows, attractorCells},
            {Translate("SurveySheets", "Steps"), stepColumns, survey.MostSteps + 1, stepCells}};
}
