/*
 * Turns the typed arguments into one CommandLineRequest, or into a BadUsage request that carries
 * the message to show. ParseCommandLine settles help, version and stray arguments first, sends the
 * hosting options to ReadHostRequest, and lets MisplacedOption refuse bad combinations before the
 * reader for the chosen action runs. The readers count on that order and do not check the
 * combinations again. Helpers that return a QString fill their reference arguments and answer with
 * the problem, empty when there is none. Readers that return a request give up at the first
 * problem.
 */
#include "CommandLine.h"
#include "CommandLineOptions.h"
#include "input/RoutineArguments.h"
#include "model/Worksheet.h"
#include "practice/Exercise.h"
#include "practice/RoutineSheet.h"
#include "reports/AtlasReport.h"
#include "routine/CycleLimits.h"
#include "routine/GapPairs.h"
#include "routine/Numeral.h"
#include "routine/Path.h"
#include "scorm/ScormPackage.h"

#include <QCommandLineParser>
#include <QHostAddress>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace {

// The mode whose digit count is written exactly so: no sign, space or zero.
const TMode* ModeWritten(const QString& digits) {
    for (const TMode& mode : Modes) {
        if (QString::number(mode.DigitCount) == digits) {
            return &mode;
        }
    }
    // Null makes ParseCommandLine answer with the digit counts that are allowed.
    return nullptr;
}

// Starts from a new request, so nothing half read from the options goes along with the problem.
// RunWithoutWindow prints the problem on the error stream and exits with 2.
CommandLineRequest BadUsage(const QString& problem) {
    CommandLineRequest request;
    request.action = CommandLineRequest::Action::BadUsage;
    request.problem = problem;
    return request;
}

// A whole number as typed: digits only, no sign or space.
bool IsWholeNumber(const QString& text) {
    // The leading :: reaches the function for std::string outside this namespace; without it the
    // lookup would stop at this one, which takes a QString.
    return ::IsWholeNumber(text.toStdString());
}

// The base of --base, or what is wrong with it.
QString ReadBase(const QCommandLineParser& parser, int& base, int highest = HighestBase) {
    // The default goes through the same check as a typed base. Callers that allow bases past
    // HighestBase, the paths and cycles, pass their own limit.
    const QString text = parser.isSet(BaseOption) ? parser.value(BaseOption) : QStringLiteral("10");
    return QString::fromStdString(ReadBaseArgument(text.toStdString(), base, highest));
}

// The routine of --base and --digits, or what is wrong with them: a path
// has only the digit limit, a survey the survey's limits as well.
QString ReadRoutine(const QCommandLineParser& parser, bool path, Routine& routine) {
    if (const QString problem =
            ReadBase(parser, routine.Base, path ? HighestNumeralBase : HighestBase);
        !problem.isEmpty()) {
        return problem;
    }
    const QString digits = parser.isSet(DigitsOption) ? parser.value(DigitsOption)
                                                      : QString::number(DefaultMode.DigitCount);
    // Two kinds of failure come back apart: text that is no digit count as a problem, and a number
    // too large for int as fits being false.
    bool fits = true;
    if (const std::string problem = ReadDigitsArgument(digits.toStdString(), routine.Digits, fits);
        !problem.empty()) {
        return QString::fromStdString(problem);
    }
    if (!fits) { // beyond any limit, and beyond int as well
        return QString::fromStdString(path ? PathDigitsText(digits.toStdString())
                                           : TooManyDigitsText(routine.Base, digits.toStdString()));
    }
    // The base and digits are each readable by now; this last check judges the two together.
    return QString::fromStdString(path ? WidePathLimitProblem(routine) : LimitProblem(routine));
}

