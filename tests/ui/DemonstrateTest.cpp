#include "UiTestSupport.h"
#include "ui/demonstrate/DemonstrateWindow.h"
#include "ui/explore/ExploreWindow.h"
#include "ui/shared/NumericEdit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DemonstrateTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(1024, 768);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    std::string Said() const { return window.Stage->accessibleDescription().toStdString(); }
    const SubStep& Shown() const { return window.Shown().SubSteps()[window.SubStep()]; }

    DemonstrateWindow window{Routine{10, 4}, "1000"};
};

// A presentation clicker sends Page Down and Page Up; the keyboard's arrows,
// Space and Home do as the teacher expects; each sub-step is said.
TEST_F(DemonstrateTest, TheKeysAndTheClickerGoOnAndBackAndEachSubStepIsSaid) {
    ASSERT_EQ(QApplication::focusWidget(), window.Stage);
    EXPECT_EQ(Said(), "Start with 1000.");
    struct Move {
        Qt::Key key;
        std::size_t subStep;
    };
    const Move moves[] = {{Qt::Key_Right, 1}, {Qt::Key_Space, 2},  {Qt::Key_PageDown, 3},
                          {Qt::Key_Right, 4}, {Qt::Key_PageUp, 3}, {Qt::Key_Left, 2},
                          {Qt::Key_Right, 3}, {Qt::Key_Home, 0},   {Qt::Key_Left, 0}};
    for (const Move& move : moves) {
        Press(move.key);
        ASSERT_EQ(window.SubStep(), move.subStep) << QTest::toString(move.key);
        EXPECT_EQ(Said(), Shown().Sentence);
    }
    for (int i = 0; i < 200; ++i) {
        Press(Qt::Key_PageDown); // on to the end, and no further
    }
    EXPECT_EQ(window.SubStep() + 1, window.Shown().SubSteps().size());
    EXPECT_EQ(Said(), "6174: the routine ends here, after 5 steps.");
}

TEST_F(DemonstrateTest, ANumberTypedStartsTheRoutineFromItANumberThatIsNoneIsSaid) {
    Press(Qt::Key_Right);
    for (const char c : std::string("3524")) { // each key where the focus is, as typed
        QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(c)));
    }
    EXPECT_EQ(QApplication::focusWidget(), window.StartField);
    Press(Qt::Key_Return);
    EXPECT_EQ(window.SubStep(), 0u);
    EXPECT_EQ(Said(), "Start with 3524.");
    EXPECT_EQ(QApplication::focusWidget(), window.Stage);

    window.StartField->setFocus();
    window.StartField->setText("7777");
    Press(Qt::Key_Return);
    EXPECT_EQ(window.Problem->text().toStdString(),
              "All the digits of 7777 are the same, so the difference is 0 at once: choose a "
              "number with at least two different digits.");
    EXPECT_EQ(window.Shown().SubSteps().front().Number, "3524"); // nothing else changed
}

// "What comes next?": the class answers before the result is shown.
TEST_F(DemonstrateTest, WhatComesNextHidesEachResultUntilTheNextKey) {
    Press(Qt::Key_N);
    EXPECT_TRUE(window.WhatComesNext->isChecked());
    Press(Qt::Key_Right);
    EXPECT_EQ(window.SubStep(), 1u);
    EXPECT_TRUE(window.Hiding());
    EXPECT_EQ(Said(), "");
    Press(Qt::Key_Right);
    EXPECT_EQ(window.SubStep(), 1u); // the same sub-step, shown
    EXPECT_FALSE(window.Hiding());
    EXPECT_EQ(Said(), Shown().Sentence);
    Press(Qt::Key_Right);
    EXPECT_TRUE(window.Hiding());
    Press(Qt::Key_Left); // back never hides
    EXPECT_FALSE(window.Hiding());
    EXPECT_EQ(window.SubStep(), 1u);
}

// Digits an eighth of a 1024 × 768 projector's height at the least.
TEST_F(DemonstrateTest, TheDigitsAreLargeEnoughForTheBackOfTheRoom) {
    window.showFullScreen();
    window.resize(1024, 768);
    QTest::qWait(20);
    EXPECT_GE(window.Stage->DigitHeight(), 768 / 8) << window.Stage->height();
}

TEST(DemonstrateFromTheWindows, TheToolBarAndExploreOpenIt) {
    TMainForm form(FourDigits);
    form.show();
    form.NumIO->setText("3524");
    QTest::mouseClick(form.DemonstrateButton, Qt::LeftButton);
    QList<DemonstrateWindow*> windows = form.findChildren<DemonstrateWindow*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->Shown().SubSteps().front().Number, "3524");

    QTest::mouseClick(form.ExploreButton, Qt::LeftButton);
    ASSERT_NE(form.Explore(), nullptr);
    form.Explore()->Base->setValue(12);
    form.Explore()->Digits->setValue(3);
    form.Explore()->Follow->setText("3ab");
    QTest::mouseClick(form.Explore()->DemonstrateButton, Qt::LeftButton);
    windows = form.findChildren<DemonstrateWindow*>();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[1]->Shown().Of(), (Routine{12, 3}));
    EXPECT_EQ(windows[1]->Shown().SubSteps().front().Number, "3AB");
}

} // namespace
