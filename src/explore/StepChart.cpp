/*
 * Draws a bar chart from a row of checkable buttons, one for each step count.
 * StepChart::setRoutine deletes the old bars and builds new ones from the survey, giving each its
 * parts by attractor, and each bar then paints itself. The button group reports the chosen bar,
 * which the chart passes on as stepsSelected. The outlined attractor is kept once, in the chart;
 * the bars hold a pointer to it, so a change needs only a repaint.
 */
#include "StepChart.h"

#include "ExploreColours.h"
#include "SurveyedRoutine.h"
#include "model/TableText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// Uses the C locale, so the decimal sign is a point in every language: 1 of 8 gives "12.5 %". A
// total of 0 gives "0.0 %".
QString Share(double count, double total) {
    return QLocale::c().toString(total > 0 ? 100.0 * count / total : 0.0, 'f', 1) + " %";
}

// One part of a bar: an attractor's starting values with these steps.
struct Part {
    // A double is enough for heights; the figure above the bar is written from the ExactCount.
    double count;
    QColor colour;
    // The index in the survey's Attractors, as compared with the outlined one.
    int attractor;
};

// One bar: its count and share above it, its step count below.
class StepBar : public QAbstractButton {
public:
    StepBar(int steps, const ExactCount& count, double total, double highest,
            std::vector<Part> parts, const int* outlined, QWidget* parent)
        : QAbstractButton(parent), m_outlined(outlined), m_steps(steps),
          m_count(QString::fromStdString(count.ToString())),
          m_share(Share(count.ToDouble(), total)),
          m_fraction(count.ToDouble() / std::max(highest, 1.0)), m_parts(std::move(parts)) {
        setCheckable(true);
        setAutoExclusive(true);
        setFocusPolicy(Qt::StrongFocus);
        setText(QString::number(steps));
        setAccessibleName(QStringLiteral("%1: %2 starting values, %3")
                              .arg(QString::fromStdString(StepCountText(steps)), m_count, m_share));
        setToolTip(accessibleName());
        // Wide enough for the whole count, which is drawn on one line.
        setMinimumSize(std::max(48, fontMetrics().horizontalAdvance(m_count) + 8), 120);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    }

    int steps() const { return m_steps; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        const int line = metrics.height();
        // Leaves two lines above for count and share, and one below for the steps.
        const QRect area = rect().adjusted(4, 2 * line + 4, -4, -line - 4);
        const auto height = static_cast<int>(area.height() * m_fraction);
        // QRect's bottom is top + height - 1, hence the + 1: with the area's bottom at 119, a bar
        // 100 high starts at 20.
        const QRect bar(area.left(), area.bottom() - height + 1, area.width(), height);
        // The parts from the bottom up, each its share of the bar.
        double total = 0;
        for (const Part& part : m_parts) {
            total += part.count;
        }
        double below = 0;
        for (const Part& part : m_parts) {
            // Both edges come from running sums, so parts meet without gaps: three equal parts of
            // a bar 10 high have their edges at 0, 3, 6 and 10. Rounding each height alone would
            // give 3 + 3 + 3 and lose a pixel.
            const auto bottom = static_cast<int>(bar.height() * below / std::max(total, 1.0));
            below += part.count;
            const auto top = static_cast<int>(bar.height() * below / std::max(total, 1.0));
            const QRect piece(bar.left(), bar.bottom() - top + 1, bar.width(), top - bottom);
            painter.fillRect(piece, part.colour);
            // A part too small for a single pixel gets no outline. Moving the rectangle in by 1
            // keeps the line, 2 wide, inside the part.
            if (part.attractor == *m_outlined && piece.height() > 0) {
                painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
                painter.drawRect(piece.adjusted(1, 1, -1, -1));
            }
        }
        // Comes after all parts, which would otherwise paint over the frame.
        if (isChecked()) {
            painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
            painter.drawRect(bar.adjusted(1, 1, -1, -1));
        }
        painter.setPen(palette().color(QPalette::WindowText));
        // The labels are placed from the bar's top, not the area's, so they sit right above a low
        // bar too.
        painter.drawText(QRect(0, bar.top() - 2 * line - 2, width(), line), Qt::AlignCenter,
                         m_count);
        painter.drawText(QRect(0, bar.top() - line - 2, width(), line), Qt::AlignCenter, m_share);
        painter.drawText(
            QRect(0, height == 0 ? area.bottom() : bar.bottom() + 2, width(), line + 2),
            Qt::AlignCenter, text());
        // This paintEvent replaces the button's own drawing, so the focus frame has to be drawn
        // here as well.
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(1, 1, -1, -1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    const int* m_outlined; // the chart's outlined attractor
    int m_steps;
    QString m_count;
    QString m_share;
    double m_fraction;
    std::vector<Part> m_parts;
};

} // namespace

StepChart::StepChart(QWidget* parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this)), m_group(new QButtonGroup(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    setAccessibleName(QStringLiteral("Starting values by steps needed"));
    // The group reports the bar switched off as well as the one switched on; only the latter is
    // passed on. The cast relies on setRoutine adding nothing but StepBars to the group.
    connect(m_group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* bar, bool on) {
        if (on) {
            emit stepsSelected(static_cast<StepBar*>(bar)->steps());
        }
    });
}

