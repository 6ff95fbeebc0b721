/*
 * Draws random actions, plays them on the program's real windows with mouse and keyboard events,
 * and keeps a DesktopModel in step so the two can be compared. DrawActions makes the list,
 * Desktop::Apply hands an action to the method for its window, and that method changes window and
 * model together. Settle must run before Check, because Check expects no survey under way.
 * Problems noticed while acting wait in m_problems, and Qt's warnings wait in messages, until
 * Check reports both. Describe writes actions as source text, so a run can be kept and played
 * again.
 */
#include "DesktopRun.h"

#include "input/IntegerConversion.h"
#include "input/NumericText.h"
#include "language/QtCatalogue.h"
#include "model/FindCommand.h"
#include "model/Worksheet.h"
#include "practice/StepCheck.h"
#include "ui/explore/ExploreWindow.h"
#include "ui/practice/PracticeWindow.h"
#include "ui/shared/NumericEdit.h"
#include "ui/shared/Settings.h"
#include "ui/table/InfoUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// Qt's warnings, from any thread.
QMutex messagesLock;
QStringList messages;

// Runs on whichever thread logs. Debug and info messages are dropped, and what remains is held
// until TakeQtMessages collects it, so a single warning is enough to make the next Check report a
// problem.
void KeepMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Remarks on this machine rather than the program: the offscreen
    // platform's ("This plugin does not support raise()"), which a desktop's
    // platform supports, and the font engine's on a font it falls back from
    // for Devanagari.
    if (type != QtDebugMsg && type != QtInfoMsg &&
        !text.startsWith(QLatin1String("This plugin does not support")) &&
        !text.contains(QLatin1String("OpenType support missing"))) {
        const QMutexLocker lock(&messagesLock);
        messages << text;
    }
}

// The answer Practice gets when it asks for confirmation. The confirmer set in Desktop's
// constructor captures nothing and reads this, so ApplyPractice has to set it before the click
// that may ask.
bool confirmAnswer = true;

// Drawing ------------------------------------------------------------------

int Between(std::mt19937_64& random, int low, int high) {
    // Both ends can be drawn, and low must not exceed high. How the distribution turns the
    // generator's output into numbers is left to the standard library, so a seed repeats its
    // actions only with the same library; a list written out by Describe does not depend on that.
    return std::uniform_int_distribution<int>(low, high)(random);
}

// With 1 to 100 drawn, 0 percent never holds and 100 always does; 15 holds for 1 to 15.
bool Chance(std::mt19937_64& random, int percent) {
    return Between(random, 1, 100) <= percent;
}

// Picks each character independently, so a character listed twice would come up twice as often.
// The length runs from low to high, and low 0 can give an empty text. The list must hold at least
// one character, or the index range would end at -1.
QString Drawn(std::mt19937_64& random, const char* characters, int low, int high) {
    const QString from = QString::fromLatin1(characters);
    QString text;
    for (int n = Between(random, low, high); n > 0; --n) {
        text += from[Between(random, 0, static_cast<int>(from.size()) - 1)];
    }
    return text;
}

// What goes into Find: mostly numbers, some hexadecimal, some mistakes.
QString FindText(std::mt19937_64& random) {
    // Six equal chances, of which 4 and 5 fall to the default, so a third of the texts are plain
    // numbers from 100 to 999. Only case 3 can give an empty text or mix signs, spaces and
    // letters.
    switch (Between(random, 0, 5)) {
    case 0:
        return Drawn(random, "0123456789", 1, 3);
    case 1:
        return QString::number(Between(random, 1000, 9999));
    case 2:
        return QStringLiteral("$") + Drawn(random, "0123456789ABCDEFabcdef", 1, 4);
    case 3:
        return Drawn(random, "0123456789$x -+.", 0, 6);
    default:
        return QString::number(Between(random, 100, 999));
    }
}

// Digits that survey at once, mostly; now and then long ones, or past the
// survey's limits.
QString DigitsText(std::mt19937_64& random) {
    // One roll picks the band: 1 to 70 gives 1 to 7 digits, 71 to 90 gives 8 to 14, 91 to 95 gives
    // 15 to 24, and the last five give 200 to 1000.
    const int kind = Between(random, 1, 100);
    if (kind <= 70) {
        return QString::number(Between(random, 1, 7));
    }
    if (kind <= 90) {
        return QString::number(Between(random, 8, 14));
    }
    if (kind <= 95) {
        return QString::number(Between(random, 15, 24));
    }
    return QString::number(Between(random, 200, 1000));
}

// Relies on Ending's order, None, Enter, Tab, Button: leaving out the highest number leaves out
// Button, for fields that have no button beside them. A new ending must keep Button last.
Ending AnyEnding(std::mt19937_64& random, bool withButton) {
    const int ending = Between(random, 0, withButton ? 3 : 2);
    return static_cast<Ending>(ending);
}

