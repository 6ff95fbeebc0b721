#pragma once

#include "model/Mode.h"
#include "model/Worksheet.h"
#include "routine/Routine.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// What Numora is asked to do from its command line:
//   numora                         opens the window
//   numora --digits 3              opens it in three-digit mode
//   numora --save FILE [--digits N] writes that mode's workbook, no window
//   numora --survey [--base B] [--digits N] [--json] [--checkpoint DIR]
//                                  surveys any routine exactly, no window
//   numora --cycles [--base B] [--digits N | N-M] [--json]
//                                  every cycle of a routine, or a table of
//                                  them for a range of digit counts
//   numora --atlas [--bases B | B-C] [--digits N | N-M] [--json | --csv]
//                  [--bfiles DIR] [--theory] [--claims]
//                                  the census of every base and digit count
//                                  asked, and b-files for each in DIR; or
//                                  the claims checked on three and four digits
//   numora --path VALUE [--base B] [--digits N]
//                                  prints one starting value's path
//   numora --pdf FILE [--digits N]  writes the table as a PDF file
//   numora --worksheet FILE [--base B] [--digits N] [--count N] [--seed S]
//                           [--no-key] [--steps N-M] [--variant V | --variants N]
//                                  writes a worksheet as a PDF file, or as a
//                                  quiz platform's file (.xml, .gift)
//   numora --host-class --class FILE [--port N] [--bind ADDRESS]
//                       [--base B] [--digits N] [--count N] [--seed S]
//                       [--steps N-M] [--variants N] [--cert FILE --key FILE]
//                                  serves a class on the classroom network
//   numora --help | --version
inline constexpr int DefaultHostPort = 8765;

struct CommandLineRequest {
    enum class Action {
        OpenWindow,
        Save,
        Survey,
        Path,
        Cycles,
        Atlas,
        Pdf,
        Worksheet,
        Scorm,
        HostClass,
        ShowHelp,
        ShowVersion,
        BadUsage
    };

    Action action = Action::OpenWindow;
    TMode mode = DefaultMode; // the table's, for the window and --save
    QString savePath;
    Routine routine;             // for --survey, --path, --cycles and --worksheet
    int lastDigits = 0;          // of a range of --cycles; 0 for one digit count
    bool json = false;           // --survey or --cycles as JSON
    QString checkpoint;          // the folder a survey keeps its finished slices in
    QString value;               // the starting value of --path
    QString pdfPath;             // for --pdf and --worksheet
    int count = 10;              // exercises on a worksheet
    std::optional<quint64> seed; // of a worksheet; a fresh one when not given
    bool answerKey = true;
    SheetMeasure measure;      // of a worksheet: --steps and --variant
    bool everyVariant = false; // --variants: 1 to measure.Variant, in one file
    bool scorm2004 = false;    // --scorm-version 2004; 1.2 otherwise
    std::optional<int> pass;   // --pass: the per cent of steps a pass needs
    QString problem;           // for BadUsage: what is wrong, in one sentence
    // --atlas: its bases and digits (a last of 0: each base as far as the
    // atlas reaches), as CSV, and the folder for its b-files.
    std::pair<int, int> bases{LowestBase, HighestBase};
    std::pair<int, int> atlasDigits{1, 0};
    bool csv = false;
    QString bFiles;
    bool theory = false; // each three- or four-digit routine's preperiod and labels too
    bool claims = false; // the claims instead of the rows
    // --host-class: the live class file, the port, the one address (empty:
    // the local network's).
    QString classPath;
    int port = DefaultHostPort;
    QString bind;
    QString certificate; // --cert and --key: HTTPS with the school's certificate
    QString privateKey;
};

// Serves request.classPath until the process is stopped. Returns the exit
// code, 1 when no address can be served on; throws when the class cannot
// be kept, for RunWithoutWindow to say as it says every failure.
int HostClass(const CommandLineRequest& request);

// `arguments` as the program got them, its own name first. Qt's own window
// options (-style, -platform, ...) are let through for the window to use.
CommandLineRequest ParseCommandLine(const QStringList& arguments);

// Carries out a request that needs no window: prints help, the version or
// what is wrong, saves the workbook, or prints a survey or a path. Needs a
// QCoreApplication, no display. Returns the exit code: 0 done, 1 the save
// (or the survey) failed, 2 bad usage. PDF files need a QGuiApplication, on
// any platform (offscreen will do).
int RunWithoutWindow(const CommandLineRequest& request);
