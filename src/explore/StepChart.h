#pragma once

#include "MapView.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

// How many starting values that are no repdigits need each number of steps:
// one bar per step count, labelled with its exact count and share, in the
// map's colours; stacked by attractor when the map is coloured so. A bar is
// a button: clicking it, or moving to it with the arrow keys, selects it.
class StepChart : public QWidget {
    Q_OBJECT

public:
    explicit StepChart(QWidget* parent = nullptr);

    void setRoutine(std::shared_ptr<const SurveyedRoutine> surveyed, ColourBy colourBy);
    // Outlines attractor `index`'s part of every bar; -1 none.
    void setOutlinedAttractor(int index);
    QList<QAbstractButton*> bars() const;

signals:
    void stepsSelected(int steps);

private:
    QHBoxLayout* m_layout;
    QButtonGroup* m_group;
    int m_outlinedAttractor = -1;
};
