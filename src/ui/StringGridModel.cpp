/*
 * Serves a grid whose texts are looked up on demand: a text written by setCell comes first, then
 * whatever the source function returns. Grid coordinates include the fixed row and column while
 * model indexes do not, so each crossing between the two shifts by one. Changes to the whole grid
 * run between beginUpdate and endUpdate, which turn them into a single model reset.
 */
#include "StringGridModel.h"

StringGridModel::StringGridModel(int columnCount, QObject* parent)
    : QAbstractTableModel(parent), m_columnCount(columnCount) {}

void StringGridModel::setGridRowCount(int rowCount) {
    // The fixed row always stays, which keeps rowCount() from going below zero.
    rowCount = std::max(rowCount, 1);
    if (rowCount == m_rowCount) {
        return;
    }
    beginUpdate();
    // Texts written to rows now cut off stay in m_setTexts and show again if the grid grows back.
    m_rowCount = rowCount;
    endUpdate();
}

QString StringGridModel::cell(int column, int row) const {
    if (!contains(column, row)) {
        return {};
    }
    if (!m_setTexts.isEmpty()) {
        const auto set = m_setTexts.constFind(key(column, row));
        // A cell set to an empty text counts as written, so it stays empty instead of falling back
        // to the source.
        if (set != m_setTexts.constEnd()) {
            return *set;
        }
    }
    return m_source ? m_source(column, row) : QString();
}

void StringGridModel::setCell(int column, int row, const QString& text) {
    if (!contains(column, row)) {
        return;
    }
    m_setTexts.insert(key(column, row), text);
    // The reset at the end of the update makes the views read everything again.
    if (m_updateDepth > 0) {
        return;
    }
    // Grid cell (3, 0) is horizontal header section 2. The corner (0, 0) belongs to no section or
    // item, so it sends nothing.
    if (row == 0 && column > 0) {
        emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    } else if (column == 0 && row > 0) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else if (row > 0) {
        const QModelIndex changed = index(row - 1, column - 1);
        emit dataChanged(changed, changed, {Qt::DisplayRole});
    }
}

void StringGridModel::setCellSource(CellSource source) {
    beginUpdate();
    m_source = std::move(source);
    // Texts written over the old source would otherwise hide the new one's.
    m_setTexts.clear();
    endUpdate();
}

QString StringGridModel::explanation(int column, int row) const {
    return contains(column, row) && m_explanations ? m_explanations(column, row) : QString();
}

void StringGridModel::setExplanationSource(CellSource source) {
    m_explanations = std::move(source);
}

void StringGridModel::beginUpdate() {
    // Calls may nest, but each needs its endUpdate: only the outermost pair resets the model.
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

quint64 StringGridModel::key(int column, int row) const {
    // Numbers the cells row by row: with 5 columns, (2, 3) gives 3 * 5 + 2 = 17. Keys are unique
    // only while column is below m_columnCount, which callers ensure through contains().
    return static_cast<quint64>(row) * static_cast<quint64>(m_columnCount) +
           static_cast<quint64>(column);
}
