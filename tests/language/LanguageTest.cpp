#include "language/QtCatalogue.h"
#include "language/Translation.h"
#include "model/Mode.h"
#include "model/PrintText.h"
#include "model/TableText.h"
#include "model/Worksheet.h"
#include "practice/HandIn.h"
#include "practice/StepCheck.h"
#include "reports/CycleReport.h"
#include "reports/ExploreText.h"
#include "reports/SurveyReport.h"
#include "routine/Routine.h"
#include "ui/UiTestSupport.h"
#include "ui/classview/ClassWindow.h"
#include "ui/explore/ExploreWindow.h"
#include "ui/practice/PracticeWindow.h"
#include "ui/shared/NumericEdit.h"
#include "ui/table/InfoUnit.h"
#include "ui/table/MainUnit.h"
#include "ui/table/StringGrid.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

namespace {

// Every text a person sees or hears on a widget and its children.
QStringList TextsOf(QWidget* window) {
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren leaves out the window itself, so without this its own tool tip and accessible
    // texts would be missed.
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        // Only buttons and labels add their visible text. Grid cells and input fields are not
        // gathered, so a test that cares about them has to read them itself.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            texts << label->text();
        }
    }
    return texts;
}

// Words in English: letters, and no sign of the pseudo language's brackets.
QStringList Untranslated(const QStringList& texts) {
    QStringList left;
    for (const QString& text : texts) {
        // Two Latin letters in a row count as words, so numbers, signs and single letters pass. A
        // [ anywhere in the text shows that it went through the pseudo language, and the program's
        // name is exempt because it is not translated.
        const bool words = text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
        if (words && !text.contains(QLatin1Char('[')) && text != QLatin1String("Numora")) {
            left << text;
        }
    }
    return left;
}

// Buttons whose words are wider than the button.
QStringList CutOff(QWidget* window) {
    QStringList cut;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // The & marks the Alt letter and takes no room on screen, so it goes before measuring:
        // &Base: is measured as Base:.
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        // Hidden buttons are passed over, so a window that was never shown gives an empty list
        // whatever its widths are. Call show() first.
        if (button->isVisible() && !text.isEmpty() &&
            button->fontMetrics().horizontalAdvance(text) > button->width()) {
            cut << text;
        }
    }
    return cut;
}

// A text's Alt letter ("&Base:" gives B), upper case; empty for none. An
// ampersand doubled, or starting an entity of rich text, is no mnemonic.
QString MnemonicOf(const QString& text) {
    // The lookahead skips an & that opens an entity such as &amp;, and \S skips one followed by a
    // blank, so "a & b" has no Alt letter.
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&|[a-z]+;)(\\S)"));
    // Doubled ampersands are taken out first, in pairs from the left: &&&File becomes &File and
    // gives F.
    const QRegularExpressionMatch match = mnemonic.match(QString(text).replace("&&", ""));
    return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

// One message of a .ts catalogue, with the name of the context it stands in.
struct CatalogueText {
    QString context;
    QString source;
    QString translation;
};

// Walks the XML once from front to back: a name sets the context for the messages after it, a
// source starts a new text, and a translation completes and stores it. This relies on name, source
// and translation coming in that order; a source with no translation after it is not stored.
std::vector<CatalogueText> ReadCatalogue(const QString& path) {
    QFile file(path);
    // The ASSERT macros return without a value and so cannot be used in a function that returns
    // one; a file that does not open is reported here and the function runs on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<CatalogueText> texts;
    QString context;
    CatalogueText text;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            text = {context, xml.readElementText(), {}};
        } else if (xml.name() == QLatin1String("translation")) {
            // A counted text keeps its forms in child elements, at which a plain readElementText
            // would raise an error. With IncludeChildElements the forms are run together into one
            // string.
            text.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            texts.push_back(text);
        }
    }
    // atEnd is also true after a parse error, so the loop stops early on a broken file, and only
    // this check tells that from a complete one.
    EXPECT_FALSE(xml.hasError()) << path.toStdString();
    return texts;
}

