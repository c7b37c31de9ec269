// The string grid: fitting to its size, writing cells, display only.
#include <gtest/gtest.h>

#include "vcl/StringGrid.h"

namespace {

TEST(StringGridTest, FitsItsCellsToItsSize) {
    struct Case {
        int width, height, cols, rows, line, colWidth, rowHeight;
    };
    const Case cases[] = {
        {473, 53, 10, 2, 2, 45, 24},
        {185, 257, 4, 11, 2, 44, 21},
        {460, 290, 11, 11, 2, 40, 24},
        {100, 100, 3, 3, 1, 32, 32},
    };
    for (const Case& c : cases) {
        vcl::TStringGrid g(c.cols, c.rows);
        g.resize(c.width, c.height);
        g.SetGridLineWidth(c.line);
        g.FitToSize();
        EXPECT_EQ(g.DefaultColWidth(), c.colWidth) << c.width;
        EXPECT_EQ(g.DefaultRowHeight(), c.rowHeight) << c.height;
        // Each section holds its cell and the line after it.
        EXPECT_EQ(g.columnWidth(c.cols - 1), c.colWidth + c.line);
        EXPECT_EQ(g.rowHeight(c.rows - 1), c.rowHeight + c.line);
    }
}

TEST(StringGridTest, CellsAreWrittenWithinTheGrid) {
    vcl::TStringGrid g(3, 2);
    EXPECT_EQ(g.Cell(2, 1), "");
    g.SetCells({{"a", "b", "c", "beyond"}, {"d"}, {"no such row"}});
    EXPECT_EQ(g.Cell(0, 0), "a");
    EXPECT_EQ(g.Cell(2, 0), "c");
    EXPECT_EQ(g.Cell(0, 1), "d");
    EXPECT_EQ(g.Cell(1, 1), "");
    g.SetCell(1, 1, "\xe9");  // single-byte text
    EXPECT_EQ(g.Cell(1, 1), "\xe9");
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.RowCount(), 2);
}

TEST(StringGridTest, DisplayOnlyTakesNoInput) {
    vcl::TStringGrid g(2, 2);
    g.SetDisplayOnly();
    EXPECT_FALSE(g.isEnabled());
    EXPECT_EQ(g.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(g.selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(g.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(g.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

}  // namespace
