/*
 * Turns the text of a class file into its name and codes and back again, and refuses any other
 * text with a problem kind and a sentence naming the file. ReadClassFile goes from cheap checks to
 * costly ones: size, byte order mark, first character, then a recursive parse into a JsonValue
 * tree, which ClassOfJson checks and copies into a ClassFile. A parse failure travels as a thrown
 * JsonError and is caught in ReadClassFile, so callers get a ClassFileRead for it. ClassOfFile
 * then sorts the codes into added and unread, and FileOfClass and ClassFileText lead back to text.
 */
#include "ClassFile.h"

#include "language/Translation.h"

#include <utility>

namespace {

// The little JSON a class file is: enough of RFC 8259 to read any file
// Numora or a text editor makes of one. A value is kept only as far as a
// class file needs it.
struct JsonValue {
    // Null is the default, so reading "null" sets nothing. For a boolean only the type is kept:
    // true and false leave the same value behind.
    enum class Type { Null, Boolean, Number, Text, List, Object } Of = Type::Null;
    std::string Text;
    double Number = 0;
    bool Whole = true;             // a number without a fraction or an exponent
    std::vector<JsonValue> Items;  // a list's, or an object's values
    std::vector<std::string> Keys; // an object's, one a value

    // A linear search where the first of two equal keys wins. A value that is no object has no
    // keys and gives nullptr, so callers need not test the type first. The pointer reaches into
    // this value and lives no longer than it.
    const JsonValue* Member(std::string_view name) const {
        for (std::size_t i = 0; i < Keys.size(); ++i) {
            if (Keys[i] == name) {
                return &Items[i];
            }
        }
        return nullptr;
    }
};

// Where the text stops being JSON: at its end (cut off) or at a byte.
struct JsonError {
    bool EndsEarly = false;
    std::size_t Byte = 0;
};

// One pass over the text with a single position, m_at, and no stepping back except to point an
// error at its byte. Each reading method starts at the first byte of its piece and leaves m_at
// just after the last.
class JsonReader {
public:
    // Only a view is held: the text must outlive the reader.
    explicit JsonReader(std::string_view text) : m_text(text) {}

    // Only white space may follow the value, so "{} x" fails at the x.
    JsonValue Document() {
        JsonValue value = Value(0);
        Space();
        if (m_at < m_text.size()) {
            Fail();
        }
        return value;
    }

private:
    // Deeper than any class file, shallow enough for any stack.
    static constexpr int MostDepth = 64;

    // m_at must stand on the offending byte when this is called: its place alone decides between a
    // text cut off and one wrong in the middle.
    [[noreturn]] void Fail() const { throw JsonError{m_at >= m_text.size(), m_at}; }

    // Looks without moving on. Because the end is checked here, a text that stops inside a string,
    // list or object is reported as cut off wherever it happens.
    char Peek() {
        if (m_at >= m_text.size()) {
            Fail();
        }
        return m_text[m_at];
    }

