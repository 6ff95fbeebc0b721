// What the page's class view asks of the practice library: a class's
// hand-in codes, each line added or refused with its reason, the class
// report, and the class as its file (the desktop's, kept in the browser
// too), as the desktop's Class window has them. A module of its own: the
// teacher's view is loaded only by those who open it, and a pupil's page
// kept offline does not carry it.

#include "Json.h"
#include "Language.h"
#include "practice/ClassFile.h"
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

// The library's class, its lines and report as JSON for the view.
class ClassRecordOnPage {
public:
    // A class file's text in place of the class; "" when it is open, else
    // why not, the class as it was.
    std::string Open(const std::string& text, const std::string& fileName) {
        const ClassFileRead read = ReadClassFile(text, fileName);
        if (read.Problem != ClassFileProblem::None) {
            return read.Sentence;
        }
        m_class = ClassOfFile(read.Class);
        return {};
    }

    // The codes a page kept before it kept classes: a JSON list of texts.
    std::string OpenCodes(const std::string& codesJson, const std::string& name) {
        const std::string said = Open(std::string("{\"kind\":") + JsonString(ClassFileKind) +
                                          ",\"codes\":" + codesJson + "}",
                                      name);
        if (said.empty()) {
            m_class.Name = name;
        }
        return said;
    }

    std::string FileText() const {
        return ClassFileText(FileOfClass(m_class.Name, m_class.Record, m_class.Unread));
    }

    std::string Name() const { return m_class.Name; }
    void Rename(const std::string& name) { m_class.Name = name; }

    // The codes added and those kept unread.
    int Codes() const {
        return static_cast<int>(m_class.Record.Entries().size() + m_class.Unread.size());
    }

    // [{"code": …, "reason": …}, …]
    std::string UnreadJson() const {
        std::string json = "[";
        for (const UnreadCode& code : m_class.Unread) {
            json += json.size() > 1 ? "," : "";
            json += "{\"code\":" + JsonString(code.Code) +
                    ",\"reason\":" + JsonString(code.Reason) + "}";
        }
        return json + "]";
    }

    void RemoveUnread(int index) {
        if (index >= 0 && index < static_cast<int>(m_class.Unread.size())) {
            m_class.Unread.erase(m_class.Unread.begin() + index);
        }
    }

    // [{"line": 1, "text": …, "added": true, "flagged": false, "sentence": …}, …]
    std::string Add(const std::string& text) {
        std::string json = "[";
        for (const ClassLine& line : m_class.Record.Add(text)) {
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
        for (const ClassEntry& entry : m_class.Record.Entries()) {
            codes.push_back(entry.Code);
        }
        return JsonStrings(codes);
    }

    // {"set": its name or "", "pupils": rows, "kinds": rows, "exercises":
    // rows}, each table's header row first.
    std::string ReportJson() const {
        const ClassReport report = ReportOf(m_class.Record);
        return "{\"set\":" + JsonString(report.Set ? SetName(*report.Set) : std::string()) +
               ",\"pupils\":" + TableJson(PupilTable(report)) +
               ",\"kinds\":" + TableJson(KindTable(report)) +
               ",\"exercises\":" + TableJson(ExerciseTable(report)) + "}";
    }

    std::string Csv() const { return ClassCsv(ReportOf(m_class.Record)); }

private:
    KeptClass m_class;
};

// A file's size and a text's length are asked before either reaches the
// module; bytes as JavaScript's numbers.
std::string FileSizeRefusal(double bytes, const std::string& fileName) {
    return ClassFileSizeRefusal(static_cast<std::uint64_t>(bytes), fileName);
}

std::string TextRefusal(double bytes) {
    return AddedTextRefusal(static_cast<std::size_t>(bytes));
}

double MostTextBytes() {
    return static_cast<double>(MostAddedBytes);
}

} // namespace

EMSCRIPTEN_BINDINGS(class_record) {
    emscripten::class_<ClassRecordOnPage>("ClassRecord")
        .constructor<>()
        .function("Add", &ClassRecordOnPage::Add)
        .function("CodesJson", &ClassRecordOnPage::CodesJson)
        .function("ReportJson", &ClassRecordOnPage::ReportJson)
        .function("Csv", &ClassRecordOnPage::Csv)
        .function("Open", &ClassRecordOnPage::Open)
        .function("OpenCodes", &ClassRecordOnPage::OpenCodes)
        .function("FileText", &ClassRecordOnPage::FileText)
        .function("Name", &ClassRecordOnPage::Name)
        .function("Rename", &ClassRecordOnPage::Rename)
        .function("Codes", &ClassRecordOnPage::Codes)
        .function("UnreadJson", &ClassRecordOnPage::UnreadJson)
        .function("RemoveUnread", &ClassRecordOnPage::RemoveUnread);
    emscripten::function("FileSizeRefusal", &FileSizeRefusal);
    emscripten::function("TextRefusal", &TextRefusal);
    emscripten::function("MostTextBytes", &MostTextBytes);
    emscripten::function("DeleteClassQuestion", &DeleteClassQuestion);
    emscripten::function("UseLanguage", &UseLanguage);
}
