// The string grid of the class library, over QTableWidget: ColCount x
// RowCount text cells, the first FixedCols columns and FixedRows rows drawn
// as header cells, every column DefaultColWidth and every row
// DefaultRowHeight pixels, each followed by GridLineWidth pixels of line.
#pragma once
#include <QColor>
#include <QTableWidget>
#include <string>
#include <vector>

namespace vcl {

// Texts of a grid's cells, row by row from the top, each row from the left.
using TGridCells = std::vector<std::vector<std::string>>;

// The class library's button-shadow colour, the header cells' fill.
inline const QColor clBtnShadow{128, 128, 128};

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    TStringGrid(int colCount, int rowCount, QWidget* parent = nullptr);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }

    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixed(int cols, int rows);
    QColor FixedColor() const { return fixedColor_; }

    int DefaultColWidth() const { return colWidth_; }
    int DefaultRowHeight() const { return rowHeight_; }
    int GridLineWidth() const { return lineWidth_; }
    void SetGridLineWidth(int width);

    // Column col, row row, both from 0; empty where nothing was written.
    std::string Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);
    // Writes the texts row by row from the top-left cell; cells beyond them
    // keep their text.
    void SetCells(const TGridCells& cells);

    // Fits the cells to the grid's size: the columns share its width less
    // the lines between them, and each row takes its share of the height
    // less one line.
    void FitToSize();

    // Shown and nothing else: no selection, no focus, no scrolling, and the
    // texts keep their colour.
    void SetDisplayOnly();

private:
    void ApplySizes();
    // The text of the header cell at col, row when there are fixed header
    // cells on that side; empty otherwise.
    QString HeaderText(int col, int row, int fixed) const;
    int fixedCols_ = 0;
    int fixedRows_ = 0;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    int lineWidth_ = 1;
    QColor fixedColor_ = clBtnShadow;
};

}  // namespace vcl
