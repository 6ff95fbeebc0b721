#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // No display needed, and the same fonts and sizes everywhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numora"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
