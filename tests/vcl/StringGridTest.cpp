// The string grid: fitting to its size, writing cells, display only.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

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

// The fitted cells overhang the frame by a few pixels: neither the mouse nor
// the wheel may scroll them, select or move to a cell, and the grid stays
// enabled (a dimmed grid would be read as unavailable).
TEST(StringGridTest, DisplayOnlyTakesNoInput) {
    QWidget window;
    window.resize(520, 120);
    auto* g = new vcl::TStringGrid(10, 2, &window);
    g->setGeometry(20, 20, 473, 53);
    g->SetGridLineWidth(2);
    g->FitToSize();
    g->SetDisplayOnly();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_GT(g->horizontalScrollBar()->maximum() + g->verticalScrollBar()->maximum(), 0)
        << "the cells fit: nothing here could scroll";

    EXPECT_TRUE(g->isEnabled());
    EXPECT_EQ(g->focusPolicy(), Qt::NoFocus);
    // Through the window, as the user's mouse comes: on the last cell, then
    // dragging past the corner, then the wheel.
    const QPoint corner = g->viewport()->mapTo(&window, g->viewport()->rect().bottomRight() - QPoint(2, 2));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, corner);
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, corner);
    QTest::mouseMove(window.windowHandle(), corner + QPoint(30, 30));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, corner + QPoint(30, 30));
    for (const QPoint delta : {QPoint(0, -120), QPoint(-120, 0)}) {
        QWheelEvent wheel(corner, window.mapToGlobal(corner), {}, delta, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.windowHandle(), &wheel);
    }
    QApplication::processEvents();
    EXPECT_EQ(g->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(g->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(g->currentIndex().isValid());
    EXPECT_TRUE(g->selectedItems().isEmpty());
    EXPECT_EQ(g->selectionMode(), QAbstractItemView::NoSelection);
}

// Taking no input changes nothing in the picture: the grid looks as it
// would disabled, cells and uncovered strip alike.
TEST(StringGridTest, DisplayOnlyLooksAsADisabledGrid) {
    QWidget window;
    auto* g = new vcl::TStringGrid(11, 11, &window);
    g->setGeometry(0, 0, 460, 290);
    g->SetGridLineWidth(2);
    g->FitToSize();
    g->SetFixed(1, 1);
    g->SetCells({{"", "0", "1"}, {"0", "12", "7"}});
    g->SetDisplayOnly();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage shown = g->grab().toImage();
    g->setEnabled(false);
    EXPECT_EQ(g->grab().toImage(), shown);
}

// What a screen reader reads as the headers of a grid: the names of the
// table's header children, columns then rows.
struct Heads {
    std::vector<QString> columns, rows;
    bool operator==(const Heads&) const = default;
};

Heads ReadHeads(vcl::TStringGrid& g) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&g);
    Heads heads;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        if (child->role() == QAccessible::ColumnHeader) heads.columns.push_back(child->text(QAccessible::Name));
        if (child->role() == QAccessible::RowHeader) heads.rows.push_back(child->text(QAccessible::Name));
    }
    // The table's own account of them agrees.
    QAccessibleTableInterface* t = table->tableInterface();
    for (int c = 0; c < g.ColCount(); ++c) EXPECT_EQ(t->columnDescription(c), heads.columns.at(c)) << c;
    for (int r = 0; r < g.RowCount(); ++r) EXPECT_EQ(t->rowDescription(r), heads.rows.at(r)) << r;
    return heads;
}

// An enabled table, headed by the texts of its first row and column where
// those are header cells, and by nothing (not the section numbers) where
// they are not or hold no text yet.
TEST(StringGridTest, AScreenReaderReadsATableHeadedByItsFirstRowAndColumn) {
    using S = std::vector<QString>;
    struct Case {
        const char* grid;
        int cols, rows, fixedCols, fixedRows;
        vcl::TGridCells cells;
        Heads heads;
    };
    const Case cases[] = {
        {"header row only", 3, 2, 0, 1, {{"0", "1", "2"}, {"7", "8", "9"}}, {S{"0", "1", "2"}, S{"", ""}}},
        {"header row and column", 3, 3, 1, 1, {{"", "1", "2"}, {"0", "5", "6"}, {"1", "7", "8"}},
         {S{"", "1", "2"}, S{"", "0", "1"}}},
        {"no header cells", 2, 2, 0, 0, {{"a", "b"}, {"c", "d"}}, {S{"", ""}, S{"", ""}}},
        {"nothing written", 2, 2, 1, 1, {}, {S{"", ""}, S{"", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        vcl::TStringGrid g(c.cols, c.rows);
        g.SetFixed(c.fixedCols, c.fixedRows);
        g.SetDisplayOnly();
        g.SetCells(c.cells);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&g);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->role(), QAccessible::Table);
        EXPECT_FALSE(table->state().disabled);
        EXPECT_EQ(ReadHeads(g), c.heads);
    }
    // A header cell written again heads its column anew; fixing the cells
    // afterwards takes the texts already there.
    vcl::TStringGrid g(2, 2);
    g.SetCells({{"x", "y"}, {"z", "w"}});
    g.SetFixed(1, 1);
    g.SetCell(1, 0, "Y");
    EXPECT_EQ(ReadHeads(g), (Heads{S{"x", "Y"}, S{"x", "z"}}));
}

}  // namespace
