// Writes the survey workbook of a routine as the desktop saves it, for the
// browser suite to hold the page's against:
//   write_survey_workbook BASE DIGITS FILE.xlsx
#include "export/SurveyWorkbook.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: write_survey_workbook BASE DIGITS FILE.xlsx\n";
        return 2;
    }
    try {
        SaveSurveyWorkbook(SurveyRoutine({std::stoi(argv[1]), std::stoi(argv[2])}), argv[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