// Draws one whole action. The order of the draws is part of what a seed means: adding, removing or
// moving one changes this action and those after it for the same seed.
Action Drawn(std::mt19937_64& random) {
    // Weighted as people use the windows: the table and Explore most.
    static constexpr std::array<std::pair<Act, int>, 31> weights{{
        {Act::Mode, 6},
        {Act::Find, 12},
        {Act::About, 2},
        {Act::CloseAbout, 2},
        {Act::Save, 2},
        {Act::OpenExplore, 5},
        {Act::CloseExplore, 2},
        {Act::Base, 7},
        {Act::Digits, 8},
        {Act::Cancel, 3},
        {Act::Colour, 2},
        {Act::Follow, 4},
        {Act::PractiseRoutine, 1},
        {Act::SaveSurvey, 1},
        {Act::OpenPrint, 2},
        {Act::Document, 2},
        {Act::Count, 2},
        {Act::Seed, 2},
        {Act::Key, 1},
        {Act::PractiseThese, 1},
        {Act::PrintIt, 1},
        {Act::ClosePrint, 4},
        {Act::OpenPractice, 3},
        {Act::PracticeStep, 8},
        {Act::Done, 2},
        {Act::Hint, 1},
        {Act::NewExercises, 1},
        {Act::PrintSummary, 1},
        {Act::ClosePractice, 2},
        {Act::CloseOtherPractice, 2},
        {Act::Pause, 3},
    }};
    // Summed here so that the weights need not come to 100; as they stand they come to 95. A new
    // Act needs a row in the table and a larger array size, or it is never drawn.
    int total = 0;
    for (const auto& [act, weight] : weights) {
        total += weight;
    }
    int pick = Between(random, 1, total);
    Action action;
    for (const auto& [act, weight] : weights) {
        // Takes weights off the pick until it reaches zero or less. A pick of 20 goes to 14 after
        // Mode, 2 after Find and 0 at About, so 19 and 20 both mean About. As the pick is at most
        // the total, some row is always reached.
        if ((pick -= weight) <= 0) {
            action.act = act;
            break;
        }
    }
    // These four are drawn for every act, even one that ignores them. The 0 or 1 in value picks
    // between two ways or directions, such as click or shortcut; Mode replaces it below with 3 or
    // 4.
    action.value = Between(random, 0, 1);
    action.typing = static_cast<Typing>(Between(random, 0, 2));
    action.twice = Chance(random, 15);
    action.yes = Chance(random, 70);
    switch (action.act) {
    case Act::Mode:
        action.value = Between(random, 3, 4);
        break;
    case Act::Find:
        action.text = FindText(random);
        action.ending = AnyEnding(random, true);
        break;
    case Act::Base:
        // Four times in five a base from 2 to 16; otherwise 0 to 40, which strays outside that
        // range. ApplyExplore reads back what the box made of it.
        action.text =
            QString::number(Chance(random, 80) ? Between(random, 2, 16) : Between(random, 0, 40));
        action.ending = AnyEnding(random, false);
        break;
    case Act::Digits:
        action.text = DigitsText(random);
        action.ending = AnyEnding(random, false);
        break;
    case Act::Follow:
        action.text = Drawn(random, "0123456789ABCZ", 0, 6);
        break;
    case Act::Count:
        action.text = QString::number(Between(random, 0, 70));
        action.ending = Chance(random, 50) ? Ending::Tab : Ending::None;
        break;
    case Act::Seed:
        action.text = Drawn(random, "0123456789x", 0, 8);
        break;
    case Act::PracticeStep:
        action.text = Drawn(random, "0123456789", 3, 5);
        action.ending = Chance(random, 70) ? Ending::Enter : Ending::Tab;
        break;
    default:
        break;
    }
    // Most actions follow at once or nearly; some after a survey's length.
    const int pause = Between(random, 1, 100);
    action.look = Chance(random, 35);
    // Out of 100: 55 have no pause, 37 pause 1 to 40 ms, and 8 pause 100 to 800 ms.
    action.pauseMs = pause <= 55   ? 0
                     : pause <= 92 ? Between(random, 1, 40)
                                   : Between(random, 100, 800);
    return action;
}

// Acting ------------------------------------------------------------------

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget, key, modifiers);
}

// The Find field after `text` is typed at the caret: each key the field's
// rule refuses leaves it as it was.
QString TypedIntoFind(QString shown, int caret, int selectionStart, int selected,
                      const QString& text, bool pasted) {
    // Works on a copy and keeps it only if the whole result is acceptable, as the rule judges the
    // full text and not the new piece. The caret and selection it changes carry over to the next
    // key.
    const auto insert = [&](const QString& piece) {
        QString candidate = shown;
        int at = caret;
        if (selected > 0) {
            candidate.remove(selectionStart, selected);
            at = selectionStart;
        }
        candidate.insert(at, piece);
        if (IsAcceptableNumericText(candidate.toStdString())) {
            shown = candidate;
            caret = at + static_cast<int>(piece.size());
        } else {
            // A refused key keeps the text but still drops the selection and puts the caret at its
            // start. With "6174" all selected, a refused key leaves "6174" with the caret at 0, so
            // a 5 typed next gives "56174" if the rule accepts that.
            caret = at;
        }
        selected = 0;
    };
    // A paste is judged as one piece, so one bad character refuses the whole of it. Typed keys are
    // judged one by one, so the good ones get in around the bad.
    if (pasted) {
        insert(text);
    } else {
        for (const QChar character : text) {
            insert(QString(character));
        }
    }
    return shown;
}

// One of Print's buttons, by its words in the language on show (the
// default button moves with the focus, so it tells nothing).
QPushButton* PrintButtonNamed(QDialog* print, const char* english) {
    // The words must match the source text exactly, with the & of the shortcut and the ellipsis,
    // both for the translation to be found and for the comparison to hold. Null when no button has
    // them.
    const QString text = QCoreApplication::translate("PrintWindow", english);
    for (QPushButton* button : print->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Works the line out from a population of its own instead of reading the form, so that Check has
// something independent to compare with. Any number but 3 counts as four digits.
QString PanelAfterMode(int digits) {
    TPopulation population;
    ComputeMode(population, digits == 3 ? ThreeDigits : FourDigits);
    return QString::fromStdString(NumoraText(population));
}

} // namespace

// The actions are drawn before any window is touched, so what the windows do cannot alter the
// list. The count must not be negative, since it is cast to an unsigned size for reserve.
std::vector<Action> DrawActions(std::mt19937_64& random, int count) {
    std::vector<Action> actions;
    actions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        actions.push_back(Drawn(random));
    }
    return actions;
}

