/*
 * Turns the command line into a CommandLineRequest and carries out the requests that need no
 * window. ParseCommandLine describes the options to a Qt parser, refuses those that do not go
 * together and passes the rest to the reader for that kind of request; a mistake found on the way
 * becomes a request with the action BadUsage and a sentence for the user. RunWithoutWindow then
 * switches on the action and returns the exit status: 0 when done, 1 when the work failed, 2 for
 * bad usage. Reports are built whole as text before they are printed, so a failure while building
 * one leaves standard output empty.
 */
#include "CommandLine.h"

#include "TerminalProgress.h"
#include "checkpoint/SliceFolder.h"
#include "errors/ErrorText.h"
#include "export/TableWorkbook.h"
#include "input/RoutineArguments.h"
#include "language/Translation.h"
#include "model/QuizFiles.h"
#include "model/Worksheet.h"
#include "practice/Exercise.h"
#include "practice/RoutineSheet.h"
#include "print/Pages.h"
#include "reports/AtlasReport.h"
#include "reports/CycleReport.h"
#include "reports/SurveyReport.h"
#include "scorm/ScormPackage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace {

// The command line speaks before Qt's application object exists, so it asks
// the catalogue the language was loaded into at start-up.
QString Tr(const char* source) {
    // QT_TRANSLATE_NOOP at the callers only marks a text for the translation tools and yields it
    // unchanged; the lookup happens here. The context must be the same "CommandLine" in both
    // places, or the text is not found in the catalogue.
    return QString::fromStdString(Translate("CommandLine", source));
}

// Each name serves three times: to register the option, to ask whether it is set, and in messages
// of the form "--%1 goes only with ...". It is therefore kept without dashes.
const QString DigitsOption = QStringLiteral("digits");
const QString SaveOption = QStringLiteral("save");
const QString SurveyOption = QStringLiteral("survey");
const QString PathOption = QStringLiteral("path");
const QString CyclesOption = QStringLiteral("cycles");
const QString BaseOption = QStringLiteral("base");
const QString JsonOption = QStringLiteral("json");
const QString CheckpointOption = QStringLiteral("checkpoint");
const QString PdfOption = QStringLiteral("pdf");
const QString WorksheetOption = QStringLiteral("worksheet");
const QString ScormOption = QStringLiteral("scorm");
const QString ScormVersionOption = QStringLiteral("scorm-version");
const QString PassOption = QStringLiteral("pass");
const QString CountOption = QStringLiteral("count");
const QString SeedOption = QStringLiteral("seed");
const QString NoKeyOption = QStringLiteral("no-key");
const QString StepsOption = QStringLiteral("steps");
const QString VariantOption = QStringLiteral("variant");
const QString VariantsOption = QStringLiteral("variants");
const QString AtlasOption = QStringLiteral("atlas");
const QString BasesOption = QStringLiteral("bases");
const QString CsvOption = QStringLiteral("csv");
const QString BFilesOption = QStringLiteral("bfiles");
const QString HostClassOption = QStringLiteral("host-class");
const QString ClassOption = QStringLiteral("class");
const QString PortOption = QStringLiteral("port");
const QString BindOption = QStringLiteral("bind");
const QString CertOption = QStringLiteral("cert");
const QString KeyOption = QStringLiteral("key");
const QString HelpOption = QStringLiteral("help");
// Qt's own help option also offers --help-all, "including Qt specific
// options", which it prints only for an application that lets Qt parse the
// command line. It is still understood, as --help, but no longer offered.
const QString HelpAllOption = QStringLiteral("help-all");

