/*
 * Checks the quiz files a worksheet is written to, Moodle XML and GIFT, against answers worked out
 * independently of the writers. One helper recomputes each exercise's blanks from its start value
 * alone, the other reads the blanks back out of the XML, and the tests compare the two lists. GIFT
 * is checked by pattern matching on its text instead. Two tests install a translator, which is
 * state outside the test, and must clear it again before they end; the sheet itself can be made
 * before the switch, as its words are translated while the file is written.
 */
#include "model/QuizFiles.h"

#include "language/Translation.h"
#include "model/PrintText.h"

#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

// Each exercise's differences and steps needed worked out here, digit by
// digit, numbers as a quiz platform reads them: what every blank must hold.
std::vector<std::vector<QString>> AnswersOfTheRoutine(const Worksheet& sheet) {
    const int digits = sheet.Mode.DigitCount;
    std::vector<std::vector<QString>> answers;
    for (const Exercise& exercise : sheet.Exercises) {
        std::vector<QString> blanks;
        // Padding keeps the leading zeros in play. With three digits, 211 gives 211 - 112 = 99,
        // held as "099", and the next step is 990 - 099 = 891. Unpadded, 99 - 99 would give 0 and
        // the loop would never reach the constant.
        QString number = QString::number(exercise.StartValue).rightJustified(digits, '0');
        // Works at least one step, and ends only on the constant: a start with all digits equal
        // falls to 0 and stays there, so the sheet must hold none. For 3524 the differences are
        // 3087, 8352 and 6174.
        do {
            QString smallest = number;
            std::sort(smallest.begin(), smallest.end());
            QString largest = smallest;
            std::reverse(largest.begin(), largest.end());
            number =
                QString::number(largest.toInt() - smallest.toInt()).rightJustified(digits, '0');
            // The round trip through a number drops the padding, so "099" is expected as 99.
            blanks.push_back(QString::number(number.toInt()));
        } while (number.toInt() != sheet.Mode.Constant);
        // The size is taken before the push, so it counts the differences only: 3524 ends up with
        // 3087, 8352, 6174 and then 3.
        blanks.push_back(QString::number(blanks.size()));
        answers.push_back(blanks);
    }
    return answers;
}

// The questions of a Moodle XML file, read by an XML parser: each Cloze
// question's blanks, in order.
std::vector<std::vector<QString>> ClozeAnswers(const std::string& xml, QString* category) {
    QXmlStreamReader reader(QString::fromStdString(xml));
    std::vector<std::vector<QString>> answers;
    QString type;
    // Captures bare digits only, as in {1:NUMERICAL:=3087:0}, with anything up to the closing
    // brace allowed after the tolerance. A number grouped or escaped would not match, and its
    // missing blank would fail the comparison.
    const QRegularExpression blank(QStringLiteral(R"re(\{1:NUMERICAL:=(\d+):0[^}]*\})re"));
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("question")) {
            // Kept until the next question starts, since the text elements inside it don't carry
            // the type themselves.
            type = reader.attributes().value(QLatin1String("type")).toString();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
            const QString text = reader.readElementText();
            // With several categories the last one wins, so this helper suits a file of a single
            // sheet.
            if (type == QLatin1String("category")) {
                *category = text;
            } else if (text.contains(QLatin1String("NUMERICAL"))) {
                // A question has other texts too, such as its name; only one with blanks makes an
                // entry, which keeps entries and exercises in step.
                std::vector<QString> blanks;
                for (const QRegularExpressionMatch& match : blank.globalMatch(text)) {
                    blanks.push_back(match.captured(1));
                }
                answers.push_back(blanks);
            }
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return answers;
}

