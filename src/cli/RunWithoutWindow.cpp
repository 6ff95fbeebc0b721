#include "CommandLine.h"
#include "CommandLineOptions.h"
#include "Messages.h"
#include "TerminalProgress.h"
#include "checkpoint/SliceFolder.h"
#include "errors/ErrorText.h"
#include "export/TableWorkbook.h"
#include "language/Translation.h"
#include "model/QuizFiles.h"
#include "model/Worksheet.h"
#include "practice/Exercise.h"
#include "practice/RoutineSheet.h"
#include "print/Pages.h"
#include "reports/AtlasReport.h"
#include "reports/CycleReport.h"
#include "reports/SurveyReport.h"
#include "routine/Threads.h"
#include "scorm/ScormPackage.h"

#include <NumoraBuild.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <random>

namespace {

// This run as its tables and JSON lines name it: the threads are the most a
// walk takes on this machine.
Provenance ProvenanceOfThisRun() {
    std::string command = "numora";
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        command.append(" ").append(arguments[i].toStdString());
    }
    return {NUMORA_BUILD_VERSION,
            NUMORA_BUILD_COMMIT,
            command,
            false,
            CountingThreads(std::numeric_limits<std::uint64_t>::max(), 0),
            UtcTime(std::time(nullptr))};
}

// Every routine of the atlas, in order of base and digits: past base 36,
// only three and four digits.
std::vector<Routine> AtlasRoutines(const CommandLineRequest& request) {
    std::vector<Routine> routines;
    for (int base = request.bases.first; base <= request.bases.second; ++base) {
        const bool pairsOnly = base > HighestBase;
        const int first =
            pairsOnly ? std::max(request.atlasDigits.first, 3) : request.atlasDigits.first;
        const int asked =
            request.atlasDigits.second > 0 ? request.atlasDigits.second : AtlasDigits(base);
        const int last = pairsOnly ? std::min(request.atlasDigits.second > 0 ? asked : 4, 4)
                                   : std::min(asked, MostCensusDigits(base));
        for (int digits = first; digits <= last; ++digits) {
            routines.push_back({base, digits});
        }
    }
    return routines;
}

// The atlas, found whole before anything is printed or saved.
std::string FindRequestedAtlas(const CommandLineRequest& request) {
    const std::vector<Routine> routines = AtlasRoutines(request);
    // Three and four digits are walked on their gaps, every core at once.
    std::vector<Routine> pairs;
    std::uint64_t total = 0;
    for (const Routine& routine : routines) {
        if (WalksGapPairs(routine.Digits)) {
            pairs.push_back(routine);
            total += GapPairWork(routine.Base, routine.Digits);
        } else if (!request.claims) {
            total += CycleWork(routine);
        }
    }
    const Provenance provenance = ProvenanceOfThisRun();
    std::vector<AtlasRow> rows;
    std::vector<TheoryRow> theory;
    WatchOnTerminal(Translate("CommandLine", "Atlas"), total, [&](SurveyWatch& watch) {
        // The labels only where they are shown or checked.
        theory = WalkTheoryRows(pairs, &watch, request.theory || request.claims);
        if (request.claims) {
            return;
        }
        auto walked = theory.begin();
        for (const Routine& routine : routines) {
            // Three and four digits are counted on their gaps, as numora-mpi
            // does, not listed: their lines carry no witness.
            rows.push_back(WalksGapPairs(routine.Digits)
                               ? AtlasRowOf(*walked++, request.theory)
                               : AtlasRowOf(routine, ListCycles(routine, &watch)));
        }
    });
    if (request.claims) {
        const std::vector<ClaimCheck> claims = CheckClaims(theory);
        return request.json ? ClaimsJson(claims, provenance)
                            : ClaimsText(claims) + ProvenanceText(provenance);
    }
    if (!request.bFiles.isEmpty()) {
        QDir().mkpath(request.bFiles);
        // The theory's b-files go by base, each digit count's by digits.
        const std::vector<std::pair<std::string, std::string>> files =
            request.theory ? AtlasBaseBFiles(rows, provenance) : AtlasBFiles(rows, provenance);
        for (const auto& [name, text] : files) {
            WriteFile(QDir(request.bFiles).filePath(QString::fromStdString(name)),
                      QByteArray::fromStdString(text));
        }
    }
    if (request.csv) {
        return AtlasCsv(rows);
    }
    return AtlasReportText(rows, provenance, request.json);
}

