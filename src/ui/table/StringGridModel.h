#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>

// The texts of a string grid, addressed by (column, row) from 0. Row 0 and
// column 0 are the fixed cells: the view shows them as its headers, so the
// item part of the model is the grid without its first row and column.
//
// Texts come from a source asked whenever a cell is drawn or read, so a grid
// of 110 000 cells holds no copy of them.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using CellSource = std::function<QString(int column, int row)>;

    explicit StringGridModel(int columnCount, QObject* parent = nullptr);

    int gridColumnCount() const { return m_columnCount; }
    int gridRowCount() const { return m_rowCount; }
    void setGridRowCount(int rowCount);

    QString cell(int column, int row) const;
    // Every cell is read from `source` from now on.
    void setCellSource(CellSource source);
    // What a cell means, in words: its tooltip and what a screen reader says
    // of it beside its text. Asked for only when shown.
    QString explanation(int column, int row) const;
    void setExplanationSource(CellSource source);

    // Between these two, changes send no signals; the views are told once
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
    bool contains(int column, int row) const;

    int m_columnCount;
    int m_rowCount = 1;
    int m_updateDepth = 0;
    CellSource m_source;
    CellSource m_explanations;
};