// "3 or 4": the digit counts the table has a mode for.
QString DigitCounts() {
    // Built from Modes, so a mode added there shows up in the help and in the message about a
    // wrong --digits without a change here.
    QStringList counts;
    for (const TMode& mode : Modes) {
        counts << QString::number(mode.DigitCount);
    }
    return counts.join(Tr(QT_TRANSLATE_NOOP("CommandLine", " or ")));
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
// Kept apart from the list above because these take no value: registered with one, "-reverse"
// would swallow the argument after it.
const char* const QtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

// Used twice, by ParseCommandLine to read the arguments and by RunWithoutWindow to print the help,
// so the help lists what the parser really takes. An option only added here is accepted but does
// nothing: MisplacedOption and the reader of its request have to know it too.
void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(Tr(QT_TRANSLATE_NOOP(
        "CommandLine", "Tabulates the Kaprekar routine for three- and four-digit numbers.\n"
                       "Without options, opens the window with the four-digit table.")));
    // Makes "-style fusion" mean the same as "--style fusion". By default Qt would read the single
    // dash as a run of one-letter options: s, t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(
        {{QStringLiteral("?"), QStringLiteral("h"), HelpOption},
         Tr(QT_TRANSLATE_NOOP("CommandLine", "Displays help on commandline options."))});
    QCommandLineOption helpAll(HelpAllOption);
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(helpAll);
    // Only registered: ParseCommandLine calls parse(), which acts neither on this option nor on
    // help, and so has to look for both itself.
    parser.addVersionOption();
    parser.addOption({HostClassOption,
                      Tr(QT_TRANSLATE_NOOP("CommandLine",
                                           "Serve a class to the pupils' devices on the classroom "
                                           "network, no window, until stopped."))});
    parser.addOption({ClassOption,
                      Tr(QT_TRANSLATE_NOOP("CommandLine", "With --host-class: the live class "
                                                          "file, gone on from if it exists.")),
                      QStringLiteral("file")});
    parser.addOption(
        {PortOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --host-class: the port, %1 unless given."))
             .arg(DefaultHostPort),
         QStringLiteral("port")});
    parser.addOption(
        {BindOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --host-class: the one address to serve on; "
                                             "the local network's addresses unless given.")),
         QStringLiteral("address")});
    parser.addOption({CertOption,
                      Tr(QT_TRANSLATE_NOOP("CommandLine", "With --host-class and --key: serve "
                                                          "HTTPS with this certificate (PEM).")),
                      QStringLiteral("file")});
    parser.addOption({KeyOption,
                      Tr(QT_TRANSLATE_NOOP("CommandLine", "With --host-class and --cert: the "
                                                          "certificate's private key (PEM).")),
                      QStringLiteral("file")});
    parser.addOption({SaveOption,
                      Tr(QT_TRANSLATE_NOOP(
                          "CommandLine", "Write the table to the workbook <file> (.xlsx) and exit, "
                                         "without opening a window.")),
                      QStringLiteral("file")});
    parser.addOption({DigitsOption,
                      Tr(QT_TRANSLATE_NOOP("CommandLine",
                                           "The table of <n>-digit numbers: %1 (default %2). With "
                                           "--survey, any number of digits within the survey's "
                                           "limits; with --path, up to 1000; with --worksheet, 2 "
                                           "to %3."))
                          .arg(DigitCounts())
                          .arg(DefaultMode.DigitCount)
                          .arg(MostPracticeDigits),
                      QStringLiteral("n")});
    parser.addOption({SurveyOption, Tr(QT_TRANSLATE_NOOP(
                                        "CommandLine",
                                        "Survey the routine of --base and --digits exactly: its "
                                        "cycles, how many starting values end in each and how many "
                                        "steps they need. Prints a report and exits."))});
    parser.addOption(
        {CyclesOption, Tr(QT_TRANSLATE_NOOP(
                           "CommandLine",
                           "Find every cycle of the routine of --base and --digits, far past the "
                           "survey's limits, without counting starting values; --digits may be a "
                           "range such as 5-100, for a table of one line per digit count. Prints a "
                           "report and exits."))});
    parser.addOption(
        {AtlasOption,
         Tr(QT_TRANSLATE_NOOP(
             "CommandLine",
             "Find the cycles of every routine of --bases and --digits, each one number or a "
             "range (default: bases 2 to 36, each as far as the atlas reaches): one line a "
             "routine, with the lengths of its cycles and whether one attractor takes every "
             "starting value but the repdigits. Prints the table and exits."))});
    parser.addOption({BasesOption,
                      Tr(QT_TRANSLATE_NOOP(
                          "CommandLine", "With --atlas: the bases, one or a range such as 2-36.")),
                      QStringLiteral("b-c")});
    parser.addOption(
        {CsvOption, Tr(QT_TRANSLATE_NOOP("CommandLine", "With --atlas: print CSV instead of the "
                                                        "table."))});
    parser.addOption(
        {BFilesOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --atlas: also write an OEIS-style b-file for "
                                             "each base and column into the folder <dir>.")),
         QStringLiteral("dir")});
    parser.addOption(
        {JsonOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --survey, --cycles or --atlas: print JSON "
                                             "instead of the report."))});
    parser.addOption(
        {CheckpointOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine",
                              "With --survey: keep each finished slice of the count in the folder "
                              "<dir>, so that a survey stopped on the way and started again with "
                              "the same folder goes on where it stopped.")),
         QStringLiteral("dir")});
    parser.addOption({PathOption,
                      Tr(QT_TRANSLATE_NOOP(
                          "CommandLine", "Print the path of <value> (in the base's digits) to its "
                                         "cycle, one subtraction a line, and exit.")),
                      QStringLiteral("value")});
    parser.addOption({PdfOption,
                      Tr(QT_TRANSLATE_NOOP(
                          "CommandLine", "Write the table to the PDF file <file> and exit, without "
                                         "opening a window.")),
                      QStringLiteral("file")});
    parser.addOption(
        {WorksheetOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "Write a worksheet for a class to <file>: a PDF, "
                                             "exercises with an answer key on its own pages; or, "
                                             "for a name ending in .xml or .gift, the exercises "
                                             "and their answers as Moodle XML or GIFT for a quiz "
                                             "platform.")),
         QStringLiteral("file")});
    parser.addOption(
        {ScormOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "Write the worksheet's exercises to <file> as a "
                                             "SCORM package for a learning platform: Practice, "
                                             "each pupil's score and every step in its "
                                             "gradebook. Takes the options of --worksheet.")),
         QStringLiteral("file")});
    parser.addOption(
        {ScormVersionOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --scorm: 1.2 (the default, which every "
                                             "platform plays) or 2004.")),
         QStringLiteral("v")});
    parser.addOption(
        {PassOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --scorm: the per cent of steps right at the "
                                             "first try a pupil needs to pass (default: none; "
                                             "completed when finished).")),
         QStringLiteral("p")});
    parser.addOption(
        {CountOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --worksheet: the number of exercises, %1 to %2 "
                                             "(default %3)."))
             .arg(FewestExercises)
             .arg(MostExercises)
             .arg(DefaultExercises),
         QStringLiteral("n")});
    parser.addOption({SeedOption,
                      Tr(QT_TRANSLATE_NOOP(
                          "CommandLine", "With --worksheet: the seed the starting values are drawn "
                                         "from; the same seed gives the same sheet (default: a new "
                                         "one, printed on the sheet).")),
                      QStringLiteral("s")});
    parser.addOption(
        {StepsOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --worksheet: only starting values that need "
                                             "this many steps, e.g. 5 or 5-7.")),
         QStringLiteral("n-m")});
    parser.addOption(
        {VariantOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --worksheet: variant %1 to %2 of the sheet, "
                                             "for a class: the same steps, other starting "
                                             "values."))
             .arg(1)
             .arg(MostVariants),
         QStringLiteral("v")});
    parser.addOption(
        {VariantsOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --worksheet: variants 1 to n in one file, a "
                                             "sheet each and every answer key at the end; for a "
                                             "quiz platform, a category each.")),
         QStringLiteral("n")});
    parser.addOption(
        {NoKeyOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --worksheet: leave out the answer key."))});
    // The first arg() fills both places marked %1, since it replaces every occurrence of the
    // lowest marker. The order of the three calls therefore has to follow the numbers, not the
    // places in the text.
    parser.addOption(
        {BaseOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine",
                              "The base of --survey and --path: %1 to %2 (default 10); "
                              "digits 0-9, then A-Z. With --worksheet: %1 to %3."))
             .arg(LowestBase)
             .arg(HighestBase)
             .arg(MostPracticeBase),
         QStringLiteral("b")});
    // The value name is what makes the parser expect a value. Hidden, since they belong to Qt and
    // would only crowd the help.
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
    // Compares text with text and not number with number, which is what turns down "04" and "+4"
    // although both would convert to 4. The result points into Modes itself; null means that no
    // mode has this digit count.
    for (const TMode& mode : Modes) {
        if (QString::number(mode.DigitCount) == digits) {
            return &mode;
        }
    }
    return nullptr;
}

