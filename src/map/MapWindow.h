#pragma once

#include <QWidget>

class MapView;
class StepChart;
class StepLegend;
class TPopulation;

// The window "Map": every number of the mode as a coloured square, a legend,
// and how many starting values need each number of steps. It follows the
// table it is given; closing it only hides it.
class MapWindow : public QWidget {
    Q_OBJECT

public:
    explicit MapWindow(const TPopulation* population, QWidget* parent = nullptr);

    // Draws everything anew from the table, e.g. after a mode switch.
    void refresh();
    // The map, its legend and the chart as one picture.
    QImage picture() const;

    MapView* Map;
    StepLegend* Legend;
    StepChart* Chart;

signals:
    void numberChosen(int number);

private:
    const TPopulation* m_population;
    QWidget* m_content;
};
