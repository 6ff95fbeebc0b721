#include "ui/classview/ClassWindow.h"

#include "export/XlsxReader.h"
#include "pictures/QrPicture.h"
#include "practice/ClassRecord.h"
#include "print/PageText.h"
#include "print/Pages.h"
#include "ui/UiTestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>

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
        ClassWindow::SetClock(nullptr);
    }
    QString Path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    ClassWindow window;
};

QString FixtureText(const QString& name) {
    QFile file(QStringLiteral(NUMORA_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QDate LessonDay() {
    return {2027, 1, 5};
}

// A lesson's codes, thirty pupils on thirty variants of one sheet and
// pupil 7 twice, pasted at once by keyboard alone as from a spreadsheet's
// column: one line damaged, one a code added twice.
TEST_F(ClassWindowTest, ThirtyPupilsOnThirtyVariantsPastedGiveOneClassAndItsCsv) {
    ClassWindow::SetClock(LessonDay);
    QStringList pasted = FixtureText(QStringLiteral("class-of-thirty-variants.codes"))
                             .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(pasted.size(), 31);
    QString damaged = pasted[4];
    damaged[1] = damaged[1] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    pasted << damaged << pasted[0];
    QApplication::clipboard()->setText(pasted.join(QStringLiteral("\r\n")));

    ASSERT_EQ(QApplication::focusWidget(), window.Codes);
    QTest::keyClick(window.Codes, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(window.Codes, Qt::Key_Return, Qt::ControlModifier);

    // Each line said by its pupil, or by its line where no pupil can be
    // read; those refused first.
    const QStringList said = window.Outcome->text().split(QLatin1Char('\n'));
    ASSERT_EQ(said.size(), 34);
    EXPECT_EQ(said[0], "Codes added: 31.");
    EXPECT_EQ(said[1],
              "Line 32: Group 1 does not check: a character in it was typed or read wrong.");
    EXPECT_EQ(said[2], "Pupil 1: this code has been added already.");
    EXPECT_TRUE(said[3].startsWith("Pupil 1 added: ")) << said[3].toStdString();
    EXPECT_TRUE(said[10].startsWith("Pupil 7: replaced by a later hand-in"))
        << said[10].toStdString();
    // The lines refused stay to be mended; the focus with them.
    EXPECT_EQ(window.Codes->toPlainText(), damaged + "\n" + pasted[0]);
    EXPECT_EQ(QApplication::focusWidget(), window.Codes);
    EXPECT_EQ(window.SetLabel->text(), "The class works on 10 exercises with 4 digits, seed 4721.");
    EXPECT_TRUE(window.HeadingLabel->isVisible());
    EXPECT_EQ(window.HeadingLabel->text(),
              "Class: Untitled class    Date: 2027-01-05    "
              "Sheet: 10 exercises with 4 digits, seed 4721    Variants: 1–30");
    ASSERT_EQ(window.Report->rowCount(), 30);
    EXPECT_EQ(window.Report->horizontalHeaderItem(1)->text(), "Variant");
    for (int row = 0; row < 30; ++row) {
        EXPECT_EQ(window.Report->item(row, 0)->text(), QString::number(row + 1));
        EXPECT_EQ(window.Report->item(row, 1)->text(), QString::number(row + 1));
    }
    EXPECT_EQ(window.Report->accessibleName(), "Class report");
    ASSERT_GT(window.Kinds->rowCount(), 0);
    EXPECT_EQ(window.Kinds->horizontalHeaderItem(1)->text(), "Pupils who made it");
    for (int row = 0; row < window.Kinds->rowCount(); ++row) {
        EXPECT_LE(window.Kinds->item(row, 1)->text().toInt(), 30);
    }

    // The CSV is the page's for the same codes, and a spreadsheet reads it:
    // the heading lines above, every count a number.
    FakeUser user;
    user.answer = Path("class.csv");
    QTest::mouseClick(window.SaveReportButton, Qt::LeftButton);
    QFile saved(Path("class.csv"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()),
              FixtureText(QStringLiteral("class-of-thirty-variants.csv")));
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
    constexpr int header = 5; // under the class, the date, the sheet, the variants, a blank
    int numbers = 0;
    for (const QRegularExpressionMatch& match : cell.globalMatch(sheet)) {
        const int row = match.captured(1).toInt();
        const int column = match.captured(2).toInt();
        const bool number = match.captured(3) == QLatin1String("40");
        if (row == 0 && column == 0) {
            EXPECT_EQ(match.captured(4), "Class"); // the byte order mark is no character
        } else if (row == header) {
            EXPECT_FALSE(number) << match.captured(4).toStdString();
        } else if (row > header && column < 8) {
            EXPECT_TRUE(number) << row << ":" << column << " " << match.captured(4).toStdString();
            numbers += number ? 1 : 0;
            if (column == 0) {
                EXPECT_EQ(match.captured(4).toInt(), row - header);
            }
        }
    }
    EXPECT_EQ(numbers, 30 * 8);

    // And as a workbook: the pupils' sheet first under its heading lines,
    // counts as numbers, each variant's starting values last.
    user.answer = Path("class.xlsx");
    QTest::mouseClick(window.SaveReportButton, Qt::LeftButton);
    const Sheet pupils = ReadFirstSheet(Path("class.xlsx").toStdString());
    EXPECT_EQ(pupils.at("A1").text, "Class");
    EXPECT_EQ(pupils.at("B1").text, "Untitled class");
    EXPECT_EQ(pupils.at("B2").text, "2027-01-05");
    EXPECT_EQ(pupils.at("A6").text, "Pupil");
    EXPECT_EQ(pupils.at("A36"), (SheetCell{QStringLiteral("30"), true}));
    EXPECT_EQ(SheetNames(Path("class.xlsx").toStdString()).size(), 4u);

    // Once in a class file, the reports are named by it.
    window.SaveClass(Path("6b.json"));
    EXPECT_TRUE(window.HeadingLabel->text().startsWith("Class: 6b    Date: 2027-01-05"))
        << window.HeadingLabel->text().toStdString();
    window.SaveReport(Path("6b.csv"));
    QFile named(Path("6b.csv"));
    ASSERT_TRUE(named.open(QIODevice::ReadOnly));
    EXPECT_EQ(named.readLine(), "\xEF\xBB\xBF"
                                "Class,6b\r\n");
}

// The printed report's headers whole: every column at least as wide as
// its longest word, the table within the page, even with a column for
// every kind of mistake (in parts, the pupil's number in each).
TEST_F(ClassWindowTest, ThePrintedReportNeverCutsAHeader) {
    window.Codes->setPlainText(FixtureText(QStringLiteral("class-of-thirty-variants.codes")));
    window.AddClick();
    ClassReport report = ReportOf(window.Record());
    report.KindsMade.clear();
    for (int kind = 0; kind < MistakeKinds; ++kind) {
        report.KindsMade.push_back(kind);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter page(&buffer);
    page.setPageSize(QPageSize(QPageSize::A4));
    page.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    page.setResolution(300);
    const double pad = 10;
    std::vector<PrintedRows> parts;
    for (const TextTable& whole :
         {PupilTable(report), KindTable(report), ExerciseTable(report), VariantTable(report)}) {
        const std::vector<PrintedRows> some = TableParts(page, whole, page.width(), pad);
        std::size_t columns = 0;
        for (const PrintedRows& part : some) {
            EXPECT_EQ(part.front().front(), whole.front().front());
            columns += part.front().size() - 1;
        }
        EXPECT_EQ(columns + 1, whole.front().size()); // every column printed, once
        parts.insert(parts.end(), some.begin(), some.end());
    }
    EXPECT_GT(parts.size(), 4u); // the pupils' table with every kind is in parts
    for (const PrintedRows& table : parts) {
        SCOPED_TRACE(table.front().back());
        const TableLayout layout = LayOutTable(page, table, page.width(), pad);
        ASSERT_EQ(layout.Widths.size(), table.front().size());
        QFont bold(PageFontFamily);
        bold.setPointSizeF(layout.FontSize);
        bold.setBold(true);
        const QFontMetricsF metrics(bold, &page);
        double total = 0;
        for (std::size_t c = 0; c < layout.Widths.size(); ++c) {
            total += layout.Widths[c];
            for (const QString& word : QString::fromStdString(table.front()[c])
                                           .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                EXPECT_LE(metrics.horizontalAdvance(word) + 2 * pad, layout.Widths[c] + 0.01)
                    << word.toStdString();
            }
        }
        EXPECT_LE(total, page.width() + 0.01);
    }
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
    // The class by the name its file gives it, as the page names it too.
    EXPECT_TRUE(window.HeadingLabel->text().startsWith("Class: 7B, Tuesday    Date: "))
        << window.HeadingLabel->text().toStdString();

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
    EXPECT_EQ(window.Outcome->text().toStdString(),
              "Codes added: 2.\nblank.png: no QR code could be read in it."
              "\nPupil 5 added: 5 of 5 exercises finished."
              "\nPupil 11 added: 5 of 5 exercises finished.");

    // A line waiting to be mended stays, and a code read again joins it.
    window.Codes->setPlainText(QStringLiteral("86883 TWQ36 2T"));
    ClassWindow::SetOpenChooser(
        [this](QWidget*, bool) { return QStringList{Path("screenshot.png")}; });
    QTest::mouseClick(window.ReadImagesButton, Qt::LeftButton);
    EXPECT_EQ(window.Codes->toPlainText(),
              QStringLiteral("86883 TWQ36 2T\n") + QString::fromStdString(first));
    EXPECT_EQ(window.Outcome->text().toStdString(),
              "Codes added: 0.\nPupil 5: this code has been added already.");
}

// A photo of a class's screens, ten across and six down, pupils 1 to 60,
// each screen's QR code at three pixels a module: the page's test reads
// this picture too, from the fixtures.
QImage ClassScreens() {
    constexpr int columns = 10;
    constexpr int rows = 6;
    constexpr int bezel = 10;
    constexpr int gap = 14;
    std::vector<QImage> codes;
    int side = 0;
    for (int pupil = 1; pupil <= columns * rows; ++pupil) {
        codes.push_back(QrCodeImage(CodeOfPupil(pupil), 3));
        side = std::max(side, codes.back().width());
    }
    const int cell = side + 2 * bezel + gap;
    QImage photo(columns * cell + gap, rows * cell + gap, QImage::Format_Grayscale8);
    photo.fill(QColor(150, 150, 150));
    QPainter painter(&photo);
    for (int i = 0; i < columns * rows; ++i) {
        const QPoint corner(gap + i % columns * cell, gap + i / columns * cell);
        painter.fillRect(QRect(corner, QSize(side + 2 * bezel, side + 2 * bezel)),
                         QColor(40, 40, 40));
        painter.fillRect(QRect(corner + QPoint(bezel, bezel), QSize(side, side)), Qt::white);
        painter.drawImage(corner + QPoint(bezel, bezel), codes[static_cast<std::size_t>(i)]);
    }
    return photo;
}

// Every code in a crowded picture read, and the count said; the picture is
// the page's fixture (NUMORA_WRITE_FIXTURES=1 writes it again).
TEST_F(ClassWindowTest, EveryCodeInAPhotoOfTheClassesScreensIsRead) {
    const QImage photo = ClassScreens();
    const QString fixture = QStringLiteral(NUMORA_FIXTURES "/class-of-sixty.png");
    if (qEnvironmentVariableIsSet("NUMORA_WRITE_FIXTURES")) {
        ASSERT_TRUE(photo.save(fixture));
    }
    EXPECT_EQ(QImage(fixture).convertToFormat(QImage::Format_Grayscale8), photo)
        << "the page's fixture is not this picture";
    ClassWindow::SetOpenChooser([fixture](QWidget*, bool) { return QStringList{fixture}; });
    QTest::mouseClick(window.ReadImagesButton, Qt::LeftButton);
    // Then each pupil's line.
    EXPECT_EQ(window.Outcome->text().split(QLatin1Char('\n')).mid(0, 2),
              (QStringList{"Codes added: 60.", "class-of-sixty.png: 60 QR codes found, 60 read."}));
    ASSERT_EQ(window.Record().Entries().size(), 60u);
    EXPECT_EQ(window.Report->rowCount(), 60);
}

// A code seen and not read is counted apart from those read: the photo of
// sixty screens with pupil 1's code (version 1, 21 modules from (36, 36))
// smudged, its bottom right quadrant inverted, its finder patterns clear.
// The page's test smudges it so too.
TEST_F(ClassWindowTest, ACodeSeenButNotReadIsCounted) {
    QImage photo(QStringLiteral(NUMORA_FIXTURES "/class-of-sixty.png"));
    photo = photo.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 66; y < 99; ++y) {
        uchar* line = photo.scanLine(y);
        for (int x = 66; x < 99; ++x) {
            line[x] = static_cast<uchar>(255 - line[x]);
        }
    }
    ASSERT_TRUE(photo.save(Path("smudged.png")));
    ClassWindow::SetOpenChooser(
        [this](QWidget*, bool) { return QStringList{Path("smudged.png")}; });
    QTest::mouseClick(window.ReadImagesButton, Qt::LeftButton);
    EXPECT_EQ(window.Outcome->text().split(QLatin1Char('\n')).mid(0, 2),
              (QStringList{"Codes added: 59.",
                           "smudged.png: 60 QR codes found, 59 read: 1 could not be read."}));
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Each picture that cannot be read says why, in its own words; a good
// picture with no code still says that none could be read in it.
TEST_F(ClassWindowTest, EachPictureNotReadSaysWhy) {
    const QByteArray png = Png(QrCodeImage(CodeOfPupil(3), 6));
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QrCodeImage(CodeOfPupil(4), 6).save(&buffer, "JPG", 90);
    }
    // A small file whose header claims ten gigapixels.
    QByteArray bomb = png;
    for (int at : {16, 20}) {
        bomb[at] = 0;
        bomb[at + 1] = 0x01;
        bomb[at + 2] = static_cast<char>(0x86);
        bomb[at + 3] = static_cast<char>(0xA0);
    }
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const std::vector<std::pair<QString, QByteArray>> files = {
        {"cut.png", png.left(png.size() / 2)},
        {"cut.jpg", jpeg.left(jpeg.size() * 3 / 5)},
        {"notes.png", "Pupil 17's code is on the board."},
        {"bomb.png", bomb},
        {"blank.png", Png(blank)},
        {"good.png", png},
    };
    QStringList paths;
    for (const auto& [name, bytes] : files) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        paths << Path(name);
    }
    ClassWindow::SetOpenChooser([paths](QWidget*, bool) { return paths; });
    QTest::mouseClick(window.ReadImagesButton, Qt::LeftButton);
    EXPECT_EQ(window.Outcome->text().toStdString(),
              "Codes added: 1.\n"
              "cut.png: the picture is damaged or cut short, and cannot be read.\n"
              "cut.jpg: the picture is damaged or cut short, and cannot be read.\n"
              "notes.png: the file is not a picture.\n"
              "bomb.png: the picture is too large to read: 100,000 × 100,000 pixels, where at "
              "most 50 megapixels and 32,767 pixels a side are read.\n"
              "blank.png: no QR code could be read in it.\n"
              "Pupil 3 added: 3 of 5 exercises finished.");
    EXPECT_EQ(window.Record().Entries().size(), 1u);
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

// The disk holds no file larger than `bytes` while this lives, as a full
// disk would: a write past it fails with EFBIG instead of ending the tests.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_old{};
    void (*m_signal)(int) = nullptr;
};

// Every file in `folder`, hidden ones too, with its bytes.
std::map<QString, QByteArray> Snapshot(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            files[name] = file.readAll();
        }
    }
    return files;
}

// The disk full: a code added is not kept in the class file, the report is
// not saved as CSV or as a workbook, the window says so each time, and
// every file holds what it held.
TEST_F(ClassWindowTest, OnAFullDiskEveryFileKeepsWhatItHeld) {
    ErrorRecorder errors;
    window.Codes->setPlainText(QString::fromStdString(CodeOfPupil(4)));
    QTest::mouseClick(window.AddButton, Qt::LeftButton);
    FakeUser user;
    const QStringList files = {"6b.json", "6b.csv", "6b.xlsx"};
    user.answer = Path(files[0]);
    QTest::mouseClick(window.SaveButton, Qt::LeftButton);
    for (const QString& report : {files[1], files[2]}) {
        user.answer = Path(report);
        QTest::mouseClick(window.SaveReportButton, Qt::LeftButton);
    }
    const auto before = Snapshot(folder.path());
    ASSERT_EQ(before.size(), 3u);
    ASSERT_TRUE(errors.shown.isEmpty()) << errors.shown.join('\n').toStdString();

    {
        const FileSizeLimit full(16);
        window.Codes->setPlainText(QString::fromStdString(CodeOfPupil(9)));
        QTest::mouseClick(window.AddButton, Qt::LeftButton);
        for (const QString& report : {files[1], files[2]}) {
            user.answer = Path(report);
            QTest::mouseClick(window.SaveReportButton, Qt::LeftButton);
        }
    }

    QStringList said;
    for (const QString& file : files) {
        said << "Numora: Cannot save " + Path(file) + ": File too large.";
    }
    EXPECT_EQ(errors.shown, said);
    EXPECT_TRUE(Snapshot(folder.path()) == before) << "a file changed or was left beside";
}

// A paste too long to add at once (a file dropped in by mistake) is
// refused before the field takes it, and what was waiting stays.
TEST_F(ClassWindowTest, APasteOverAMegabyteIsRefusedAndTheFieldKeepsItsLines) {
    window.Codes->setPlainText(QStringLiteral("a line to mend"));
    QApplication::clipboard()->setText(QString(2 << 20, QLatin1Char('B')));
    window.Codes->setFocus();
    QTest::keyClick(window.Codes, Qt::Key_V, Qt::ControlModifier);
    const QString refusal = QStringLiteral(
        "This text is too long to add at once (at most 1 MB): add the codes a class at a time.");
    EXPECT_EQ(window.Codes->toPlainText(), QStringLiteral("a line to mend"));
    EXPECT_EQ(window.Outcome->text(), refusal);

    // Grown past it in smaller pastes: refused at Add. (Lines, as a long
    // column is; one line of megabytes takes the field minutes to lay out.)
    window.Codes->setPlainText(
        QStringLiteral("%1\n").arg(QString(59, QLatin1Char('B'))).repeated(18000));
    QTest::mouseClick(window.AddButton, Qt::LeftButton);
    EXPECT_EQ(window.Outcome->text(), refusal);
    EXPECT_FALSE(window.Report->rowCount() > 0);
}

} // namespace
