/*
 * Puts the map, its legend and the step chart into one window and connects them. A bar selected in
 * the chart outlines its numbers on the map, and a number chosen on the map is passed on through
 * the window's own signal. The map builds the StepMap from the table, and legend and chart take
 * their counts from it, so refresh sets the map first.
 */
#include "MapWindow.h"

#include "MapView.h"
#include "StepChart.h"
#include "StepLegend.h"
#include "pictures/Pictures.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

MapWindow::MapWindow(const TPopulation* population, QWidget* parent)
    : QWidget(parent, Qt::Window), m_population(population) {
    setWindowTitle(QStringLiteral("Map"));
    setWindowIcon(DishAntennaIcon());
    // Closing the main window ends the program even while this is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_content = new QWidget(this);
    Map = new MapView(m_content);
    Legend = new StepLegend(m_content);
    Chart = new StepChart(m_content);
    auto* hint = new QLabel(QStringLiteral("Rows: the first digits; columns: the last two. "
                                           "Click a square, or press Enter on it, to find it."),
                            m_content);
    hint->setWordWrap(true);

    auto* content = new QVBoxLayout(m_content);
    content->addWidget(Map, 1);
    content->addWidget(Legend);
    content->addWidget(Chart);
    content->addWidget(hint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);

    connect(Map, &MapView::numberChosen, this, &MapWindow::numberChosen);
    connect(Chart, &StepChart::stepsSelected, Map, &MapView::setOutlinedSteps);
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this,
            [this] { QApplication::clipboard()->setImage(picture()); });

    // The size comes before refresh, which keeps the width of 540 and works out the height anew
    // from it.
    resize(540, 760);
    refresh();
}

void MapWindow::refresh() {
    Map->setTable(m_population);
    Legend->setCounts(Map->map());
    Chart->setCounts(Map->map());
    // Three digits make a flat map, four a square one: the window takes the
    // height its width gives the squares, unless the user maximised it.
    if (!isMaximized() && !isFullScreen()) {
        // New rows and bars have changed the size hints; activating the layout first makes the
        // height below follow them.
        layout()->activate();
        resize(width(), layout()->totalHeightForWidth(width()));
    }
}

QImage MapWindow::picture() const {
    // Grabs m_content with all its children, so the hint line is in the picture too.
    return m_content->grab().toImage();
}
