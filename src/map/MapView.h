#pragma once

#include "model/StepMap.h"

#include <QImage>
#include <QWidget>

class TPopulation;

// One square per number of the mode, coloured by the steps it needs. Hover
// tells a number's path, a click or Enter chooses it; the arrow keys, Home,
// End, Page Up and Page Down move a cursor square.
class MapView : public QWidget {
    Q_OBJECT

public:
    explicit MapView(QWidget* parent = nullptr);

    // Draws the map of the table `population` holds now, with no outline.
    void setTable(const TPopulation* population);
    const StepMap& map() const { return m_map; }

    // The squares' geometry: equal squares, as large as fit, centred.
    int squareSize() const;
    QRect squareRect(int number) const;
    int numberAt(QPoint point) const; // -1 outside the map

    int cursorNumber() const { return m_cursor; }
    void setCursorNumber(int number);
    // Outlines the numbers that need `steps` steps; 0 outlines none.
    void setOutlinedSteps(int steps);
    int outlinedSteps() const { return m_outlined; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void numberChosen(int number);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPoint mapOrigin() const;
    void renderImage();
    void choose(int number);

    const TPopulation* m_population = nullptr;
    StepMap m_map;
    QImage m_image; // one pixel per number, scaled up when painted
    int m_cursor = 0;
    int m_outlined = 0;
};
