#include "MainUnit.h"

#include "InfoUnit.h"
#include "StringGrid.h"
#include "export/ModuleLoader.h"
#include "export/SurveyWorkbook.h"
#include "export/TableWorkbook.h"
#include "input/IntegerConversion.h"
#include "language/Translation.h"
#include "model/FindCommand.h"
#include "model/TableText.h"
#include "model/Worksheet.h"
#include "pictures/Contrast.h"
#include "pictures/Pictures.h"
#include "reports/SurveyedRoutine.h"
#include "ui/classview/ClassWindow.h"
#include "ui/demonstrate/DemonstrateWindow.h"
#include "ui/explore/ExploreWindow.h"
#include "ui/practice/PracticeWindow.h"
#include "ui/print/PrintDialog.h"
#include "ui/shared/ClassicFont.h"
#include "ui/shared/ErrorDisplay.h"
#include "ui/shared/KeyboardNavigation.h"
#include "ui/shared/NumericEdit.h"
#include "ui/shared/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace {

constexpr int ColumnWidths[TableColumnCount] = {64, 84, 64, 64, 64, 64, 64, 64, 64, 64, 88};

template <typename Widget> Widget* Place(Widget* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A square tool bar button with a 16 px picture, named for screen readers.
QPushButton* IconButton(const QIcon& icon, const QString& name, const QString& toolTip, int left,
                        QWidget* toolBar) {
    auto* button = Place(new QPushButton(toolBar), left, 8, 25, 25);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    button->setAccessibleName(name);
    return button;
}

// Shows the busy cursor for as long as it lives, whichever way the scope ends.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

TMainForm::TMainForm(const TMode& mode, QWidget* parent) : QWidget(parent), SaveDialog(this) {
    setWindowTitle(QStringLiteral("Numora"));
    setWindowIcon(DishAntennaIcon());
    setFont(ClassicFont(QStringLiteral("MS Sans Serif"), 11));
    // The window keeps one size, 780 × 600 with the window manager's frame;
    // nothing in it would use more room. It keeps its place where that fits
    // the screen, and comes up inside it where not.
    const QRect outer(395, 140, 780, 600);
    move(outer.topLeft());
    setFixedSize(outer.size());
    KeepOnScreen(this, outer);

    BuildToolPanel(mode);
    BuildClientPanel();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolPanel);
    layout->addWidget(ClientPanel);

    setTabOrder(FindButton, SaveBitBtn);
    setTabOrder(SaveBitBtn, PrintButton);
    setTabOrder(PrintButton, NumIO);
    setTabOrder(NumIO, D3RadioButton);
    setTabOrder(D3RadioButton, D4RadioButton);
    setTabOrder(D4RadioButton, ExploreButton);
    setTabOrder(ExploreButton, PracticeButton); // the other windows, side by side
    setTabOrder(PracticeButton, DemonstrateButton);
    setTabOrder(DemonstrateButton, ClassButton);
    setTabOrder(ClassButton, AboutButton);
    setTabOrder(AboutButton, DataSG);
    ConnectHandlers();
    ConnectKeys();
    // Focus is shown from the start, not only once a key has been pressed;
    // Qt hides it again whenever the focus moves other than by Tab, in this
    // window or the others.
    setAttribute(Qt::WA_KeyboardFocusChange);
    connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
        if (now != nullptr) {
            now->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        }
    });

    Recalculate();
}

TMainForm::~TMainForm() = default;

