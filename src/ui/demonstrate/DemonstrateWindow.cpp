/*
 * Shows a routine's calculation one sub-step at a time on a stage drawn to the window's size.
 * DemonstrateWindow holds the Demonstration, the current sub-step and whether its result is
 * hidden; keys, the button and the start field change these and pass them on through ShowSubStep.
 * DemonstrationStage keeps a plain pointer to that Demonstration and paints from it, an animation
 * taking m_progress from 0 to 1 for the newest part. StageLayout works out where digits, rows and
 * borrow marks go from the size and the number of digits. A new start replaces the Demonstration,
 * so the stage must be given the new one before it paints again.
 */
#include "DemonstrateWindow.h"

#include "pictures/Contrast.h"
#include "ui/shared/ScreenFit.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>
#include <stdexcept>

namespace {

// A change moves in this long at most, and not at all where the desktop
// turns its animations off.
constexpr int MovementMilliseconds = 300;

QFont DigitFont(double pixels) {
    // Plain zeros, as a teacher writes them (a dotted or slashed one reads
    // as a borrow's stroke), in digits of one width.
    QFont font(QStringLiteral("DejaVu Sans"));
    // The fraction is dropped, and at least 1 is kept because Qt takes only sizes above zero; a
    // very small stage would otherwise ask for 0.
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    font.setBold(true);
    return font;
}

} // namespace

DemonstrationStage::DemonstrationStage(QWidget* parent)
    : QWidget(parent), m_animation(new QVariantAnimation(this)) {
    // The stage must be able to hold the focus, since the window gets its keys through an event
    // filter on it.
    setFocusPolicy(Qt::StrongFocus);
    // Filled with the palette's Base colour, the one paintEvent also gives to ReadableRed for its
    // marks.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setMinimumSize(320, 240);
    m_animation->setDuration(MovementMilliseconds);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
}

// `shown` must not be null and stays the caller's, who must keep it alive until the next Show;
// `subStep` must be within its sub-steps, as it is used as an index unchecked.
void DemonstrationStage::Show(const Demonstration* shown, std::size_t subStep, bool hidden,
                              bool animate) {
    m_shown = shown;
    m_subStep = subStep;
    m_hidden = hidden;
    // A move still running is stopped first, or its next value would overwrite m_progress. Without
    // animation, progress 1 is the finished picture.
    m_animation->stop();
    m_progress = 1;
    if (animate) {
        m_progress = 0;
        m_animation->start();
    }
    const std::string& sentence = shown->SubSteps()[subStep].Sentence;
    // Emptied while the result is hidden, so a screen reader does not give the answer away.
    setAccessibleDescription(hidden ? QString() : QString::fromStdString(sentence));
    update();
}

// An eighth of the height at the least, narrowed only where the width
// would not hold the columns: a digit's box and the room beside it come to
// about the digits' height.
StageLayout::StageLayout(QSize size, int digits)
    : Big(std::min(size.height() / 7.0, size.width() * 0.9 / (digits + 2))), Font(DigitFont(Big)),
      Small(DigitFont(Big * 0.42)),
      Cell(QFontMetricsF(Font).horizontalAdvance(QLatin1Char('0')) * 1.2), Gap(Big * 0.3),
      Row(QFontMetricsF(Font).height() * 1.05) {
    // Centres the digits together with one more cell on their left for the minus sign. With width
    // 800, 4 digits, Cell 60 and Gap 30 the whole is 5 * 60 + 4 * 30 = 420 wide, so the sign
    // starts at 190 and m_left, the first digit, is 280.
    m_left = (size.width() - (digits + 1) * (Cell + Gap) + Gap) / 2 + Cell + Gap;
    m_top = size.height() * 0.04;
}

// Place 0 is the leftmost digit and -1 the minus sign. X(digits) less Gap is the right edge of the
// last digit: 640 - 30 = 610 with the numbers above.
double StageLayout::X(int place) const {
    return m_left + place * (Cell + Gap);
}

// Row 0 holds the number, 1 its digits largest first, 2 smallest first and 3 the difference, with
// 0.15 of a row left free between them.
double StageLayout::Y(int row) const {
    return m_top + row * Row * 1.15;
}

QRectF StageLayout::Box(int place, int row) const {
    return {X(place), Y(row), Cell, Row};
}

