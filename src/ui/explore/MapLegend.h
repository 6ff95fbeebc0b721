#pragma once

#include "MapView.h"

#include <QLabel>

// Names each colour of the map: a swatch and its step count or attractor,
// then the grey of the repdigits. One wrapping label, so screen readers
// read it and long lists of attractors stay in the window.
class MapLegend : public QLabel {
    Q_OBJECT

public:
    explicit MapLegend(QWidget* parent = nullptr);
    void setRoutine(const SurveyedRoutine* surveyed, ColourBy colourBy);
};