void StepChart::setOutlinedAttractor(int index) {
    m_outlinedAttractor = index;
    for (QAbstractButton* bar : m_group->buttons()) {
        bar->update();
    }
}

// A null routine leaves the chart empty.
void StepChart::setRoutine(std::shared_ptr<const SurveyedRoutine> surveyed, ColourBy colourBy) {
    // Has to be asked before the bars are deleted, as the focus goes with them.
    const bool hadFocus = isAncestorOf(focusWidget());
    for (QAbstractButton* bar : m_group->buttons()) {
        m_group->removeButton(bar);
        delete bar;
    }
    if (surveyed == nullptr) {
        return;
    }
    // The starting values that are no repdigits: every attractor but 0's.
    const std::vector<Attractor>& attractors = surveyed->survey.Attractors;
    // The map is sorted by steps, which puts the bars, and the Tab key's way through them, in
    // rising order.
    const std::map<int, ExactCount>& counts = surveyed->chartSteps;
    const int mostSteps = surveyed->survey.MostSteps;
    double highest = 0;
    for (const auto& [steps, count] : counts) {
        // The tallest bar fills its area and the others are measured against it: 50 beside a
        // highest of 200 takes a quarter.
        highest = std::max(highest, count.ToDouble());
    }
    const double total = surveyed->chartTotal.ToDouble();
    QWidget* previous = nullptr;
    for (const auto& [steps, count] : counts) {
        // A part per attractor, so that one can be outlined in either colouring.
        std::vector<Part> parts;
        for (std::size_t a = 1; a < attractors.size(); ++a) {
            // An attractor that no starting value reaches in this many steps adds no part.
            const auto found = attractors[a].Steps.find(steps);
            if (found != attractors[a].Steps.end()) {
                parts.push_back({found->second.ToDouble(),
                                 colourBy == ColourBy::Attractor
                                     ? AttractorColour(static_cast<int>(a) - 1)
                                     : StepColour(steps, mostSteps),
                                 static_cast<int>(a)});
            }
        }
        auto* bar =
            new StepBar(steps, count, total, highest, std::move(parts), &m_outlinedAttractor, this);
        // The step count serves as the button's id in the group.
        m_group->addButton(bar, steps);
        m_layout->addWidget(bar);
        if (previous != nullptr) {
            setTabOrder(previous, bar);
        }
        previous = bar;
    }
    // Gives the keyboard focus back to the chart, on its first bar, since the bar that had it is
    // gone.
    if (hadFocus && !m_group->buttons().isEmpty()) {
        m_group->buttons().front()->setFocus();
    }
}

QList<QAbstractButton*> StepChart::bars() const {
    return m_group->buttons();
}