// Starts from a new request, so nothing that was read before the mistake travels on with it.
// RunWithoutWindow puts the problem into its own sentence, which is why the problem ends with a
// full stop but names no program.
CommandLineRequest BadUsage(const QString& problem) {
    CommandLineRequest request;
    request.action = CommandLineRequest::Action::BadUsage;
    request.problem = problem;
    return request;
}

// For texts that come as QString: they are converted to the locale's encoding on the way out.
// Flushed at once, so the lines of stdout and stderr keep their order when both go to one place.
void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// For texts that are UTF-8 already: the bytes go out as they are, with no conversion to the
// locale. A std::string built with + picks this overload.
void Print(std::FILE* stream, const std::string& utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    std::fflush(stream);
}

// A whole number as typed: digits only, no sign or space.
bool IsWholeNumber(const QString& text) {
    // The leading :: reaches the function for std::string at global scope; the plain name would
    // find only this one, which hides it inside the namespace.
    return ::IsWholeNumber(text.toStdString());
}

// The base of --base, or what is wrong with it.
QString ReadBase(const QCommandLineParser& parser, int& base) {
    // Follows the rule of the readers here that return a QString: an empty one means that all went
    // well and `base` may be used, anything else is a finished sentence for BadUsage.
    const QString text = parser.isSet(BaseOption) ? parser.value(BaseOption) : QStringLiteral("10");
    return QString::fromStdString(ReadBaseArgument(text.toStdString(), base));
}

// The routine of --base and --digits, or what is wrong with them: a path
// has only the digit limit, a survey the survey's limits as well.
QString ReadRoutine(const QCommandLineParser& parser, bool path, Routine& routine) {
    // The base comes first because the digit limits depend on it, and so does the sentence about
    // too many digits.
    if (const QString problem = ReadBase(parser, routine.Base); !problem.isEmpty()) {
        return problem;
    }
    const QString digits = parser.isSet(DigitsOption) ? parser.value(DigitsOption)
                                                      : QString::number(DefaultMode.DigitCount);
    // Tells two failures apart. A text that is no digit count comes back as a problem; one that
    // is, but is too large for an int, comes back with `fits` false and no problem, and
    // routine.Digits must not be used then.
    bool fits = true;
    if (const std::string problem = ReadDigitsArgument(digits.toStdString(), routine.Digits, fits);
        !problem.empty()) {
        return QString::fromStdString(problem);
    }
    if (!fits) { // beyond any limit, and beyond int as well
        return QString::fromStdString(path ? PathDigitsText(digits.toStdString())
                                           : TooManyDigitsText(routine.Base, digits.toStdString()));
    }
    // The number fits an int here, but may still be past what the work allows; the two checks
    // differ because following one value is far cheaper than counting every starting value.
    return QString::fromStdString(path ? PathLimitProblem(routine) : LimitProblem(routine));
}

// --cycles: one digit count, or a range "N-M" going up; each end within
// the cycles' limits.
CommandLineRequest ReadCyclesRequest(const QCommandLineParser& parser) {
    CommandLineRequest request;
    request.action = CommandLineRequest::Action::Cycles;
    request.json = parser.isSet(JsonOption);
    if (const QString problem = ReadBase(parser, request.routine.Base); !problem.isEmpty()) {
        return BadUsage(problem);
    }
    // Kept as text, since the default and a typed value then go through the same checks.
    const std::string digits = parser.isSet(DigitsOption) ? parser.value(DigitsOption).toStdString()
                                                          : std::to_string(DefaultMode.DigitCount);
    // One digit count lists its cycles; a range counts them, far further.
    const int base = request.routine.Base;
    int last = 0;
    bool census = false;
    // ReadDigitsRange takes the text apart and leaves the limits to the function given to it,
    // since those depend on the base and on whether a range was typed.
    const std::string problem = ReadDigitsRange(
        digits, request.routine.Digits, last, census,
        [base](int count, const std::string& written, bool fits, bool range) {
            // A count too large for an int has no usable value in `count`, so those sentences are
            // made from the text as it was written. Of the limits, a range gets the census's and a
            // single count the cycles'.
            const Routine routine{base, count};
            return fits    ? (range ? CensusLimitProblem(routine) : CycleLimitProblem(routine))
                   : range ? TooManyCensusDigitsText(base, written)
                           : TooManyCycleDigitsText(base, written);
        });
    if (!problem.empty()) {
        return BadUsage(QString::fromStdString(problem));
    }
    // Left alone for a single digit count: FindRequestedCycles takes a lastDigits of 0 to mean
    // that one routine's cycles are to be listed. For 5-100 the routine holds 5 and lastDigits
    // 100.
    if (census) {
        request.lastDigits = last;
    }
    return request;
}

// "N" or "N-M" going up, each a whole number from `lowest`; false otherwise.
bool ReadRange(const QString& text, int lowest, int& first, int& last) {
    // A single number gives a list of one, whose front and back are the same entry: "7" becomes 7
    // to 7, and "2-36" becomes 2 to 36.
    const QStringList ends = text.split(QLatin1Char('-'));
    // More than two parts, as in "2-5-9", are no range. IsWholeNumber can be passed by its bare
    // name because the overload at global scope is hidden here; with both in sight the call would
    // be ambiguous.
    if (ends.size() > 2 || !std::all_of(ends.begin(), ends.end(), IsWholeNumber)) {
        return false;
    }
    bool fits = true;
    first = ends.front().toInt(&fits);
    bool lastFits = true;
    last = ends.back().toInt(&lastFits);
    // toInt clears its flag when a number does not fit an int, and the value is 0 then, so the
    // flags are looked at before the values. A range going down, such as 36-2, fails on the last
    // test.
    return fits && lastFits && first >= lowest && last >= first;
}

