#pragma once

#include "model/Mode.h"
#include "practice/PracticeSet.h"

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
// the pupil's number (asked the first time, kept for the set).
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

    std::uint64_t Seed() const { return m_set.Seed(); }
    const std::vector<PracticeExercise>& Exercises() const { return m_set.Exercises(); }
    // Steps or exercises begun and the set not finished: closing asks first.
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
    void ShowSet();
    void ShowExercise();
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
    std::optional<int> m_pupil; // the number handed in with, for this set
};