void TMainForm::BuildToolPanel(const TMode& mode) {
    ToolPanel = new QFrame(this);
    ToolPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ToolPanel->setFixedHeight(41);

    SaveBitBtn = IconButton(FloppyDiskIcon(), tr("Save"), tr("Save (Ctrl+S)"), 8, ToolPanel);

    FindButton = Place(new QPushButton(tr("Find"), ToolPanel), 40, 8, 51, 25);
    FindButton->setToolTip(tr("Find the starting value in the field (Ctrl+F: to the field)"));

    NumIO = Place(new NumericEdit(ToolPanel), 104, 10, 33, 21);
    NumIO->setText(QString::number(mode.Highest()));
    NumIO->setTextMargins(0, 0, 0, 0);
    NumIO->setAccessibleName(tr("Start value"));
    NumIO->setToolTip(tr("A starting value to find, e.g. 6174, or in hexadecimal after $, "
                         "e.g. $3E7; press Enter to find it (Ctrl+F)"));

    D3RadioButton = Place(new QRadioButton(tr("3 Digits"), ToolPanel), 168, 12, 65, 17);
    D4RadioButton = Place(new QRadioButton(tr("4 Digits"), ToolPanel), 248, 12, 65, 17);
    (mode == ThreeDigits ? D3RadioButton : D4RadioButton)->setChecked(true);
    // Tab lands on the checked mode; the arrow keys move between the two.
    for (QRadioButton* button : {D3RadioButton, D4RadioButton}) {
        auto tabStopIfChecked = [button](bool checked) {
            button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        };
        tabStopIfChecked(button->isChecked());
        connect(button, &QRadioButton::toggled, button, tabStopIfChecked);
    }

    DemonstrateButton = Place(new QPushButton(tr("Demonstrate"), ToolPanel), 318, 8, 70, 25);
    DemonstrateButton->setToolTip(
        tr("Show the routine to a class on a projector, one sub-step a key (F11: full screen)"));
    ClassButton = Place(new QPushButton(tr("Class"), ToolPanel), 392, 8, 75, 25);
    ClassButton->setToolTip(tr("The pupils' hand-in codes and the class report"));
    PracticeButton = Place(new QPushButton(tr("Practice"), ToolPanel), 472, 8, 75, 25);
    PracticeButton->setToolTip(tr("Work the routine step by step, each step checked (F2)"));
    PrintButton = IconButton(PrinterIcon(), tr("Print"),
                             tr("Print the table or a worksheet (Ctrl+P)"), 552, ToolPanel);

    ExploreButton = Place(new QPushButton(tr("Explore"), ToolPanel), 584, 8, 75, 25);
    ExploreButton->setToolTip(tr("A map of all starting values and how many steps each needs, in "
                                 "any base and with any digits"));
    AboutButton = Place(new QPushButton(tr("About"), ToolPanel), 664, 8, 75, 25);
    AboutButton->setToolTip(tr("About (F1)"));
    FitTexts();
}

// Other languages run longer than English: a control whose words need more
// room grows and pushes its neighbours along, the left group rightwards and
// the right group leftwards. In English every control keeps its place.
void TMainForm::FitTexts() {
    const auto needed = [](QAbstractButton* button) {
        int width = button->fontMetrics().horizontalAdvance(button->text()) + 14;
        if (qobject_cast<QRadioButton*>(button) != nullptr) {
            width +=
                button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        }
        return width;
    };
    int shift = 0;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{FindButton, NumIO, D3RadioButton, D4RadioButton}) {
        widget->move(widget->x() + shift, widget->y());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const int grow = std::max(0, needed(button) - button->width());
            button->resize(button->width() + grow, button->height());
            shift += grow;
        }
    }
    shift = 0;
    for (QAbstractButton* button : {AboutButton, ExploreButton}) {
        const int grow = std::max(0, needed(button) - button->width());
        button->setGeometry(button->x() - shift - grow, button->y(), button->width() + grow,
                            button->height());
        shift += grow;
    }
    PrintButton->move(PrintButton->x() - shift, PrintButton->y());
    const int grow = std::max(0, needed(PracticeButton) - PracticeButton->width());
    PracticeButton->setGeometry(PracticeButton->x() - shift - grow, PracticeButton->y(),
                                PracticeButton->width() + grow, PracticeButton->height());
    shift += grow;
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ClassButton),
                                    static_cast<QAbstractButton*>(DemonstrateButton)}) {
        const int grows = std::max(0, needed(button) - button->width());
        button->setGeometry(button->x() - shift - grows, button->y(), button->width() + grows,
                            button->height());
        shift += grows;
    }
    // Where the two groups would meet, the right one's buttons give up the
    // room their words do not need, packed from the right as before.
    const int gap = 5;
    const int leftEnd = D4RadioButton->x() + D4RadioButton->width() + gap;
    if (DemonstrateButton->x() >= leftEnd) {
        return;
    }
    int right = AboutButton->x() + AboutButton->width();
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(AboutButton), static_cast<QAbstractButton*>(ExploreButton),
          static_cast<QAbstractButton*>(PrintButton), static_cast<QAbstractButton*>(PracticeButton),
          static_cast<QAbstractButton*>(ClassButton),
          static_cast<QAbstractButton*>(DemonstrateButton)}) {
        const int width = button == PrintButton ? button->width() : std::max(needed(button), 40);
        button->setGeometry(right - width, button->y(), width, button->height());
        right -= width + gap;
    }
}

