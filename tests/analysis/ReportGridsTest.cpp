// The three report grids as a screen reader finds them: a table to read,
// enabled, named by its window, headed by the digits shown in its first
// row and column.
#include <QAccessible>
#include <functional>
#include <memory>

#include "analysis/DigitReportFixture.h"
#include "analysis/Ordinal.h"
#include "analysis/Pairs.h"
#include "analysis/Totals.h"
#include "store/Rebuild.h"

namespace {

class ReportGridsTest : public test::DigitReportTest {};

// Gives the heads "0" to "9". An optional first entry, such as "" for the corner cell, can come
// before them.
QStringList Digits(const char* before = nullptr) {
    QStringList out;
    if (before) out << before;
    for (int d = 0; d <= 9; ++d) out << QString::number(d);
    return out;
}

// The Totals grid has digit column heads and two empty row heads. The Ordinal grid has heads "",
// "1", "2", "3" over digit rows. The Pairs grid has digits along both edges, each after an empty
// corner.
TEST_F(ReportGridsTest, EachGridIsATableHeadedByWhatItsFirstRowAndColumnShow) {
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 2, 3}, {2003, 3, 8, 3, 4, 5}});
    RebuildStatistics();
    // Each entry names the window caption the grid must carry and a factory that makes a fresh
    // window. It also gives the column and row heads in the order the accessible children list
    // them.
    const struct {
        const char* caption;
        std::function<std::unique_ptr<TDigitReport>()> make;
        QStringList columnHeads, rowHeads;
    } reports[] = {
        {"Totals Report", [] { return std::make_unique<TForm6>(); }, Digits(), {"", ""}},
        {"Ordinal Report", [] { return std::make_unique<TForm10>(); }, {"", "1", "2", "3"}, Digits("")},
        {"Pairs Report", [] { return std::make_unique<TForm9>(); }, Digits(""), Digits("")},
    };
    for (const auto& r : reports) {
        SCOPED_TRACE(r.caption);
        // The unique_ptr destroys each window before the next report is built, so findChild sees
        // only one grid.
        const std::unique_ptr<TDigitReport> w = r.make();
        ShowActive(w.get());
        auto* grid = w->findChild<vcl::TStringGrid*>();
        ASSERT_NE(grid, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(grid);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Table);
        EXPECT_EQ(a->text(QAccessible::Name), r.caption);
        EXPECT_FALSE(a->state().disabled);
        // The grid is readable by a screen reader but takes no keyboard focus of its own.
        EXPECT_FALSE(a->state().focusable) << "no tab stop";
        QStringList columns, rows;
        // Heads are gathered by walking every accessible child and keeping those whose role is
        // column or row header, in child order.
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface* c = a->child(i);
            if (c->role() == QAccessible::ColumnHeader) columns << c->text(QAccessible::Name);
            if (c->role() == QAccessible::RowHeader) rows << c->text(QAccessible::Name);
        }
        EXPECT_EQ(columns, r.columnHeads);
        EXPECT_EQ(rows, r.rowHeads);
        // A cell reads as the figure shown, headed by its digit.
        QAccessibleTableInterface* t = a->tableInterface();
        ASSERT_NE(t, nullptr);
        // Cell (1,1) is the first data cell past the heading row and column. Its accessible name
        // must equal the text the grid itself holds there.
        QAccessibleInterface* cell = t->cellAt(1, 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromStdString(grid->Cell(1, 1)));
        EXPECT_FALSE(cell->state().disabled);
        // The table interface describes column 1 by the same head the header children gave.
        EXPECT_EQ(t->columnDescription(1), r.columnHeads[1]);
    }
}

}  // namespace
