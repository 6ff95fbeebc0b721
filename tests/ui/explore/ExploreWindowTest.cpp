/*
 * Drives the Explore window from the main window with mouse and key events and direct calls, then
 * compares what its widgets show with fixed texts, the main window's table or a survey computed in
 * the test. A choice of routine passes from the spin boxes or showRoutine() to a survey, whose
 * result feeds the map, chart, attractor table and summary together. A small routine such as base
 * 10 with 5 digits is ready when the call returns, while a long one goes on afterwards and needs
 * WaitForSurvey(). Until a long survey ends, routine() still gives the previous routine, so tests
 * check it before relying on the widgets.
 */
#include "ui/explore/ExploreWindow.h"

#include "export/XlsxReader.h"
#include "pictures/Contrast.h"
#include "reports/SurveyReport.h"
#include "reports/SurveyedRoutine.h"
#include "routine/Cycles.h"
#include "ui/UiTestSupport.h"
#include "ui/atlas/AtlasWindow.h"
#include "ui/explore/AttractorModel.h"
#include "ui/explore/MapView.h"
#include "ui/explore/StepChart.h"
#include "ui/shared/NumericEdit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <map>

namespace {

// GoogleTest makes a new fixture for each test, so the main window is new, nothing is kept from
// before, and no Explore window exists until a test calls OpenExplore().
class ExploreWindowTest : public MainFormTest {
protected:
    ExploreWindow* OpenExplore() {
        QTest::mouseClick(form.ExploreButton, Qt::LeftButton);
        // An EXPECT, since a fatal ASSERT cannot be used in a function that returns a value. A
        // window that fails to become active is recorded and the test still goes on with the
        // pointer.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.Explore()));
        return form.Explore();
    }

    // Chooses a routine as a person would: the spin boxes, typed over.
    void Choose(ExploreWindow* explore, int base, int digits) {
        // Base comes before digits, so for a moment the new base stands with the old digit count.
        // Selecting all first makes the typed number replace the old one; without it 12 would be
        // added to the digits already there.
        for (auto [box, value] : {std::pair{explore->Base, base}, {explore->Digits, digits}}) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::number(value));
        }
    }

    bool WaitForSurvey(ExploreWindow* explore) {
        // Waiting this way keeps events running, so a survey can report its end. It returns true
        // at once when nothing is being surveyed and false after 60 seconds. True says only that
        // no survey is running, not that the wanted one finished, so callers check routine() as
        // well.
        return QTest::qWaitFor([explore] { return !explore->isSurveying(); }, 60000);
    }

    // Starting values per steps needed, counted from the table on screen.
    std::map<int, int> TableCounts() const {
        std::map<int, int> counts;
        // Row 0 is left out of the count; the first number stands in row 1. Column 10 holds the
        // steps a number needs.
        for (int row = 1; row < form.DataSG->rowCount(); ++row) {
            ++counts[form.DataSG->cell(10, row).toInt()];
        }
        return counts;
    }
};

std::map<int, int> ChartCounts(const StepChart& chart) {
    // Read as a screen reader reads them: "5 steps: 1,518 starting values, 15.2%".
    std::map<int, int> counts;
    for (const QAbstractButton* bar : chart.bars()) {
        // toInt() reads no group separators and would give 0 for "1,518". With them removed, the
        // example reads "5 steps: 1518 starting values 15.2%".
        const QString name = bar->accessibleName().remove(QLocale().groupSeparator());
        // The first word is the key, here 5, and the first word after ": " is the count, here
        // 1518. A change to the wording of the bars' accessible names has to keep both places.
        counts[name.section(' ', 0, 0).toInt()] = name.section(": ", 1).section(' ', 0, 0).toInt();
    }
    return counts;
}

TEST_F(ExploreWindowTest, IsBuiltOnlyWhenAskedForAndThenOnlyOnce) {
    // Nothing has clicked the button yet, so the main window must not have built Explore at
    // start-up.
    EXPECT_EQ(form.Explore(), nullptr);
    ExploreWindow* explore = OpenExplore();
    ASSERT_NE(explore, nullptr);
    // The second click must bring back the same object. A new one would lose the routine and path
    // the user had open.
    QTest::mouseClick(form.ExploreButton, Qt::LeftButton);
    EXPECT_EQ(form.Explore(), explore);
    EXPECT_TRUE(explore->isVisible());
    EXPECT_EQ(explore->windowTitle(), "Explore");
    // The text is read without WaitForSurvey(), so the survey of the starting routine has to be
    // done by the time the window is up.
    EXPECT_EQ(explore->Summary->text(),
              "Base 10, 4 digits: 10,000 starting values, 2 attractors, at most 7 steps");
}