void TMainForm::BuildClientPanel() {
    ClientPanel = new QWidget(this);

    InfoPanel = new QLabel(ClientPanel);
    InfoPanel->setFixedHeight(33);
    InfoPanel->setAlignment(Qt::AlignCenter);
    InfoPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    InfoPanel->setAutoFillBackground(true);
    FollowPalette();

    DataSG = new StringGrid(TableColumnCount, ClientPanel);
    DataSG->setFont(ClassicFont(QStringLiteral("Tahoma"), 11));
    const QFont headerFont = ClassicFont(QStringLiteral("Tahoma"), 11, true);
    DataSG->setFixedFont(headerFont);
    // The headers' words in other languages may need more room than
    // English: such a column grows to its header; English keeps its widths.
    const TPopulation none;
    const QFontMetrics header(headerFont);
    for (int column = 0; column < TableColumnCount; ++column) {
        std::string title;
        AppendTableText(none, column, 0, title);
        const int words = header.horizontalAdvance(QString::fromStdString(title));
        DataSG->setColumnWidth(column,
                               words + 6 > ColumnWidths[column] ? words + 8 : ColumnWidths[column]);
    }
    DataSG->setDefaultRowHeight(21);

    auto* layout = new QVBoxLayout(ClientPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(InfoPanel);
    layout->addWidget(DataSG);
}

void TMainForm::ConnectHandlers() {
    // clicked() answers the primary mouse button and the keyboard alike, and
    // comes also when the button was already checked.
    connect(D3RadioButton, &QRadioButton::clicked, this, Guarded([this] { D3RadioButtonClick(); }));
    connect(D4RadioButton, &QRadioButton::clicked, this, Guarded([this] { D4RadioButtonClick(); }));
    connect(FindButton, &QPushButton::clicked, this, Guarded([this] { FindButtonClick(); }));
    connect(NumIO, &QLineEdit::returnPressed, this, Guarded([this] { FindButtonClick(); }));
    connect(SaveBitBtn, &QPushButton::clicked, this, Guarded([this] { SaveBitBtnClick(); }));
    connect(PrintButton, &QPushButton::clicked, this, Guarded([this] { PrintButtonClick(); }));
    connect(AboutButton, &QPushButton::clicked, this, Guarded([this] { AboutButtonClick(); }));
    connect(ExploreButton, &QPushButton::clicked, this, Guarded([this] { ExploreButtonClick(); }));
    connect(PracticeButton, &QPushButton::clicked, this,
            Guarded([this] { PracticeButtonClick(); }));
    connect(ClassButton, &QPushButton::clicked, this, Guarded([this] { ClassButtonClick(); }));
    connect(DemonstrateButton, &QPushButton::clicked, this,
            Guarded([this] { DemonstrateButtonClick(); }));
}

void TMainForm::ConnectKeys() {
    for (QPushButton* button : {SaveBitBtn, FindButton, PracticeButton, ClassButton, PrintButton,
                                ExploreButton, AboutButton}) {
        ActivateOnEnter(button);
    }
    for (QRadioButton* button : {D3RadioButton, D4RadioButton}) {
        ArrowsAlongRow(button);
    }
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated,
            SaveBitBtn, &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, AboutButton,
            &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated,
            PrintButton, &QPushButton::click);
    // F2: a key no browser keeps for itself, so the page takes it too.
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, PracticeButton,
            &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this,
            [this] {
                NumIO->setFocus(Qt::ShortcutFocusReason);
                NumIO->selectAll();
            });
}

