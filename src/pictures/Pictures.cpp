#include "Pictures.h"

#include "Contrast.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QRectF>

namespace {

// Both pictures are designed on a grid of this many units and scaled to the
// size they are drawn at.
constexpr qreal DishUnits = 32;
constexpr qreal FloppyUnits = 16;

using Painting = void (*)(QPainter&, const QRectF&);

// An icon that paints itself at every size and device pixel ratio instead of
// scaling one small bitmap.
class PaintedIconEngine : public QIconEngine {
public:
    explicit PaintedIconEngine(Painting painting) : m_paint(painting) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        if (mode == QIcon::Disabled) {
            painter->setOpacity(0.4);
        }
        m_paint(*painter, rect);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels already; `scale` is how many there are to
    // each pixel the picture is laid out in.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap pixmap(size);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), (QSizeF(size) / scale).toSize()), mode, state);
        return pixmap;
    }

    // The sizes a window system is offered for the window icon; without them
    // Qt paints it up to 128 px at every start.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(m_paint); }

private:
    Painting m_paint;
};

// Maps the picture's design grid onto `target` for the painting that follows.
void ScaleTo(QPainter& painter, const QRectF& target, qreal units) {
    const qreal side = std::min(target.width(), target.height());
    painter.translate(target.center() - QPointF(side, side) / 2);
    painter.scale(side / units, side / units);
}

// The outline of a tool bar glyph: black, or light grey on a dark desktop
// where black would vanish into the button.
QPen GlyphOutline() {
    const bool dark = IsDark(QGuiApplication::palette());
    return QPen(dark ? QColor(224, 224, 224) : QColor(Qt::black), 1);
}

} // namespace

void PaintDishAntenna(QPainter& painter, const QRectF& target) {
    painter.save();
    ScaleTo(painter, target, DishUnits);
    painter.fillRect(QRectF(0, 0, DishUnits, DishUnits), QColor(0, 0, 160));
    painter.setRenderHint(QPainter::Antialiasing);
    // Stand and mast.
    painter.setPen(QPen(Qt::lightGray, 2));
    painter.drawLine(QPointF(13, 20), QPointF(9, 29));
    painter.drawLine(QPointF(13, 20), QPointF(18, 29));
    painter.drawLine(QPointF(7, 29), QPointF(20, 29));
    // The dish, tilted up to the right, with its feed horn.
    painter.save();
    painter.translate(14, 15);
    painter.rotate(-40);
    QPainterPath dish;
    dish.moveTo(-11, 0);
    dish.quadTo(0, 12, 11, 0);
    dish.closeSubpath();
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(QColor(230, 230, 230));
    painter.drawPath(dish);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawLine(QPointF(0, 5), QPointF(0, -8));
    painter.setBrush(Qt::yellow);
    painter.drawEllipse(QPointF(0, -9), 2, 2);
    painter.restore();
    // Waves going out.
    painter.setPen(QPen(Qt::yellow, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(18, 1, 10, 10), 0, 90 * 16);
    painter.drawArc(QRectF(16, -2, 16, 16), 0, 90 * 16);
    painter.restore();
}

void PaintFloppyDisk(QPainter& painter, const QRectF& target) {
    painter.save();
    ScaleTo(painter, target, FloppyUnits);
    // Body with a clipped corner, outlined.
    painter.setPen(GlyphOutline());
    painter.setBrush(QColor(0, 0, 128));
    const QPointF body[] = {{1, 1}, {13, 1}, {14, 2}, {14, 14}, {1, 14}};
    painter.drawPolygon(body, 5);
    // Metal shutter with its slot, and the paper label.
    painter.fillRect(QRectF(4, 2, 7, 4), QColor(192, 192, 192));
    painter.fillRect(QRectF(8, 3, 2, 2), QColor(0, 0, 128));
    painter.fillRect(QRectF(3, 8, 10, 6), Qt::white);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(QPointF(4, 10), QPointF(11, 10));
    painter.drawLine(QPointF(4, 12), QPointF(11, 12));
    painter.restore();
}

void PaintPrinter(QPainter& painter, const QRectF& target) {
    painter.save();
    ScaleTo(painter, target, FloppyUnits);
    painter.setPen(GlyphOutline());
    // The sheet going in at the back, the grey body, the sheet coming out.
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4, 1, 8, 5));
    painter.setBrush(QColor(160, 160, 160));
    painter.drawRect(QRectF(1, 6, 14, 6));
    painter.fillRect(QRectF(11, 8, 2, 1), QColor(0, 128, 0)); // the power light
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4, 10, 8, 5));
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(QPointF(5, 12), QPointF(11, 12));
    painter.drawLine(QPointF(5, 14), QPointF(9, 14));
    painter.restore();
}

QIcon DishAntennaIcon() {
    return QIcon(new PaintedIconEngine(&PaintDishAntenna));
}

QIcon FloppyDiskIcon() {
    return QIcon(new PaintedIconEngine(&PaintFloppyDisk));
}

QIcon PrinterIcon() {
    return QIcon(new PaintedIconEngine(&PaintPrinter));
}