TEST_F(ExploreWindowTest, SquaresAreLaidOutByLeadingAndTrailingDigits) {
    MapView view;
    // The size is the widget's, the point is in its pixels, and the number is the square expected
    // there, or -1 where the point lies outside the squares.
    struct Case {
        Routine routine;
        QSize size;
        QPoint point;
        int number;
    };
    // The last two digits give the column and those before them the row. At 500 by 500 a square is
    // 5 pixels, so 7641 is column 41, row 76. In base 12 there are 144 columns, so 1440 pixels
    // give squares of 10, and column 11 in row 10 is 10 * 144 + 11 = 1451.
    const Case cases[] = {
        {{10, 4}, {500, 500}, {41 * 5 + 2, 76 * 5 + 2}, 7641},
        {{10, 4}, {500, 500}, {0, 0}, 0},
        {{10, 4}, {500, 500}, {499, 499}, 9999},
        {{10, 4}, {600, 500}, {50 + 41 * 5, 76 * 5}, 7641}, // centred: 50 px either side
        {{10, 4}, {600, 500}, {49, 10}, -1},
        {{10, 3}, {500, 50}, {41 * 5 + 4, 7 * 5 + 4}, 741},
        {{10, 3}, {500, 50}, {250, 49}, 950},
        {{10, 3}, {1000, 100}, {998, 99}, 999},                            // squares of 10
        {{12, 3}, {1440, 120}, {11 * 10 + 5, 10 * 10 + 5}, 10 * 144 + 11}, // A0B
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // One view is used for all the cases, so each routine and size must fully replace the
        // last. The view is never shown, so the layout has to follow from its routine and size
        // without a paint.
        view.setRoutine(SurveyForExplore(c.routine));
        view.resize(c.size);
        EXPECT_EQ(view.numberAt(c.point), c.number);
        // A point in the margin has no square to look up. For the others, squareRect() must agree
        // with numberAt(), since the click tests aim at the centre of the rectangle it returns.
        if (c.number >= 0) {
            EXPECT_TRUE(view.squareRect(c.number).contains(c.point));
        }
    }
}

TEST_F(ExploreWindowTest, ClickOrEnterOnASquareFollowsItAndFindsItsRow) {
    ExploreWindow* explore = OpenExplore();
    MapView* map = explore->Map;
    QTest::mouseClick(map, Qt::LeftButton, {}, map->squareRect(6174).center());
    // The row fits a table that runs down from the largest number without those of equal digits:
    // 6174 to 9999 are 3826 numbers, less 6666, 7777, 8888 and 9999, which gives 3822.
    EXPECT_EQ(form.DataSG->row(), 3822);
    EXPECT_EQ(form.NumIO->text(), "6174");
    EXPECT_EQ(Panel(), "Target is found");
    EXPECT_EQ(explore->Follow->text(), "6174");
    EXPECT_EQ(explore->PathView->toPlainText(),
              QString::fromUtf8("7641 \u2212 1467 = 6174\nStep 1 reaches the fixed point 6174."));

    map->setFocus();
    // 9998 is the highest number that has a row, as 9999 has equal digits, so Enter must lead to
    // row 1.
    map->setCursorNumber(9998);
    QTest::keyClick(map, Qt::Key_Return);
    EXPECT_EQ(form.DataSG->row(), 1);

    // The radio button is the main window's, yet the map must change with it, or squareRect(5)
    // would still be measured on the four-digit map.
    QTest::mouseClick(form.D3RadioButton, Qt::LeftButton);
    QTest::mouseClick(map, Qt::LeftButton, {}, map->squareRect(5).center());
    // From 5 to 999 there are 995 numbers, less the nine from 111 to 999 with equal digits, which
    // gives 986.
    EXPECT_EQ(form.DataSG->row(), 986);
    // The main window takes the plain number, while the Follow field pads it to the routine's
    // three digits.
    EXPECT_EQ(form.NumIO->text(), "5");
    EXPECT_EQ(explore->Follow->text(), "005");
}