// Writes the action as a C++ initialiser with its fields in a fixed order. The three name tables
// are indexed by the enum's number, so they must keep the order of Act, Typing and Ending; a value
// added to one of these needs its name at the same place.
std::string Describe(const Action& action) {
    static const char* const acts[] = {"Mode",
                                       "Find",
                                       "About",
                                       "CloseAbout",
                                       "Save",
                                       "OpenExplore",
                                       "CloseExplore",
                                       "Base",
                                       "Digits",
                                       "Cancel",
                                       "Colour",
                                       "Follow",
                                       "PractiseRoutine",
                                       "SaveSurvey",
                                       "OpenPrint",
                                       "Document",
                                       "Count",
                                       "Seed",
                                       "Key",
                                       "PractiseThese",
                                       "PrintIt",
                                       "ClosePrint",
                                       "OpenPractice",
                                       "PracticeStep",
                                       "Done",
                                       "Hint",
                                       "NewExercises",
                                       "PrintSummary",
                                       "ClosePractice",
                                       "CloseOtherPractice",
                                       "Pause"};
    static const char* const typings[] = {"Fast", "Slow", "Paste"};
    static const char* const endings[] = {"None", "Enter", "Tab", "Button"};
    QString text = action.text;
    // Backslashes are doubled first. The other way round, the backslash put before a quote would
    // itself be doubled and the quote would end the literal early.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QStringLiteral("{Act::%1, \"%2\", %3, Typing::%4, Ending::%5, %6, %7, %8, %9}")
        .arg(QLatin1String(acts[static_cast<int>(action.act)]), text)
        .arg(action.value)
        .arg(QLatin1String(typings[static_cast<int>(action.typing)]),
             QLatin1String(endings[static_cast<int>(action.ending)]),
             QLatin1String(action.twice ? "true" : "false"),
             QLatin1String(action.yes ? "true" : "false"))
        .arg(action.pauseMs)
        .arg(QLatin1String(action.look ? "true" : "false"))
        .toStdString();
}

std::string Describe(const std::vector<Action>& actions) {
    std::string text;
    for (const Action& action : actions) {
        text += "    " + Describe(action) + ",\n";
    }
    return text;
}

// Hands over the messages and empties the list under one lock, so a message logged meanwhile is
// neither lost nor reported twice.
QStringList TakeQtMessages() {
    const QMutexLocker lock(&messagesLock);
    return std::exchange(messages, {});
}

// The order matters. The message handler goes in first, with older messages thrown away, so that
// warnings from building the form count. The language, the confirmer and the cleared settings must
// be in place before the form is made, and the former working folder is remembered before it is
// changed.
Desktop::Desktop(const QString& language) : m_previousFolder(QDir::currentPath()) {
    qInstallMessageHandler(KeepMessage);
    TakeQtMessages();
    // Nothing may be written but what was asked for: the working folder is
    // watched as well as the one workbooks go to.
    QDir::setCurrent(m_folder.path());
    LoadLanguage({language}, QStringLiteral(NUMORA_CATALOGUES));
    InstallLanguage();
    PracticeWindow::SetConfirmer([](QWidget*) { return confirmAnswer; });
    // Each run from nothing kept, so that its seed gives it again.
    Settings().clear();
    // The print dialog and any message box: the person cancels them.
    m_dismisser.setInterval(20);
    // A modal dialog run from a click holds that click up until it closes, but its own event loop
    // still runs this timer, which rejects it within about 20 ms. Without it the run would hang
    // there. Print is left out because actions are meant to work in it.
    QObject::connect(&m_dismisser, &QTimer::timeout, [this] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modal != nullptr && modal != m_form->PrintWindow()) {
            modal->reject();
        }
    });
    m_dismisser.start();
    m_form = std::make_unique<TMainForm>(FourDigits);
    m_form->show();
    m_form->activateWindow();
    // Without an active window the focus-dependent actions would mean little. The failure is only
    // noted, and the first Check reports it.
    if (!QTest::qWaitForWindowActive(m_form.get())) {
        m_problems << QStringLiteral("the main window never became active");
    }
}

// The timer stops first because its handler uses m_form. Windows waiting to be deleted go while
// the confirmer and message handler are still in place, and the working folder is put back before
// m_folder is destroyed with the other members.
Desktop::~Desktop() {
    m_dismisser.stop();
    m_form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PracticeWindow::SetConfirmer(nullptr);
    QDir::setCurrent(m_previousFolder);
    qInstallMessageHandler(nullptr);
}

// Only the Find text and the information line are read from the form. The rest are the model's
// defaults, whose 4 digits match the FourDigits the form was built with.
DesktopModel Desktop::StartingModel() const {
    DesktopModel model;
    model.findText = m_form->NumIO->text();
    model.panel = m_form->InfoPanel->text();
    return model;
}

bool Desktop::Blocked(QWidget* window) const {
    // Print is modal to the main window alone: the others still answer.
    return window == m_form.get() && m_form->PrintWindow() != nullptr;
}

