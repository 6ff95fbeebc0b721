/*
 * Tests the command line at two levels: ParseCommandLine is called directly and its request
 * compared, and the built program is run as a child process and judged by its exit code, its
 * output and the files it leaves. Run in NumoraProcess stores the streams in `out` and `err`,
 * replacing them at each call, so a result must be checked or copied before the next run. Runs
 * that need a terminal go through RunOnTerminal instead. Exit codes are 0 for success, 1 for work
 * that failed, 2 for refused usage and 130 for an interrupted run.
 */
#include "cli/CommandLine.h"

#include "export/XlsxReader.h"
#include "model/QuizFiles.h"
#include "model/TableText.h"
#include "model/Worksheet.h"
#include "practice/RoutineSheet.h"
#include "routine/RunLength.h"
#include "routine/Sha256.h"
#include "routine/Tuples.h"
#include "ui/UiTestSupport.h"
#include "ui/shared/NumericEdit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Action = CommandLineRequest::Action;

// One command line without the program's name, and the request it must give. A row that says
// nothing of digits still expects 4, the default.
struct ParseCase {
    QStringList arguments;
    Action action;
    int digits;
    const char* savePath;
};

TEST(ParseCommandLineTest, ReadsWhatIsAskedFor) {
    const ParseCase cases[] = {
        {{}, Action::OpenWindow, 4, ""},
        {{"--digits", "3"}, Action::OpenWindow, 3, ""},
        {{"--digits=4"}, Action::OpenWindow, 4, ""},
        {{"--save", "t.xlsx"}, Action::Save, 4, "t.xlsx"},
        {{"--save", "t.xlsx", "--digits", "3"}, Action::Save, 3, "t.xlsx"},
        {{"-style", "Windows"}, Action::OpenWindow, 4, ""}, // Qt's own, for the window
        {{"--help"}, Action::ShowHelp, 4, ""},
        {{"--version"}, Action::ShowVersion, 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The list begins with the program's name, as argv does; without it the first option would
        // stand in that place.
        const CommandLineRequest request = ParseCommandLine(QStringList{"numora"} + c.arguments);
        EXPECT_EQ(request.action, c.action) << request.problem.toStdString();
        EXPECT_EQ(request.mode.DigitCount, c.digits);
        EXPECT_EQ(request.savePath, c.savePath);
    }
}

// Runs the installed-to-be program as a script would: no display at all.
class NumoraProcess : public ::testing::Test {
protected:
    // Starts the program, waits for it and returns its exit code, or -1 when it crashed or a
    // signal killed it. The environment is the test's own without the display variables, and with
    // LANGUAGE taken from `language`, so a test picks the language by setting that field before
    // the call.
    int Run(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(name);
        }
        environment.insert(QStringLiteral("LANGUAGE"), language);
        process.setProcessEnvironment(environment);
        if (fileSizeLimit != RLIM_INFINITY) {
            // A disk that fills up after `limit` bytes of any one file: a write
            // past it fails with EFBIG, as on a full disk, without root.
            const rlim_t limit = fileSizeLimit;
            // The modifier runs in the child between fork and exec, so the limit binds the program
            // alone and the test can go on writing its own files.
            process.setChildProcessModifier([limit] {
                // SIGXFSZ would kill the process at the first write past the limit. An ignored
                // signal stays ignored across exec, so the write fails with an error the program
                // can report.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit size{limit, limit};
                setrlimit(RLIMIT_FSIZE, &size);
            });
        }
        process.start(QStringLiteral(NUMORA_EXECUTABLE), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        out = QString::fromLocal8Bit(process.readAllStandardOutput());
        err = QString::fromLocal8Bit(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // An absolute path inside this test's own folder, which is removed together with the fixture.
    QString PathOf(const QString& name) const { return folder.filePath(name); }

    QString language = QStringLiteral("en"); // the desktop's, as Qt reads it
    // RLIM_INFINITY sets no limit at all. Any other value holds for every later Run of the same
    // test until it is changed back.
    rlim_t fileSizeLimit = RLIM_INFINITY;

    // Each command line is refused with exit 2 and its one line, printing and
    // writing nothing, run where a relative file name would land.
    void ExpectRefused(const std::vector<std::pair<QStringList, const char*>>& cases) {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        for (const auto& [arguments, problem] : cases) {
            SCOPED_TRACE(arguments.join(' ').toStdString());
            EXPECT_EQ(Run(arguments), 2);
            EXPECT_EQ(err, QStringLiteral("numora: %1 See 'numora --help'.\n").arg(problem));
            EXPECT_TRUE(out.isEmpty());
            EXPECT_TRUE(Entries().isEmpty());
        }
        // The working directory belongs to the whole test process, and `folder` is deleted with
        // the fixture, so later tests would otherwise stand in a folder that is gone. The checks
        // in the loop are EXPECTs, which go on after a failure, so this line is still reached.
        QDir::setCurrent(previous);
    }
    // Hidden entries are listed too, so a temporary file with a leading dot counts as something
    // left behind.
    QStringList Entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    QString out;
    QString err;
};

TEST(CommandLineWindowTest, OpensTheWindowInTheModeAskedFor) {
    for (const char* digits : {"3", "4"}) {
        SCOPED_TRACE(digits);
        const bool three = QString(digits) == "3";
        const TMainForm form(ParseCommandLine({"numora", "--digits", digits}).mode);
        EXPECT_EQ(form.D3RadioButton->isChecked(), three);
        EXPECT_EQ(form.D4RadioButton->isChecked(), !three);
        EXPECT_EQ(form.NumIO->text(), three ? "998" : "9998");
        // The grid counts its fixed header row: 990 starting values and the header make 991 rows,
        // and 9990 make 9991.
        EXPECT_EQ(form.DataSG->rowCount(), three ? 991 : 9991);
        EXPECT_EQ(form.InfoPanel->text(), three ? "The numora is 495" : "The numora is 6174");
    }
}

// Saves each mode twice, through the window's button and through --save, and compares what is read
// back from the first sheets. The files' bytes are not compared, so a difference in packing alone
// does not fail the test.
TEST_F(NumoraProcess, SavesTheSameWorkbookAsTheWindowInEachMode) {
    ErrorRecorder errors;
    FakeUser user;
    TMainForm form;
    for (const char* digits : {"3", "4"}) {
        SCOPED_TRACE(digits);
        // One form serves both modes, so the mode is switched by clicking its radio button, and
        // the second pass also covers a window that has already saved once.
        QTest::mouseClick(QString(digits) == "3" ? form.D3RadioButton : form.D4RadioButton,
                          Qt::LeftButton);
        const QString fromWindow = PathOf(QStringLiteral("window%1.xlsx").arg(digits));
        const QString fromCommand = PathOf(QStringLiteral("command%1.xlsx").arg(digits));
        // Set before the click, because the click runs the whole save, its question for a file
        // name included.
        user.answer = fromWindow;
        QTest::mouseClick(form.SaveBitBtn, Qt::LeftButton);

        ASSERT_EQ(Run({"--save", fromCommand, "--digits", digits}), 0) << err.toStdString();

        EXPECT_TRUE(errors.shown.isEmpty()) << errors.shown.join('\n').toStdString();
        const Sheet window = ReadFirstSheet(fromWindow.toStdString());
        const Sheet command = ReadFirstSheet(fromCommand.toStdString());
        EXPECT_EQ(command.dimension, window.dimension);
        EXPECT_EQ(FirstDifference(window, command), "");
        EXPECT_TRUE(out.isEmpty());
        EXPECT_TRUE(err.isEmpty());
    }
}

TEST_F(NumoraProcess, SavesFourDigitsWhenNotToldOtherwise) {
    ASSERT_EQ(Run({"--save", PathOf("t.xlsx")}), 0) << err.toStdString();
    // Columns A to K are the table's eleven; the rows are the header and 9990 starting values,
    // which only the four-digit table has.
    EXPECT_EQ(ReadFirstSheet(PathOf("t.xlsx").toStdString()).dimension, "A1:K9991");
}

// Started by name from PATH, as a menu or a shell starts an installed
// program, in a folder of the user's: the workbook module is still found.
TEST_F(NumoraProcess, SavesWhenStartedByNameFromAnotherFolder) {
    const QFileInfo program(QStringLiteral(NUMORA_EXECUTABLE));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The build's folder comes first, ahead of any copy of the program installed in /usr/bin.
    environment.insert(QStringLiteral("PATH"),
                       program.absolutePath() + QStringLiteral(":/usr/bin:/bin"));
    environment.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    // The shell finds the bare name through PATH, so the program is started with neither a path in
    // its name nor its own folder as working directory. Whatever it loads beside itself must be
    // found in some other way.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), program.fileName() + QStringLiteral(" --save t.xlsx")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(PathOf("t.xlsx")));
}

TEST_F(NumoraProcess, AFailedSaveSaysWhyAsTheWindowWouldAndExits1) {
    const QString path = PathOf("missing/t.xlsx");
    EXPECT_EQ(Run({"--save", path}), 1);
    // Nothing creates the folder `missing`, so the save fails with the system's own reason, which
    // ends the line. The words are English because `language` is left at "en".
    EXPECT_EQ(err, "numora: Cannot save " + path + ": No such file or directory.\n");
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(NumoraProcess, BadUsageSaysWhatIsWrongInOneLineAndWritesNothing) {
    // The whole line is spelled out here, where ExpectRefused adds the "numora: " in front and the
    // pointer to --help behind by itself.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--bogus"}, "numora: Unknown option 'bogus'. See 'numora --help'.\n"},
        {{"--digits", "5", "--save", "t.xlsx"},
         "numora: --digits must be 3 or 4, not '5'. See 'numora --help'.\n"},
        {{"--save"}, "numora: Missing value after '--save'. See 'numora --help'.\n"},
        {{"--save", "t.xlsx", "extra"},
         "numora: Unexpected argument 'extra'. See 'numora --help'.\n"},
    };
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path()); // where a relative "t.xlsx" would land
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        EXPECT_EQ(Run(arguments), 2);
        EXPECT_EQ(err, message);
        EXPECT_TRUE(Entries().isEmpty());
    }
    QDir::setCurrent(previous);
}

TEST(ParseCommandLineTest, ReadsASurveyOrAPath) {
    // A Routine is written with the base first and the digit count second: {12, 5} is base 12 with
    // five digits. Rows that leave out --base or --digits expect 10 and 4 in their place.
    const struct {
        QStringList arguments;
        Action action;
        Routine routine;
        bool json;
    } cases[] = {
        {{"--survey"}, Action::Survey, {10, 4}, false},
        {{"--survey", "--base", "12", "--digits", "5", "--json"}, Action::Survey, {12, 5}, true},
        {{"--path", "3524"}, Action::Path, {10, 4}, false},
        {{"--path", "a1", "--base=12", "--digits=3"}, Action::Path, {12, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLineRequest request = ParseCommandLine(QStringList{"numora"} + c.arguments);
        EXPECT_EQ(request.action, c.action) << request.problem.toStdString();
        EXPECT_EQ(request.routine, c.routine);
        EXPECT_EQ(request.json, c.json);
    }
}

TEST(ParseCommandLineTest, ReadsAClassToHostOrSaysWhatIsWrong) {
    // In rows with a problem, only the message is compared; port and bind count only where the
    // command line is read.
    const struct {
        QStringList arguments;
        int port;
        const char* bind;
        const char* problem; // "" when read
    } cases[] = {
        {{"--host-class", "--class", "6b.live"}, DefaultHostPort, "", ""},
        {{"--host-class", "--class=6b.live", "--port", "9000", "--bind", "127.0.0.1"},
         9000,
         "127.0.0.1",
         ""},
        {{"--host-class"}, 0, "", "--host-class needs --class and a file name."},
        {{"--class", "6b.live"},
         0,
         "",
         "--class, --port, --bind, --cert and --key go only with --host-class."},
        {{"--host-class", "--class", "6b.live", "--save", "t.xlsx"},
         0,
         "",
         "--host-class goes only with --class, --port, --bind, --cert, --key and the sheet's "
         "--base, --digits, --count, --seed, --steps and --variants."},
        {{"--host-class", "--class", "6b.live", "--variant", "3"},
         0,
         "",
         "--host-class goes only with --class, --port, --bind, --cert, --key and the sheet's "
         "--base, --digits, --count, --seed, --steps and --variants."},
        {{"--host-class", "--class", "6b.live", "--variants", "41"},
         0,
         "",
         "--variants must be 1 to 40, not '41'."},
        {{"--host-class", "--class", "6b.live", "--cert", "school.pem"},
         0,
         "",
         "--cert and --key go together."},
        {{"--host-class", "--class", "6b.live", "--count", "0"},
         0,
         "",
         "--count must be 1 to 60, not '0'."},
        {{"--host-class", "--class", "6b.live", "--port", "70000"},
         0,
         "",
         "--port must be 1 to 65535, not '70000'."},
        {{"--host-class", "--class", "6b.live", "--bind", "school"},
         0,
         "",
         "--bind must be an address such as 127.0.0.1, not 'school'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLineRequest request = ParseCommandLine(QStringList{"numora"} + c.arguments);
        // Compared for good rows too, where an empty text says that nothing was wrong. The fields
        // below are looked at only then, since a refused request promises nothing about them.
        EXPECT_EQ(request.problem.toStdString(), c.problem);
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(request.action, Action::HostClass);
            EXPECT_EQ(request.classPath, "6b.live");
            EXPECT_EQ(request.port, c.port);
            EXPECT_EQ(request.bind, c.bind);
        }
    }
    // The class's sheet, as a worksheet's options say it.
    const CommandLineRequest sheet =
        ParseCommandLine({"numora", "--host-class", "--class", "6b.live", "--base", "12",
                          "--digits", "3", "--count", "12", "--seed", "42"});
    // The parentheses keep the comma inside Routine{12, 3} from splitting the macro's arguments.
    EXPECT_EQ(sheet.routine, (Routine{12, 3}));
    EXPECT_EQ(sheet.count, 12);
    EXPECT_EQ(sheet.seed, 42u);
    const CommandLineRequest measured = ParseCommandLine(
        {"numora", "--host-class", "--class", "6b.live", "--steps", "5-7", "--variants", "30"});
    EXPECT_EQ(measured.problem.toStdString(), "");
    // --steps 5-7 fills the first two numbers and --variants 30 the third, the same place a single
    // --variant takes.
    EXPECT_EQ(measured.measure, (SheetMeasure{5, 7, 30}));
    // Tells --variants 30, which asks for thirty sheets, from --variant 30, which asks for the
    // thirtieth alone.
    EXPECT_TRUE(measured.everyVariant);
}

TEST_F(NumoraProcess, SurveysAnyRoutineAsAReportOrOneJsonObject) {
    ASSERT_EQ(Run({"--survey", "--base", "10", "--digits", "5"}), 0) << err.toStdString();
    // Five digits in base 10 give 10^5 starting values, leading zeros included. The share in the
    // next check follows from it: 3190 of 100000 is 3.19%.
    EXPECT_TRUE(out.startsWith("Base 10, 5 digits: 100000 starting values\n"));
    EXPECT_TRUE(out.contains(QString::fromUtf8("  53955 \u2192 59994: length 2, 3190 starting "
                                               "values (3.19%), at most 2 steps\n")));
    EXPECT_TRUE(err.isEmpty());

    ASSERT_EQ(Run({"--survey", "--digits", "6", "--json"}), 0) << err.toStdString();
    QJsonParseError error;
    const QJsonObject survey = QJsonDocument::fromJson(out.toUtf8(), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
    EXPECT_EQ(survey["total"].toInteger(), 1000000);
    EXPECT_EQ(survey["attractors"].toArray().size(), 4);
    // Reads the third attractor by its position, so the order in which attractors are listed is
    // part of what is tested.
    EXPECT_EQ(survey["attractors"][2]["members"], QJsonArray({"549945"}));
    EXPECT_EQ(survey["max_steps"].toInt(), 13);
    // The example is a string because its leading zeros are digits of the starting value; as a
    // number it would shrink to 599.
    EXPECT_EQ(survey["max_steps_example"].toString(), "000599");

    // Counts beyond 64 bits come out exact, as plain integers.
    ASSERT_EQ(Run({"--survey", "--digits", "20", "--json"}), 0) << err.toStdString();
    // 10^20 is past the 64-bit limit of about 1.8 * 10^19. The raw text is searched because a
    // parsed document would hold a double, which cannot show whether plain digits or an exponent
    // were written. The comma in the search text makes sure that the number ends there.
    EXPECT_TRUE(out.contains("\"total\": 100000000000000000000, "));
}

TEST_F(NumoraProcess, PrintsAPathOneSubtractionALine) {
    ASSERT_EQ(Run({"--path", "3524"}), 0) << err.toStdString();
    // Each result is sorted again at its full width: 3087 gives 8730 and 0378, not 378. The path
    // ends at the first value that lies on a cycle, here 6174, which gives itself.
    EXPECT_EQ(out, QString::fromUtf8("5432 \u2212 2345 = 3087\n"
                                     "8730 \u2212 0378 = 8352\n"
                                     "8532 \u2212 2358 = 6174\n"
                                     "Step 3 reaches the fixed point 6174.\n"));
    ASSERT_EQ(Run({"--path", "10", "--digits", "2"}), 0) << err.toStdString();
    // 09 already lies on the cycle, so the path stops after one step and the rest is told as the
    // cycle: 90 - 09 = 81, 81 - 18 = 63, 63 - 36 = 27, 72 - 27 = 45, and 54 - 45 = 09 closes it.
    EXPECT_EQ(out, QString::fromUtf8("10 \u2212 01 = 09\n"
                                     "Step 1 reaches the cycle 09 \u2192 81 \u2192 63 \u2192 "
                                     "27 \u2192 45 (length 5).\n"));
}

// A survey run from a terminal window: standard error on a pseudo-terminal,
// standard output on a pipe. With `interrupt`, Ctrl+C's signal goes to it as
// soon as the terminal shows anything. The run is held to one core, so that
// its length, and whether the bar shows at all, does not hang on how many
// cores the machine has.
struct TerminalRun {
    int status = -1; // the exit code, or -1 when killed by a signal
    std::string out;
    std::string terminal;
};

// Forks, points the child's standard error at the pseudo-terminal and its standard output at the
// pipe, and execs the program. The parent then reads both in one loop until both have closed;
// reading one to its end first could leave the child blocked on the other once that is full. The
// child keeps the test's environment, unlike in Run. If no terminal can be had, the test fails and
// the status stays -1.
TerminalRun RunOnTerminal(std::vector<std::string> arguments, bool interrupt) {
    int terminal = -1;
    int device = -1;
    int pipeEnds[2];
    if (openpty(&terminal, &device, nullptr, nullptr, nullptr) != 0 || pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return {};
    }
    // The name goes in before the pointers are gathered: argv points into these strings, and a
    // later insertion could move them.
    arguments.insert(arguments.begin(), NUMORA_EXECUTABLE);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        // Chooses the core the child is running on. sched_getcpu returns -1 on failure, which max
        // turns into core 0. The mask is kept across exec, so it holds for the program and the
        // threads it starts.
        CPU_SET(static_cast<std::size_t>(std::max(sched_getcpu(), 0)), &one);
        sched_setaffinity(0, sizeof one, &one);
        dup2(device, STDERR_FILENO);
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(terminal);
        close(pipeEnds[0]);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit leaves out the exit handlers and buffered output
        // that the forked copy shares with the test program, and 127 is what a shell returns for a
        // command it cannot find.
        _exit(127);
    }
    // The parent gives up its copies of the child's ends. While one stays open, its reading end
    // does not report a close when the child exits, and the loop would wait until its timeout.
    close(device);
    close(pipeEnds[1]);
    TerminalRun run;
    bool interrupted = false;
    // poll passes over entries with a negative descriptor, so setting `fd` to -1 retires an end,
    // and the loop stops when both are retired.
    pollfd ends[2] = {{terminal, POLLIN, 0}, {pipeEnds[0], POLLIN, 0}};
    while (ends[0].fd >= 0 || ends[1].fd >= 0) {
        // The two minutes start afresh at each wait, so they limit silence and not the length of
        // the run.
        if (poll(ends, 2, 120'000) <= 0) {
            ADD_FAILURE() << "no end in two minutes";
            // Without the kill, the waitpid after the loop would go on waiting for a child that is
            // still running.
            kill(child, SIGKILL);
            break;
        }
        for (pollfd& end : ends) {
            // Any event leads to a read, not POLLIN alone: a closed end may report only a hang-up,
            // and the failing or empty read is what retires it.
            if (end.fd < 0 || end.revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = read(end.fd, buffer, sizeof buffer);
            if (got <= 0) { // the end closed (a terminal says so with EIO)
                close(end.fd);
                end.fd = -1;
                continue;
            }
            (end.fd == terminal ? run.terminal : run.out)
                .append(buffer, static_cast<std::size_t>(got));
        }
        // Output on the terminal shows that the program itself is running, since the forked copy
        // writes nothing before exec. The signal is sent once, and by kill, because this terminal
        // is not made the child's controlling terminal and a typed Ctrl+C would raise nothing.
        if (interrupt && !interrupted && !run.terminal.empty()) {
            kill(child, SIGINT);
            interrupted = true;
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // An exit code is there only after a normal exit; death by a signal, the SIGKILL above
    // included, becomes -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Base 10 with 36 digits: 4.7 million gap vectors, a few seconds on one core.
TEST(SurveyProgressTest, ALongSurveyShowsItsProgressOnATerminalOnly) {
    const TerminalRun run = RunOnTerminal({"--survey", "--digits", "36"}, false);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.terminal.find("Base 10, 36 digits ["), std::string::npos) << run.terminal;
    EXPECT_TRUE(QString::fromStdString(run.terminal) // the bar, then its share
                    .contains(QRegularExpression(QStringLiteral("\\] \\d+%"))));
    // Wiped at the end: the report starts on a clean line.
    EXPECT_EQ(run.terminal.substr(run.terminal.size() - 4), "\r\033[K");
    // With position 0, rfind can match only at the very start, so a result of 0 means that the
    // report begins standard output.
    EXPECT_EQ(run.out.rfind("Base 10, 36 digits: ", 0), 0u);

    // The same survey with standard error on a pipe: not a byte of the progress bar may reach it,
    // or a script's log would fill with redrawn lines.
    QProcess piped;
    piped.start(QStringLiteral(NUMORA_EXECUTABLE), {"--survey", "--digits", "36"});
    ASSERT_TRUE(piped.waitForFinished(120000));
    EXPECT_EQ(piped.exitCode(), 0);
    EXPECT_TRUE(piped.readAllStandardError().isEmpty());
}

TEST(SurveyProgressTest, CtrlCStopsASurveyAtOncePrintingNothing) {
    // Forty digits would take several seconds.
    const TerminalRun run = RunOnTerminal({"--survey", "--digits", "40"}, true);
    // 130 is 128 plus SIGINT's number 2, returned by the program itself. Had the signal simply
    // killed it, the status would be -1.
    EXPECT_EQ(run.status, 130);
    EXPECT_TRUE(run.out.empty()) << run.out;
}

// Cycles far past the survey: the same bar, and Ctrl+C as a survey has it.
TEST(SurveyProgressTest, LongCyclesShowTheirProgressAndStopAtCtrlC) {
    const TerminalRun shown = RunOnTerminal({"--cycles", "--digits", "100"}, false);
    EXPECT_EQ(shown.status, 0);
    EXPECT_NE(shown.terminal.find("Base 10, 100 digits ["), std::string::npos) << shown.terminal;
    // The report stands alone on the pipe, with the bar's redrawing kept to the terminal.
    EXPECT_EQ(shown.out.rfind("Base 10, 100 digits\n", 0), 0u);

    // The range makes this a census of many digit counts, and an interrupt has to drop the lines
    // of those already finished too: standard output stays empty.
    const TerminalRun stopped = RunOnTerminal({"--cycles", "--digits", "1-250"}, true);
    EXPECT_EQ(stopped.status, 130);
    EXPECT_TRUE(stopped.out.empty()) << stopped.out;
}

TEST_F(NumoraProcess, PrintsThePathOfANumberBeyondAnySurvey) {
    // Each digit occurs three times, so sorting gives 999888...000 and 000111...999, far past 64
    // bits. The result holds each digit three times as well, so sorting it gives the same two
    // numbers and the same difference: that is why one step reaches a fixed point.
    const QString start = QStringLiteral("123456789012345678901234567890");
    ASSERT_EQ(Run({"--path", start, "--digits", "30"}), 0) << err.toStdString();
    EXPECT_EQ(out, QString::fromUtf8("999888777666555444333222111000 \u2212 "
                                     "000111222333444555666777888999 = "
                                     "999777555333110888666444222001\n"
                                     "Step 1 reaches the fixed point "
                                     "999777555333110888666444222001.\n"));
}

TEST_F(NumoraProcess, BadSurveysAndPathsSayWhatIsWrongInOneLine) {
    // 99999999999 does not fit in 32 bits, and the message has to quote it in full, so the count
    // may not be cut down before it is checked. '12345' is refused because --digits is left at 4.
    ExpectRefused({
        {{"--survey", "--base", "1"}, "--base must be 2 to 36, not '1'."},
        {{"--survey", "--base", "37"}, "--base must be 2 to 36, not '37'."},
        {{"--survey", "--base", "ten"}, "--base must be 2 to 36, not 'ten'."},
        {{"--survey", "--digits", "-3"}, "--digits must be a whole number, not '-3'."},
        {{"--survey", "--digits", "52"}, "Base 10 goes up to 51 digits in the survey, not 52."},
        {{"--survey", "--digits", "99999999999"},
         "Base 10 goes up to 51 digits in the survey, not 99999999999."},
        {{"--path", "1", "--digits", "1001"}, "A path takes at most 1000 digits, not 1001."},
        {{"--path", "1", "--digits", "99999999999"},
         "A path takes at most 1000 digits, not 99999999999."},
        {{"--path", "12G", "--base", "16", "--digits", "3"},
         "'12G' is not a base-16 number: 'G' is no digit of base 16."},
        {{"--path", "12345"}, "'12345' has 5 digits; Base 10, 4 digits takes at most 4."},
        {{"--json"}, "--json goes only with --survey or --cycles."},
        {{"--path", "1", "--json"}, "--json goes only with --survey or --cycles."},
        {{"--base", "12"}, "--base goes only with --survey, --path, --cycles or --worksheet."},
        {{"--survey", "--path", "1"}, "--survey and --path go one at a time."},
        {{"--survey", "--save", "t.xlsx"}, "--save goes without --survey and --path."},
        {{"--path", "1", "--checkpoint", "slices"}, "--checkpoint goes only with --survey."},
    });
}

// A survey killed on the way goes on from its folder of finished slices and
// prints what a survey run whole prints.
TEST_F(NumoraProcess, ASurveyKilledOnTheWayGoesOnFromItsCheckpoint) {
    const QStringList survey = {"--survey", "--digits", "34", "--json"};
    ASSERT_EQ(Run(survey), 0) << err.toStdString();
    // A copy, since the next Run replaces `out`.
    const QString whole = out;

    const QString slices = PathOf("slices");
    QProcess killed;
    killed.start(QStringLiteral(NUMORA_EXECUTABLE), survey + QStringList{"--checkpoint", slices});
    // Waits for files and not for a time, so the kill comes after slices have been written however
    // fast the machine is. Half-written files count here too, which is why the finished ones are
    // counted by name afterwards.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QDir(slices).entryList(QDir::Files).size() >= 8; }, 60000));
    killed.kill(); // SIGKILL: no chance to tidy up
    ASSERT_TRUE(killed.waitForFinished(10000));
    const auto finished = QDir(slices).entryList({"slice-*.txt"}, QDir::Files).size();
    ASSERT_GT(finished, 0);
    // With all 763 slices kept there would be nothing left to count, and the comparison below
    // would pass without any survey having been taken up again.
    ASSERT_LT(finished, 763) << "the survey ended before it was killed";

    ASSERT_EQ(Run(survey + QStringList{"--checkpoint", slices}), 0) << err.toStdString();
    EXPECT_EQ(out, whole);
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    EXPECT_EQ(QDir(slices).entryList(QDir::Files).size(), 763); // every slice, nothing half written
}

// A damaged slice is counted again, said in one line; another survey's
// slices and a file that is none are refused, in one line, exit 1.
TEST_F(NumoraProcess, ACheckpointFolderIsCheckedBeforeItIsTrusted) {
    const QString slices = PathOf("checked");
    const QStringList survey = {"--survey", "--digits", "24", "--checkpoint", slices};
    ASSERT_EQ(Run(survey), 0) << err.toStdString();
    const QString whole = out;

    QFile damaged(slices + "/slice-00002.txt");
    ASSERT_TRUE(damaged.open(QIODevice::Append));
    // One more character at the end leaves everything before it readable, so the damage shows only
    // if the file is checked to its very end.
    damaged.write("1");
    // QFile buffers what it writes; closing puts the character on file before the program reads
    // it.
    damaged.close();
    ASSERT_EQ(Run(survey), 0) << err.toStdString();
    EXPECT_EQ(out, whole);
    EXPECT_EQ(err, QStringLiteral("numora: %1/slice-00002.txt is damaged; its slice is counted "
                                  "again.\n")
                       .arg(slices));

    // One digit fewer makes it another survey on the same folder. The command line itself is in
    // order, so the refusal is exit 1 and not 2.
    EXPECT_EQ(Run({"--survey", "--digits", "23", "--checkpoint", slices}), 1);
    EXPECT_TRUE(out.isEmpty());
    // Which slice is named is left open: only the start and the end of the line are compared, and
    // the count of line breaks shows that a single slice is reported although the folder holds
    // many.
    EXPECT_TRUE(err.startsWith(QStringLiteral("numora: %1/slice-").arg(slices)));
    EXPECT_TRUE(err.endsWith(" holds a slice of another survey; keep each survey's in a folder "
                             "of its own.\n"));
    EXPECT_EQ(err.count('\n'), 1);

    QFile foreign(slices + "/notes.txt");
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();
    EXPECT_EQ(Run(survey), 1);
    EXPECT_EQ(err, QStringLiteral("numora: %1/notes.txt is no slice of a survey; keep the slices "
                                  "in a folder of their own.\n")
                       .arg(slices));
    EXPECT_TRUE(out.isEmpty());

    // This survey's slice, copied over another's.
    ASSERT_TRUE(QFile::remove(slices + "/notes.txt"));
    // QFile::copy does not overwrite, so slice 3 has to go before slice 1 can take its name.
    ASSERT_TRUE(QFile::remove(slices + "/slice-00003.txt"));
    ASSERT_TRUE(QFile::copy(slices + "/slice-00001.txt", slices + "/slice-00003.txt"));
    EXPECT_EQ(Run(survey), 1);
    EXPECT_EQ(err, QStringLiteral("numora: %1/slice-00003.txt holds slice 1 under the name of "
                                  "slice 3; keep each slice under its own name.\n")
                       .arg(slices));
    EXPECT_TRUE(out.isEmpty());
}

// The provenance a run ends its text with, and a JSON line begins with:
// the build, the command, the threads and the time, which change from run
// to run. Each is checked, then taken out.
QString WithoutProvenance(const QString& text) {
    // Anchored at the end of the text: the provenance must be the last two lines, with nothing
    // after them.
    static const QRegularExpression lines(
        "Numora [0-9.]+, commit ([0-9a-f]{40}(-modified)?|unknown), on [0-9]+ threads, at "
        "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z\nCommand: numora [^\n]*\n$");
    // Takes the comma and the space after the object along, so that what is left of the line is
    // still a whole JSON object, beginning with its next key.
    static const QRegularExpression object(
        "\"provenance\": \\{\"numora\": \"[0-9.]+\", \"commit\": \"[^\"]+\", \"command\": "
        "\"numora [^\"]*\", \"threads\": [0-9]+, \"time\": \"[-0-9T:Z]+\"\\}, ");
    QString stripped = text;
    // Text output carries one provenance at its end, JSON output one in each line. A `{` at the
    // start tells them apart.
    if (text.startsWith('{')) {
        const qsizetype lineCount = text.count('\n');
        stripped.replace(object, QString());
        // The difference counts the objects taken out, which must be one for each line. A line
        // without provenance, or with one the pattern does not match, leaves the number short.
        EXPECT_EQ(text.count("\"provenance\"") - stripped.count("\"provenance\""), lineCount)
            << text.toStdString();
    } else {
        EXPECT_TRUE(lines.match(text).hasMatch()) << text.toStdString();
        stripped.replace(lines, QString());
    }
    return stripped;
}

TEST_F(NumoraProcess, ListsEveryCycleAsAReportOrOneJsonObject) {
    ASSERT_EQ(Run({"--cycles", "--digits", "5"}), 0) << err.toStdString();
    // A run of one digit may be written as digit^count: 0^5 is 00000 and 5 9^3 4 is 59994. The
    // totals follow from the list: lengths 1, 2, 4 and 4 make 11 members, and the cycle of zeros
    // is the one left out of the counts without a leading zero.
    EXPECT_EQ(
        WithoutProvenance(out),
        QString::fromUtf8("Base 10, 5 digits\n"
                          "  0^5: length 1, with a leading zero\n"
                          "  53955 \u2192 5 9^3 4: length 2\n"
                          "  61974 \u2192 82962 \u2192 75933 \u2192 63954: length 4\n"
                          "  62964 \u2192 71973 \u2192 83952 \u2192 74943: length 4\n"
                          "Cycles: 4, members: 11, with a leading zero: 1\n"
                          "Lengths: 1\u00d71 2\u00d71 4\u00d72\n"
                          "Lengths without a leading zero: 2\u00d71 4\u00d72\n"
                          "Smallest of each length without a leading zero: 2: 53955; 4: 61974\n"
                          "Tuples: 945, periodic tuples: 11, SHA-256: "
                          "a10aa7baa36c928d1f987bbe61bb5d8fae99353aea03af18d6699c62c38b3be6\n"));
    EXPECT_TRUE(err.isEmpty());

    // Base 12 past the survey's limit, letters in upper case.
    ASSERT_EQ(Run({"--cycles", "--base", "12", "--digits", "40", "--json"}), 0)
        << err.toStdString();
    QJsonParseError error;
    const QJsonObject found = QJsonDocument::fromJson(out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
    EXPECT_EQ(found["base"].toInt(), 12);
    EXPECT_EQ(found["digits"].toInt(), 40);
    const QJsonArray cycles = found["list"].toArray();
    ASSERT_GT(cycles.size(), 1);
    // The list and the count beside it come from the same line, so a list cut short would show
    // here.
    EXPECT_EQ(cycles.size(), found["cycles"].toInt());
    EXPECT_EQ(cycles[0]["members"], QJsonArray({"0^40"}));
    EXPECT_EQ(cycles[1]["length"].toInt(), cycles[1]["members"].toArray().size());
    bool letters = false;
    for (const QJsonValue& cycle : cycles) {
        for (const QJsonValue& member : cycle["members"].toArray()) {
            // Members are in run-length form, such as 0^40, and have to be written out before
            // their forty digits can be counted and matched.
            const QString digits =
                QString::fromStdString(RunLengthDigits(member.toString().toStdString(), 12));
            EXPECT_TRUE(QRegularExpression("^[0-9AB]{40}$").match(digits).hasMatch())
                << digits.toStdString();
            // Gathered over all members. The pattern above would also be met by a list without a
            // single letter, so at least one B has to turn up.
            letters = letters || digits.contains('B');
        }
    }
    EXPECT_TRUE(letters);
}

// Past the 101 digits a list once stopped at: every cycle, each member in
// run-length form, the census's counts and the list agreeing.
TEST_F(NumoraProcess, ListsCyclesAsFarAsTheCensusGoes) {
    ASSERT_EQ(Run({"--cycles", "--digits", "102", "--json"}), 0) << err.toStdString();
    const QJsonObject found = QJsonDocument::fromJson(out.toUtf8()).object();
    const QJsonArray list = found["list"].toArray();
    EXPECT_EQ(list.size(), found["cycles"].toInt());
    int members = 0;
    for (const QJsonValue& cycle : list) {
        for (const QJsonValue& member : cycle["members"].toArray()) {
            EXPECT_EQ(RunLengthDigits(member.toString().toStdString(), 10).size(), 102u);
            ++members;
        }
    }
    // The same total by three ways: members counted by walking the list, the periodic tuples and
    // the members field. In this list each tuple belongs to one member, so all three must agree.
    EXPECT_EQ(members, found["periodic_tuples"].toInt());
    EXPECT_EQ(members, found["members"].toInt());
}

// One shape for every census line: one digit count and a range of one
// give the same line, but for the command that made it.
TEST_F(NumoraProcess, OneDigitCountAndARangeOfOneGiveTheSameJsonLine) {
    ASSERT_EQ(Run({"--cycles", "--digits", "6", "--json"}), 0) << err.toStdString();
    QJsonObject one = QJsonDocument::fromJson(out.toUtf8()).object();
    ASSERT_EQ(Run({"--cycles", "--digits", "6-6", "--json"}), 0) << err.toStdString();
    QJsonObject range = QJsonDocument::fromJson(out.toUtf8()).object();
    EXPECT_EQ(one["version"].toInt(), 2);
    // The command is quoted as it was typed, so the two lines are bound to differ here.
    EXPECT_EQ(one["provenance"].toObject()["command"].toString(),
              "numora --cycles --digits 6 --json");
    // Provenance also holds the time of the run, so it is taken out of both before they are
    // compared.
    one.remove("provenance");
    range.remove("provenance");
    EXPECT_EQ(one, range);
    EXPECT_EQ(one.keys(), range.keys());
}

// One digit is one digit, in the census as anywhere.
TEST_F(NumoraProcess, ACensusFromOneDigitSaysOneDigit) {
    // Both forms of the word are needed in one report. The length 5 at two digits is the cycle 09,
    // 81, 63, 27, 45 that the path test prints.
    ASSERT_EQ(Run({"--cycles", "--digits", "1-2"}), 0) << err.toStdString();
    EXPECT_TRUE(out.contains("Length 1 first at 1 digit\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("Length 5 first at 2 digits\n")) << out.toStdString();
}

TEST_F(NumoraProcess, ARangeOfDigitCountsIsATableOrOneJsonObjectALine) {
    // The table's lines as they were, then the published convention and the
    // witness.
    ASSERT_EQ(Run({"--cycles", "--digits", "4-9"}), 0) << err.toStdString();
    // Each row can be checked by hand: nine digits have three cycles of length 1 and one of length
    // 14, so 4 cycles and 3 + 14 = 17 members. A length's "first at" line names the smallest digit
    // count whose row has it, so length 4 belongs to five digits.
    const QString table = QString::fromUtf8(
        "Base 10, 4-9 digits\n"
        "Digits  Cycles  Members  Longest  Without a leading zero  Lengths\n"
        "     4       2        2        1                       1  1\u00d72\n"
        "     5       4       11        4                       3  1\u00d71 2\u00d71 4\u00d72\n"
        "     6       4       10        7                       3  1\u00d73 7\u00d71\n"
        "     7       2        9        8                       1  1\u00d71 8\u00d71\n"
        "     8       5       13        7                       4  1\u00d73 3\u00d71 7\u00d71\n"
        "     9       4       17       14                       3  1\u00d73 14\u00d71\n"
        "Length 1 first at 4 digits\n"
        "Length 2 first at 5 digits\n"
        "Length 3 first at 8 digits\n"
        "Length 4 first at 5 digits\n"
        "Length 7 first at 6 digits\n"
        "Length 8 first at 7 digits\n"
        "Length 14 first at 9 digits\n"
        "Lengths found for 4-9 digits: 1, 2, 3, 4, 7, 8, 14.\n"
        "No cycle of length 6 for 4-9 digits.\n");
    // The first table is compared whole. Of what follows it, the heading, the row for four digits
    // and the last line are.
    const QString shown = WithoutProvenance(out);
    EXPECT_EQ(shown.left(table.size()), table);
    EXPECT_TRUE(shown.mid(table.size()).startsWith("Digits  Tuples  Periodic tuples  "))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8(
        "     4     945                2  e911079ae27dd627f5c6ccbdf78eb43af104839d924b7c2d08a4a359c"
        "41993fc                             1\u00d71  1: 6174\n")))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("Without a leading zero, length 14 first at 9 digits\n"))
        << shown.toStdString();
    // Each line of one shape, the witness recomputed from the list.
    ASSERT_EQ(Run({"--cycles", "--base", "2", "--digits", "1-2", "--json"}), 0)
        << err.toStdString();
    // The hash is taken over the periodic numbers, each followed by a line break: "00\n01\n" for
    // two digits in base 2. The first arg call fills %1 and %2 together, and each later one fills
    // the lowest number left. So %3 gets TupleCount(2, 2) and %4 gets TupleCount(2, 1), although
    // %4 stands first in the text.
    EXPECT_EQ(WithoutProvenance(out),
              QStringLiteral(
                  "{\"version\": 2, \"base\": 2, \"digits\": 1, \"cycles\": 1, \"members\": 1, "
                  "\"longest\": 1, \"lengths\": {\"1\": 1}, \"without_leading_zero\": 1, "
                  "\"lengths_without_leading_zero\": {\"1\": 1}, "
                  "\"smallest_without_leading_zero\": {\"1\": \"0\"}, \"tuples\": %4, "
                  "\"periodic_tuples\": 1, \"sha256\": \"%1\", \"list\": [{\"members\": "
                  "[\"0\"], \"length\": 1}]}\n"
                  "{\"version\": 2, \"base\": 2, \"digits\": 2, \"cycles\": 2, \"members\": 2, "
                  "\"longest\": 1, \"lengths\": {\"1\": 2}, \"without_leading_zero\": 0, "
                  "\"lengths_without_leading_zero\": {}, \"smallest_without_leading_zero\": {}, "
                  "\"tuples\": %3, \"periodic_tuples\": 2, \"sha256\": \"%2\", \"list\": "
                  "[{\"members\": [\"00\"], \"length\": 1}, {\"members\": [\"01\"], \"length\": "
                  "1}]}\n")
                  .arg(QString::fromStdString(Sha256Hex("0\n")),
                       QString::fromStdString(Sha256Hex("00\n01\n")))
                  .arg(TupleCount(2, 2))
                  .arg(TupleCount(2, 1)));
}

// The atlas: a table, JSON lines or CSV, one routine a line, and b-files
// for each base and column; what is wrong said in one line.
TEST_F(NumoraProcess, TheAtlasIsATableJsonLinesCsvAndBFiles) {
    // The two ranges are wrong at one end each: 1 lies below the smallest base and 1000001 above
    // the largest. 200000 is a base --bases takes, but not with four digits, which are meant when
    // --digits is left out.
    ExpectRefused({
        {{"--atlas", "--bases", "1-9"},
         "--bases must be a base from 2 to 1000000 or a range such as 2-36, not '1-9'."},
        {{"--atlas", "--bases", "9-1000001"},
         "--bases must be a base from 2 to 1000000 or a range such as 2-36, not '9-1000001'."},
        {{"--atlas", "--bases", "200000"},
         "Four digits go up to base 199999 in the atlas, not 200000."},
        {{"--theory"}, "--theory goes only with --atlas."},
        {{"--atlas", "--digits", "5-4"},
         "--digits '5-4' runs backwards; write the smaller count first: 4-5."},
        {{"--atlas", "--json", "--csv"}, "--json and --csv go one at a time."},
        {{"--atlas", "--survey"},
         "--atlas goes only with --bases, --digits, --json, --csv, --bfiles, --theory and "
         "--claims."},
        {{"--bases", "2-5"}, "--bases goes only with --atlas."},
    });

    ASSERT_EQ(Run({"--atlas", "--bases", "9-10", "--digits", "3-4"}), 0) << err.toStdString();
    // A single attractor means one cycle besides the zeros. Base 9 with four digits has two, of
    // length 3 each, so its row says no and counts 1 + 3 + 3 = 7 members.
    EXPECT_EQ(WithoutProvenance(out),
              QString::fromUtf8("Base  Digits  Cycles  Members  Longest  Without a leading "
                                "zero  Single attractor  Lengths\n"
                                "   9       3       2        3        2                       "
                                "1               yes  1\u00d71 2\u00d71\n"
                                "   9       4       3        7        3                       "
                                "2                no  1\u00d71 3\u00d72\n"
                                "  10       3       2        2        1                       "
                                "1               yes  1\u00d72\n"
                                "  10       4       2        2        1                       "
                                "1               yes  1\u00d72\n"));
    // The census's keys as --cycles writes them, then the atlas's own.
    ASSERT_EQ(Run({"--atlas", "--bases", "10", "--digits", "5", "--json"}), 0);
    const QString atlas = WithoutProvenance(out);
    ASSERT_EQ(Run({"--cycles", "--digits", "5", "--json"}), 0);
    const QString cycles = WithoutProvenance(out);
    // The cycles line is cut just before its list, which takes its closing brace along; the
    // atlas's own key and a new brace then make the atlas line. Both commands must therefore write
    // the shared keys in the same order.
    EXPECT_EQ(atlas,
              cycles.left(cycles.indexOf(", \"list\": [")) + ", \"single_attractor\": false}\n");
    ASSERT_EQ(
        Run({"--atlas", "--bases", "10", "--digits", "4-5", "--csv", "--bfiles", PathOf("b")}), 0);
    // CSV carries no provenance, so the output is compared as it is. Lengths are joined by
    // semicolons to stay one field: 1:1;2:1;4:2 is one cycle of length 1, one of length 2 and two
    // of length 4.
    EXPECT_EQ(out, QStringLiteral("base,digits,cycles,members,longest,without_leading_zero,"
                                  "single_attractor,lengths\r\n"
                                  "10,4,2,2,1,1,1,1:2\r\n"
                                  "10,5,4,11,4,3,0,1:1;2:1;4:2\r\n"));
    // One file for each column that holds a single number. The lengths hold several, and have
    // none.
    EXPECT_EQ(QDir(PathOf("b")).entryList(QDir::Files),
              QStringList({"b10-cycles.txt", "b10-longest.txt", "b10-members.txt",
                           "b10-single_attractor.txt", "b10-without_leading_zero.txt"}));
    QFile members(PathOf("b/b10-members.txt"));
    ASSERT_TRUE(members.open(QIODevice::ReadOnly));
    const QString bFile = QString::fromUtf8(members.readAll());
    EXPECT_TRUE(bFile.startsWith("# a(n): in base 10, for numbers of n digits, the number of "
                                 "members of all its cycles together.\n# "))
        << bFile.toStdString();
    EXPECT_TRUE(bFile.contains("\n# Computed by Numora ")) << bFile.toStdString();
    // Each line is a digit count and the value for it, the same 2 and 11 members as in the CSV
    // above.
    EXPECT_TRUE(bFile.endsWith("; nothing extrapolated.\n4 2\n5 11\n")) << bFile.toStdString();
}

// Asked for, the theory's columns come after today's; past base 36 only
// three and four digits are walked; the claims are a line each; b-files by
// base carry a header saying what they hold.
TEST_F(NumoraProcess, TheAtlasTheoryColumnsClaimsAndBFilesByBase) {
    ASSERT_EQ(Run({"--atlas", "--bases", "15-16", "--digits", "4", "--theory", "--json"}), 0)
        << err.toStdString();
    // Counted on their gaps, not listed: no witness, the keys there all the same.
    const QString unlisted = QStringLiteral(
        "\"lengths_without_leading_zero\": null, \"smallest_without_leading_zero\": null, "
        "\"tuples\": null, \"periodic_tuples\": null, \"sha256\": null, ");
    // The members follow from the lengths: base 15 has 2 * 1 + 2 * 2 + 4 * 4 = 22, base 16 has 1 +
    // 2 + 3 + 4 + 6 = 16. After the preperiod the two lines go on with different keys, so a reader
    // of these lines cannot expect one fixed set of theory columns for both bases.
    EXPECT_EQ(
        WithoutProvenance(out),
        QStringLiteral("{\"version\": 2, \"base\": 15, \"digits\": 4, \"cycles\": 8, "
                       "\"members\": 22, \"longest\": 4, \"lengths\": {\"1\": 2, \"2\": 2, "
                       "\"4\": 4}, \"without_leading_zero\": 7, ") +
            unlisted +
            QStringLiteral("\"single_attractor\": false, \"preperiod\": 4, \"labelled\": 7, "
                           "\"off_doubling\": 0, \"census_is_doubling\": true}\n"
                           "{\"version\": 2, \"base\": 16, \"digits\": 4, \"cycles\": 5, "
                           "\"members\": 16, \"longest\": 6, \"lengths\": {\"1\": 1, \"2\": 1, "
                           "\"3\": 1, \"4\": 1, \"6\": 1}, \"without_leading_zero\": 4, ") +
            unlisted +
            QStringLiteral("\"single_attractor\": false, \"preperiod\": 6, "
                           "\"symmetric\": 0, \"almost_symmetric\": 2, \"unexplained\": 2}\n"));

    ASSERT_EQ(Run({"--atlas", "--bases", "41", "--digits", "1-9", "--csv"}), 0);
    // Nine digit counts are asked for and only 3 and 4 come out, without an error. The 191 members
    // are 1 * 1 + 2 * 5 + 18 * 10.
    EXPECT_EQ(out, QStringLiteral("base,digits,cycles,members,longest,without_leading_zero,"
                                  "single_attractor,lengths\r\n"
                                  "41,3,2,3,2,1,1,1:1;2:1\r\n"
                                  "41,4,21,191,10,20,0,1:1;5:2;10:18\r\n"));

    ASSERT_EQ(Run({"--atlas", "--bases", "2-40", "--claims", "--json"}), 0);
    // The output ends with a line break, which would otherwise add an empty ninth entry.
    const QStringList claims = WithoutProvenance(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(claims.size(), 8);
    EXPECT_TRUE(claims[0].startsWith(
        QStringLiteral("{\"version\": 2, \"claim\": \"a1\", \"statement\": \"Four "
                       "digits, odd bases over 3:")));
    // The bases shown are those the claim speaks of within the range asked for: the odd ones from
    // 5 to 39, which are 18.
    EXPECT_TRUE(claims[0].endsWith(
        QStringLiteral("\"bases\": \"5-39\", \"checked\": 18, \"hold\": 18, \"exceptions\": []}")));

    ASSERT_EQ(
        Run({"--atlas", "--bases", "2-6", "--digits", "4", "--theory", "--bfiles", PathOf("t")}),
        0);
    // In these files n is the base and the digit count is in the name, the other way round from
    // b10-longest.txt, where the base is in the name and n is the digit count.
    QFile longest(PathOf("t/digits4-longest.txt"));
    ASSERT_TRUE(longest.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = longest.readAll().split('\n');
    ASSERT_EQ(lines.size(), 9); // three header lines, five bases, the last line's end
    EXPECT_TRUE(lines[0].startsWith("# a(n) = length of the longest cycle of the 4-digit Kaprekar "
                                    "routine in base n"));
    EXPECT_TRUE(lines[1].startsWith("# Found by Numora"));
    EXPECT_TRUE(lines[2].startsWith("# Computed by Numora "));
    EXPECT_EQ(lines.mid(3), (QList<QByteArray>{"2 1", "3 2", "4 2", "5 1", "6 6", ""}));
}

// Past base 36 a number is its digits in decimal with colons between: a
// path read and written so, and the cycles of three and four digits, as
// lists of digits in JSON.
TEST_F(NumoraProcess, BasesPast36AreWrittenWithColons) {
    ASSERT_EQ(Run({"--path", "24:7:31:16", "--base", "40"}), 0) << err.toStdString();
    // Borrowing works in the base, from the right: 7 - 31 borrows 40 and gives 16, then 16 - 1 -
    // 24 borrows and gives 31, 24 - 1 - 16 gives 7, and 31 - 7 gives 24. The result has the digits
    // it started from, so it is a fixed point.
    EXPECT_EQ(out, QString::fromUtf8("31:24:16:7 \u2212 7:16:24:31 = 24:7:31:16\n"
                                     "Step 1 reaches the fixed point 24:7:31:16.\n"));
    // Here each member is a list of numbers, since past base 36 a digit can no longer be one
    // character; in the lower bases above, members are strings.
    ASSERT_EQ(Run({"--cycles", "--base", "40", "--digits", "3", "--json"}), 0);
    const QString json = WithoutProvenance(out);
    EXPECT_TRUE(
        json.contains(QStringLiteral("\"smallest_without_leading_zero\": {\"1\": [19, 39, 20]}")))
        << json.toStdString();
    EXPECT_TRUE(
        json.endsWith(QStringLiteral("\"list\": [{\"members\": [[0, 0, 0]], \"length\": 1}, "
                                     "{\"members\": [[19, 39, 20]], \"length\": 1}]}\n")))
        << json.toStdString();
    ASSERT_EQ(Run({"--cycles", "--base", "40", "--digits", "4"}), 0);
    EXPECT_TRUE(out.startsWith(QStringLiteral("Base 40, 4 digits\n  0^4: length 1, with a leading "
                                              "zero\n  24:7:31:16: length 1\n")))
        << out.toStdString();
    // The limit named depends on what is asked for: a path goes up to base 1000000, a survey only
    // to 36. --digits is left at 4, so five digits between colons are one too many.
    ExpectRefused({
        {{"--path", "12:40:1", "--base", "40"},
         "Base 40 has no digit 40: each digit is below the base."},
        {{"--path", "12::1", "--base", "40"},
         "A digit is empty: write every digit between the colons, such as 12:0:35:7."},
        {{"--path", "1:2:3:4:5", "--base", "40"},
         "'1:2:3:4:5' has 5 digits; Base 40, 4 digits "
         "takes at most 4."},
        {{"--path", "1", "--base", "1000001"}, "--base must be 2 to 1000000, not '1000001'."},
        {{"--survey", "--base", "40"}, "--base must be 2 to 36, not '40'."},
    });
}

TEST_F(NumoraProcess, BadCyclesSayWhatIsWrongInOneLine) {
    // A range is refused by its upper end, with the words that end gets alone: 5-316 and 316 give
    // the same line. Base 200000 fails only for the four digits meant by default, and the message
    // names the three it could have.
    ExpectRefused({
        {{"--cycles", "--base", "1000001"}, "--base must be 2 to 1000000, not '1000001'."},
        {{"--cycles", "--base", "37", "--digits", "5"},
         "Past base 36 the cycles take 3 or 4 digits, not 5."},
        {{"--cycles", "--base", "200000"},
         "Base 200000 goes up to 3 digits for its cycles, not 4."},
        {{"--cycles", "--digits", "ten"},
         "--digits must be a whole number or a range such as 5-100, not 'ten'."},
        {{"--cycles", "--digits", "9-5"},
         "--digits '9-5' runs backwards; write the smaller count first: 5-9."},
        {{"--cycles", "--digits", "5-"},
         "--digits must be a whole number or a range such as 5-100, not '5-'."},
        {{"--cycles", "--digits", "0"}, "The number of digits must be at least 1, not 0."},
        {{"--cycles", "--digits", "316"},
         "Base 10 goes up to 315 digits for a census of its cycles, not 316."},
        {{"--cycles", "--digits", "5-316"},
         "Base 10 goes up to 315 digits for a census of its cycles, not 316."},
        {{"--cycles", "--base", "36", "--digits", "99999999999"},
         "Base 36 goes up to 23 digits for a census of its cycles, not 99999999999."},
        {{"--cycles", "--survey"}, "--cycles goes only with --base, --digits and --json."},
        {{"--cycles", "--path", "1"}, "--cycles goes only with --base, --digits and --json."},
    });
}

// The text of a PDF file as pdftotext reads it, line by line, as laid out.
QStringList PdfLines(const QString& path) {
    // Needs pdftotext on the machine; if it cannot be started, the check below fails. -layout
    // keeps the columns of a line side by side, and "-" sends the text to standard output. Each
    // page ends in a form feed, which stays in the lines and lets the tests tell pages apart.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {"-layout", path, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n');
}

TEST_F(NumoraProcess, WritesTheTableAsAPdfEveryRowInOrderUnderItsHeader) {
    ASSERT_EQ(Run({"--pdf", PathOf("t.pdf"), "--digits", "3"}), 0) << err.toStdString();
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    // The expected table is computed in the test by the model's own functions, so the PDF is
    // compared with them and not with stored text.
    TPopulation population;
    ComputeMode(population, ThreeDigits);
    int row = 0;
    int pages = 0;
    QString lastFooter;
    for (const QString& line : PdfLines(PathOf("t.pdf"))) {
        // simplified() makes one space of each gap, so the widths of the columns do not matter.
        // Lines are told apart by how they begin, and a line of exactly TableColumnCount words is
        // taken as a row of the table.
        const QStringList fields = line.simplified().split(' ');
        if (line.contains("Kaprekar routine, three digits: 990 starting values")) {
            ++pages;
        } else if (line.simplified().startsWith("Order Start Value Cycle 1")) {
            EXPECT_EQ(line.simplified(),
                      "Order Start Value Cycle 1 Cycle 2 Cycle 3 Cycle 4 Cycle 5 "
                      "Cycle 6 Cycle 7 Cycle 8 Cycles Needed");
        } else if (line.simplified().startsWith("page ")) {
            lastFooter = line.simplified();
            // Holds only if each title is followed by its own footer before the next title, so a
            // page without either of them shows up here.
            EXPECT_EQ(lastFooter.section(' ', 1, 1).toInt(), pages);
        } else if (fields.size() == TableColumnCount) {
            // Counted up before the comparison, as row 0 of the table is its header. Rows must
            // arrive in order: one lost or swapped makes the next comparisons fail, and the total
            // of 990 catches one lost at the end.
            ++row;
            QStringList expected;
            for (int column = 0; column < TableColumnCount; ++column) {
                std::string text;
                AppendTableText(population, column, row, text);
                expected << QString::fromStdString(text);
            }
            EXPECT_EQ(fields, expected) << "row " << row;
        }
    }
    EXPECT_EQ(row, 990);
    // One arg call fills both places, as both carry the same number: the last page must name
    // itself as the total.
    EXPECT_EQ(lastFooter, QStringLiteral("page %1 of %1").arg(pages));
    EXPECT_GT(pages, 10);
}

// A worksheet for a quiz platform, by the file's extension: the same
// exercises as the PDF's for the seed, their answers with them.
TEST_F(NumoraProcess, WritesAWorksheetForAQuizPlatformByTheFilesExtension) {
    // The sheet is made in the test and again in the program, with only digits, count and seed in
    // common. Equal files show that nothing else goes into the choice of exercises.
    const Worksheet sheet = MakeWorksheet(ThreeDigits, 4, 9);
    // The second name has its extension in capitals, which has to be understood all the same.
    for (const char* name : {"quiz.xml", "quiz.GIFT"}) {
        ASSERT_EQ(
            Run({"--worksheet", PathOf(name), "--digits", "3", "--count", "4", "--seed", "9"}), 0)
            << err.toStdString();
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(),
                  QString(name).endsWith(".xml") ? MoodleXml(sheet) : GiftText(sheet))
            << name;
    }
}

TEST_F(NumoraProcess, WritesAWorksheetWhoseValuesAndKeyAreTheModels) {
    ASSERT_EQ(
        Run({"--worksheet", PathOf("w.pdf"), "--digits", "4", "--count", "12", "--seed", "7"}), 0)
        << err.toStdString();
    const Worksheet sheet = MakeWorksheet(FourDigits, 12, 7);
    const QStringList lines = PdfLines(PathOf("w.pdf"));
    const QString text = lines.join('\n').simplified();
    // Twelve exercises on the first page, the key on a page of its own.
    const QStringList pages = lines.join('\n').split('\f');
    ASSERT_EQ(pages.size(), 3) << "two pages and what follows the last";
    EXPECT_EQ(pages[0].count("Start with"), 12);
    EXPECT_TRUE(pages[1].startsWith("Answer key (seed 7)")) << pages[1].left(40).toStdString();
    QStringList starts;
    for (const QString& line : lines) {
        if (line.contains("Start with")) {
            // The start value is the last word of its line.
            starts << line.simplified().section(' ', -1);
        }
    }
    QStringList expected;
    for (const Exercise& exercise : sheet.Exercises) {
        // Printed at the full width of the routine: 165 stands on the sheet as 0165.
        expected << QString::number(exercise.StartValue).rightJustified(4, '0');
        // The key gives every subtraction, never broken across lines.
        for (const std::string& subtraction : exercise.Subtractions) {
            // The text has to lie within a single line, which is how a subtraction broken in two
            // would be noticed.
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&subtraction](const QString& line) {
                                        return line.contains(QString::fromStdString(subtraction));
                                    }))
                << subtraction;
        }
    }
    EXPECT_EQ(starts, expected);
    EXPECT_TRUE(text.contains("Seed 7"));
    EXPECT_TRUE(text.contains("Answer key (seed 7)"));

    // Without the key and with --digits left to its default, the same seed must still give the
    // same starts in the same order.
    ASSERT_EQ(Run({"--worksheet", PathOf("again.pdf"), "--count", "12", "--seed", "7", "--no-key"}),
              0);
    QStringList again;
    for (const QString& line : PdfLines(PathOf("again.pdf"))) {
        if (line.contains("Start with")) {
            again << line.simplified().section(' ', -1);
        }
    }
    EXPECT_EQ(again, expected);
    EXPECT_FALSE(PdfLines(PathOf("again.pdf")).join(' ').contains("Answer key"));
}

// A sheet made to measure: its starts the model's for the measure, which
// the sheet prints beside its seed.
TEST_F(NumoraProcess, WritesAWorksheetMadeToMeasure) {
    ASSERT_EQ(Run({"--worksheet", PathOf("m.pdf"), "--count", "6", "--seed", "7", "--steps", "5-7",
                   "--variant", "3"}),
              0)
        << err.toStdString();
    QStringList starts;
    for (const QString& line : PdfLines(PathOf("m.pdf"))) {
        if (line.contains("Start with")) {
            starts << line.simplified().section(' ', -1);
        }
    }
    QStringList expected;
    // The measure is the fewest steps, the most steps and the variant, as given on the command
    // line by --steps 5-7 and --variant 3.
    for (const Exercise& exercise : MakeWorksheet(FourDigits, 6, 7, true, {5, 7, 3}).Exercises) {
        expected << QString::number(exercise.StartValue).rightJustified(4, '0');
    }
    EXPECT_EQ(starts, expected);
    EXPECT_TRUE(PdfLines(PathOf("m.pdf")).join(' ').contains("Seed 7, Variant 3, 5 to 7 steps"));

    // Any routine Practice takes, as the print window and the page make it.
    ASSERT_EQ(Run({"--worksheet", PathOf("b12.gift"), "--base", "12", "--digits", "3", "--count",
                   "5", "--seed", "4", "--steps", "2-3"}),
              0)
        << err.toStdString();
    QFile gift(PathOf("b12.gift"));
    ASSERT_TRUE(gift.open(QIODevice::ReadOnly));
    // A 0 in a measure means that it was not asked for: {2, 3, 0} bounds the steps and has no
    // variant, while {0, 0, v} in the next test has a variant and no bounds.
    EXPECT_EQ(gift.readAll().toStdString(),
              GiftText(MakeRoutineWorksheet({12, 3}, 5, 4, true, {2, 3, 0})));
}

// --variants: a class's sheets in one file, each sheet's pages saying its
// variant, then every key in turn; a quiz file with a category each.
TEST_F(NumoraProcess, WritesEveryVariantInOneFileTheSheetsThenTheKeys) {
    ASSERT_EQ(Run({"--worksheet", PathOf("class.pdf"), "--count", "4", "--seed", "2025",
                   "--variants", "3"}),
              0)
        << err.toStdString();
    const QStringList pages = PdfLines(PathOf("class.pdf")).join('\n').split('\f');
    // Three sheets, three keys, and the empty piece after the last form feed.
    ASSERT_EQ(pages.size(), 7) << "six pages and what follows the last";
    // Sheets come first and keys after them, so variant v is on pages[v - 1] and its key on
    // pages[v + 2], which prints its number as v + 3. For variant 1 these are pages[0] and
    // pages[3], the latter being page 4 of 6.
    for (int v = 1; v <= 3; ++v) {
        SCOPED_TRACE(v);
        const QString& sheet = pages[v - 1];
        EXPECT_TRUE(sheet.contains(QStringLiteral("Seed 2025, Variant %1").arg(v)));
        for (const Exercise& exercise :
             MakeWorksheet(FourDigits, 4, 2025, true, {0, 0, v}).Exercises) {
            EXPECT_TRUE(sheet.contains(
                QStringLiteral("Start with %1").arg(exercise.StartValue, 4, 10, QChar('0'))));
        }
        EXPECT_TRUE(
            pages[v + 2].startsWith(QStringLiteral("Answer key (seed 2025, Variant %1)").arg(v)))
            << pages[v + 2].left(40).toStdString();
        EXPECT_TRUE(pages[v + 2].contains(QStringLiteral("page %1 of 6").arg(v + 3)));
    }
    ASSERT_EQ(Run({"--worksheet", PathOf("class.xml"), "--count", "4", "--seed", "2025",
                   "--variants", "3"}),
              0);
    QFile quiz(PathOf("class.xml"));
    ASSERT_TRUE(quiz.open(QIODevice::ReadOnly));
    EXPECT_EQ(quiz.readAll().toStdString(),
              MoodleXml(MakeVariantSheets({10, 4}, 4, 2025, true, {}, 3)));
}

// Every file under `folder`, hidden ones too, by name, with its bytes.
std::map<QString, QByteArray> Snapshot(const QString& folder) {
    std::map<QString, QByteArray> files;
    // Lists regular files, hidden ones included, at any depth. An empty folder leaves no trace in
    // the result.
    QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        QFile file(entries.next());
        if (file.open(QIODevice::ReadOnly)) {
            // fileName() of a QFile is the path it was made with, so files of the same name in two
            // subfolders keep separate entries.
            files[file.fileName()] = file.readAll();
        }
    }
    return files;
}

// A disk that fills up part way through any save of the command line: exit
// 1, the file and the reason said, every file as it was and nothing new
// beside them.
TEST_F(NumoraProcess, ASaveOnAFullDiskSaysSoAndLeavesEveryFileAsItWas) {
    const QString slices = PathOf("slices");
    // `arguments` must succeed without a limit and fail with `limit` bytes for any one file;
    // `target` is the file the message has to name and `reason` the end of that message.
    struct Case {
        const char* what;
        QStringList arguments;
        QString target;
        rlim_t limit;
        const char* reason;
    };
    const Case cases[] = {
        {"a workbook", {"--save", PathOf("t.xlsx")}, PathOf("t.xlsx"), 4, "File too large"},
        // The zip fits; the sheet's part, in the library's temporary file, does not.
        {"a workbook whose part is cut short",
         {"--save", PathOf("t.xlsx")},
         PathOf("t.xlsx"),
         2'000'000,
         "the workbook could not be written whole"},
        {"the table as PDF", {"--pdf", PathOf("t.pdf")}, PathOf("t.pdf"), 4, "File too large"},
        {"a worksheet as PDF",
         {"--worksheet", PathOf("w.pdf")},
         PathOf("w.pdf"),
         4,
         "File too large"},
        {"a worksheet as GIFT",
         {"--worksheet", PathOf("w.gift")},
         PathOf("w.gift"),
         4,
         "File too large"},
        {"a worksheet as Moodle XML",
         {"--worksheet", PathOf("w.xml")},
         PathOf("w.xml"),
         4,
         "File too large"},
        {"b-files",
         {"--atlas", "--bases", "10", "--digits", "4-5", "--bfiles", PathOf("b")},
         PathOf("b/b10-cycles.txt"),
         4,
         "File too large"},
        {"a checkpoint slice",
         {"--survey", "--digits", "24", "--checkpoint", slices},
         slices + "/slice-00002.txt",
         4,
         "File too large"},
    };
    // Each case runs twice. The first run, without a limit, leaves whole files behind; the second
    // fails and has to leave exactly those. The folder is shared, so the files of earlier cases
    // are watched as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left its limit set, and this run has to succeed.
        fileSizeLimit = RLIM_INFINITY;
        ASSERT_EQ(Run(c.arguments), 0) << err.toStdString();
        // A slice already kept is not written again: one taken away is.
        QFile::remove(slices + "/slice-00002.txt");
        // Taken after the slice is removed, so for the checkpoint case the slice must still be
        // absent after the failed run.
        const auto before = Snapshot(folder.path());

        fileSizeLimit = c.limit;
        EXPECT_EQ(Run(c.arguments), 1);
        // The last line: the workbook library says its own word first.
        EXPECT_EQ(err.section('\n', -2),
                  QStringLiteral("numora: Cannot save %1: %2.\n").arg(c.target, c.reason));
        // Compared with == inside EXPECT_TRUE, so that a failure does not print the bytes of every
        // file.
        EXPECT_TRUE(Snapshot(folder.path()) == before) << "a file changed or was left beside";
    }
}

// A device, or any node that is not a file, is never replaced by one.
TEST_F(NumoraProcess, ASaveNeverReplacesADevice) {
    const QString fifo = PathOf("fifo");
    // Opening a FIFO for writing alone blocks until someone reads it. A program that did so before
    // looking at what the target is would hang here until Run's minute is over.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString& target : {QStringLiteral("/dev/full"), fifo}) {
        SCOPED_TRACE(target.toStdString());
        // `struct` is needed because stat is also the name of the function called below.
        struct stat before {};
        ASSERT_EQ(stat(target.toLocal8Bit().constData(), &before), 0);
        for (const char* option : {"--worksheet", "--pdf"}) {
            SCOPED_TRACE(option);
            EXPECT_EQ(Run({option, target}), 1);
            EXPECT_EQ(err, "numora: Cannot save " + target + ": it is not a regular file.\n");
        }
        struct stat after {};
        ASSERT_EQ(stat(target.toLocal8Bit().constData(), &after), 0);
        // The same type and permissions, and with the inode the same node: a new file moved over
        // the name would have another inode.
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"fifo"});
}

// The system's temporary folder full: a workbook's save needs nothing of
// it, the workbook library's own temporary files going beside the workbook.
// Root only: the full folder is mounted in the program's own view of them.
TEST_F(NumoraProcess, AWorkbookIsSavedWholeWithTheTemporaryFolderFull) {
    if (geteuid() != 0 || QStandardPaths::findExecutable("unshare").isEmpty()) {
        GTEST_SKIP() << "needs root and unshare to mount a full temporary folder";
    }
    // Relative names: the folder under test lies in the temporary folder
    // that the mount hides. So may the build (a clone in /tmp): it is seen
    // again through a mount of its own first, modules and all.
    const QString script = QStringLiteral(
        "mount -t tmpfs tmpfs /mnt && mkdir /mnt/build && mount --bind \"$2\" /mnt/build || "
        "exit 77\n"
        "cd \"$1\" && mount -t tmpfs -o size=64k tmpfs /tmp || exit 77\n"
        "head -c 1M /dev/zero >/tmp/filler 2>/dev/null\n"
        "exec /mnt/build/bin/numora --save t.xlsx --digits 3\n");
    // The real path, with links resolved, since the script binds the folder above bin and starts
    // the program from there.
    const QString build = QFileInfo(QStringLiteral(NUMORA_EXECUTABLE)).canonicalFilePath();
    QProcess process;
    // -m gives the script mounts of its own, so covering /tmp changes nothing for other processes.
    // The second "sh" becomes $0, the test's folder $1 and the build folder $2. The script enters
    // $1 before it covers /tmp, as the path could no longer be found after that. A megabyte
    // written into 64 KB then leaves no room.
    process.start(QStringLiteral("unshare"),
                  {"-m", "sh", "-c", script, "sh", folder.path(),
                   QFileInfo(build).dir().absoluteFilePath(QStringLiteral(".."))});
    ASSERT_TRUE(process.waitForFinished(60000));
    // 77 is the script's own code for a mount that did not work, which skips the test. Any other
    // code but 0 comes from a later step and fails it.
    if (process.exitCode() == 77) {
        GTEST_SKIP() << "no tmpfs could be mounted";
    }
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(ReadFirstSheet(PathOf("t.xlsx").toStdString()).dimension, "A1:K991");
    // The library's temporary files lie beside the workbook while it is written, so none of them
    // may be left.
    EXPECT_EQ(Entries(), QStringList{"t.xlsx"});
}

TEST_F(NumoraProcess, BadPdfUsageExits2AndAnUnwritablePathExits1LeavingNoFile) {
    // The counts 0 and 61 lie just outside 1 to 60. --pdf takes only 3 or 4 digits, while a
    // worksheet takes any routine of bases 2 to 16 with 2 to 6 digits, so a wrong digit count gets
    // a different message in each.
    ExpectRefused({
        {{"--worksheet", "w.pdf", "--count", "61"}, "--count must be 1 to 60, not '61'."},
        {{"--worksheet", "w.pdf", "--count", "0"}, "--count must be 1 to 60, not '0'."},
        {{"--worksheet", "w.pdf", "--seed", "seven"},
         "--seed must be a whole number, not 'seven'."},
        {{"--pdf", "t.pdf", "--digits", "5"}, "--digits must be 3 or 4, not '5'."},
        {{"--pdf", "t.pdf", "--count", "3"}, "--count goes only with --worksheet."},
        {{"--pdf", "t.pdf", "--seed", "3"}, "--seed goes only with --worksheet."},
        {{"--no-key"}, "--no-key goes only with --worksheet."},
        {{"--pdf", "t.pdf", "--worksheet", "w.pdf"}, "--pdf and --worksheet go one at a time."},
        {{"--pdf", "t.pdf", "--save", "t.xlsx"}, "--pdf goes without --save, --survey and --path."},
        {{"--pdf", "t.pdf", "--steps", "5-7"}, "--steps goes only with --worksheet."},
        {{"--worksheet", "w.pdf", "--steps", "5-"},
         "--steps must be a number of steps or a range such as 5-7, not '5-'."},
        {{"--worksheet", "w.pdf", "--variant", "0"}, "--variant must be 1 to 40, not '0'."},
        {{"--worksheet", "w.pdf", "--variants", "41"}, "--variants must be 1 to 40, not '41'."},
        {{"--worksheet", "w.pdf", "--variant", "2", "--variants", "3"},
         "--variant and --variants go one at a time."},
        {{"--pdf", "t.pdf", "--variants", "3"}, "--variants goes only with --worksheet."},
        {{"--worksheet", "w.pdf", "--digits", "3", "--steps", "7-9"},
         "With 3 digits, starting values need 1 to 6 steps: steps from 7 to 9 take none."},
        {{"--worksheet", "w.pdf", "--digits", "7"},
         "A worksheet takes bases 2 to 16 with 2 to 6 digits, not base 10 with 7 digits."},
        {{"--worksheet", "w.pdf", "--base", "17", "--digits", "3"},
         "A worksheet takes bases 2 to 16 with 2 to 6 digits, not base 17 with 3 digits."},
        {{"--worksheet", "w.pdf", "--digits", "1"},
         "A worksheet takes bases 2 to 16 with 2 to 6 digits, not base 10 with 1 digit."},
    });

    // These command lines are right and only the work fails, hence exit 1. The reason at the end
    // of the line is left out of the comparison.
    for (const char* option : {"--pdf", "--worksheet"}) {
        const QString path = PathOf("missing/t.pdf");
        EXPECT_EQ(Run({option, path}), 1) << option;
        EXPECT_TRUE(err.startsWith("numora: Cannot save " + path + ": ")) << err.toStdString();
        EXPECT_TRUE(Entries().isEmpty());
    }
}

TEST_F(NumoraProcess, TellsItsVersionAndHelpWithoutADisplay) {
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(out, QStringLiteral("numora %1\n").arg(NUMORA_VERSION));
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_TRUE(out.contains("--save <file>"));
    EXPECT_TRUE(out.contains("--digits <n>"));
    EXPECT_TRUE(out.contains("3 or 4 (default 4)"));
    for (const char* option : {"--survey", "--cycles", "--path <value>", "--base <b>", "--json"}) {
        EXPECT_TRUE(out.contains(option)) << option;
    }
    // Nothing is offered that is not printed: Qt's own options are not.
    EXPECT_FALSE(out.contains("--help-all"));
    // Kept before the next run replaces `out`: --help-all must succeed and print the same text as
    // --help.
    const QString help = out;
    EXPECT_EQ(Run({"--help-all"}), 0);
    EXPECT_EQ(out, help);
}

} // namespace