TEST_F(ExploreWindowTest, InOtherRoutinesAClickFollowsButLeavesTheTableAlone) {
    ExploreWindow* explore = OpenExplore();
    Choose(explore, 12, 3);
    // Stops here if the map does not yet show base 12, since the square clicked below would then
    // belong to another number.
    ASSERT_EQ(explore->routine(), (Routine{12, 3}));
    // A value the click would not produce, so that any write to the main window shows up.
    form.NumIO->setText("123");
    // 10 * 144 + 1 is 1441, which base 12 writes as A01: row 10, column 1.
    QTest::mouseClick(explore->Map, Qt::LeftButton, {},
                      explore->Map->squareRect(10 * 144 + 1).center());
    EXPECT_EQ(explore->Follow->text(), "A01");
    EXPECT_EQ(form.NumIO->text(), "123");
    EXPECT_EQ(form.DataSG->row(), 1);
}

TEST_F(ExploreWindowTest, TheKeyboardMovesTheCursorBySquareRowAndTenRows) {
    MapView* view = OpenExplore()->Map;
    view->setFocus();
    // Each step starts where the one before it ended, beginning at 0, so the order matters. Down
    // adds a row of 100 and Page Down ten rows, so 1 becomes 101 and then 1101. Home and End stay
    // within the row. Left at 100 does not go back to 99 in the row above, and Up at 0 stays at 0.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Right, 1},  {Qt::Key_Down, 101},  {Qt::Key_PageDown, 1101},
        {Qt::Key_End, 1199}, {Qt::Key_Home, 1100}, {Qt::Key_PageUp, 100},
        {Qt::Key_Left, 100}, {Qt::Key_Up, 0},      {Qt::Key_Up, 0},
    };
    for (const auto& [key, cursor] : steps) {
        QTest::keyClick(view, key);
        EXPECT_EQ(view->cursorNumber(), cursor) << key;
    }
    // A key that has nowhere to go at an edge must not hand the focus to another control either.
    EXPECT_TRUE(view->hasFocus());
}

TEST_F(ExploreWindowTest, TheCursorStaysOnTheMapAcrossModeSwitches) {
    MapView* view = OpenExplore()->Map;
    view->setFocus();
    view->setCursorNumber(9998);
    QTest::mouseClick(form.D3RadioButton, Qt::LeftButton);
    // Three digits have no square 9998, so the cursor must be brought down to 999, or the next key
    // would act on a number outside the map.
    EXPECT_EQ(view->cursorNumber(), 999); // the last square of the smaller map
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(view->cursorNumber(), 998);
    QTest::keyClick(view, Qt::Key_Return);
    // 999 has equal digits and no row, so 998 is the first row of the three-digit table.
    EXPECT_EQ(form.DataSG->row(), 1);
    EXPECT_EQ(form.NumIO->text(), "998");

    QTest::mouseClick(form.D4RadioButton, Qt::LeftButton);
    EXPECT_EQ(view->cursorNumber(), 998); // still a square of the larger map
}

TEST_F(ExploreWindowTest, TheChartCountsTheTableAndFollowsModeSwitches) {
    ExploreWindow* explore = OpenExplore();
    // Comparing the maps checks the step numbers as well as the counts, so a bar without matching
    // rows fails, and so do rows without a bar.
    EXPECT_EQ(ChartCounts(*explore->Chart), TableCounts());
    EXPECT_EQ(explore->Map->rows(), 100);

    QTest::mouseClick(form.D3RadioButton, Qt::LeftButton);
    EXPECT_EQ(ChartCounts(*explore->Chart), TableCounts());
    // Guards against two empty or partly read maps being equal: three digits need from 1 to 6
    // steps.
    EXPECT_EQ(ChartCounts(*explore->Chart).size(), 6u);
    EXPECT_EQ(explore->Map->rows(), 10);
    EXPECT_EQ(explore->Digits->value(), 3);
}

