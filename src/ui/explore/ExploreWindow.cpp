#include "ExploreWindow.h"

#include "AttractorModel.h"
#include "MapLegend.h"
#include "StepChart.h"
#include "SurveyRunner.h"
#include "model/Computeunit.h"
#include "model/TableText.h"
#include "pictures/Contrast.h"
#include "pictures/Pictures.h"
#include "practice/Demonstration.h"
#include "practice/Exercise.h"
#include "reports/ExploreText.h"
#include "reports/SurveyReport.h"
#include "reports/SurveyedRoutine.h"
#include "routine/Cycles.h"
#include "routine/Path.h"
#include "ui/atlas/AtlasWindow.h"
#include "ui/shared/ScreenFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// The map never takes more of the window's height than this; beyond it, it
// scrolls.
constexpr int MostMapHeight = 200;
// The chart keeps at least this much of the width beside the table.
constexpr int LeastChartWidth = 320;
// What the window would like, within the screen: fits 1366 x 768 with a
// panel and a title bar, grows on larger screens.
constexpr QSize SmallestScreenRoom(1246, 660);
constexpr QSize LargestSize(1400, 900);

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// Placeholders are grey on any desktop, and some palettes make that grey
// nearly the field's own colour: this one still reads.
void UseReadablePlaceholder(QWidget* field) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::PlaceholderText, ReadablePlaceholder(palette));
    field->setPalette(palette);
}

} // namespace

// What Follow takes: the routine's rule for a followed number, as the
// page's field has it.
class FollowRule : public QValidator {
public:
    using QValidator::QValidator;
    void SetRoutine(const Routine& routine) { m_routine = routine; }
    State validate(QString& input, int&) const override {
        // A character outside Latin-1 becomes '?', which no base has.
        return IsFollowText(m_routine, input.toLatin1().toStdString()) ? Acceptable : Invalid;
    }

private:
    Routine m_routine;
};

ExploreWindow::ExploreWindow(const TPopulation* population, QWidget* parent)
    : QWidget(parent, Qt::Window), m_population(population), m_runner(new SurveyRunner(this)),
      m_attractors(new AttractorModel(this)) {
    setWindowTitle(tr("Explore"));
    setWindowIcon(DishAntennaIcon());
    // Closing the main window ends the program even while this is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    BuildControls();
    BuildViews();

    connect(m_runner, &SurveyRunner::finished, this, &ExploreWindow::Show);
    connect(m_runner, &SurveyRunner::progressed, this, [this](int permille) {
        Progress->setValue(permille);
        Progress->setVisible(true);
        CancelButton->setVisible(true);
        const Routine running = m_runner->runningRoutine();
        Summary->setText(QString::fromStdString(SurveyingText(running)));
        // Spoken as a sighted user reads it: the line above and the share done.
        Progress->setAccessibleDescription(
            QString::fromStdString(ProgressText(running, permille / 10)));
    });
    connect(m_runner, &SurveyRunner::cancelled, this, [this] {
        // Back to what is on show.
        HideProgress();
        ShowControls(routine());
    });
    connect(m_runner, &SurveyRunner::failed, this, [this](const QString& message) {
        HideProgress();
        Summary->setText(QString::fromStdString(CannotSurveyText(message.toStdString())));
        ShowControls(routine());
    });
    connect(CancelButton, &QPushButton::clicked, m_runner, &SurveyRunner::cancel);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, m_runner,
            &SurveyRunner::cancel);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            [this] { QApplication::clipboard()->setImage(picture()); });

    const QScreen* screen = this->screen();
    resize(PreferredSize(screen != nullptr ? screen->availableGeometry() : QRect()));
    KeepOnScreen(this);
    refresh();
}

ExploreWindow::~ExploreWindow() = default;

QSize ExploreWindow::PreferredSize(const QRect& available) {
    if (available.isEmpty()) {
        return SmallestScreenRoom;
    }
    // Room for the frame, a title bar and a panel around the window.
    return (available.size() - QSize(120, 76)).boundedTo(LargestSize);
}