// The fonts a PDF file embeds, as pdffonts lists them.
QString PdfFonts(const QString& path) {
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {path});
    EXPECT_TRUE(pdffonts.waitForFinished(60000));
    return QString::fromUtf8(pdffonts.readAllStandardOutput());
}

// The words of a PDF file's first page with their boxes, as pdftotext
// finds them, and the page's width.
struct PdfWord {
    QString text;
    QRectF box;
};
// Reads the boxes from the HTML that pdftotext -bbox writes, for page 1 only. Captures 1 to 4 of
// each match are the left, top, right and bottom edges in points, and capture 5 is the word.
std::pair<std::vector<PdfWord>, double> PdfFirstPageWords(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", path, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    std::vector<PdfWord> words;
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        words.push_back(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral(R"re(<page width="([\d.]+)")re")).match(html);
    // If no page width is found, the capture is empty and becomes 0, and no word would then pass a
    // check against the right margin.
    return {words, page.captured(1).toDouble()};
}

TEST_F(NumoraProcess, PrintsTheTableWithNoWordOverAnotherInALongerLanguage) {
    // The pseudo language runs a third longer than English, and longer
    // than any real one: the headers wrap within their columns.
    language = QStringLiteral("en_XA");
    // The four-digit table, as --digits is left out; only its first page is measured.
    ASSERT_EQ(Run({"--pdf", PathOf("xa-table.pdf")}), 0) << err.toStdString();
    const auto [words, pageWidth] = PdfFirstPageWords(PathOf("xa-table.pdf"));
    // The checks below run over pairs of words and would all pass on an empty page, so a page with
    // enough words is required first.
    ASSERT_GT(words.size(), 100U);
    // 15 mm at 25.4 mm and 72 points to the inch, about 42.5 points. The check on the right edge
    // allows one point more.
    const double margin = 15 / 25.4 * 72; // points
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_LE(words[i].box.right(), pageWidth - margin + 1) << words[i].text.toStdString();
        // Starts after i, so each pair is looked at once and no word is compared with itself.
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const QRectF both = words[i].box.intersected(words[j].box);
            // Boxes that lie apart intersect in an empty rectangle, of width 0. Up to half a point
            // in one direction is let pass, so words whose boxes merely touch do not count as
            // printed over each other.
            EXPECT_TRUE(both.width() < 0.5 || both.height() < 0.5)
                << words[i].text.toStdString() << " over " << words[j].text.toStdString();
        }
    }
}