TEST_F(ExploreWindowTest, ChoosingABarOutlinesItsNumbers) {
    ExploreWindow* explore = OpenExplore();
    // The bars start at one step, so index 4 is the bar for 5 steps and index 5 the bar for 6.
    QAbstractButton* fiveSteps = explore->Chart->bars().at(4);
    QTest::mouseClick(fiveSteps, Qt::LeftButton);
    fiveSteps->setFocus();
    EXPECT_EQ(explore->Map->outlinedSteps(), 5);
    // The arrow key alone must choose the next bar, with no click or Enter, as in a group of radio
    // buttons. Up goes back as Down would go on.
    QTest::keyClick(fiveSteps, Qt::Key_Right);
    EXPECT_EQ(explore->Map->outlinedSteps(), 6);
    QTest::keyClick(explore->Chart->bars().at(5), Qt::Key_Up);
    EXPECT_EQ(explore->Map->outlinedSteps(), 5);
}

TEST_F(ExploreWindowTest, TheAttractorTableIsTheSurveysAndOutlinesExactlyABasin) {
    ExploreWindow* explore = OpenExplore();
    for (const Routine routine : {Routine{10, 2}, Routine{10, 3}, Routine{10, 5}, Routine{12, 3}}) {
        SCOPED_TRACE(RoutineName(routine));
        Choose(explore, routine.Base, routine.Digits);
        // A mismatch here would compare the table with the survey of another routine.
        ASSERT_EQ(explore->routine(), routine);
        // The same survey made directly, as the measure for what the window shows.
        const Survey survey = SurveyRoutine(routine);
        const QAbstractItemModel* table = explore->Attractors->model();
        ASSERT_EQ(table->rowCount(), static_cast<int>(survey.Attractors.size()));
        for (int row = 0; row < table->rowCount(); ++row) {
            const Attractor& attractor = survey.Attractors[static_cast<std::size_t>(row)];
            EXPECT_EQ(table->index(row, 0).data().toString().toStdString(),
                      MembersText(attractor.Members));
            // The table groups its digits and the survey's text does not, so the commas go before
            // comparing. The counts are compared as text because they can be larger than a
            // built-in integer holds.
            EXPECT_EQ(table->index(row, 2).data().toString().remove(',').toStdString(),
                      attractor.Starts.ToString());
        }
        const int last = table->rowCount() - 1;
        explore->Attractors->selectRow(last);
        int outlined = 0;
        // Goes through the whole map, up to 100,000 squares for base 10 with 5 digits, so squares
        // outlined outside the chosen basin raise the count too.
        for (int number = 0; number < explore->Map->numberCount(); ++number) {
            outlined += explore->Map->isOutlined(number) ? 1 : 0;
        }
        EXPECT_EQ(std::to_string(outlined),
                  survey.Attractors[static_cast<std::size_t>(last)].Starts.ToString());
    }
}

TEST_F(ExploreWindowTest, FollowTakesOnlyTheBasesDigitsAndShowsThePath) {
    ExploreWindow* explore = OpenExplore();
    Choose(explore, 12, 3);
    explore->Follow->setFocus();
    // The b and a are kept as typed, and the 9 is dropped because the field already holds three
    // digits.
    QTest::keyClicks(explore->Follow, "1Gb-a9"); // G and - are no base-12 digits; at most 3
    EXPECT_EQ(explore->Follow->text(), "1ba");
    // The path is worked out from capitals while the field holds small letters, so case must make
    // no difference.
    EXPECT_EQ(explore->PathView->toPlainText(),
              QString::fromStdString(PathText(FollowPath({12, 3}, "1BA"))).trimmed());

    Choose(explore, 10, 2); // 1ba is no base-10 value: the field lets it go
    EXPECT_EQ(explore->Follow->text(), "");
    EXPECT_EQ(explore->PathView->toPlainText(), "");
}

TEST_F(ExploreWindowTest, EscapeCancelsALongSurveyAndKeepsThePreviousRoutine) {
    ExploreWindow* explore = OpenExplore();
    explore->showRoutine({10, 20});
    // The call has to return with the survey still running, otherwise there would be nothing for
    // Escape to cancel.
    ASSERT_TRUE(explore->isSurveying());
    EXPECT_TRUE(explore->CancelButton->isVisible());
    QTest::keyClick(explore, Qt::Key_Escape);
    // Read without a wait: the cancel must have taken effect by the time the key press returns.
    EXPECT_FALSE(explore->isSurveying());
    EXPECT_EQ(explore->routine(), (Routine{10, 4}));
    // The box had already gone to 20, so it must be set back to match the routine still shown.
    EXPECT_EQ(explore->Digits->value(), 4);
    EXPECT_FALSE(explore->CancelButton->isVisible());
}

