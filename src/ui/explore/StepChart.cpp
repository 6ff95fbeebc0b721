#include "StepChart.h"

#include "AttractorModel.h"
#include "ExploreColours.h"
#include "model/TableText.h"
#include "reports/ExploreText.h"
#include "reports/SurveyedRoutine.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <map>

namespace {

// One part of a bar: an attractor's starting values with these steps.
struct Part {
    double count;
    QColor colour;
    int attractor;
};

// The shortest a row of text may be: below it, a bar's words are in its
// tooltip and accessible name only.
constexpr int SmallestTextPixels = 8;

// One bar. Standing (few step counts): its count and share above it, its
// step count below. Lying (many): its step count at the left, its count
// and share at its end, each row as high as the chart allows.
class StepBar : public QAbstractButton {
public:
    StepBar(int steps, const ExactCount& count, const ExactCount& total, double highest,
            std::vector<Part> parts, const StepChart::Shape* shape, QWidget* parent)
        : QAbstractButton(parent), m_shape(shape), m_steps(steps), m_count(Grouped(count)),
          m_share(QString::fromStdString(BarShareText(count, total))),
          m_fraction(count.ToDouble() / std::max(highest, 1.0)), m_parts(std::move(parts)) {
        setCheckable(true);
        setAutoExclusive(true);
        setFocusPolicy(Qt::StrongFocus);
        setText(QString::number(steps));
        setAccessibleName(
            QString::fromStdString(BarText(steps, m_count.toStdString(), m_share.toStdString())));
        setToolTip(accessibleName());
    }

    int steps() const { return m_steps; }
    // The width of its words when standing, and of "count  share" lying.
    int standingWidth() const {
        return std::max(fontMetrics().horizontalAdvance(m_count),
                        fontMetrics().horizontalAdvance(m_share)) +
               8;
    }
    QString lyingText() const { return m_count + QStringLiteral("  ") + m_share; }

    // Small at the least, so that the chart never pushes the window wider
    // or taller: it chooses how its bars lie from the room it gets.
    QSize minimumSizeHint() const override {
        return m_shape->lying ? QSize(m_shape->labelWidth + 60, 1) : QSize(8, 120);
    }
    QSize sizeHint() const override {
        return m_shape->lying
                   ? QSize(m_shape->labelWidth + m_shape->textWidth + 100, fontMetrics().height())
                   : QSize(standingWidth(), 200);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Along the bars with either pair of arrows, however they lie.
        const std::map<int, int> across = {{Qt::Key_Right, Qt::Key_Down},
                                           {Qt::Key_Left, Qt::Key_Up},
                                           {Qt::Key_Down, Qt::Key_Right},
                                           {Qt::Key_Up, Qt::Key_Left}};
        const auto turned = across.find(event->key());
        if (m_shape->lying == (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) &&
            turned != across.end()) {
            QKeyEvent along(event->type(), turned->second, event->modifiers());
            QAbstractButton::keyPressEvent(&along);
            event->setAccepted(along.isAccepted());
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect bar = m_shape->lying ? PaintLying(painter) : PaintStanding(painter);
        if (isChecked()) {
            painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
            painter.drawRect(bar.adjusted(1, 1, -1, -1));
        }
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(1, 1, -1, -1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    QRect PaintStanding(QPainter& painter) {
        const int line = fontMetrics().height();
        const QRect area = rect().adjusted(4, 2 * line + 4, -4, -line - 4);
        const auto height = static_cast<int>(area.height() * m_fraction);
        const QRect bar(area.left(), area.bottom() - height + 1, area.width(), height);
        PaintParts(painter, bar, Qt::Vertical);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, bar.top() - 2 * line - 2, width(), line), Qt::AlignCenter,
                         m_count);
        painter.drawText(QRect(0, bar.top() - line - 2, width(), line), Qt::AlignCenter, m_share);
        painter.drawText(
            QRect(0, height == 0 ? area.bottom() : bar.bottom() + 2, width(), line + 2),
            Qt::AlignCenter, text());
        return bar;
    }

    QRect PaintLying(QPainter& painter) {
        // The words shrink with the row, down to a size still read.
        QFont font = painter.font();
        const int room = height() - 2;
        const bool words = room >= SmallestTextPixels;
        if (words && room < fontMetrics().height()) {
            font.setPixelSize(room * 3 / 4);
            painter.setFont(font);
        }
        const int gap = 4;
        const int left = m_shape->labelWidth + gap;
        const int longest = width() - left - m_shape->textWidth - 2 * gap;
        const int inset = height() > 6 ? 1 : 0;
        const QRect bar(left, inset, static_cast<int>(std::max(longest, 1) * m_fraction),
                        height() - 2 * inset);
        PaintParts(painter, bar, Qt::Horizontal);
        if (words) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRect(0, 0, m_shape->labelWidth, height()),
                             Qt::AlignRight | Qt::AlignVCenter, text());
            painter.drawText(QRect(bar.right() + gap, 0, width(), height()),
                             Qt::AlignLeft | Qt::AlignVCenter, lyingText());
        }
        return bar;
    }

