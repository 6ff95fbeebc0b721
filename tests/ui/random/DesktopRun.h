#pragma once

#include "DesktopModel.h"
#include "ui/UiTestSupport.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <random>
#include <string>
#include <vector>

// What a person does on the desktop, one action at a time. Each is plain
// data, so that a run can be replayed, shortened and kept as a test.
enum class Act {
    Mode,       // value: 3 or 4
    Find,       // value 0: Ctrl+F first, 1: a click into the field
    About,      // value 0: the button, 1: F1
    CloseAbout, // value 0: Escape, 1: Enter
    Save,       // value 0: the button, 1: Ctrl+S; yes: a name given, else cancelled
    OpenExplore,
    CloseExplore,
    Base,
    Digits,
    Cancel, // value 0: the button, 1: Escape
    Colour, // value 0: Down, 1: Up
    Follow,
    PractiseRoutine,
    SaveSurvey,
    OpenPrint, // value 0: the button, 1: Ctrl+P
    Document,  // value 0: Down, 1: Up
    Count,
    Seed,
    Key,
    PractiseThese,
    PrintIt,      // the print dialog, cancelled
    ClosePrint,   // value 0: Close, 1: Escape
    OpenPractice, // value 0: the button, 1: F2
    PracticeStep, // value 1: the right step, 0: what is typed
    Done,
    Hint,
    NewExercises, // yes: unfinished work may go
    PrintSummary,
    ClosePractice,      // yes: unfinished work may go
    CloseOtherPractice, // the last window Explore or Print opened
    Pause,
};

enum class Typing { Fast, Slow, Paste };
enum class Ending { None, Enter, Tab, Button };

struct Action {
    Act act = Act::Pause;
    QString text; // typed or pasted
    int value = 0;
    Typing typing = Typing::Fast;
    Ending ending = Ending::None;
    bool twice = false; // a double click, a key pressed again at once
    bool yes = true;
    int pauseMs = 0;   // before the next action
    bool look = false; // then the person looks: the windows settle and are checked
};

// A run's actions from its seed: what people do, in random order and at
// random speed.
std::vector<Action> DrawActions(std::mt19937_64& random, int count);
// As C++, to paste into a test of its own.
std::string Describe(const Action& action);
std::string Describe(const std::vector<Action>& actions);

// The desktop, started afresh in `language`: the main window, shown and
// active, with the error display, the save dialog and any modal dialog
// answered in the person's place, and everything Qt writes to standard
// error kept.
class Desktop {
public:
    explicit Desktop(const QString& language);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Does what the action says, as far as the windows let a person, and
    // changes the model as the person expects.
    void Apply(const Action& action, DesktopModel& model);
    // Until no survey runs and nothing is left to do.
    void Settle();
    // What differs from the model; empty when nothing does. Then the model
    // takes what may rightly have gone either way.
    std::string Check(DesktopModel& model);

    DesktopModel StartingModel() const;
    TMainForm& Form() { return *m_form; }

private:
    bool Blocked(QWidget* window) const;
    void Bring(QWidget* window);
    void TypeInto(QWidget* field, const Action& action);
    void ApplyMain(const Action& action, DesktopModel& model);
    void ApplyExplore(const Action& action, DesktopModel& model);
    void ApplyPrint(const Action& action, DesktopModel& model);
    void ApplyPractice(const Action& action, DesktopModel& model);
    void FindTyped(const Action& action, DesktopModel& model);
    QStringList Files() const;

    QTemporaryDir m_folder; // where workbooks go, and the working folder
    QString m_previousFolder;
    ErrorRecorder m_errors;
    FakeUser m_user;
    QTimer m_dismisser; // cancels the print dialog and message boxes
    std::unique_ptr<TMainForm> m_form;
    int m_saved = 0;
    QStringList m_problems; // seen while acting
};

// Everything Qt wrote as a warning or worse since the last call.
QStringList TakeQtMessages();
