// The desktop's Host window serving a class on 127.0.0.1, for the live
// view's lag: each time the window's table changes, the events it now
// shows are noted with the time, and at the end written one a line,
// "TOKEN<tab>NUMBER<tab>MICROSECONDS", for measure-live.sh to hold against
// the times live_load sent them.
//
//   live_view JOURNAL SECONDS SHOWN_FILE
#include "ui/classview/HostWindow.h"

#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

std::int64_t NowMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fputs("live_view JOURNAL SECONDS SHOWN_FILE\n", stderr);
        return 2;
    }
    HostWindow::SetServedAddress(QHostAddress::LocalHost);
    // On the heap: it deletes itself when closed, as quitting closes it.
    auto* window = new HostWindow(arguments[1], {{10, 4}, MostExercises, 7, {}}, 0);
    window->show();
    std::printf("Serving the class at %s\n", window->JoinAddress().toUtf8().constData());
    std::fflush(stdout);

    std::map<std::string, int> shown; // by token: the events the table shows
    QString lines;
    // As the window's table takes the record's rows: every event the
    // record held then is in the table from then on.
    const auto filled = [&] {
        const std::int64_t at = NowMicroseconds();
        for (const LiveDevice& device : window->Host().Record().Devices()) {
            int& upTo = shown[device.Token];
            for (int n = upTo + 1; n <= device.Acknowledged; ++n) {
                lines += QStringLiteral("%1\t%2\t%3\n")
                             .arg(QString::fromStdString(device.Token))
                             .arg(n)
                             .arg(at);
            }
            upTo = device.Acknowledged;
        }
    };
    QAbstractItemModel* table = window->Pupils->model();
    QObject::connect(table, &QAbstractItemModel::dataChanged, window, filled);
    QObject::connect(table, &QAbstractItemModel::rowsInserted, window, filled);
    QTimer::singleShot(arguments[2].toInt() * 1000, &application, &QApplication::quit);
    application.exec();
    QFile file(arguments[3]);
    return file.open(QIODevice::WriteOnly) && file.write(lines.toUtf8()) >= 0 ? 0 : 1;
}
