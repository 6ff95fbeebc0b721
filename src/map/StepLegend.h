#pragma once

#include "model/StepMap.h"

#include <QWidget>

class QHBoxLayout;

// Names each colour of the map: a swatch and its step count, then the grey
// of the numbers that are no starting value. Plain labels, so screen readers
// read them.
class StepLegend : public QWidget {
    Q_OBJECT

public:
    explicit StepLegend(QWidget* parent = nullptr);
    void setCounts(const StepMap& map);

private:
    void addEntry(const QColor& colour, const QString& text, const QString& spoken);

    QHBoxLayout* m_layout;
};
