#pragma once

#include "practice/Demonstration.h"

#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVariantAnimation;

// What the class sees: the number large, the written subtraction under it
// as far as it has gone, each borrow where it is taken, and the route so far
// along the bottom. Painted to the window's size: digits an eighth of its
// height at the least.
class DemonstrationStage : public QWidget {
    Q_OBJECT

public:
    explicit DemonstrationStage(QWidget* parent = nullptr);

    // The sub-step shown; `hidden`: its newest part is a "?" until the next
    // key; `animate`: it moves in, at most 400 ms.
    void Show(const Demonstration* shown, std::size_t subStep, bool hidden, bool animate);
    // The digits' height in pixels, for the tests.
    int DigitHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Demonstration* m_shown = nullptr;
    std::size_t m_subStep = 0;
    bool m_hidden = false;
    double m_progress = 1; // of the movement into the sub-step shown
    QVariantAnimation* m_animation;
};

// Demonstrate: the routine on a projector, one sub-step a key. Right, Space
// or Page Down (a presentation clicker's) go on; Left or Page Up go back;
// Home goes to the start; a number typed and Enter starts from it. "What
// comes next?" (N) hides each result until the next key. F11: full screen.
class DemonstrateWindow : public QWidget {
    Q_OBJECT

public:
    DemonstrateWindow(const Routine& routine, const std::string& start, QWidget* parent = nullptr);

    QLineEdit* StartField;
    QPushButton* WhatComesNext;
    QLabel* Problem; // why a number typed is none to start from
    DemonstrationStage* Stage;

    const Demonstration& Shown() const { return *m_shown; }
    std::size_t SubStep() const { return m_subStep; }
    // The newest part is hidden until the next key.
    bool Hiding() const { return m_hiding; }
    // Starts from `start`; false, said in Problem, when it is no starting value.
    bool StartFrom(const std::string& start);

    void Forward();
    void Back();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowSubStep(bool animate);

    Routine m_routine;
    std::unique_ptr<Demonstration> m_shown;
    std::size_t m_subStep = 0;
    bool m_hiding = false;
};
