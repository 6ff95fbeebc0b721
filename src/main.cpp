#include "cli/CommandLine.h"
#include "pictures/Pictures.h"
#include "ui/ErrorDisplay.h"
#include "ui/MainUnit.h"

#include <QApplication>

namespace {

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

int OpenWindow(int argc, char* argv[], const CommandLineRequest& request) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numora"));
    QGuiApplication::setDesktopFileName(QStringLiteral(NUMORA_APP_ID));
    // Every window, message boxes and the file dialog included, carries it.
    QApplication::setWindowIcon(DishAntennaIcon());
    try {
        TMainForm MainForm(request.mode);
        MainForm.show();
        QApplication::exec();
        return 0;
    } catch (...) {
        ErrorDisplay::ShowCurrentException();
        return 1;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationVersion(QStringLiteral(NUMORA_VERSION));
    const CommandLineRequest request = ParseCommandLine(ArgumentsOf(argc, argv));
    if (request.action == CommandLineRequest::Action::OpenWindow) {
        return OpenWindow(argc, argv, request);
    }
    // No window, so no display needed: this works over ssh and in containers.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Numora"));
    return RunWithoutWindow(request);
}
