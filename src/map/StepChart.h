#pragma once

#include "model/StepMap.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

// How many starting values need each number of steps: one bar per step
// count, labelled with its count and share, in the map's colours. A bar is
// a button: clicking it, or moving to it with the arrow keys, selects it.
class StepChart : public QWidget {
    Q_OBJECT

public:
    explicit StepChart(QWidget* parent = nullptr);

    void setCounts(const StepMap& map);
    QList<QAbstractButton*> bars() const;

signals:
    void stepsSelected(int steps);

private:
    QHBoxLayout* m_layout;
    QButtonGroup* m_group;
};