TEST_F(ExploreWindowTest, ANewRoutineOrClosingTheWindowEndsASurvey) {
    ExploreWindow* explore = OpenExplore();
    explore->showRoutine({10, 20});
    ASSERT_TRUE(explore->isSurveying());
    explore->showRoutine({10, 5}); // small: at once, the long one dropped
    EXPECT_FALSE(explore->isSurveying());
    EXPECT_EQ(explore->routine(), (Routine{10, 5}));

    explore->showRoutine({16, 12});
    ASSERT_TRUE(explore->isSurveying());
    // Closing must end the survey itself, with no wait afterwards. The window object stays, so its
    // last finished routine can still be read.
    explore->close();
    EXPECT_FALSE(explore->isSurveying());
    EXPECT_EQ(explore->routine(), (Routine{10, 5}));
}

TEST_F(ExploreWindowTest, ALongSurveyRunsToTheEndWithoutAMap) {
    ExploreWindow* explore = OpenExplore();
    explore->showRoutine({10, 17});
    ASSERT_TRUE(WaitForSurvey(explore));
    // Shows that the survey finished and was taken over, since a dropped one would also end the
    // wait but leave base 10 with 4 digits.
    EXPECT_EQ(explore->routine(), (Routine{10, 17}));
    EXPECT_TRUE(explore->Summary->text().startsWith(
        "Base 10, 17 digits: 100,000,000,000,000,000 starting values"));
    // 10 to the power of 17 squares cannot be drawn, so a notice takes the map's place.
    EXPECT_FALSE(explore->MapArea->isVisible());
    EXPECT_TRUE(explore->TooLarge->isVisible());
}

// On a 1366 x 768 screen with a panel: the window with its title bar fits,
// and at twenty digits every column of the table and every bar is in view.
TEST_F(ExploreWindowTest, TwentyDigitsFitASmallLaptopScreen) {
    constexpr int TitleBarAndFrame = 40;
    // The height passed in is 736, the screen less a panel of 32. The limit of 700 below is
    // tighter still, and the 40 allows for the title bar and frame that the size leaves out.
    const QSize size = ExploreWindow::PreferredSize(QRect(0, 0, 1366, 768 - 32));
    EXPECT_LE(size.width() + TitleBarAndFrame, 1366);
    EXPECT_LE(size.height() + TitleBarAndFrame, 700);

    ExploreWindow* explore = OpenExplore();
    explore->resize(size);
    explore->showRoutine({10, 20});
    ASSERT_TRUE(WaitForSurvey(explore));
    // Lets the layout settle after the new contents arrive, so that the sizes below are the final
    // ones.
    QApplication::processEvents();
    EXPECT_EQ(explore->size(), size); // nothing in it asks for more

    const QTableView* table = explore->Attractors;
    const QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < AttractorModel::ColumnCount; ++column) {
        SCOPED_TRACE(column);
        // The right edge of each column must lie within the visible part, so no sideways scrolling
        // is needed.
        EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
                  table->viewport()->width());
    }
    // Counts are never cut short.
    const auto* model = static_cast<const AttractorModel*>(table->model());
    for (int row = 0; row < model->rowCount(); ++row) {
        // Measured in the table's own font. The comparison is strict because a cell needs some
        // room beside its text; a text as wide as its column would be cut.
        EXPECT_LT(table->fontMetrics().horizontalAdvance(model->text(row, AttractorModel::Starts)),
                  header->sectionSize(AttractorModel::Starts));
    }
    // Twenty-eight step counts: the bars lie, one under another, all in view.
    EXPECT_TRUE(explore->Chart->isLying());
    // A fatal check, as the loop below would pass without testing anything if there were no bars.
    ASSERT_EQ(explore->Chart->bars().size(), 28);
    for (const QAbstractButton* bar : explore->Chart->bars()) {
        // geometry() is relative to the bar's parent, so this comparison holds while the bars are
        // direct children of the chart.
        EXPECT_TRUE(explore->Chart->rect().contains(bar->geometry())) << bar->text().toStdString();
    }
}

