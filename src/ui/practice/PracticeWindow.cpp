/*
 * Runs a set of exercises in a window and keeps the pupil's work so that it can be taken up again.
 * An answer goes from the fields to m_set, which judges it, and is also appended to m_actions;
 * Keep() writes that list with the fields to the settings. On opening, GoOn() plays the list back
 * through Apply(), so the state of the set is rebuilt rather than stored. The handlers therefore
 * record an action before they judge it, and call Keep() once the fields are as they should be
 * found. ShowHandIn() follows them to renew the code from the same set.
 */
#include "PracticeWindow.h"

#include "export/ModuleLoader.h"
#include "language/Translation.h"
#include "model/PrintText.h"
#include "model/Worksheet.h"
#include "pictures/Contrast.h"
#include "pictures/QrPicture.h"
#include "practice/HandIn.h"
#include "ui/print/PrintDialog.h"
#include "ui/shared/ErrorDisplay.h"
#include "ui/shared/ScreenFit.h"
#include "ui/shared/Settings.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The work on each set is kept under a key of its own, as the page keeps
// it in the browser: what was done to the set, in order, the fields as
// left and the pupil's number. The oldest sets give way past this many.
constexpr int MostKeptSets = 30;
const QString KeptSets = QStringLiteral("Practice/Sets");

QString KeyOf(const PracticeSet& set, int count) {
    const SheetMeasure& measure = set.Measure();
    QString key = QStringLiteral("%1.%2.%3.%4")
                      .arg(set.Of().Base)
                      .arg(set.Of().Digits)
                      .arg(count)
                      .arg(set.Seed());
    if (measure.Given()) {
        key += QStringLiteral(".%1-%2.%3")
                   .arg(measure.StepsFrom)
                   .arg(measure.StepsTo)
                   .arg(measure.Variant);
    }
    return key;
}

// The set the table's Practice goes on with, one for each digit count.
QString TablesKey(int digits) {
    // Lies beside the group of KeptSets, not in it, so WriteKept() neither counts this key among
    // the sets nor removes it with the old ones.
    return QStringLiteral("Practice/Table%1").arg(digits);
}

// A key that is missing, or whose text is no JSON object, gives an empty object; GoOn() then finds
// no actions and leaves the set at its start.
QJsonObject ReadKept(const QString& key) {
    const Settings settings;
    return QJsonDocument::fromJson(settings.value(KeptSets + QLatin1Char('/') + key).toByteArray())
        .object();
}

// False when the settings could not be written: what is read back is not
// what was kept.
bool WriteKept(const QString& key, const QJsonObject& kept) {
    const QByteArray text = QJsonDocument(kept).toJson(QJsonDocument::Compact);
    {
        // The block ends this Settings object before the last line of the function reads the value
        // back through another one.
        Settings settings;
        settings.beginGroup(KeptSets);
        settings.setValue(key, text);
        QStringList keys = settings.childKeys();
        if (keys.size() > MostKeptSets) {
            // The time Keep() stored, in milliseconds. An entry without one reads as 0 and so is
            // among the first to go.
            const auto at = [&settings](const QString& name) {
                return QJsonDocument::fromJson(settings.value(name).toByteArray())
                    .object()
                    .value(QStringLiteral("at"))
                    .toDouble();
            };
            std::sort(keys.begin(), keys.end(),
                      [&at](const QString& a, const QString& b) { return at(a) < at(b); });
            // `keys` is a list of its own, so its size does not shrink as settings are removed:
            // with 32 sets the loop runs for 0 and 1 and drops the two oldest. The set just
            // written carries the present time and sorts last as long as the clock has not gone
            // back.
            for (qsizetype i = 0; i < keys.size() - MostKeptSets; ++i) {
                settings.remove(keys[i]);
            }
        }
    }
    return Settings().value(KeptSets + QLatin1Char('/') + key).toByteArray() == text;
}

bool AskToDrop(QWidget* parent) {
    return QMessageBox::question(parent, PracticeWindow::tr("Practice"),
                                 PracticeWindow::tr("This set is not finished. Close it, and "
                                                    "lose its work?")) == QMessageBox::Yes;
}

// One confirmer for all practice windows, made at the first call. It is returned by reference
// because SetConfirmer() assigns through it.
PracticeWindow::Confirmer& CurrentConfirmer() {
    static PracticeWindow::Confirmer confirmer = AskToDrop;
    return confirmer;
}

