/*
 * Works the map window by mouse and keyboard and checks it against the main form that opens it.
 * The form's table is the reference: the chart's bars must count its rows, and choosing a square
 * must move its current row and fill in the number field. Switches between three and four digits
 * are made on the form, and the open map has to follow. The layout in pixels is checked on a
 * separate MapView that the test sizes itself.
 */
#include "map/MapWindow.h"

#include "map/MapView.h"
#include "map/StepChart.h"
#include "ui/NumericEdit.h"
#include "ui/UiTestSupport.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <map>

namespace {

class MapWindowTest : public MainFormTest {
protected:
    MapWindow* OpenMap() {
        QTest::mouseClick(form.MapButton, Qt::LeftButton);
        // Focus and key presses depend on an active window, hence the wait. If it fails, that is
        // recorded and the pointer is still handed back.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.Map()));
        return form.Map();
    }

    // Starting values per steps needed, counted from the table on screen.
    std::map<int, int> TableCounts() const {
        std::map<int, int> counts;
        // Row 0 holds the headings, so the starting values begin at row 1.
        for (int row = 1; row < form.DataSG->rowCount(); ++row) {
            ++counts[form.DataSG->cell(10, row).toInt()];
        }
        return counts;
    }
};

std::map<int, int> ChartCounts(const StepChart& chart) {
    // Read as a screen reader reads them: "5 steps: 1518 starting values, 15.2 %".
    std::map<int, int> counts;
    for (const QAbstractButton* bar : chart.bars()) {
        const QString name = bar->accessibleName();
        // The text up to the first blank gives the steps, 5, and the first word after the colon
        // gives the count, 1518. The noun is not looked at, so "1 step" is read just as well.
        counts[name.section(' ', 0, 0).toInt()] = name.section(": ", 1).section(' ', 0, 0).toInt();
    }
    return counts;
}

TEST_F(MapWindowTest, IsBuiltOnlyWhenAskedForAndThenOnlyOnce) {
    EXPECT_EQ(form.Map(), nullptr);
    MapWindow* map = OpenMap();
    ASSERT_NE(map, nullptr);
    QTest::mouseClick(form.MapButton, Qt::LeftButton);
    EXPECT_EQ(form.Map(), map);
    EXPECT_TRUE(map->isVisible());
    EXPECT_EQ(map->windowTitle(), "Map");
}

TEST_F(MapWindowTest, SquaresAreLaidOutByLeadingAndTrailingDigits) {
    MapView view;
    struct Case {
        TMode mode;
        QSize size;
        QPoint point;
        int number;
    };
    // The leading digits choose the row and the last two the column. 7641 is row 76, column 41; at
    // 500 pixels for 100 columns a square is 5 wide, so it starts at x 205, y 380. With three
    // digits 741 is row 7, column 41. A view 600 wide leaves 50 pixels free on the left, so x 49
    // hits nothing.
    const Case cases[] = {
        {FourDigits, {500, 500}, {41 * 5 + 2, 76 * 5 + 2}, 7641},
        {FourDigits, {500, 500}, {0, 0}, 0},
        {FourDigits, {500, 500}, {499, 499}, 9999},
        {FourDigits, {600, 500}, {50 + 41 * 5, 76 * 5}, 7641}, // centred: 50 px either side
        {FourDigits, {600, 500}, {49, 10}, -1},
        {ThreeDigits, {500, 50}, {41 * 5 + 4, 7 * 5 + 4}, 741},
        {ThreeDigits, {500, 50}, {250, 49}, 950},
        {ThreeDigits, {1000, 100}, {998, 99}, 999}, // squares of 10
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        TPopulation population;
        ComputeMode(population, c.mode);
        view.setTable(&population);
        view.resize(c.size);
        EXPECT_EQ(view.numberAt(c.point), c.number);
        // A point off the map gives -1 and has no square. For the others, squareRect has to lead
        // back to the same point.
        if (c.number >= 0) {
            EXPECT_TRUE(view.squareRect(c.number).contains(c.point));
        }
    }
}

TEST_F(MapWindowTest, ClickOrEnterOnASquareFindsItsRow) {
    MapWindow* map = OpenMap();
    QTest::mouseClick(map->Map, Qt::LeftButton, {}, map->Map->squareRect(6174).center());
    // Rows run down from 9998 in row 1. 6174 would be row 3825, less the repdigits 8888, 7777 and
    // 6666 that have no row: 3822.
    EXPECT_EQ(form.DataSG->row(), 3822);
    EXPECT_EQ(form.NumIO->text(), "6174");
    EXPECT_EQ(Panel(), "Target is found");

    map->Map->setFocus();
    map->Map->setCursorNumber(9998);
    QTest::keyClick(map->Map, Qt::Key_Return);
    EXPECT_EQ(form.DataSG->row(), 1);

    QTest::mouseClick(form.D3RadioButton, Qt::LeftButton);
    QTest::mouseClick(map->Map, Qt::LeftButton, {}, map->Map->squareRect(5).center());
    // Counted down from 998, the number 5 would be row 994; the eight repdigits from 888 to 111
    // are left out, which gives 986.
    EXPECT_EQ(form.DataSG->row(), 986);
    EXPECT_EQ(form.NumIO->text(), "5");
}

TEST_F(MapWindowTest, TheKeyboardMovesTheCursorBySquareRowAndTenRows) {
    MapView* view = OpenMap()->Map;
    view->setFocus();
    // Each key starts where the one before it stopped, the first at 0. Down adds a row of 100 and
    // Page Down ten rows, 1000; End and Home stay within the row, 1100 to 1199. Left at the start
    // of a row and Up in the top row change nothing.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Right, 1},  {Qt::Key_Down, 101},  {Qt::Key_PageDown, 1101},
        {Qt::Key_End, 1199}, {Qt::Key_Home, 1100}, {Qt::Key_PageUp, 100},
        {Qt::Key_Left, 100}, {Qt::Key_Up, 0},      {Qt::Key_Up, 0},
    };
    for (const auto& [key, cursor] : steps) {
        QTest::keyClick(view, key);
        EXPECT_EQ(view->cursorNumber(), cursor) << key;
    }
    // The arrow keys must not have passed the focus to a neighbouring widget, not even at the
    // edges of the map.
    EXPECT_TRUE(view->hasFocus());
}

