// What the page's class view asks of the practice library: a class's
// hand-in codes, each line added or refused with its reason, the class
// report, and the class as its file (the desktop's, kept in the browser
// too), as the desktop's Class window has them. A module of its own: the
// teacher's view is loaded only by those who open it, and a pupil's page
// kept offline does not carry it.

#include "Json.h"
#include "Language.h"
#include "practice/ClassFile.h"
#include "practice/ClassPictures.h"
#include "practice/ClassRecord.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <optional>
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

    // [{"line": 1, "text": …, "added": true, "flagged": false, "pupil": 3,
    // "sentence": …, "said": …}, …]
    std::string Add(const std::string& text) { return LinesJson(m_class.Record.Add(text)); }

    // The codes read from one picture, said by its name where no pupil is.
    std::string AddFrom(const std::string& picture, const std::string& text) {
        std::vector<CodeLine> codes = CodeLinesOf(text);
        for (CodeLine& code : codes) {
            code.Picture = picture;
        }
        return LinesJson(m_class.Record.Add(codes));
    }

    // The codes added, in order, as the page keeps them.
    std::string CodesJson() const {
        std::vector<std::string> codes;
        for (const ClassEntry& entry : m_class.Record.Entries()) {
            codes.push_back(entry.Code);
        }
        return JsonStrings(codes);
    }

    // {"set": its name or "", "headings": [label, value] rows, "pupils",
    // "kinds", "exercises", "variants": rows, each table's header row first,
    // "sheet": the workbook's first sheet, "leftOut": sentences}; the class
    // named `name` (empty: untitled), on `date`.
    std::string ReportJson(const std::string& name, const std::string& date) const {
        const ClassReport report = ReportOf(m_class.Record);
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
        return ClassCsv(ReportOf(m_class.Record), {name, date});
    }

private:
    KeptClass m_class;
};

// A file's size and a text's length are asked before either reaches the
// module; bytes as JavaScript's numbers.
std::string FileSizeRefusal(double bytes, const std::string& fileName) {
    return ClassFileSizeRefusal(static_cast<std::uint64_t>(bytes), fileName);
}

std::string TextRefusal(double bytes) {
    return PasteRefusal(static_cast<std::size_t>(bytes));
}

double MostTextBytes() {
    return static_cast<double>(MostPasteBytes);
}

// One picture file as the page reads it: checked from its bytes, then, once
// the browser has decoded it, read part by part by zxing-wasm, as the
// desktop reads it by zxing-cpp.
class PictureOnPage {
public:
    // `bytes` the whole file, or empty when it is over MaxPictureBytes.
    PictureOnPage(const std::string& name, double fileSize, const emscripten::val& bytes)
        : m_name(name) {
        const std::vector<unsigned char> file =
            emscripten::convertJSArrayToNumberVector<unsigned char>(bytes);
        m_check = CheckPicture(static_cast<std::uint64_t>(fileSize),
                               {reinterpret_cast<const char*>(file.data()), file.size()});
    }

    // Not to be decoded.
    bool Refused() const { return m_check.Problem != PictureProblem::None; }
    // The browser could not decode it.
    void Undecoded() { m_check.Problem = UndecodedProblem(m_check.Kind); }
    // Decoded at this size; false when it is too large after all (a kind
    // this library does not know).
    bool Decoded(int width, int height) {
        if (m_check.Kind == PictureKind::Other) {
            m_check.Width = width;
            m_check.Height = height;
            m_check.Problem = SizeProblem(width, height);
        }
        if (!Refused()) {
            m_reading.emplace(width, height);
        }
        return !Refused();
    }

    // {x, y, width, height}, or null when the picture is read.
    emscripten::val Next() {
        const std::optional<PictureArea> area = m_reading ? m_reading->Next() : std::nullopt;
        if (!area) {
            return emscripten::val::null();
        }
        emscripten::val shown = emscripten::val::object();
        shown.set("x", area->X);
        shown.set("y", area->Y);
        shown.set("width", area->Width);
        shown.set("height", area->Height);
        return shown;
    }

    // A code found in the part Next gave last; `corners` x, y four times,
    // round the code.
    void Take(const std::string& text, bool read, const emscripten::val& corners) {
        const std::vector<double> points = emscripten::vecFromJSArray<double>(corners);
        PictureSymbol symbol{text, read, {}};
        for (std::size_t i = 0; i < symbol.Corners.size() && 2 * i + 1 < points.size(); ++i) {
            symbol.Corners[i] = {points[2 * i], points[2 * i + 1]};
        }
        m_reading->Take(symbol);
    }

    std::string CodesJson() const {
        return JsonStrings(m_reading ? m_reading->Codes() : std::vector<std::string>());
    }

    // What became of it, as the desktop says it; empty where its one code was read.
    std::string Sentence() const {
        return Refused() ? ProblemSentence(m_name, m_check) : ReadingSentence(m_name, *m_reading);
    }

private:
    std::string m_name;
    PictureCheck m_check;
    std::optional<PictureReading> m_reading;
};

} // namespace

EMSCRIPTEN_BINDINGS(class_record) {
    emscripten::class_<PictureOnPage>("Picture")
        .constructor<std::string, double, emscripten::val>()
        .function("Refused", &PictureOnPage::Refused)
        .function("Undecoded", &PictureOnPage::Undecoded)
        .function("Decoded", &PictureOnPage::Decoded)
        .function("Next", &PictureOnPage::Next)
        .function("Take", &PictureOnPage::Take)
        .function("CodesJson", &PictureOnPage::CodesJson)
        .function("Sentence", &PictureOnPage::Sentence);
    emscripten::constant("MaxPictureBytes", static_cast<double>(MaxPictureBytes));
    emscripten::class_<ClassRecordOnPage>("ClassRecord")
        .constructor<>()
        .function("Add", &ClassRecordOnPage::Add)
        .function("AddFrom", &ClassRecordOnPage::AddFrom)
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
