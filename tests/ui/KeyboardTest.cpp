/*
 * Works the main window and the About window by keyboard: Enter on focused buttons, shortcuts,
 * arrow keys between the modes, closing keys, and the visible marks of focus. The fixture makes no
 * About window of its own, so the tests look for one among the application's top-level windows.
 * Key events need the right window active, so tests that open other windows activate the main one
 * again and wait before going on.
 */
#include "UiTestSupport.h"
#include "ui/explore/ExploreWindow.h"
#include "ui/shared/NumericEdit.h"
#include "ui/table/InfoUnit.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <functional>

namespace {

class KeyboardTest : public MainFormTest {
protected:
    // Null means that no About window is on screen, whether it was hidden or never made; the tests
    // use both outcomes.
    TInfoForm* VisibleAbout() const {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* about = qobject_cast<TInfoForm*>(widget); about && about->isVisible()) {
                return about;
            }
        }
        return nullptr;
    }

    FakeUser user; // cancels the save dialog, noting that it was shown
};

// One row of a table-driven test: press acts on the form, and happened then looks for the effect,
// reading the fixture through its captured this.
struct KeyCase {
    const char* what;
    std::function<void(TMainForm&)> press;
    std::function<bool()> happened;
};

TEST_F(KeyboardTest, EnterOnAFocusedButtonActivatesIt) {
    const auto press = [](QWidget* button, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // Focus is set explicitly, so the key reaches the button as it would after tabbing to it.
        button->setFocus();
        QTest::keyClick(button, key, modifiers);
    };
    const KeyCase cases[] = {
        {"Enter on Find",
         [&](TMainForm& f) {
             f.NumIO->setText("6174");
             press(f.FindButton, Qt::Key_Return);
         },
         [this] { return form.DataSG->row() == 3822; }},
        {"keypad Enter on Save",
         [&](TMainForm& f) { press(f.SaveBitBtn, Qt::Key_Enter, Qt::KeypadModifier); },
         [this] { return user.proposals.size() == 1; }},
        {"Enter on About", [&](TMainForm& f) { press(f.AboutButton, Qt::Key_Return); },
         [this] { return VisibleAbout() != nullptr; }},
        {"Enter on Explore", [&](TMainForm& f) { press(f.ExploreButton, Qt::Key_Return); },
         [this] { return form.Explore() != nullptr && form.Explore()->isVisible(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The About and Explore cases leave another window open, so the main window must be made
        // active again before the next key.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        c.press(form);
        EXPECT_TRUE(c.happened());
    }
}

TEST_F(KeyboardTest, ShortcutsSaveFindAndExplain) {
    form.DataSG->setFocus();
    QTest::keyClick(form.DataSG, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(user.proposals.size(), 1);

    // Sent while the grid has the focus; the field must take it with its whole text selected, so
    // that typing replaces the old number.
    QTest::keyClick(form.DataSG, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(form.NumIO->hasFocus());
    EXPECT_EQ(form.NumIO->selectedText(), "9998");

    QTest::keyClick(form.NumIO, Qt::Key_F1);
    EXPECT_NE(VisibleAbout(), nullptr);

    EXPECT_EQ(form.SaveBitBtn->toolTip(), "Save (Ctrl+S)");
    EXPECT_EQ(form.AboutButton->toolTip(), "About (F1)");
}

TEST_F(KeyboardTest, UpAndDownMoveBetweenTheModesAsLeftAndRightDo) {
    form.D4RadioButton->setFocus();
    QTest::keyClick(form.D4RadioButton, Qt::Key_Up);
    EXPECT_TRUE(form.D3RadioButton->isChecked());
    EXPECT_TRUE(form.D3RadioButton->hasFocus());
    // 990 starting values and the header row.
    EXPECT_EQ(form.DataSG->rowCount(), 991);

    QTest::keyClick(form.D3RadioButton, Qt::Key_Down);
    EXPECT_TRUE(form.D4RadioButton->isChecked());
    EXPECT_EQ(form.DataSG->rowCount(), 9991);
}

TEST_F(KeyboardTest, AboutClosesWithEscapeOrEnterAndItsTextScrolls) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F1);
        TInfoForm* about = VisibleAbout();
        ASSERT_NE(about, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(about));
        // Sent to whichever widget holds the focus, as a real key press would be, and not to the
        // window itself.
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(VisibleAbout(), nullptr);
    }

    // The loop left About closed, so it is opened once more to test scrolling.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    TInfoForm* about = VisibleAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    about->resize(300, 100);                             // too small for the whole text
    EXPECT_EQ(QApplication::focusWidget(), about->Memo); // the text takes the keyboard
    // Ctrl+End reaches the end of the text, so a scroll value above zero shows that the view
    // really moved.
    QTest::keyClick(about->Memo, Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(about->Memo->verticalScrollBar()->value(), 0);
    EXPECT_EQ(about->Memo->toPlainText(), TInfoForm::Lines().join('\n')); // still read-only
}

TEST_F(KeyboardTest, FocusIsVisibleFromTheStart) {
    // The option is a snapshot of the widget's state, so initFrom has to run again after the mouse
    // click.
    QStyleOptionButton option;
    option.initFrom(form.FindButton);
    EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
    QTest::mouseClick(form.FindButton, Qt::LeftButton); // the mouse does not hide it again
    option.initFrom(form.FindButton);
    EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);

    // The current cell is ringed while the table has the focus.
    const QRect cell = form.DataSG->visualRect(form.DataSG->currentIndex());
    form.AboutButton->setFocus();
    // Taken while the About button has the focus; the later picture uses the same rectangle, so
    // the two can be compared pixel by pixel.
    const QImage unfocused = form.DataSG->viewport()->grab(cell).toImage();
    QTest::keyClick(form.AboutButton, Qt::Key_Tab);
    ASSERT_TRUE(form.DataSG->hasFocus());
    const QImage focused = form.DataSG->viewport()->grab(cell).toImage();
    const QColor ring = form.DataSG->palette().color(QPalette::Text);
    // One pixel in from the left at half height, where the ring runs. The unfocused picture must
    // differ there, which rules out a cell that has this colour anyway.
    const QPoint edge(1, focused.height() / 2);
    EXPECT_EQ(focused.pixelColor(edge), ring);
    EXPECT_NE(unfocused.pixelColor(edge), ring);
}

} // namespace
