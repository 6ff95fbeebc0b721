#include "CommandLine.h"

#include "export/WorkbookWriter.h"
#include "model/TableText.h"
#include "ui/ErrorDisplay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>

namespace {

const QString DigitsOption = QStringLiteral("digits");
const QString SaveOption = QStringLiteral("save");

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
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({SaveOption,
                      QStringLiteral("Write the table to the workbook <file> (.xlsx) and exit, "
                                     "without opening a window."),
                      QStringLiteral("file")});
    parser.addOption({DigitsOption,
                      QStringLiteral("The table of <n>-digit numbers: 3 or 4 (default 4)."),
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
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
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
        if (digits != QLatin1String("3") && digits != QLatin1String("4")) {
            return BadUsage(QStringLiteral("--digits must be 3 or 4, not '%1'.").arg(digits));
        }
        request.digits = digits.toInt();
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
            SaveTable(request.digits, request.savePath);
            return 0;
        } catch (const std::exception& error) {
            // The same words the window's error box would show.
            Print(stderr, ErrorDisplay::TextFor(QString::fromUtf8(error.what())) + '\n');
            return 1;
        }
    case Action::OpenWindow:
        break;
    }
    return 0;
}

void SaveTable(int digits, const QString& path) {
    TPopulation population;
    ComputeMode(population, digits == 3 ? ThreeDigits : FourDigits);
    SaveWorkbook(path.toStdString(), TableColumnCount, TableRowCount(population),
                 [&population](int column, int row, std::string& text) {
                     AppendTableText(population, column, row, text);
                 });
}