// The routine of a sheet's --base and --digits, or what is wrong with them:
// within int, or the sheet's limits said.
QString ReadSheetRoutine(const QCommandLineParser& parser, Routine& routine) {
    if (const QString problem = ReadBase(parser, routine.Base); !problem.isEmpty()) {
        return problem;
    }
    bool fits = true;
    const QString digits = parser.isSet(DigitsOption) ? parser.value(DigitsOption)
                                                      : QString::number(DefaultMode.DigitCount);
    if (const std::string problem = ReadDigitsArgument(digits.toStdString(), routine.Digits, fits);
        !problem.empty()) {
        return QString::fromStdString(problem);
    }
    // A count that fits int passes here even if no sheet can be made of it; ReadSheetOptions finds
    // that out by making one.
    return fits ? QString()
                : QString::fromStdString(SheetRoutineProblem(routine.Base, digits.toStdString()));
}

// --cycles: one digit count, or a range "N-M" going up; each end within
// the cycles' limits.
CommandLineRequest ReadCyclesRequest(const QCommandLineParser& parser) {
    CommandLineRequest request;
    request.action = CommandLineRequest::Action::Cycles;
    request.json = parser.isSet(JsonOption);
    if (const QString problem = ReadBase(parser, request.routine.Base, HighestNumeralBase);
        !problem.isEmpty()) {
        return BadUsage(problem);
    }
    const std::string digits = parser.isSet(DigitsOption) ? parser.value(DigitsOption).toStdString()
                                                          : std::to_string(DefaultMode.DigitCount);
    // One digit count lists its cycles, and a range each of its own, as far
    // as a census goes.
    const int base = request.routine.Base;
    // Only a range sets lastDigits. FindRequestedCycles takes 0 there as a single digit count and
    // lists its cycles; any other value gives the table of a range.
    int last = 0;
    bool census = false;
    const std::string problem =
        ReadDigitsRange(digits, request.routine.Digits, last, census,
                        [base](int count, const std::string& written, bool fits, bool) {
                            // The count is used only when it fits int; otherwise the message is
                            // made from the text as written.
                            return fits ? CensusLimitProblem({base, count})
                                        : TooManyCensusDigitsText(base, written);
                        });
    if (!problem.empty()) {
        return BadUsage(QString::fromStdString(problem));
    }
    if (census) {
        request.lastDigits = last;
    }
    return request;
}

// "N" or "N-M" going up, each a whole number from `lowest`; false otherwise.
bool ReadRange(const QString& text, int lowest, int& first, int& last) {
    // Text without a dash gives one part, which is then both ends: "7" reads as 7 to 7, and "2-36"
    // as 2 to 36. "1-2-3" has three parts and is refused, and so is "5-", whose second end is
    // empty.
    const QStringList ends = text.split(QLatin1Char('-'));
    if (ends.size() > 2 || !std::all_of(ends.begin(), ends.end(), IsWholeNumber)) {
        return false;
    }
    // Each end has its own flag because toInt overwrites the flag it is given; with one flag, a
    // good second end would hide a first end too large for int.
    bool fits = true;
    first = ends.front().toInt(&fits);
    bool lastFits = true;
    last = ends.back().toInt(&lastFits);
    // The ends are already written when this is false, so a caller must not use them then;
    // ReadAtlasRequest drops its whole request.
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
    // An unset option also has an empty value here, so isSet tells an empty folder name from no
    // --bfiles at all.
    if (parser.isSet(BFilesOption) && request.bFiles.isEmpty()) {
        return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine", "--bfiles needs a folder.")));
    }
    request.theory = parser.isSet(TheoryOption);
    request.claims = parser.isSet(ClaimsOption);
    if (parser.isSet(BasesOption)) {
        const QString bases = parser.value(BasesOption);
        // ReadRange holds the lower limit and the order of the ends, so testing the second end
        // against the upper limit covers both.
        if (!ReadRange(bases, LowestBase, request.bases.first, request.bases.second) ||
            request.bases.second > MostAtlasBase) {
            return BadUsage(
                Tr(QT_TRANSLATE_NOOP("CommandLine", "--bases must be a base from %1 to %2 or a "
                                                    "range such as 2-36, not '%3'."))
                    .arg(LowestBase)
                    .arg(MostAtlasBase)
                    .arg(bases));
        }
    }
    // The claims are checked only on routines walked by their gaps, those of three and four
    // digits. A typed --digits replaces this default below.
    if (request.claims && !parser.isSet(DigitsOption)) {
        request.atlasDigits = {3, 4};
    }
    if (parser.isSet(DigitsOption)) {
        const QString digits = parser.value(DigitsOption);
        // BackwardsDigitsProblem is asked first, so that a range going down can get its own
        // message; if it answers with nothing, the general one is used.
        if (!ReadRange(digits, 1, request.atlasDigits.first, request.atlasDigits.second)) {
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
    // Past base 36 only the pair walk goes, and four digits keep two marks
    // a state within the cycles' marks.
    const int last = request.bases.second;
    // A second end of 0 means that no last digit count was asked for. AtlasRoutines then stops at
    // 4 for bases past HighestBase, so 4 is what has to be tested here.
    const int lastDigits = request.atlasDigits.second == 0 ? 4 : request.atlasDigits.second;
    // Applies only when the digits take in four: --digits 3 gives 3 to 3 and skips the test, while
    // 3-9 is tested. Only the highest base of the range is looked at.
    if (last > HighestBase && request.atlasDigits.first <= 4 && lastDigits >= 4 &&
        2 * GapPairCount(last, 4) > MostCycleMarks) {
        return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                             "Four digits go up to base %1 in the atlas, not %2."))
                            .arg(MostFourDigitAtlasBase())
                            .arg(last));
    }
    return request;
}

