#pragma once

#include <QString>
#include <QStringList>

// What Numora is asked to do from its command line:
//   numora                         opens the window
//   numora --digits 3              opens it in three-digit mode
//   numora --save FILE [--digits N] writes that mode's workbook, no window
//   numora --help | --version
struct CommandLineRequest {
    enum class Action { OpenWindow, Save, ShowHelp, ShowVersion, BadUsage };

    Action action = Action::OpenWindow;
    int digits = 4;
    QString savePath;
    QString problem; // for BadUsage: what is wrong, in one sentence
};

// `arguments` as the program got them, its own name first. Qt's own window
// options (-style, -platform, ...) are let through for the window to use.
CommandLineRequest ParseCommandLine(const QStringList& arguments);

// Carries out a request that needs no window: prints help, the version or
// what is wrong, or saves the workbook. Needs a QCoreApplication, no
// display. Returns the exit code: 0 done, 1 the save failed, 2 bad usage.
int RunWithoutWindow(const CommandLineRequest& request);

// The workbook of one mode, cell for cell as Save in the window writes it.
// Throws std::runtime_error "Cannot save <path>: <reason>" on failure.
void SaveTable(int digits, const QString& path);
