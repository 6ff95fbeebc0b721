// The yardstick for start-up: an empty 780 x 600 window built with the same
// Qt, doing nothing but showing itself.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain"));
    window.setFixedSize(780, 600);
    window.show();
    return QApplication::exec();
}