// The options that go only with others.
QString MisplacedOption(const QCommandLineParser& parser) {
    // The checks run in order and the first misfit is the one reported. Later checks lean on what
    // earlier ones have refused, so moving one can change both its meaning and its message.
    const bool survey = parser.isSet(SurveyOption);
    const bool path = parser.isSet(PathOption);
    if (survey && path) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "--survey and --path go one at a time."));
    }
    if ((survey || path) && parser.isSet(SaveOption)) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "--save goes without --survey and --path."));
    }
    if (parser.isSet(AtlasOption)) {
        // optionNames() holds just the options that were given, so this is a list of what is
        // allowed. A new option is refused with --atlas until it is added here, and the message
        // names the same options.
        for (const QString& option : parser.optionNames()) {
            if (option != AtlasOption && option != BasesOption && option != DigitsOption &&
                option != JsonOption && option != CsvOption && option != BFilesOption &&
                option != TheoryOption && option != ClaimsOption) {
                return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                            "--atlas goes only with --bases, --digits, --json, "
                                            "--csv, --bfiles, --theory and --claims."));
            }
        }
        if (parser.isSet(JsonOption) && parser.isSet(CsvOption)) {
            return Tr(QT_TRANSLATE_NOOP("CommandLine", "--json and --csv go one at a time."));
        }
        return {};
    }
    // Reached only without --atlas, whose branch has returned by now, so each of these is out of
    // place.
    for (const QString& option :
         {BasesOption, CsvOption, BFilesOption, TheoryOption, ClaimsOption}) {
        if (parser.isSet(option)) {
            return Tr(QT_TRANSLATE_NOOP("CommandLine", "--%1 goes only with --atlas.")).arg(option);
        }
    }
    const bool cycles = parser.isSet(CyclesOption);
    if (cycles) {
        // An allowed list again, which also refuses --survey, --path and --save beside --cycles.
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
    // --atlas and --cycles, which take --json too, have already returned, so only --survey can
    // still allow it.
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
    // Needs its own check: the loop at the end counts a package as a worksheet and would let
    // --no-key through.
    if (scorm && parser.isSet(NoKeyOption)) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "--%1 goes only with --worksheet."))
            .arg(NoKeyOption);
    }
    // A package takes a worksheet's options.
    const bool worksheet = parser.isSet(WorksheetOption) || scorm;
    if (parser.isSet(BaseOption) && !survey && !path && !worksheet) {
        return Tr(QT_TRANSLATE_NOOP(
            "CommandLine", "--base goes only with --survey, --path, --cycles or --worksheet."));
    }
    if ((pdf || worksheet) && (survey || path || parser.isSet(SaveOption))) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--%1 goes without --save, --survey and --path."))
            .arg(pdf     ? PdfOption
                 : scorm ? ScormOption
                         : WorksheetOption);
    }
    // --scorm with --pdf was refused above, so worksheet can only mean --worksheet here and the
    // message names the right option.
    if (pdf && worksheet) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "--pdf and --worksheet go one at a time."));
    }
    // --host-class takes most of these too, but ParseCommandLine sends it to ReadHostRequest
    // before this function is called.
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
        // Three characters at most keep toInt within range: "012" reads as 12, but "0012" becomes
        // 0. Refusing that 0 below rests on FewestExercises being above 0.
        request.count = IsWholeNumber(count) && count.size() <= 3 ? count.toInt() : 0;
        if (request.count < FewestExercises || request.count > MostExercises) {
            return Tr(QT_TRANSLATE_NOOP("CommandLine", "--count must be %1 to %2, not '%3'."))
                .arg(FewestExercises)
                .arg(MostExercises)
                .arg(count);
        }
    }
    if (parser.isSet(SeedOption)) {
        const QString seed = parser.value(SeedOption);
        bool ok = false;
        // toULongLong alone would accept a leading plus sign or space, which IsWholeNumber
        // refuses, while ok catches a number past 64 bits. The seed is stored before either test,
        // so it counts only when no problem is returned.
        request.seed = seed.toULongLong(&ok);
        if (!IsWholeNumber(seed) || !ok) {
            return Tr(QT_TRANSLATE_NOOP("CommandLine", "--seed must be a whole number, not '%1'."))
                .arg(seed);
        }
    }
    return {};
}