// --atlas: the bases and the digits, each one or a range; digits past a
// base's cycles are left out of it.
CommandLineRequest ReadAtlasRequest(const QCommandLineParser& parser) {
    CommandLineRequest request;
    request.action = CommandLineRequest::Action::Atlas;
    request.json = parser.isSet(JsonOption);
    request.csv = parser.isSet(CsvOption);
    request.bFiles = parser.value(BFilesOption);
    // value() is empty both for an option that was not given and for one given an empty name, so
    // only isSet tells the mistake from the ordinary case.
    if (parser.isSet(BFilesOption) && request.bFiles.isEmpty()) {
        return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine", "--bfiles needs a folder.")));
    }
    if (parser.isSet(BasesOption)) {
        const QString bases = parser.value(BasesOption);
        // ReadRange checks the lower limit and that the range goes up, so testing its upper end
        // against HighestBase is enough for both ends. Without --bases the request keeps the range
        // it starts with.
        if (!ReadRange(bases, LowestBase, request.bases.first, request.bases.second) ||
            request.bases.second > HighestBase) {
            return BadUsage(
                Tr(QT_TRANSLATE_NOOP("CommandLine", "--bases must be a base from %1 to %2 or a "
                                                    "range such as 2-36, not '%3'."))
                    .arg(LowestBase)
                    .arg(HighestBase)
                    .arg(bases));
        }
    }
    if (parser.isSet(DigitsOption)) {
        const QString digits = parser.value(DigitsOption);
        if (!ReadRange(digits, 1, request.atlasDigits.first, request.atlasDigits.second)) {
            // A range typed the wrong way round gets a sentence of its own; the general one below
            // is for everything else.
            if (const std::string backwards = BackwardsDigitsProblem(digits.toStdString());
                !backwards.empty()) {
                return BadUsage(QString::fromStdString(backwards));
            }
            return BadUsage(
                Tr(QT_TRANSLATE_NOOP("CommandLine", "--digits must be a whole number or a range "
                                                    "such as 5-100, not '%1'."))
                    .arg(digits));
        }
    }
    return request;
}

// Every routine of the atlas, in order of base and digits.
std::vector<Routine> AtlasRoutines(const CommandLineRequest& request) {
    std::vector<Routine> routines;
    for (int base = request.bases.first; base <= request.bases.second; ++base) {
        const int first = request.atlasDigits.first;
        // An upper end of 0 means that --digits was not given, and each base then goes as far as
        // AtlasDigits says. Either way MostCensusDigits caps it: if a base's cap were 60, a
        // request for 5-100 would take 5 to 60 there.
        const int last = std::min(request.atlasDigits.second > 0 ? request.atlasDigits.second
                                                                 : AtlasDigits(base),
                                  MostCensusDigits(base));
        // Runs not at all when the base's cap lies below the first digit count, so such a base is
        // simply absent from the atlas. Nothing is reported for it.
        for (int digits = first; digits <= last; ++digits) {
            routines.push_back({base, digits});
        }
    }
    return routines;
}

// The atlas, found whole before anything is printed or saved.
std::string FindRequestedAtlas(const CommandLineRequest& request) {
    const std::vector<Routine> routines = AtlasRoutines(request);
    // The work is added up before the first routine starts, so that one progress display can cover
    // the whole atlas and need not begin again for each routine.
    std::uint64_t total = 0;
    for (const Routine& routine : routines) {
        total += CycleWork(routine);
    }
    std::vector<AtlasRow> rows;
    // The same watch goes to every CountCycles, which is how their work adds up towards `total`.
    // The lambda may hold `rows` by reference because the rows are read only after this call
    // returns.
    WatchOnTerminal(Translate("CommandLine", "Atlas"), total, [&](SurveyWatch& watch) {
        for (const Routine& routine : routines) {
            rows.push_back(AtlasRowOf(routine, CountCycles(routine, &watch)));
        }
    });
    // The b-files are written before the table is returned for printing: if one cannot be written,
    // the exception skips the printing and the exit status is 1.
    if (!request.bFiles.isEmpty()) {
        QDir().mkpath(request.bFiles);
        for (const auto& [name, text] : AtlasBFiles(rows)) {
            WriteFile(QDir(request.bFiles).filePath(QString::fromStdString(name)),
                      QByteArray::fromStdString(text));
        }
    }
    // The order of these tests does not matter to the user, since MisplacedOption has already
    // refused --csv together with --json.
    if (request.csv) {
        return AtlasCsv(rows);
    }
    if (!request.json) {
        return AtlasTableText(rows);
    }
    // The rows are joined as AtlasJson gives them, with no brackets or commas added around or
    // between them.
    std::string lines;
    for (const AtlasRow& row : rows) {
        lines += AtlasJson(row);
    }
    return lines;
}

// Every cycle of one routine, or the table of a range; printed only once
// all is found, so an interrupted run prints nothing.
std::string FindRequestedCycles(const CommandLineRequest& request) {
    const int base = request.routine.Base;
    // One routine: its cycles themselves are kept and listed. The branch below keeps only a
    // summary for each digit count, which is what lets a range go much further.
    if (request.lastDigits == 0) {
        std::vector<Cycle> cycles;
        WatchOnTerminal(RoutineName(request.routine), CycleWork(request.routine),
                        [&](SurveyWatch& watch) { cycles = FindCycles(request.routine, &watch); });
        return request.json ? CyclesJson(request.routine, cycles)
                            : CyclesText(request.routine, cycles);
    }
    const std::string range =
        std::to_string(request.routine.Digits) + "-" + std::to_string(request.lastDigits);
    // Summed over the same digit counts as the loop that does the work; if the two ranges
    // differed, the progress shown would not end at its total.
    std::uint64_t total = 0;
    for (int digits = request.routine.Digits; digits <= request.lastDigits; ++digits) {
        total += CycleWork({base, digits});
    }
    std::vector<CycleSummary> rows;
    WatchOnTerminal(
        Format(Translate("Routine", "Base %1, %2 digits"), {std::to_string(base), range}), total,
        [&](SurveyWatch& watch) {
            for (int digits = request.routine.Digits; digits <= request.lastDigits; ++digits) {
                rows.push_back(SummaryOf(digits, CountCycles({base, digits}, &watch)));
            }
        });
    return CycleRangeReport(base, rows, request.json);
}