// Activation arrives as an event, so events are run here; otherwise the keys that follow could
// come before the window has the focus.
void Desktop::Bring(QWidget* window) {
    // As a click on its title bar does.
    window->raise();
    window->activateWindow();
    QCoreApplication::processEvents();
}

// Types over the selection or at the caret, so a caller that wants the old text replaced must
// select it first. Slow typing waits 15 ms a key, which lets timers and a running survey act
// between keys; pasting replaces whatever the clipboard held.
void Desktop::TypeInto(QWidget* field, const Action& action) {
    if (action.typing == Typing::Paste) {
        QApplication::clipboard()->setText(action.text);
        Key(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(field, action.text, Qt::NoModifier,
                         action.typing == Typing::Slow ? 15 : 0);
    }
}

// Sends the action to the method for its window, then waits, even when that method found nothing
// to act on. An Act not listed here goes to ApplyPractice, which is how CloseOtherPractice gets
// there, so a new Act for another window must be added to its group.
void Desktop::Apply(const Action& action, DesktopModel& model) {
    switch (action.act) {
    case Act::Mode:
    case Act::Find:
    case Act::About:
    case Act::CloseAbout:
    case Act::Save:
    case Act::OpenExplore:
    case Act::OpenPrint:
    case Act::OpenPractice:
        ApplyMain(action, model);
        break;
    case Act::CloseExplore:
    case Act::Base:
    case Act::Digits:
    case Act::Cancel:
    case Act::Colour:
    case Act::Follow:
    case Act::PractiseRoutine:
    case Act::SaveSurvey:
        ApplyExplore(action, model);
        break;
    case Act::Document:
    case Act::Count:
    case Act::Seed:
    case Act::Key:
    case Act::PractiseThese:
    case Act::PrintIt:
    case Act::ClosePrint:
        ApplyPrint(action, model);
        break;
    case Act::Pause:
        break;
    default:
        ApplyPractice(action, model);
        break;
    }
    QTest::qWait(action.pauseMs);
}

void Desktop::ApplyMain(const Action& action, DesktopModel& model) {
    TMainForm& form = *m_form;
    if (Blocked(&form) && action.act != Act::CloseAbout) {
        return; // the click or key goes nowhere
    }
    const int times = action.twice ? 2 : 1;
    switch (action.act) {
    case Act::Mode: {
        Bring(&form);
        for (int i = 0; i < times; ++i) {
            Click(action.value == 3 ? form.D3RadioButton : form.D4RadioButton);
        }
        // This asks whether Explore was ever made, not whether it is open, because a closed
        // Explore follows the table too and Check compares it either way. When the routine stays
        // the same, exploreBefore is kept, since a cancelled survey may still lead back to it.
        if (model.exploreMade) { // Explore follows the table
            if (!(model.explore == Routine{10, action.value})) {
                model.followMayClear = true;
                model.exploreBefore.reset();
            }
            model.explore = {10, action.value};
        }
        model.digits = action.value;
        model.findText =
            QString::number(action.value == 3 ? ThreeDigits.Highest() : FourDigits.Highest());
        model.panel = PanelAfterMode(action.value);
        // Zero makes Check leave the current row alone until a Find succeeds in the new mode.
        model.currentValue = 0;
        break;
    }
    case Act::Find:
        Bring(&form);
        FindTyped(action, model);
        break;
    case Act::About:
        Bring(&form);
        for (int i = 0; i < times; ++i) {
            action.value == 0 ? Click(form.AboutButton) : Key(&form, Qt::Key_F1);
        }
        model.aboutOpen = true;
        break;
    case Act::CloseAbout:
        // The key goes to the focused widget, as a real key press would, or to the window if
        // nothing has the focus. Value 0 closes with Escape, 1 with Return.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<TInfoForm*>(window) != nullptr && window->isVisible()) {
                Bring(window);
                Key(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window,
                    action.value == 0 ? Qt::Key_Escape : Qt::Key_Return);
            }
        }
        model.aboutOpen = false;
        break;
    case Act::Save: {
        Bring(&form);
        // The number goes up even when the person cancels and is shared with the saved surveys, so
        // no name comes twice in a run and a file from a cancelled save would stand out in Check.
        const QString name = QStringLiteral("table-%1.xlsx").arg(++m_saved);
        m_user.answer = action.yes ? std::optional(m_folder.filePath(name)) : std::nullopt;
        action.value == 0 ? Click(form.SaveBitBtn) : Key(&form, Qt::Key_S, Qt::ControlModifier);
        if (action.yes) {
            model.files << name;
        }
        break;
    }
    case Act::OpenExplore:
        Bring(&form);
        for (int i = 0; i < times; ++i) {
            Click(form.ExploreButton);
        }
        // Only the first opening takes the table's mode. Closing leaves exploreMade set, so a
        // reopened Explore is expected to show the routine it had.
        if (!model.exploreMade) {
            model.exploreMade = true;
            model.explore = {10, model.digits};
        }
        model.exploreOpen = true;
        break;
    case Act::OpenPrint:
        Bring(&form);
        action.value == 0 ? Click(form.PrintButton) : Key(&form, Qt::Key_P, Qt::ControlModifier);
        // Read from the form, as the window need not open. The seed cannot be foreseen, so it is
        // taken once here, and from then on the model holds the window to it.
        model.printOpen = form.PrintWindow() != nullptr;
        if (model.printOpen) {
            model.document = 0;
            model.count = DefaultExercises;
            model.seed = form.PrintWindow()->findChild<QLineEdit*>(QStringLiteral("seed"))->text();
            model.key = true;
        }
        break;
    case Act::OpenPractice: {
        Bring(&form);
        for (int i = 0; i < times; ++i) {
            action.value == 0 ? Click(form.PracticeButton) : Key(&form, Qt::Key_F2);
        }
        // The seed is read only when Practice was not open before. Asking again for an open window
        // must not change its exercises, and reading the seed anew would hide it if it did.
        if (!model.practiceOpen && form.Practice() != nullptr) {
            model.practiceSeed = form.Practice()->Seed();
        }
        model.practiceOpen = form.Practice() != nullptr;
        break;
    }
    default:
        break;
    }
}

