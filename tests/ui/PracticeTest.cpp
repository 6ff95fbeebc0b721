#include "model/Worksheet.h"
#include "practice/HandIn.h"
#include "ui/UiTestSupport.h"
#include "ui/practice/PracticeWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PracticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override { PracticeWindow::SetConfirmer(nullptr); }

    // Types where the focus is, as a pupil does.
    static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    NothingKept nothingKept;
    PracticeWindow window{FourDigits, 2, 7};
};

// One exercise by keyboard alone, a mistake in it, then Done and the steps.
TEST_F(PracticeTest, AnExerciseWorkedByKeyboardAloneWithAMistakeToldAndSaid) {
    const Worksheet sheet = MakeWorksheet(FourDigits, 2, 7, false);
    ASSERT_EQ(window.Exercises().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(
            window.Exercises()[i].Start(),
            QString::number(sheet.Exercises[i].StartValue).rightJustified(4, '0').toStdString());
    }
    EXPECT_EQ(QApplication::focusWidget(), window.LargestFirst);

    const Routine routine{10, 4};
    std::string number = window.Exercises()[0].Start();
    bool mistaken = false;
    while (!window.Exercises()[0].Ended()) {
        const RightStep step = StepFrom(routine, number);
        Type(QString::fromStdString(step.LargestFirst));
        Press(Qt::Key_Tab);
        Type(QString::fromStdString(step.SmallestFirst));
        Press(Qt::Key_Tab);
        if (!mistaken) {
            // The first column wrong by one: never the right difference.
            QString wrong = QString::fromStdString(step.Difference);
            wrong[3] = QChar('0' + (wrong[3].digitValue() + 5) % 10);
            Type(wrong);
            Press(Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), window.Difference);
            EXPECT_TRUE(window.Difference->property("invalid").toBool());
            EXPECT_EQ(window.Verdict->text(), "Column 1 from the right is wrong.");
            EXPECT_EQ(window.Difference->accessibleDescription(), window.Verdict->text());
            // What a screen reader reads of the sentence (the window alerts it as
            // it appears; offscreen has no reader to hear the alert).
            QAccessibleInterface* said = QAccessible::queryAccessibleInterface(window.Verdict);
            ASSERT_NE(said, nullptr);
            EXPECT_EQ(said->text(QAccessible::Name), window.Verdict->text());
            // The subtraction written out, the wrong digit of column 1 marked.
            EXPECT_TRUE(window.Working->isVisible());
            EXPECT_TRUE(window.Working->text().contains(
                QStringLiteral("<b>%1</b></span></pre>").arg(wrong[3])));
            mistaken = true;
            window.Difference->selectAll();
        }
        Type(QString::fromStdString(step.Difference));
        Press(Qt::Key_Tab); // out of the last field: checked
        EXPECT_FALSE(window.Difference->property("invalid").toBool());
        // The next step's first field, or Done once 6174 is reached: no
        // row then offers a step from it.
        const bool ended = window.Exercises()[0].Ended();
        EXPECT_EQ(QApplication::focusWidget(),
                  ended ? static_cast<QWidget*>(window.DoneButton) : window.LargestFirst);
        EXPECT_EQ(window.StepRow->isVisible(), !ended);
        EXPECT_FALSE(window.Working->isVisible());
        number = step.Difference;
    }
    EXPECT_EQ(window.Lines->text().split('\n').size(),
              static_cast<qsizetype>(sheet.Exercises[0].Subtractions.size()));

    ASSERT_EQ(QApplication::focusWidget(), window.DoneButton);
    Press(Qt::Key_Return); // Enter presses the focused button, as Space does
    ASSERT_EQ(QApplication::focusWidget(), window.StepsNeeded);
    Type(QString::number(sheet.Exercises[0].StepsNeeded + 1));
    Press(Qt::Key_Return);
    EXPECT_TRUE(window.StepsNeeded->property("invalid").toBool());
    EXPECT_TRUE(window.Verdict->text().startsWith("Not ")) << window.Verdict->text().toStdString();
    window.StepsNeeded->selectAll();
    Type(QString::number(sheet.Exercises[0].StepsNeeded));
    Press(Qt::Key_Return);
    EXPECT_TRUE(window.Heading->text().startsWith("Exercise 2 of 2: start with "));
    EXPECT_EQ(window.Verdict->text(), "Right! Here is the next exercise.");
    EXPECT_EQ(QApplication::focusWidget(), window.LargestFirst);
}

