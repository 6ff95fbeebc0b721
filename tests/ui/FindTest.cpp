/*
 * Drives the search field and the Find button and checks the panel message, the current cell, the
 * scroll position and the reported errors. Starting values run downwards from row 1 and numbers
 * with equal digits have no row, so the expected rows follow from counting. A refused number is
 * explained in the panel, whereas text that is no integer goes to the error recorder and leaves
 * the panel alone.
 */
#include "UiTestSupport.h"
#include "ui/shared/NumericEdit.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

class FindTest : public MainFormTest {
protected:
    // Clicks the button rather than calling a handler, so the whole route from field to grid is
    // exercised.
    void Find(const QString& text) {
        form.NumIO->setText(text);
        QTest::mouseClick(form.FindButton, Qt::LeftButton);
    }

    void UseThreeDigits() { QTest::mouseClick(form.D3RadioButton, Qt::LeftButton); }

    // Whether grid row `row` lies wholly inside the visible part of the grid.
    bool FullyVisible(int row) const {
        // Grid rows count the header as row 0, while the model starts at the first data row, hence
        // the minus one. QRect::bottom() is the last pixel inside the cell, so it must be strictly
        // below the height.
        const QRect cell = form.DataSG->visualRect(form.DataSG->model()->index(row - 1, 0));
        return cell.top() >= 0 && cell.bottom() < form.DataSG->viewport()->height();
    }

    int TopRow() const { return form.DataSG->rowAt(0) + 1; }
};

struct FindCase {
    bool threeDigits;
    const char* text;
    const char* panel;
    int row; // the current row afterwards; 0: unchanged
};

} // namespace

TEST_F(FindTest, FindsStartingValuesAndExplainsRefusals) {
    // In four digits 6174 is 3824 below 9998, which gives 3825; 8888, 7777 and 6666 have no row,
    // leaving 3822. In three digits 495 gives 504 less four skipped numbers, so 500. $3E7 is
    // hexadecimal 999: a row in four digits, out of range in three.
    const FindCase cases[] = {
        {false, "6174", "Target is found", 3822},
        {false, "111", "Target is found", 9880},
        {false, "998", "Target is found", 8993},
        {false, "1", "Target is found", 9990},
        {false, "9998", "Target is found", 1},
        {false, "$3E7", "Target is found", 8992},
        {false, "1111", "Input is invalid: all digits are equal", 0},
        {false, "9999", "Input is out of range", 0},
        {false, "10000", "Input is out of range", 0},
        {false, "0", "Input is out of range", 0},
        {false, "-5", "Input is out of range", 0},
        {false, "-1111", "Input is out of range", 0},
        {true, "998", "Target is found", 1},
        {true, "495", "Target is found", 500},
        {true, "5", "Target is found", 986},
        {true, "1", "Target is found", 990},
        {true, "0998", "Target is found", 1},
        {true, "+998", "Target is found", 1},
        {true, "   998", "Target is found", 1},
        {true, "222", "Input is invalid: all digits are equal", 0},
        {true, "999", "Input is out of range", 0},
        {true, "1111", "Input is out of range", 0},
        {true, "5000", "Input is out of range", 0},
        {true, "$3E7", "Input is out of range", 0},
        {true, "-5", "Input is out of range", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.threeDigits ? "3 digits, " : "4 digits, ") + c.text);
        QTest::mouseClick(c.threeDigits ? form.D3RadioButton : form.D4RadioButton, Qt::LeftButton);
        // Read after the mode click, so that a move made by rebuilding the table is not blamed on
        // the search.
        const int rowBefore = form.DataSG->row();
        Find(c.text);
        EXPECT_EQ(Panel(), c.panel);
        EXPECT_EQ(form.DataSG->row(), c.row == 0 ? rowBefore : c.row);
        EXPECT_EQ(form.DataSG->column(), 1);
    }
    EXPECT_TRUE(errors.shown.isEmpty());
}