void ExploreWindow::BuildControls() {
    Base = new QSpinBox(this);
    Base->setRange(LowestBase, HighestBase);
    Base->setValue(10);
    Base->setAccessibleName(tr("Base"));
    // Any digits a path takes; the survey has its own, smaller limits.
    Digits = new QSpinBox(this);
    Digits->setRange(1, MostDigitsInAnyBase);
    Digits->setAccessibleName(tr("Digits"));
    ColourChoice = new QComboBox(this);
    ColourChoice->addItems({tr("steps"), tr("attractor")});
    ColourChoice->setAccessibleName(tr("Colour by"));
    SaveButton = new QPushButton(tr("Save\u2026"), this);
    SaveButton->setToolTip(tr("Save the survey as a workbook (.xlsx)"));
    PractiseButton = new QPushButton(tr("Practise this routine"), this);
    PractiseButton->setToolTip(tr("Work this routine step by step, each step checked: bases up "
                                  "to 16, up to 6 digits"));
    DemonstrateButton = new QPushButton(tr("Demonstrate"), this);
    DemonstrateButton->setToolTip(tr("Show the routine to a class on a projector, one sub-step a "
                                     "key, from the number followed"));
    // A label's text is what a screen reader speaks: no name in its place.
    Summary = new QLabel(this);
    Summary->setWordWrap(true);
    Progress = new QProgressBar(this);
    Progress->setRange(0, 1000);
    Progress->setTextVisible(false);
    Progress->setAccessibleName(tr("Survey progress"));
    Progress->setVisible(false);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setToolTip(tr("Stop the survey (Escape)"));
    CancelButton->setVisible(false);

    const auto routineChanged = [this] { showRoutine({Base->value(), Digits->value()}); };
    connect(Base, &QSpinBox::valueChanged, this, routineChanged);
    connect(Digits, &QSpinBox::valueChanged, this, routineChanged);
    connect(ColourChoice, &QComboBox::currentIndexChanged, this, &ExploreWindow::Recolour);
    connect(SaveButton, &QPushButton::clicked, this, &ExploreWindow::saveRequested);
    connect(PractiseButton, &QPushButton::clicked, this,
            [this] { emit practiseRequested(m_routine); });
    connect(DemonstrateButton, &QPushButton::clicked, this,
            [this] { emit demonstrateRequested(m_routine, Follow->text().toStdString()); });
    AtlasButton = new QPushButton(tr("&Atlas"), this);
    AtlasButton->setToolTip(tr("Every base and digit count at a glance: how many cycles each "
                               "routine has, and where one attractor takes every starting value"));
    connect(AtlasButton, &QPushButton::clicked, this, [this] {
        if (m_atlas == nullptr) {
            m_atlas = new AtlasWindow(this);
            connect(m_atlas, &AtlasWindow::routineChosen, this, [this](const Routine& chosen) {
                showRoutine(chosen);
                raise();
                activateWindow();
            });
        }
        m_atlas->show();
        m_atlas->raise();
        m_atlas->activateWindow();
    });
}

AtlasWindow* ExploreWindow::Atlas() const {
    return m_atlas;
}