// Every cycle of one routine, or the table of a range; printed only once
// all is found, so an interrupted run prints nothing.
std::string FindRequestedCycles(const CommandLineRequest& request) {
    const int base = request.routine.Base;
    const Provenance provenance = ProvenanceOfThisRun();
    if (request.lastDigits == 0) {
        CycleSearch listed;
        WatchOnTerminal(RoutineName(request.routine), CycleWork(request.routine),
                        [&](SurveyWatch& watch) { listed = ListCycles(request.routine, &watch); });
        return CycleListReport(request.routine,
                               ListedSummaryOf(request.routine, std::move(listed.Cycles)),
                               provenance, request.json);
    }
    const std::string range =
        std::to_string(request.routine.Digits) + "-" + std::to_string(request.lastDigits);
    std::uint64_t total = 0;
    for (int digits = request.routine.Digits; digits <= request.lastDigits; ++digits) {
        total += CycleWork({base, digits});
    }
    std::vector<CycleSummary> rows;
    WatchOnTerminal(
        Format(Translate("Routine", "Base %1, %2 digits"), {std::to_string(base), range}), total,
        [&](SurveyWatch& watch) {
            for (int digits = request.routine.Digits; digits <= request.lastDigits; ++digits) {
                rows.push_back(
                    ListedSummaryOf({base, digits}, ListCycles({base, digits}, &watch).Cycles));
            }
        });
    return CycleRangeReport(base, rows, provenance, request.json);
}

void WriteRequestedPdf(const CommandLineRequest& request) {
    if (request.action == CommandLineRequest::Action::Pdf) {
        TPopulation population;
        ComputeMode(population, request.mode);
        WritePdf(request.pdfPath,
                 [&population](QPagedPaintDevice& device) { PaintTable(device, population); });
        return;
    }
    // A fresh seed when none is asked for; short, since people copy it.
    const quint64 seed = request.seed.value_or(std::random_device()() % FreshSeeds);
    const std::vector<Worksheet> sheets =
        request.everyVariant
            ? MakeVariantSheets(request.routine, request.count, seed, request.answerKey,
                                request.measure, request.measure.Variant)
            : std::vector{MakeRoutineWorksheet(request.routine, request.count, seed,
                                               request.answerKey, request.measure)};
    // A quiz platform's file by its name's extension; a PDF otherwise, as before.
    const QuizFormat format = QuizFormatOf(request.pdfPath.toStdString());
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
    if (request.everyVariant) {
        sheet.Variants = request.measure.Variant;
        sheet.Measure.Variant = 0;
    }
    sheet.Version = request.scorm2004 ? ScormVersion::Scorm2004 : ScormVersion::Scorm12;
    sheet.Pass = request.pass;
    WriteFile(request.pdfPath,
              QByteArray::fromStdString(ScormPackage(sheet, InstalledScormPage())));
}

// The one run of each survey: a damaged slice is said on a line of its
// own, and counted again.
void PrintSurvey(const CommandLineRequest& request) {
    SliceFolder folder(request.checkpoint.toStdString(), request.routine, Say);
    const Survey survey =
        SurveyForTerminal(request.routine, request.checkpoint.isEmpty() ? nullptr : &folder);
    Print(stdout, request.json ? SurveyJson(survey) : SurveyText(survey));
}

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;   // the work could not be done
constexpr int ExitBadUsage = 2; // nothing was tried

// The work a request asks for, and its exit code; what stops it is thrown,
// for the one error path of RunWithoutWindow to say.
int Carry(const CommandLineRequest& request) {
    using Action = CommandLineRequest::Action;
    switch (request.action) {
    case Action::Save: {
        TPopulation population;
        ComputeMode(population, request.mode);
        SaveTableWorkbook(population, request.savePath.toStdString());
        return ExitDone;
    }
    case Action::Survey:
        PrintSurvey(request);
        return ExitDone;
    case Action::Path:
        Print(stdout, PathText(FollowPath(request.routine, request.value.toStdString())));
        return ExitDone;
    case Action::Atlas:
        Print(stdout, FindRequestedAtlas(request));
        return ExitDone;
    case Action::Cycles:
        Print(stdout, FindRequestedCycles(request));
        return ExitDone;
    case Action::Pdf:
    case Action::Worksheet:
        WriteRequestedPdf(request);
        return ExitDone;
    case Action::Scorm:
        WriteRequestedScorm(request);
        return ExitDone;
    case Action::HostClass:
        return HostClass(request);
    case Action::OpenWindow:
    case Action::ShowHelp:
    case Action::ShowVersion:
    case Action::BadUsage:
        return ExitDone;
    }
    return ExitDone;
}

} // namespace

int RunWithoutWindow(const CommandLineRequest& request) {
    using Action = CommandLineRequest::Action;
    switch (request.action) {
    case Action::ShowHelp: {
        QCommandLineParser parser;
        DescribeOptions(parser);
        Print(stdout, parser.helpText());
        return ExitDone;
    }
    case Action::ShowVersion:
        Print(stdout, QStringLiteral("numora %1\n").arg(QCoreApplication::applicationVersion()));
        return ExitDone;
    case Action::BadUsage:
        Print(stderr, Tr(QT_TRANSLATE_NOOP("CommandLine", "numora: %1 See 'numora --help'.\n"))
                          .arg(request.problem));
        return ExitBadUsage;
    case Action::OpenWindow:
        return ExitDone;
    default:
        break;
    }
    try {
        return Carry(request);
    } catch (const std::exception& error) {
        // The same words the window's error box would show.
        Say(ErrorText(error.what()));
        return ExitFailed;
    }
}