void Desktop::FindTyped(const Action& action, DesktopModel& model) {
    TMainForm& form = *m_form;
    if (action.value == 0) {
        Key(&form, Qt::Key_F, Qt::ControlModifier); // to the field, all selected
    } else {
        Click(form.NumIO);
    }
    // Worked out before the typing, because the caret and selection are needed as they stand
    // beforehand. It builds on the model's text and not the field's, so an earlier difference is
    // not taken over.
    const QString expected =
        TypedIntoFind(model.findText, form.NumIO->cursorPosition(), form.NumIO->selectionStart(),
                      static_cast<int>(form.NumIO->selectedText().size()), action.text,
                      action.typing == Typing::Paste);
    TypeInto(form.NumIO, action);
    model.findText = expected;
    // Text left in the field, or left with Tab, is not looked up: the information line and the
    // current value stay as they were.
    if (action.ending == Ending::None || action.ending == Ending::Tab) {
        if (action.ending == Ending::Tab) {
            Key(form.NumIO, Qt::Key_Tab);
        }
        return;
    }
    // Each press is a lookup of its own. Text that is no number, searched twice, adds two error
    // messages and leaves the information line unchanged.
    for (int i = 0; i < (action.twice ? 2 : 1); ++i) {
        action.ending == Ending::Enter ? Key(form.NumIO, Qt::Key_Return) : Click(form.FindButton);
        std::int32_t target = 0;
        try {
            target = StrToInt(expected.toStdString());
        } catch (...) {
            ++model.errors; // "… is not a valid integer"
            continue;
        }
        const TMode& mode = model.digits == 3 ? ThreeDigits : FourDigits;
        // The range is tested first, so a number outside it gets the range message whatever its
        // digits are. After either refusal currentValue keeps the last number found, as the
        // table's row should not move.
        if (target < mode.Lowest() || target > mode.Highest()) {
            model.panel = QString::fromStdString(FindMessage(TFindOutcome::Kind::OutOfRange));
        } else if (!mode.IsStartValue(target)) {
            model.panel = QString::fromStdString(FindMessage(TFindOutcome::Kind::AllDigitsEqual));
        } else {
            model.panel = QString::fromStdString(FindMessage(TFindOutcome::Kind::Found));
            model.currentValue = target;
        }
    }
}

// Does nothing, to window or model, while Explore is unmade or hidden.
void Desktop::ApplyExplore(const Action& action, DesktopModel& model) {
    ExploreWindow* explore = m_form->Explore();
    if (explore == nullptr || !explore->isVisible()) {
        return;
    }
    Bring(explore);
    // A survey asked for may yet be cancelled: the window then goes back to
    // the routine on show.
    const auto mayCancel = [&] {
        // Must be called before the close or cancel, while the survey still runs and the window
        // still has the earlier routine. A routine already saved is kept, so a second cancel does
        // not replace it.
        if (explore->isSurveying() && !model.exploreBefore) {
            model.exploreBefore = explore->routine();
        }
    };
    switch (action.act) {
    case Act::CloseExplore:
        mayCancel();
        explore->close();
        model.exploreOpen = false;
        break;
    case Act::Base:
    case Act::Digits: {
        QSpinBox* field = action.act == Act::Base ? explore->Base : explore->Digits;
        Click(field);
        Key(field, Qt::Key_A, Qt::ControlModifier);
        TypeInto(field, action);
        if (action.ending == Ending::Enter) {
            Key(field, Qt::Key_Return);
        } else if (action.ending == Ending::Tab) {
            Key(field, Qt::Key_Tab);
        }
        // Read back from both boxes rather than from the text, since a box may hold or change a
        // number typed past its limits. Asking for the same routine again leaves exploreBefore as
        // it was.
        const Routine asked{explore->Base->value(), explore->Digits->value()};
        if (!(asked == model.explore)) {
            model.followMayClear = true;
            model.exploreBefore.reset(); // a new routine asked for: no going back
        }
        model.explore = asked;
        break;
    }
    case Act::Cancel:
        mayCancel();
        // With value 0 and no Cancel button on show nothing is pressed, while Escape is sent
        // whether or not a survey runs.
        if (action.value == 0 && explore->CancelButton->isVisible()) {
            Click(explore->CancelButton);
        } else if (action.value == 1) {
            Key(explore, Qt::Key_Escape);
        }
        break;
    case Act::Colour:
        if (explore->ColourChoice->isEnabled()) {
            Key(explore->ColourChoice, action.value == 0 ? Qt::Key_Down : Qt::Key_Up);
            // Takes the list to have two entries, so that Down ends at 1 and Up at 0 wherever it
            // stood, and a key at the end changes nothing.
            model.colour = action.value == 0 ? 1 : 0;
        }
        break;
    case Act::Follow:
        Click(explore->Follow);
        Key(explore->Follow, Qt::Key_A, Qt::ControlModifier);
        TypeInto(explore->Follow, action);
        // The field refuses what the routine has no digit for.
        model.follow = explore->Follow->text();
        // Replaces the earlier flag rather than adding to it: the number just typed suits the
        // routine on show, so only a survey still running can bring one that drops it.
        model.followMayClear = explore->isSurveying();
        break;
    case Act::PractiseRoutine:
        if (explore->PractiseButton->isEnabled()) {
            Click(explore->PractiseButton);
            ++model.otherPractice;
        }
        break;
    case Act::SaveSurvey:
        if (explore->SaveButton->isEnabled()) {
            const QString name = QStringLiteral("survey-%1.xlsx").arg(++m_saved);
            m_user.answer = action.yes ? std::optional(m_folder.filePath(name)) : std::nullopt;
            Click(explore->SaveButton);
            if (action.yes) {
                model.files << name;
            }
        }
        break;
    default:
        break;
    }
}