// A screen reader speaks what a sighted user reads, not a name for it.
TEST_F(ExploreWindowTest, TheSummaryAndProgressAreSpokenAsShown) {
    ExploreWindow* explore = OpenExplore();
    // Asks through Qt's accessibility interface, as a screen reader does, rather than reading a
    // property of the widget.
    const auto spoken = [](QWidget* widget, QAccessible::Text text) {
        return QAccessible::queryAccessibleInterface(widget)->text(text);
    };
    EXPECT_TRUE(explore->Summary->text().startsWith("Base 10, 4 digits: 10,000 starting values"));
    EXPECT_EQ(spoken(explore->Summary, QAccessible::Name), explore->Summary->text());

    explore->showRoutine({10, 20});
    // Waits for the progress to appear instead of expecting it at once. It must show while the
    // survey runs, so the routine chosen here has to be a long one.
    ASSERT_TRUE(QTest::qWaitFor([explore] { return explore->Progress->isVisible(); }, 10000));
    EXPECT_TRUE(spoken(explore->Progress, QAccessible::Description)
                    .startsWith(QString::fromUtf8("Surveying Base 10, 20 digits \u2026 ")));
    ASSERT_TRUE(WaitForSurvey(explore));
    // Asked again after the routine has changed, so a spoken name set once when the window was
    // built would fail.
    EXPECT_EQ(spoken(explore->Summary, QAccessible::Name), explore->Summary->text());

    explore->Follow->setText("3524");
    EXPECT_EQ(spoken(explore->PathView, QAccessible::Description),
              explore->PathView->toPlainText());
}

// Beyond the survey's limits there is no survey, but any number's path.
// Past the survey's counts the cycles are still listed, without counts to
// show, chart or save; past the cycles' limits a path can still be followed.
TEST_F(ExploreWindowTest, PastTheSurveyTheCyclesAndPastThemFollowStillWork) {
    ExploreWindow* explore = OpenExplore();
    Choose(explore, 10, 60);
    ASSERT_TRUE(WaitForSurvey(explore));
    EXPECT_EQ(explore->routine(), (Routine{10, 60}));
    EXPECT_EQ(explore->Summary->text(),
              "Base 10, 60 digits: 11,845 attractors; starting values are counted up to 51 digits");
    const QAbstractItemModel* cycles = explore->Attractors->model();
    ASSERT_EQ(cycles->rowCount(), 11845);
    // The first attractor is zero, written out with all 60 digits.
    EXPECT_EQ(cycles->index(0, AttractorModel::Members).data().toString(), QString(60, '0'));
    // The members are joined by arrows, so a cycle of three has two arrows and the length is their
    // number plus one.
    EXPECT_EQ(cycles->index(1, AttractorModel::Length).data().toString().toInt(),
              cycles->index(1, AttractorModel::Members).data().toString().count(QChar(0x2192)) + 1);
    for (const int counted :
         {AttractorModel::Starts, AttractorModel::Share, AttractorModel::MostSteps}) {
        // The columns are hidden, not left empty, so no one takes a blank for a count of nothing.
        EXPECT_TRUE(explore->Attractors->isColumnHidden(counted));
    }
    EXPECT_FALSE(explore->Chart->isVisible());
    EXPECT_FALSE(explore->SaveButton->isEnabled());

    Choose(explore, 10, 500);
    // 500 digits is past the limit for cycles, so no survey may start, not even for a moment, and
    // the attractor table must be emptied of the rows for 60 digits.
    EXPECT_FALSE(explore->isSurveying());
    EXPECT_TRUE(explore->Summary->text().startsWith(
        "Base 10 goes up to 101 digits for its cycles, not 500."));
    EXPECT_EQ(explore->Attractors->model()->rowCount(), 0);
    // Fifty digits in a routine of 500: the field must take every one, and a value shorter than
    // the routine still has a path.
    const QString value = QStringLiteral("31415926535897932384626433832795028841971693993751");
    explore->Follow->setFocus();
    QTest::keyClicks(explore->Follow, value);
    EXPECT_EQ(
        explore->PathView->toPlainText(),
        QString::fromStdString(PathText(FollowPath({10, 500}, value.toStdString()))).trimmed());

    Choose(explore, 10, 5); // back within the limits: surveyed again, counts and all
    EXPECT_TRUE(explore->SaveButton->isEnabled());
    EXPECT_EQ(explore->Attractors->model()->rowCount(), 4);
    EXPECT_FALSE(explore->Attractors->isColumnHidden(AttractorModel::Starts));
    EXPECT_TRUE(explore->Chart->isVisible());
}