// The options that go only with others.
QString MisplacedOption(const QCommandLineParser& parser) {
    // The first rule broken decides the sentence, so the order of the checks matters. Atlas and
    // cycles are settled completely in branches that return, and what follows them can rely on
    // neither being set. An empty result means that the options go together.
    const bool survey = parser.isSet(SurveyOption);
    const bool path = parser.isSet(PathOption);
    if (survey && path) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "--survey and --path go one at a time."));
    }
    if ((survey || path) && parser.isSet(SaveOption)) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "--save goes without --survey and --path."));
    }
    if (parser.isSet(AtlasOption)) {
        // Lists what is allowed and not what is forbidden, so an option added to the parser later
        // is refused with --atlas until it is named here. Comparing names works because these
        // options have only one spelling each.
        for (const QString& option : parser.optionNames()) {
            if (option != AtlasOption && option != BasesOption && option != DigitsOption &&
                option != JsonOption && option != CsvOption && option != BFilesOption) {
                return Tr(QT_TRANSLATE_NOOP(
                    "CommandLine",
                    "--atlas goes only with --bases, --digits, --json, --csv and --bfiles."));
            }
        }
        if (parser.isSet(JsonOption) && parser.isSet(CsvOption)) {
            return Tr(QT_TRANSLATE_NOOP("CommandLine", "--json and --csv go one at a time."));
        }
        return {};
    }
    // Reached only without --atlas, so finding one of its options is enough to refuse it.
    for (const QString& option : {BasesOption, CsvOption, BFilesOption}) {
        if (parser.isSet(option)) {
            return Tr(QT_TRANSLATE_NOOP("CommandLine", "--%1 goes only with --atlas.")).arg(option);
        }
    }
    const bool cycles = parser.isSet(CyclesOption);
    if (cycles) {
        // Like the list for --atlas: whatever is not named is refused. The return after it also
        // keeps --cycles with --json or --base away from the stricter checks below.
        for (const QString& option : parser.optionNames()) {
            if (option != CyclesOption && option != BaseOption && option != DigitsOption &&
                option != JsonOption) {
                return Tr(QT_TRANSLATE_NOOP(
                    "CommandLine", "--cycles goes only with --base, --digits and --json."));
            }
        }
        return {};
    }
    if (parser.isSet(CheckpointOption) && !survey) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "--checkpoint goes only with --survey."));
    }
    // With --atlas and --cycles gone by now, --survey is the only request left that can print
    // JSON.
    if (parser.isSet(JsonOption) && !survey) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "--json goes only with --survey or --cycles."));
    }
    const bool pdf = parser.isSet(PdfOption);
    const bool scorm = parser.isSet(ScormOption);
    if (scorm && (pdf || parser.isSet(WorksheetOption))) {
        return Tr(
            QT_TRANSLATE_NOOP("CommandLine", "--scorm, --worksheet and --pdf go one at a time."));
    }
    for (const QString& option : {ScormVersionOption, PassOption}) {
        if (parser.isSet(option) && !scorm) {
            return Tr(QT_TRANSLATE_NOOP("CommandLine", "--%1 goes only with --scorm.")).arg(option);
        }
    }
    // Checked ahead of the sheet options at the end, which let a package through as if it were a
    // worksheet; --no-key is the one of them that a package does not take.
    if (scorm && parser.isSet(NoKeyOption)) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "--%1 goes only with --worksheet."))
            .arg(NoKeyOption);
    }
    // A package takes a worksheet's options.
    const bool worksheet = parser.isSet(WorksheetOption) || scorm;
    // --cycles needs no mention in the condition, since it has returned above; the sentence names
    // it all the same, for the user.
    if (parser.isSet(BaseOption) && !survey && !path && !worksheet) {
        return Tr(QT_TRANSLATE_NOOP(
            "CommandLine", "--base goes only with --survey, --path, --cycles or --worksheet."));
    }
    // Each of these asks for an output of its own, and a request has room for a single action.
    if ((pdf || worksheet) && (survey || path || parser.isSet(SaveOption))) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--%1 goes without --save, --survey and --path."))
            .arg(pdf     ? PdfOption
                 : scorm ? ScormOption
                         : WorksheetOption);
    }
    // Here `worksheet` can only mean --worksheet, as --scorm beside --pdf was refused further up.
    if (pdf && worksheet) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "--pdf and --worksheet go one at a time."));
    }
    for (const QString& option :
         {CountOption, SeedOption, NoKeyOption, StepsOption, VariantOption, VariantsOption}) {
        if (parser.isSet(option) && !worksheet) {
            return Tr(QT_TRANSLATE_NOOP("CommandLine", "--%1 goes only with --worksheet."))
                .arg(option);
        }
    }
    return {};
}

// A sheet's --count and --seed, into `request`; what is wrong, if anything.
QString ReadCountAndSeed(const QCommandLineParser& parser, CommandLineRequest& request) {
    if (parser.isSet(CountOption)) {
        const QString count = parser.value(CountOption);
        // Three characters at most keep toInt from overflowing; whatever cannot be read becomes 0
        // and is left to the range check. The length counts zeros in front as well, so "0012" is
        // refused although it means 12.
        request.count = IsWholeNumber(count) && count.size() <= 3 ? count.toInt() : 0;
        if (request.count < FewestExercises || request.count > MostExercises) {
            return Tr(QT_TRANSLATE_NOOP("CommandLine", "--count must be %1 to %2, not '%3'."))
                .arg(FewestExercises)
                .arg(MostExercises)
                .arg(count);
        }
    }
    // Without the option request.seed stays unset, and the writers draw a fresh one. That differs
    // from --seed 0, which is a seed like the others.
    if (parser.isSet(SeedOption)) {
        const QString seed = parser.value(SeedOption);
        bool ok = false;
        request.seed = seed.toULongLong(&ok);
        // Both tests are needed: `ok` catches a number past 64 bits, and IsWholeNumber a sign or
        // spaces that the conversion would let pass. The value stored before the test does no
        // harm, because a problem makes the caller drop the whole request.
        if (!IsWholeNumber(seed) || !ok) {
            return Tr(QT_TRANSLATE_NOOP("CommandLine", "--seed must be a whole number, not '%1'."))
                .arg(seed);
        }
    }
    return {};
}