void ExploreWindow::BuildViews() {
    Map = new MapView;
    MapArea = new QScrollArea(this);
    MapArea->setWidget(Map);
    MapArea->setWidgetResizable(true);
    MapArea->setFrameShape(QFrame::NoFrame);
    MapArea->setFocusPolicy(Qt::NoFocus);
    TooLarge = new QLabel(this);
    TooLarge->setWordWrap(true);
    TooLarge->setVisible(false);
    Legend = new MapLegend(this);
    Legend->setMaximumHeight(Legend->fontMetrics().lineSpacing() * 3);
    Hint = new QLabel(this);
    Hint->setWordWrap(true);

    Attractors = new QTableView(this);
    Attractors->setModel(m_attractors);
    Attractors->setAccessibleName(tr("Attractors"));
    Attractors->setSelectionBehavior(QAbstractItemView::SelectRows);
    Attractors->setSelectionMode(QAbstractItemView::SingleSelection);
    Attractors->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Attractors->setTabKeyNavigation(false);
    Attractors->verticalHeader()->setVisible(false);
    Attractors->horizontalHeader()->setStretchLastSection(true);
    // Long cycles are cut short in their cell, whole in its tooltip and as
    // it is spoken; the other columns are as wide as their longest text.
    Attractors->setTextElideMode(Qt::ElideMiddle);
    Chart = new StepChart(this);
    Split = new QSplitter(Qt::Horizontal, this);
    Split->addWidget(Attractors);
    Split->addWidget(Chart);
    Split->setChildrenCollapsible(false);
    Split->setStretchFactor(0, 0);
    Split->setStretchFactor(1, 1);
    Split->setMinimumHeight(160); // the table and the chart always have room

    Follow = new QLineEdit(this);
    Follow->setAccessibleName(tr("Follow"));
    Follow->setPlaceholderText(QString::fromStdString(FollowPlaceholderText()));
    m_followRule = new FollowRule(Follow);
    Follow->setValidator(m_followRule);
    PathView = new QPlainTextEdit(this);
    PathView->setReadOnly(true);
    PathView->setAccessibleName(tr("Path"));
    PathView->setTabChangesFocus(true);
    // Five lines: the path of most numbers within the map's routines.
    PathView->setMaximumHeight(
        PathView->fontMetrics().lineSpacing() * 5 + PathView->fontMetrics().descent() +
        2 * (PathView->frameWidth() + static_cast<int>(PathView->document()->documentMargin())));
    UseReadablePlaceholder(Follow);

    auto* controls = new QHBoxLayout;
    controls->addWidget(BuddyLabel(tr("&Base:"), Base, this));
    controls->addWidget(Base);
    controls->addSpacing(12);
    controls->addWidget(BuddyLabel(tr("&Digits:"), Digits, this));
    controls->addWidget(Digits);
    controls->addSpacing(12);
    controls->addWidget(BuddyLabel(tr("&Colour by:"), ColourChoice, this));
    controls->addWidget(ColourChoice);
    controls->addStretch();
    controls->addWidget(PractiseButton);
    controls->addWidget(DemonstrateButton);
    controls->addWidget(AtlasButton);
    controls->addWidget(SaveButton);
    auto* progress = new QHBoxLayout;
    progress->addWidget(Progress, 1);
    progress->addWidget(CancelButton);
    auto* follow = new QHBoxLayout;
    follow->addWidget(BuddyLabel(tr("&Follow:"), Follow, this));
    follow->addWidget(Follow, 1);

    // What Ctrl+C copies: the map, its legend and the chart.
    m_picture = new QWidget(this);
    auto* picture = new QVBoxLayout(m_picture);
    picture->setContentsMargins(0, 0, 0, 0);
    picture->addWidget(MapArea);
    picture->addWidget(TooLarge);
    picture->addWidget(Legend);
    picture->addWidget(Hint);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(Summary);
    layout->addLayout(progress);
    layout->addWidget(m_picture);
    layout->addWidget(Split, 1);
    layout->addLayout(follow);
    layout->addWidget(PathView);

    setTabOrder(Base, Digits);
    setTabOrder(Digits, ColourChoice);
    setTabOrder(ColourChoice, PractiseButton);
    setTabOrder(PractiseButton, DemonstrateButton);
    setTabOrder(DemonstrateButton, AtlasButton);
    setTabOrder(AtlasButton, SaveButton);
    setTabOrder(SaveButton, CancelButton);
    setTabOrder(CancelButton, Map);
    setTabOrder(Map, Attractors);
    setTabOrder(Attractors, Follow);
    setTabOrder(Follow, PathView);

    connect(Map, &MapView::numberChosen, this, &ExploreWindow::ChooseNumber);
    // One outline at a time: a bar's step count, or an attractor's basin.
    connect(Chart, &StepChart::stepsSelected, this, [this](int steps) {
        {
            const QSignalBlocker quiet(Attractors->selectionModel());
            Attractors->clearSelection();
        }
        Attractors->viewport()->update();
        Chart->setOutlinedAttractor(-1);
        Map->setOutlinedSteps(steps);
    });
    connect(Attractors->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = Attractors->selectionModel()->selectedRows();
        const int index = rows.isEmpty() ? -1 : rows.front().row();
        Map->setOutlinedAttractor(index);
        Chart->setOutlinedAttractor(index);
    });
    connect(Follow, &QLineEdit::textChanged, this, &ExploreWindow::ShowPath);
}