TEST_F(ExploreWindowTest, SaveWritesTheSurveyWithLargeCountsAsText) {
    // Takes the place of the save dialog until the test ends. Without it the click on Save would
    // not get its answer from this test.
    FakeUser user;
    QTemporaryDir folder;
    ExploreWindow* explore = OpenExplore();
    Choose(explore, 2, 60); // 2^60 starting values: beyond what a spreadsheet number holds
    ASSERT_EQ(explore->routine(), (Routine{2, 60}));
    const QString path = folder.filePath("survey.xlsx");
    // Must be set before the click, since an empty answer counts as Cancel and no file would be
    // written.
    user.answer = path;
    QTest::mouseClick(explore->SaveButton, Qt::LeftButton);
    // Fatal, because a failed save leaves no file for the checks below to read.
    ASSERT_TRUE(errors.shown.isEmpty()) << errors.shown.join('\n').toStdString();

    const Survey survey = SurveyRoutine({2, 60});
    EXPECT_EQ(SheetNames(path.toStdString()), (std::vector<QString>{"Attractors", "Steps"}));
    const Sheet attractors = ReadSheet(path.toStdString(), 1);
    EXPECT_EQ(attractors.at("C1").text, "Starting values");
    for (std::size_t i = 0; i < survey.Attractors.size(); ++i) {
        // Row 1 holds the headings, so the first attractor is in row 2.
        const QString row = QString::number(i + 2);
        const SheetCell& starts = attractors.at("C" + row);
        EXPECT_EQ(starts.text.toStdString(), survey.Attractors[i].Starts.ToString());
        // Spreadsheet numbers keep 15 significant digits, so a count of up to 15 digits is a
        // number and a longer one is text. All 2^60 starting values together make a number of 19
        // digits, which would lose its last digits if stored as a number.
        EXPECT_EQ(starts.isNumber, starts.text.size() <= 15) << starts.text.toStdString();
    }
    const Sheet steps = ReadSheet(path.toStdString(), 2);
    EXPECT_EQ(steps.at("A2").text, "1");
    QString totalColumn;
    // Looks the column up by its heading, so the test does not depend on how many columns stand
    // before it. A heading in F1 gives F, and the total is then read from F2.
    for (const auto& [reference, cell] : steps.cells) {
        if (cell.text == "Total" && reference.endsWith("1") && reference.size() <= 3) {
            totalColumn = reference.chopped(1);
        }
    }
    // Row 2 is the row for one step, as A2 showed, so its total must be all the starting values
    // that need exactly one.
    EXPECT_EQ(steps.at(totalColumn + "2").text.toStdString(), survey.Steps.at(1).ToString());
}

TEST_F(ExploreWindowTest, TabVisitsEveryControlInReadingOrder) {
    ExploreWindow* explore = OpenExplore();
    QList<QWidget*> expected;
    // The list starts after Base, which has the focus first, and ends with Base, so the order must
    // also close into a ring. The Cancel button is not in it: it is hidden while no survey runs,
    // and Tab passes over hidden widgets.
    expected << explore->Digits << explore->ColourChoice << explore->PractiseButton
             << explore->DemonstrateButton << explore->AtlasButton << explore->SaveButton
             << explore->Map << explore->Attractors;
    // The bars are one stop, as radio buttons are; the arrow keys go along them.
    expected << explore->Chart->bars().front() << explore->Follow << explore->PathView
             << explore->Base;
    explore->Base->setFocus();
    for (QWidget* next : expected) {
        // Sent to whichever widget has the focus, so a control that keeps the Tab key for itself
        // would stop the walk there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
    }
    QList<QWidget*> named;
    // accessibleName() returns only a name that was set. The buttons are not listed because their
    // own text is spoken.
    named << explore->Base << explore->Digits << explore->Map << explore->Attractors
          << explore->Follow << explore->PathView;
    for (QWidget* control : named) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
    }
}

