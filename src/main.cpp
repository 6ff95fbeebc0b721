#include "ui/ErrorDisplay.h"
#include "ui/MainUnit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numora"));
    try {
        TMainForm MainForm;
        MainForm.show();
        QApplication::exec();
        return 0;
    } catch (...) {
        ErrorDisplay::ShowCurrentException();
        return 1;
    }
}
