// What the page's class view asks of the practice library: a class's
// hand-in codes, each line added or refused with its reason, and the class
// report, as the desktop's Class window has them. A module of its own: the
// teacher's view is loaded only by those who open it, and a pupil's page
// kept offline does not carry it.

#include "Json.h"
#include "Language.h"
#include "practice/ClassRecord.h"

#include <emscripten/bind.h>
#include <string>
#include <vector>

namespace {

// Numbers where a workbook stores numbers, as the desktop's writer does.
std::string TableJson(const std::vector<std::vector<std::string>>& rows) {
    return SheetJson(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                     [&rows](int column, int row, std::string& text) {
                         const auto& cells = rows[static_cast<std::size_t>(row)];
                         if (static_cast<std::size_t>(column) < cells.size()) {
                             text = cells[static_cast<std::size_t>(column)];
                         }
                     });
}

// The library's class record, its lines and report as JSON for the view.
class ClassRecordOnPage {
public:
    // [{"line": 1, "text": …, "added": true, "flagged": false, "sentence": …}, …]
    std::string Add(const std::string& text) {
        std::string json = "[";
        for (const ClassLine& line : m_record.Add(text)) {
            json += json.size() > 1 ? "," : "";
            json += "{\"line\":" + std::to_string(line.Line) +
                    ",\"text\":" + JsonString(line.Text) +
                    ",\"added\":" + (line.Added ? "true" : "false") +
                    ",\"flagged\":" + (line.Flagged ? "true" : "false") +
                    ",\"sentence\":" + JsonString(line.Sentence) + "}";
        }
        return json + "]";
    }

    // The codes added, in order, as the page keeps them.
    std::string CodesJson() const {
        std::vector<std::string> codes;
        for (const ClassEntry& entry : m_record.Entries()) {
            codes.push_back(entry.Code);
        }
        return JsonStrings(codes);
    }

    // {"set": its name or "", "pupils": rows, "kinds": rows, "exercises":
    // rows, "leftOut": sentences}, each table's header row first.
    std::string ReportJson() const {
        const ClassReport report = ReportOf(m_record);
        return "{\"set\":" + JsonString(report.Set ? SetName(*report.Set) : std::string()) +
               ",\"pupils\":" + TableJson(PupilTable(report)) +
               ",\"kinds\":" + TableJson(KindTable(report)) +
               ",\"exercises\":" + TableJson(ExerciseTable(report)) +
               ",\"leftOut\":" + JsonStrings(report.LeftOut) + "}";
    }

    std::string Csv() const { return ClassCsv(ReportOf(m_record)); }

private:
    ClassRecord m_record;
};

} // namespace

EMSCRIPTEN_BINDINGS(class_record) {
    emscripten::class_<ClassRecordOnPage>("ClassRecord")
        .constructor<>()
        .function("Add", &ClassRecordOnPage::Add)
        .function("CodesJson", &ClassRecordOnPage::CodesJson)
        .function("ReportJson", &ClassRecordOnPage::ReportJson)
        .function("Csv", &ClassRecordOnPage::Csv);
    emscripten::function("UseLanguage", &UseLanguage);
}