void ExploreWindow::refresh() {
    showRoutine({10, m_population != nullptr ? m_population->DigitCount : DefaultMode.DigitCount});
}

void ExploreWindow::showRoutine(const Routine& routine) {
    if (m_surveyed != nullptr && routine == this->routine() && !m_runner->isRunning()) {
        ShowControls(routine);
        return;
    }
    if (const std::string problem = CycleLimitProblem(routine); !problem.empty()) {
        m_runner->cancel();
        ShowWithoutSurvey(routine, problem);
        return;
    }
    ShowControls(routine);
    m_runner->start(routine);
}

Routine ExploreWindow::routine() const {
    return m_routine;
}

bool ExploreWindow::isSurveying() const {
    return m_runner->isRunning();
}

bool ExploreWindow::IsTheTables(const Routine& routine) const {
    return m_population != nullptr && routine == Routine{10, m_population->DigitCount};
}

void ExploreWindow::ShowControls(const Routine& routine) {
    const QSignalBlocker baseQuiet(Base);
    const QSignalBlocker digitsQuiet(Digits);
    Base->setValue(routine.Base);
    Digits->setValue(routine.Digits);
}

void ExploreWindow::Show(std::shared_ptr<const SurveyedRoutine> surveyed) {
    m_surveyed = std::move(surveyed);
    const Survey& survey = m_surveyed->survey;
    const Routine routine = survey.Of;
    m_routine = routine;
    // Past the survey's limits: the cycles alone, without counts to save or chart.
    const bool counted = m_surveyed->counted;
    SaveButton->setEnabled(counted);
    PractiseButton->setEnabled(CanPractise(routine));
    DemonstrateButton->setEnabled(CanDemonstrate(routine));
    ShowControls(routine);
    HideProgress();
    Summary->setText(
        QString::fromStdString(counted ? SummaryText(survey) : CyclesSummaryText(survey)));
    for (const int column :
         {AttractorModel::Starts, AttractorModel::Share, AttractorModel::MostSteps}) {
        Attractors->setColumnHidden(column, !counted);
    }
    Chart->setVisible(counted);
    Legend->setVisible(counted);
    ColourChoice->setEnabled(counted);

    const bool mapped = m_surveyed->map.has_value();
    MapArea->setVisible(mapped);
    TooLarge->setVisible(!mapped);
    TooLarge->setText(QString::fromStdString(NoMapText()));
    Hint->setText(QString::fromStdString(MapHintText(routine, IsTheTables(routine))));
    Hint->setVisible(mapped);
    Map->setRoutine(m_surveyed);
    m_attractors->setRoutine(m_surveyed); // no row selected: no basin outlined
    Chart->setOutlinedAttractor(-1);
    Recolour();
    FitColumns();
    ShowFollow();
    FitMapArea();
}

void ExploreWindow::ShowWithoutSurvey(const Routine& routine, const std::string& problem) {
    // Beyond the survey's limits a path can still be followed.
    m_surveyed = nullptr;
    m_routine = routine;
    ShowControls(routine);
    HideProgress();
    SaveButton->setEnabled(false);
    PractiseButton->setEnabled(CanPractise(routine));
    DemonstrateButton->setEnabled(CanDemonstrate(routine));
    Summary->setText(QString::fromStdString(WithoutSurveyText(problem)));
    MapArea->setVisible(false);
    TooLarge->setVisible(false);
    Hint->setVisible(false);
    Map->setRoutine(nullptr);
    m_attractors->setRoutine(nullptr);
    Recolour();
    ShowFollow();
}

void ExploreWindow::ShowFollow() {
    // A value followed before stays if the new routine takes it.
    m_followRule->SetRoutine(m_routine);
    QString followed = Follow->text();
    int position = 0;
    if (m_followRule->validate(followed, position) != QValidator::Acceptable) {
        Follow->clear();
    }
    ShowPath();
}

