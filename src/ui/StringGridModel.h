#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

// The texts of a string grid, addressed by (column, row) from 0. Row 0 and
// column 0 are the fixed cells: the view shows them as its headers, so the
// item part of the model is the grid without its first row and column.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit StringGridModel(int columnCount, QObject* parent = nullptr);

    int gridColumnCount() const { return m_columnCount; }
    int gridRowCount() const { return m_rowCount; }
    void setGridRowCount(int rowCount);

    const QString& cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);

    // Between these two, cell writes send no signals; the views are told once
    // at the end that everything changed.
    void beginUpdate();
    void endUpdate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::size_t offset(int column, int row) const;

    int m_columnCount;
    int m_rowCount = 1;
    int m_updateDepth = 0;
    std::vector<QString> m_cells;
};
