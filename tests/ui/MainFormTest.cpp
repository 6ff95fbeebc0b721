/*
 * Checks the main window's table of starting numbers through its widgets, as a user would meet it:
 * choosing three or four digits, finding a number, moving by keyboard, copying and reading
 * tooltips. The fixture's form opens on the four-digit table. Choosing a mode rebuilds the
 * numbers, and the grid reads its cells from them when asked, so the tests change a mode or the
 * numbers and then look at the cells. Grid row 0 is the header, which puts the first starting
 * number in row 1.
 */
#include "UiTestSupport.h"
#include "ui/shared/NumericEdit.h"

#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

// The order, the start, eight cycles and the count. 9998 − 8999 = 999, then 9990 − 0999 = 8991,
// and so on to 6174 at the fifth cycle; the remaining cycles repeat it.
const QStringList FourDigitRow1 = {"1",    "9998", "999",  "8991", "8082", "8532",
                                   "6174", "6174", "6174", "6174", "5"};
// 998 − 899 = 99, and so on down to 495 at the sixth cycle, which leaves two cycles to repeat it.
const QStringList ThreeDigitRow1 = {"1",   "998", "99",  "891", "792", "693",
                                    "594", "495", "495", "495", "6"};

} // namespace

TEST_F(MainFormTest, StartsWithTheFourDigitTable) {
    EXPECT_TRUE(form.D4RadioButton->isChecked());
    EXPECT_FALSE(form.D3RadioButton->isChecked());
    EXPECT_EQ(form.NumIO->text(), "9998");
    // 10,000 numbers from 0000 to 9999, less the ten with all digits the same, plus the header
    // row. The same count for three digits gives 1,000 − 10 + 1 = 991.
    EXPECT_EQ(form.DataSG->rowCount(), 9991);
    EXPECT_EQ(RowTexts(*form.DataSG, 1), FourDigitRow1);
    // The last start is 0001, shown without its zeros but worked with them: 1000 − 0001 = 999.
    EXPECT_EQ(RowTexts(*form.DataSG, 9990), QStringList({"9990", "1", "999", "8991", "8082", "8532",
                                                         "6174", "6174", "6174", "6174", "5"}));
    EXPECT_EQ(Panel(), "The numora is 6174");
    EXPECT_EQ(form.DataSG->row(), 1);
    EXPECT_EQ(form.DataSG->column(), 1);
}

TEST_F(MainFormTest, HeaderRowNamesEveryColumn) {
    EXPECT_EQ(RowTexts(*form.DataSG, 0),
              QStringList({"Order", "Start Value", "Cycle 1", "Cycle 2", "Cycle 3", "Cycle 4",
                           "Cycle 5", "Cycle 6", "Cycle 7", "Cycle 8", "Cycles Needed"}));
}

struct ModeSwitch {
    const char* how;
    std::function<void(TMainForm&)> act;
    bool threeDigits;
};

TEST_F(MainFormTest, EverySelectionOfAModeRebuildsTheTable) {
    // The order matters: each entry starts from the mode the one before it left, and the first
    // from four digits.
    const ModeSwitch steps[] = {
        {"click 3 Digits", [](TMainForm& f) { QTest::mouseClick(f.D3RadioButton, Qt::LeftButton); },
         true},
        {"click 4 Digits", [](TMainForm& f) { QTest::mouseClick(f.D4RadioButton, Qt::LeftButton); },
         false},
        {"arrow from 4 Digits to 3 Digits",
         [](TMainForm& f) {
             f.D4RadioButton->setFocus();
             // The arrow moves both focus and choice to the other button, which is why the next
             // entry sends its key to 3 Digits without setting the focus.
             QTest::keyClick(f.D4RadioButton, Qt::Key_Left);
         },
         true},
        {"arrow from 3 Digits to 4 Digits",
         [](TMainForm& f) { QTest::keyClick(f.D3RadioButton, Qt::Key_Right); }, false},
        {"space on 3 Digits",
         [](TMainForm& f) {
             // Focus alone does not choose the mode; the key press does. Four digits are still
             // chosen at this point.
             f.D3RadioButton->setFocus();
             QTest::keyClick(f.D3RadioButton, Qt::Key_Space);
         },
         true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.how);
        step.act(form);
        EXPECT_EQ(form.D3RadioButton->isChecked(), step.threeDigits);
        EXPECT_EQ(form.NumIO->text(), step.threeDigits ? "998" : "9998");
        EXPECT_EQ(form.DataSG->rowCount(), step.threeDigits ? 991 : 9991);
        EXPECT_EQ(RowTexts(*form.DataSG, 1), step.threeDigits ? ThreeDigitRow1 : FourDigitRow1);
        EXPECT_EQ(Panel(), step.threeDigits ? "The numora is 495" : "The numora is 6174");
    }
}

TEST_F(MainFormTest, ClickingTheCheckedModeRebuildsItAndResetsTheField) {
    form.NumIO->setText("123");
    // Spoils the number behind grid row 1, so 9998 can only come back if the click rebuilds the
    // table although the mode is the same.
    form.Population.Origins[0].StartValue = 1234; // the grid shows what the model holds

    QTest::mouseClick(form.D4RadioButton, Qt::LeftButton);

    EXPECT_EQ(form.NumIO->text(), "9998");
    EXPECT_EQ(form.DataSG->cell(1, 1), "9998");
}