void TMainForm::FollowPalette() {
    // The information line: white with black text on a light desktop; on a
    // dark one, the palette's own field colours, so it never glares.
    QPalette colours = InfoPanel->palette();
    const QPalette& window = palette();
    const bool dark = IsDark(window);
    colours.setColor(QPalette::Window, dark ? window.color(QPalette::Base) : Qt::white);
    colours.setColor(QPalette::WindowText, dark ? window.color(QPalette::Text) : Qt::black);
    InfoPanel->setPalette(colours);
}

void TMainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        FollowPalette();
    }
    QWidget::changeEvent(event);
}

void TMainForm::Recalculate() {
    DataSG->beginUpdate();
    SetupTable();
    ShowCycles();
    DataSG->endUpdate();
    emit TableRebuilt();
}

const TMode& TMainForm::CheckedMode() const {
    // Always one of the two: they are exclusive and one starts checked.
    return D3RadioButton->isChecked() ? ThreeDigits : FourDigits;
}

void TMainForm::SetupTable() {
    ComputeMode(Population, CheckedMode());

    DataSG->setRowCount(TableRowCount(Population));
    // Every cell is rewritten: the grid reads its texts from the model
    // whenever it draws, copies or saves them, so nothing of the previous
    // table can remain.
    DataSG->setCellSource([this](int column, int row) {
        std::string text;
        AppendTableText(Population, column, row, text);
        // Numbers below the header, words in the user's language in it.
        return row == 0 ? QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                        : QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    });
    DataSG->setExplanationSource([this](int column, int row) {
        std::string text;
        AppendTableExplanation(Population, column, row, text);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    });
}

void TMainForm::ShowCycles() {
    InfoPanel->setText(QString::fromStdString(NumoraText(Population)));
    // The cycle columns follow from the model the grid already reads.
}

void TMainForm::D3RadioButtonClick() {
    NumIO->setText(QString::number(ThreeDigits.Highest()));
    Recalculate();
}

void TMainForm::D4RadioButtonClick() {
    NumIO->setText(QString::number(FourDigits.Highest()));
    Recalculate();
}

void TMainForm::FindButtonClick() {
    Target = StrToInt(NumIO->text().toStdString());

    // The range follows the radio buttons; the digit check and the search
    // follow the table on screen.
    const TFindOutcome found = FindTarget(Population, CheckedMode(), Target);
    if (found.Outcome == TFindOutcome::Kind::NotFound) {
        return;
    }
    InfoPanel->setText(QString::fromStdString(FindMessage(found.Outcome)));
    if (found.Outcome == TFindOutcome::Kind::Found) {
        DataSG->setRow(found.Row);
    }
}

bool TMainForm::ChooseWorkbook(const QString& proposedName) {
    SaveDialog.FileName = proposedName;
    SaveDialog.DefaultExt = QStringLiteral("*.xlsx");
    SaveDialog.Filter = tr("Microsoft Excel File (*.xlsx)|*.xlsx");
    SaveDialog.FilterIndex = 1;
    return SaveDialog.Execute();
}

void TMainForm::SaveBitBtnClick() {
    if (!ChooseWorkbook(QStringLiteral("Numora"))) {
        return;
    }
    BusyCursor busy;
    SaveTableWorkbook(Population, SaveDialog.FileName.toStdString());
}

void TMainForm::AboutButtonClick() {
    if (m_infoForm == nullptr) {
        // Made on first use: most sessions never open it, and start-up
        // should not pay for it.
        m_ownInfoForm = std::make_unique<TInfoForm>();
        m_infoForm = m_ownInfoForm.get();
    }
    m_infoForm->show();
    m_infoForm->raise();
    m_infoForm->activateWindow();
}