// --pdf or --worksheet, with the table's --digits already read into
// `request`; a worksheet's routine, any Practice takes, is read here.
CommandLineRequest ReadPdfRequest(const QCommandLineParser& parser, CommandLineRequest request) {
    // `request` came in by value, so this fills a copy and returns it; on a mistake the copy is
    // dropped for a BadUsage one.
    const bool scorm = parser.isSet(ScormOption);
    const bool worksheet = parser.isSet(WorksheetOption) || scorm;
    const QString option = scorm ? ScormOption : worksheet ? WorksheetOption : PdfOption;
    // pdfPath holds the output's name for all three kinds, a quiz file or a SCORM package
    // included.
    request.pdfPath = parser.value(option);
    if (request.pdfPath.isEmpty()) {
        return BadUsage(
            Tr(QT_TRANSLATE_NOOP("CommandLine", "--%1 needs a file name.")).arg(option));
    }
    request.action = scorm       ? CommandLineRequest::Action::Scorm
                     : worksheet ? CommandLineRequest::Action::Worksheet
                                 : CommandLineRequest::Action::Pdf;
    if (scorm && parser.isSet(ScormVersionOption)) {
        const QString version = parser.value(ScormVersionOption);
        if (version != QLatin1String("1.2") && version != QLatin1String("2004")) {
            return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                 "--scorm-version must be 1.2 or 2004, not '%1'."))
                                .arg(version));
        }
        // Only an explicit --scorm-version gets here; without it the flag keeps the value the
        // request starts with.
        request.scorm2004 = version == QLatin1String("2004");
    }
    if (scorm && parser.isSet(PassOption)) {
        const QString pass = parser.value(PassOption);
        // Unreadable text becomes -1 and not 0, because 0 per cent is a valid mark. Without --pass
        // the optional stays empty, which is how the package learns that there is no mark to
        // reach.
        request.pass = IsWholeNumber(pass) && pass.size() <= 3 ? pass.toInt() : -1;
        if (*request.pass < 0 || *request.pass > 100) {
            return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                 "--pass must be a per cent, 0 to 100, not '%1'."))
                                .arg(pass));
        }
    }
    if (const QString problem = ReadCountAndSeed(parser, request); !problem.isEmpty()) {
        return BadUsage(problem);
    }
    if (parser.isSet(StepsOption)) {
        const QString steps = parser.value(StepsOption);
        // One or two digits, then perhaps a dash and one or two more. Two digits always fit an
        // int, so the conversions below need no check of their own.
        const QRegularExpressionMatch range =
            QRegularExpression(QStringLiteral("^(\\d{1,2})(?:-(\\d{1,2}))?$")).match(steps);
        if (!range.hasMatch()) {
            return BadUsage(
                Tr(QT_TRANSLATE_NOOP("CommandLine", "--steps must be a number of steps or a range "
                                                    "such as 5-7, not '%1'."))
                    .arg(steps));
        }
        // A single number stands for both ends: "5" gives 5 to 5, and "5-7" gives 5 to 7.
        request.measure.StepsFrom = range.captured(1).toInt();
        request.measure.StepsTo =
            range.hasCaptured(2) ? range.captured(2).toInt() : request.measure.StepsFrom;
    }
    if (parser.isSet(VariantOption) && parser.isSet(VariantsOption)) {
        return BadUsage(
            Tr(QT_TRANSLATE_NOOP("CommandLine", "--variant and --variants go one at a time.")));
    }
    // measure.Variant has two meanings, and this flag says which. After --variant 5 it is the one
    // variant wanted; after --variants 5 it is how many to make, and the sheets are numbers 1 to
    // 5.
    request.everyVariant = parser.isSet(VariantsOption);
    if (parser.isSet(VariantOption) || request.everyVariant) {
        const QString variant = parser.value(request.everyVariant ? VariantsOption : VariantOption);
        // Unreadable or longer than two characters becomes 0, which the check for at least 1
        // refuses.
        request.measure.Variant =
            IsWholeNumber(variant) && variant.size() <= 2 ? variant.toInt() : 0;
        if (request.measure.Variant < 1 || request.measure.Variant > MostVariants) {
            return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine", "--%1 must be %2 to %3, not '%4'."))
                                .arg(request.everyVariant ? VariantsOption : VariantOption)
                                .arg(1)
                                .arg(MostVariants)
                                .arg(variant));
        }
    }
    // The table's own routines with no measure given skip the trial below, so the plain worksheet
    // is not made twice.
    const bool tableRoutine = TableMode(request.routine.Base, request.routine.Digits) != nullptr;
    if (worksheet && (request.measure.Given() || !tableRoutine)) {
        // A routine or measure no sheet meets is said now, as bad input,
        // not as a failed save.
        try {
            // A trial sheet, thrown away at once: only whether it can be made counts, so the seed
            // is 0 and there is no answer key. Its invalid_argument turns into bad usage with exit
            // status 2; other exceptions are not caught here.
            MakeRoutineWorksheet(request.routine, request.count, 0, false, request.measure);
        } catch (const std::invalid_argument& problem) {
            return BadUsage(QString::fromStdString(problem.what()));
        }
    }
    request.answerKey = !parser.isSet(NoKeyOption);
    return request;
}

void WriteRequestedPdf(const CommandLineRequest& request) {
    // A plain table needs none of the sheet's settings: it is computed anew for the mode asked for
    // and painted. The lambda refers to the local population, so the painting must be over when
    // WritePdf returns.
    if (request.action == CommandLineRequest::Action::Pdf) {
        TPopulation population;
        ComputeMode(population, request.mode);
        WritePdf(request.pdfPath,
                 [&population](QPagedPaintDevice& device) { PaintTable(device, population); });
        return;
    }
    // A fresh seed when none is asked for; short, since people copy it.
    const quint64 seed = request.seed.value_or(std::random_device()() % FreshSeeds);
    // Both branches end in a list, so the code after it need not care how many sheets there are.
    // With everyVariant set, measure.Variant goes in a second time as the number of sheets;
    // otherwise it stays the one variant within the measure.
    const std::vector<Worksheet> sheets =
        request.everyVariant
            ? MakeVariantSheets(request.routine, request.count, seed, request.answerKey,
                                request.measure, request.measure.Variant)
            : std::vector{MakeRoutineWorksheet(request.routine, request.count, seed,
                                               request.answerKey, request.measure)};
    // A quiz platform's file by its name's extension; a PDF otherwise, as before.
    const QuizFormat format = QuizFormatOf(request.pdfPath.toStdString());
    // No separate option chooses a quiz file: the name alone decides, and a name that QuizFormatOf
    // does not know gives a PDF.
    if (format != QuizFormat::None) {
        WriteFile(request.pdfPath, QByteArray::fromStdString(QuizText(sheets, format)));
        return;
    }
    WritePdf(request.pdfPath,
             [&sheets](QPagedPaintDevice& device) { PaintWorksheets(device, sheets); });
}