// Whatever a pupil types gets in and is told plainly; spaces at the ends,
// as a paste brings them, are nothing.
TEST_F(PracticeTest, EveryCharacterTypedGetsInAndIsTold) {
    const RightStep step = StepFrom({10, 4}, window.Exercises()[0].Start());
    const QString largest = QString::fromStdString(step.LargestFirst);
    const struct {
        QString typed;
        QString said;
    } cases[] = {
        {QStringLiteral("-") + largest, QStringLiteral("The minus sign is not a digit.")},
        {largest.left(2) + QStringLiteral(" ") + largest.mid(2),
         QStringLiteral("A space is not a digit.")},
        {QStringLiteral("x"), QStringLiteral("x is not a digit.")},
    };
    for (const auto& c : cases) {
        window.LargestFirst->clear();
        window.LargestFirst->setFocus();
        Type(c.typed);
        EXPECT_EQ(window.LargestFirst->text(), c.typed);
        Press(Qt::Key_Return);
        EXPECT_EQ(window.Verdict->text(), c.said);
        EXPECT_EQ(QApplication::focusWidget(), window.LargestFirst);
    }
    window.LargestFirst->clear();
    Type(largest + QStringLiteral(" "));
    Press(Qt::Key_Tab);
    Type(QStringLiteral(" ") + QString::fromStdString(step.SmallestFirst));
    Press(Qt::Key_Tab);
    Type(QString::fromStdString(step.Difference) + QStringLiteral(" "));
    Press(Qt::Key_Return);
    EXPECT_EQ(window.Exercises()[0].StepsTaken(), 1) << window.Verdict->text().toStdString();
}

