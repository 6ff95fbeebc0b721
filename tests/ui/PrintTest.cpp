/*
 * Drives the main form's Print window through its own widgets and compares the outcome with what
 * the model functions give for the same options. A test opens the window, sets options on children
 * found by object name, then reads the preview's page count, a saved file, a print job's name or
 * the Practice window that opens. File and print dialogs are modal and block inside the click that
 * opens them, so the code that answers them is queued on a zero timer before that click. A closed
 * window goes by deferred deletion, so tests that reopen it send those events themselves first.
 */
#include "UiTestSupport.h"
#include "export/XlsxReader.h"
#include "model/PrintText.h"
#include "model/QuizFiles.h"
#include "model/Worksheet.h"
#include "practice/RoutineSheet.h"
#include "scorm/ScormPackage.h"
#include "ui/practice/PracticeWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <tuple>

namespace {

// The form and the list of errors shown come from MainFormTest; this adds only lookups into the
// Print window open at the moment.
class PrintTest : public MainFormTest {
protected:
    // Looks the child up afresh at each call, because closing and reopening Print makes new
    // widgets and old pointers would dangle. The window must be open, hence the ASSERT_NE on
    // PrintWindow() before first use. A name or widget type that does not match gives null.
    template <typename Widget> Widget* Part(const char* name) const {
        return form.PrintWindow()->findChild<Widget*>(QString::fromLatin1(name));
    }
    // Counts the pages of the preview as it stands now, so calls before and after a change of
    // option show what that option did.
    int Pages() const { return Part<QPrintPreviewWidget>("preview")->pageCount(); }
};

TEST_F(PrintTest, CtrlPAndTheButtonOpenOnePreviewOfTheTable) {
    EXPECT_EQ(form.PrintWindow(), nullptr);
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    QDialog* window = form.PrintWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Print");
    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    // The same pointer means the second request came back to the open window rather than making
    // another.
    EXPECT_EQ(form.PrintWindow(), window);
    EXPECT_TRUE(errors.shown.isEmpty()) << errors.shown.join('\n').toStdString();
    const int fourDigits = Pages(); // about 200 at the printer's resolution

    window->close(); // the window is modal to the table: close it to switch
    // Deferred deletes wait for an event loop the test does not return to, so they are sent by
    // hand; only then is the window gone and the null check meaningful.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form.PrintWindow(), nullptr);
    QTest::mouseClick(form.D3RadioButton, Qt::LeftButton);
    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    const int threeDigits = Pages();
    EXPECT_GT(threeDigits, 1);
    // 9990 / 990 is about 10.09; the 0.6 leaves room for a partly filled last page. With 200
    // pages, 21 for three digits gives 9.52 and passes, 22 gives 9.09 and fails. The cast matters:
    // whole-number division would turn 9.52 into 9.
    EXPECT_NEAR(static_cast<double>(fourDigits) / threeDigits, 10.0, 0.6); // 9990 rows to 990
}

TEST_F(PrintTest, AWorksheetTakesItsOptionsFromTheWindow) {
    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    ASSERT_NE(form.PrintWindow(), nullptr);
    auto* count = Part<QSpinBox>("exercises");
    EXPECT_FALSE(count->isEnabled()); // the table has none
    // Index 1 is the worksheet; the window starts on the table, whose options are disabled.
    Part<QComboBox>("document")->setCurrentIndex(1);
    EXPECT_TRUE(count->isEnabled());
    // Sixty exercises are enough to fill more than one page even without the key, which the last
    // check relies on.
    count->setValue(60);
    // A fixed seed keeps the exercises the same for both page counts, so only the key can make
    // them differ.
    Part<QLineEdit>("seed")->setText("7");
    const int withKey = Pages();
    Part<QCheckBox>("key")->setChecked(false);
    EXPECT_LT(Pages(), withKey); // the key has pages of its own
    EXPECT_GT(Pages(), 1);
}

// The sheet handed out and the window a pupil practises in hold the same
// exercises.
TEST_F(PrintTest, PractiseTheseOpensPracticeOnTheWorksheetsExercises) {
    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    ASSERT_NE(form.PrintWindow(), nullptr);
    auto* practise = Part<QPushButton>("practise");
    EXPECT_FALSE(practise->isEnabled()); // the table has no exercises
    Part<QComboBox>("document")->setCurrentIndex(1);
    Part<QSpinBox>("exercises")->setValue(5);
    Part<QLineEdit>("seed")->setText("7");
    ASSERT_TRUE(practise->isEnabled());
    QTest::mouseClick(practise, Qt::LeftButton);

    // Searched from the form, all levels down. The pointer is used after the Print window has
    // gone, so Practice must not be destroyed along with it.
    const QList<PracticeWindow*> windows = form.findChildren<PracticeWindow*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_EQ(windows[0]->Seed(), 7u);
    // Print has made way: nothing modal holds Practice back, and the first
    // key typed goes into its first field.
    QTRY_VERIFY(form.PrintWindow() == nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // There is a focus widget only while one of the application's windows is active, and
    // activation arrives later as an event, so the focus is polled for rather than checked once.
    windows[0]->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), windows[0]->LargestFirst);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_EQ(windows[0]->LargestFirst->text(), "7");
    const Worksheet sheet = MakeWorksheet(FourDigits, 5, 7, false);
    ASSERT_EQ(windows[0]->Exercises().size(), sheet.Exercises.size());
    for (std::size_t i = 0; i < sheet.Exercises.size(); ++i) {
        // The worksheet holds a number, Practice a text with its leading zeros: 45 becomes "0045"
        // before the two are compared.
        EXPECT_EQ(
            windows[0]->Exercises()[i].Start(),
            QString::number(sheet.Exercises[i].StartValue).rightJustified(4, '0').toStdString());
    }
}