// Whatever a pupil types gets in, and the check says what is wrong with
// it (a minus, a space, a letter of no digit): nothing vanishes unsaid.
// Only the length is bounded, well past any number with stray spaces.
QLineEdit* NewStepField(const QString& name, int digits, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setAccessibleName(name);
    // For 4 digits this is 16 characters.
    field->setMaxLength(2 * digits + 8);
    field->setMaximumWidth(90);
    return field;
}

// A field as the check reads it, for drawing the pupil's subtraction:
// full-width digits as digits, spaces at the ends left out.
QString AsRead(const QLineEdit* field) {
    return QString::fromStdString(ReadField(field->text().toStdString()));
}

// A wrong field: marked for the eye and, in its description, for screen
// readers, until it is written again.
void MarkWrong(QLineEdit* field, const QString& sentence) {
    field->setProperty("invalid", true);
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #c00000; }"));
    field->setAccessibleDescription(sentence);
}

void Unmark(QLineEdit* field) {
    field->setProperty("invalid", false);
    field->setStyleSheet(QString());
    field->setAccessibleDescription(QString());
}

} // namespace

// The upper bound is left out: seeds run from 0 to FreshSeeds - 1, the same range that TablesSet()
// accepts for a seed it reads back.
std::uint64_t PracticeWindow::FreshSeed() {
    return QRandomGenerator::global()->bounded(static_cast<quint64>(FreshSeeds));
}

// Opens the set last used for this digit count. A seed that is missing, no number or out of range
// is replaced by a fresh one. The constructor has already played back the kept work when m_tables
// is set; the Keep() after it then stores the seed, so that even an untouched set is found again
// next time.
PracticeWindow* PracticeWindow::TablesSet(const TMode& mode, QWidget* parent) {
    bool kept = false;
    const std::uint64_t seed = Settings().value(TablesKey(mode.DigitCount)).toULongLong(&kept);
    auto* window = new PracticeWindow(mode, DefaultExercises,
                                      kept && seed < FreshSeeds ? seed : FreshSeed(), parent);
    window->m_tables = true;
    window->Keep();
    return window;
}

// Returns the confirmer in force before, so that a caller can put it back; null restores the
// question box.
PracticeWindow::Confirmer PracticeWindow::SetConfirmer(Confirmer confirmer) {
    const Confirmer previous = CurrentConfirmer();
    CurrentConfirmer() = confirmer != nullptr ? confirmer : AskToDrop;
    return previous;
}

PracticeWindow::PracticeWindow(const TMode& mode, int count, std::uint64_t seed, QWidget* parent,
                               const SheetMeasure& measure)
    : PracticeWindow(Routine{10, mode.DigitCount}, count, seed, parent, measure) {}

