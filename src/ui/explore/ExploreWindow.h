#pragma once

#include "MapView.h"
#include "model/Mode.h"
#include "routine/Routine.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class AttractorModel;
class MapLegend;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTableView;
class StepChart;
class SurveyRunner;
class TPopulation;

// The window "Explore": any routine (base 2 to 36, any digits within the
// survey's limits) as a map of its numbers, its attractors, the steps its
// starting values need and any number's path. It starts on, and follows,
// the main window's table (base 10 with its digits); closing it only hides
// it. Large surveys run in a worker thread, with a progress bar and Cancel.
class ExploreWindow : public QWidget {
    Q_OBJECT

public:
    explicit ExploreWindow(const TPopulation* population, QWidget* parent = nullptr);
    ~ExploreWindow() override;

    // Back to the main window's table, e.g. after a mode switch.
    void refresh();
    // Surveys `routine` and shows it when done (at once when small or seen
    // lately). The spin boxes follow.
    void showRoutine(const Routine& routine);
    // The routine on show, and what is known of it.
    Routine routine() const;
    const SurveyedRoutine* surveyed() const { return m_surveyed.get(); }
    bool isSurveying() const;
    // The map, its legend and the chart as one picture.
    QImage picture() const;
    // The size it opens at on a screen with `available` room: all of it
    // fits 1366 x 768 with a panel and a title bar.
    static QSize PreferredSize(const QRect& available);

    QSpinBox* Base;
    QSpinBox* Digits;
    QComboBox* ColourChoice;
    QPushButton* SaveButton;
    QLabel* Summary;
    QProgressBar* Progress;
    QPushButton* CancelButton;
    QScrollArea* MapArea;
    MapView* Map;
    QLabel* TooLarge;
    MapLegend* Legend;
    QLabel* Hint;
    QSplitter* Split; // the attractor table | the chart
    QTableView* Attractors;
    StepChart* Chart;
    QLineEdit* Follow;
    QPlainTextEdit* PathView;
    QPushButton* PractiseButton;
    QPushButton* DemonstrateButton;
    QPushButton* AtlasButton;
    // The atlas window, while open.
    class AtlasWindow* Atlas() const;

signals:
    // A starting value of the main window's table was chosen on the map.
    void numberChosen(int number);
    // Asks for the survey to be saved: the window offers no dialog itself.
    void saveRequested();
    // Asks for Practice on the routine shown.
    void practiseRequested(const Routine& routine);
    // Asks for Demonstrate on the routine shown, from `start` (the number
    // followed; empty for the window's own first).
    void demonstrateRequested(const Routine& routine, const std::string& start);

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void BuildViews();
    void Show(std::shared_ptr<const SurveyedRoutine> surveyed);
    void ShowWithoutSurvey(const Routine& routine, const std::string& problem);
    void ShowFollow();
    void FitColumns();
    void SplitTableAndChart();
    void HideProgress();
    void ShowControls(const Routine& routine);
    void ShowPath();
    void ChooseNumber(int number);
    void FitMapArea();
    void Recolour();
    bool IsTheTables(const Routine& routine) const;

    const TPopulation* m_population;
    SurveyRunner* m_runner;
    std::shared_ptr<const SurveyedRoutine> m_surveyed; // null beyond the survey's limits
    Routine m_routine{10, DefaultMode.DigitCount};     // on show
    int m_tableWidth = 0;                              // what the attractor table's columns need
    AttractorModel* m_attractors;
    class FollowRule* m_followRule = nullptr;
    QWidget* m_picture;
    QPointer<class AtlasWindow> m_atlas;
};
