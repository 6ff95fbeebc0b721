/*
 * Draws a StepMap as a grid of squares and turns mouse and keys into a cursor and a chosen number.
 * setTable builds m_map from the table, renderImage turns it into one pixel per number, and
 * paintEvent scales that image up and draws outlines and cursor over it. squareRect and numberAt
 * share squareSize and mapOrigin, so painting, hovering and clicking agree on where a number lies.
 * The population is kept as a pointer and read again for descriptions, so it must stay alive while
 * it is set here.
 */
#include "MapView.h"

#include "StepColours.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(StepMap::Columns * 3, 10 * 3);
    setAccessibleName(QStringLiteral("Map of all starting values"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void MapView::setTable(const TPopulation* population) {
    m_population = population;
    m_map = population != nullptr ? StepMap::Of(*population) : StepMap{};
    m_outlined = 0; // a new table has its own distribution
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. A
    // cursor at 5000 lands on 999 when the new map has 1000 numbers.
    m_cursor = std::clamp(m_cursor, 0, std::max(m_map.NumberCount() - 1, 0));
    renderImage();
    setAccessibleDescription(QStringLiteral("%1 rows by %2 squares, one per number, coloured by "
                                            "the steps it needs")
                                 .arg(m_map.Rows())
                                 .arg(StepMap::Columns));
    // sizeHint and heightForWidth depend on the number of rows, so the layout has to ask again.
    updateGeometry();
    update();
}

// Reads m_map and m_outlined, so both must be set before the call. The dimming becomes part of the
// pixels, which is why a change of outline renders the image again.
void MapView::renderImage() {
    m_image = QImage(StepMap::Columns, m_map.Rows(), QImage::Format_RGB32);
    for (int number = 0; number < m_map.NumberCount(); ++number) {
        const int steps = m_map.StepsOf(number);
        QColor colour =
            steps == StepMap::NotAStartValue ? NotAStartValueColour() : StepColour(steps);
        if (m_outlined != 0 && steps != m_outlined) {
            colour = colour.darker(250); // the outlined numbers stand out
        }
        m_image.setPixel(number % StepMap::Columns, number / StepMap::Columns, colour.rgb());
    }
}

// The largest whole side that fits both ways: with 100 columns and 10 rows, 540 by 200 pixels give
// min(5, 20) = 5. The inner max avoids dividing by zero rows, the outer one keeps numberAt from
// dividing by a zero side.
int MapView::squareSize() const {
    return std::max(1, std::min(width() / StepMap::Columns, height() / std::max(m_map.Rows(), 1)));
}

QPoint MapView::mapOrigin() const {
    const int side = squareSize();
    return {(width() - side * StepMap::Columns) / 2, (height() - side * m_map.Rows()) / 2};
}

QRect MapView::squareRect(int number) const {
    const int side = squareSize();
    const QPoint origin = mapOrigin();
    return {origin.x() + number % StepMap::Columns * side,
            origin.y() + number / StepMap::Columns * side, side, side};
}

int MapView::numberAt(QPoint point) const {
    const int side = squareSize();
    const QPoint offset = point - mapOrigin();
    // Tested before the division, which rounds towards zero: a point one pixel left of the map
    // would otherwise count as column 0.
    if (offset.x() < 0 || offset.y() < 0) {
        return -1;
    }
    const int column = offset.x() / side;
    const int row = offset.y() / side;
    if (column >= StepMap::Columns || row >= m_map.Rows()) {
        return -1;
    }
    return row * StepMap::Columns + column;
}

void MapView::setCursorNumber(int number) {
    if (number < 0 || number >= m_map.NumberCount() || number == m_cursor) {
        return;
    }
    // The cursor's ring reaches 3 pixels beyond its square, so the old and the new area both need
    // that margin, or parts of the old ring would stay on the neighbours.
    const QRect before = squareRect(m_cursor).adjusted(-3, -3, 3, 3);
    m_cursor = number;
    if (m_population != nullptr) {
        // Read out by screen readers as the cursor moves.
        setAccessibleDescription(QString::fromStdString(m_map.Describe(*m_population, m_cursor)));
    }
    update(before);
    update(squareRect(m_cursor).adjusted(-3, -3, 3, 3));
}

void MapView::setOutlinedSteps(int steps) {
    if (steps == m_outlined) {
        return;
    }
    m_outlined = steps;
    renderImage();
    update();
}

int MapView::heightForWidth(int width) const {
    // Rounds down to whole squares as squareSize does: 540 pixels over 100 columns make squares of
    // 5, so 10 rows ask for a height of 50.
    return std::max(m_map.Rows(), 1) * std::max(1, width / StepMap::Columns);
}

QSize MapView::sizeHint() const {
    return {StepMap::Columns * 5, std::max(m_map.Rows(), 10) * 5};
}

bool MapView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && m_population != nullptr) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int number = numberAt(help->pos());
        if (number < 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // With the square's rectangle given, the tip closes once the mouse leaves that square.
            QToolTip::showText(help->globalPos(),
                               QString::fromStdString(m_map.Describe(*m_population, number)), this,
                               squareRect(number));
        }
        return true;
    }
    return QWidget::event(event);
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int side = squareSize();
    const QRect whole(mapOrigin(), QSize(side * StepMap::Columns, side * m_map.Rows()));
    painter.drawImage(whole, m_image); // unsmoothed: each pixel becomes a square
    // On squares under 3 pixels the outline would leave none of the colour inside.
    if (m_outlined != 0 && side >= 3) {
        painter.setPen(QPen(palette().color(QPalette::Base), 1));
        painter.setBrush(Qt::NoBrush);
        for (int number = 0; number < m_map.NumberCount(); ++number) {
            if (m_map.StepsOf(number) == m_outlined) {
                // With this pen drawRect reaches one pixel past the rectangle at the right and
                // bottom, so the rectangle shrinks by one to stay inside the square.
                painter.drawRect(squareRect(number).adjusted(0, 0, -1, -1));
            }
        }
    }
    if (hasFocus()) {
        // The cursor: a ring in the highlight colour with a dark edge, seen on
        // any square and any palette.
        const QRect cursor = squareRect(m_cursor);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(cursor.adjusted(-3, -3, 2, 2));
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(cursor.adjusted(-1, -1, 0, 0));
    }
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int number = numberAt(event->position().toPoint());
    if (number >= 0) {
        setCursorNumber(number);
        choose(number);
    }
}