    void Space() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' ||
                                        m_text[m_at] == '\n' || m_text[m_at] == '\r')) {
            ++m_at;
        }
    }

    void Expect(char wanted) {
        if (Peek() != wanted) {
            Fail();
        }
        ++m_at;
    }

    // Goes letter by letter, so "tru" at the end of the text counts as cut off, while "trux" fails
    // at the x.
    void Word(std::string_view word) {
        for (const char c : word) {
            Expect(c);
        }
    }

    // `depth` is the number of lists and objects around this value. The first character alone
    // decides the type.
    JsonValue Value(int depth) {
        Space();
        JsonValue value;
        switch (Peek()) {
        case '{':
            value.Of = JsonValue::Type::Object;
            Members(value, depth);
            return value;
        case '[':
            value.Of = JsonValue::Type::List;
            Items(value, depth);
            return value;
        case '"':
            value.Of = JsonValue::Type::Text;
            value.Text = String();
            return value;
        case 't':
            Word("true");
            value.Of = JsonValue::Type::Boolean;
            return value;
        case 'f':
            Word("false");
            value.Of = JsonValue::Type::Boolean;
            return value;
        case 'n':
            Word("null");
            return value;
        default:
            // Whatever starts no other value lands here too: a stray "]" or a letter fails in
            // Number, at that byte, for want of a digit.
            value.Of = JsonValue::Type::Number;
            value.Number = Number(value.Whole);
            return value;
        }
    }

    void Members(JsonValue& object, int depth) {
        // The outermost object has depth 0, so 64 levels may nest and the 65th bracket fails. This
        // bounds the recursion through Value, which a file of nothing but brackets would otherwise
        // drive as deep as it is long.
        if (depth >= MostDepth) {
            Fail();
        }
        Expect('{');
        Space();
        // The empty object is taken here, since the loop below demands a key. That is also why a
        // comma before the closing brace fails.
        if (Peek() == '}') {
            ++m_at;
            return;
        }
        for (;;) {
            Space();
            std::string key = String();
            Space();
            Expect(':');
            // Key and value go in as a pair, so that Keys[i] names Items[i]; Member relies on it.
            object.Keys.push_back(std::move(key));
            object.Items.push_back(Value(depth + 1));
            Space();
            if (Peek() == '}') {
                ++m_at;
                return;
            }
            Expect(',');
        }
    }

    void Items(JsonValue& list, int depth) {
        if (depth >= MostDepth) {
            Fail();
        }
        Expect('[');
        Space();
        if (Peek() == ']') {
            ++m_at;
            return;
        }
        for (;;) {
            // After a comma a value must follow, so "[1,]" fails at the bracket.
            list.Items.push_back(Value(depth + 1));
            Space();
            if (Peek() == ']') {
                ++m_at;
                return;
            }
            Expect(',');
        }
    }

    // Gives the digits before any fraction or exponent, with the sign. Both "12.5" and "12e3" give
    // 12 with `whole` false, so the number means something only where `whole` is still true.
    double Number(bool& whole) {
        const bool negative = Peek() == '-';
        m_at += negative ? 1 : 0;
        bool digits = false;
        double value = 0;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') {
            // Summed as a double, a long run of digits loses precision but does not overflow as an
            // int would.
            value = value * 10 + (m_text[m_at++] - '0');
            digits = true;
        }
        // A lone minus sign fails at the byte after it.
        if (!digits) {
            Fail();
        }
        // A fraction or an exponent is read past: no count or version of a
        // class file has one.
        while (m_at < m_text.size() &&
               std::string_view("0123456789.eE+-").find(m_text[m_at]) != std::string_view::npos) {
            ++m_at;
            whole = false;
        }
        return negative ? -value : value;
    }

    unsigned Hex4() {
        unsigned unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            // Capitals are folded to small letters first; the place in the string is then the
            // digit's value. "00E9" gives 0, 0, 14, then 14 * 16 + 9 = 233.
            const std::size_t digit =
                std::string_view("0123456789abcdef")
                    .find(static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c));
            if (digit == std::string_view::npos) {
                Fail();
            }
            unit = unit * 16 + static_cast<unsigned>(digit);
            ++m_at;
        }
        return unit;
    }

    // Writes one to four bytes by the size of the code point: U+00E9 becomes C3 A9. Halves of a
    // surrogate pair must be joined before, as Escaped does.
    static void AppendUtf8(unsigned point, std::string& out) {
        if (point < 0x80) {
            out += static_cast<char>(point);
        } else if (point < 0x800) {
            out += static_cast<char>(0xC0 | (point >> 6));
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            out += static_cast<char>(0xE0 | (point >> 12));
            out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (point >> 18));
            out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    unsigned Escaped() {
        unsigned point = Hex4();
        if (point >= 0xDC00 && point <= 0xDFFF) {
            Fail(); // the second half of a pair alone
        }
        if (point >= 0xD800 && point <= 0xDBFF) {
            Expect('\\');
            Expect('u');
            const unsigned low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) {
                Fail();
            }
            // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        }
        return point;
    }

    // Reads keys and texts alike, and returns them without their quotes and with escapes resolved.
    std::string String() {
        Expect('"');
        std::string text;
        for (;;) {
            const char c = Peek();
            ++m_at;
            if (c == '"') {
                return text;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                // Back to the control character, so the error names it and not the byte after.
                --m_at;
                Fail();
            }
            if (c != '\\') {
                // Copied byte by byte, which carries characters of several bytes through
                // unchanged.
                text += c;
                continue;
            }
            const char escape = Peek();
            ++m_at;
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                text += escape;
                break;
            case 'b':
                text += '\b';
                break;
            case 'f':
                text += '\f';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case 'u':
                AppendUtf8(Escaped(), text);
                break;
            default:
                // Without this step back, an unknown escape as the text's last byte would pass for
                // a file cut off.
                --m_at;
                Fail();
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// The reverse of JsonReader::String: quotes, backslashes and control characters are escaped, so
// that reading gives the same text again.
void AppendString(const std::string& text, std::string& out) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c; // UTF-8 as it is
            }
        }
    }
    out += '"';
}

