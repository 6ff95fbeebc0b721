#include "UiTestSupport.h"
#include "language/QtCatalogue.h"
#include "practice/HandIn.h"
#include "practice/PracticeSet.h"
#include "ui/classview/ClassWindow.h"
#include "ui/practice/PracticeWindow.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// On a 1366 × 768 screen, as many a school's laptops have, in every
// language the program speaks and the pseudo language that runs longest:
// every text shown whole in the room the window gives it.
class TextFitTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
        LoadLanguage({QString::fromLatin1(GetParam())}, QStringLiteral(NUMORA_CATALOGUES));
        InstallLanguage();
    }
    void TearDown() override { LoadLanguage({QStringLiteral("en")}, QString()); }

    // A label shown whole: a wrapped one as high as its lines at its width,
    // any other as wide as its text.
    static void ExpectWhole(const QWidget* window) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || label->text().isEmpty()) {
                continue;
            }
            SCOPED_TRACE(label->text().toStdString());
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            } else {
                EXPECT_GE(label->width(), label->sizeHint().width());
                EXPECT_GE(label->height(), label->sizeHint().height());
            }
        }
    }

    NothingKept nothingKept;
};

TEST_P(TextFitTest, PracticeHandedInShowsEveryTextWhole) {
    PracticeWindow practice(FourDigits, 10, 7);
    practice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&practice));
    QTest::mouseClick(practice.HandInButton, Qt::LeftButton);
    ASSERT_TRUE(practice.NumberRow->isVisible());
    QTest::qWait(10);
    {
        SCOPED_TRACE("asked for the number");
        ExpectWhole(&practice);
    }
    QTest::keyClicks(practice.PupilNumber, QStringLiteral("17"));
    QTest::keyClick(practice.PupilNumber, Qt::Key_Return);
    ASSERT_TRUE(practice.HandInBox->isVisible());
    QTest::qWait(10);
    SCOPED_TRACE("with the code");
    ExpectWhole(&practice);
}

// A pupil's work with a mistake of several kinds, so the class's table of
// mistakes has a row of each with its sentence.
std::string CodeWithMistakes() {
    PracticeSet set({10, 4}, 4, 7);
    const RightStep first = StepFrom(set.Of(), set.Current().Number());
    set.Step(first.SmallestFirst, first.SmallestFirst, first.Difference); // not in order
    set.Step(first.LargestFirst, first.SmallestFirst, "0000");            // a wrong difference
    set.Done();                                                           // too soon
    while (!set.Current().Ended()) {
        const RightStep step = StepFrom(set.Of(), set.Current().Number());
        set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
    }
    set.Done();
    set.Steps("1"); // the wrong count
    return HandInCode(HandInOf(set, 17));
}

TEST_P(TextFitTest, TheClassShowsEveryMistakesSentenceWhole) {
    ClassWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Codes->setPlainText(QString::fromStdString(CodeWithMistakes()));
    window.AddClick();
    ASSERT_EQ(window.Record().Entries().size(), 1u);
    QTest::qWait(10);
    ExpectWhole(&window);
    const QTableWidget* kinds = window.Kinds;
    ASSERT_GE(kinds->rowCount(), 3);
    const int viewport = kinds->viewport()->height();
    const QHeaderView* header = kinds->horizontalHeader();
    const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < kinds->columnCount(); ++column) {
        const QString said = kinds->horizontalHeaderItem(column)->text();
        SCOPED_TRACE(said.toStdString());
        // Every header's words within the header, wrapped at its column.
        const QRect needed =
            QFontMetrics(header->font())
                .boundingRect(QRect(0, 0, header->sectionSize(column) - 2 * headerMargin, 10000),
                              Qt::TextWordWrap, said);
        EXPECT_GE(header->height(), needed.height());
        EXPECT_LE(needed.width(), header->sectionSize(column) - 2 * headerMargin);
    }
    for (int row = 0; row < kinds->rowCount(); ++row) {
        SCOPED_TRACE(row);
        // Taller than the view, a row would show a slice of its middle
        // and never its whole sentence, however far it is scrolled.
        EXPECT_LE(kinds->rowHeight(row), viewport);
        for (int column = 0; column < kinds->columnCount(); ++column) {
            const QTableWidgetItem* item = kinds->item(row, column);
            SCOPED_TRACE(item->text().toStdString());
            const QFontMetrics metrics(kinds->font());
            // The cell's text wrapped at its column, less the cell's margins.
            const int margin =
                kinds->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, kinds) + 1;
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, kinds->columnWidth(column) - 2 * margin, 10000),
                                     Qt::TextWordWrap, item->text());
            EXPECT_GE(kinds->rowHeight(row), needed.height());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest,
                         ::testing::Values("en", "de-DE", "es-ES", "fr-FR", "pt-BR", "hi-IN",
                                           "mr-IN", "zh-CN", "en-XA"),
                         [](const auto& language) {
                             std::string name = language.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