// The sheet shown, saved for a quiz platform: the type chosen in the
// dialog gives the format and the name's ending.
TEST_F(PrintTest, SaveForAQuizWritesTheWorksheetShownInTheTypeChosen) {
    QTemporaryDir folder;
    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    ASSERT_NE(form.PrintWindow(), nullptr);
    auto* quiz = Part<QPushButton>("quiz");
    EXPECT_FALSE(quiz->isEnabled()); // the table has no exercises
    Part<QComboBox>("document")->setCurrentIndex(1);
    Part<QSpinBox>("exercises")->setValue(4);
    Part<QLineEdit>("seed")->setText("12");
    ASSERT_TRUE(quiz->isEnabled());
    const Worksheet sheet = MakeWorksheet(FourDigits, 4, 12);
    // Each case is the index of the dialog's type, the name given and the text expected. "sheet"
    // has no ending and must be saved as sheet.gift; "sheet.xml" already has its ending and must
    // keep it as it is.
    for (const auto& [type, file, text] : {std::tuple{1, QStringLiteral("sheet"), GiftText(sheet)},
                                           {0, QStringLiteral("sheet.xml"), MoodleXml(sheet)}}) {
        // Queued before the click, since the click does not return until the dialog is closed.
        // Structured bindings cannot be captured before C++20, so type and file are copied in
        // under their own names.
        QTimer::singleShot(0, [&, type = type, file = file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // A failed ASSERT here leaves the lambda only; the test itself goes on.
            ASSERT_NE(dialog, nullptr);
            dialog->selectNameFilter(dialog->nameFilters().at(type));
            dialog->selectFile(folder.filePath(file));
            // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the
            // call through the base still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept(); // as the Save button does
        });
        QTest::mouseClick(quiz, Qt::LeftButton);
        const QString saved = folder.filePath(type == 1 ? "sheet.gift" : "sheet.xml");
        QFile written(saved);
        // Opened without the Text flag, so line ends are compared exactly as written on every
        // platform.
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << saved.toStdString();
        EXPECT_EQ(written.readAll().toStdString(), text);
    }
    EXPECT_TRUE(errors.shown.isEmpty()) << errors.shown.join('\n').toStdString();
}

