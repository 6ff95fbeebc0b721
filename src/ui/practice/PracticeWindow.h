#pragma once

#include "model/Mode.h"
#include "practice/PracticeSet.h"

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Practice: a pupil works the worksheet's exercises step by step, each step
// checked as it is written. Three fields a step, Enter (or Tab out of the
// last) checks it; a wrong field is marked, keeps the focus, and one
// sentence under the row says what is wrong. Done once the routine has
// ended, then the steps needed; a set ends in its summary. Hand in, at any
// moment, shows the work as a hand-in code, in text and as a QR code, for
// the pupil's number (asked the first time, kept for the set). The work is
// kept as it goes, as the page keeps it in the browser: closed and opened
// again, even after a restart, the same set goes on where the pupil
// stopped, until New exercises.
class PracticeWindow : public QWidget {
    Q_OBJECT

public:
    // The worksheet's exercises for the mode, count and seed.
    PracticeWindow(const TMode& mode, int count, std::uint64_t seed, QWidget* parent = nullptr,
                   const SheetMeasure& measure = {});
    // Another routine's (CanPractise), drawn from the seed.
    PracticeWindow(const Routine& routine, int count, std::uint64_t seed, QWidget* parent = nullptr,
                   const SheetMeasure& measure = {});

    // A seed for a new set, short enough to copy, as Print draws its own.
    static std::uint64_t FreshSeed();
    // The table's Practice on `mode`: the set last worked from the table,
    // going on where it stopped; a fresh one the first time. New exercises
    // makes the new set the one the table goes on with.
    static PracticeWindow* TablesSet(const TMode& mode, QWidget* parent);

    std::uint64_t Seed() const { return m_set.Seed(); }
    const std::vector<PracticeExercise>& Exercises() const { return m_set.Exercises(); }
    // Steps or exercises begun and the set not finished: New exercises
    // asks first, and so does closing when the work could not be kept.
    bool HasUnfinishedWork() const;

    QLabel* Heading;
    QLabel* SeedLabel;
    QLabel* Rule;     // the sheet's rule: sort, subtract, keep leading zeros
    QLabel* Ending;   // other routines: where the routine ends
    QLabel* Lines;    // the steps done, one a line
    QWidget* StepRow; // "From 3087:" and the three fields, gone once the routine has ended
    QLabel* From;     // "From 3087:"
    QLineEdit* LargestFirst;
    QLineEdit* SmallestFirst;
    QLineEdit* Difference;
    QLabel* Verdict; // what is wrong, read out as it appears
    QLabel* Working; // a wrong difference: the subtraction written out, its column marked
    QPushButton* HintButton;
    QPushButton* DoneButton;
    QLabel* StepsLabel;
    QLineEdit* StepsNeeded;
    QPushButton* NewButton;
    QLabel* Summary;
    QPushButton* PrintSummaryButton;
    QPushButton* HandInButton;
    QWidget* NumberRow; // "Your number:", shown from the first Hand in
    QLineEdit* PupilNumber;
    QGroupBox* HandInBox; // "Hand-in code": the code as text and as a QR code
    QLabel* HandInText;
    QLabel* HandInQr;
    // The code shown, empty until handed in.
    QString HandInCodeText() const;

    // Asks whether to drop unfinished work; a test answers in its place.
    using Confirmer = bool (*)(QWidget* parent);
    static Confirmer SetConfirmer(Confirmer confirmer);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One thing the pupil did to the set, as kept and replayed: "step" and
    // the three fields, "done", "steps" and the count, "hint" and the fields.
    using Action = QStringList;

    void ShowSet();
    void ShowExercise();
    void ShowSteps();
    void Apply(const Action& action);
    void GoOn();
    void Keep();
    void CheckStep();
    void DoneClick();
    void CheckSteps();
    void ShowHint();
    void NewExercises();
    void Say(const QString& sentence, QLineEdit* wrong);
    void ShowSummary();
    void ShowWorking(int column);
    void PrintSummary();
    void HandInClick();
    void ShowHandIn();

    int m_count;
    PracticeSet m_set;
    std::vector<Action> m_actions; // everything done to the set, in order
    bool m_kept = true;            // the last keeping was written
    bool m_tables = false;         // the set the table's Practice goes on with
    std::optional<int> m_pupil;    // the number handed in with, for this set
};