// Done too early is said; closing with work begun asks, and No keeps it.
// Closing keeps the work, so it asks nothing: New exercises, which drops
// it, still asks first.
TEST_F(PracticeTest, DoneTooEarlyIsAMistakeAndClosingKeepsTheWorkWithoutAsking) {
    QTest::mouseClick(window.DoneButton, Qt::LeftButton);
    EXPECT_EQ(window.Verdict->text(), "Not yet: go on until the difference is 6174.");
    EXPECT_FALSE(window.HasUnfinishedWork());
    QTest::mouseClick(window.HintButton, Qt::LeftButton);
    EXPECT_EQ(window.LargestFirst->text().toStdString(),
              StepFrom({10, 4}, window.Exercises()[0].Start()).LargestFirst);
    EXPECT_TRUE(window.HasUnfinishedWork());

    static int asked = 0;
    PracticeWindow::SetConfirmer([](QWidget*) {
        ++asked;
        return false;
    });
    EXPECT_TRUE(window.close());
    EXPECT_EQ(asked, 0);
    PracticeWindow again(FourDigits, 2, 7);
    EXPECT_TRUE(again.HasUnfinishedWork());
    EXPECT_EQ(again.Exercises()[0].Mistakes().size(), 1u);
    QTest::mouseClick(again.NewButton, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(again.Seed(), 7u);
}

// Closed in the middle of a set, a step of the second exercise wrong and
// the work handed in, then opened again: the same exercise, the same
// steps, the same record and number, the fields as the pupil left them.
TEST_F(PracticeTest, OpenedAgainItGoesOnWhereThePupilStopped) {
    const Routine routine{10, 4};
    const auto stepRight = [&routine](PracticeWindow& practice) {
        const RightStep step = StepFrom(routine, practice.Exercises()[0].Number());
        practice.LargestFirst->setText(QString::fromStdString(step.LargestFirst));
        practice.SmallestFirst->setText(QString::fromStdString(step.SmallestFirst));
        practice.Difference->setText(QString::fromStdString(step.Difference));
        QTest::keyClick(practice.Difference, Qt::Key_Return);
    };
    while (!window.Exercises()[0].Ended()) {
        stepRight(window);
    }
    QTest::mouseClick(window.DoneButton, Qt::LeftButton);
    window.StepsNeeded->setText(QString::number(window.Exercises()[0].StepsNeeded()));
    QTest::keyClick(window.StepsNeeded, Qt::Key_Return);
    const RightStep second = StepFrom(routine, window.Exercises()[1].Start());
    window.LargestFirst->setText(QString::fromStdString(second.LargestFirst));
    window.SmallestFirst->setText(QStringLiteral("12"));
    QTest::keyClick(window.SmallestFirst, Qt::Key_Return);
    ASSERT_FALSE(window.Verdict->text().isEmpty());
    QTest::mouseClick(window.HandInButton, Qt::LeftButton);
    window.PupilNumber->setText(QStringLiteral("17"));
    QTest::keyClick(window.PupilNumber, Qt::Key_Return);
    window.SmallestFirst->setFocus();
    window.SmallestFirst->selectAll();
    QTest::keyClicks(window.SmallestFirst, QString::fromStdString(second.SmallestFirst));
    const QString code = window.HandInCodeText();
    ASSERT_FALSE(code.isEmpty());
    window.close();

    PracticeWindow again(FourDigits, 2, 7);
    again.show();
    EXPECT_TRUE(again.Exercises()[0].IsFinished());
    EXPECT_EQ(again.Heading->text(), window.Heading->text());
    EXPECT_EQ(again.Heading->text().toStdString(),
              "Exercise 2 of 2: start with " + again.Exercises()[1].Start());
    EXPECT_EQ(again.HandInCodeText(), code);
    EXPECT_EQ(again.PupilNumber->text(), "17");
    EXPECT_TRUE(again.HandInBox->isVisible());
    EXPECT_EQ(again.LargestFirst->text().toStdString(), second.LargestFirst);
    EXPECT_EQ(again.SmallestFirst->text().toStdString(), second.SmallestFirst);
    EXPECT_TRUE(again.StepRow->isVisible());
    EXPECT_TRUE(again.Lines->text().isEmpty());

    // And on from there, as if it had never closed.
    again.Difference->setText(QString::fromStdString(second.Difference));
    QTest::keyClick(again.Difference, Qt::Key_Return);
    EXPECT_EQ(again.Exercises()[1].StepsTaken(), 1);
    EXPECT_EQ(again.Exercises()[1].StepsRightFirstTime(), 0);
}

// Hand in asks for the pupil's number first, then shows the code of the
// work so far as text and as a QR code, and keeps it current as the pupil
// goes on; a new set is handed in anew.
TEST_F(PracticeTest, HandInAsksTheNumberThenShowsTheCodeOfTheWorkSoFar) {
    QTest::mouseClick(window.HandInButton, Qt::LeftButton);
    EXPECT_TRUE(window.NumberRow->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window.PupilNumber);
    EXPECT_EQ(window.Verdict->text(),
              "Your number is a whole number from 1 to 999: the one your teacher gave you.");
    EXPECT_FALSE(window.HandInBox->isVisible());
    Type("1000");
    Press(Qt::Key_Return);
    EXPECT_TRUE(window.PupilNumber->property("invalid").toBool());
    EXPECT_TRUE(window.HandInCodeText().isEmpty());

    window.PupilNumber->selectAll();
    Type("17");
    Press(Qt::Key_Return);
    PracticeSet same({10, 4}, 2, 7);
    ASSERT_TRUE(window.HandInBox->isVisible());
    EXPECT_EQ(window.HandInCodeText().toStdString(), HandInCode(HandInOf(same, 17)));
    EXPECT_EQ(QApplication::focusWidget(), window.HandInText);
    EXPECT_EQ(window.HandInText->accessibleDescription().toStdString(),
              HandInCodeSpoken(window.HandInCodeText().toStdString()));
    EXPECT_GE(window.HandInQr->pixmap().width(), 150);

    // A step worked after handing in is in the code shown.
    const RightStep step = StepFrom({10, 4}, window.Exercises()[0].Start());
    window.LargestFirst->setText(QString::fromStdString(step.LargestFirst));
    window.SmallestFirst->setText(QString::fromStdString(step.SmallestFirst));
    window.Difference->setText(QStringLiteral("0000"));
    QTest::keyClick(window.Difference, Qt::Key_Return);
    same.Step(step.LargestFirst, step.SmallestFirst, "0000");
    const ReadCode read = ReadHandInCode(window.HandInCodeText().toStdString());
    ASSERT_TRUE(read.Work.has_value());
    EXPECT_EQ(*read.Work, HandInOf(same, 17));
    EXPECT_EQ(read.Work->Work.at(0).Mistakes.size(), 1u);

    PracticeWindow::SetConfirmer([](QWidget*) { return true; });
    QTest::mouseClick(window.NewButton, Qt::LeftButton);
    EXPECT_FALSE(window.HandInBox->isVisible());
    EXPECT_EQ(window.PupilNumber->text(), "17");
}

} // namespace