void ExploreWindow::FitColumns() {
    // Measured unstretched: the last column is as wide as its text needs.
    QHeaderView* header = Attractors->horizontalHeader();
    header->setStretchLastSection(false);
    Attractors->resizeColumnsToContents();
    Attractors->setColumnWidth(
        AttractorModel::Members,
        std::min(Attractors->columnWidth(AttractorModel::Members),
                 Attractors->fontMetrics().horizontalAdvance(QLatin1Char('8')) * 34));
    m_tableWidth =
        2 * Attractors->frameWidth() + Attractors->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < AttractorModel::ColumnCount; ++column) {
        m_tableWidth += Attractors->columnWidth(column);
    }
    header->setStretchLastSection(true);
    SplitTableAndChart();
}

void ExploreWindow::SplitTableAndChart() {
    // The table as wide as its columns, the chart the rest, as far as the
    // window allows; the user may move the split.
    const int whole = Split->width() - Split->handleWidth();
    const int table = std::min(m_tableWidth, whole - LeastChartWidth);
    Split->setSizes({table, whole - table});
}

void ExploreWindow::HideProgress() {
    Progress->setVisible(false);
    CancelButton->setVisible(false);
}

void ExploreWindow::Recolour() {
    const ColourBy colourBy =
        ColourChoice->currentIndex() == 1 ? ColourBy::Attractor : ColourBy::Steps;
    Map->setColourBy(colourBy);
    Legend->setRoutine(m_surveyed.get(), colourBy);
    Chart->setRoutine(m_surveyed, colourBy);
    // The bars are new: Tab goes from the table through them to Follow.
    QWidget* previous = Attractors;
    for (QAbstractButton* bar : Chart->bars()) {
        setTabOrder(previous, bar);
        previous = bar;
    }
    setTabOrder(previous, Follow);
    setTabOrder(Follow, PathView);
}

void ExploreWindow::ShowPath() {
    const QString value = Follow->text();
    const QString text = value.isEmpty()
                             ? QString()
                             : QString::fromStdString(FollowText(routine(), value.toStdString()));
    PathView->setPlainText(text);
    // Read out as shown, not only when the cursor walks through it.
    PathView->setAccessibleDescription(text);
}

void ExploreWindow::ChooseNumber(int number) {
    Follow->setText(Map->numberText(number));
    const Routine shown = routine();
    const TMode* mode = ModeOfDigits(shown.Digits);
    if (IsTheTables(shown) && mode != nullptr && mode->IsStartValue(number)) {
        emit numberChosen(number);
    }
}

void ExploreWindow::FitMapArea() {
    // The map takes the height its squares need, the rest goes below.
    if (Map->columns() == 0) {
        return;
    }
    const QMargins margins = layout()->contentsMargins();
    const int width = contentsRect().width() - margins.left() - margins.right();
    const int side =
        std::max(1, std::min(width / Map->columns(), MostMapHeight / std::max(Map->rows(), 1)));
    const bool scrollsAcross = Map->columns() > width;
    const int needed = Map->rows() * side +
                       (scrollsAcross ? MapArea->horizontalScrollBar()->sizeHint().height() : 0);
    MapArea->setFixedHeight(std::min(needed, MostMapHeight));
}

void ExploreWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitMapArea();
    // The columns were measured for the routine; a new size only moves the split.
    if (m_surveyed != nullptr) {
        SplitTableAndChart();
    }
}

void ExploreWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        UseReadablePlaceholder(Follow);
    }
}

void ExploreWindow::hideEvent(QHideEvent* event) {
    // Closed, nothing runs on for it; merely minimised, the survey goes on.
    if (!event->spontaneous()) {
        m_runner->cancel();
    }
    QWidget::hideEvent(event);
}

QImage ExploreWindow::picture() const {
    const QImage map = m_picture->grab().toImage();
    const QImage chart = Chart->grab().toImage();
    QImage whole(std::max(map.width(), chart.width()), map.height() + chart.height(),
                 QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(map.devicePixelRatio());
    whole.fill(palette().color(QPalette::Window));
    QPainter painter(&whole);
    painter.drawImage(QPoint(0, 0), map);
    painter.drawImage(QPoint(0, map.height() / static_cast<int>(map.devicePixelRatio())), chart);
    return whole;
}
