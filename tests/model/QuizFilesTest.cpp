#include "model/QuizFiles.h"

#include "language/Translation.h"
#include "model/PrintText.h"

#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Each exercise's differences and steps needed worked out here, digit by
// digit, numbers as a quiz platform reads them: what every blank must hold.
std::vector<std::vector<QString>> AnswersOfTheRoutine(const Worksheet& sheet) {
    const int digits = sheet.Mode.DigitCount;
    std::vector<std::vector<QString>> answers;
    for (const Exercise& exercise : sheet.Exercises) {
        std::vector<QString> blanks;
        QString number = QString::number(exercise.StartValue).rightJustified(digits, '0');
        do {
            QString smallest = number;
            std::sort(smallest.begin(), smallest.end());
            QString largest = smallest;
            std::reverse(largest.begin(), largest.end());
            number =
                QString::number(largest.toInt() - smallest.toInt()).rightJustified(digits, '0');
            blanks.push_back(QString::number(number.toInt()));
        } while (number.toInt() != sheet.Mode.Constant);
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
    const QRegularExpression blank(QStringLiteral(R"re(\{1:NUMERICAL:=(\d+):0[^}]*\})re"));
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("question")) {
            type = reader.attributes().value(QLatin1String("type")).toString();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
            const QString text = reader.readElementText();
            if (type == QLatin1String("category")) {
                *category = text;
            } else if (text.contains(QLatin1String("NUMERICAL"))) {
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

// A language whose words hold every character the formats keep for
// themselves: escaped, they leave the answers and the markup as they were.
TEST(QuizFilesTest, TextsAreEscapedAsEachFormatAsks) {
    SetTranslator([](const char*, const char* source, const char*, int) {
        return std::string(source) + " {a} ~b =c #d :e /f \\g <h> &i";
    });
    const Worksheet sheet = MakeWorksheet(FourDigits, 3, 11);
    QString category;
    EXPECT_EQ(ClozeAnswers(MoodleXml(sheet), &category), AnswersOfTheRoutine(sheet));

    const std::string gift = GiftText(sheet);
    SetTranslator({});
    // Outside its answers, every special character is behind a backslash.
    const QString text = QString::fromStdString(gift);
    const QRegularExpression answer(QStringLiteral(R"re(\{#=(\d+):0(#[^{}]*)?\})re"));
    QString outside = text;
    outside.remove(answer);
    outside.remove(QRegularExpression(QStringLiteral(R"(^::|::(?=[^:]))"),
                                      QRegularExpression::MultilineOption));
    outside.remove(QRegularExpression(QStringLiteral(R"(^\$CATEGORY: .*$)"),
                                      QRegularExpression::MultilineOption));
    for (const QChar special : QStringLiteral("~=#{}:")) {
        for (qsizetype at = outside.indexOf(special); at >= 0;
             at = outside.indexOf(special, at + 1)) {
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
        expected.insert(expected.end(), blanks.begin(), blanks.end());
    }
    EXPECT_EQ(answers, expected); // one question a blank
}

TEST(QuizFilesTest, TheFormatFollowsTheFilesExtension) {
    EXPECT_EQ(QuizFormatOf("sheet.xml"), QuizFormat::MoodleXml);
    EXPECT_EQ(QuizFormatOf("Sheet.XML"), QuizFormat::MoodleXml);
    EXPECT_EQ(QuizFormatOf("a/b.gift"), QuizFormat::Gift);
    EXPECT_EQ(QuizFormatOf("sheet.pdf"), QuizFormat::None);
    EXPECT_EQ(QuizFormatOf("xml"), QuizFormat::None);
}

} // namespace