// The sheet shown, saved for a learning platform: the package `numora
// --scorm` writes, in the SCORM version of the type chosen, with the pass
// mark typed (its label's key reaching it, named for a screen reader) in its
// manifest; with Practice not installed, the reason said and no file written.
TEST_F(PrintTest, SaveForALearningPlatformWritesThePackageOfTheSheetShown) {
    QTemporaryDir folder;
    // The package is built around a page read from a folder. One line of HTML is enough, as the
    // expected package is made from this same folder.
    QDir(folder.path()).mkpath("page");
    QFile page(folder.filePath("page/scorm.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<!doctype html>");
    // Closing flushes the buffer; the page has to be on disk before the package is made from it.
    page.close();
    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    ASSERT_NE(form.PrintWindow(), nullptr);
    auto* scorm = Part<QPushButton>("scorm");
    EXPECT_FALSE(scorm->isEnabled()); // the table has no exercises
    Part<QComboBox>("document")->setCurrentIndex(1);
    Part<QSpinBox>("exercises")->setValue(4);
    Part<QLineEdit>("seed")->setText("12");
    Part<QSpinBox>("stepsFrom")->setValue(3);
    ASSERT_TRUE(scorm->isEnabled());
    auto* pass = Part<QSpinBox>("pass");
    EXPECT_EQ(pass->text(), "none");
    EXPECT_EQ(pass->accessibleName(), "Pass mark (per cent of steps right at the first try)");
    const QList<QLabel*> labels = form.PrintWindow()->findChildren<QLabel*>();
    // The ampersand makes M the label's shortcut key, but the key moves the focus to the field
    // only if the field is the label's buddy, so both are checked.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
        return label->text() == "Pass &mark:" && label->buddy() == pass;
    }));
    pass->setFocus();
    // Selecting everything makes the digits replace the text instead of joining it. "1" and "8"
    // give 18, and the "0" that would make 180 is refused.
    QTest::keyClick(pass, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pass, "180"); // past 100: the field takes no third digit
    EXPECT_EQ(pass->value(), 18);
    QTest::keyClick(pass, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pass, "80");
    ScormSheet sheet;
    sheet.Count = 4;
    sheet.Seed = 12;
    // Steps from, steps to, variant. Only stepsFrom was set, to 3, and the upper end is expected
    // to be 3 as well; the variant stays at 0.
    sheet.Measure = {3, 3, 0};
    sheet.Version = ScormVersion::Scorm2004;
    sheet.Pass = 80;
    // Does one whole save. The variable naming the page folder is set for this save alone and
    // removed afterwards, so it cannot leak into later tests in the same process.
    const auto save = [&](const QString& pageFolder, const QString& file) {
        qputenv("NUMORA_SCORM_PAGE", pageFolder.toUtf8());
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Type 1 is the one the expected sheet calls Scorm2004.
            dialog->selectNameFilter(dialog->nameFilters().at(1));
            dialog->selectFile(folder.filePath(file));
            static_cast<QDialog*>(dialog)->accept(); // as the Save button does
        });
        QTest::mouseClick(scorm, Qt::LeftButton);
        qunsetenv("NUMORA_SCORM_PAGE");
    };

    save(folder.filePath("page"), "sheet");
    QFile written(folder.filePath("sheet.zip"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The archives are compared byte for byte, which holds only while the same sheet and page
    // folder give the same bytes each time. Anything like the time of writing inside the package
    // would break it.
    EXPECT_EQ(written.readAll().toStdString(),
              ScormPackage(sheet, folder.filePath("page").toStdString()));
    // The manifest gives the mark as a share of 1, so 80 per cent is written 0.80.
    EXPECT_TRUE(ReadZipEntry(written.fileName().toStdString(), "imsmanifest.xml")
                    .contains("<imsss:minNormalizedMeasure>0.80</imsss:minNormalizedMeasure>"));
    EXPECT_TRUE(errors.shown.isEmpty()) << errors.shown.join('\n').toStdString();

    // This folder was never made, so there is no page to pack.
    save(folder.filePath("none"), "other.zip");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("other.zip")));
    // The list was empty after the first save, so the one message comes from this one.
    ASSERT_EQ(errors.shown.size(), 1);
    EXPECT_TRUE(errors.shown.front().contains("Practice for a learning platform is not installed"))
        << errors.shown.front().toStdString();
}