void Desktop::ApplyPrint(const Action& action, DesktopModel& model) {
    QDialog* print = m_form->PrintWindow();
    if (print == nullptr) {
        return;
    }
    Bring(print);
    // Print's fields are found by object name, here and in Check, and used without a test for
    // null, so renaming one in the window means renaming it in both places.
    auto* document = print->findChild<QComboBox*>(QStringLiteral("document"));
    auto* count = print->findChild<QSpinBox*>(QStringLiteral("exercises"));
    auto* seed = print->findChild<QLineEdit*>(QStringLiteral("seed"));
    auto* key = print->findChild<QCheckBox*>(QStringLiteral("key"));
    auto* practise = print->findChild<QPushButton*>(QStringLiteral("practise"));
    switch (action.act) {
    case Act::Document:
        Key(document, action.value == 0 ? Qt::Key_Down : Qt::Key_Up);
        model.document = action.value == 0 ? 1 : 0;
        break;
    case Act::Count:
        if (count->isEnabled()) {
            Click(count);
            Key(count, Qt::Key_A, Qt::ControlModifier);
            TypeInto(count, action);
            if (action.ending == Ending::Tab) {
                Key(count, Qt::Key_Tab);
            }
            model.count = count->value(); // the box keeps to its range
        }
        break;
    case Act::Seed:
        if (seed->isEnabled()) {
            Click(seed);
            Key(seed, Qt::Key_A, Qt::ControlModifier);
            TypeInto(seed, action);
            model.seed = seed->text(); // digits alone get in
        }
        break;
    case Act::Key:
        if (key->isEnabled()) {
            for (int i = 0; i < (action.twice ? 2 : 1); ++i) {
                Click(key);
                model.key = !model.key;
            }
        }
        break;
    case Act::PractiseThese:
        if (practise->isEnabled()) {
            // The new window is known by not being in this list. Comparing its seed and number of
            // exercises with what Print showed is done here, because Check only counts these
            // windows.
            const QList<PracticeWindow*> before = m_form->findChildren<PracticeWindow*>();
            // Print closes as Practice opens: what it showed is read first.
            const QString shownSeed = seed->text();
            const int shownCount = count->value();
            Click(practise);
            for (PracticeWindow* window : m_form->findChildren<PracticeWindow*>()) {
                if (!before.contains(window) &&
                    (QString::number(window->Seed()) != shownSeed ||
                     static_cast<int>(window->Exercises().size()) != shownCount)) {
                    m_problems << QStringLiteral("Practise these: seed %1 and %2 exercises, "
                                                 "where Print shows %3 and %4")
                                      .arg(window->Seed())
                                      .arg(window->Exercises().size())
                                      .arg(shownSeed)
                                      .arg(shownCount);
                }
            }
            ++model.otherPractice;
            model.printOpen = false;
        }
        break;
    case Act::PrintIt:
        if (QPushButton* button = PrintButtonNamed(print, "&Print\u2026")) {
            Click(button); // the print dialog, which the person cancels
        } else {
            m_problems << QStringLiteral("Print has no Print button");
        }
        break;
    case Act::ClosePrint:
        if (action.value == 1) {
            Key(print, Qt::Key_Escape);
        } else {
            if (QPushButton* button = PrintButtonNamed(print, "Close")) {
                Click(button);
            } else {
                m_problems << QStringLiteral("Print has no Close button");
            }
        }
        // A window that deletes itself later does so through a posted event. Sending those events
        // now has it gone before the next action or Check asks the form for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        model.printOpen = false;
        break;
    default:
        break;
    }
}