// A sheet's options, as --worksheet, --scorm and --host-class all take
// them: --count, --seed, --steps and --variant or --variants, into
// `request` (its routine read already); what is wrong, if anything. A
// routine or measure no sheet meets is said now, as bad input, not as a
// failed save.
QString ReadSheetOptions(const QCommandLineParser& parser, CommandLineRequest& request) {
    // Read first because the trial sheet at the end is made with this count.
    if (const QString problem = ReadCountAndSeed(parser, request); !problem.isEmpty()) {
        return problem;
    }
    if (parser.isSet(StepsOption)) {
        const QString steps = parser.value(StepsOption);
        const QRegularExpressionMatch range =
            QRegularExpression(QStringLiteral("^(\\d{1,2})(?:-(\\d{1,2}))?$")).match(steps);
        if (!range.hasMatch()) {
            return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                        "--steps must be a number of steps or a range "
                                        "such as 5-7, not '%1'."))
                .arg(steps);
        }
        // "5-7" gives 5 to 7, and a lone "5" gives 5 to 5.
        request.measure.StepsFrom = range.captured(1).toInt();
        request.measure.StepsTo =
            range.hasCaptured(2) ? range.captured(2).toInt() : request.measure.StepsFrom;
    }
    if (parser.isSet(VariantOption) && parser.isSet(VariantsOption)) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "--variant and --variants go one at a time."));
    }
    // Variant has two meanings, and everyVariant tells which: with --variant 3 it is the third
    // variant, with --variants 3 it is how many to make. Whoever uses the measure has to look at
    // both.
    request.everyVariant = parser.isSet(VariantsOption);
    if (parser.isSet(VariantOption) || request.everyVariant) {
        const QString option = request.everyVariant ? VariantsOption : VariantOption;
        const QString variant = parser.value(option);
        // Anything but one or two digits becomes 0, which the range test below refuses.
        request.measure.Variant =
            IsWholeNumber(variant) && variant.size() <= 2 ? variant.toInt() : 0;
        if (request.measure.Variant < 1 || request.measure.Variant > MostVariants) {
            return Tr(QT_TRANSLATE_NOOP("CommandLine", "--%1 must be %2 to %3, not '%4'."))
                .arg(option)
                .arg(1)
                .arg(MostVariants)
                .arg(variant);
        }
    }
    const bool tableRoutine = TableMode(request.routine.Base, request.routine.Digits) != nullptr;
    // A trial sheet, made with seed 0 and no answer key, and thrown away; only whether it can be
    // made matters. A routine of the tables with no measure given skips the trial.
    if (request.measure.Given() || !tableRoutine) {
        try {
            MakeRoutineWorksheet(request.routine, request.count, 0, false, request.measure);
        } catch (const std::invalid_argument& problem) {
            // Only invalid_argument counts as bad input; any other exception passes on to the
            // caller.
            return QString::fromStdString(problem.what());
        }
    }
    return {};
}

