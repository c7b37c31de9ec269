#include "vcl/StringGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vcl {
namespace {

// Paints a cell as the class library does: its fill, its text two pixels in
// from the left, and the grid line along its right and bottom edges.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int line = grid_->GridLineWidth();
        const bool fixed = index.column() < grid_->FixedCols() || index.row() < grid_->FixedRows();
        const QRect cell = option.rect.adjusted(0, 0, -line, -line);
        painter->save();
        painter->fillRect(option.rect, QColor(Qt::darkGray));
        painter->fillRect(cell, fixed ? grid_->FixedColor() : QColor(Qt::white));
        painter->setFont(option.font);
        painter->setPen(QColor(Qt::black));
        painter->drawText(cell.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    TStringGrid* grid_;
};

}  // namespace

TStringGrid::TStringGrid(int colCount, int rowCount, QWidget* parent)
    : QTableWidget(rowCount, colCount, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new CellDelegate(this));
    // The header sections are never shown; a screen reader reads them as the
    // table's headers, which the first row and column give (see SetCell).
    for (int c = 0; c < colCount; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
    for (int r = 0; r < rowCount; ++r) setVerticalHeaderItem(r, new QTableWidgetItem);
    ApplySizes();
}

void TStringGrid::SetFixed(int cols, int rows) {
    fixedCols_ = cols;
    fixedRows_ = rows;
    for (int c = 0; c < columnCount(); ++c) horizontalHeaderItem(c)->setText(HeaderText(c, 0, rows));
    for (int r = 0; r < rowCount(); ++r) verticalHeaderItem(r)->setText(HeaderText(0, r, cols));
    viewport()->update();
}

QString TStringGrid::HeaderText(int col, int row, int fixed) const {
    const QTableWidgetItem* it = fixed > 0 ? item(row, col) : nullptr;
    return it ? it->text() : QString();
}

void TStringGrid::SetGridLineWidth(int width) {
    lineWidth_ = width;
    ApplySizes();
}

void TStringGrid::ApplySizes() {
    // Each section holds its cell and the line after it.
    for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, colWidth_ + lineWidth_);
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, rowHeight_ + lineWidth_);
}

std::string TStringGrid::Cell(int col, int row) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text().toLatin1().toStdString() : std::string();
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled);
        setItem(row, col, it);
    }
    it->setText(QString::fromLatin1(text.c_str()));
    // The first row heads the columns and the first column the rows, when
    // they are header cells.
    if (row == 0) horizontalHeaderItem(col)->setText(HeaderText(col, 0, fixedRows_));
    if (col == 0) verticalHeaderItem(row)->setText(HeaderText(0, row, fixedCols_));
}

void TStringGrid::SetCells(const TGridCells& cells) {
    for (int r = 0; r < rowCount() && r < int(cells.size()); ++r)
        for (int c = 0; c < columnCount() && c < int(cells[r].size()); ++c) SetCell(c, r, cells[r][c]);
}


void TStringGrid::FitToSize() {
    if (columnCount() == 0 || rowCount() == 0) return;
    colWidth_ = (width() - lineWidth_ * (columnCount() - 1)) / columnCount();
    rowHeight_ = height() / rowCount() - lineWidth_;
    ApplySizes();
}

void TStringGrid::SetDisplayOnly() {
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    // The mouse and the wheel pass through the cells to the window, so the
    // few pixels the fitted cells overhang never scroll. The grid stays
    // enabled: a screen reader reads it as a table, not a dimmed one.
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The strip the fitted cells leave uncovered keeps the plain colour of
    // a grid that takes no input.
    QPalette colours = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::Base, colours.color(QPalette::Disabled, QPalette::Base));
    setPalette(colours);
}

}  // namespace vcl
