/*
 * Paints two icons in code, each on its own pixmap: the background first, then the shapes from
 * back to front, since later strokes cover earlier ones.
 */
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon DishAntennaIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(0, 0, 160));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stand and mast.
    painter.setPen(QPen(Qt::lightGray, 2));
    painter.drawLine(QPointF(13, 20), QPointF(9, 29));
    painter.drawLine(QPointF(13, 20), QPointF(18, 29));
    painter.drawLine(QPointF(7, 29), QPointF(20, 29));
    // The dish, tilted up to the right, with its feed horn.
    painter.save();
    // The origin moves to the middle of the dish before the turn, so the dish and horn can be
    // drawn upright around (0, 0) and tilt together.
    painter.translate(14, 15);
    painter.rotate(-40);
    QPainterPath dish;
    dish.moveTo(-11, 0);
    // The curve passes halfway to its control point: with 12 given, the bowl is 6 deep, and the
    // feed line starting at 5 begins just inside it.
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
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
    // the upper right quarter.
    painter.drawArc(QRectF(18, 1, 10, 10), 0, 90 * 16);
    painter.drawArc(QRectF(16, -2, 16, 16), 0, 90 * 16);
    // The painter must let go of the pixmap before the icon takes it.
    painter.end();
    return QIcon(pixmap);
}

QIcon FloppyDiskIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Body with a clipped corner.
    painter.setPen(Qt::black);
    painter.setBrush(QColor(0, 0, 128));
    const QPoint body[] = {{1, 1}, {13, 1}, {14, 2}, {14, 14}, {1, 14}};
    painter.drawPolygon(body, 5);
    // Metal shutter with its slot, and the paper label.
    painter.fillRect(QRect(4, 2, 7, 4), QColor(192, 192, 192));
    painter.fillRect(QRect(8, 3, 2, 2), QColor(0, 0, 128));
    painter.fillRect(QRect(3, 8, 10, 6), Qt::white);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(4, 10, 11, 10);
    painter.drawLine(4, 12, 11, 12);
    painter.end();
    return QIcon(pixmap);
}
