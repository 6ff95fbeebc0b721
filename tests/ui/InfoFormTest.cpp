/*
 * Checks the About window's text and how it lives beside the main window. The fixture builds its
 * own TInfoForm and hands it to the main form, so a click on the About button can be observed
 * directly on that object. Closing the window only hides it, which lets the same object be shown
 * again with its text intact.
 */
#include "UiTestSupport.h"
#include "ui/table/InfoUnit.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

namespace {

class InfoFormTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        form.SetInfoForm(&info);
    }

    // Walks the document block by block, so empty lines count too, including the two at the end.
    QStringList MemoLines() const {
        QStringList lines;
        for (QTextBlock block = info.Memo->document()->begin(); block.isValid();
             block = block.next())
            lines << block.text();
        return lines;
    }

    // Adds one for each visible top-level window of this type; hidden ones and other windows add
    // zero.
    int AboutWindows() const {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<TInfoForm*>(widget) != nullptr && widget->isVisible();
        return count;
    }

    // As a member of the derived fixture it is built after the base part and destroyed before it.
    TInfoForm info;
};

} // namespace

TEST_F(InfoFormTest, HoldsTheExplanationLineByLine) {
    const QStringList expected = {
        "Numoras",
        "",
        "This program calculates the numoras for 3 and 4 digit numbers. ",
        "",
        "Under 3 digits condition, the numbers with less than 3 digits are treated as 3 digit ",
        "numbers, and the empty space at higher position(s) are treated as zeros. For ",
        "instance, the number 8 is treated as 008. There are 990 starting values for 3",
        "digit numbers",
        "",
        "Similarly, under 4 digit condition, the numbers with less than 4 digist are treated ",
        "as 4 digit numbers. For instance, the number 75 is treated as 0075.  There are",
        "9990 starting values for 4 digit numbers.",
        "",
        "Actually, during the calculation of numoras, the original 3 or 4 digit ",
        "numbers may generate intermmediate numbers with less digits, but they are still ",
        "treated as 3 or 4 digit numbers.  ",
        "",
        "",
    };
    EXPECT_EQ(MemoLines(), expected);
    EXPECT_EQ(info.windowTitle(), "About");
    EXPECT_FALSE(info.isVisible());
}

TEST_F(InfoFormTest, AboutShowsOneWindowThatClosingOnlyHides) {
    QTest::mouseClick(form.AboutButton, Qt::LeftButton);
    // The second click comes while the window is already open and must not produce another.
    QTest::mouseClick(form.AboutButton, Qt::LeftButton);
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(AboutWindows(), 1);

    info.close();
    EXPECT_FALSE(info.isVisible());
    EXPECT_TRUE(form.isVisible());

    QTest::mouseClick(form.AboutButton, Qt::LeftButton);
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(MemoLines().size(), 18);
}

TEST_F(InfoFormTest, TextCanBeNeitherEditedNorSelected) {
    QTest::mouseClick(form.AboutButton, Qt::LeftButton);
    const QString before = info.Memo->toPlainText();
    // A double click would normally select the word under it.
    QTest::mouseDClick(info.Memo->viewport(), Qt::LeftButton);
    QTest::keyClicks(info.Memo, "typed");
    EXPECT_EQ(info.Memo->toPlainText(), before);
    EXPECT_FALSE(info.Memo->textCursor().hasSelection());
    EXPECT_TRUE(info.Memo->isEnabled()); // drawn as ordinary text, not greyed
}

TEST_F(InfoFormTest, ClosingTheMainWindowEndsTheProgramWithAboutOpen) {
    QTest::mouseClick(form.AboutButton, Qt::LeftButton);
    // exec() blocks, so the close is queued first and runs once the event loop has started.
    QTimer::singleShot(0, &form, [this] { form.close(); });
    QTimer giveUp; // fails the test instead of hanging it
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QApplication::exit(1); });
    giveUp.start(5000);
    // The result tells the two endings apart: 0 when closing the main window ends the loop, 1 when
    // the five-second timer has to.
    EXPECT_EQ(QApplication::exec(), 0);
}