void Desktop::ApplyPractice(const Action& action, DesktopModel& model) {
    PracticeWindow* practice = m_form->Practice();
    // Handled before the tool bar's window is looked at, since these windows can be open without
    // it. With none visible the count stays, so it cannot fall below zero.
    if (action.act == Act::CloseOtherPractice) {
        PracticeWindow* last = nullptr;
        for (PracticeWindow* window : m_form->findChildren<PracticeWindow*>()) {
            if (window != practice && window->isVisible()) {
                last = window;
            }
        }
        if (last != nullptr) {
            // The work is kept: closing asks nothing and always closes.
            last->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            model.otherPractice -= 1;
        }
        return;
    }
    if (practice == nullptr || !practice->isVisible()) {
        return;
    }
    Bring(practice);
    // Set before the switch, because any of the clicks below may ask for confirmation.
    confirmAnswer = action.yes;
    switch (action.act) {
    case Act::PracticeStep: {
        QWidget* focus = QApplication::focusWidget();
        auto* field = qobject_cast<QLineEdit*>(focus);
        // A step is typed only when the focus is in an enabled field of this window; otherwise the
        // action does nothing, as keys pressed there would not reach a step.
        if (field == nullptr || field->window() != practice || !field->isEnabled()) {
            break;
        }
        if (field == practice->StepsNeeded) {
            QTest::keyClicks(field, action.text.left(1));
            Key(field, Qt::Key_Return);
            break;
        }
        const PracticeExercise* current = nullptr;
        // Takes the first unfinished exercise as the one being worked on. It is read again after
        // the last key, so the exercises must not be replaced while a step is typed.
        for (const PracticeExercise& exercise : practice->Exercises()) {
            if (!exercise.IsFinished()) {
                current = &exercise;
                break;
            }
        }
        if (current == nullptr) {
            break;
        }
        const std::size_t stepsBefore = current->Lines().size();
        QStringList parts{action.text, action.text, action.text};
        // With value 1 the right numbers are worked out from the exercise's present number, unless
        // it has ended and has no next step to give. Otherwise the same drawn digits go into all
        // three fields. The parts must stand in the order of the fields in the loop below.
        if (action.value == 1 && !current->Ended()) {
            const RightStep step = StepFrom(current->Of(), current->Number());
            parts = {QString::fromStdString(step.LargestFirst),
                     QString::fromStdString(step.SmallestFirst),
                     QString::fromStdString(step.Difference)};
        }
        for (QLineEdit* step :
             {practice->LargestFirst, practice->SmallestFirst, practice->Difference}) {
            step->selectAll();
            QTest::keyClicks(step, parts.takeFirst());
        }
        // The last field written out, as the pupil ends it.
        Key(practice->Difference, action.ending == Ending::Tab ? Qt::Key_Tab : Qt::Key_Return);
        // A finished step must either add a line to the exercise or put something in the verdict.
        // Neither means the key was swallowed without a word.
        if (current->Lines().size() == stepsBefore && practice->Verdict->text().isEmpty()) {
            m_problems << QStringLiteral("Practice: a step neither taken nor answered");
        }
        break;
    }
    case Act::Done:
        if (practice->DoneButton->isVisible() && practice->DoneButton->isEnabled()) {
            Click(practice->DoneButton);
        }
        break;
    case Act::Hint:
        if (practice->HintButton->isVisible() && practice->HintButton->isEnabled()) {
            Click(practice->HintButton);
        }
        break;
    case Act::NewExercises: {
        if (!practice->NewButton->isVisible() || !practice->NewButton->isEnabled()) {
            break;
        }
        // Worked out before the click, which may replace the exercises. Only unfinished work
        // together with a "no" keeps the old seed; with nothing unfinished, new exercises are
        // expected even when the answer would be no.
        const bool stays = practice->HasUnfinishedWork() && !action.yes;
        Click(practice->NewButton);
        if (!stays) {
            model.practiceSeed = practice->Seed();
        }
        break;
    }
    case Act::PrintSummary:
        if (practice->PrintSummaryButton->isVisible()) {
            Click(practice->PrintSummaryButton);
        }
        break;
    case Act::ClosePractice:
        // The model counts the window as closed whatever confirmAnswer holds. The pointer must not
        // be used after the deferred deletes are sent.
        practice->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        model.practiceOpen = false;
        break;
    default:
        break;
    }
}