// The room the digit itself takes, from its baseline up to its top, not the taller line around it;
// the borrow marks are set against this. A zero's width stands for the digit's.
QRectF StageLayout::Glyph(int place, int row) const {
    const QFontMetricsF metrics(Font);
    const double width = metrics.horizontalAdvance(QLatin1Char('0'));
    // Drawn centred in its box: the line's middle at the box's middle.
    const double baseline = Y(row) + (Row - metrics.height()) / 2 + metrics.ascent();
    // With Row 100, a line height of 96, an ascent of 76 and a cap height of 60, the baseline is 2
    // + 76 = 78 below Y and the digit's top is 18 below it.
    return {X(place) + (Cell - width) / 2, baseline - metrics.capHeight(), width,
            metrics.capHeight()};
}

// Row 1 is the one borrowed from, so the marks are placed there only. The text's box has empty
// room above the figure, and is raised by that much to bring the two tops level.
QRectF StageLayout::BorrowedOne(int place) const {
    const QFontMetricsF metrics(Small);
    const QRectF digit = Glyph(place, 1);
    const double width = metrics.horizontalAdvance(QLatin1Char('1'));
    // Its top level with the digit's.
    return {digit.left() - Big * 0.04 - width,
            digit.top() - (metrics.ascent() - metrics.capHeight()), width, metrics.height()};
}

// With Big 100, the small digit's baseline lies 6 pixels above the top of the digit it replaces.
QRectF StageLayout::Lowered(int place) const {
    const QFontMetricsF metrics(Small);
    const QRectF digit = Glyph(place, 1);
    const double width = metrics.horizontalAdvance(QLatin1Char('0'));
    // Its foot a little above the digit's top, centred over it.
    return {digit.center().x() - width / 2, digit.top() - Big * 0.06 - metrics.ascent(), width,
            metrics.height()};
}

// Worked out from the present size without painting; 0 until a Demonstration has been shown.
int DemonstrationStage::DigitHeight() const {
    if (m_shown == nullptr) {
        return 0;
    }
    return static_cast<int>(StageLayout(size(), m_shown->Of().Digits).Big);
}

