/*
 * Shows a table of cycle counts that fills while a worker thread computes them. The worker walks
 * the routines, counts each one's cycles and posts the finished row to the window's thread, where
 * the model stores it. The model then announces the change, which repaints cells and refreshes the
 * status line. Model and widgets are touched on the window's thread alone; the stop flag is what
 * the two threads share. The destructor stops and joins the worker before the window goes.
 */
#include "AtlasWindow.h"

#include "pictures/Contrast.h"
#include "routine/Cycles.h"
#include "ui/shared/ScreenFit.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

AtlasModel::AtlasModel(QObject* parent) : QAbstractTableModel(parent) {
    // Every cell starts empty, meaning not found yet; cells outside the atlas's reach stay that
    // way.
    m_rows.assign(HighestBase - LowestBase + 1, std::vector<std::optional<AtlasRow>>(Columns));
    for (int base = LowestBase; base <= HighestBase; ++base) {
        for (int digits = 1; digits <= Columns; ++digits) {
            // Uses the same test as the worker, so the number found meets this total exactly when
            // the worker is through.
            m_reachable += InAtlasView({base, digits}) ? 1 : 0;
        }
    }
}

int AtlasModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so Qt's model rules ask for 0 under a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int AtlasModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

// The reverse of the arithmetic in Set: row 0, column 3 is LowestBase with 4 digits. Both must
// change together.
Routine AtlasModel::RoutineAt(const QModelIndex& index) const {
    return {index.row() + LowestBase, index.column() + 1};
}

// Expects a base and digit count inside the table, as the indices are not checked, and one call
// per routine, since each call adds to the number found.
void AtlasModel::Set(const AtlasRow& row) {
    const int r = row.Base - LowestBase;
    const int c = row.Cycles.Digits - 1;
    m_rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = row;
    // Counted before the signal goes out, because ShowStatus runs on dataChanged and reads this
    // number.
    ++m_found;
    if (row.Cycles.Cycles > m_mostCycles) {
        m_mostCycles = row.Cycles.Cycles;
        // Colours are relative to the largest count, so a new maximum changes the background of
        // cells already filled, and the whole table is announced.
        emit dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1)); // the scale moved
    } else {
        emit dataChanged(index(r, c), index(r, c));
    }
}

QVariant AtlasModel::data(const QModelIndex& index, int role) const {
    const std::optional<AtlasRow>& row =
        m_rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    const Routine routine = RoutineAt(index);
    // A cell without a result shows no text or colour, but still explains itself in its tooltip
    // and to a screen reader.
    if (!row) {
        if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
            return QString::fromStdString(AtlasCellPendingText(routine));
        }
        return {};
    }
    const std::size_t cycles = row->Cycles.Cycles;
    switch (role) {
    case Qt::DisplayRole:
        // A single attractor marked beside its count.
        return row->SingleAttractor ? QStringLiteral("%1\u2022").arg(cycles)
                                    : QString::number(cycles);
    case Qt::BackgroundRole: {
        // From pale blue to red by the number of cycles, on a log scale.
        const auto share = static_cast<float>(
            std::log(static_cast<double>(cycles)) /
            std::log(static_cast<double>(std::max<std::size_t>(m_mostCycles, 2))));
        // Light enough throughout for black text at 4.5:1 and more.
        return QColor::fromHsvF(0.6f - 0.6f * share, 0.15f + 0.5f * share, 1.0f - 0.1f * share);
    }
    case Qt::ForegroundRole:
        return QColor(Qt::black); // every background above is light enough for it
    case Qt::FontRole:
        if (row->SingleAttractor) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return Qt::AlignCenter;
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return QString::fromStdString(AtlasCellText(*row));
    default:
        return {};
    }
}

QVariant AtlasModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    return orientation == Qt::Horizontal ? QString::number(section + 1)
                                         : QString::number(section + LowestBase);
}

AtlasWindow::AtlasWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Atlas of all bases"));
    // Closing deletes the window, and so also ends the worker through the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    m_model = new AtlasModel(this);
    Legend = new QLabel(tr("Bases down, digits across: each cell the number of cycles, the "
                           "deeper its colour the more; \u2022 marks one attractor that takes "
                           "every starting value but the repdigits. Choose a cell to explore "
                           "its routine."),
                        this);
    Legend->setWordWrap(true);
    Status = new QLabel(this);
    Cells = new QTableView(this);
    Cells->setModel(m_model);
    Cells->setAccessibleName(tr("Atlas"));
    Cells->setSelectionMode(QAbstractItemView::SingleSelection);
    Cells->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Cells->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Cells->horizontalHeader()->setMinimumSectionSize(fontMetrics().horizontalAdvance("00000") + 8);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Legend);
    layout->addWidget(Status);
    layout->addWidget(Cells, 1);
    connect(Cells, &QTableView::activated, this,
            [this](const QModelIndex& index) { emit routineChosen(m_model->RoutineAt(index)); });
    // Connected once Status and the model exist, as ShowStatus uses both; the direct call after it
    // sets the first text before any result arrives.
    connect(m_model, &QAbstractTableModel::dataChanged, this, &AtlasWindow::ShowStatus);
    ShowStatus();
    resize(900, 640);
    KeepOnScreen(this);

    // The smallest routines first, so the table fills from its top left.
    m_worker = std::thread([this] {
        // The flag is checked between routines, not inside CountCycles, so stopping waits for the
        // routine in hand.
        for (int digits = 1; digits <= AtlasModel::Columns && !m_stop; ++digits) {
            for (int base = LowestBase; base <= HighestBase && !m_stop; ++base) {
                const Routine routine{base, digits};
                if (!InAtlasView(routine)) {
                    continue;
                }
                const AtlasRow row = AtlasRowOf(routine, CountCycles(routine));
                // Called from the worker, this queues the lambda for the window's own thread,
                // where models and widgets must be used. The row is captured by value because the
                // loop's variable is gone by the time it runs.
                QMetaObject::invokeMethod(this, [this, row] { m_model->Set(row); });
            }
        }
    });
}

AtlasWindow::~AtlasWindow() {
    // The flag comes first, or the join would wait for the rest of the table. The join must happen
    // here, since destroying a std::thread that is still joinable ends the program. Results still
    // queued for the window are discarded with it by QObject.
    m_stop = true;
    m_worker.join();
}

void AtlasWindow::ShowStatus() {
    const QString text = IsComplete()
                             ? tr("Every routine in reach found: %1.").arg(m_model->Reachable())
                             : tr("Finding the cycles: %1 of %2 routines.")
                                   .arg(m_model->Found())
                                   .arg(m_model->Reachable());
    // Skips signals that leave the wording as it was.
    if (text != Status->text()) {
        Status->setText(text);
        // Assistive technology is told explicitly just at the end, so a screen reader is not made
        // to announce every step of the count.
        if (IsComplete()) {
            QAccessibleEvent said(Status, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&said);
        }
    }
}
