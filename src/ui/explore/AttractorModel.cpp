/*
 * Shows one survey as a read-only table with a row for each attractor. setRoutine swaps the shared
 * survey inside a model reset, and text() then formats each cell when a view asks, so no texts are
 * kept here. Without a survey the table has its columns but no rows.
 */
#include "AttractorModel.h"

#include "reports/ExploreText.h"
#include "reports/SurveyReport.h"
#include "reports/SurveyedRoutine.h"

QString Grouped(const ExactCount& count) {
    return QString::fromStdString(GroupedText(count));
}

AttractorModel::AttractorModel(QObject* parent) : QAbstractTableModel(parent) {}

void AttractorModel::setRoutine(std::shared_ptr<const SurveyedRoutine> surveyed) {
    beginResetModel();
    m_surveyed = std::move(surveyed);
    endResetModel();
}

int AttractorModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || m_surveyed == nullptr
               ? 0
               : static_cast<int>(m_surveyed->survey.Attractors.size());
}

int AttractorModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString AttractorModel::ColumnTitle(int column) {
    // Checked before the cast, which would turn -1 into a huge index.
    return column >= 0 && column < ColumnCount
               ? QString::fromStdString(AttractorColumnTitle(static_cast<std::size_t>(column)))
               : QString();
}

QString AttractorModel::text(int row, int column) const {
    // rowCount() is 0 without a survey, so this check also keeps the lines below from following a
    // null m_surveyed.
    if (row < 0 || row >= rowCount()) {
        return {};
    }
    const Survey& survey = m_surveyed->survey;
    const Attractor& attractor = survey.Attractors[static_cast<std::size_t>(row)];
    // Without counts, only the two columns read from the cycle itself have a text; the others stay
    // blank rather than show a number that was not counted.
    if (!m_surveyed->counted && column != Members && column != Length) {
        return {};
    }
    switch (column) {
    case Members:
        return QString::fromStdString(MembersText(attractor.Members));
    case Length:
        return QString::number(attractor.Members.size());
    case Starts:
        return Grouped(attractor.Starts);
    case Share:
        return QString::fromStdString(ShareText(attractor.Starts, survey.Total));
    case MostSteps:
        return QString::number(attractor.MostSteps);
    default:
        return {};
    }
}

QVariant AttractorModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    // The tooltip repeats the cell's text, so a long cycle cut short in its cell can still be read
    // whole.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        return text(index.row(), index.column());
    }
    // Numbers line up on the right; the members keep the view's default alignment.
    if (role == Qt::TextAlignmentRole && index.column() != Members) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant AttractorModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        // Vertical headers fall to the base class, which numbers rows from 1.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return ColumnTitle(section);
}