void DemonstrationStage::paintEvent(QPaintEvent*) {
    // Before the first Show there is only the filled background.
    if (m_shown == nullptr) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SubStep& at = m_shown->SubSteps()[m_subStep];
    const int digits = m_shown->Of().Digits;
    const StageLayout layout(size(), digits);
    const double big = layout.Big;
    const QFont& font = layout.Font;
    painter.setFont(font);
    const double cell = layout.Cell;
    const double row = layout.Row;
    const QColor text = palette().color(QPalette::Text);
    const QColor mark = ReadableRed(palette().color(QPalette::Base), 7);

    const auto x = [&](int place) { return layout.X(place); };
    // Writes `number` from `fromPlace` rightwards. `hiddenPlace` counts places, not characters:
    // "74" from place 2 with place 2 hidden is drawn as "?" and "4". The opacity goes back to 1
    // for whatever is drawn next.
    const auto drawDigits = [&](const std::string& number, double y, int fromPlace,
                                std::optional<int> hiddenPlace, double opacity) {
        painter.setOpacity(opacity);
        for (std::size_t i = 0; i < number.size(); ++i) {
            const int place = fromPlace + static_cast<int>(i);
            const QString glyph = hiddenPlace && *hiddenPlace == place
                                      ? QStringLiteral("?")
                                      : QString(QLatin1Char(number[i]));
            painter.drawText(QRectF(x(place), y, cell, row), Qt::AlignCenter, glyph);
        }
        painter.setOpacity(1);
    };
    const auto rowY = [&](int index) { return layout.Y(index); };
    // The newest part comes in from a little below, fading in.
    const double easing = m_progress;
    // Starts 0.3 of a row low and reaches 0 as the progress reaches 1.
    const double rise = (1 - easing) * row * 0.3;
    painter.setPen(text);

    // At progress 0 the number stands in row 3, at 0.5 halfway and at 1 in row 0, where the other
    // kinds draw it, so the next sub-step begins without a jump.
    if (at.Kind == SubStepKind::Next) {
        // The difference moves up into the number's place.
        const double y = rowY(3) + (rowY(0) - rowY(3)) * easing;
        drawDigits(at.Number, y, 0, std::nullopt, 1);
    } else {
        drawDigits(at.Number, rowY(0), 0, std::nullopt, 1);
    }
    // The kinds build on each other: LargestFirst adds row 1, SmallestFirst keeps it and adds row
    // 2, and Column keeps both and adds the difference. The other kinds show the number alone.
    const bool arranged = at.Kind == SubStepKind::LargestFirst ||
                          at.Kind == SubStepKind::SmallestFirst || at.Kind == SubStepKind::Column;
    if (arranged) {
        const bool newest = at.Kind == SubStepKind::LargestFirst;
        // Only the sub-step that brings a row in hides it, with a question mark for each digit,
        // standing still at full strength; later sub-steps draw the row plainly.
        if (newest && m_hidden) {
            drawDigits(std::string(static_cast<std::size_t>(digits), '?'), rowY(1), 0, std::nullopt,
                       1);
        } else {
            drawDigits(at.LargestFirst, rowY(1) + (newest ? rise : 0), 0, std::nullopt,
                       newest ? easing : 1);
        }
    }
    if (at.Kind == SubStepKind::SmallestFirst || at.Kind == SubStepKind::Column) {
        const bool newest = at.Kind == SubStepKind::SmallestFirst;
        const double y = rowY(2) + (newest ? rise : 0);
        painter.setOpacity(newest ? easing : 1);
        // The sign comes in with its row even while the digits are hidden, as it tells nothing of
        // the answer.
        painter.drawText(QRectF(x(-1), y, cell, row), Qt::AlignCenter, QStringLiteral("\u2212"));
        painter.setOpacity(1);
        if (newest && m_hidden) {
            drawDigits(std::string(static_cast<std::size_t>(digits), '?'), rowY(2), 0, std::nullopt,
                       1);
        } else {
            drawDigits(at.SmallestFirst, y, 0, std::nullopt, newest ? easing : 1);
        }
        // In the middle of the free strip between rows 2 and 3, so it touches neither row.
        const double line = rowY(3) - row * 0.07;
        painter.setPen(QPen(text, std::max(2.0, big / 18)));
        painter.drawLine(QPointF(x(-1), line), QPointF(x(digits) - layout.Gap, line));
        painter.setPen(text);
    }
    if (at.Kind == SubStepKind::Column) {
        const std::vector<SubtractionColumn>& columns = m_shown->ColumnsOf(at.Step);
        // Columns are worked from the right: of 4 digits, Columns 1 gives place 3, the units, and
        // Columns 4 gives place 0. The difference found so far is written from this place on.
        const int newestPlace = digits - at.Columns;
        // The column being worked, underlined; its digit a "?" while hidden.
        drawDigits(at.Difference, rowY(3), newestPlace,
                   m_hidden ? std::optional(newestPlace) : std::nullopt, 1);
        painter.setPen(QPen(mark, std::max(2.0, big / 16)));
        const double under = rowY(3) + row * 0.95;
        painter.drawLine(QPointF(x(newestPlace) + cell * 0.15, under),
                         QPointF(x(newestPlace) + cell * 0.85, under));
        // Each borrow where it is taken: a small 1 before the digit that
        // borrows, and the digit that lent struck through, 1 less above it.
        const QFont& small = layout.Small;
        // A borrow shows from the sub-step that takes it: the column that
        // borrows, and its left neighbour, which lends.
        for (int k = 0; k < digits; ++k) {
            const SubtractionColumn& column = columns[static_cast<std::size_t>(k)];
            // `columns` also counts from the right, so k 0 is the last place drawn.
            const int place = digits - 1 - k;
            // A digit lends to the column on its right, so its mark belongs to the sub-step before
            // its own. If the units (k 0) borrow from the tens (k 1), both have takenAt 0 and are
            // marked together at Columns 1, or once that result is no longer hidden.
            const int takenAt = column.Lent ? k - 1 : k; // the column whose sub-step takes it
            if (takenAt >= at.Columns || (m_hidden && takenAt == at.Columns - 1)) {
                continue;
            }
            painter.setPen(QPen(mark, std::max(2.0, big / 20)));
            painter.setFont(small);
            const double y = rowY(1);
            if (column.Lent) {
                painter.drawLine(QPointF(x(place) + cell * 0.25, y + row * 0.72),
                                 QPointF(x(place) + cell * 0.75, y + row * 0.28));
                painter.drawText(layout.Lowered(place), Qt::AlignCenter,
                                 QString(QLatin1Char(DigitChar(column.Lowered))));
            }
            // Checked apart from the lending, as a column can do both: the tens of 1000 - 1 are
            // struck out when the units are worked, but get their own small 1 only at the next
            // sub-step.
            if (column.Borrows && k < at.Columns && !(m_hidden && k == at.Columns - 1)) {
                painter.drawText(layout.BorrowedOne(place), Qt::AlignCenter, QStringLiteral("1"));
            }
            painter.setFont(font);
        }
        // The route below is written in the text's colour, not the marks'.
        painter.setPen(text);
    }
    // The route so far, along the bottom.
    QFont route = font;
    route.setBold(false);
    // At a height of 660 the letters are 30 pixels, in a band from 594 to 648 that leaves 12 free
    // below. Under 264 the letters stay at 12.
    route.setPixelSize(std::max(12, height() / 22));
    painter.setFont(route);
    painter.drawText(QRectF(0, height() - height() / 22.0 * 2.2, width(), height() / 22.0 * 1.8),
                     Qt::AlignCenter, QString::fromStdString(m_shown->RouteText(m_subStep)));
}