PracticeWindow::PracticeWindow(const Routine& routine, int count, std::uint64_t seed,
                               QWidget* parent, const SheetMeasure& measure)
    : QWidget(parent, Qt::Window), m_count(count), m_set(routine, count, seed, measure) {
    setWindowTitle(m_set.IsTableRoutine()
                       ? tr("Practice")
                       : tr("Practice: %1").arg(QString::fromStdString(RoutineName(routine))));
    // The starting number stays in sight in every language, beside the
    // buttons and the code handed in: the heading wraps rather than giving
    // way.
    Heading = new QLabel(this);
    Heading->setWordWrap(true);
    SeedLabel = new QLabel(this);
    NewButton = new QPushButton(tr("New exercises"), this);
    NewButton->setToolTip(tr("Draw new exercises from a fresh seed"));
    Rule = new QLabel(QString::fromStdString(WorksheetRule()), this);
    Rule->setWordWrap(true);
    Ending = new QLabel(tr("The routine ends when a number of this exercise comes again: then "
                           "press Done."),
                        this);
    Ending->setWordWrap(true);
    Ending->setVisible(!m_set.IsTableRoutine());
    Lines = new QLabel(this);
    Lines->setTextInteractionFlags(Qt::TextSelectableByMouse);
    From = new QLabel(this);
    LargestFirst = NewStepField(tr("Digits largest first"), routine.Digits, this);
    SmallestFirst = NewStepField(tr("Digits smallest first"), routine.Digits, this);
    Difference = NewStepField(tr("Difference"), routine.Digits, this);
    Verdict = new QLabel(this);
    Verdict->setWordWrap(true);
    Working = new QLabel(this);
    Working->setTextFormat(Qt::RichText);
    Working->setVisible(false);
    HintButton = new QPushButton(tr("Show a hint"), this);
    DoneButton = new QPushButton(tr("Done"), this);
    StepsLabel = new QLabel(tr("Steps needed:"), this);
    StepsNeeded = new QLineEdit(this);
    StepsNeeded->setAccessibleName(tr("Steps needed"));
    StepsNeeded->setMaximumWidth(60);
    StepsLabel->setBuddy(StepsNeeded);
    Summary = new QLabel(this);
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    PrintSummaryButton = new QPushButton(tr("Print the summary\u2026"), this);
    PrintSummaryButton->setVisible(false);
    HandInButton = new QPushButton(tr("Hand in"), this);
    HandInButton->setToolTip(tr("Show your work so far as a code for your teacher"));
    NumberRow = new QWidget(this);
    auto* numberLabel = new QLabel(tr("Your number:"), NumberRow);
    PupilNumber = new QLineEdit(NumberRow);
    PupilNumber->setAccessibleName(tr("Your number"));
    PupilNumber->setMaxLength(8);
    PupilNumber->setMaximumWidth(60);
    numberLabel->setBuddy(PupilNumber);
    auto* numberLayout = new QHBoxLayout(NumberRow);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    numberLayout->addWidget(numberLabel);
    numberLayout->addWidget(PupilNumber);
    numberLayout->addStretch();
    NumberRow->setVisible(false);
    HandInBox = new QGroupBox(tr("Hand-in code"), this);
    HandInBox->setAccessibleName(tr("Hand-in code"));
    HandInText = new QLabel(HandInBox);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(fixed.pointSizeF() * 1.5);
    fixed.setBold(true);
    HandInText->setFont(fixed);
    HandInText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    HandInText->setAccessibleName(tr("Hand-in code"));
    HandInQr = new QLabel(HandInBox);
    HandInQr->setAccessibleName(tr("QR code"));
    HandInQr->setAccessibleDescription(tr("A QR code of the same hand-in code, for your "
                                          "teacher's camera"));
    auto* handInNote =
        new QLabel(tr("Show your teacher this code, or let them scan it."), HandInBox);
    handInNote->setWordWrap(true);
    auto* handInLayout = new QVBoxLayout(HandInBox);
    handInLayout->addWidget(HandInText);
    handInLayout->addWidget(HandInQr, 0, Qt::AlignHCenter);
    handInLayout->addWidget(handInNote);
    HandInBox->setVisible(false);

    auto* top = new QHBoxLayout;
    top->addWidget(Heading, 1);
    top->addWidget(SeedLabel);
    top->addWidget(HandInButton);
    top->addWidget(NewButton);
    // Each field under a short label a pupil reads at a glance; the longer
    // accessible names stay for screen readers.
    const auto labelled = [this](const QString& text, QLineEdit* field) {
        auto* column = new QVBoxLayout;
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        column->addWidget(label);
        column->addWidget(field);
        return column;
    };
    // The fields and signs get this row as their parent when its layouts are filled, whatever
    // parent they were made with. ShowSteps() can therefore hide the whole row in one call.
    StepRow = new QWidget(this);
    auto* row = new QHBoxLayout(StepRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(From, 0, Qt::AlignBottom);
    row->addLayout(labelled(tr("Largest first"), LargestFirst));
    row->addWidget(new QLabel(QStringLiteral("\u2212"), this), 0, Qt::AlignBottom);
    row->addLayout(labelled(tr("Smallest first"), SmallestFirst));
    row->addWidget(new QLabel(QStringLiteral("="), this), 0, Qt::AlignBottom);
    row->addLayout(labelled(tr("Difference"), Difference));
    row->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HintButton);
    buttons->addWidget(DoneButton);
    buttons->addSpacing(12);
    buttons->addWidget(StepsLabel);
    buttons->addWidget(StepsNeeded);
    buttons->addStretch();
    auto* layout = new QVBoxLayout;
    layout->addLayout(top);
    layout->addWidget(Rule);
    layout->addWidget(Ending);
    layout->addWidget(Lines);
    layout->addWidget(StepRow);
    layout->addWidget(Verdict);
    layout->addWidget(Working);
    layout->addLayout(buttons);
    layout->addWidget(Summary);
    layout->addWidget(PrintSummaryButton, 0, Qt::AlignLeft);
    layout->addStretch();
    // The code beside the work, so that both stay in view as the pupil goes on.
    auto* handIn = new QVBoxLayout;
    handIn->addWidget(NumberRow);
    handIn->addWidget(HandInBox);
    handIn->addStretch();
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(layout, 1);
    columns->addLayout(handIn);
    setMinimumWidth(520);
    // Room for a whole exercise's steps, the working and the summary: a
    // wrapped sentence does not grow a window that is already shown.
    resize(640, 480);
    KeepOnScreen(this);

    // Once handed in, the code shown follows every answer.
    for (QLineEdit* field : {LargestFirst, SmallestFirst, Difference}) {
        connect(field, &QLineEdit::returnPressed, this, [this] {
            CheckStep();
            ShowHandIn();
        });
        // textEdited comes only from the user's typing, not from setText() or clear(). Code that
        // fills or empties a field has to take the mark away itself, as ShowHint() and
        // ShowExercise() do.
        connect(field, &QLineEdit::textEdited, field, [field] { Unmark(field); });
    }
    // The filter takes Tab from this field and Enter from the buttons below; see eventFilter().
    Difference->installEventFilter(this);
    for (QPushButton* button :
         {HintButton, DoneButton, NewButton, PrintSummaryButton, HandInButton}) {
        button->installEventFilter(this);
    }
    connect(StepsNeeded, &QLineEdit::returnPressed, this, [this] {
        CheckSteps();
        ShowHandIn();
    });
    connect(StepsNeeded, &QLineEdit::textEdited, StepsNeeded, [this] { Unmark(StepsNeeded); });
    connect(DoneButton, &QPushButton::clicked, this, [this] {
        DoneClick();
        ShowHandIn();
    });
    connect(HintButton, &QPushButton::clicked, this, [this] {
        ShowHint();
        ShowHandIn();
    });
    connect(NewButton, &QPushButton::clicked, this, &PracticeWindow::NewExercises);
    connect(PrintSummaryButton, &QPushButton::clicked, this, &PracticeWindow::PrintSummary);
    connect(HandInButton, &QPushButton::clicked, this, &PracticeWindow::HandInClick);
    connect(PupilNumber, &QLineEdit::returnPressed, this, &PracticeWindow::HandInClick);
    connect(PupilNumber, &QLineEdit::textEdited, PupilNumber, [this] { Unmark(PupilNumber); });
    // Each keystroke is kept, so a half-written step survives closing. ShowSet() below clears the
    // fields without setting this off; otherwise it would write an empty record over the kept one
    // before GoOn() has read it.
    for (QLineEdit* field : {LargestFirst, SmallestFirst, Difference, StepsNeeded}) {
        connect(field, &QLineEdit::textEdited, this, &PracticeWindow::Keep);
    }
    // The order matters: ShowSet() resets the pupil's number, the code and the summary, all of
    // which GoOn() may then bring back.
    ShowSet();
    GoOn();
}