// Each context is one window's (or one dialog's): no two of its controls
// share an Alt letter, in English or in any language, and a translation
// keeps the mnemonic its English text has.
TEST(ShortcutTest, NoTwoControlsOfAWindowShareAnAltLetterInAnyLanguage) {
    const QStringList catalogues =
        QDir(QStringLiteral(NUMORA_TS_DIR)).entryList({QStringLiteral("numora_*.ts")});
    // With a wrong directory the list would be empty and the loops below would pass without
    // checking anything. A language added or dropped has to be counted here as well.
    ASSERT_EQ(catalogues.size(), 7);
    for (const QString& name : catalogues) {
        SCOPED_TRACE(name.toStdString());
        const std::vector<CatalogueText> texts =
            ReadCatalogue(QStringLiteral(NUMORA_TS_DIR "/") + name);
        for (const bool english : {true, false}) {
            // The context is part of the key, so Alt+F in two different windows is no clash. A
            // list longer than one names the controls that share the letter.
            std::map<std::pair<QString, QString>, QStringList> users; // context and letter
            for (const CatalogueText& text : texts) {
                const QString shown = english ? text.source : text.translation;
                if (const QString letter = MnemonicOf(shown); !letter.isEmpty()) {
                    users[{text.context, letter}] << shown;
                }
                // Whether there is an Alt letter is compared, not which one, so a translation may
                // choose another letter that is free in its window.
                EXPECT_EQ(MnemonicOf(text.source).isEmpty(), MnemonicOf(text.translation).isEmpty())
                    << text.source.toStdString() << " -> " << text.translation.toStdString();
            }
            for (const auto& [where, shown] : users) {
                EXPECT_EQ(shown.size(), 1)
                    << where.first.toStdString() << ", Alt+" << where.second.toStdString() << ": "
                    << shown.join(QStringLiteral(", ")).toStdString();
            }
        }
    }
}

// The texts of every catalogue, each under its context and English source.
std::map<std::pair<QString, QString>, QString> CatalogueTexts(const QString& name) {
    std::map<std::pair<QString, QString>, QString> texts;
    for (const CatalogueText& text : ReadCatalogue(QStringLiteral(NUMORA_TS_DIR "/") + name)) {
        texts[{text.context, text.source}] = text.translation;
    }
    return texts;
}

