/*
 * Shows a surveyed routine's numbers as a grid of squares in which number = row * columns +
 * column; painting, hit tests and the cursor all rely on that. setRoutine takes the grid's shape,
 * renderImage bakes colours and dimming into an image of one pixel per number, and paintEvent
 * scales it and adds frames and the cursor ring. So a change of colouring or outline must call
 * renderImage before update(), while moving the cursor or zooming only needs a repaint. A
 * numberCount() of 0 stands for having no map, and is tested before the survey is read.
 */
#include "MapView.h"

#include "ExploreColours.h"
#include "model/TableText.h"
#include "reports/ExploreText.h"
#include "reports/SurveyedRoutine.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

namespace {

// Six doublings from 1.
constexpr int MostZoom = 64;

} // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
    // Focus by Tab as well as by click: the arrow keys and the cursor ring both depend on it.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(tr("Map of all starting values"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The order matters: the shape comes first because clamping the cursor reads numberCount(), and
// the outline is cleared before renderImage, which would otherwise dim the new map by the old
// choice. The cursor keeps its number where it can: 9999 becomes 999 on a map of 1000 numbers, and
// 0 on an empty one. The colouring is kept.
void MapView::setRoutine(std::shared_ptr<const SurveyedRoutine> surveyed) {
    m_surveyed = std::move(surveyed);
    const bool mapped = m_surveyed != nullptr && m_surveyed->map.has_value();
    const Routine routine = mapped ? m_surveyed->survey.Of : Routine{10, 0};
    const MapShape shape = mapped ? MapShapeOf(routine) : MapShape{};
    m_columns = shape.columns;
    m_rows = shape.rows;
    m_outlinedSteps = 0; // a new routine has its own distribution
    m_outlinedAttractor = -1;
    m_cursor = std::clamp(m_cursor, 0, std::max(numberCount() - 1, 0));
    m_zoom = 1;
    applyZoom();
    renderImage();
    setAccessibleDescription(tr("%1 \u00d7 %2 squares, one per number").arg(m_rows).arg(m_columns));
    updateGeometry();
    update();
}

void MapView::setColourBy(ColourBy colourBy) {
    if (colourBy != m_colourBy) {
        m_colourBy = colourBy;
        renderImage();
        update();
    }
}

bool MapView::isOutlined(int number) const {
    return number >= 0 && number < numberCount() &&
           (m_outlinedSteps != 0 || m_outlinedAttractor >= 0) &&
           outlined(static_cast<std::size_t>(number));
}

// Needs a map and a number inside it, as it checks neither; isOutlined is the checked way in.
// Repdigits are left out of a step outline even when their step count matches.
bool MapView::outlined(std::size_t number) const {
    const NumberMap& map = *m_surveyed->map;
    if (m_outlinedSteps != 0) {
        return map.Steps[number] == m_outlinedSteps && map.Attractor[number] != 0;
    }
    return m_outlinedAttractor >= 0 && map.Attractor[number] == m_outlinedAttractor;
}

void MapView::renderImage() {
    if (numberCount() == 0) {
        m_image = QImage();
        return;
    }
    const NumberMap& map = *m_surveyed->map;
    const std::vector<Attractor>& attractors = m_surveyed->survey.Attractors;
    const int mostSteps = m_surveyed->survey.MostSteps;
    // Every colour the map can take, made once: a million squares then cost
    // a look-up each.
    const bool anyOutline = m_outlinedSteps != 0 || m_outlinedAttractor >= 0;
    // A factor of 250 divides the colour's brightness by 2.5, so a value of 200 drops to 80.
    const auto shade = [](const QColor& colour) {
        return colour.darker(250).rgb(); // the outlined numbers stand out
    };
    std::vector<QRgb> byKey;
    std::vector<QRgb> dimmed;
    const auto keyOf = [&](std::size_t number) -> std::size_t {
        return m_colourBy == ColourBy::Steps ? map.Steps[number] : map.Attractor[number];
    };
    // Step counts run from 0 to mostSteps inclusive, hence one more: at most 7 steps need 8
    // entries. Attractors are indexed from 0, so their number is enough.
    const std::size_t keys =
        m_colourBy == ColourBy::Steps ? static_cast<std::size_t>(mostSteps) + 1 : attractors.size();
    for (std::size_t key = 0; key < keys; ++key) {
        // (Attractor 0's numbers are the repdigits, grey below.)
        const QColor colour = m_colourBy == ColourBy::Steps
                                  ? StepColour(static_cast<int>(key), mostSteps)
                              : key == 0 ? RepdigitColour()
                                         : AttractorColour(static_cast<int>(key) - 1);
        byKey.push_back(colour.rgb());
        dimmed.push_back(shade(colour));
    }
    const QRgb repdigit = RepdigitColour().rgb();
    const QRgb repdigitDimmed = shade(RepdigitColour());
    // RGB32 holds 32 bits per pixel, the size of QRgb, which is what lets the loop write whole
    // pixels through the cast scan line.
    m_image = QImage(m_columns, m_rows, QImage::Format_RGB32);
    for (int row = 0; row < m_rows; ++row) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(row));
        for (int column = 0; column < m_columns; ++column) {
            const auto number = static_cast<std::size_t>(row * m_columns + column);
            // Without an outline every number is lit. The test for attractor 0 below comes before
            // any look-up by key, so repdigits stay grey when colouring by steps too.
            const bool lit = !anyOutline || outlined(number);
            // Attractor 0 is 0 itself, where the repdigits go.
            line[column] = map.Attractor[number] == 0 ? (lit ? repdigit : repdigitDimmed)
                           : lit                      ? byKey[keyOf(number)]
                                                      : dimmed[keyOf(number)];
        }
    }
}