// Class stays empty in a refusal: no half-read class gets out.
ClassFileRead Refused(ClassFileProblem problem, std::string sentence) {
    ClassFileRead read;
    read.Problem = problem;
    read.Sentence = std::move(sentence);
    return read;
}

ClassFileRead NotAClass(const std::string& fileName) {
    return Refused(ClassFileProblem::NotAClass,
                   Format(Translate("ClassFile", "%1 is not a Numora class file."), {fileName}));
}

ClassFileRead Damaged(const std::string& fileName) {
    return Refused(ClassFileProblem::Damaged,
                   Format(Translate("ClassFile", "%1 is damaged: its name or its codes are not "
                                                 "texts as Numora writes them."),
                          {fileName}));
}

// The file's object as a class: its kind, version, name and codes.
ClassFileRead ClassOfJson(const JsonValue& document, const std::string& fileName) {
    const JsonValue* kind = document.Member("kind");
    // The kind comes first, so JSON of another program is called another kind of file, not damaged
    // or newer.
    if (kind == nullptr || kind->Of != JsonValue::Type::Text || kind->Text != ClassFileKind) {
        return NotAClass(fileName);
    }
    // The first desktops wrote the version always; a file without one is
    // read as theirs. A version not written as Numora writes one may be a
    // later format's: it is not taken for this one.
    if (const JsonValue* version = document.Member("version");
        version != nullptr && (version->Of != JsonValue::Type::Number || !version->Whole ||
                               version->Number > ClassFileVersion)) {
        // Refused here are 2, 1.5, 1.0 and the text "1". This comes before the codes are looked
        // at, so a later format with another layout is reported as newer, not as damaged.
        return Refused(ClassFileProblem::Newer,
                       Format(Translate("ClassFile", "%1 was saved by a newer Numora: update "
                                                     "Numora to open it."),
                              {fileName}));
    }
    const JsonValue* codes = document.Member("codes");
    const JsonValue* name = document.Member("name");
    if (codes == nullptr || codes->Of != JsonValue::Type::List ||
        (name != nullptr && name->Of != JsonValue::Type::Text)) {
        return Damaged(fileName);
    }
    // Counted before any code is copied into the class.
    if (codes->Items.size() > MostClassCodes) {
        return Refused(
            ClassFileProblem::TooManyCodes,
            Format(
                Translate("ClassFile", "%1 holds %2 codes: a class file holds at most %3."),
                {fileName, std::to_string(codes->Items.size()), std::to_string(MostClassCodes)}));
    }
    ClassFileRead read;
    read.Class.Name = name != nullptr ? name->Text : std::string();
    for (const JsonValue& code : codes->Items) {
        // One code that is no text refuses the whole file, and those already copied are dropped
        // with `read`.
        if (code.Of != JsonValue::Type::Text) {
            return Damaged(fileName);
        }
        read.Class.Codes.push_back(code.Text);
    }
    return read;
}

} // namespace

// Needs only the size, so a caller can ask before loading the file. A file of exactly the limit
// passes.
std::string ClassFileSizeRefusal(std::uint64_t bytes, const std::string& fileName) {
    if (bytes <= MostClassFileBytes) {
        return {};
    }
    // The shift turns bytes into whole megabytes: 4194304 >> 20 is 4.
    return Format(Translate("ClassFile", "%1 is too large for a class file: a class file holds at "
                                         "most %2 MB."),
                  {fileName, std::to_string(MostClassFileBytes >> 20)});
}

