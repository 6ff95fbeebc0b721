/*
 * Serves a grid of texts to Qt's views, split into headers and items. data() and headerData() turn
 * item positions into grid positions, so item (0, 0) is grid cell (1, 1), and end in cell() or
 * explanation(), which check the range before calling the stored source. A new size or cell source
 * is wrapped in a model reset.
 */
#include "StringGridModel.h"

StringGridModel::StringGridModel(int columnCount, QObject* parent)
    : QAbstractTableModel(parent), m_columnCount(columnCount) {}

// The fixed row always stays: a count of 0 becomes 1, and rowCount() then reports 0 items, not -1.
// An unchanged count returns early, since a reset would cost the views their selection.
void StringGridModel::setGridRowCount(int rowCount) {
    rowCount = std::max(rowCount, 1);
    if (rowCount == m_rowCount) {
        return;
    }
    beginUpdate();
    m_rowCount = rowCount;
    endUpdate();
}

QString StringGridModel::cell(int column, int row) const {
    if (!contains(column, row)) {
        return {};
    }
    return m_source ? m_source(column, row) : QString();
}

void StringGridModel::setCellSource(CellSource source) {
    beginUpdate();
    m_source = std::move(source);
    endUpdate();
}

QString StringGridModel::explanation(int column, int row) const {
    return contains(column, row) && m_explanations ? m_explanations(column, row) : QString();
}

// Needs no reset, because explanations are fetched on request and no drawn text depends on them.
void StringGridModel::setExplanationSource(CellSource source) {
    m_explanations = std::move(source);
}

// Calls nest: only the step from depth 0 to 1 opens the reset, and only the step back to 0 closes
// it.
void StringGridModel::beginUpdate() {
    if (m_updateDepth++ == 0) {
        beginResetModel();
    }
}

void StringGridModel::endUpdate() {
    if (--m_updateDepth == 0) {
        endResetModel();
    }
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rowCount - 1;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columnCount - 1;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return cell(index.column() + 1, index.row() + 1);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        QString text = explanation(index.column() + 1, index.row() + 1);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    default:
        return {};
    }
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    return orientation == Qt::Horizontal ? cell(section + 1, 0) : cell(0, section + 1);
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool StringGridModel::contains(int column, int row) const {
    return column >= 0 && column < m_columnCount && row >= 0 && row < m_rowCount;
}