// Shows the set from its start, for the constructor and for NewExercises(). With m_pupil empty,
// ShowHandIn() does nothing until a number is handed in again.
void PracticeWindow::ShowSet() {
    SeedLabel->setText(QString::fromStdString(SeedAndMeasureText(m_set.Seed(), m_set.Measure())));
    // A new set is handed in anew; the number typed stays for the same pupil.
    m_pupil.reset();
    HandInBox->setVisible(false);
    Summary->clear();
    PrintSummaryButton->setVisible(false);
    ShowExercise();
}

// Shows the current exercise with empty fields. They are enabled again here because DoneClick()
// and ShowSummary() disable them. The index counts from 0, so the first of five reads "Exercise 1
// of 5". Verdict is cleared as well, so a sentence meant to stay has to be said after this call.
void PracticeWindow::ShowExercise() {
    const PracticeExercise& exercise = m_set.Current();
    Heading->setText(tr("Exercise %1 of %2: start with %3")
                         .arg(m_set.CurrentIndex() + 1)
                         .arg(m_set.Exercises().size())
                         .arg(QString::fromStdString(exercise.Start())));
    for (QLineEdit* field : {LargestFirst, SmallestFirst, Difference, StepsNeeded}) {
        field->clear();
        field->setEnabled(true);
        Unmark(field);
    }
    Verdict->clear();
    Working->setVisible(false);
    ShowSteps();
    StepsLabel->setVisible(false);
    StepsNeeded->setVisible(false);
    LargestFirst->setFocus(Qt::OtherFocusReason);
}

bool PracticeWindow::HasUnfinishedWork() const {
    return m_set.HasUnfinishedWork();
}

