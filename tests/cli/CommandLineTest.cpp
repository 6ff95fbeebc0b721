#include "cli/CommandLine.h"

#include "export/XlsxReader.h"
#include "ui/NumericEdit.h"
#include "ui/UiTestSupport.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Action = CommandLineRequest::Action;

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
        const CommandLineRequest request = ParseCommandLine(QStringList{"numora"} + c.arguments);
        EXPECT_EQ(request.action, c.action) << request.problem.toStdString();
        EXPECT_EQ(request.mode.DigitCount, c.digits);
        EXPECT_EQ(request.savePath, c.savePath);
    }
}

// Runs the installed-to-be program as a script would: no display at all.
class NumoraProcess : public ::testing::Test {
protected:
    int Run(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(name);
        }
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(NUMORA_EXECUTABLE), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        out = QString::fromLocal8Bit(process.readAllStandardOutput());
        err = QString::fromLocal8Bit(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QString PathOf(const QString& name) const { return folder.filePath(name); }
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
        EXPECT_EQ(form.DataSG->rowCount(), three ? 991 : 9991);
        EXPECT_EQ(form.InfoPanel->text(), three ? "The numora is 495" : "The numora is 6174");
    }
}

TEST_F(NumoraProcess, SavesTheSameWorkbookAsTheWindowInEachMode) {
    ErrorRecorder errors;
    FakeUser user;
    TMainForm form;
    for (const char* digits : {"3", "4"}) {
        SCOPED_TRACE(digits);
        QTest::mouseClick(QString(digits) == "3" ? form.D3RadioButton : form.D4RadioButton,
                          Qt::LeftButton);
        const QString fromWindow = PathOf(QStringLiteral("window%1.xlsx").arg(digits));
        const QString fromCommand = PathOf(QStringLiteral("command%1.xlsx").arg(digits));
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
    EXPECT_EQ(ReadFirstSheet(PathOf("t.xlsx").toStdString()).dimension, "A1:K9991");
}

TEST_F(NumoraProcess, AFailedSaveSaysWhyAsTheWindowWouldAndExits1) {
    const QString path = PathOf("missing/t.xlsx");
    EXPECT_EQ(Run({"--save", path}), 1);
    EXPECT_EQ(err, "Cannot save " + path + ": No such file or directory.\n");
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(NumoraProcess, BadUsageSaysWhatIsWrongInOneLineAndWritesNothing) {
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

TEST_F(NumoraProcess, TellsItsVersionAndHelpWithoutADisplay) {
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(out, QStringLiteral("numora %1\n").arg(NUMORA_VERSION));
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_TRUE(out.contains("--save <file>"));
    EXPECT_TRUE(out.contains("--digits <n>"));
    EXPECT_TRUE(out.contains("3 or 4 (default 4)"));
    // Nothing is offered that is not printed: Qt's own options are not.
    EXPECT_FALSE(out.contains("--help-all"));
    const QString help = out;
    EXPECT_EQ(Run({"--help-all"}), 0);
    EXPECT_EQ(out, help);
}

} // namespace