// A sheet made to measure: previewed, practised, or refused with the reason
// beside the options.
TEST_F(PrintTest, ASheetMadeToMeasureIsPractisedAsPrintedOrRefusedSayingWhy) {
    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    ASSERT_NE(form.PrintWindow(), nullptr);
    Part<QComboBox>("document")->setCurrentIndex(1);
    Part<QSpinBox>("exercises")->setValue(6);
    Part<QLineEdit>("seed")->setText("7");
    Part<QSpinBox>("stepsFrom")->setValue(5);
    Part<QSpinBox>("stepsTo")->setValue(3);
    // The range is taken as set, not turned round: 5 to 3 holds no number of steps and is refused.
    EXPECT_EQ(Part<QLabel>("problem")->text(),
              "With 4 digits, starting values need 1 to 7 steps: steps from 5 to 3 take none.");
    EXPECT_FALSE(Part<QPushButton>("practise")->isEnabled());
    Part<QSpinBox>("stepsTo")->setValue(7);
    Part<QSpinBox>("variant")->setValue(3);
    EXPECT_TRUE(Part<QLabel>("problem")->text().isEmpty());
    QTest::mouseClick(Part<QPushButton>("practise"), Qt::LeftButton);

    const QList<PracticeWindow*> windows = form.findChildren<PracticeWindow*>();
    ASSERT_EQ(windows.size(), 1);
    // The measure reads steps from 5, steps to 7, variant 3, the values just set in the window.
    const Worksheet sheet = MakeWorksheet(FourDigits, 6, 7, false, {5, 7, 3});
    ASSERT_EQ(windows[0]->Exercises().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(
            windows[0]->Exercises()[i].Start(),
            QString::number(sheet.Exercises[i].StartValue).rightJustified(4, '0').toStdString());
    }
    EXPECT_EQ(windows[0]->SeedLabel->text(), "Seed 7, Variant 3, 5 to 7 steps");
}

// Any routine Practice takes: its sheet previewed and practised as made,
// or refused with the reason.
TEST_F(PrintTest, AnotherRoutinesSheetIsPractisedAsPrinted) {
    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    ASSERT_NE(form.PrintWindow(), nullptr);
    Part<QComboBox>("document")->setCurrentIndex(1);
    EXPECT_EQ(Part<QSpinBox>("digits")->value(), 4); // the table's routine to begin with
    Part<QSpinBox>("exercises")->setValue(6);
    Part<QLineEdit>("seed")->setText("7");
    Part<QSpinBox>("base")->setValue(2);
    Part<QSpinBox>("digits")->setValue(2);
    // In base 2 the two-digit numbers are 00, 01, 10 and 11. Equal digits rule out 00 and 11; from
    // 01 and 10 alike, 10 - 01 = 01, which then only gives itself again. That leaves two starting
    // values for six exercises.
    EXPECT_EQ(Part<QLabel>("problem")->text(),
              "Only 2 starting values need 1 step: fewer than the 6 exercises asked.");
    EXPECT_FALSE(Part<QPushButton>("practise")->isEnabled());
    Part<QSpinBox>("base")->setValue(12);
    Part<QSpinBox>("digits")->setValue(3);
    Part<QSpinBox>("stepsFrom")->setValue(2);
    Part<QSpinBox>("stepsTo")->setValue(3);
    Part<QSpinBox>("variant")->setValue(1);
    EXPECT_TRUE(Part<QLabel>("problem")->text().isEmpty());
    QTest::mouseClick(Part<QPushButton>("practise"), Qt::LeftButton);

    const QList<PracticeWindow*> windows = form.findChildren<PracticeWindow*>();
    ASSERT_EQ(windows.size(), 1);
    const Worksheet sheet = MakeRoutineWorksheet({12, 3}, 6, 7, false, {2, 3, 1});
    ASSERT_EQ(windows[0]->Exercises().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        // Start is already text here, in the routine's own base, so no padding is needed.
        EXPECT_EQ(windows[0]->Exercises()[i].Start(), sheet.Exercises[i].Start);
        // The digits alone do not settle the exercise, since the same text is another number in
        // another base. The extra parentheses keep the macro from splitting its argument at the
        // comma in the braces.
        EXPECT_EQ(windows[0]->Exercises()[i].Of(), (Routine{12, 3}));
    }
}

