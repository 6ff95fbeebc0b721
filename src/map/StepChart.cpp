/*
 * Builds a row of checkable bars from a StepMap's counts and reports the step count of the bar
 * that gets checked. setCounts throws away the old bars and makes one for each step count that
 * occurs, all scaled against the highest. The button group keeps at most one bar checked, and its
 * toggle signal becomes stepsSelected.
 */
#include "StepChart.h"

#include "StepColours.h"
#include "model/TableText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

QString Share(int count, int total) {
    // The C locale writes the point whatever the desktop's language. 100.0 makes the division one
    // of doubles, so 1 of 3 gives "33.3 %"; a total of 0 gives "0.0 %".
    return QLocale::c().toString(total > 0 ? 100.0 * count / total : 0.0, 'f', 1) + " %";
}

// One bar: its count and share above it, its step count below.
class StepBar : public QAbstractButton {
public:
    StepBar(int steps, int count, int total, int highest, QWidget* parent)
        : QAbstractButton(parent), m_steps(steps), m_count(count), m_total(total),
          m_highest(std::max(highest, 1)) {
        setCheckable(true);
        setAutoExclusive(true);
        setFocusPolicy(Qt::StrongFocus);
        setText(QString::number(steps));
        setAccessibleName(QStringLiteral("%1: %2 starting values, %3")
                              .arg(QString::fromStdString(StepCountText(steps)))
                              .arg(count)
                              .arg(Share(count, total)));
        setToolTip(accessibleName());
        setMinimumSize(48, 120);
    }

    int steps() const { return m_steps; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        const int line = metrics.height();
        const QRect area = rect().adjusted(4, 2 * line + 4, -4, -line - 4);
        // Multiplies before dividing, as whole numbers would lose the ratio: 80 pixels with 50 of
        // a highest 200 give 4000 / 200 = 20, while 50 / 200 first would give 0.
        const int height = area.height() * m_count / m_highest;
        const QRect bar(area.left(), area.bottom() - height + 1, area.width(), height);
        painter.fillRect(bar, StepColour(m_steps));
        if (isChecked()) {
            painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
            painter.drawRect(bar.adjusted(1, 1, -1, -1));
        }
        painter.setPen(palette().color(QPalette::WindowText));
        // The area leaves two text lines free at the top for the highest bar: with lines of 16
        // pixels it starts at 36, so the count is drawn at 2 and the share at 18.
        painter.drawText(QRect(0, bar.top() - 2 * line - 2, width(), line), Qt::AlignCenter,
                         QString::number(m_count));
        painter.drawText(QRect(0, bar.top() - line - 2, width(), line), Qt::AlignCenter,
                         Share(m_count, m_total));
        painter.drawText(
            QRect(0, height == 0 ? area.bottom() : bar.bottom() + 2, width(), line + 2),
            Qt::AlignCenter, text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(1, 1, -1, -1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    int m_steps;
    int m_count;
    int m_total;
    int m_highest;
};

} // namespace

StepChart::StepChart(QWidget* parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this)), m_group(new QButtonGroup(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    setAccessibleName(QStringLiteral("Starting values by steps needed"));
    connect(m_group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* bar, bool on) {
        // The group also reports the bar that loses its check; only the newly checked one counts.
        // The cast holds because setCounts adds nothing but StepBars to the group.
        if (on) {
            emit stepsSelected(static_cast<StepBar*>(bar)->steps());
        }
    });
}

void StepChart::setCounts(const StepMap& map) {
    // Asked before the bars are deleted, as the focus goes with them.
    const bool hadFocus = isAncestorOf(focusWidget());
    for (QAbstractButton* bar : m_group->buttons()) {
        m_group->removeButton(bar);
        delete bar;
    }
    const int highest = *std::max_element(map.counts.begin(), map.counts.end());
    QWidget* previous = nullptr;
    for (int steps = 1; steps <= MaxCycles; ++steps) {
        const int count = map.counts[static_cast<std::size_t>(steps)];
        // Step counts that no starting value needs get no bar and leave no gap.
        if (count == 0) {
            continue;
        }
        auto* bar = new StepBar(steps, count, map.startCount, highest, this);
        m_group->addButton(bar, steps);
        m_layout->addWidget(bar);
        if (previous != nullptr) {
            setTabOrder(previous, bar);
        }
        previous = bar;
    }
    if (hadFocus && !m_group->buttons().isEmpty()) {
        // Focus alone checks no bar, so rebuilding the chart selects no steps.
        m_group->buttons().front()->setFocus();
    }
}

QList<QAbstractButton*> StepChart::bars() const {
    return m_group->buttons();
}