TEST(QuizFilesTest, MoodleXmlIsWellFormedAndEveryBlankHoldsTheRoutinesAnswer) {
    for (const TMode& mode : {ThreeDigits, FourDigits}) {
        const Worksheet sheet = MakeWorksheet(mode, 12, 7);
        QString category;
        EXPECT_EQ(ClozeAnswers(MoodleXml(sheet), &category), AnswersOfTheRoutine(sheet));
        EXPECT_EQ(category.toStdString(),
                  "$course$/Numora: " + WorksheetTitleText(mode.DigitCount) + ", Seed 7");
    }
}

// A class's variants in one file: a category for each, named by its
// sheet, with that sheet's questions under it; GIFT the same.
TEST(QuizFilesTest, EveryVariantIsACategoryOfItsOwnOverItsQuestions) {
    std::vector<Worksheet> sheets;
    for (int variant = 1; variant <= 3; ++variant) {
        sheets.push_back(MakeWorksheet(FourDigits, 5, 7, true, {0, 0, variant}));
    }
    QXmlStreamReader reader(QString::fromStdString(MoodleXml(sheets)));
    std::vector<std::pair<QString, int>> categories; // each with its questions
    QString type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("question")) {
            type = reader.attributes().value(QLatin1String("type")).toString();
            // A category is itself a question element, so only the cloze ones are counted. One
            // standing before the first category is skipped, leaving the totals short of 5.
            if (type == QLatin1String("cloze") && !categories.empty()) {
                ++categories.back().second;
            }
        } else if (reader.isStartElement() && reader.name() == QLatin1String("text") &&
                   type == QLatin1String("category")) {
            categories.emplace_back(reader.readElementText(), 0);
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    const std::string gift = GiftText(sheets);
    // Has to stop the test here, as the loop below indexes three categories.
    ASSERT_EQ(categories.size(), 3u);
    for (std::size_t v = 0; v < 3; ++v) {
        SCOPED_TRACE(v + 1);
        const std::string name = "$course$/Numora: " + WorksheetTitleText(4) +
                                 ", Seed 7, Variant " + std::to_string(v + 1);
        EXPECT_EQ(categories[v].first.toStdString(), name);
        EXPECT_EQ(categories[v].second, 5);
        // Each category's questions follow it, as the sheet alone has them.
        const std::size_t at = gift.find("$CATEGORY: " + name + "\n");
        // Stops before substr, which throws when given npos.
        ASSERT_NE(at, std::string::npos);
        // The sheet's own GIFT text begins with its category line, so comparing from there covers
        // heading and questions together.
        EXPECT_EQ(gift.substr(at, GiftText(sheets[v]).size()), GiftText(sheets[v]));
    }
    // A list of one sheet must give the same file as the sheet by itself.
    EXPECT_EQ(MoodleXml(std::vector{sheets[0]}), MoodleXml(sheets[0]));
}

// A language whose words hold every character the formats keep for
// themselves: escaped, they leave the answers and the markup as they were.
TEST(QuizFilesTest, TextsAreEscapedAsEachFormatAsks) {
    // Appends the reserved characters to every text asked for; the placeholders in the source stay
    // in place.
    SetTranslator([](const char*, const char* source, const char*, int) {
        return std::string(source) + " {a} ~b =c #d :e /f \\g <h> &i";
    });
    const Worksheet sheet = MakeWorksheet(FourDigits, 3, 11);
    QString category;
    EXPECT_EQ(ClozeAnswers(MoodleXml(sheet), &category), AnswersOfTheRoutine(sheet));

    const std::string gift = GiftText(sheet);
    // Cleared before the first ASSERT below, which would return early and leave the translator
    // installed for later tests.
    SetTranslator({});
    // Outside its answers, every special character is behind a backslash.
    const QString text = QString::fromStdString(gift);
    const QRegularExpression answer(QStringLiteral(R"re(\{#=(\d+):0(#[^{}]*)?\})re"));
    QString outside = text;
    outside.remove(answer);
    // Takes out the double colons that delimit a question's title, which are markup and rightly
    // bare.
    outside.remove(QRegularExpression(QStringLiteral(R"(^::|::(?=[^:]))"),
                                      QRegularExpression::MultilineOption));
    // The category line goes whole, because its "$course$/Numora: " holds an unescaped colon.
    outside.remove(QRegularExpression(QStringLiteral(R"(^\$CATEGORY: .*$)"),
                                      QRegularExpression::MultilineOption));
    for (const QChar special : QStringLiteral("~=#{}:")) {
        for (qsizetype at = outside.indexOf(special); at >= 0;
             at = outside.indexOf(special, at + 1)) {
            // The test for a position above 0 keeps the look at the preceding character within the
            // string.
            ASSERT_TRUE(at > 0 && outside[at - 1] == QLatin1Char('\\'))
                << "unescaped " << QString(special).toStdString() << " in "
                << outside.mid(std::max<qsizetype>(0, at - 20), 40).toStdString();
        }
    }
    std::vector<QString> answers;
    for (const QRegularExpressionMatch& match : answer.globalMatch(text)) {
        answers.push_back(match.captured(1));
    }
    std::vector<QString> expected;
    for (const std::vector<QString>& blanks : AnswersOfTheRoutine(sheet)) {
        // GIFT answers come in one flat list, so the blanks are flattened in the same order: an
        // exercise of three steps adds four.
        expected.insert(expected.end(), blanks.begin(), blanks.end());
    }
    EXPECT_EQ(answers, expected); // one question a blank
}