// Closed and opened again, Print shows what was chosen last, seed and all.
TEST_F(PrintTest, ReopenedItShowsTheChoicesLastMade) {
    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    ASSERT_NE(form.PrintWindow(), nullptr);
    Part<QComboBox>("document")->setCurrentIndex(1);
    Part<QSpinBox>("exercises")->setValue(5);
    Part<QLineEdit>("seed")->setText("2025");
    Part<QCheckBox>("key")->setChecked(false);
    Part<QSpinBox>("stepsFrom")->setValue(4);
    Part<QSpinBox>("stepsTo")->setValue(6);
    Part<QSpinBox>("variant")->setValue(3);
    // A real click, which a disabled box ignores, so the variant has to be set first.
    QTest::mouseClick(Part<QCheckBox>("everyVariant"), Qt::LeftButton);
    form.PrintWindow()->close();
    // With the old window destroyed, the next is built new, and its values can only come from
    // something that outlived the first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(form.PrintWindow(), nullptr);

    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    ASSERT_NE(form.PrintWindow(), nullptr);
    EXPECT_EQ(Part<QComboBox>("document")->currentIndex(), 1);
    EXPECT_TRUE(Part<QSpinBox>("exercises")->isEnabled());
    EXPECT_EQ(Part<QSpinBox>("exercises")->value(), 5);
    EXPECT_EQ(Part<QLineEdit>("seed")->text(), "2025");
    EXPECT_FALSE(Part<QCheckBox>("key")->isChecked());
    EXPECT_EQ(Part<QSpinBox>("stepsFrom")->value(), 4);
    EXPECT_EQ(Part<QSpinBox>("stepsTo")->value(), 6);
    EXPECT_EQ(Part<QSpinBox>("variant")->value(), 3);
    EXPECT_TRUE(Part<QCheckBox>("everyVariant")->isChecked());
    // The label follows the variant chosen, here 3; the ampersand makes 1 its shortcut key.
    EXPECT_EQ(Part<QCheckBox>("everyVariant")->text(), "Variants &1 to 3");
}

// Variants 1 to N: a sheet for each, then each key, in one document; a
// quiz file with a category for each; every file proposed under a name
// that says its seed and variants, a PDF's as the print job's name.
TEST_F(PrintTest, EveryVariantIsPrintedAndSavedAtOnceUnderANameThatSaysWhich) {
    QTemporaryDir folder;
    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    ASSERT_NE(form.PrintWindow(), nullptr);
    auto* every = Part<QCheckBox>("everyVariant");
    Part<QComboBox>("document")->setCurrentIndex(1);
    EXPECT_FALSE(every->isEnabled()); // no variant chosen
    Part<QSpinBox>("exercises")->setValue(4);
    Part<QLineEdit>("seed")->setText("2025");
    Part<QSpinBox>("variant")->setValue(3);
    const int oneVariant = Pages(); // its sheet and its key
    ASSERT_TRUE(every->isEnabled());
    QTest::mouseClick(every, Qt::LeftButton);
    // The exact multiple holds because each variant has the same four exercises and no sheet or
    // key shares a page with the next.
    EXPECT_EQ(Pages(), 3 * oneVariant);

    // Opens the print dialog, reads the job's name and rejects, so nothing is printed. The name is
    // filled in before the click returns; if no print dialog is found it stays empty and the
    // comparison fails.
    const auto proposed = [&] {
        QString name;
        QTimer::singleShot(0, [&name] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            name = dialog->printer()->docName();
            dialog->reject();
        });
        QTest::mouseClick(Part<QPushButton>("print"), Qt::LeftButton);
        return name;
    };
    EXPECT_EQ(proposed(), "Worksheet seed 2025 variants 1-3");
    QString quizName;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Read before selectFile, which replaces the proposed name. value(0) gives an empty string
        // if nothing is selected.
        quizName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->selectFile(folder.filePath("class.xml"));
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(Part<QPushButton>("quiz"), Qt::LeftButton);
    EXPECT_EQ(quizName, "Worksheet seed 2025 variants 1-3");
    QFile written(folder.filePath("class.xml"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Routine, four exercises, seed 2025, no limits on steps and three variants: all of them are
    // expected in the one file.
    EXPECT_EQ(written.readAll().toStdString(),
              MoodleXml(MakeVariantSheets({10, 4}, 4, 2025, true, {}, 3)));

    // Unticked, the variant field still says 3, so the name gives that variant alone instead of
    // the range.
    QTest::mouseClick(every, Qt::LeftButton);
    EXPECT_EQ(proposed(), "Worksheet seed 2025 variant 3");
    EXPECT_TRUE(errors.shown.isEmpty()) << errors.shown.join('\n').toStdString();
}

} // namespace