    // The parts from the base of the bar on, each its share of it.
    void PaintParts(QPainter& painter, const QRect& bar, Qt::Orientation orientation) {
        double total = 0;
        for (const Part& part : m_parts) {
            total += part.count;
        }
        const bool standing = orientation == Qt::Vertical;
        const int length = standing ? bar.height() : bar.width();
        double below = 0;
        for (const Part& part : m_parts) {
            const auto start = static_cast<int>(length * below / std::max(total, 1.0));
            below += part.count;
            const auto end = static_cast<int>(length * below / std::max(total, 1.0));
            const QRect piece =
                standing ? QRect(bar.left(), bar.bottom() - end + 1, bar.width(), end - start)
                         : QRect(bar.left() + start, bar.top(), end - start, bar.height());
            painter.fillRect(piece, part.colour);
            if (part.attractor == m_shape->outlinedAttractor && !piece.isEmpty()) {
                painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
                painter.drawRect(piece.adjusted(1, 1, -1, -1));
            }
        }
    }

    const StepChart::Shape* m_shape; // the chart's
    int m_steps;
    QString m_count;
    QString m_share;
    double m_fraction;
    std::vector<Part> m_parts;
};

} // namespace

StepChart::StepChart(QWidget* parent)
    : QWidget(parent), m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this)),
      m_group(new QButtonGroup(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    setAccessibleName(tr("Starting values by steps needed"));
    connect(m_group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* bar, bool on) {
        if (on) {
            emit stepsSelected(static_cast<StepBar*>(bar)->steps());
        }
    });
}

void StepChart::setOutlinedAttractor(int index) {
    m_shape.outlinedAttractor = index;
    for (QAbstractButton* bar : m_group->buttons()) {
        bar->update();
    }
}

void StepChart::setRoutine(std::shared_ptr<const SurveyedRoutine> surveyed, ColourBy colourBy) {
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
    const std::map<int, ExactCount>& counts = surveyed->chartSteps;
    const int mostSteps = surveyed->survey.MostSteps;
    double highest = 0;
    for (const auto& [steps, count] : counts) {
        highest = std::max(highest, count.ToDouble());
    }
    const ExactCount& total = surveyed->chartTotal;
    QWidget* previous = nullptr;
    for (const auto& [steps, count] : counts) {
        // A part per attractor, so that one can be outlined in either colouring.
        std::vector<Part> parts;
        for (std::size_t a = 1; a < attractors.size(); ++a) {
            const auto found = attractors[a].Steps.find(steps);
            if (found != attractors[a].Steps.end()) {
                parts.push_back({found->second.ToDouble(),
                                 colourBy == ColourBy::Attractor
                                     ? AttractorColour(static_cast<int>(a) - 1)
                                     : StepColour(steps, mostSteps),
                                 static_cast<int>(a)});
            }
        }
        auto* bar = new StepBar(steps, count, total, highest, std::move(parts), &m_shape, this);
        m_group->addButton(bar, steps);
        m_layout->addWidget(bar);
        if (previous != nullptr) {
            setTabOrder(previous, bar);
        }
        previous = bar;
    }
    if (hadFocus && !m_group->buttons().isEmpty()) {
        m_group->buttons().front()->setFocus();
    }
    Reshape();
}

void StepChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Reshape();
}

void StepChart::Reshape() {
    // Standing bars while each has room for its words, lying ones beyond.
    const QList<QAbstractButton*> bars = m_group->buttons();
    int standing = 0;
    m_shape.labelWidth = 0;
    m_shape.textWidth = 0;
    for (QAbstractButton* button : bars) {
        const auto* bar = static_cast<StepBar*>(button);
        standing += bar->standingWidth() + m_layout->spacing();
        m_shape.labelWidth =
            std::max(m_shape.labelWidth, fontMetrics().horizontalAdvance(bar->text()));
        m_shape.textWidth =
            std::max(m_shape.textWidth, fontMetrics().horizontalAdvance(bar->lyingText()));
    }
    const bool lying = standing > width();
    if (lying != m_shape.lying) {
        m_shape.lying = lying;
        m_layout->setDirection(lying ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        m_layout->setSpacing(lying ? 0 : -1);
        for (QAbstractButton* bar : bars) {
            bar->updateGeometry();
        }
        // Laid out at once, so that the arrow keys find the bars where
        // they now lie, not where they stood.
        m_layout->activate();
    }
    for (QAbstractButton* bar : bars) {
        bar->update();
    }
}

bool StepChart::isLying() const {
    return m_shape.lying;
}

QList<QAbstractButton*> StepChart::bars() const {
    return m_group->buttons();
}