// The package's sheet is the worksheet's: the same seed, the same exercises.
void WriteRequestedScorm(const CommandLineRequest& request) {
    ScormSheet sheet;
    sheet.Of = request.routine;
    sheet.Count = request.count;
    sheet.Seed = request.seed.value_or(std::random_device()() % FreshSeeds);
    sheet.Measure = request.measure;
    // Here the two meanings of measure.Variant part: the number of variants moves to a field of
    // its own, and the measure's is cleared so that it is not also read as one chosen variant.
    // After --variant it stays in the measure.
    if (request.everyVariant) {
        sheet.Variants = request.measure.Variant;
        sheet.Measure.Variant = 0;
    }
    sheet.Version = request.scorm2004 ? ScormVersion::Scorm2004 : ScormVersion::Scorm12;
    sheet.Pass = request.pass;
    // Building the package is finished before WriteFile is called, so a sheet that cannot be made
    // throws before the output is touched.
    WriteFile(request.pdfPath,
              QByteArray::fromStdString(ScormPackage(sheet, InstalledScormPage())));
}

// --host-class and its own options, nothing else.
CommandLineRequest ReadHostRequest(const QCommandLineParser& parser) {
    // ParseCommandLine comes here when any one of the six host options is set, ahead of
    // MisplacedOption, so this list is the only check of what goes with them. A new option for the
    // host must be added here and to that test.
    for (const QString& option : parser.optionNames()) {
        if (option != HostClassOption && option != ClassOption && option != PortOption &&
            option != BindOption && option != CertOption && option != KeyOption &&
            option != BaseOption && option != DigitsOption && option != CountOption &&
            option != SeedOption) {
            return BadUsage(Tr(QT_TRANSLATE_NOOP(
                "CommandLine", "--host-class goes only with --class, --port, --bind, --cert, "
                               "--key and the sheet's --base, --digits, --count and --seed.")));
        }
    }
    // Reached when, say, --port was given alone: the options passed the list above, but nothing
    // asks for a class to be served.
    if (!parser.isSet(HostClassOption)) {
        return BadUsage(Tr(QT_TRANSLATE_NOOP(
            "CommandLine",
            "--class, --port, --bind, --cert and --key go only with --host-class.")));
    }
    CommandLineRequest request;
    request.action = CommandLineRequest::Action::HostClass;
    request.classPath = parser.value(ClassOption);
    if (request.classPath.isEmpty()) {
        return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine", "--host-class needs --class and a "
                                                            "file name.")));
    }
    // The class's sheet, as --worksheet reads it; a class file gone on
    // from keeps its own.
    if (const QString problem = ReadBase(parser, request.routine.Base); !problem.isEmpty()) {
        return BadUsage(problem);
    }
    // Read as for a worksheet, without the survey's limits: only a digit count too large for an
    // int is refused at this point, with the sheet's own sentence.
    bool fits = true;
    const QString digits = parser.isSet(DigitsOption) ? parser.value(DigitsOption)
                                                      : QString::number(DefaultMode.DigitCount);
    if (const std::string problem =
            ReadDigitsArgument(digits.toStdString(), request.routine.Digits, fits);
        !problem.empty()) {
        return BadUsage(QString::fromStdString(problem));
    }
    if (!fits) {
        return BadUsage(QString::fromStdString(
            SheetRoutineProblem(request.routine.Base, digits.toStdString())));
    }
    if (const QString problem = ReadCountAndSeed(parser, request); !problem.isEmpty()) {
        return BadUsage(problem);
    }
    if (parser.isSet(PortOption)) {
        const QString port = parser.value(PortOption);
        // Five characters keep the number within an int, and the range check does the rest: 99999
        // converts and is then refused as above 65535. Without --port the request keeps the port
        // it starts with.
        request.port = IsWholeNumber(port) && port.size() <= 5 ? port.toInt() : 0;
        if (request.port < 1 || request.port > 65535) {
            return BadUsage(
                Tr(QT_TRANSLATE_NOOP("CommandLine", "--port must be 1 to 65535, not '%1'."))
                    .arg(port));
        }
    }
    if (parser.isSet(BindOption)) {
        request.bind = parser.value(BindOption);
        if (QHostAddress(request.bind).isNull()) {
            return BadUsage(
                Tr(QT_TRANSLATE_NOOP("CommandLine", "--bind must be an address such as 127.0.0.1, "
                                                    "not '%1'."))
                    .arg(request.bind));
        }
    }
    // True when exactly one of the two is set. A certificate cannot be used without its key, and
    // with neither of them both paths below stay empty.
    if (parser.isSet(CertOption) != parser.isSet(KeyOption)) {
        return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine", "--cert and --key go together.")));
    }
    request.certificate = parser.value(CertOption);
    request.privateKey = parser.value(KeyOption);
    return request;
}

} // namespace