// Waits up to two minutes for a survey, running events meanwhile so that it can finish. If time
// runs out it goes on, and Check reports that Explore still surveys. The last lines let deferred
// deletes and the events they cause run out.
void Desktop::Settle() {
    QElapsedTimer waited;
    waited.start();
    ExploreWindow* explore = m_form->Explore();
    while (explore != nullptr && explore->isSurveying() && waited.elapsed() < 120'000) {
        QTest::qWait(5);
    }
    QTest::qWait(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QStringList Desktop::Files() const {
    // Folders are listed too, so anything unexpected written here shows. Check sorts the names it
    // asked for in the same plain text order, in which table-10.xlsx comes before table-2.xlsx, so
    // the two lists can be compared.
    QStringList files =
        QDir(m_folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    files.sort();
    return files;
}

// Gathers every difference instead of stopping at the first, and returns an empty text when there
// is none. It empties m_problems and Qt's messages, so neither is reported twice, and it changes
// the model where more than one outcome was allowed.
std::string Desktop::Check(DesktopModel& model) {
    TMainForm& form = *m_form;
    QStringList problems = std::exchange(m_problems, {});
    const auto expect = [&problems](bool holds, const QString& what) {
        if (!holds) {
            problems << what;
        }
    };
    const auto same = [&expect](const QString& what, const QVariant& shown, const QVariant& asked) {
        expect(shown == asked, QStringLiteral("%1 shows '%2', not '%3'")
                                   .arg(what, shown.toString(), asked.toString()));
    };

    for (const QString& message : TakeQtMessages()) {
        problems << QStringLiteral("Qt wrote: ") + message;
    }
    // Both sides count from the start of the run and neither is reset here, so one unexpected
    // message is reported again by later checks.
    expect(m_errors.shown.size() == model.errors,
           QStringLiteral("%1 error messages, not %2: %3")
               .arg(m_errors.shown.size())
               .arg(model.errors)
               .arg(m_errors.shown.join(QStringLiteral(" | "))));
    same(QStringLiteral("the mode"), form.D3RadioButton->isChecked() ? 3 : 4, model.digits);
    same(QStringLiteral("Find"), form.NumIO->text(), model.findText);
    same(QStringLiteral("the information line"), form.InfoPanel->text(), model.panel);
    same(QStringLiteral("the table's rows"), form.DataSG->rowCount(),
         model.digits == 3 ? 991 : 9991);
    if (model.currentValue != 0) {
        same(QStringLiteral("the current row"), form.DataSG->cell(1, form.DataSG->row()).toInt(),
             model.currentValue);
    }
    int abouts = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        abouts += qobject_cast<TInfoForm*>(window) != nullptr && window->isVisible() ? 1 : 0;
    }
    same(QStringLiteral("About windows open"), abouts, model.aboutOpen ? 1 : 0);

    if (ExploreWindow* explore = form.Explore(); explore != nullptr) {
        same(QStringLiteral("Explore open"), explore->isVisible(), model.exploreOpen);
        const Routine shown = explore->routine();
        const auto text = [](const Routine& routine) {
            return QStringLiteral("base %1, %2 digits").arg(routine.Base).arg(routine.Digits);
        };
        // Either routine will do when a survey may have been cancelled. If base 16 with 5 digits
        // was asked for over base 10 with 4 and Explore was closed at once, both are right, but
        // the two boxes must then agree with the one on show.
        expect(shown == model.explore || (model.exploreBefore && shown == *model.exploreBefore),
               QStringLiteral("Explore shows %1, not %2 as asked")
                   .arg(text(shown), text(model.explore)));
        same(QStringLiteral("Explore's fields"),
             text({explore->Base->value(), explore->Digits->value()}), text(shown));
        expect(!explore->isSurveying(), QStringLiteral("Explore still surveys"));
        expect(!explore->Summary->text().isEmpty(), QStringLiteral("Explore has no summary"));
        expect(!explore->Progress->isVisible(), QStringLiteral("Explore's progress stays on"));
        same(QStringLiteral("Explore's colouring"), explore->ColourChoice->currentIndex(),
             model.colour);
        expect(explore->Follow->text() == model.follow ||
                   (model.followMayClear && explore->Follow->text().isEmpty()),
               QStringLiteral("Follow shows '%1', not '%2'")
                   .arg(explore->Follow->text(), model.follow));
        // The outcome is known now, so the model takes it over and the allowances end. Without
        // this an old exploreBefore or followMayClear would excuse a later mistake.
        model.explore = shown;
        model.exploreBefore.reset();
        model.follow = explore->Follow->text();
        model.followMayClear = false;
    }

    QDialog* print = form.PrintWindow();
    same(QStringLiteral("Print open"), print != nullptr, model.printOpen);
    if (print != nullptr) {
        same(QStringLiteral("Print's document"),
             print->findChild<QComboBox*>(QStringLiteral("document"))->currentIndex(),
             model.document);
        same(QStringLiteral("Print's exercises"),
             print->findChild<QSpinBox*>(QStringLiteral("exercises"))->value(), model.count);
        same(QStringLiteral("Print's seed"),
             print->findChild<QLineEdit*>(QStringLiteral("seed"))->text(), model.seed);
        same(QStringLiteral("Print's answer key"),
             print->findChild<QCheckBox*>(QStringLiteral("key"))->isChecked(), model.key);
    }

    PracticeWindow* practice = form.Practice();
    same(QStringLiteral("Practice open"), practice != nullptr && practice->isVisible(),
         model.practiceOpen);
    // The seeds are compared only when the window is there and expected; a mismatch of that kind
    // has just been reported.
    if (practice != nullptr && model.practiceOpen) {
        same(QStringLiteral("Practice's seed"), QString::number(practice->Seed()),
             QString::number(model.practiceSeed));
    }
    int others = 0;
    for (PracticeWindow* window : form.findChildren<PracticeWindow*>()) {
        others += window != practice && window->isVisible() ? 1 : 0;
    }
    same(QStringLiteral("Practice windows from Explore and Print"), others, model.otherPractice);

    QStringList asked = model.files;
    asked.sort();
    same(QStringLiteral("the files written"), Files().join(QStringLiteral(", ")),
         asked.join(QStringLiteral(", ")));
    for (const QString& name : Files()) {
        QFile file(m_folder.filePath(name));
        // A workbook in this format is a zip archive, and those begin with the letters PK. A file
        // that cannot be opened or is empty fails as well.
        expect(file.open(QIODevice::ReadOnly) && file.read(2) == "PK",
               QStringLiteral("%1 is not a workbook").arg(name));
    }

    // Having no focus at all is accepted. Focus on something hidden or disabled is not, as the
    // next key would be lost.
    if (QWidget* focus = QApplication::focusWidget(); focus != nullptr) {
        expect(focus->isVisible() && focus->isEnabled(),
               QStringLiteral("the focus is on a hidden or disabled %1")
                   .arg(QString::fromLatin1(focus->metaObject()->className())));
    }
    // Still answering: an event posted now is handled at once. Asked twice
    // when slow, so that a moment the machine gave to other processes is
    // not taken for windows that no longer answer.
    const auto answer = [] {
        // Times how long a zero timer takes to be handled, giving up after 5 seconds so that a
        // stuck window is reported instead of hanging the run.
        QElapsedTimer answered;
        answered.start();
        bool handled = false;
        QTimer::singleShot(0, [&handled] { handled = true; });
        while (!handled && answered.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return answered.elapsed();
    };
    // Only two slow answers in a row count: 400 ms and then 30 ms passes, while 400 ms and then
    // 300 ms is reported with both times.
    if (const qint64 first = answer(); first >= 250) {
        const qint64 again = answer();
        expect(
            again < 250,
            QStringLiteral("the windows took %1 ms, then %2 ms to answer").arg(first).arg(again));
    }
    return problems.join(QStringLiteral("; ")).toStdString();
}