// Chinese sets its sentences and a label's blank after its full-width stop
// or colon without a space; English keeps one after each.
TEST(QuizFilesTest, SentencesAreSpacedAsTheirLanguageSetsThem) {
    const Worksheet sheet = MakeWorksheet(FourDigits, 2, 11);
    // Written before the translator is set, to keep the English for the comparison at the end.
    const std::string english = GiftText(sheet) + MoodleXml(sheet);
    // The rule is captured while the texts are still English, so it can serve as a key. Texts not
    // in the map fall through unchanged.
    SetTranslator([rule = WorksheetRule()](const char*, const char* source, const char*, int) {
        const std::map<std::string, std::string> chinese = {
            {rule, "相减。"},
            {"Start with %1.", "从 %1 开始。"},
            {"Step %1:", "第 %1 步："},
            {"Steps needed:", "所需步数："},
        };
        const auto found = chinese.find(source);
        return found == chinese.end() ? std::string(source) : found->second;
    });
    const QString chinese = QString::fromStdString(GiftText(sheet) + MoodleXml(sheet));
    SetTranslator({});
    EXPECT_TRUE(chinese.contains(QStringLiteral("相减。从 ")));
    EXPECT_TRUE(chinese.contains(QStringLiteral("开始。第 1 步：{")));
    EXPECT_TRUE(chinese.contains(QStringLiteral("所需步数：{1:NUMERICAL:=")));
    // Covers both formats at once, as the two files are joined; the space in "从 %1" follows
    // neither mark and is allowed.
    EXPECT_FALSE(chinese.contains(QRegularExpression(QStringLiteral(R"([\x{3002}\x{ff1a}] )"))))
        << chinese.toStdString();
    EXPECT_NE(english.find(". Start with "), std::string::npos);
    EXPECT_NE(english.find("Step 1: {"), std::string::npos);
    EXPECT_NE(english.find("Steps needed: {1:NUMERICAL:="), std::string::npos);
}

TEST(QuizFilesTest, TheFormatFollowsTheFilesExtension) {
    EXPECT_EQ(QuizFormatOf("sheet.xml"), QuizFormat::MoodleXml);
    EXPECT_EQ(QuizFormatOf("Sheet.XML"), QuizFormat::MoodleXml);
    EXPECT_EQ(QuizFormatOf("a/b.gift"), QuizFormat::Gift);
    EXPECT_EQ(QuizFormatOf("sheet.pdf"), QuizFormat::None);
    // Without a dot, "xml" is a file's name and not its extension.
    EXPECT_EQ(QuizFormatOf("xml"), QuizFormat::None);
}

} // namespace
