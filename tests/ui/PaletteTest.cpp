/*
 * Builds the windows under a light and a dark desktop palette and measures the contrast of their
 * texts and of the floppy picture. A scoped object swaps the application palette, and the windows
 * are created while it is in force, so they pick their colours from it. Separate tests cover sharp
 * icons on dense screens and the window icons.
 */
#include "UiTestSupport.h"
#include "pictures/Contrast.h"
#include "pictures/Pictures.h"
#include "ui/explore/ExploreWindow.h"
#include "ui/table/InfoUnit.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>

namespace {

// Pairs light text with dark backgrounds for windows, fields and buttons.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(35, 38, 41));
    dark.setColor(QPalette::WindowText, QColor(232, 230, 227));
    dark.setColor(QPalette::Base, QColor(27, 30, 32));
    dark.setColor(QPalette::Text, QColor(232, 230, 227));
    dark.setColor(QPalette::Button, QColor(49, 54, 59));
    dark.setColor(QPalette::ButtonText, QColor(232, 230, 227));
    return dark;
}

// Runs with `palette` as the desktop's, and puts the old one back.
class DesktopPalette {
public:
    // The old palette is saved in the initializer, before the body replaces it.
    explicit DesktopPalette(const QPalette& palette) : m_previous(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(m_previous); }
    // A copy would put the palette back a second time, at the wrong moment, so copying is ruled
    // out.
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

private:
    QPalette m_previous;
};

TEST(PaletteTest, EveryTextReadsOnALightAndADarkDesktop) {
    const std::pair<const char*, QPalette> desktops[] = {
        {"light", QApplication::style()->standardPalette()},
        {"dark", DarkPalette()},
    };
    for (const auto& [name, palette] : desktops) {
        SCOPED_TRACE(name);
        // Declared before the windows, so they are destroyed first and the old palette returns
        // only afterwards.
        DesktopPalette desktop(palette);
        TMainForm form;
        form.show();

        const QPalette header = form.DataSG->horizontalHeader()->palette();
        const QColor red = header.color(QPalette::ButtonText);
        EXPECT_GE(ContrastRatio(red, header.color(QPalette::Button)), 4.5);
        // Hue 0 is red at any lightness, so the shade may adapt to the background; a grey would
        // give -1.
        EXPECT_EQ(red.hslHue(), 0);
        EXPECT_TRUE(form.DataSG->horizontalHeader()->font().bold());

        const QPalette info = form.InfoPanel->palette();
        EXPECT_GE(ContrastRatio(info.color(QPalette::WindowText), info.color(QPalette::Window)),
                  7.0);
        // White is demanded on a light desktop only; on a dark one the contrast alone counts.
        if (!IsDark(palette)) {
            EXPECT_EQ(info.color(QPalette::Window), QColor(Qt::white));
        }

        // Explore's placeholder reads on the field, as any text does.
        ExploreWindow explore(nullptr);
        const QPalette follow = explore.Follow->palette();
        EXPECT_GE(
            ContrastRatio(follow.color(QPalette::PlaceholderText), follow.color(QPalette::Base)),
            4.5);

        TInfoForm about;
        const QPalette memo = about.Memo->palette();
        EXPECT_GE(ContrastRatio(memo.color(QPalette::Text), memo.color(QPalette::Base)), 7.0);
        EXPECT_TRUE(about.Memo->font().bold());

        // The floppy's outline stands off the button it sits on.
        const QImage floppy = FloppyDiskIcon().pixmap(16).toImage();
        // Column 1 at half height lies on the outline at the left of the 16-pixel picture.
        EXPECT_GE(ContrastRatio(floppy.pixelColor(1, 8), palette.color(QPalette::Button)), 3.0);
    }
}

TEST(PaletteTest, PicturesAreDrawnForTheScreensPixelDensity) {
    for (const QIcon& icon : {DishAntennaIcon(), FloppyDiskIcon()}) {
        // 16 logical pixels at a ratio of 2 need 32 real ones each way; a picture merely drawn at
        // 16 would fail the size check.
        const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(sharp.size(), QSize(32, 32));
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    }
}

TEST(PaletteTest, EveryWindowCarriesTheProgramsIcon) {
    TInfoForm about;
    TPopulation population;
    ExploreWindow explore(&population);
    EXPECT_FALSE(about.windowIcon().isNull());
    EXPECT_FALSE(explore.windowIcon().isNull());
}

} // namespace