// Practise this routine: the routine shown, within bases 2 to 16 and up to 6
// digits, asked for of the main window.
TEST_F(ExploreWindowTest, OffersPracticeOnTheRoutineShownWhereItCan) {
    ExploreWindow* explore = OpenExplore();
    std::vector<Routine> asked;
    // With no receiver object the lambda runs directly inside the signal, so the list is filled by
    // the time the click returns.
    QObject::connect(explore, &ExploreWindow::practiseRequested,
                     [&asked](const Routine& routine) { asked.push_back(routine); });
    explore->Base->setValue(12);
    // Setting the box is not taken to change the routine at once, so the test waits for it. The
    // button is judged only when the new routine is the one shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return explore->routine() == Routine{12, 4}; }));
    ASSERT_TRUE(explore->PractiseButton->isEnabled());
    QTest::mouseClick(explore->PractiseButton, Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (Routine{12, 4}));
    // One above the highest base Practice takes. The digits stay at 4, so the base alone must
    // disable the button.
    explore->Base->setValue(17);
    ASSERT_TRUE(QTest::qWaitFor([&] { return explore->routine() == Routine{17, 4}; }));
    EXPECT_FALSE(explore->PractiseButton->isEnabled());
}

TEST_F(ExploreWindowTest, CtrlCCopiesTheMapAsAPicture) {
    ExploreWindow* explore = OpenExplore();
    // Emptied first, so a picture left from earlier cannot pass for the new one.
    QApplication::clipboard()->clear();
    QTest::keyClick(explore->Map, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());
    // The picture must hold the chart as well as the map, so it is at least as high as the two
    // together.
    EXPECT_GE(copied.height(), explore->Map->height() + explore->Chart->height());
}

// The atlas: its cells the census's, filled as found, readable, and one
// chosen from the keyboard opens its routine in Explore.
TEST_F(ExploreWindowTest, TheAtlasShowsEveryRoutineInReachAndOpensOne) {
    ExploreWindow* explore = OpenExplore();
    QTest::mouseClick(explore->AtlasButton, Qt::LeftButton);
    AtlasWindow* atlas = explore->Atlas();
    ASSERT_NE(atlas, nullptr);
    // The cells fill in while events run. This allows two minutes for the whole atlas, and the
    // checks below need it complete.
    ASSERT_TRUE(QTest::qWaitFor([atlas] { return atlas->IsComplete(); }, 120000));
    const QAbstractItemModel* cells = atlas->Cells->model();
    ASSERT_EQ(cells->rowCount(), HighestBase - LowestBase + 1);
    // Row 0 is base 2 and column 0 is one digit, so base 10 with 4 digits is row 8, column 3.
    const auto cell = [cells](int base, int digits) { return cells->index(base - 2, digits - 1); };
    EXPECT_EQ(cell(10, 4).data().toString(), QString::fromUtf8("2\u2022")); // 6174 takes all
    EXPECT_EQ(cell(10, 5).data().toString(), "4");
    for (const Routine routine : {Routine{7, 9}, Routine{16, 6}, Routine{3, 30}}) {
        const CycleCensus census = CountCycles(routine);
        const QString count = QString::number(census.Cycles);
        const QString shown = cell(routine.Base, routine.Digits).data().toString();
        // Only the count is compared with the census, so the dot that may follow it is accepted
        // either way.
        EXPECT_TRUE(shown == count || shown == count + QString::fromUtf8("\u2022"))
            << RoutineName(routine);
    }
    EXPECT_TRUE(atlas->Status->text().startsWith("Every routine in reach found"))
        << atlas->Status->text().toStdString();
    for (int row = 0; row < cells->rowCount(); ++row) {
        for (int column = 0; column < cells->columnCount(); ++column) {
            const QVariant background = cells->index(row, column).data(Qt::BackgroundRole);
            if (background.isValid()) {
                // 4.5 is the least contrast the WCAG guidelines ask for normal text, here black on
                // the cell's colour. Cells without a background colour are passed over. The check
                // is fatal, so one bad colour is reported once and not for every cell that has it.
                ASSERT_GE(ContrastRatio(background.value<QColor>(), Qt::black), 4.5)
                    << row << " " << column;
            }
        }
    }
    atlas->Cells->setFocus();
    atlas->Cells->setCurrentIndex(cell(12, 3));
    QTest::keyClick(atlas->Cells, Qt::Key_Return);
    // Read without a wait, as a routine with 12 * 12 * 12 = 1728 starting values is surveyed at
    // once.
    EXPECT_EQ(explore->routine(), (Routine{12, 3}));
}

} // namespace