// --pdf or --worksheet, with the table's --digits already read into
// `request`; a worksheet's routine, any Practice takes, is read here.
CommandLineRequest ReadPdfRequest(const QCommandLineParser& parser, CommandLineRequest request) {
    // The request is a copy that ParseCommandLine has already given its mode or routine;
    // ReadSheetOptions below needs the routine to be there.
    const bool scorm = parser.isSet(ScormOption);
    const bool worksheet = parser.isSet(WorksheetOption) || scorm;
    const QString option = scorm ? ScormOption : worksheet ? WorksheetOption : PdfOption;
    // One field holds the output name for all three actions. For a worksheet its extension also
    // chooses between a quiz file and a PDF when the file is written.
    request.pdfPath = parser.value(option);
    if (request.pdfPath.isEmpty()) {
        return BadUsage(
            Tr(QT_TRANSLATE_NOOP("CommandLine", "--%1 needs a file name.")).arg(option));
    }
    // Scorm is tested first, since worksheet is true for a package as well.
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
        request.scorm2004 = version == QLatin1String("2004");
    }
    if (scorm && parser.isSet(PassOption)) {
        const QString pass = parser.value(PassOption);
        // An empty result means the text was no valid per cent. Without --pass the field is left
        // as it was.
        request.pass = ScormPassOfText(pass.toStdString());
        if (!request.pass) {
            return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                 "--pass must be a per cent, 0 to 100, not '%1'."))
                                .arg(pass));
        }
    }
    // A plain --pdf has no sheet options to read; MisplacedOption has refused them already.
    if (const QString problem = worksheet ? ReadSheetOptions(parser, request) : QString();
        !problem.isEmpty()) {
        return BadUsage(problem);
    }
    request.answerKey = !parser.isSet(NoKeyOption);
    return request;
}

// --host-class and its own options, nothing else.
CommandLineRequest ReadHostRequest(const QCommandLineParser& parser) {
    // MisplacedOption does not run for hosting, so this list alone decides what may go along. It
    // takes --variants but not --variant.
    for (const QString& option : parser.optionNames()) {
        if (option != HostClassOption && option != ClassOption && option != PortOption &&
            option != BindOption && option != CertOption && option != KeyOption &&
            option != BaseOption && option != DigitsOption && option != CountOption &&
            option != SeedOption && option != StepsOption && option != VariantsOption) {
            return BadUsage(Tr(QT_TRANSLATE_NOOP(
                "CommandLine", "--host-class goes only with --class, --port, --bind, --cert, "
                               "--key and the sheet's --base, --digits, --count, --seed, --steps "
                               "and --variants.")));
        }
    }
    // Any one hosting option leads here, so --port 8080 by itself passes the loop above and is
    // stopped at this point.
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
    if (const QString problem = ReadSheetRoutine(parser, request.routine); !problem.isEmpty()) {
        return BadUsage(problem);
    }
    if (const QString problem = ReadSheetOptions(parser, request); !problem.isEmpty()) {
        return BadUsage(problem);
    }
    if (parser.isSet(PortOption)) {
        const QString port = parser.value(PortOption);
        // Five characters always fit int, so "99999" is read and then refused by the range; longer
        // text becomes 0 and is refused too. Without --port the request keeps its own port.
        request.port = IsWholeNumber(port) && port.size() <= 5 ? port.toInt() : 0;
        if (request.port < 1 || request.port > 65535) {
            return BadUsage(
                Tr(QT_TRANSLATE_NOOP("CommandLine", "--port must be 1 to 65535, not '%1'."))
                    .arg(port));
        }
    }
    if (parser.isSet(BindOption)) {
        request.bind = parser.value(BindOption);
        // QHostAddress reads only numeric addresses and is null for other text, so a host name is
        // refused. HostClass builds the address again from the same text without a check.
        if (QHostAddress(request.bind).isNull()) {
            return BadUsage(
                Tr(QT_TRANSLATE_NOOP("CommandLine", "--bind must be an address such as 127.0.0.1, "
                                                    "not '%1'."))
                    .arg(request.bind));
        }
    }
    // True when just one of the two is given. HostClass looks only at whether the certificate is
    // empty before it uses both, so the pair has to be settled here.
    if (parser.isSet(CertOption) != parser.isSet(KeyOption)) {
        return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine", "--cert and --key go together.")));
    }
    request.certificate = parser.value(CertOption);
    request.privateKey = parser.value(KeyOption);
    return request;
}

} // namespace

