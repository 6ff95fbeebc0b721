#pragma once

#include "reports/AtlasReport.h"
#include "routine/Routine.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

class QLabel;
class QTableView;

// The atlas as a table: bases down, digit counts across, each cell the
// number of cycles, coloured by it, a single attractor marked. Filled as
// its routines are found, in a thread of its own.
class AtlasModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int Columns = AtlasViewColumns;

    explicit AtlasModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    Routine RoutineAt(const QModelIndex& index) const;
    void Set(const AtlasRow& row);
    int Found() const { return m_found; }
    int Reachable() const { return m_reachable; }

private:
    std::vector<std::vector<std::optional<AtlasRow>>> m_rows; // [base - 2][digits - 1]
    std::size_t m_mostCycles = 1;
    int m_found = 0;
    int m_reachable = 0;
};

class AtlasWindow : public QWidget {
    Q_OBJECT

public:
    explicit AtlasWindow(QWidget* parent = nullptr);
    ~AtlasWindow() override;

    // Whether every cell in reach is filled.
    bool IsComplete() const { return m_model->Found() == m_model->Reachable(); }

    QLabel* Legend;
    QLabel* Status;
    QTableView* Cells;

signals:
    // A cell chosen (a click, Enter): its routine, to explore.
    void routineChosen(const Routine& routine);

private:
    void ShowStatus();

    AtlasModel* m_model;
    std::atomic<bool> m_stop{false};
    std::thread m_worker;
};