TEST_F(NumoraProcess, WritesAWorksheetInTheDesktopsLanguage) {
    // The same sheet in every language, so only the words around the exercises change from file to
    // file.
    const QStringList arguments = {"--digits", "4", "--count", "6", "--seed", "5"};
    language = QStringLiteral("de");
    ASSERT_EQ(Run(QStringList{"--worksheet", PathOf("de.pdf")} + arguments), 0)
        << err.toStdString();
    const QString german = PdfLines(PathOf("de.pdf")).join(' ').simplified();
    for (const char* words : {"Arbeitsblatt zur Kaprekar-Routine, vier Stellen", "1.  Beginne mit",
                              "Lösungen (Kennzahl 5)", "Schritte nötig"}) {
        // Both sides are simplified, since -layout may widen the gap between words, and one
        // expected text has two spaces in it itself.
        EXPECT_TRUE(german.contains(QString::fromUtf8(words).simplified())) << words;
    }

    // A failed save says so in German too, from inside the workbook module.
    const QString nowhere = PathOf("missing/t.xlsx");
    EXPECT_EQ(Run({"--save", nowhere}), 1);
    EXPECT_TRUE(err.startsWith("numora: Speichern von " + nowhere + " nicht möglich: "))
        << err.toStdString();

    // Devanagari shaped, its font embedded, and its text read back whole:
    // conjuncts and vowel signs written before their consonant included.
    language = QStringLiteral("mr");
    ASSERT_EQ(Run(QStringList{"--worksheet", PathOf("mr.pdf")} + arguments), 0)
        << err.toStdString();
    const QString marathi = PdfLines(PathOf("mr.pdf")).join(' ').simplified();
    for (const char* words :
         {"कापरेकर प्रक्रिया सरावपत्रिका, चार अंक", "बीज 5", "दिनांक:", "आणि फरकासोबत हेच पुन्हा करा.",
          "1. 0165 पासून सुरुवात करा", "उत्तरसूची (बीज 5)", "8532 − 2358 = 6174; एकूण 4 पायऱ्या"}) {
        EXPECT_TRUE(marathi.contains(QString::fromUtf8(words))) << words << "\n"
                                                                << marathi.toStdString();
    }
    const QStringList devanagari =
        PdfFonts(PathOf("mr.pdf")).split('\n').filter(QStringLiteral("Devanagari"));
    // Without this check, a PDF with no such font at all would pass, as the loop below would have
    // nothing to look at.
    ASSERT_FALSE(devanagari.isEmpty()) << PdfFonts(PathOf("mr.pdf")).toStdString();
    for (const QString& font : devanagari) {
        EXPECT_TRUE(font.contains(QStringLiteral(" yes "))) << font.toStdString(); // embedded
    }

    // Chinese reads back as written, not as the radicals that share its
    // characters' glyphs (⼦ for 子, ⽇ for 日, ⻚ for 页).
    language = QStringLiteral("zh_CN");
    ASSERT_EQ(Run(QStringList{"--worksheet", PathOf("zh.pdf")} + arguments), 0)
        << err.toStdString();
    const QString chinese = PdfLines(PathOf("zh.pdf")).join(' ');
    for (const char* words : {"种子 5", "日期：", "第 2 页，共 2 页"}) {
        EXPECT_TRUE(chinese.contains(QString::fromUtf8(words))) << words << "\n"
                                                                << chinese.toStdString();
    }
    // The range covers the two blocks of radicals that stand on their own, from U+2E80 to U+2FDF:
    // U+2F26 looks like the character for child and U+2EDA like the one for page, but a search for
    // the real characters would not find them.
    EXPECT_FALSE(chinese.contains(QRegularExpression(QStringLiteral("[\\x{2E80}-\\x{2FDF}]"))))
        << chinese.toStdString();

    // In the pseudo language no word of the sheet is left in English.
    language = QStringLiteral("en_XA");
    ASSERT_EQ(Run(QStringList{"--worksheet", PathOf("xa.pdf")} + arguments), 0)
        << err.toStdString();
    // Two plain letters in a row are taken as a sign of a word left in English; single letters
    // pass. Comparing with an empty list makes a failure print the lines concerned.
    const QStringList english =
        PdfLines(PathOf("xa.pdf")).filter(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
    EXPECT_EQ(english, QStringList());
}