// The tighter direction decides: 100 x 100 squares in a view of 520 x 430 get min(5, 4) = 4 pixels
// each. The result is at least 1, even without a map, so callers can divide by it.
int MapView::squareSize() const {
    if (numberCount() == 0) {
        return 1;
    }
    return std::max(1, std::min(width() / m_columns, height() / m_rows));
}

// Halves the room left over: 400 pixels of map in a width of 520 start at 60. A map larger than
// the view starts at 0, not at a negative offset.
QPoint MapView::mapOrigin() const {
    const int side = squareSize();
    return {std::max(0, (width() - side * m_columns) / 2),
            std::max(0, (height() - side * m_rows) / 2)};
}

QRect MapView::squareRect(int number) const {
    const int side = squareSize();
    const QPoint origin = mapOrigin();
    // Must come before the remainder and division below, which would divide by zero.
    if (m_columns == 0) {
        return {};
    }
    return {origin.x() + number % m_columns * side, origin.y() + number / m_columns * side, side,
            side};
}

// The inverse of squareRect. With 100 columns, squares of 4 and the origin at (60, 15), the point
// (82, 25) is 22 and 10 pixels in, so column 5, row 2, number 205. Negative offsets are refused
// before dividing, since integer division rounds towards zero and -1 / 4 would count as column 0.
int MapView::numberAt(QPoint point) const {
    const int side = squareSize();
    const QPoint offset = point - mapOrigin();
    if (numberCount() == 0 || offset.x() < 0 || offset.y() < 0) {
        return -1;
    }
    const int column = offset.x() / side;
    const int row = offset.y() / side;
    if (column >= m_columns || row >= m_rows) {
        return -1;
    }
    return row * m_columns + column;
}

// Numbers outside the map are ignored, not clamped, and numberChosen is not emitted: moving the
// cursor is not choosing.
void MapView::setCursorNumber(int number) {
    if (number < 0 || number >= numberCount() || number == m_cursor) {
        return;
    }
    // Taken before m_cursor changes, so that the old ring is erased. The margin of 3 matches how
    // far paintEvent draws the ring outside its square; a wider ring needs a wider margin here and
    // below.
    const QRect before = squareRect(m_cursor).adjusted(-3, -3, 3, 3);
    m_cursor = number;
    // Read out by screen readers as the cursor moves.
    setAccessibleDescription(describe(m_cursor));
    update(before);
    update(squareRect(m_cursor).adjusted(-3, -3, 3, 3));
}

void MapView::setOutlinedSteps(int steps) {
    // The second condition lets 0 clear an attractor's outline: the steps are 0 already then, but
    // there is still something to remove. setOutlinedAttractor(-1) clears a step outline in the
    // same way.
    if (steps == m_outlinedSteps && m_outlinedAttractor < 0) {
        return;
    }
    m_outlinedSteps = steps;
    m_outlinedAttractor = -1;
    renderImage();
    update();
}

void MapView::setOutlinedAttractor(int index) {
    if (index == m_outlinedAttractor && m_outlinedSteps == 0) {
        return;
    }
    m_outlinedAttractor = index;
    m_outlinedSteps = 0;
    renderImage();
    update();
}

// The fitted size is noted only on leaving zoom 1. Later, squareSize() already measures enlarged
// squares, and multiplying those by the zoom would enlarge them twice.
void MapView::zoomIn() {
    if (m_zoom == 1) {
        m_fitSide = squareSize();
    }
    m_zoom = std::min(m_zoom * 2, MostZoom);
    applyZoom();
}

void MapView::zoomOut() {
    m_zoom = std::max(m_zoom / 2, 1);
    applyZoom();
}