DemonstrateWindow::DemonstrateWindow(const Routine& routine, const std::string& start,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), m_routine(routine) {
    setWindowTitle(tr("Demonstrate"));
    resize(1024, 768);
    KeepOnScreen(this);
    auto* startLabel = new QLabel(tr("Start:"), this);
    StartField = new QLineEdit(this);
    StartField->setAccessibleName(tr("Start"));
    // Limits only the characters and their number; whether the routine can start from them is for
    // the Demonstration made in StartFrom to say.
    StartField->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Za-z]{0,%1}").arg(MostPracticeDigits)),
        StartField));
    StartField->setMaximumWidth(120);
    startLabel->setBuddy(StartField);
    WhatComesNext = new QPushButton(tr("What comes next?"), this);
    WhatComesNext->setCheckable(true);
    WhatComesNext->setToolTip(
        tr("Hide each result until the next key, so the class answers first (N)"));
    // A mouse click does not move the focus here, so the keys stay with the stage; Tab still
    // reaches the button.
    WhatComesNext->setFocusPolicy(Qt::TabFocus);
    // A clicker's Space goes on, even with the button focused after a click.
    WhatComesNext->installEventFilter(this);
    Problem = new QLabel(this);
    Problem->setWordWrap(true);
    Stage = new DemonstrationStage(this);
    Stage->setAccessibleName(tr("Demonstrate"));
    Stage->installEventFilter(this);

    auto* controls = new QHBoxLayout;
    controls->addWidget(startLabel);
    controls->addWidget(StartField);
    controls->addWidget(WhatComesNext);
    controls->addWidget(Problem, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(controls);
    layout->addWidget(Stage, 1);

    // A number refused stays to be read, all of it chosen: what is typed
    // next takes its place.
    connect(StartField, &QLineEdit::returnPressed, this, [this] {
        // With the focus on the stage, the next key steps through the sub-steps instead of being
        // typed into the field.
        if (StartFrom(StartField->text().toStdString())) {
            Stage->setFocus(Qt::OtherFocusReason);
        } else {
            StartField->selectAll();
        }
    });
    connect(WhatComesNext, &QPushButton::toggled, this, [this](bool on) {
        // Switching off shows a hidden result at once. Switching on changes nothing on the stage
        // until the next Forward.
        if (!on && m_hiding) {
            m_hiding = false;
            ShowSubStep(false);
        }
    });
    // A shortcut and not a case in keyPressEvent, so it works wherever in the window the focus is.
    connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this,
            [this] { isFullScreen() ? showNormal() : showFullScreen(); });
    if (!StartFrom(start)) {
        // None asked for, or none to start from: 1 then zeros, a borrow in
        // every column.
        std::string first(static_cast<std::size_t>(routine.Digits), '0');
        // With 4 digits this is "1000". The routine must accept it, because the keys use m_shown
        // unchecked; its success also clears the sentence a refused `start` left in Problem.
        first[0] = '1';
        StartFrom(first);
    }
    Stage->setFocus(Qt::OtherFocusReason);
}

