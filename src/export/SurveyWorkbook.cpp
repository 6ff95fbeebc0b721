/*
 * Builds the survey's sheets and saves them within one call.
 */
#include "SurveyWorkbook.h"

#include "SurveySheets.h"

void SaveSurveyWorkbook(const Survey& survey, const std::string& path) {
    SaveWorkbook(path, SurveySheets(survey));
}