TEST_F(MapWindowTest, TheCursorStaysOnTheMapAcrossModeSwitches) {
    MapView* view = OpenMap()->Map;
    view->setFocus();
    view->setCursorNumber(9998);
    QTest::mouseClick(form.D3RadioButton, Qt::LeftButton);
    EXPECT_EQ(view->cursorNumber(), 999); // the last square of the smaller map
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(view->cursorNumber(), 998);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(form.DataSG->row(), 1);
    EXPECT_EQ(form.NumIO->text(), "998");

    QTest::mouseClick(form.D4RadioButton, Qt::LeftButton);
    EXPECT_EQ(view->cursorNumber(), 998); // still a square of the larger map
}

TEST_F(MapWindowTest, TheChartCountsTheTableAndFollowsModeSwitches) {
    MapWindow* map = OpenMap();
    EXPECT_EQ(ChartCounts(*map->Chart), TableCounts());
    // Two leading digits make 100 rows; with three-digit numbers the single leading digit makes
    // 10.
    EXPECT_EQ(map->Map->map().Rows(), 100);

    QTest::mouseClick(form.D3RadioButton, Qt::LeftButton);
    EXPECT_EQ(ChartCounts(*map->Chart), TableCounts());
    // Three-digit starting values need between 1 and 6 steps, one bar for each.
    EXPECT_EQ(ChartCounts(*map->Chart).size(), 6u);
    EXPECT_EQ(map->Map->map().Rows(), 10);
}

TEST_F(MapWindowTest, ChoosingABarOutlinesItsNumbers) {
    MapWindow* map = OpenMap();
    // The bars begin at one step, so the one for five steps has index 4.
    QAbstractButton* fiveSteps = map->Chart->bars().at(4);
    QTest::mouseClick(fiveSteps, Qt::LeftButton);
    // The focus is set outright and not left to the click, since the arrow key is to move on from
    // this bar.
    fiveSteps->setFocus();
    EXPECT_EQ(map->Map->outlinedSteps(), 5);
    QTest::keyClick(fiveSteps, Qt::Key_Right);
    EXPECT_EQ(map->Map->outlinedSteps(), 6);
}

TEST_F(MapWindowTest, CtrlCCopiesTheMapAsAPicture) {
    MapWindow* map = OpenMap();
    // Emptied first, so that a picture already on the clipboard cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(map->Map, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());
    // The picture has to be high enough for the map and the chart together. More is allowed, as on
    // a screen with a higher pixel ratio.
    EXPECT_GE(copied.height(), map->Map->height() + map->Chart->height());
}

} // namespace
