#include "QuizFiles.h"

#include "PrintText.h"
#include "language/Translation.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// The difference of a subtraction line, "9998 − 8999 = 0999": its last word.
std::string DifferenceOf(const std::string& subtraction) {
    return subtraction.substr(subtraction.rfind(' ') + 1);
}

// As a number: "0999" is 999.
std::string NumberOf(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

std::string Html(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        // A Cloze question reads braces as a blank, and an answer's
        // feedback ends at these: written as characters Moodle shows.
        case '{':
            out += "&#123;";
            break;
        case '}':
            out += "&#125;";
            break;
        case '~':
            out += "&#126;";
            break;
        case '#':
            out += "&#35;";
            break;
        case '=':
            out += "&#61;";
            break;
        case '/':
            out += "&#47;";
            break;
        case '\\':
            out += "&#92;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Text for an XML element: the markup's own characters escaped.
std::string Xml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    }
    return out;
}

// GIFT's special characters, each behind a backslash wherever text stands.
std::string Gift(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (std::string_view("~=#{}:\\").find(c) != std::string_view::npos) {
            out += '\\';
        }
        out += c == '\n' ? ' ' : c;
    }
    return out;
}

// The answers a difference takes: as written, and without its leading
// zeros, as a number blank takes it.
std::vector<std::string> AnswersOf(const std::string& subtraction) {
    const std::string written = DifferenceOf(subtraction);
    const std::string number = NumberOf(written);
    return number == written ? std::vector{written} : std::vector{written, number};
}

// A difference's blank, the right subtraction said whatever is written. In
// base 10 and below a number blank (tolerance 0); above, digits are letters
// too, so a short answer, either case.
std::string ClozeBlank(const Worksheet& sheet, const std::string& subtraction,
                       const std::string& right) {
    if (sheet.Base <= 10) {
        return "{1:NUMERICAL:=" + NumberOf(DifferenceOf(subtraction)) + ":0#" + right + "~*#" +
               right + "}";
    }
    std::string blank = "{1:SHORTANSWER:";
    for (const std::string& answer : AnswersOf(subtraction)) {
        blank += (blank.back() == ':' ? "=" : "~=") + answer + "#" + right;
    }
    return blank + "~*#" + right + "}";
}

std::string GiftBlank(const Worksheet& sheet, const std::string& subtraction) {
    if (sheet.Base <= 10) {
        return "{#=" + NumberOf(DifferenceOf(subtraction)) + ":0#" + Gift(subtraction) + "}";
    }
    std::string blank = "{";
    for (const std::string& answer : AnswersOf(subtraction)) {
        blank += (blank.size() > 1 ? " =" : "=") + answer + "#" + Gift(subtraction);
    }
    return blank + "}";
}

// Whether a UTF-8 text ends in a full-width sign: CJK punctuation
// (U+3000-U+303F) or a full-width form (U+FF00-U+FFEF), as Chinese "。" and "：".
bool EndsFullWidth(const std::string& text) {
    if (text.size() < 3) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text[text.size() - 3]);
    const auto next = static_cast<unsigned char>(text[text.size() - 2]);
    return (lead == 0xE3 && next == 0x80) || (lead == 0xEF && next >= 0xBC);
}

// Two sentences, or a label and its blank, set as their language sets them:
// a space after a Latin stop or colon, none after a full-width one, whose
// glyph carries its own.
std::string Joined(const std::string& first, const std::string& second) {
    return EndsFullWidth(first) ? first + second : first + " " + second;
}

std::string StartText(const Exercise& exercise) {
    return Format(Translate("QuizFiles", "Start with %1."), {exercise.Start});
}

std::string StepText(std::size_t step) {
    return Format(Translate("QuizFiles", "Step %1:"), {std::to_string(step)});
}

std::string ExerciseName(std::size_t number) {
    return Format(Translate("QuizFiles", "Exercise %1"), {std::to_string(number)});
}

std::string StepsNeededText() {
    return Translate("QuizFiles", "Steps needed:");
}

// "Numora: worksheet, four digits, seed 7": the quiz bank's category.
std::string CategoryText(const Worksheet& sheet) {
    return Format(Translate("QuizFiles", "Numora: %1, %2"),
                  {WorksheetTitleText(sheet), SheetIdText(sheet)});
}

