#include "ui/classview/ClassWindow.h"

#include "export/XlsxReader.h"
#include "pictures/QrPicture.h"
#include "practice/ClassRecord.h"
#include "ui/UiTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <gtest/gtest.h>

namespace {

// Pupil `pupil`'s work on the class's set: a few exercises right, some
// with Done pressed too soon, so pupils differ.
std::string CodeOfPupil(int pupil) {
    PracticeSet set({10, 4}, 5, 7);
    for (int e = 0; e < pupil % 6 && !set.IsFinished(); ++e) {
        if (pupil % 3 == 0) {
            set.Done();
        }
        while (!set.Current().Ended()) {
            const RightStep step = StepFrom(set.Of(), set.Current().Number());
            set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
        }
        set.Done();
        set.Steps(std::to_string(set.Current().StepsNeeded()));
    }
    return HandInCode(HandInOf(set, pupil));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const std::string& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

class ClassWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override {
        ClassWindow::SetOpenChooser(nullptr);
        ClassWindow::SetConfirmer(nullptr);
    }
    QString Path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    ClassWindow window;
};

// A lesson's codes pasted at once by keyboard alone, as from a
// spreadsheet's column: one line damaged, one a code added twice.
TEST_F(ClassWindowTest, ThirtyCodesPastedGiveTheReportAndACsvASpreadsheetTakesAsNumbers) {
    QStringList pasted;
    for (int pupil = 30; pupil >= 1; --pupil) { // in any order: the report sorts them
        pasted << QString::fromStdString(CodeOfPupil(pupil));
    }
    QString damaged = pasted[4];
    damaged[1] = damaged[1] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    pasted << damaged << pasted[0];
    QApplication::clipboard()->setText(pasted.join(QStringLiteral("\r\n")));

    ASSERT_EQ(QApplication::focusWidget(), window.Codes);
    QTest::keyClick(window.Codes, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(window.Codes, Qt::Key_Return, Qt::ControlModifier);

    EXPECT_EQ(window.Outcome->text(),
              "Codes added: 30.\n"
              "Line 31: Group 1 does not check: a character in it was typed or read wrong.\n"
              "Line 32: This code of pupil 30 has been added already.");
    // The lines refused stay to be mended; the focus with them.
    EXPECT_EQ(window.Codes->toPlainText(), damaged + "\n" + pasted[0]);
    EXPECT_EQ(QApplication::focusWidget(), window.Codes);
    EXPECT_EQ(window.SetLabel->text(), "The class works on 5 exercises with 4 digits, seed 7.");
    ASSERT_EQ(window.Report->rowCount(), 30);
    for (int row = 0; row < 30; ++row) {
        EXPECT_EQ(window.Report->item(row, 0)->text(), QString::number(row + 1));
    }
    EXPECT_EQ(window.Report->accessibleName(), "Class report");
    ASSERT_EQ(window.Kinds->rowCount(), 1);
    EXPECT_EQ(window.Kinds->item(0, 0)->text(), "Done too soon");
    EXPECT_EQ(window.Kinds->item(0, 1)->text(), "5"); // 3, 9, 15, 21, 27: 6, 12, … begin none

    // The CSV as a spreadsheet reads it: every count a number.
    FakeUser user;
    user.answer = Path("class.csv");
    QTest::mouseClick(window.SaveReportButton, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(Path("class.csv")));
    QProcess convert;
    convert.start(QStringLiteral("ssconvert"), {Path("class.csv"), Path("class.gnumeric")});
    ASSERT_TRUE(convert.waitForFinished(60'000) && convert.exitCode() == 0)
        << "ssconvert (Debian's gnumeric) reads the CSV: "
        << convert.readAllStandardError().toStdString();
    QProcess unzip;
    unzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), Path("class.gnumeric")});
    ASSERT_TRUE(unzip.waitForFinished());
    const QString sheet = QString::fromUtf8(unzip.readAllStandardOutput());
    const QRegularExpression cell(
        QStringLiteral(R"re(<gnm:Cell Row="(\d+)" Col="(\d+)" ValueType="(\d+)">([^<]*)<)re"));
    int numbers = 0;
    for (const QRegularExpressionMatch& match : cell.globalMatch(sheet)) {
        const int row = match.captured(1).toInt();
        const int column = match.captured(2).toInt();
        const bool number = match.captured(3) == QLatin1String("40");
        if (row == 0) {
            EXPECT_FALSE(number) << match.captured(4).toStdString();
            if (column == 0) {
                EXPECT_EQ(match.captured(4), "Pupil"); // the byte order mark is no character
            }
        } else if (column < 7) {
            EXPECT_TRUE(number) << row << ":" << column << " " << match.captured(4).toStdString();
            numbers += number ? 1 : 0;
            if (column == 0) {
                EXPECT_EQ(match.captured(4).toInt(), row);
            }
        }
    }
    EXPECT_EQ(numbers, 30 * 7);

    // And as a workbook: the pupils' sheet first, counts as numbers.
    user.answer = Path("class.xlsx");
    QTest::mouseClick(window.SaveReportButton, Qt::LeftButton);
    const Sheet pupils = ReadFirstSheet(Path("class.xlsx").toStdString());
    EXPECT_EQ(pupils.at("A1").text, "Pupil");
    EXPECT_EQ(pupils.at("A31"), (SheetCell{QStringLiteral("30"), true}));
    EXPECT_EQ(SheetNames(Path("class.xlsx").toStdString()).size(), 3u);
}

// The class file keeps every code as it is added, and opens again; a file
// that is no class changes nothing.
TEST_F(ClassWindowTest, TheClassFileKeepsTheCodesThroughTheLesson) {
    ErrorRecorder errors;
    window.Codes->setPlainText(QString::fromStdString(CodeOfPupil(4)));
    window.AddClick();
    FakeUser user;
    user.answer = Path("6b.json");
    QTest::mouseClick(window.SaveButton, Qt::LeftButton);
    ASSERT_EQ(window.FilePath(), Path("6b.json"));
    // Named after its first file, for the page's list of classes.
    EXPECT_EQ(ReadClassFile(ReadAll(Path("6b.json")).toStdString(), "6b.json").Class.Name, "6b");

    window.Codes->setPlainText(QString::fromStdString(CodeOfPupil(9)));
    window.AddClick(); // kept at once, without asking

    ClassWindow later;
    ClassWindow::SetOpenChooser([this](QWidget*, bool) { return QStringList{Path("6b.json")}; });
    QTest::mouseClick(later.OpenButton, Qt::LeftButton);
    ASSERT_EQ(later.Record().Entries().size(), 2u);
    EXPECT_EQ(later.Record().Entries()[1].Work.Pupil, 9);
    EXPECT_EQ(later.Report->rowCount(), 2);

    QFile other(Path("other.json"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(R"({"codes": ["86883 TWQ36 2T"]})");
    other.close();
    EXPECT_FALSE(later.OpenClass(Path("other.json")));
    EXPECT_EQ(errors.shown, QStringList{"Numora: other.json is not a Numora class file."});
    EXPECT_EQ(later.Record().Entries().size(), 2u);
    EXPECT_EQ(later.FilePath(), Path("6b.json"));
}

// A code of the class file this Numora cannot read (a newer Numora's, one
// mended by hand) is listed with why, written back as it stood on every
// Add, and leaves only when the teacher removes it.
TEST_F(ClassWindowTest, ACodeItCannotReadStaysInTheClassFileUntilRemoved) {
    const std::string first = CodeOfPupil(4);
    const std::string newer = HandInCode(*ReadHandInCode(CodeOfPupil(5)).Work, HandInVersion + 1);
    std::string mended = CodeOfPupil(7);
    mended[1] = mended[1] == 'A' ? 'B' : 'A';
    WriteAll(Path("7b.json"), ClassFileText({"7B, Tuesday", {first, newer, mended}}));
    ClassWindow::SetOpenChooser([this](QWidget*, bool) { return QStringList{Path("7b.json")}; });
    QTest::mouseClick(window.OpenButton, Qt::LeftButton);
    ASSERT_EQ(window.Record().Entries().size(), 1u);
    ASSERT_TRUE(window.Unread->isVisible());
    ASSERT_EQ(window.Unread->count(), 2);
    EXPECT_EQ(window.Unread->item(0)->text(),
              QString::fromStdString(newer + "\n" + ReadHandInCode(newer).Sentence));
    EXPECT_EQ(window.Unread->item(1)->text(),
              QString::fromStdString(mended) +
                  "\nGroup 1 does not check: a character in it was typed or read wrong.");
    EXPECT_TRUE(window.Codes->toPlainText().isEmpty()); // nothing moved to be added again

    const std::string second = CodeOfPupil(9);
    window.Codes->setFocus();
    window.Codes->setPlainText(QString::fromStdString(second));
    QTest::keyClick(window.Codes, Qt::Key_Return, Qt::ControlModifier);
    ClassFileRead saved = ReadClassFile(ReadAll(Path("7b.json")).toStdString(), "7b.json");
    EXPECT_EQ(saved.Class, (ClassFile{"7B, Tuesday", {first, second, newer, mended}}));

    // Removed by the teacher, chosen by keyboard: the file follows at once.
    window.Unread->setFocus();
    QTest::keyClick(window.Unread, Qt::Key_Down);
    QTest::keyClick(window.Unread, Qt::Key_Down);
    ASSERT_EQ(window.Unread->currentRow(), 1);
    QTest::mouseClick(window.RemoveUnreadButton, Qt::LeftButton);
    saved = ReadClassFile(ReadAll(Path("7b.json")).toStdString(), "7b.json");
    EXPECT_EQ(saved.Class.Codes, (std::vector<std::string>{first, second, newer}));
    EXPECT_EQ(window.Unread->count(), 1);
}

// A class file it cannot take is said as what it is, and changes nothing.
TEST_F(ClassWindowTest, AClassFileItCannotOpenIsSaidForWhatItIs) {
    window.Codes->setPlainText(QString::fromStdString(CodeOfPupil(4)));
    window.AddClick();
    const std::string whole = ClassFileText({"6b", {CodeOfPupil(8), CodeOfPupil(9)}});
    std::string many = R"({"kind": "numora-class", "version": 1, "codes": [)";
    for (std::size_t i = 0; i <= MostClassCodes; ++i) {
        many += i == 0 ? "\"A\"" : ",\"A\"";
    }
    const struct {
        std::string Text;
        QString Said;
    } cases[] = {
        {whole.substr(0, whole.size() - 40),
         "6b.json is damaged: it ends too early, as a file cut off in copying does."},
        {many + "]}", "6b.json holds 10001 codes: a class file holds at most 10000."},
        {std::string(MostClassFileBytes + 1, ' '),
         "6b.json is too large for a class file: a class file holds at most 4 MB."},
        {"Pupil,Finished\n", "6b.json is not a Numora class file."},
    };
    for (const auto& [text, said] : cases) {
        SCOPED_TRACE(said.toStdString());
        ErrorRecorder errors;
        WriteAll(Path("6b.json"), text);
        EXPECT_FALSE(window.OpenClass(Path("6b.json")));
        EXPECT_EQ(errors.shown, QStringList{"Numora: " + said});
        EXPECT_EQ(window.Record().Entries().size(), 1u);
        EXPECT_TRUE(window.FilePath().isEmpty());
    }
}

// QR codes read from pictures: a screenshot, a photo's turned and shrunk
// copy, and a picture with none, named.
TEST_F(ClassWindowTest, CodesAreReadFromPicturesOfTheirQrCodes) {
    const std::string first = CodeOfPupil(5);
    const std::string second = CodeOfPupil(11);
    ASSERT_TRUE(QrCodeImage(first, 8).save(Path("screenshot.png")));
    QImage photo(900, 700, QImage::Format_RGB32);
    photo.fill(QColor(205, 200, 190));
    {
        QPainter painter(&photo);
        painter.translate(450, 350);
        painter.rotate(12);
        const QImage code = QrCodeImage(second, 5);
        painter.drawImage(-code.width() / 2, -code.height() / 2, code);
    }
    ASSERT_TRUE(photo.save(Path("photo.jpg"), "JPG", 80));
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    ASSERT_TRUE(blank.save(Path("blank.png")));

    ClassWindow::SetOpenChooser([this](QWidget*, bool pictures) {
        EXPECT_TRUE(pictures);
        return QStringList{Path("screenshot.png"), Path("photo.jpg"), Path("blank.png")};
    });
    QTest::mouseClick(window.ReadImagesButton, Qt::LeftButton);
    ASSERT_EQ(window.Record().Entries().size(), 2u);
    EXPECT_EQ(window.Record().Entries()[0].Code, first);
    EXPECT_EQ(window.Record().Entries()[1].Code, second);
    EXPECT_EQ(window.Outcome->text(),
              "Codes added: 2.\nblank.png: no QR code could be read in it.");
}

// A code the page's Practice shows (web/tests/e2e/practice.test.ts: pupil
// 17, set 4 digits, 2 exercises, seed 7, one wrong difference), as a
// teacher types it from the pupil's screen.
TEST_F(ClassWindowTest, ReadsACodeThePagesPracticeShowed) {
    window.Codes->setPlainText(QStringLiteral("8yynk nd5ka e3xym bb"));
    window.AddClick();
    ASSERT_EQ(window.Record().Entries().size(), 1u);
    const HandIn& work = window.Record().Entries()[0].Work;
    EXPECT_EQ(work.Pupil, 17);
    EXPECT_EQ(SetOf(work), (ClassSet{{10, 4}, 2, 7, {}}));
    ASSERT_EQ(work.Work.size(), 1u);
    ASSERT_EQ(work.Work[0].Mistakes.size(), 1u);
    EXPECT_EQ(window.Kinds->rowCount(), 1);
}

} // namespace
