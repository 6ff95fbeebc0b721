// Long use without a display: mode switches and Finds, each painted as the
// user would see it, in every widget style this Qt offers. Prints how much
// the resident memory grew after warm-up; it should stay flat.
//
//   build/bin/long_use_memory [switches]

#include "ui/shared/NumericEdit.h"
#include "ui/table/MainUnit.h"
#include "ui/table/StringGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// One user action: a mode switch, then a Find that scrolls the table, both
// painted before the next.
void SwitchAndFind(TMainForm& form, int i) {
    QRadioButton* mode = i % 2 == 0 ? form.D3RadioButton : form.D4RadioButton;
    QTest::mouseClick(mode, Qt::LeftButton);
    form.repaint();
    QApplication::processEvents();
    form.NumIO->setText(QString::number(1 + (i * 37) % 998));
    QTest::mouseClick(form.FindButton, Qt::LeftButton);
    form.repaint();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int switches = argc > 1 ? std::stoi(argv[1]) : 1000;
    constexpr int WarmUp = 50;

    std::printf("%-10s %10s %10s %10s\n", "style", "after warm-up", "at end", "growth");
    for (const QString& name : QStyleFactory::keys()) {
        QApplication::setStyle(name);
        TMainForm form;
        form.show();
        for (int i = 0; i < WarmUp; ++i) {
            SwitchAndFind(form, i);
        }
        const double warm = ResidentMiB();
        for (int i = 0; i < switches; ++i) {
            SwitchAndFind(form, i);
        }
        const double end = ResidentMiB();
        std::printf("%-10s %10.1f MiB %7.1f MiB %7.1f MiB over %d switches and Finds\n",
                    name.toUtf8().constData(), warm, end, end - warm, switches);
    }
    return 0;
}