// A sheet's category, then a question for each exercise.
std::string MoodleQuestions(const Worksheet& sheet) {
    std::string xml = "  <question type=\"category\">\n"
                      "    <category><text>$course$/" +
                      Xml(CategoryText(sheet)) +
                      "</text></category>\n"
                      "  </question>\n";
    for (std::size_t e = 0; e < sheet.Exercises.size(); ++e) {
        const Exercise& exercise = sheet.Exercises[e];
        std::string text =
            "<p>" + Html(WorksheetRule()) + "</p><p>" + Html(StartText(exercise)) + "</p>";
        std::string feedback;
        for (std::size_t s = 0; s < exercise.Subtractions.size(); ++s) {
            const std::string& subtraction = exercise.Subtractions[s];
            const std::string right = Html(subtraction);
            // A blank of its own for each difference: tolerance 0, the
            // right subtraction said whatever is written.
            text += "<p>" + Joined(Html(StepText(s + 1)), ClozeBlank(sheet, subtraction, right)) +
                    "</p>";
            feedback += "<p>" + right + "</p>";
        }
        const std::string steps = std::to_string(exercise.StepsNeeded);
        text += "<p>" + Joined(Html(StepsNeededText()), "{1:NUMERICAL:=" + steps + ":0}") + "</p>";
        feedback += "<p>" + Joined(Html(StepsNeededText()), steps) + "</p>";
        xml += "  <question type=\"cloze\">\n"
               "    <name><text>" +
               Xml(ExerciseName(e + 1) + ": " + exercise.Start) +
               "</text></name>\n"
               "    <questiontext format=\"html\"><text><![CDATA[" +
               text +
               "]]></text></questiontext>\n"
               "    <generalfeedback format=\"html\"><text><![CDATA[" +
               feedback + "]]></text></generalfeedback>\n  </question>\n";
    }
    return xml;
}

// A sheet's category, then its questions.
std::string GiftQuestions(const Worksheet& sheet) {
    // The category line is read as it stands, without escapes.
    std::string gift = "$CATEGORY: $course$/" + CategoryText(sheet) + "\n\n";
    for (std::size_t e = 0; e < sheet.Exercises.size(); ++e) {
        const Exercise& exercise = sheet.Exercises[e];
        const std::string start = Joined(Gift(WorksheetRule()), Gift(StartText(exercise)));
        for (std::size_t s = 0; s < exercise.Subtractions.size(); ++s) {
            const std::string& subtraction = exercise.Subtractions[s];
            gift +=
                "::" +
                Gift(Format(Translate("QuizFiles", "Exercise %1, step %2"),
                            {std::to_string(e + 1), std::to_string(s + 1)})) +
                "::" + Joined(Joined(start, Gift(StepText(s + 1))), GiftBlank(sheet, subtraction)) +
                "\n\n";
        }
        gift += "::" +
                Gift(Format(Translate("QuizFiles", "Exercise %1, steps needed"),
                            {std::to_string(e + 1)})) +
                "::" +
                Joined(Joined(start, Gift(StepsNeededText())),
                       "{#=" + std::to_string(exercise.StepsNeeded) + ":0}") +
                "\n\n";
    }
    return gift;
}

} // namespace

QuizFormat QuizFormatOf(const std::string& path) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.ends_with(".xml")    ? QuizFormat::MoodleXml
           : lower.ends_with(".gift") ? QuizFormat::Gift
                                      : QuizFormat::None;
}

std::string QuizText(const Worksheet& sheet, QuizFormat format) {
    return QuizText(std::vector{sheet}, format);
}

std::string QuizText(const std::vector<Worksheet>& sheets, QuizFormat format) {
    return format == QuizFormat::Gift ? GiftText(sheets) : MoodleXml(sheets);
}

std::string MoodleXml(const Worksheet& sheet) {
    return MoodleXml(std::vector{sheet});
}

std::string GiftText(const Worksheet& sheet) {
    return GiftText(std::vector{sheet});
}

std::string MoodleXml(const std::vector<Worksheet>& sheets) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (const Worksheet& sheet : sheets) {
        xml += MoodleQuestions(sheet);
    }
    return xml + "</quiz>\n";
}

std::string GiftText(const std::vector<Worksheet>& sheets) {
    std::string gift;
    for (const Worksheet& sheet : sheets) {
        gift += GiftQuestions(sheet);
    }
    return gift;
}