// Each language quotes with its own marks, as CLDR gives them and as its
// glossary says: never ASCII ones around a placeholder, a command or a word,
// never another language's, each opened one closed (French spaced inside).
TEST(CatalogueTest, EachLanguageQuotesWithItsOwnMarks) {
    const std::map<QString, std::pair<QString, QString>> marks = {
        {"de", {"„", "“"}},    {"es", {"«", "»"}}, {"fr", {"«\u00a0", "\u00a0»"}},
        {"pt_BR", {"“", "”"}}, {"hi", {"“", "”"}}, {"mr", {"“", "”"}},
        {"zh_CN", {"“", "”"}},
    };
    const QString quoteMarks = QStringLiteral("„“”«»‹›「」『』");
    // An ASCII quote opens after a space and closes before one or before
    // punctuation (Chinese and Devanagari stops too); an apostrophe inside a
    // word (French "l'étape") does neither.
    static const QRegularExpression ascii(QStringLiteral(
        R"((?:^|[\s(\x{ff08}])(['"])\S(?:[^'"]*\S)?\1(?=$|[\s.,;:!?)\x{3001}\x{3002}\x{ff09}-\x{ff1f}\x{964}]))"));
    const QStringList catalogues =
        QDir(QStringLiteral(NUMORA_TS_DIR)).entryList({QStringLiteral("numora_*.ts")});
    ASSERT_EQ(catalogues.size(), 7);
    for (const QString& name : catalogues) {
        const QString language = name.mid(7).chopped(3);
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(marks.contains(language));
        const auto& [open, close] = marks.at(language);
        const QString own = QString(open + close).remove(QChar(0x00a0));
        for (const auto& [where, translation] : CatalogueTexts(name)) {
            SCOPED_TRACE(where.second.toStdString() + " -> " + translation.toStdString());
            EXPECT_FALSE(ascii.match(translation).hasMatch());
            for (const QChar mark : quoteMarks) {
                EXPECT_TRUE(own.contains(mark) || !translation.contains(mark))
                    << QString(mark).toStdString();
            }
            const qsizetype opened = translation.count(open.trimmed());
            EXPECT_EQ(translation.count(open), opened);
            EXPECT_EQ(translation.count(close), translation.count(close.trimmed()));
            EXPECT_EQ(translation.count(close), opened);
        }
    }
}

// A text without its Alt letter ("&Base:", "基数(&B)：") and its colon: what
// the control says, whichever face shows it.
QString ControlWords(QString text) {
    static const QRegularExpression mnemonic(QStringLiteral(R"(\s*\(&[^)]\))"));
    text = text.remove(mnemonic).remove(QLatin1Char('&')).trimmed();
    if (text.endsWith(':') || text.endsWith(QChar(0xff1a))) {
        text.chop(1);
    }
    return text.trimmed();
}

// Where the page labels a control with a text of its own, it says in every
// language what the desktop's control of the same field says.
TEST(CatalogueTest, ThePageAndTheDesktopNameOneControlAlike) {
    const struct {
        const char* pageContext;
        const char* page;
        const char* desktopContext;
        const char* desktop;
    } pairs[] = {
        {"Page", "Steps from:", "PrintWindow", "Steps &from:"},
        {"Page", "Steps to:", "PrintWindow", "Steps &to:"},
        {"PrintWindow", "Steps from", "PrintWindow", "Steps &from:"},
        {"PrintWindow", "Steps to", "PrintWindow", "Steps &to:"},
        {"Page", "Variant:", "PrintWindow", "&Variant:"},
        {"PrintWindow", "Variant", "PrintWindow", "&Variant:"},
        {"Page", "Variants 1 to %1", "PrintWindow", "Variants &1 to %1"},
        {"Page", "Exercises:", "PrintWindow", "&Exercises:"},
        {"Page", "Seed:", "PrintWindow", "&Seed:"},
        {"Page", "Document:", "PrintWindow", "&Document:"},
        {"Page", "Answer key", "PrintWindow", "Answer &key"},
        {"Page", "Print…", "PrintWindow", "&Print…"},
        {"Page", "Practise these", "PrintWindow", "P&ractise these"},
        {"Page", "Base:", "PrintWindow", "&Base:"},
        {"Page", "Base:", "ExploreWindow", "&Base:"},
        {"Page", "Digits:", "PrintWindow", "Di&gits:"},
        {"Page", "Digits:", "ExploreWindow", "&Digits:"},
        {"Page", "Follow:", "ExploreWindow", "&Follow:"},
        {"Page", "Colour by:", "ExploreWindow", "&Colour by:"},
    };
    const QStringList catalogues =
        QDir(QStringLiteral(NUMORA_TS_DIR)).entryList({QStringLiteral("numora_*.ts")});
    ASSERT_EQ(catalogues.size(), 7);
    for (const QString& name : catalogues) {
        SCOPED_TRACE(name.toStdString());
        const auto texts = CatalogueTexts(name);
        for (const auto& pair : pairs) {
            SCOPED_TRACE(pair.page);
            const auto page = texts.find({pair.pageContext, QString::fromUtf8(pair.page)});
            const auto desktop = texts.find({pair.desktopContext, QString::fromUtf8(pair.desktop)});
            ASSERT_NE(page, texts.end());
            ASSERT_NE(desktop, texts.end());
            EXPECT_EQ(ControlWords(page->second).toStdString(),
                      ControlWords(desktop->second).toStdString());
        }
    }
}

class LanguageTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early, so a failing test does not leave its
    // language to the next one.
    void TearDown() override { LoadLanguage({QStringLiteral("en")}, QString()); }
};

TEST_F(LanguageTest, ThePseudoLanguageReachesEveryTextAndNothingIsCutOff) {
    LoadLanguage({QStringLiteral("en-XA")}, QString());
    InstallLanguage();
    ErrorRecorder errors;
    TMainForm form(FourDigits);
    form.show();
    EXPECT_EQ(Untranslated(TextsOf(&form)), QStringList());
    EXPECT_EQ(CutOff(&form), QStringList());
    EXPECT_TRUE(form.DataSG->model()->headerData(1, Qt::Horizontal).toString().contains('[') ||
                form.DataSG->model()->index(0, 1).data().toString().contains('['));

    form.NumIO->setText(QStringLiteral("$"));
    QTest::mouseClick(form.FindButton, Qt::LeftButton);
    ASSERT_EQ(errors.shown.size(), 1);
    EXPECT_EQ(Untranslated({errors.shown[0].mid(8)}), QStringList());

    QTest::mouseClick(form.ExploreButton, Qt::LeftButton);
    ASSERT_NE(form.Explore(), nullptr);
    EXPECT_EQ(Untranslated(TextsOf(form.Explore())), QStringList());
    EXPECT_EQ(CutOff(form.Explore()), QStringList());

    TInfoForm about(&form);
    EXPECT_EQ(Untranslated(TextsOf(&about)), QStringList());

    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    ASSERT_NE(form.PrintWindow(), nullptr);
    EXPECT_EQ(Untranslated(TextsOf(form.PrintWindow())), QStringList());
    EXPECT_EQ(CutOff(form.PrintWindow()), QStringList());

    QTest::mouseClick(form.PracticeButton, Qt::LeftButton);
    ASSERT_NE(form.Practice(), nullptr);
    QTest::mouseClick(form.Practice()->DoneButton, Qt::LeftButton); // a sentence shown
    EXPECT_EQ(Untranslated(TextsOf(form.Practice())), QStringList());
    EXPECT_EQ(CutOff(form.Practice()), QStringList());
    form.Practice()->close();

    // The class view with a code added and a line refused: what it says too.
    QTest::mouseClick(form.ClassButton, Qt::LeftButton);
    ASSERT_NE(form.Class(), nullptr);
    PracticeSet set({10, 4}, 2, 7);
    form.Class()->Codes->setPlainText(QString::fromStdString(HandInCode(HandInOf(set, 3))) +
                                      QStringLiteral("\nI1O0"));
    QTest::mouseClick(form.Class()->AddButton, Qt::LeftButton);
    EXPECT_EQ(Untranslated(TextsOf(form.Class())), QStringList());
    EXPECT_EQ(CutOff(form.Class()), QStringList());
}

TEST_F(LanguageTest, GermanFromItsCatalogue) {
    LoadLanguage({QStringLiteral("de-DE")}, QStringLiteral(NUMORA_CATALOGUES));
    InstallLanguage();
    EXPECT_EQ(LoadedLanguage(), "de");
    ErrorRecorder errors;
    TMainForm form(FourDigits);
    form.show();
    EXPECT_EQ(form.FindButton->text(), "Suchen");
    EXPECT_EQ(form.InfoPanel->text(), "Die Kaprekar-Konstante ist 6174");
    EXPECT_EQ(form.DataSG->cell(CyclesNeededColumn, 0), "Schritte nötig");
    EXPECT_EQ(CutOff(&form), QStringList());

    form.NumIO->setText(QStringLiteral("$"));
    QTest::mouseClick(form.FindButton, Qt::LeftButton);
    EXPECT_EQ(errors.shown, QStringList{"Numora: „$“ ist keine gültige ganze Zahl."});

    // Counts group as German writes them.
    QTest::mouseClick(form.ExploreButton, Qt::LeftButton);
    EXPECT_TRUE(
        form.Explore()->Summary->text().startsWith("Basis 10, 4 Stellen: 10.000 Startwerte"))
        << form.Explore()->Summary->text().toStdString();
}

// A Marathi desktop: its locale writes Devanagari digits, Numora 0-9 in
// every widget, spin boxes included.
TEST_F(LanguageTest, AMarathiDesktopWritesNumbersInDigitsZeroToNine) {
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("mr_IN")));
    // If this locale wrote 0-9 of its own accord, the checks below would pass without proving
    // anything.
    ASSERT_NE(QLocale().zeroDigit(), QStringLiteral("0")); // the desktop's own digits
    LoadLanguage({QStringLiteral("mr-IN")}, QStringLiteral(NUMORA_CATALOGUES));
    InstallLanguage();
    TMainForm form(FourDigits);
    QTest::mouseClick(form.ExploreButton, Qt::LeftButton);
    ASSERT_NE(form.Explore(), nullptr);
    const QList<QSpinBox*> boxes = form.Explore()->findChildren<QSpinBox*>();
    // Both boxes are read by index on the next line, so their number has to be settled first.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0]->text() + ' ' + boxes[1]->text(), QStringLiteral("10 4"));
    // Five digits look the same in groups of three and in the Indian grouping, so this line is
    // about the digits and not about where the comma goes.
    EXPECT_TRUE(form.Explore()->Summary->text().contains(QStringLiteral("10,000")))
        << form.Explore()->Summary->text().toStdString();
    QLocale::setDefault(before);
}