CommandLineRequest ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    // parse() reports an error by returning false, where process() would print it and end the
    // program.
    if (!parser.parse(arguments)) {
        return BadUsage(parser.errorText());
    }
    CommandLineRequest request;
    // Comes before the other checks, so help is shown even beside options that do not go together;
    // an option the parser does not know has failed already.
    if (parser.isSet(HelpOption) || parser.isSet(HelpAllOption)) {
        request.action = CommandLineRequest::Action::ShowHelp;
        return request;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        request.action = CommandLineRequest::Action::ShowVersion;
        return request;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                            .arg(parser.positionalArguments().constFirst()));
    }
    // Has to come before MisplacedOption, which would refuse the sheet's --base or --count for
    // want of --worksheet.
    if (parser.isSet(HostClassOption) || parser.isSet(ClassOption) || parser.isSet(PortOption) ||
        parser.isSet(BindOption) || parser.isSet(CertOption) || parser.isSet(KeyOption)) {
        return ReadHostRequest(parser);
    }
    if (const QString misplaced = MisplacedOption(parser); !misplaced.isEmpty()) {
        return BadUsage(misplaced);
    }
    if (parser.isSet(CyclesOption)) {
        return ReadCyclesRequest(parser);
    }
    if (parser.isSet(AtlasOption)) {
        return ReadAtlasRequest(parser);
    }
    if (parser.isSet(SurveyOption) || parser.isSet(PathOption)) {
        // At most one of the two is set by now, so the path flag also settles which limits apply.
        if (const QString problem = ReadRoutine(parser, parser.isSet(PathOption), request.routine);
            !problem.isEmpty()) {
            return BadUsage(problem);
        }
        request.json = parser.isSet(JsonOption);
        request.checkpoint = parser.value(CheckpointOption);
        request.action = CommandLineRequest::Action::Survey;
        if (parser.isSet(PathOption)) {
            request.value = parser.value(PathOption);
            // The value is checked against the routine, so the routine has to be read before it.
            const std::string problem = ValueProblem(request.routine, request.value.toStdString());
            if (!problem.empty()) {
                return BadUsage(QString::fromStdString(problem));
            }
            request.action = CommandLineRequest::Action::Path;
        }
        return request;
    }
    if (parser.isSet(WorksheetOption) || parser.isSet(ScormOption)) {
        // Any routine Practice takes: the sheet says what it cannot make.
        if (const QString problem = ReadSheetRoutine(parser, request.routine); !problem.isEmpty()) {
            return BadUsage(problem);
        }
        // A routine that is also one of the tables' sets the mode as well; for any other the mode
        // stays as it was.
        if (const TMode* mode = TableMode(request.routine.Base, request.routine.Digits)) {
            request.mode = *mode;
        }
        return ReadPdfRequest(parser, request);
    }
    // What is left is --pdf, --save or no action at all, and these take only the digit counts of
    // the tables.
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
    if (parser.isSet(SaveOption)) {
        request.savePath = parser.value(SaveOption);
        if (request.savePath.isEmpty()) {
            return BadUsage(Tr(QT_TRANSLATE_NOOP("CommandLine", "--save needs a file name.")));
        }
        request.action = CommandLineRequest::Action::Save;
    }
    // With no action option the request keeps the action it was created with, along with any mode
    // read from --digits.
    return request;
}