// Shows and announces a sentence. With `wrong` given, that field is marked and focused with its
// text selected, so that typing replaces it; with null, no field is marked and the focus stays for
// the caller to place.
void PracticeWindow::Say(const QString& sentence, QLineEdit* wrong) {
    Verdict->setText(sentence);
    // Read out as it appears, whatever has the focus.
    QAccessibleEvent said(Verdict, QAccessible::Alert);
    QAccessible::updateAccessibility(&said);
    if (wrong != nullptr) {
        MarkWrong(wrong, sentence);
        wrong->setFocus(Qt::OtherFocusReason);
        wrong->selectAll();
    }
}

// The steps done so far and the row for the next, none once the routine
// has ended.
void PracticeWindow::ShowSteps() {
    const PracticeExercise& exercise = m_set.Current();
    QStringList lines;
    for (const std::string& line : exercise.Lines()) {
        lines << QString::fromStdString(line);
    }
    Lines->setText(lines.join(QLatin1Char('\n')));
    From->setText(tr("From %1:").arg(QString::fromStdString(exercise.Number())));
    StepRow->setVisible(!exercise.Ended());
}

// Does one kept action again, with the verdict left unread. The first part names the kind, the
// rest are the texts as typed: {"step", "7641", "1467", "6174"} calls Step() with the three
// numbers. The action also goes back into m_actions, so that the next Keep() writes the whole
// history and not just what is new.
void PracticeWindow::Apply(const Action& action) {
    m_actions.push_back(action);
    const auto field = [&action](int i) {
        // A part missing from the kept list counts as an empty field.
        return i < action.size() ? action[i].toStdString() : std::string();
    };
    const QString& kind = action.value(0);
    // These words are stored in the settings, and the handlers below write the same ones. Changing
    // one here alone would make kept work of that kind play back as nothing.
    if (kind == QLatin1String("step")) {
        m_set.Step(field(1), field(2), field(3));
    } else if (kind == QLatin1String("done")) {
        m_set.Done();
    } else if (kind == QLatin1String("steps")) {
        m_set.Steps(field(1));
    } else if (kind == QLatin1String("hint")) {
        m_set.Hint(field(1), field(2), field(3));
    }
}

// The work kept for this set done again, and the window as the pupil left
// it: the exercise under way, its steps, Done pressed, the summary, the
// fields as written and the code handed in.
void PracticeWindow::GoOn() {
    const QJsonObject kept = ReadKept(KeyOf(m_set, m_count));
    // Emptied first because Apply() fills it again, action by action.
    m_actions.clear();
    for (const QJsonValue& action : kept.value(QStringLiteral("actions")).toArray()) {
        QStringList parts;
        for (const QJsonValue& part : action.toArray()) {
            parts << part.toString();
        }
        Apply(parts);
    }
    // Nothing was played back, so the window stays as ShowSet() made it.
    if (m_actions.empty()) {
        return;
    }
    // The playback may have moved the set on to a later exercise, while the window still shows the
    // first.
    ShowExercise();
    const PracticeExercise& exercise = m_set.Current();
    if (m_set.IsFinished()) {
        ShowSummary();
    } else if (exercise.IsDone()) {
        for (QLineEdit* field : {LargestFirst, SmallestFirst, Difference}) {
            field->setEnabled(false);
        }
        StepsLabel->setVisible(true);
        StepsNeeded->setVisible(true);
    }
    const QJsonArray fields = kept.value(QStringLiteral("fields")).toArray();
    // The same order as the "fields" list in Keep().
    QLineEdit* const written[] = {LargestFirst, SmallestFirst, Difference, StepsNeeded};
    for (int i = 0; i < 4 && i < fields.size(); ++i) {
        // Only a field still open to the pupil gets its text back: all four are disabled once the
        // set is finished, and the three of the step once Done was right.
        if (written[i]->isEnabled()) {
            written[i]->setText(fields[i].toString());
        }
    }
    // An entry that is missing or no number reads as 0; only a number from FewestPupil to
    // MostPupil brings the code back.
    const int pupil = kept.value(QStringLiteral("pupil")).toInt();
    if (pupil >= FewestPupil && pupil <= MostPupil) {
        m_pupil = pupil;
        PupilNumber->setText(QString::number(pupil));
        NumberRow->setVisible(true);
        ShowHandIn();
    }
    // The focus goes where the next answer is due: the step count after Done, the Done button once
    // the routine has ended, else the first field. A finished set keeps it on the summary, where
    // ShowSummary() put it.
    if (!m_set.IsFinished()) {
        (exercise.IsDone()  ? StepsNeeded
         : exercise.Ended() ? static_cast<QWidget*>(DoneButton)
                            : static_cast<QWidget*>(LargestFirst))
            ->setFocus(Qt::OtherFocusReason);
    }
}

