#pragma once

#include "MapView.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QBoxLayout;

// How many starting values that are no repdigits need each number of steps:
// one bar per step count, labelled with its exact count (digits grouped, as
// the attractor table writes them) and share, in the map's colours; stacked
// by attractor when the map is coloured so. Bars stand side by side while
// their words fit, and lie one under the other when there are too many, so
// that every bar is always in view. A bar is a button: clicking it, or
// moving to it with the arrow keys, selects it.
class StepChart : public QWidget {
    Q_OBJECT

public:
    explicit StepChart(QWidget* parent = nullptr);

    void setRoutine(std::shared_ptr<const SurveyedRoutine> surveyed, ColourBy colourBy);
    // Outlines attractor `index`'s part of every bar; -1 none.
    void setOutlinedAttractor(int index);
    QList<QAbstractButton*> bars() const;
    bool isLying() const;

    // What every bar reads of the chart.
    struct Shape {
        bool lying = false;
        int labelWidth = 0; // the widest step count, lying
        int textWidth = 0;  // the widest "count  share", lying
        int outlinedAttractor = -1;
    };

signals:
    void stepsSelected(int steps);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Reshape();

    QBoxLayout* m_layout;
    QButtonGroup* m_group;
    Shape m_shape;
};