void TMainForm::PrintButtonClick() {
    if (m_printWindow != nullptr) {
        m_printWindow->raise();
        m_printWindow->activateWindow();
        return;
    }
    // Qt Print Support is loaded only now, with the module that uses it.
    static std::string loadError;
    static const auto open = reinterpret_cast<decltype(&NumoraOpenPrintDialog)>(
        ModuleFunction(NUMORA_PRINT_MODULE, "NumoraOpenPrintDialog", loadError));
    if (open == nullptr) {
        throw std::runtime_error(
            tr("Cannot print: %1").arg(QString::fromStdString(loadError)).toStdString());
    }
    m_printWindow = open(
        this, &Population,
        [](const char* message) { ErrorDisplay::Show(QString::fromUtf8(message)); },
        [](QWidget* parent, const Routine& routine, int count, unsigned long long seed,
           const SheetMeasure& measure) {
            if (auto* form = qobject_cast<TMainForm*>(parent)) {
                form->PractiseWorksheet(routine, count, seed, measure);
            }
        },
        [](const char* context, const char* source, const char* other, int count) {
            return Translated(context, source, other, count);
        });
}

void TMainForm::PractiseWorksheet(const Routine& routine, int count, std::uint64_t seed,
                                  const SheetMeasure& measure) {
    // A window of its own for each sheet asked for, beside the printed one.
    auto* practice = new PracticeWindow(routine, count, seed, this, measure);
    practice->setAttribute(Qt::WA_DeleteOnClose);
    practice->show();
    practice->raise();
    practice->activateWindow();
}

PracticeWindow* TMainForm::Practice() const {
    return m_practiceWindow;
}

void TMainForm::PracticeButtonClick() {
    if (m_practiceWindow == nullptr) {
        m_practiceWindow =
            PracticeWindow::TablesSet(Population.DigitCount == 3 ? ThreeDigits : FourDigits, this);
        m_practiceWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_practiceWindow->show();
    m_practiceWindow->raise();
    m_practiceWindow->activateWindow();
}

ClassWindow* TMainForm::Class() const {
    return m_classWindow;
}

void TMainForm::ClassButtonClick() {
    if (m_classWindow == nullptr) {
        m_classWindow = new ClassWindow(this);
        m_classWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_classWindow->show();
    m_classWindow->raise();
    m_classWindow->activateWindow();
}

void TMainForm::DemonstrateButtonClick() {
    // From the number in the field when it is one to start from.
    Demonstrate({10, Population.DigitCount}, NumIO->text().toStdString());
}

void TMainForm::Demonstrate(const Routine& routine, const std::string& start) {
    // A window of its own for each asked for, as Practice's from Explore.
    auto* window = new DemonstrateWindow(routine, start, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
}

void TMainForm::ExploreButtonClick() {
    if (m_exploreWindow == nullptr) {
        m_exploreWindow = std::make_unique<ExploreWindow>(&Population);
        connect(this, &TMainForm::TableRebuilt, m_exploreWindow.get(), &ExploreWindow::refresh);
        connect(m_exploreWindow.get(), &ExploreWindow::numberChosen, this,
                [this](int number) { Guarded([this, number] { FindStartValue(number); })(); });
        connect(m_exploreWindow.get(), &ExploreWindow::saveRequested, this,
                Guarded([this] { SaveSurveyClick(); }));
        connect(m_exploreWindow.get(), &ExploreWindow::practiseRequested, this,
                [this](const Routine& routine) {
                    // A window of its own for each routine asked for.
                    auto* practice = new PracticeWindow(routine, DefaultExercises,
                                                        PracticeWindow::FreshSeed(), this);
                    practice->setAttribute(Qt::WA_DeleteOnClose);
                    practice->show();
                });
        connect(m_exploreWindow.get(), &ExploreWindow::demonstrateRequested, this,
                [this](const Routine& routine, const std::string& start) {
                    Guarded([this, routine, start] { Demonstrate(routine, start); })();
                });
    }
    m_exploreWindow->show();
    m_exploreWindow->raise();
    m_exploreWindow->activateWindow();
}

void TMainForm::SaveSurveyClick() {
    const SurveyedRoutine* surveyed = m_exploreWindow->surveyed();
    if (surveyed == nullptr || !ChooseWorkbook(QStringLiteral("Numora survey"))) {
        return;
    }
    BusyCursor busy;
    SaveSurveyWorkbook(surveyed->survey, SaveDialog.FileName.toStdString());
}

void TMainForm::FindStartValue(std::int32_t value) {
    NumIO->setText(QString::number(value));
    FindButtonClick();
}