// On a refusal make_unique throws before m_shown is assigned, so the demonstration on show stays
// with its sub-step. On success the stage still points at the one just deleted until ShowSubStep
// runs, so nothing in between may paint it.
bool DemonstrateWindow::StartFrom(const std::string& start) {
    try {
        m_shown = std::make_unique<Demonstration>(m_routine, start);
    } catch (const std::invalid_argument& problem) {
        Problem->setText(QString::fromStdString(problem.what()));
        // The focus does not move to the label, so the alert is what tells a screen reader of the
        // refusal.
        QAccessibleEvent said(Problem, QAccessible::Alert);
        QAccessible::updateAccessibility(&said);
        return false;
    }
    Problem->clear();
    StartField->setText(QString::fromStdString(m_shown->SubSteps().front().Number));
    // Set back before showing, as the old index could lie past the end of the new demonstration.
    m_subStep = 0;
    m_hiding = false;
    ShowSubStep(false);
    return true;
}

// With "What comes next?" on, a step first shows its place, hidden, and
// the next key shows what goes there.
void DemonstrateWindow::Forward() {
    if (m_hiding) {
        m_hiding = false;
        // Not animated: the place was already on show, and only its question marks give way.
        ShowSubStep(false);
        return;
    }
    // At the last sub-step the key does nothing.
    if (m_subStep + 1 >= m_shown->SubSteps().size()) {
        return;
    }
    ++m_subStep;
    // Next only moves up a difference the class has already seen, so there is nothing to hide.
    m_hiding =
        WhatComesNext->isChecked() && m_shown->SubSteps()[m_subStep].Kind != SubStepKind::Next;
    ShowSubStep(true);
}

// Shows the sub-step before in full even with the button on, as it was already answered. At the
// first sub-step there is nowhere to go, and the picture is only drawn again.
void DemonstrateWindow::Back() {
    m_hiding = false;
    if (m_subStep > 0) {
        --m_subStep;
    }
    ShowSubStep(false);
}

// Has to follow each change of m_shown, m_subStep or m_hiding, as the stage keeps its own copies
// of them.
void DemonstrateWindow::ShowSubStep(bool animate) {
    Stage->Show(m_shown.get(), m_subStep, m_hiding,
                animate && QApplication::isEffectEnabled(Qt::UI_General));
    // Sent after Show, which has set the description these events announce; while hidden there is
    // none to read.
    if (!m_hiding) {
        QAccessibleEvent said(Stage, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&said);
        QAccessibleEvent alert(Stage, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

bool DemonstrateWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == WhatComesNext &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // The release is swallowed without a second step; left to the button, Space would press it
        // and switch the hiding.
        if (event->type() == QEvent::KeyPress) {
            Forward();
        }
        return true;
    }
    if (watched == Stage && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        // A key event arrives accepted, so a plain return from keyPressEvent counts as handled.
        // Only its closing ignore lets the key go on to the stage.
        return event->isAccepted();
    }
    return QWidget::eventFilter(watched, event);
}

// Gets the stage's keys from the event filter, and from Qt those that a focused child ignores.
void DemonstrateWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_PageDown: // a presentation clicker's forward
        Forward();
        return;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        Back();
        return;
    case Qt::Key_Home:
        m_subStep = 0;
        m_hiding = false;
        ShowSubStep(false);
        return;
    case Qt::Key_N:
        // N alone belongs to the button, so it never begins a number in the start field. The
        // toggle also shows a hidden result, through the slot connected in the constructor.
        if (event->modifiers() == Qt::NoModifier) {
            WhatComesNext->toggle();
            return;
        }
        break;
    default:
        break;
    }
    // A number typed goes to the start field, Enter starts from it.
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].isLetterOrNumber() && event->modifiers() == Qt::NoModifier) {
        StartField->setFocus(Qt::OtherFocusReason);
        // Replaces whatever stood there. Typing 5, 0, 0 on the stage puts the 5 in here; the field
        // has the focus by then and takes the zeros itself.
        StartField->setText(typed);
        return;
    }
    event->ignore();
}
