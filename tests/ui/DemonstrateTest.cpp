#include "UiTestSupport.h"
#include "ui/demonstrate/DemonstrateWindow.h"
#include "ui/explore/ExploreWindow.h"
#include "ui/shared/NumericEdit.h"

#include <QApplication>
#include <QFontMetricsF>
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

// A number refused stays to be read and is replaced by what is typed next,
// never added to.
TEST_F(DemonstrateTest, ARefusedStartIsReplacedByWhatIsTypedNext) {
    for (const char c : std::string("1111")) { // each key where the focus is, as typed
        QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(c)));
    }
    ASSERT_EQ(QApplication::focusWidget(), window.StartField);
    Press(Qt::Key_Return);
    ASSERT_FALSE(window.Problem->text().isEmpty());
    EXPECT_EQ(window.StartField->text(), "1111");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    EXPECT_EQ(window.StartField->text(), "2");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("143"));
    Press(Qt::Key_Return);
    EXPECT_EQ(window.Shown().SubSteps().front().Number, "2143");
}

// Space on "What comes next?", focused by Tab, goes on as the clicker's
// other keys do; the button stays as it was.
TEST_F(DemonstrateTest, SpaceOnWhatComesNextGoesOn) {
    QTest::mouseClick(window.WhatComesNext, Qt::LeftButton);
    ASSERT_TRUE(window.WhatComesNext->isChecked());
    window.WhatComesNext->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Space, Qt::Key_Space}) {
        QTest::keyClick(window.WhatComesNext, key);
    }
    EXPECT_TRUE(window.WhatComesNext->isChecked());
    EXPECT_EQ(window.SubStep(), 2u);
    EXPECT_TRUE(window.Hiding());
}

// A borrow reads as the board writes it whatever the window's size: the
// small 1 high before the top digit that takes it, clear of the digit that
// lends, so that "2" and the 1 never read as "21"; the digit one less
// centred above the one that lends, clear of the number above.
TEST(DemonstrationStageLayout, ABorrowsMarksSitBeforeTheBorrowerAndAboveTheLender) {
    const struct {
        QSize size;
        int digits;
    } cases[] = {{{1012, 700}, 4}, {{320, 240}, 3}, {{1920, 1040}, 6}, {{640, 700}, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.size.width() << "x" << c.size.height() << ", " << c.digits << " digits");
        const StageLayout layout(c.size, c.digits);
        EXPECT_GE(layout.X(-1), 0);
        EXPECT_LE(layout.Box(c.digits - 1, 3).right(), c.size.width());
        for (int place = 1; place < c.digits; ++place) {
            const QRectF borrower = layout.Glyph(place, 1);
            const QRectF lender = layout.Glyph(place - 1, 1);
            const QRectF one = layout.BorrowedOne(place);
            EXPECT_LT(one.right(), borrower.left());
            EXPECT_GT(one.left(), lender.right() + layout.Big * 0.05);
            EXPECT_LT(one.top() + one.height() / 2, borrower.center().y()); // high beside it

            const QRectF lowered = layout.Lowered(place - 1);
            EXPECT_NEAR(lowered.center().x(), lender.center().x(), 0.5);
            const QFontMetricsF small(layout.Small);
            const double foot = lowered.top() + small.ascent();
            const double head = foot - small.capHeight();
            EXPECT_LT(foot, lender.top());
            EXPECT_GT(head, layout.Glyph(place - 1, 0).bottom());
        }
    }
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