// Zoom acts through the widget's minimum size alone; squareSize() then finds larger squares in the
// larger view. With 100 columns fitted at 4 pixels, zoom 2 asks for a width of 800. The floors of
// 100 and 10 keep an empty map from shrinking to nothing.
void MapView::applyZoom() {
    // At 1 the squares fit the room the view is given, at least a pixel each.
    const int side = m_zoom == 1 ? 1 : m_fitSide * m_zoom;
    setMinimumSize(std::max(m_columns * side, 100), std::max(m_rows * side, 10));
    updateGeometry();
    update();
}

QString MapView::numberText(int number) const {
    if (numberCount() == 0) {
        return {};
    }
    return QString::fromStdString(
        MapNumberText(m_surveyed->survey.Of, static_cast<std::uint64_t>(number)));
}

QString MapView::describe(int number) const {
    if (number < 0 || number >= numberCount()) {
        return {};
    }
    return QString::fromStdString(
        NumberDescription(m_surveyed->survey.Of, numberText(number).toStdString()));
}

QSize MapView::sizeHint() const {
    if (m_columns == 0) {
        return {500, 100};
    }
    // 100 columns give 5 pixels a square and a width of 500; 1000 columns would give 0, so they
    // get 1 pixel and a width of 1000.
    const int side = std::clamp(500 / m_columns, 1, 5);
    return {m_columns * side, std::max(m_rows * side, 10)};
}

bool MapView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int number = numberAt(help->pos());
        if (number < 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // Given the square's rectangle, Qt hides the tip once the mouse leaves that square, so
            // a neighbour's number is not left with the wrong text.
            QToolTip::showText(help->globalPos(), describe(number), this, squareRect(number));
        }
        return true;
    }
    return QWidget::event(event);
}

void MapView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (numberCount() == 0) {
        return;
    }
    const int side = squareSize();
    const QRect whole(mapOrigin(), QSize(side * m_columns, side * m_rows));
    painter.drawImage(whole, m_image); // unsmoothed: each pixel becomes a square
    // At 3 pixels a frame still leaves one pixel of colour inside; at 2 it would cover the square.
    // On smaller squares the dimming alone marks the outline.
    if ((m_outlinedSteps != 0 || m_outlinedAttractor >= 0) && side >= 3) {
        painter.setPen(QPen(palette().color(QPalette::Base), 1));
        painter.setBrush(Qt::NoBrush);
        // Only the squares in the part being painted: a million rectangles
        // would take far too long.
        const QRect area = event->rect().intersected(whole).translated(-whole.topLeft());
        // The area is measured from the map's corner, so dividing by the side gives indices: with
        // squares of 4, pixels 10 to 21 touch rows 2 to 5.
        for (int row = area.top() / side; row <= area.bottom() / side && row < m_rows; ++row) {
            for (int column = area.left() / side;
                 column <= area.right() / side && column < m_columns; ++column) {
                const int number = row * m_columns + column;
                if (outlined(static_cast<std::size_t>(number))) {
                    // A one-pixel pen draws the right and bottom edges one pixel beyond the
                    // rectangle; shrinking it keeps the frame inside its own square.
                    painter.drawRect(squareRect(number).adjusted(0, 0, -1, -1));
                }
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
        // Moved before the signal goes out, so that a receiver asking for cursorNumber() gets the
        // number clicked. Clicking the cursor's own square still emits.
        setCursorNumber(number);
        emit numberChosen(number);
    }
}

void MapView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // The base class leaves the event unaccepted, so a surrounding scroll area can scroll with
        // it.
        QWidget::wheelEvent(event);
        return;
    }
    if (event->angleDelta().y() > 0) {
        zoomIn();
    } else if (event->angleDelta().y() < 0) {
        zoomOut();
    }
    event->accept();
}

void MapView::keyPressEvent(QKeyEvent* event) {
    const int row = m_columns == 0 ? 0 : m_cursor / m_columns;
    const int column = m_columns == 0 ? 0 : m_cursor % m_columns;
    // Moves to (row, column), kept inside the map.
    const auto moveTo = [this](int toRow, int toColumn) {
        // Row and column are clamped apart, so the cursor stops at an edge and does not wrap: with
        // 100 columns, Right on 199 stays on 199, and Page Down from row 95 of 100 lands on row
        // 99. It needs a map that isn't empty, as std::clamp must not get an upper bound below its
        // lower one; the numberCount() test below comes before every call.
        setCursorNumber(std::clamp(toRow, 0, m_rows - 1) * m_columns +
                        std::clamp(toColumn, 0, m_columns - 1));
    };
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal) {
            zoomIn();
            return;
        }
        if (event->key() == Qt::Key_Minus) {
            zoomOut();
            return;
        }
    }
    if (numberCount() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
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
        moveTo(row, m_columns - 1);
        break;
    case Qt::Key_PageUp:
        moveTo(row - 10, column);
        break;
    case Qt::Key_PageDown:
        moveTo(row + 10, column);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit numberChosen(m_cursor);
        break;
    // Returns without reaching accept(), so keys the map has no use for can go on to the parent
    // widget.
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