void MapView::keyPressEvent(QKeyEvent* event) {
    const int columns = StepMap::Columns;
    const int row = m_cursor / columns;
    const int column = m_cursor % columns;
    // Moves to (row, column), kept inside the map.
    const auto moveTo = [this, columns](int toRow, int toColumn) {
        // Row and column are clamped separately, so Left in column 0 stays there instead of
        // wrapping to the end of the row above.
        setCursorNumber(std::clamp(toRow, 0, m_map.Rows() - 1) * columns +
                        std::clamp(toColumn, 0, columns - 1));
    };
    switch (event->key()) {
    case Qt::Key_Left:
        moveTo(row, column - 1);
        break;
    case Qt::Key_Right:
        moveTo(row, column + 1);
        break;
    case Qt::Key_Up:
        moveTo(row - 1, column);
        break;
    case Qt::Key_Down:
        moveTo(row + 1, column);
        break;
    case Qt::Key_Home:
        moveTo(row, 0);
        break;
    case Qt::Key_End:
        moveTo(row, columns - 1);
        break;
    case Qt::Key_PageUp:
        moveTo(row - 10, column);
        break;
    case Qt::Key_PageDown:
        moveTo(row + 10, column);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(m_cursor);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void MapView::choose(int number) {
    // Row 0 stands for a number without a row in the table. A click on one still moves the cursor
    // but emits nothing.
    if (m_map.TableRowOf(number) != 0) {
        emit numberChosen(number);
    }
}