// Writes the whole record anew on each call: the actions, the four fields as they stand, the time
// and, once handed in, the pupil's number. What the fields hold at that moment is what GoOn() puts
// back, so callers clear or fill them first. m_kept tells closeEvent() whether the writing worked.
void PracticeWindow::Keep() {
    QJsonArray actions;
    for (const Action& action : m_actions) {
        actions.append(QJsonArray::fromStringList(action));
    }
    QJsonObject kept{
        {QStringLiteral("actions"), actions},
        {QStringLiteral("fields"),
         QJsonArray::fromStringList({LargestFirst->text(), SmallestFirst->text(),
                                     Difference->text(), StepsNeeded->text()})},
        {QStringLiteral("at"), static_cast<double>(QDateTime::currentMSecsSinceEpoch())}};
    if (m_pupil) {
        kept.insert(QStringLiteral("pupil"), *m_pupil);
    }
    m_kept = WriteKept(KeyOf(m_set, m_count), kept);
    // The table's window also notes which seed it is on, as text that TablesSet() turns back into
    // a number.
    if (m_tables) {
        Settings settings;
        settings.setValue(TablesKey(m_set.Of().Digits), QString::number(m_set.Seed()));
    }
}

void PracticeWindow::CheckStep() {
    // After a right Done the exercise waits for its step count; a further step is neither judged
    // nor recorded.
    if (m_set.Current().IsDone()) {
        return;
    }
    // Recorded before the verdict is known: wrong tries are played back too, so the set goes
    // through the same answers in the same order.
    m_actions.push_back(
        {QStringLiteral("step"), LargestFirst->text(), SmallestFirst->text(), Difference->text()});
    const ExerciseVerdict verdict =
        m_set.Step(LargestFirst->text().toStdString(), SmallestFirst->text().toStdString(),
                   Difference->text().toStdString());
    // Keeps the fields as typed for the two early returns below, where they stay for the pupil to
    // correct. A right step empties them and keeps again.
    Keep();
    const PracticeExercise& exercise = m_set.Current();
    const QString sentence = QString::fromStdString(verdict.Sentence);
    // This kind of mistake is tied to no field, so none is marked, and the focus moves on to Done.
    if (verdict.Mistake != ExerciseMistake::None) {
        Say(sentence, nullptr);
        DoneButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!verdict.Step.Right()) {
        // Indexed by the value of the verdict's Field, so the order here has to match that
        // enumeration. ShowHint() relies on the same order.
        QLineEdit* const fields[] = {LargestFirst, SmallestFirst, Difference};
        Say(sentence, fields[static_cast<int>(verdict.Step.Field)]);
        ShowWorking(verdict.Step.Column);
        return;
    }
    for (QLineEdit* field : {LargestFirst, SmallestFirst, Difference}) {
        field->clear();
        Unmark(field);
    }
    Keep();
    Verdict->clear();
    Working->setVisible(false);
    // Ended: no row invites a step from the constant; Done is next.
    ShowSteps();
    (exercise.Ended() ? static_cast<QWidget*>(DoneButton) : LargestFirst)
        ->setFocus(Qt::OtherFocusReason);
}

// The pupil's subtraction as written on paper, the first wrong column of the
// difference marked; the sentence above says the same in words.
void PracticeWindow::ShowWorking(int column) {
    // Columns count from 1 at the right; 0 means that there is none to mark, and the working shown
    // before is hidden.
    if (column == 0) {
        Working->setVisible(false);
        return;
    }
    const int digits = m_set.Of().Digits;
    // Filled up with zeros to the full width, so that the column is there to index: 999 with four
    // digits becomes 0999.
    QString difference = AsRead(Difference).rightJustified(digits, QLatin1Char('0'));
    // For 6184 written under 7641 - 1467, column 2 of 4 digits gives index 2: "61" stays in front,
    // the 8 is marked and "4" follows.
    const int at = digits - column;
    difference = difference.left(at) +
                 QStringLiteral("<span style=\"color:%1; text-decoration:underline\"><b>%2"
                                "</b></span>")
                     .arg(IsDark(palette()) ? QStringLiteral("#ff7b7b") : QStringLiteral("#c00000"),
                          difference[at]) +
                 difference.mid(at + 1);
    // Preformatted text keeps the digits under each other. The two leading spaces stand in for the
    // minus sign and its space in the second line, and the rule is as long as the number has
    // digits.
    Working->setText(
        QStringLiteral("<pre style=\"font-size:large\">  %1\n\u2212 %2\n  %3\n  %4</pre>")
            .arg(AsRead(LargestFirst), AsRead(SmallestFirst), QString(digits, QChar(0x2500)),
                 difference));
    Working->setVisible(true);
}

