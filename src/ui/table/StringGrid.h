#pragma once

#include <QString>
#include <QTableView>
#include <functional>

class StringGridModel;

// A grid of texts with one fixed header row and one fixed order column,
// addressed by (column, row) from 0 like the cells of a spreadsheet. The
// fixed cells are the view's headers, so they stay in sight while scrolling.
class StringGrid : public QTableView {
    Q_OBJECT

public:
    explicit StringGrid(int columnCount, QWidget* parent = nullptr);

    int columnCount() const;
    int rowCount() const;
    void setRowCount(int rowCount);
    QString cell(int column, int row) const;
    // Cells are read from `source` whenever they are drawn, copied or saved.
    void setCellSource(std::function<QString(int column, int row)> source);
    // A cell's tooltip and accessible description, made when asked for.
    QString explanation(int column, int row) const;
    void setExplanationSource(std::function<QString(int column, int row)> source);
    void setColumnWidth(int column, int width);
    void setDefaultRowHeight(int height);
    void setFixedFont(const QFont& font);
    void setFixedTextColor(const QColor& color);

    // Bulk changes: the view is redrawn once, at the end.
    void beginUpdate();
    void endUpdate();

    // The current cell, in grid coordinates; row and column 0 are fixed.
    int row() const;
    int column() const;
    // Makes `row` current in the current column, selects just that cell and
    // scrolls no further than needed to show it whole. Focus stays put.
    void setRow(int row);

    // The selected range as tab-separated lines, as spreadsheets paste it.
    QString selectedText() const;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintCorner(QWidget* corner) const;
    // Red and bold, in a red that reads on this palette's header colour.
    void followPalette();
    void setCurrentCell(int column, int row);

    StringGridModel* m_model;
    QWidget* m_corner = nullptr;
    int m_updateDepth = 0;
    int m_savedColumn = 1;
    int m_savedRow = 1;
};