// A count beside a noun takes the language's form: the catalogue has each
// numerus entry in as many forms as Qt's rule for the language, and the
// rule the page picks forms by (translations/plurals.json) is Qt's.
TEST_F(LanguageTest, CountsTakeTheFormTheirLanguageGivesThem) {
    QFile file(QStringLiteral(NUMORA_TS_DIR "/plurals.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject rules = QJsonDocument::fromJson(file.readAll()).object();
    const QStringList catalogues =
        QDir(QStringLiteral(NUMORA_TS_DIR)).entryList({QStringLiteral("numora_*.ts")});
    ASSERT_FALSE(catalogues.isEmpty());
    for (const QString& name : catalogues) {
        // From numora_de.ts, mid(7) drops the seven characters of numora_ and chopped(3) the .ts,
        // which leaves de.
        const QString language = name.mid(7).chopped(3);
        ASSERT_TRUE(rules.contains(language)) << language.toStdString();
        // The counts that take the language's first form, as plurals.json lists them; a count not
        // listed takes the other form.
        QList<int> first;
        for (const QJsonValue count : rules[language].toArray()) {
            first << count.toInt();
        }
        LoadLanguage({language}, QStringLiteral(NUMORA_CATALOGUES));
        // The counts 1 and 2 supply a sample of each form. The result still holds its %n unfilled;
        // with the number put in, the texts for 2 and 5 could not be equal.
        const std::string one = TranslateCount("TableText", "%n step", "%n steps", 1);
        const std::string other = TranslateCount("TableText", "%n step", "%n steps", 2);
        // Languages part ways at such counts: 0 goes with the singular in French but with the
        // plural in English.
        for (const int count : {0, 1, 2, 3, 5, 11, 21, 101, 1000000, 1000001, 1000002}) {
            // A language with a single form gives the same text for 1 and 2, and then the listed
            // counts make no difference.
            const bool firstForm = first.contains(count) || one == other;
            EXPECT_EQ(TranslateCount("TableText", "%n step", "%n steps", count),
                      firstForm ? one : other)
                << language.toStdString() << ' ' << count;
        }
    }
    LoadLanguage({QStringLiteral("mr")}, QStringLiteral(NUMORA_CATALOGUES));
    EXPECT_EQ(StepCountText(1), "1 पायरी");
    EXPECT_EQ(StepCountText(7), "7 पायऱ्या");
    LoadLanguage({QStringLiteral("fr")}, QStringLiteral(NUMORA_CATALOGUES));
    // The noun follows the second number, the digit count, and not the base of 10 in front of it.
    EXPECT_EQ(RoutineName({10, 1}), "Base 10, 1 chiffre");
    EXPECT_EQ(RoutineName({10, 40}), "Base 10, 40 chiffres");
    LoadLanguage({QStringLiteral("en")}, QString());
    EXPECT_EQ(StepCountText(1), "1 step");
    EXPECT_EQ(StepCountText(0), "0 steps");
}

// Every numerus entry of every catalogue has as many forms as the others of
// its language, none empty, each with its %n.
TEST(PluralCatalogueTest, EveryCountedTextHasItsLanguagesForms) {
    const QStringList catalogues =
        QDir(QStringLiteral(NUMORA_TS_DIR)).entryList({QStringLiteral("numora_*.ts")});
    for (const QString& name : catalogues) {
        QFile file(QStringLiteral(NUMORA_TS_DIR "/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        int entries = 0;
        qsizetype forms = -1;
        QString source;
        QStringList current;
        bool numerus = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                current.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
                // A text with a count stays counted, its forms the language's.
                EXPECT_TRUE(numerus || !source.contains(QLatin1String("%n")))
                    << name.toStdString() << ": " << source.toStdString();
            } else if (numerus && xml.isStartElement() &&
                       xml.name() == QLatin1String("numerusform")) {
                current << xml.readElementText();
            } else if (numerus && xml.isEndElement() && xml.name() == QLatin1String("message")) {
                ++entries;
                if (forms < 0) {
                    forms = current.size();
                }
                EXPECT_EQ(current.size(), forms)
                    << name.toStdString() << ": " << source.toStdString();
                // A language may write the one form's count as a word of its own.
                for (qsizetype f = current.size() > 1 ? 1 : 0; f < current.size(); ++f) {
                    EXPECT_TRUE(current[f].contains(QLatin1String("%n")))
                        << name.toStdString() << ": " << source.toStdString();
                }
            }
        }
        EXPECT_GE(entries, 5) << name.toStdString();
        EXPECT_GE(forms, 1) << name.toStdString();
    }
}

// The answer key's punctuation is the language's: French spaces it, Chinese
// writes its own, full width.
TEST_F(LanguageTest, TheAnswerKeyIsPunctuatedAsItsLanguageWritesIt) {
    const Exercise exercise = MakeWorksheet(FourDigits, 1, 0).Exercises.front();
    const auto keyOf = [&exercise] {
        std::string key = KeyLabelText(1, exercise.Start);
        for (const std::string& piece : KeyPieces(exercise)) {
            key += ' ' + piece;
        }
        return QString::fromStdString(key);
    };
    LoadLanguage({QStringLiteral("fr")}, QStringLiteral(NUMORA_CATALOGUES));
    const QString french = keyOf();
    EXPECT_TRUE(french.contains(QStringLiteral("\u00a0:")) &&
                french.contains(QStringLiteral("\u00a0;")))
        << french.toStdString();
    LoadLanguage({QStringLiteral("zh-CN")}, QStringLiteral(NUMORA_CATALOGUES));
    const QString chinese = keyOf();
    EXPECT_FALSE(chinese.contains(QRegularExpression(QStringLiteral("[,;:]"))))
        << chinese.toStdString();
    EXPECT_TRUE(chinese.contains(QStringLiteral("\uff1a")) &&
                chinese.contains(QStringLiteral("\uff1b")))
        << chinese.toStdString();
}

// The commonest slip of a written subtraction, said in each language with
// its column and both digits where the language puts them.
TEST_F(LanguageTest, TheSmallerDigitTakenFromTheLargerIsSaidInEveryLanguage) {
    const struct {
        const char* language;
        const char* sentence;
    } cases[] = {
        {"de", "In Stelle 1 von rechts ist 2 kleiner als 6: Borge eine 1 von der nächsten Stelle, "
               "statt 2 von 6 abzuziehen."},
        {"es", "En la columna 1 desde la derecha, 2 es menor que 6: pide 1 a la columna siguiente "
               "en lugar de restar 2 de 6."},
        {"fr",
         "Dans la colonne 1 en partant de la droite, 2 est plus petit que 6\u00a0: empruntez 1 à "
         "la colonne suivante au lieu de soustraire 2 de 6."},
        {"pt_BR", "Na coluna 1 a partir da direita, 2 é menor que 6: pegue 1 emprestado da coluna "
                  "seguinte em vez de tirar 2 de 6."},
        {"hi", "दाएँ से स्तंभ 1: 2 में से 6 नहीं घट सकता, इसलिए 6 में से 2 घटाने के बजाय अगले स्तंभ "
               "से 1 उधार लें।"},
        {"mr", "उजवीकडून स्तंभ 1 मध्ये 2 हा 6 पेक्षा लहान आहे: 6 मधून 2 वजा करण्याऐवजी पुढच्या "
               "स्तंभाकडून हातचा 1 घ्या."},
        {"zh_CN", "从右数第 1 位：2 不够减 6，应向前一位借 1，而不是用 6 减 2。"},
    };
    const Routine routine{10, 4};
    const RightStep right = StepFrom(routine, "6642");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LoadLanguage({QString::fromLatin1(c.language)}, QStringLiteral(NUMORA_CATALOGUES));
        const StepVerdict verdict =
            CheckStep(routine, "6642", right.LargestFirst, right.SmallestFirst, "4224");
        EXPECT_EQ(verdict.Mistake, StepMistake::SmallerFromLarger);
        EXPECT_EQ(verdict.Sentence, c.sentence);
    }
}

// The --cycles table lines up on a terminal in Chinese, whose characters
// take two columns each.
TEST_F(LanguageTest, TheCyclesTableLinesUpByDisplayWidth) {
    LoadLanguage({QStringLiteral("zh-CN")}, QStringLiteral(NUMORA_CATALOGUES));
    CycleSummary row;
    row.Digits = 5;
    row.Cycles = 3;
    const QStringList lines = QString::fromStdString(CycleTableText(10, "5", {row})).split('\n');
    ASSERT_GE(lines.size(), 3);
    const QString heading = lines[1].section(QStringLiteral("  "), 0, 0).trimmed();
    ASSERT_FALSE(heading.isEmpty());
    // Each Chinese character is two columns wide: the digit count ends under it.
    const qsizetype columns = heading.size() * 2;
    EXPECT_TRUE(lines[2].startsWith(QString(columns - 1, ' ') + '5')) << lines[2].toStdString();
}

// Qt ships no catalogue of its dialogs in Hindi or Marathi: Numora's own
// are loaded in their place, so a save or print dialog speaks the language.
TEST_F(LanguageTest, QtsOwnDialogsSpeakHindiAndMarathi) {
    const struct {
        const char* language;
        const char* cancel;
        const char* fileName;
    } cases[] = {{"hi", "रद्द करें", "फ़ाइल का नाम (&N):"}, {"mr", "रद्द करा", "फाइलचे नाव (&N):"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LoadLanguage({QString::fromLatin1(c.language)}, QStringLiteral(NUMORA_CATALOGUES));
        InstallLanguage();
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));
        // The look-up goes by Qt's own context and English source text, so the catalogue has to
        // repeat both to the letter, the & included.
        EXPECT_EQ(QFileDialog::tr("File &name:"), QString::fromUtf8(c.fileName));
        // language is a C string, so one side is made a std::string; == on two C strings would
        // compare addresses.
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "&Print"),
                  QString::fromUtf8(c.language == std::string("hi") ? "छापें (&P)" : "छापा (&P)"));
    }
}