// Judges the claim that the routine has ended. When it is wrong the sentence is said and the pupil
// goes on with the step fields; when it is right these are closed and the step count is asked for,
// which leads on to CheckSteps().
void PracticeWindow::DoneClick() {
    if (m_set.Current().IsDone()) {
        return;
    }
    m_actions.push_back({QStringLiteral("done")});
    const ExerciseVerdict verdict = m_set.Done();
    Keep();
    if (!verdict.Right()) {
        Say(QString::fromStdString(verdict.Sentence), nullptr);
        LargestFirst->setFocus(Qt::OtherFocusReason);
        return;
    }
    Verdict->clear();
    for (QLineEdit* field : {LargestFirst, SmallestFirst, Difference}) {
        field->setEnabled(false);
    }
    StepsLabel->setVisible(true);
    StepsNeeded->setVisible(true);
    StepsNeeded->setFocus(Qt::OtherFocusReason);
}

// Judges the step count, the last answer of an exercise. A wrong one stays in its marked field; a
// right one leads to the next exercise or, after the last, to the summary.
void PracticeWindow::CheckSteps() {
    m_actions.push_back({QStringLiteral("steps"), StepsNeeded->text()});
    const ExerciseVerdict verdict = m_set.Steps(StepsNeeded->text().toStdString());
    if (!verdict.Right()) {
        Keep();
        Say(QString::fromStdString(verdict.Sentence), StepsNeeded);
        return;
    }
    Unmark(StepsNeeded); // the wrong count before, put right
    Verdict->clear();
    if (m_set.IsFinished()) {
        ShowSummary();
        Keep();
        return;
    }
    ShowExercise();
    // After ShowExercise(), so that the emptied fields are kept and not the answers of the
    // exercise before. The sentence comes last because ShowExercise() clears it.
    Keep();
    Say(tr("Right! Here is the next exercise."), nullptr);
}

// Asks the set for a hint on what is written so far and puts its text into the field it names. The
// request is recorded even when there is no hint to give, as it is part of the history played
// back.
void PracticeWindow::ShowHint() {
    m_actions.push_back(
        {QStringLiteral("hint"), LargestFirst->text(), SmallestFirst->text(), Difference->text()});
    const std::optional<FieldHint> hint =
        m_set.Hint(LargestFirst->text().toStdString(), SmallestFirst->text().toStdString(),
                   Difference->text().toStdString());
    if (!hint) {
        Keep();
        return;
    }
    QLineEdit* const fields[] = {LargestFirst, SmallestFirst, Difference};
    QLineEdit* field = fields[static_cast<int>(hint->Field)];
    field->setText(QString::fromStdString(hint->Text));
    // setText() does not count as typing, so neither the unmarking nor the Keep() tied to
    // textEdited happens by itself here.
    Unmark(field);
    field->setFocus(Qt::OtherFocusReason);
    Keep();
}

void PracticeWindow::NewExercises() {
    if (HasUnfinishedWork() && !CurrentConfirmer()(this)) {
        return;
    }
    // The routine, the count and the measure stay, only the seed is new. The set left behind keeps
    // its record under its own key until WriteKept() drops it as one of the oldest.
    m_set = PracticeSet(m_set.Of(), m_count, FreshSeed(), m_set.Measure());
    // Before the Keep() below, or the old set's answers would be stored under the new set's key
    // and played back into it.
    m_actions.clear();
    ShowSet();
    Keep();
}

// Closes all four fields and shows the result. The sentence is announced as Say() does it, and the
// label takes the focus so that its text can be reached from the keyboard.
void PracticeWindow::ShowSummary() {
    for (QLineEdit* field : {LargestFirst, SmallestFirst, Difference, StepsNeeded}) {
        field->setEnabled(false);
    }
    Summary->setText(QString::fromStdString(SummaryText(m_set.Summary())));
    QAccessibleEvent said(Summary, QAccessible::Alert);
    QAccessible::updateAccessibility(&said);
    PrintSummaryButton->setVisible(true);
    Summary->setFocus(Qt::OtherFocusReason);
}

