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

// Numbers where a workbook stores numbers, as the desktop's writer does;
// each row as long as its own cells (a heading line has two).
std::string TableJson(const TextTable& rows) {
    std::string json = "[";
    for (const std::vector<std::string>& row : rows) {
        json += json.size() > 1 ? "," : "";
        json += row.empty() ? "[]"
                            : SheetJson(static_cast<int>(row.size()), 1,
                                        [&row](int column, int, std::string& text) {
                                            text = row[static_cast<std::size_t>(column)];
                                        })
                                  .substr(1);
        if (!row.empty()) {
            json.pop_back(); // SheetJson's own closing bracket
        }
    }
    return json + "]";
}

std::string LinesJson(const std::vector<ClassLine>& lines) {
    std::string json = "[";
    for (const ClassLine& line : lines) {
        json += json.size() > 1 ? "," : "";
        json += "{\"line\":" + std::to_string(line.Line) + ",\"text\":" + JsonString(line.Text) +
                ",\"added\":" + (line.Added ? "true" : "false") +
                ",\"flagged\":" + (line.Flagged ? "true" : "false") +
                ",\"pupil\":" + std::to_string(line.Pupil) +
                ",\"sentence\":" + JsonString(line.Sentence) +
                ",\"said\":" + JsonString(line.Said) + "}";
    }
    return json + "]";
}

// The library's class record, its lines and report as JSON for the view.
class ClassRecordOnPage {
public:
    // [{"line": 1, "text": …, "added": true, "flagged": false, "pupil": 3,
    // "sentence": …, "said": …}, …]
    std::string Add(const std::string& text) { return LinesJson(m_record.Add(text)); }

    // The codes read from one picture, said by its name where no pupil is.
    std::string AddFrom(const std::string& picture, const std::string& text) {
        std::vector<CodeLine> codes = CodeLinesOf(text);
        for (CodeLine& code : codes) {
            code.Picture = picture;
        }
        return LinesJson(m_record.Add(codes));
    }

    // The codes added, in order, as the page keeps them.
    std::string CodesJson() const {
        std::vector<std::string> codes;
        for (const ClassEntry& entry : m_record.Entries()) {
            codes.push_back(entry.Code);
        }
        return JsonStrings(codes);
    }

    // {"set": its name or "", "headings": [label, value] rows, "pupils",
    // "kinds", "exercises", "variants": rows, each table's header row first,
    // "sheet": the workbook's first sheet, "leftOut": sentences}; the class
    // named `name` (empty: untitled), on `date`.
    std::string ReportJson(const std::string& name, const std::string& date) const {
        const ClassReport report = ReportOf(m_record);
        const ReportHeading heading{name, date};
        return "{\"set\":" + JsonString(report.Set ? SetName(*report.Set) : std::string()) +
               ",\"headings\":" + TableJson(HeadingLines(report, heading)) +
               ",\"pupils\":" + TableJson(PupilTable(report)) +
               ",\"kinds\":" + TableJson(KindTable(report)) +
               ",\"exercises\":" + TableJson(ExerciseTable(report)) + ",\"variants\":" +
               TableJson(report.Variants.size() > 1 ? VariantTable(report) : TextTable{}) +
               ",\"sheet\":" + TableJson(PupilSheet(report, heading)) +
               ",\"leftOut\":" + JsonStrings(report.LeftOut) + "}";
    }

    std::string Csv(const std::string& name, const std::string& date) const {
        return ClassCsv(ReportOf(m_record), {name, date});
    }

private:
    ClassRecord m_record;
};

} // namespace

EMSCRIPTEN_BINDINGS(class_record) {
    emscripten::class_<ClassRecordOnPage>("ClassRecord")
        .constructor<>()
        .function("Add", &ClassRecordOnPage::Add)
        .function("AddFrom", &ClassRecordOnPage::AddFrom)
        .function("CodesJson", &ClassRecordOnPage::CodesJson)
        .function("ReportJson", &ClassRecordOnPage::ReportJson)
        .function("Csv", &ClassRecordOnPage::Csv);
    emscripten::function("UseLanguage", &UseLanguage);
}
