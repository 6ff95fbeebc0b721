#include "CommandLine.h"

#include "errors/ErrorText.h"
#include "export/TableWorkbook.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>

namespace {

const QString DigitsOption = QStringLiteral("digits");
const QString SaveOption = QStringLiteral("save");
const QString HelpOption = QStringLiteral("help");
// Qt's own help option also offers --help-all, "including Qt specific
// options", which it prints only for an application that lets Qt parse the
// command line. It is still understood, as --help, but no longer offered.
const QString HelpAllOption = QStringLiteral("help-all");

// "3 or 4": the digit counts the table has a mode for.
QString DigitCounts() {
    QStringList counts;
    for (const TMode& mode : Modes) {
        counts << QString::number(mode.DigitCount);
    }
    return counts.join(QStringLiteral(" or "));
}

// Options QApplication takes for itself; the parser must not call them
// unknown, and they mean nothing to a save without a window.
const char* const QtOptionsWithValue[] = {"style",
                                          "stylesheet",
                                          "platform",
                                          "platformtheme",
                                          "platformpluginpath",
                                          "plugin",
                                          "display",
                                          "qwindowgeometry",
                                          "geometry",
                                          "qwindowtitle",
                                          "qwindowicon",
                                          "session",
                                          "name",
                                          "title"};
const char* const QtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Tabulates the Kaprekar routine for three- and four-digit numbers.\n"
                       "Without options, opens the window with the four-digit table."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({{QStringLiteral("?"), QStringLiteral("h"), HelpOption},
                      QStringLiteral("Displays help on commandline options.")});
    QCommandLineOption helpAll(HelpAllOption);
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(helpAll);
    parser.addVersionOption();
    parser.addOption({SaveOption,
                      QStringLiteral("Write the table to the workbook <file> (.xlsx) and exit, "
                                     "without opening a window."),
                      QStringLiteral("file")});
    parser.addOption({DigitsOption,
                      QStringLiteral("The table of <n>-digit numbers: %1 (default %2).")
                          .arg(DigitCounts())
                          .arg(DefaultMode.DigitCount),
                      QStringLiteral("n")});
    for (const char* name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The mode whose digit count is written exactly so: no sign, space or zero.
const TMode* ModeWritten(const QString& digits) {
    for (const TMode& mode : Modes) {
        if (QString::number(mode.DigitCount) == digits) {
            return &mode;
        }
    }
    return nullptr;
}

CommandLineRequest BadUsage(const QString& problem) {
    CommandLineRequest request;
    request.action = CommandLineRequest::Action::BadUsage;
    request.problem = problem;
    return request;
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CommandLineRequest ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(arguments)) {
        return BadUsage(parser.errorText());
    }
    CommandLineRequest request;
    if (parser.isSet(HelpOption) || parser.isSet(HelpAllOption)) {
        request.action = CommandLineRequest::Action::ShowHelp;
        return request;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        request.action = CommandLineRequest::Action::ShowVersion;
        return request;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return BadUsage(QStringLiteral("Unexpected argument '%1'.")
                            .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(DigitsOption)) {
        const QString digits = parser.value(DigitsOption);
        const TMode* mode = ModeWritten(digits);
        if (mode == nullptr) {
            return BadUsage(
                QStringLiteral("--digits must be %1, not '%2'.").arg(DigitCounts(), digits));
        }
        request.mode = *mode;
    }
    if (parser.isSet(SaveOption)) {
        request.savePath = parser.value(SaveOption);
        if (request.savePath.isEmpty()) {
            return BadUsage(QStringLiteral("--save needs a file name."));
        }
        request.action = CommandLineRequest::Action::Save;
    }
    return request;
}

int RunWithoutWindow(const CommandLineRequest& request) {
    using Action = CommandLineRequest::Action;
    switch (request.action) {
    case Action::ShowHelp: {
        QCommandLineParser parser;
        DescribeOptions(parser);
        Print(stdout, parser.helpText());
        return 0;
    }
    case Action::ShowVersion:
        Print(stdout, QStringLiteral("numora %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    case Action::BadUsage:
        Print(stderr, QStringLiteral("numora: %1 See 'numora --help'.\n").arg(request.problem));
        return 2;
    case Action::Save:
        try {
            TPopulation population;
            ComputeMode(population, request.mode);
            SaveTableWorkbook(population, request.savePath.toStdString());
            return 0;
        } catch (const std::exception& error) {
            // The same words the window's error box would show.
            Print(stderr, QString::fromStdString(ErrorText(error.what()) + '\n'));
            return 1;
        }
    case Action::OpenWindow:
        break;
    }
    return 0;
}