namespace {

// Another routine from Explore: drawn from the seed, letters in either case,
// ended where a number comes again.
TEST(PracticeOtherRoutineTest, TakesLettersInEitherCaseAndEndsWhereANumberComesAgain) {
    PracticeWindow window(Routine{12, 3}, 3, 5);
    EXPECT_EQ(window.windowTitle(), "Practice: Base 12, 3 digits");
    ASSERT_EQ(window.Exercises().size(), 3u);
    EXPECT_EQ(window.Exercises().front().Start(), DrawStarts({12, 3}, 3, 5).front());
    while (!window.Exercises().front().Ended()) {
        const RightStep step = StepFrom({12, 3}, window.Exercises().front().Number());
        window.LargestFirst->setText(QString::fromStdString(step.LargestFirst).toLower());
        window.SmallestFirst->setText(QString::fromStdString(step.SmallestFirst));
        window.Difference->setText(QString::fromStdString(step.Difference).toLower());
        QTest::keyClick(window.Difference, Qt::Key_Return);
        ASSERT_TRUE(window.Verdict->text().isEmpty()) << window.Verdict->text().toStdString();
    }
    QTest::mouseClick(window.DoneButton, Qt::LeftButton);
    EXPECT_TRUE(window.StepsNeeded->isVisibleTo(&window));
}

// A wrong count put right on the last exercise: the summary stands alone,
// the count no longer marked wrong nor its sentence shown.
TEST(PracticeSummaryTest, AWrongCountPutRightLeavesOnlyTheSummary) {
    PracticeWindow window(ThreeDigits, 1, 1);
    while (!window.Exercises()[0].Ended()) {
        const RightStep step = StepFrom({10, 3}, window.Exercises()[0].Number());
        window.LargestFirst->setText(QString::fromStdString(step.LargestFirst));
        window.SmallestFirst->setText(QString::fromStdString(step.SmallestFirst));
        window.Difference->setText(QString::fromStdString(step.Difference));
        QTest::keyClick(window.Difference, Qt::Key_Return);
    }
    QTest::mouseClick(window.DoneButton, Qt::LeftButton);
    const int steps = window.Exercises()[0].StepsNeeded();
    window.StepsNeeded->setText(QString::number(steps + 1));
    QTest::keyClick(window.StepsNeeded, Qt::Key_Return);
    ASSERT_TRUE(window.StepsNeeded->property("invalid").toBool());
    window.StepsNeeded->setText(QString::number(steps));
    QTest::keyClick(window.StepsNeeded, Qt::Key_Return);
    EXPECT_FALSE(window.Summary->text().isEmpty());
    EXPECT_FALSE(window.StepsNeeded->property("invalid").toBool());
    EXPECT_TRUE(window.Verdict->text().isEmpty()) << window.Verdict->text().toStdString();
}

// F2 opens Practice on the table's mode, one window however often.
TEST_F(MainFormTest, FTwoOpensPracticeOnTheTablesMode) {
    QTest::mouseClick(form.D3RadioButton, Qt::LeftButton);
    QTest::keyClick(&form, Qt::Key_F2);
    PracticeWindow* practice = form.Practice();
    ASSERT_NE(practice, nullptr);
    EXPECT_TRUE(practice->isVisible());
    EXPECT_EQ(practice->Exercises().front().Start().size(), 3u);
    EXPECT_EQ(practice->Exercises().size(), static_cast<std::size_t>(DefaultExercises));
    QTest::mouseClick(form.PracticeButton, Qt::LeftButton);
    EXPECT_EQ(form.Practice(), practice);
    practice->close();
}

// The table's Practice goes on with its set, closed or not, until New
// exercises makes another the one it goes on with.
TEST_F(MainFormTest, PracticeGoesOnWithTheSameSetUntilNewExercises) {
    PracticeWindow::SetConfirmer([](QWidget*) { return true; });
    QTest::keyClick(&form, Qt::Key_F2);
    const std::uint64_t first = form.Practice()->Seed();
    form.Practice()->LargestFirst->setText(QStringLiteral("9"));
    QTest::keyClick(form.Practice()->LargestFirst, Qt::Key_Return);
    form.Practice()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(form.Practice(), nullptr);

    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_EQ(form.Practice()->Seed(), first);
    EXPECT_EQ(form.Practice()->Exercises()[0].Mistakes().size(), 1u);
    QTest::mouseClick(form.Practice()->NewButton, Qt::LeftButton);
    const std::uint64_t second = form.Practice()->Seed();
    form.Practice()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_EQ(form.Practice()->Seed(), second);
    EXPECT_TRUE(form.Practice()->Exercises()[0].Mistakes().empty());
    form.Practice()->close();
    PracticeWindow::SetConfirmer(nullptr);
}

} // namespace