void PracticeWindow::PrintSummary() {
    // Qt Print Support is loaded only now, with the module that uses it.
    static std::string loadError;
    // Looked up once, at the first call; the outcome stays for later calls, a null one included,
    // which is why loadError is static too.
    static const auto print = reinterpret_cast<decltype(&NumoraPrintSummary)>(
        ModuleFunction(NUMORA_PRINT_MODULE, "NumoraPrintSummary", loadError));
    if (print == nullptr) {
        ErrorDisplay::Show(QCoreApplication::translate("TMainForm", "Cannot print: %1")
                               .arg(QString::fromStdString(loadError)));
        return;
    }
    QString summary = Summary->text();
    // The code is added only for a set handed in, worked out at this moment and not read from the
    // label.
    if (m_pupil) {
        summary += QStringLiteral("\n\n") + tr("Hand-in code: %1").arg(HandInCodeText());
    }
    // The UTF-8 texts are temporaries that live until this call returns. The two lambdas capture
    // nothing, so they can be passed as plain function pointers.
    print(
        this, windowTitle().toUtf8().constData(), summary.toUtf8().constData(),
        [](const char* message) { ErrorDisplay::Show(QString::fromUtf8(message)); },
        [](const char* context, const char* source, const char* other, int count) {
            return Translated(context, source, other, count);
        });
}

// Worked out from the set as it stands at each call, so it changes with the answers; empty until a
// number has been accepted.
QString PracticeWindow::HandInCodeText() const {
    return m_pupil ? QString::fromStdString(HandInCode(HandInOf(m_set, *m_pupil))) : QString();
}

// The number first: asked for at the first Hand in, and said again when it
// is none a teacher gives.
void PracticeWindow::HandInClick() {
    NumberRow->setVisible(true);
    const std::optional<int> pupil = PupilOfText(PupilNumber->text().toStdString());
    if (!pupil) {
        // An empty or blank field gets the rule said without being marked as wrong, since nothing
        // was typed yet. The focus goes there in both cases.
        const bool empty = PupilNumber->text().trimmed().isEmpty();
        Say(QString::fromStdString(PupilNumberRule()), empty ? nullptr : PupilNumber);
        PupilNumber->setFocus(Qt::OtherFocusReason);
        return;
    }
    Unmark(PupilNumber);
    Verdict->clear();
    m_pupil = pupil;
    // Stores the number with the work, so that GoOn() shows the code again when the set is next
    // opened.
    Keep();
    ShowHandIn();
    HandInText->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent said(HandInText, QAccessible::Alert);
    QAccessible::updateAccessibility(&said);
}

// Renews the text, the spoken form and the QR picture from one code, so that the three agree.
// Before the first Hand in it returns at once, which lets the answer handlers call it without
// asking.
void PracticeWindow::ShowHandIn() {
    if (!m_pupil) {
        return;
    }
    const std::string code = HandInCodeText().toStdString();
    HandInText->setText(QString::fromStdString(HandInCodeLines(code)));
    HandInText->setAccessibleDescription(QString::fromStdString(HandInCodeSpoken(code)));
    HandInQr->setPixmap(QPixmap::fromImage(QrCodeImage(code, 8)));
    // Only when the box appears, so a size the user sets later is left alone. The window grows but
    // does not shrink: at 640 x 480 with a hint of 700 x 450 it becomes 700 x 480. During the
    // constructor the box counts as not visible, so reopened work gets its room as well.
    if (!HandInBox->isVisible()) {
        HandInBox->setVisible(true);
        // Room for the code beside the work.
        resize(std::max(width(), sizeHint().width()), std::max(height(), sizeHint().height()));
        BringOnScreen(this);
    }
}

// The work is kept, so closing loses nothing; only where it could not be
// written does closing ask first.
void PracticeWindow::closeEvent(QCloseEvent* event) {
    // First, so that m_kept speaks of the work as it is now and not of an earlier writing.
    Keep();
    if (!m_kept && HasUnfinishedWork() && !CurrentConfirmer()(this)) {
        event->ignore();
        return;
    }
    event->accept();
}

// Tab out of the difference checks the step, as Enter does; Enter presses
// the focused button, as Space does (a window, unlike a dialog, has no
// default button to take Enter).
bool PracticeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    // With an empty difference Tab moves on as usual. Shift+Tab arrives as another key,
    // Key_Backtab, and so leaves the field without a check.
    if (watched == Difference && key == Qt::Key_Tab && !Difference->text().isEmpty()) {
        CheckStep();
        ShowHandIn();
        // Taking the key here leaves the focus where CheckStep() put it; passed on, Tab would move
        // it one further.
        return true;
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // click() does nothing on a disabled button, yet the key is still taken.
        button->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