TEST_F(FindTest, TextsThatAreNoIntegerReachTheErrorDisplayAndChangeNothing) {
    Find("6174");
    // The last text is one more than the largest 32-bit signed integer, so overflow is reported
    // like any other malformed text.
    const char* texts[] = {"", "-", "12.5", "1e3", "&17", "%101", "$", "2147483648"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        errors.shown.clear();
        form.InfoPanel->setText("before");
        Find(text);
        EXPECT_EQ(
            errors.shown,
            QStringList{QStringLiteral("Numora: '%1' is not a valid integer value.").arg(text)});
        EXPECT_EQ(Panel(), "before");
        EXPECT_EQ(form.Target, 6174);
        EXPECT_EQ(form.DataSG->row(), 3822);
    }
}

TEST_F(FindTest, ValueNotInTheTableChangesNothing) {
    // Possible only when the checked mode and the table differ; the user can
    // no longer get there, but the checks still read their own sources.
    UseThreeDigits();
    // setChecked moves the mark without the click that rebuilds the table, so four digits are
    // checked while the three-digit table stays.
    form.D4RadioButton->setChecked(true);
    form.InfoPanel->setText("before");

    // Passes the four-digit range and becomes the target, but no row of the three-digit table
    // holds it.
    Find("5001");
    EXPECT_EQ(Panel(), "before");
    EXPECT_EQ(form.DataSG->row(), 1);
    EXPECT_EQ(form.Target, 5001);

    // Its last three digits are equal, so this refusal follows the three-digit table and not the
    // checked button.
    Find("5000");
    EXPECT_EQ(Panel(), "Input is invalid: all digits are equal");
}

TEST_F(FindTest, EnterInTheFieldFinds) {
    form.NumIO->setFocus();
    form.NumIO->setText("6174");
    QTest::keyClick(form.NumIO, Qt::Key_Return);

    EXPECT_EQ(form.DataSG->row(), 3822);
    EXPECT_EQ(Panel(), "Target is found");
    EXPECT_TRUE(form.NumIO->hasFocus());
}

TEST_F(FindTest, ScrollsNoFurtherThanNeeded) {
    QScrollBar* scroll = form.DataSG->verticalScrollBar();

    // Below the view: becomes the last fully visible row.
    Find("9900"); // row 99
    EXPECT_TRUE(FullyVisible(99));
    EXPECT_FALSE(FullyVisible(100));

    // Above the view: becomes the top row.
    Find("9990"); // row 9
    EXPECT_EQ(TopRow(), 9);

    // Already in view: nothing moves.
    const int before = scroll->value();
    Find("9985"); // row 14
    EXPECT_EQ(scroll->value(), before);
    EXPECT_EQ(form.DataSG->row(), 14);
}

TEST_F(FindTest, BringsTheCurrentRowBackIntoViewAfterScrollingAway) {
    Find("9998");
    form.DataSG->verticalScrollBar()->setValue(5000);
    ASSERT_FALSE(FullyVisible(1));

    // Row 1 is already current, so the scrolling must not depend on the current row changing.
    Find("9998");

    EXPECT_EQ(Panel(), "Target is found");
    EXPECT_EQ(TopRow(), 1);
}

TEST_F(FindTest, SelectsOnlyTheFoundCellAndLeavesFocusAlone) {
    form.DataSG->setFocus();
    // Together the two keys select a two by two block and make column 2 current, so the search has
    // a wider selection to replace.
    QTest::keyClick(form.DataSG, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(form.DataSG, Qt::Key_Right, Qt::ShiftModifier);
    form.FindButton->setFocus();

    Find("6174");

    const QModelIndexList selected = form.DataSG->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row() + 1, 3822);
    EXPECT_EQ(selected.front().column() + 1, 2); // the column the user was in
    EXPECT_TRUE(form.FindButton->hasFocus());
}