TEST_F(MainFormTest, OtherMouseButtonsChangeNothing) {
    form.NumIO->setText("123");
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        QTest::mouseClick(form.D3RadioButton, button);
        EXPECT_TRUE(form.D4RadioButton->isChecked());
        EXPECT_EQ(form.NumIO->text(), "123");
        EXPECT_EQ(form.DataSG->rowCount(), 9991);
    }
}

// 780 × 600 with the window manager's frame.
TEST_F(MainFormTest, KeepsItsSize) {
    form.resize(900, 700);
    EXPECT_EQ(form.frameGeometry().size(), QSize(780, 600));
    form.resize(300, 200);
    EXPECT_EQ(form.frameGeometry().size(), QSize(780, 600));
}

TEST_F(MainFormTest, TabVisitsTheToolBarThenTheGrid) {
    // Of the two radio buttons only the checked one is a tab stop; the arrow
    // keys move between them.
    const QList<QWidget*> expected = {form.SaveBitBtn,
                                      form.PrintButton,
                                      form.NumIO,
                                      form.D4RadioButton,
                                      form.ExploreButton,
                                      form.PracticeButton,
                                      form.DemonstrateButton,
                                      form.ClassButton,
                                      form.AboutButton,
                                      form.DataSG,
                                      form.FindButton};
    // The last stop of the round, so the first Tab must wrap to the save button, and the eleventh
    // must come back here.
    form.FindButton->setFocus();
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
}

TEST_F(MainFormTest, CtrlCCopiesTheSelectedRangeAsTabSeparatedLines) {
    form.DataSG->setFocus();
    // The selection grows from the cell current at the start, row 1, column 1, to two rows by two
    // columns. The copy therefore has starts and first cycles, without the header or the order
    // column.
    QTest::keyClick(form.DataSG, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(form.DataSG, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(form.DataSG, Qt::Key_C, Qt::ControlModifier);

    EXPECT_EQ(QApplication::clipboard()->text(), "9998\t999\n9997\t1998");
}

TEST_F(MainFormTest, CellsExplainThemselvesToTheMouseAndToScreenReaders) {
    const QAbstractItemModel* cells = form.DataSG->model();
    // The model leaves out the grid's header row and order column, so its row and column are each
    // one less than the grid's.
    const QModelIndex cycle2 = cells->index(0, 2); // row 1, "Cycle 2"
    for (int role : {Qt::ToolTipRole, Qt::AccessibleDescriptionRole}) {
        // The sum starts from the cycle before, 999, filled up to four digits: 0999 gives 9990 and
        // 0999. The sign is the minus U+2212, not a hyphen.
        EXPECT_EQ(cycle2.data(role).toString(), QString::fromUtf8("9990 \u2212 0999 = 8991"));
    }
    QTest::mouseClick(form.D3RadioButton, Qt::LeftButton);
    // The index was made in the four-digit table, but its text follows the table now on screen: 99
    // is filled up to three digits.
    EXPECT_EQ(cycle2.data(Qt::ToolTipRole).toString(), QString::fromUtf8("990 \u2212 099 = 891"));
    EXPECT_EQ(cells->index(0, 9).data(Qt::ToolTipRole).toString(), "495 is reached at step 6");
    EXPECT_FALSE(cells->index(0, 0).data(Qt::ToolTipRole).isValid()); // "Start Value"
}

TEST_F(MainFormTest, CellsReadTheTableOnScreenAfterSwitchesAndFinds) {
    // The grid holds no texts of its own: every cell is read from the model
    // of the table on screen.
    auto constantRow = [](const char* order, const char* value, const char* needed) {
        QStringList texts = {order, value};
        for (int k = 0; k < MaxCycles; ++k)
            texts << value;
        // The lambda's return type is deduced as a plain QStringList, so the reference that <<
        // gives is copied before texts goes.
        return texts << needed;
    };
    QTest::mouseClick(form.D3RadioButton, Qt::LeftButton);
    form.NumIO->setText("495");
    QTest::mouseClick(form.FindButton, Qt::LeftButton);
    // Starts run downwards and skip equal digits: 998 to 495 is 504 numbers, less 888, 777, 666
    // and 555, which makes 500. The number is its own result, so one cycle is enough.
    EXPECT_EQ(RowTexts(*form.DataSG, form.DataSG->row()), constantRow("500", "495", "1"));

    QTest::mouseClick(form.D4RadioButton, Qt::LeftButton);
    form.NumIO->setText("6174");
    QTest::mouseClick(form.FindButton, Qt::LeftButton);
    // 9998 to 6174 is 3825 numbers, less 8888, 7777 and 6666, which makes 3822.
    EXPECT_EQ(RowTexts(*form.DataSG, form.DataSG->row()), constantRow("3822", "6174", "1"));
    EXPECT_EQ(form.DataSG->cell(0, 0), "Order");
    // cell() takes the column first, unlike the model's index(). Rows end at 9990, and a row
    // beyond gives an empty text.
    EXPECT_EQ(form.DataSG->cell(0, 9991), ""); // past the last row
}
