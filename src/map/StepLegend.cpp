/*
 * Builds a horizontal row of labels from a map's step counts, and rebuilds it whole on each
 * setCounts. An entry is a pair of labels, a colour square and its text.
 */
#include "StepLegend.h"

#include "StepColours.h"
#include "model/TableText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

StepLegend::StepLegend(QWidget* parent) : QWidget(parent), m_layout(new QHBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    setAccessibleName(QStringLiteral("Legend"));
}

void StepLegend::setCounts(const StepMap& map) {
    // Spacers and the stretch come out here too; their widget() is null, which delete accepts.
    // Without the loop the entries of the last map would stay in the row.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_layout->addWidget(new QLabel(QStringLiteral("Steps:"), this));
    for (int steps = 1; steps <= MaxCycles; ++steps) {
        if (map.counts[static_cast<std::size_t>(steps)] > 0) {
            addEntry(StepColour(steps), QString::number(steps),
                     QString::fromStdString(StepCountText(steps)));
        }
    }
    const QString allDigitsEqual = QString::fromLatin1(AllDigitsEqualText);
    addEntry(NotAStartValueColour(), allDigitsEqual,
             allDigitsEqual + QStringLiteral(": no starting value"));
    m_layout->addStretch();
}

void StepLegend::addEntry(const QColor& colour, const QString& text, const QString& spoken) {
    const int side = fontMetrics().height();
    // Filled in device pixels, then marked with the ratio: a side of 16 at ratio 1.5 is 24 pixels,
    // shown at 16.
    QPixmap swatch(QSize(side, side) * devicePixelRatioF());
    swatch.setDevicePixelRatio(devicePixelRatioF());
    swatch.fill(colour);
    auto* square = new QLabel(this);
    square->setPixmap(swatch);
    square->setAccessibleName(spoken + QStringLiteral(" colour"));
    auto* label = new QLabel(text, this);
    label->setAccessibleName(spoken);
    m_layout->addWidget(square);
    m_layout->addWidget(label);
    m_layout->addSpacing(side / 2);
}
