#include "StringGrid.h"

#include "StringGridModel.h"
#include "pictures/Contrast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

namespace {

// A header whose breadth the grid fixes. Qt would size it from the texts of
// its sections, measuring hundreds of them at start-up only to be overruled.
class FixedBreadthHeader : public QHeaderView {
public:
    FixedBreadthHeader(Qt::Orientation orientation, QWidget* parent)
        : QHeaderView(orientation, parent) {
        setSectionsClickable(true);
    }

    QSize sizeHint() const override {
        const bool vertical = orientation() == Qt::Vertical;
        const int breadth = vertical ? minimumWidth() : minimumHeight();
        if (breadth == 0 || breadth != (vertical ? maximumWidth() : maximumHeight())) {
            return QHeaderView::sizeHint();
        }
        return vertical ? QSize(breadth, length()) : QSize(length(), breadth);
    }
};

// Draws the current cell with a ring while the grid has the focus, so the
// keyboard's place in the table is plain to see on any palette.
class CurrentCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (view == nullptr || !view->hasFocus() || view->currentIndex() != index) {
            return;
        }
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Text), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

} // namespace

StringGrid::StringGrid(int columnCount, QWidget* parent)
    : QTableView(parent), m_model(new StringGridModel(columnCount, this)) {
    setHorizontalHeader(new FixedBreadthHeader(Qt::Horizontal, this));
    setVerticalHeader(new FixedBreadthHeader(Qt::Vertical, this));
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setShowGrid(true);
    setWordWrap(false);
    // Tab leaves the grid instead of walking its cells, so the keyboard never
    // gets stuck in a table of 110 000 cells.
    setTabKeyNavigation(false);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
        header->setHighlightSections(false);
    }
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The corner over the order column is the fixed cell (0, 0); Qt draws it
    // blank, so it is painted here with its text.
    m_corner = findChild<QAbstractButton*>();
    if (m_corner != nullptr) {
        m_corner->installEventFilter(this);
    }
    setItemDelegate(new CurrentCellDelegate(this));
    followPalette();
}

void StringGrid::followPalette() {
    setFixedTextColor(ReadableRed(palette().color(QPalette::Button)));
}

void StringGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        followPalette();
    }
    QTableView::changeEvent(event);
}

int StringGrid::columnCount() const {
    return m_model->gridColumnCount();
}

int StringGrid::rowCount() const {
    return m_model->gridRowCount();
}

void StringGrid::setRowCount(int rowCount) {
    beginUpdate();
    m_model->setGridRowCount(rowCount);
    endUpdate();
}

QString StringGrid::cell(int column, int row) const {
    return m_model->cell(column, row);
}

void StringGrid::setCellSource(std::function<QString(int column, int row)> source) {
    m_model->setCellSource(std::move(source));
    if (m_updateDepth == 0 && m_corner != nullptr) {
        m_corner->update();
    }
}

QString StringGrid::explanation(int column, int row) const {
    return m_model->explanation(column, row);
}

void StringGrid::setExplanationSource(std::function<QString(int column, int row)> source) {
    m_model->setExplanationSource(std::move(source));
}

void StringGrid::setColumnWidth(int column, int width) {
    if (column == 0) {
        verticalHeader()->setFixedWidth(width);
    } else {
        horizontalHeader()->resizeSection(column - 1, width);
    }
}

void StringGrid::setDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
}

void StringGrid::setFixedFont(const QFont& font) {
    horizontalHeader()->setFont(font);
    verticalHeader()->setFont(font);
    if (m_corner != nullptr) {
        m_corner->setFont(font);
    }
}

void StringGrid::setFixedTextColor(const QColor& color) {
    // Set once on the widgets, not per painted section: a palette changed
    // while painting is a new palette every time, and styles that cache
    // their drawings by palette (Fusion) then never find one again.
    for (QWidget* fixed : {static_cast<QWidget*>(horizontalHeader()),
                           static_cast<QWidget*>(verticalHeader()), m_corner}) {
        if (fixed != nullptr) {
            QPalette palette = fixed->palette();
            palette.setColor(QPalette::ButtonText, color);
            fixed->setPalette(palette);
        }
    }
}

void StringGrid::beginUpdate() {
    if (m_updateDepth++ == 0) {
        m_savedColumn = column();
        m_savedRow = row();
    }
    m_model->beginUpdate();
}

void StringGrid::endUpdate() {
    m_model->endUpdate();
    if (--m_updateDepth > 0) {
        return;
    }
    if (m_corner != nullptr) {
        m_corner->update();
    }
    // A reset forgets the current cell; put it back where it was, or on the
    // last row if the grid got shorter.
    const int columnCount = m_model->gridColumnCount();
    const int rowCount = m_model->gridRowCount();
    if (rowCount > 1 && columnCount > 1) {
        setCurrentCell(std::clamp(m_savedColumn, 1, columnCount - 1),
                       std::clamp(m_savedRow, 1, rowCount - 1));
    }
}

int StringGrid::row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

int StringGrid::column() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() + 1 : 1;
}

void StringGrid::setRow(int row) {
    if (row < 1 || row >= rowCount()) {
        return;
    }
    if (row != this->row()) {
        setCurrentCell(column(), row);
    }
    // Also when the row was already current: the user may have scrolled it
    // out of sight since.
    scrollTo(currentIndex(), QAbstractItemView::EnsureVisible);
}

void StringGrid::setCurrentCell(int column, int row) {
    const QModelIndex index = m_model->index(row - 1, column - 1);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

QString StringGrid::selectedText() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return {};
    }
    int top = selected.front().row();
    int bottom = top;
    int left = selected.front().column();
    int right = left;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList fields;
        for (int c = left; c <= right; ++c) {
            fields << cell(c + 1, r + 1);
        }
        lines << fields.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(selectedText());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_corner && event->type() == QEvent::Paint) {
        paintCorner(m_corner);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void StringGrid::paintCorner(QWidget* corner) const {
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.text = cell(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    QPainter painter(corner);
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}