TEST_F(LanguageTest, EnglishFirstKeepsEveryTextAsItIs) {
    // The list is in order of preference. The choice has to stop at en-GB and not go on to de-DE,
    // for which a catalogue exists.
    LoadLanguage({QStringLiteral("en-GB"), QStringLiteral("de-DE")},
                 QStringLiteral(NUMORA_CATALOGUES));
    EXPECT_EQ(LoadedLanguage(), "en");
    EXPECT_EQ(Translate("FindCommand", "The numora is "), "The numora is ");
}

// Counts as the desktop's locale groups them, shares as CLDR writes the
// language's percentages (the page's test holds the browser to the same).
TEST_F(LanguageTest, CountsAndSharesAsEachLanguageWritesThem) {
    struct Case {
        const char* language;
        std::uint64_t count;
        const char* grouped;
        const char* share;
    };
    // Spanish leaves 1234 ungrouped but groups longer counts. Hindi and Marathi split off three
    // digits and then pairs, as in 1,23,45,67,890. The escapes are no-break spaces, and an
    // ordinary blank in their place would not compare equal.
    const Case cases[] = {
        {"en", 1234, "1,234", "12.5%"},
        {"de", 1234567, "1.234.567", "12,5\u00A0%"},
        {"es", 1234, "1234", "12,5\u00A0%"},
        {"es", 12345678, "12.345.678", "12,5\u00A0%"},
        {"fr", 100000, "100\u202F000", "12,5\u00A0%"},
        {"pt_BR", 1234567, "1.234.567", "12,5%"},
        {"hi", 1234567890, "1,23,45,67,890", "12.5%"},
        {"mr", 1234567890, "1,23,45,67,890", "12.5%"},
        {"zh_CN", 1234567, "1,234,567", "12.5%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LoadLanguage({QString::fromLatin1(c.language)}, QStringLiteral(NUMORA_CATALOGUES));
        EXPECT_EQ(GroupedText(ExactCount(c.count)), c.grouped);
        // 1 of 8 is 12.5 percent throughout, so only the decimal sign and the space before the %
        // vary.
        EXPECT_EQ(BarShareText(ExactCount(1), ExactCount(8)), c.share);
    }
    LoadLanguage({QStringLiteral("en")}, QString());
    // Too small to show, yet not none: the chart as the report and table.
    EXPECT_EQ(BarShareText(ExactCount(1), ExactCount(1'000'000)), "< 0.1%");
    // One in a million is 0.0001 percent, below the smallest step of either text: 0.1 with the
    // chart's one decimal place, 0.01 with the two used here. An exact zero, next, is written
    // plainly as 0.0%.
    EXPECT_EQ(ShareText(ExactCount(1), ExactCount(1'000'000)), "< 0.01%");
    EXPECT_EQ(BarShareText(ExactCount(0), ExactCount(1'000'000)), "0.0%");
}

TEST(PseudoTextTest, KeepsWhatTheProgramReads) {
    const std::string text = PseudoText("&Find %1 of <b>%2</b> &amp; 100 % done");
    for (const char* kept : {"&", "%1", "<b>", "%2", "</b>", "&amp;", "100"}) {
        EXPECT_NE(text.find(kept), std::string::npos) << kept << " in " << text;
    }
    // With Find gone, the letters are known to have been changed, and the leading [ is the sign
    // that Untranslated looks for.
    EXPECT_EQ(text.find("Find"), std::string::npos);
    EXPECT_EQ(text.front(), '[');
}

} // namespace