ClassFileRead ReadClassFile(std::string_view text, const std::string& fileName) {
    if (std::string refusal = ClassFileSizeRefusal(text.size(), fileName); !refusal.empty()) {
        return Refused(ClassFileProblem::TooLarge, std::move(refusal));
    }
    // A byte order mark, as some editors save UTF-8, is no part of the JSON.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    // A file that starts with anything but "{" is called another kind, not damaged JSON. An empty
    // or blank one has no first character, goes on to the reader and is reported as ending too
    // early.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text[first] != '{') {
        return NotAClass(fileName);
    }
    JsonValue document;
    try {
        document = JsonReader(text).Document();
    } catch (const JsonError& error) {
        if (error.EndsEarly) {
            return Refused(ClassFileProblem::EndsEarly,
                           Format(Translate("ClassFile", "%1 is damaged: it ends too early, as "
                                                         "a file cut off in copying does."),
                                  {fileName}));
        }
        // Byte counts from 0, the sentence from 1.
        return Refused(ClassFileProblem::Damaged,
                       Format(Translate("ClassFile", "%1 is damaged: it cannot be read past "
                                                     "byte %2."),
                              {fileName, std::to_string(error.Byte + 1)}));
    }
    return ClassOfJson(document, fileName);
}

// Written by hand with a fixed order and indentation, so the same class gives the same text each
// time.
std::string ClassFileText(const ClassFile& file) {
    std::string text = "{\n    \"kind\": ";
    AppendString(ClassFileKind, text);
    text += ",\n    \"version\": " + std::to_string(ClassFileVersion);
    // An empty name is left out, and ClassOfJson reads a missing one as empty.
    if (!file.Name.empty()) {
        text += ",\n    \"name\": ";
        AppendString(file.Name, text);
    }
    text += ",\n    \"codes\": [";
    for (std::size_t i = 0; i < file.Codes.size(); ++i) {
        text += i == 0 ? "\n        " : ",\n        ";
        AppendString(file.Codes[i], text);
    }
    // An empty list closes on its own line as "[]".
    text += file.Codes.empty() ? "]\n}\n" : "\n    ]\n}\n";
    return text;
}

KeptClass ClassOfFile(const ClassFile& file) {
    KeptClass kept;
    kept.Name = file.Name;
    // Each code on its own, never joined with the next as lines typed in
    // are; one that holds a line break or nothing is kept unread as it stands.
    std::vector<CodeLine> lines;
    std::vector<std::size_t> codeOfLine;
    for (std::size_t i = 0; i < file.Codes.size(); ++i) {
        const std::string& code = file.Codes[i];
        if (code.find('\n') != std::string::npos ||
            code.find_first_not_of(" \t\r\"") == std::string::npos) {
            continue;
        }
        // Numbered by place in `lines`, from 1, not by place in the file.
        lines.push_back({static_cast<int>(lines.size()) + 1, "", code});
        codeOfLine.push_back(i);
    }
    std::vector<std::string> reasons(file.Codes.size());
    std::vector<bool> added(file.Codes.size(), false);
    for (const ClassLine& line : kept.Record.Add(lines)) {
        // Depends on Add giving back the line numbers it was handed; any other would index past
        // the map.
        const std::size_t code = codeOfLine[static_cast<std::size_t>(line.Line - 1)];
        added[code] = line.Added;
        reasons[code] = line.Sentence;
    }
    for (std::size_t i = 0; i < file.Codes.size(); ++i) {
        // Runs over the file's codes, not the lines, so skipped ones are kept too and file order
        // holds. A code without a sentence from Add gets its reason from ReadHandInCode.
        if (!added[i]) {
            const std::string& reason = reasons[i];
            kept.Unread.push_back(
                {file.Codes[i], reason.empty() ? ReadHandInCode(file.Codes[i]).Sentence : reason});
        }
    }
    return kept;
}

// Unread codes move behind the added ones: a file with an unread code first and a good one second
// is saved the other way round.
ClassFile FileOfClass(const std::string& name, const ClassRecord& record,
                      const std::vector<UnreadCode>& unread) {
    ClassFile file;
    file.Name = name;
    for (const ClassEntry& entry : record.Entries()) {
        file.Codes.push_back(entry.Code);
    }
    for (const UnreadCode& code : unread) {
        file.Codes.push_back(code.Code);
    }
    return file;
}

std::string DeleteClassQuestion(const std::string& name, int codes) {
    const std::string question = PutCount(
        TranslateCount("ClassFile",
                       "Delete the class \"%1\" and its %n code from this browser? This cannot "
                       "be undone.",
                       "Delete the class \"%1\" and its %n codes from this browser? This cannot "
                       "be undone.",
                       codes),
        std::to_string(codes));
    // The name goes in after the count, so PutCount never sees it and a class name containing "%n"
    // is not changed by it.
    return Format(question, {name});
}
