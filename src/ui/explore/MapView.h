#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

struct SurveyedRoutine;

enum class ColourBy { Steps, Attractor };

// One square per starting value of a routine: rows by its first digits,
// columns by its last ones (half the digits, rounded up), coloured by the
// steps it needs or by its attractor. Hover tells a number's path, a click
// or Enter chooses it; the arrow keys, Home, End, Page Up and Page Down move
// a cursor square. Zoom doubles the squares; the view then asks for more
// room than it has, for a scroll area around it to scroll.
class MapView : public QWidget {
    Q_OBJECT

public:
    explicit MapView(QWidget* parent = nullptr);

    // Draws `surveyed`'s map (nothing for null or unmapped), no outline.
    void setRoutine(std::shared_ptr<const SurveyedRoutine> surveyed);
    void setColourBy(ColourBy colourBy);
    // Outlines the numbers that need `steps` steps (0: none), or that end in
    // attractor `index` (-1: none); one outline at a time.
    void setOutlinedSteps(int steps);
    int outlinedSteps() const { return m_outlinedSteps; }
    void setOutlinedAttractor(int index);
    int outlinedAttractor() const { return m_outlinedAttractor; }
    bool isOutlined(int number) const;

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int numberCount() const { return m_columns * m_rows; }

    // The squares' geometry: equal squares, as large as fit, centred.
    int squareSize() const;
    QRect squareRect(int number) const;
    int numberAt(QPoint point) const; // -1 outside the map

    int cursorNumber() const { return m_cursor; }
    void setCursorNumber(int number);

    void zoomIn();
    void zoomOut();
    int zoom() const { return m_zoom; }

    // The number's text at the routine's width and its path, as the
    // tooltip and screen readers give it.
    QString describe(int number) const;
    QString numberText(int number) const;

    QSize sizeHint() const override;

signals:
    void numberChosen(int number);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPoint mapOrigin() const;
    bool outlined(std::size_t number) const;
    void renderImage();
    void applyZoom();

    std::shared_ptr<const SurveyedRoutine> m_surveyed;
    ColourBy m_colourBy = ColourBy::Steps;
    QImage m_image; // one pixel per number, scaled up when painted
    int m_columns = 0;
    int m_rows = 0;
    int m_cursor = 0;
    int m_outlinedSteps = 0;
    int m_outlinedAttractor = -1;
    int m_zoom = 1;
    int m_fitSide = 1;
};
