/*
 * Fills a QCommandLineParser with the options the program accepts, their translated help texts and
 * the names of their values. It only describes: parsing, range checks and the choice of an action
 * are left to the code that reads the parser afterwards. Help texts go through Tr as each option
 * is added and the parser keeps the result, so the language has to be loaded before
 * DescribeOptions runs. Limits and defaults given as %1, %2 and %3 are filled in after
 * translation, so one translated sentence serves whatever numbers the constants hold.
 */
#include "CommandLineOptions.h"

#include "CommandLine.h"
#include "language/Translation.h"
#include "model/Mode.h"
#include "model/Worksheet.h"
#include "practice/Exercise.h"
#include "practice/RoutineSheet.h"
#include "routine/Routine.h"

#include <QStringList>

// Looks `source` up in the context "CommandLine", the same one named in the QT_TRANSLATE_NOOP
// around each literal. That macro leaves the literal unchanged at run time and only marks it for
// Qt's translation tools, so a text passed without it would not be collected for translators. The
// std::string that comes back is read as UTF-8.
QString Tr(const char* source) {
    return QString::fromStdString(Translate("CommandLine", source));
}

// Built from Modes, so a new mode shows up in the help by itself. The separator is repeated
// between all entries: one mode gives "3" and no separator, three would give "3 or 4 or 5".
QString DigitCounts() {
    QStringList counts;
    for (const TMode& mode : Modes) {
        counts << QString::number(mode.DigitCount);
    }
    // The spaces are part of the translated text, so a translation has to keep them or the numbers
    // run together.
    return counts.join(Tr(QT_TRANSLATE_NOOP("CommandLine", " or ")));
}

namespace {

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
// Kept apart from the list above because the parser must know whether a value follows. With
// "style" among these, the fusion of `-style fusion` would become a stray positional argument;
// with "sync" among those above, it would swallow the next argument.
const char* const QtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

} // namespace

// Expects a parser these names have not been added to yet: addOption refuses a name already taken,
// and its result is not looked at here. A new option therefore needs a name that differs from the
// others, from Qt's lists above and from the short names ?, h and v.
void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(Tr(QT_TRANSLATE_NOOP(
        "CommandLine", "Tabulates the Kaprekar routine for three- and four-digit numbers.\n"
                       "Without options, opens the window with the four-digit table.")));
    // Without this, a single dash starts a row of one-letter options, and `-style` would be read
    // as s, t, y, l, e. As long options, Qt's usual single-dash spelling works, and so does
    // `-digits 3`. It has to be set before the arguments are parsed.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // One option under three names, so asking for HelpOption also answers for -h and -?. Because
    // it is added by hand and not by addHelpOption, the parser does not print the help of its own
    // accord; the caller has to ask whether it is set.
    parser.addOption(
        {{QStringLiteral("?"), QStringLiteral("h"), HelpOption},
         Tr(QT_TRANSLATE_NOOP("CommandLine", "Displays help on commandline options."))});
    // An option of its own, not a further name of --help: isSet(HelpOption) stays false when only
    // --help-all was given, so it has to be asked for separately. Hidden options are left out of
    // the help text but parsed like any other.
    QCommandLineOption helpAll(HelpAllOption);
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(helpAll);
    // Takes both --version and -v.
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
    // The parser cannot tie two options together, so it accepts --cert without --key; that they
    // belong together is stated only in the help texts here.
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
    // Each arg call fills the lowest marker still left, so the calls must stay in the order of the
    // numbers: the mode digit counts, the default, the practice limit. The 1000 for --path is
    // written into the text itself, so changing it means changing the translations as well.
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
    // A range travels as the single value of --digits: for `--digits 5-100` the parser hands over
    // the text "5-100" whole, and splitting it is left to the reader of the value.
    parser.addOption(
        {CyclesOption, Tr(QT_TRANSLATE_NOOP(
                           "CommandLine",
                           "Find every cycle of the routine of --base and --digits, far past the "
                           "survey's limits, without counting starting values; --digits may be a "
                           "range such as 5-100, for a table of one line per digit count. Prints a "
                           "report and exits."))});
    // The bases 2 to 36 are spelled out in this text, while CommandLineRequest::bases starts from
    // LowestBase and HighestBase. A change to those constants does not reach this sentence.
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
    parser.addOption({TheoryOption,
                      Tr(QT_TRANSLATE_NOOP("CommandLine",
                                           "With --atlas: add each three- and four-digit routine's "
                                           "preperiod (the most steps any starting value needs "
                                           "to reach its cycle) and, for four digits, its "
                                           "cycles' labels: in odd bases how many follow "
                                           "doubling on residue pairs, in even bases how many "
                                           "are symmetric, almost symmetric or unexplained."))});
    parser.addOption(
        {ClaimsOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --atlas: check the claims on three and four "
                                             "digits base by base, and print each with the bases "
                                             "checked and every exception."))});
    // One flag shared by three actions, so it says nothing about what to do until the action is
    // known.
    parser.addOption(
        {JsonOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --survey, --cycles or --atlas: print JSON "
                                             "instead of the report."))});
    // The <dir> in the sentence refers to the value name given below, and the two have to match,
    // in translations too.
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
    // The "v" here is only the value's name in the help, so it does not clash with -v for the
    // version.
    parser.addOption(
        {ScormVersionOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --scorm: 1.2 (the default, which every "
                                             "platform plays) or 2004.")),
         QStringLiteral("v")});
    // No default is registered with the parser, so isSet can tell "not given" from any number,
    // which is the difference the optional `pass` of the request holds.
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
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --worksheet or --host-class: only starting "
                                             "values that need this many steps, e.g. 5 or 5-7.")),
         QStringLiteral("n-m")});
    // Names are matched whole, never by prefix, so --variant and --variants stay two separate
    // options: one picks a single sheet, the other asks for sheets 1 to n.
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
                                             "quiz platform, a category each. With --host-class: "
                                             "each pupil's by number.")),
         QStringLiteral("n")});
    parser.addOption(
        {NoKeyOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine", "With --worksheet: leave out the answer key."))});
    // Three arg calls fill four places, because arg replaces every occurrence of its marker: %1,
    // the lowest base, stands both in the range for --survey and --path and in the one for
    // --worksheet. With a lowest base of 2, both ranges begin with 2.
    parser.addOption(
        {BaseOption,
         Tr(QT_TRANSLATE_NOOP("CommandLine",
                              "The base of --survey and --path: %1 to %2 (default 10); "
                              "digits 0-9, then A-Z. With --worksheet: %1 to %3."))
             .arg(LowestBase)
             .arg(HighestBase)
             .arg(MostPracticeBase),
         QStringLiteral("b")});
    // The third argument, "value", makes each of these consume the argument after it. The
    // description can stay empty because the option is hidden.
    for (const char* name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        // Has to come before addOption, which stores a copy; a flag set afterwards would not reach
        // the parser.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // Built from the name alone, so these take no value and leave the argument after them
    // untouched.
    for (const char* name : QtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}
