#include "cli/CommandLine.h"
#include "language/QtCatalogue.h"
#include "pictures/Pictures.h"
#include "ui/shared/ErrorDisplay.h"
#include "ui/table/MainUnit.h"

#include <QApplication>
#include <cstdio>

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
    InstallLanguage();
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
    LoadSystemLanguage();
    const CommandLineRequest request = ParseCommandLine(ArgumentsOf(argc, argv));
    if (request.action == CommandLineRequest::Action::OpenWindow) {
        return OpenWindow(argc, argv, request);
    }
    // No window, so no display needed: this works over ssh and in containers.
    // A PDF file needs fonts, so Qt Gui, but on a platform that draws off
    // screen.
    using Action = CommandLineRequest::Action;
    if (request.action == Action::Pdf || request.action == Action::Worksheet) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's remarks on setting up its platform (no runtime folder, say)
        // are no news to someone writing a file; its errors still show.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg) {
                std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
            }
        });
        QGuiApplication application(argc, argv);
        InstallLanguage();
        QCoreApplication::setApplicationName(QStringLiteral("Numora"));
        return RunWithoutWindow(request);
    }
    QCoreApplication application(argc, argv);
    InstallLanguage();
    QCoreApplication::setApplicationName(QStringLiteral("Numora"));
    return RunWithoutWindow(request);
}
