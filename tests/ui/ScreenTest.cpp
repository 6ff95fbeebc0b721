#include "UiTestSupport.h"
#include "language/QtCatalogue.h"
#include "ui/atlas/AtlasWindow.h"
#include "ui/classview/ClassWindow.h"
#include "ui/demonstrate/DemonstrateWindow.h"
#include "ui/explore/ExploreWindow.h"
#include "ui/practice/PracticeWindow.h"
#include "ui/shared/ScreenFit.h"
#include "ui/table/InfoUnit.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The outer rectangle asked for, the available area, where it goes.
TEST(FitOuterTest, KeepsItsPlaceWhereItFitsElseComesInside) {
    const struct {
        QRect outer, available, placed;
    } cases[] = {
        {{395, 140, 780, 600}, {0, 0, 1920, 1080}, {395, 140, 780, 600}}, // fits: stays
        {{395, 140, 780, 600}, {0, 0, 1024, 768}, {244, 140, 780, 600}},  // in from the right
        {{395, 140, 780, 600}, {0, 0, 1366, 740}, {395, 140, 780, 600}},
        {{395, 140, 780, 600}, {0, 28, 1024, 700}, {244, 128, 780, 600}}, // a panel above, below
        {{-50, -20, 640, 480}, {0, 28, 1024, 740}, {0, 28, 640, 480}},    // off the top left
        {{100, 100, 1024, 768}, {0, 0, 1024, 740}, {0, 0, 1024, 740}},    // larger: no larger
        {{395, 140, 780, 600}, {1024, 0, 800, 600}, {1024, 0, 780, 600}}, // a second screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer.x() << "," << c.outer.y() << " in "
                                        << c.available.width() << "x" << c.available.height());
        EXPECT_EQ(FitOuter(c.outer, c.available), c.placed);
    }
}

// On a 1024 × 768 screen (this program's tests start on one, with a
// window frame), in English and in the languages that run longest.
class ScreenTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
        LoadLanguage({QString::fromLatin1(GetParam())}, QStringLiteral(NUMORA_CATALOGUES));
        InstallLanguage();
    }
    void TearDown() override { LoadLanguage({QStringLiteral("en")}, QString()); }

    // Within the available area, frame and all, and room for what it holds:
    // nothing squeezed below its least size.
    static void ExpectOnScreen(QWidget* window) {
        ASSERT_NE(window, nullptr) << "no window";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(10);
        SCOPED_TRACE(window->metaObject()->className());
        const QRect available = window->screen()->availableGeometry();
        EXPECT_TRUE(available.contains(window->frameGeometry()))
            << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "x" << window->frameGeometry().height();
        const QSize least = window->minimumSizeHint();
        EXPECT_LE(least.width(), window->width());
        EXPECT_LE(least.height(), window->height());
    }

    NothingKept nothingKept;
};

TEST_P(ScreenTest, EveryWindowComesUpInsideTheScreen) {
    ErrorRecorder errors;
    TMainForm form;
    form.show();
    ExpectOnScreen(&form);
    EXPECT_EQ(form.frameGeometry(), QRect(244, 140, 780, 600)); // 780 × 600 with its frame
    EXPECT_LT(form.size().height(), 600);

    QTest::mouseClick(form.AboutButton, Qt::LeftButton);
    TInfoForm* about = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        about = about != nullptr ? about : qobject_cast<TInfoForm*>(window);
    }
    ExpectOnScreen(about);
    QTest::mouseClick(form.ExploreButton, Qt::LeftButton);
    ExpectOnScreen(form.Explore());
    QTest::mouseClick(form.Explore()->AtlasButton, Qt::LeftButton);
    ExpectOnScreen(form.Explore()->Atlas());
    QTest::mouseClick(form.PracticeButton, Qt::LeftButton);
    ExpectOnScreen(form.Practice());
    QTest::mouseClick(form.ClassButton, Qt::LeftButton);
    ExpectOnScreen(form.Class());
    QTest::mouseClick(form.DemonstrateButton, Qt::LeftButton);
    ExpectOnScreen(form.findChild<DemonstrateWindow*>());
    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    ExpectOnScreen(form.PrintWindow());
    EXPECT_TRUE(errors.shown.isEmpty()) << errors.shown.join(QLatin1Char('\n')).toStdString();

    // Practice grown by a code handed in, low on the right where the user
    // put it: still inside.
    PracticeWindow* practice = form.Practice();
    practice->move(500, 300);
    QTest::mouseClick(practice->HandInButton, Qt::LeftButton);
    practice->PupilNumber->setText(QStringLiteral("17"));
    QTest::keyClick(practice->PupilNumber, Qt::Key_Return);
    ASSERT_TRUE(practice->HandInBox->isVisible());
    ExpectOnScreen(practice);
    form.PrintWindow()->close();
}

// The heading says the starting number whatever else the row holds: the
// number asked for, the code handed in.
TEST_P(ScreenTest, PracticeNeverHidesTheExercisesHeading) {
    PracticeWindow practice(FourDigits, 10, 7);
    practice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&practice));
    const QString start = QString::fromStdString(practice.Exercises()[0].Start());
    ASSERT_TRUE(practice.Heading->text().contains(start));
    for (const char* asked : {"", "17"}) {
        SCOPED_TRACE(asked);
        practice.PupilNumber->setText(QString::fromLatin1(asked));
        QTest::mouseClick(practice.HandInButton, Qt::LeftButton);
        ASSERT_TRUE(practice.NumberRow->isVisible());
        QTest::qWait(10);
        const QLabel* heading = practice.Heading;
        ASSERT_TRUE(heading->isVisible());
        const QRect where(heading->mapTo(&practice, QPoint(0, 0)), heading->size());
        EXPECT_TRUE(practice.rect().contains(where));
        // All its words in the room it has: as wide as a line of them needs,
        // as high as its lines need at that width, nothing of the window
        // squeezed below its least size.
        EXPECT_GE(heading->width(), heading->minimumSizeHint().width());
        EXPECT_GE(heading->height(), heading->heightForWidth(heading->width()));
        EXPECT_GE(practice.width(), practice.minimumSizeHint().width());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTest,
                         ::testing::Values("en", "de-DE", "fr-FR", "pt-BR", "en-XA"),
                         [](const auto& language) {
                             std::string name = language.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