// The order of the steps is part of the result: help and version win over mistakes in the other
// options, the host's options are checked by their own list, and each later step relies on the
// combinations refused before it.
CommandLineRequest ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    // parse() reports a mistake by returning false, where process() would print it and end the
    // program. An unknown option or a missing value ends here with Qt's own sentence.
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
    // Nothing is taken without an option name, so a file name typed alone is refused and not
    // quietly ignored; only the first is named.
    if (!parser.positionalArguments().isEmpty()) {
        return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                            .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(HostClassOption) || parser.isSet(ClassOption) || parser.isSet(PortOption) ||
        parser.isSet(BindOption) || parser.isSet(CertOption) || parser.isSet(KeyOption)) {
        return ReadHostRequest(parser);
    }
    // Must come before the branches below: they take the first action they find, and without this
    // check --survey with --save would drop the save and say nothing.
    if (const QString misplaced = MisplacedOption(parser); !misplaced.isEmpty()) {
        return BadUsage(misplaced);
    }
    if (parser.isSet(CyclesOption)) {
        return ReadCyclesRequest(parser);
    }
    if (parser.isSet(AtlasOption)) {
        return ReadAtlasRequest(parser);
    }
    // The two share the reading of the routine but not its limits, which is why ReadRoutine is
    // told whether a path is wanted. The survey is the default here, and --path replaces it.
    if (parser.isSet(SurveyOption) || parser.isSet(PathOption)) {
        if (const QString problem = ReadRoutine(parser, parser.isSet(PathOption), request.routine);
            !problem.isEmpty()) {
            return BadUsage(problem);
        }
        request.json = parser.isSet(JsonOption);
        // Empty without --checkpoint; RunWithoutWindow takes that to mean that no slices are kept.
        request.checkpoint = parser.value(CheckpointOption);
        request.action = CommandLineRequest::Action::Survey;
        if (parser.isSet(PathOption)) {
            request.value = parser.value(PathOption);
            // Needs the routine complete, because which digits are allowed depends on the base and
            // how many on the digit count.
            const std::string problem = ValueProblem(request.routine, request.value.toStdString());
            if (!problem.empty()) {
                return BadUsage(QString::fromStdString(problem));
            }
            request.action = CommandLineRequest::Action::Path;
        }
        return request;
    }
    // Has to stand before the general check of --digits, which lets through only the digit counts
    // that have a table; a sheet may have others.
    if (parser.isSet(WorksheetOption) || parser.isSet(ScormOption)) {
        // Any routine Practice takes: the sheet says what it cannot make.
        if (const QString problem = ReadBase(parser, request.routine.Base); !problem.isEmpty()) {
            return BadUsage(problem);
        }
        bool fits = true;
        const QString digits = parser.isSet(DigitsOption) ? parser.value(DigitsOption)
                                                          : QString::number(DefaultMode.DigitCount);
        if (const std::string problem =
                ReadDigitsArgument(digits.toStdString(), request.routine.Digits, fits);
            !problem.empty()) {
            return BadUsage(QString::fromStdString(problem));
        }
        if (!fits) {
            return BadUsage(QString::fromStdString(
                SheetRoutineProblem(request.routine.Base, digits.toStdString())));
        }
        // Null for a routine without a table, and request.mode then keeps its default; the sheet
        // itself is made from request.routine.
        if (const TMode* mode = TableMode(request.routine.Base, request.routine.Digits)) {
            request.mode = *mode;
        }
        return ReadPdfRequest(parser, request);
    }
    // What is left is about the table, in the window or saved, so only the digit counts in Modes
    // will do. The mode is set here once for --pdf, --save and the window alike.
    if (parser.isSet(DigitsOption)) {
        const QString digits = parser.value(DigitsOption);
        const TMode* mode = ModeWritten(digits);
        if (mode == nullptr) {
            return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine", "--digits must be %1, not '%2'."))
                                .arg(DigitCounts(), digits));
        }
        request.mode = *mode;
    }
    if (parser.isSet(PdfOption) || parser.isSet(WorksheetOption)) {
        return ReadPdfRequest(parser, request);
    }
    // Without this option, too, the request is returned as it stands, with its first action and
    // perhaps another mode.
    if (parser.isSet(SaveOption)) {
        request.savePath = parser.value(SaveOption);
        if (request.savePath.isEmpty()) {
            return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine", "--save needs a file name.")));
        }
        request.action = CommandLineRequest::Action::Save;
    }
    return request;
}

// Exceptions from the work are caught in each case and become one line on stderr and status 1. A
// case added here needs its own try, since nothing around the switch catches.
int RunWithoutWindow(const CommandLineRequest& request) {
    using Action = CommandLineRequest::Action;
    switch (request.action) {
    case Action::ShowHelp: {
        // The parser that read the arguments is gone by now, so a second one is described just to
        // produce the help text.
        QCommandLineParser parser;
        DescribeOptions(parser);
        Print(stdout, parser.helpText());
        return 0;
    }
    case Action::ShowVersion:
        Print(stdout, QStringLiteral("numora %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    case Action::BadUsage:
        Print(stderr, Tr(QT_TRANSLATE_NOOP("CommandLine", "numora: %1 See 'numora --help'.\n"))
                          .arg(request.problem));
        return 2;
    case Action::Save:
        try {
            TPopulation population;
            ComputeMode(population, request.mode);
            // The workbook is made from a table computed here, which is why saving needs neither a
            // form nor a window.
            SaveTableWorkbook(population, request.savePath.toStdString());
            return 0;
        } catch (const std::exception& error) {
            // The same words the window's error box would show.
            Print(stderr, QString::fromStdString(ErrorText(error.what()) + '\n'));
            return 1;
        }
    case Action::Survey:
    case Action::Path:
        try {
            if (request.action == Action::Path) {
                Print(stdout, PathText(FollowPath(request.routine, request.value.toStdString())));
            } else {
                // Each damaged slice is said on a line of its own, and counted again.
                SliceFolder folder(
                    request.checkpoint.toStdString(), request.routine,
                    [](const std::string& line) { Print(stderr, "numora: " + line + '\n'); });
                // The folder object exists in either case, but its constructor only stores what it
                // is given. Without --checkpoint the survey gets null, so Open never runs and no
                // folder is made.
                const Survey survey = SurveyForTerminal(
                    request.routine, request.checkpoint.isEmpty() ? nullptr : &folder);
                Print(stdout, request.json ? SurveyJson(survey) : SurveyText(survey));
            }
            return 0;
        } catch (const std::exception& error) {
            Print(stderr, "numora: " + ErrorText(error.what()) + '\n');
            return 1;
        }
    case Action::Atlas:
        try {
            // The argument is finished before Print is entered, so an atlas that fails or is
            // stopped by an exception prints no half table.
            Print(stdout, FindRequestedAtlas(request));
            return 0;
        } catch (const std::exception& error) {
            Print(stderr, "numora: " + ErrorText(error.what()) + '\n');
            return 1;
        }
    case Action::Cycles:
        try {
            Print(stdout, FindRequestedCycles(request));
            return 0;
        } catch (const std::exception& error) {
            Print(stderr, "numora: " + ErrorText(error.what()) + '\n');
            return 1;
        }
    case Action::Pdf:
    case Action::Worksheet:
        try {
            // Serves both actions: WriteRequestedPdf looks at the action again to tell a table
            // from a sheet.
            WriteRequestedPdf(request);
            return 0;
        } catch (const std::exception& error) {
            Print(stderr, QString::fromStdString(ErrorText(error.what()) + '\n'));
            return 1;
        }
    case Action::Scorm:
        try {
            WriteRequestedScorm(request);
            return 0;
        } catch (const std::exception& error) {
            Print(stderr, "numora: " + ErrorText(error.what()) + '\n');
            return 1;
        }
    case Action::HostClass:
        // The status comes from HostClass itself and no exception is caught here, unlike in the
        // cases above.
        return HostClass(request);
    case Action::OpenWindow:
        // Listed so that the switch names this action too; there is nothing to do without a
        // window, and 0 is returned.
        break;
    }
    return 0;
}
