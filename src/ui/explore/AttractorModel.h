#pragma once

#include <QAbstractTableModel>
#include <memory>

class ExactCount;
struct SurveyedRoutine;

// The attractors of a survey as a table: members, length, starting values
// (exact, with digit grouping), their share and the most steps they need.
class AttractorModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Members, Length, Starts, Share, MostSteps, ColumnCount };

    explicit AttractorModel(QObject* parent = nullptr);
    void setRoutine(std::shared_ptr<const SurveyedRoutine> surveyed);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The text of a cell, as shown; the same for the workbook.
    QString text(int row, int column) const;
    static QString ColumnTitle(int column);

private:
    std::shared_ptr<const SurveyedRoutine> m_surveyed;
};

// "100,000,000": a count's digits in groups of three, by the locale.
QString Grouped(const ExactCount& count);
