#pragma once

#include "practice/Demonstration.h"

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVariantAnimation;

// Where the stage writes each thing, for its size and the routine's
// digits: the painting and the tests read the same places. Rows: 0 the
// number, 1 largest first, 2 smallest first, 3 the difference; places
// from the left, the minus sign's at -1.
struct StageLayout {
    StageLayout(QSize size, int digits);

    double Big;  // the digits' height in pixels
    QFont Font;  // the digits'
    QFont Small; // a borrow's marks
    double Cell; // a digit's box
    double Gap;  // between two boxes: room for a borrow's 1
    double Row;

    double X(int place) const;
    double Y(int row) const;
    QRectF Box(int place, int row) const;
    // The digit itself in its box: its width and from its top to its foot.
    QRectF Glyph(int place, int row) const;
    // A borrow, as on the board: a small 1 before the top digit that takes
    // it, high beside it in the room between two digits, and the digit one
    // less above the top digit that lends.
    QRectF BorrowedOne(int place) const;
    QRectF Lowered(int place) const;

private:
    double m_left = 0;
    double m_top = 0;
};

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
