// The ordinal report: "order.dat" by digit and position.
#include <QPushButton>

#include "analysis/DigitReportFixture.h"
#include "analysis/Ordinal.h"
#include "store/Rebuild.h"

namespace {

using Cells = vcl::TGridCells;
using Row = std::vector<std::string>;

// Reads the grid row by row. TStringGrid::Cell takes the column first and the row second.
Cells GridCells(const vcl::TStringGrid* g) {
    Cells out(g->RowCount(), Row(g->ColCount()));
    for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c) out[r][c] = g->Cell(c, r);
    return out;
}

// The expected cells: the headers, then for digit d its three counts.
Cells Expected(const std::vector<Row>& counts) {
    // The header row: an empty corner, then the positions 1, 2 and 3.
    Cells cells = {{"", "1", "2", "3"}};
    for (int d = 0; d <= 9; ++d) {
        Row row = {std::to_string(d)};
        row.insert(row.end(), counts[d].begin(), counts[d].end());
        cells.push_back(row);
    }
    return cells;
}

class OrdinalTest : public test::DigitReportTest {};

TEST_F(OrdinalTest, CountsByPositionFromTheRebuild) {
    struct Case {
        const char* name;
        std::vector<test::Draw> draws;
        std::vector<Row> counts;  // by digit: first, second, third
    };
    const Row none = {"0", "0", "0"};
    // Across (1, 2, 3) and (3, 4, 5), digit 3 is drawn first once and third once, so its row is 1,
    // 0, 1.
    const Case cases[] = {
        {"(1, 2, 3) then (3, 4, 5)",
         {{2003, 3, 7, 1, 2, 3}, {2003, 3, 8, 3, 4, 5}},
         {none, {"1", "0", "0"}, {"0", "1", "0"}, {"1", "0", "1"}, {"0", "1", "0"}, {"0", "0", "1"}, none, none,
          none, none}},
        {"one draw (3, 3, 7)",
         {{2003, 3, 7, 3, 3, 7}},
         {none, none, none, {"1", "1", "0"}, none, none, none, {"0", "0", "1"}, none, none}},
    };
    for (const Case& c : cases) {
        test::WriteDatabase(DataFileName, c.draws);
        // The report reads "order.dat" as written by the rebuild from the database, not the
        // database itself.
        RebuildStatistics();
        const auto counts = PositionCounts();
        ASSERT_TRUE(counts.has_value()) << c.name;
        EXPECT_EQ(OrdinalCells(*counts), Expected(c.counts)) << c.name;
    }
}

TEST_F(OrdinalTest, TheWindowShowsTheGrid) {
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 2, 3}, {2003, 3, 8, 3, 4, 5}});
    RebuildStatistics();
    TForm10 w;
    EXPECT_EQ(w.windowTitle(), "Ordinal Report");
    EXPECT_EQ(w.size(), QSize(320, 309));
    EXPECT_EQ(test::Text(w.Label1), "Number has been drawn 1st, 2nd, 3rd.");
    // Fitted once, at creation: 185 x 257 in four columns and eleven rows.
    const vcl::TStringGrid* g = w.StringGrid1;
    EXPECT_EQ(g->size(), QSize(185, 257));
    EXPECT_EQ(g->DefaultColWidth(), 44);
    EXPECT_EQ(g->DefaultRowHeight(), 21);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(g->FixedCols(), 1);
    EXPECT_EQ(g->selectionMode(), QAbstractItemView::NoSelection) << "display only";
    // Before it is shown the grid has its 11 by 4 size but every cell is empty, headers included.
    EXPECT_EQ(GridCells(g), Cells(11, Row(4))) << "no headers before the content";
    w.show();
    EXPECT_EQ(GridCells(g), OrdinalCells(*PositionCounts()));
    // Column 1 is the first position and row 4 is digit 3.
    EXPECT_EQ(g->Cell(1, 4), "1");  // the 3 drawn first once
    EXPECT_EQ(g->Cell(0, 0), "");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OrdinalTest, MissingFilesLeaveTheGridEmpty) {
    // PositionCounts needs both the database and "order.dat". A missing "order.dat" is not
    // reported here, so the grid simply stays empty.
    test::WriteFile("order.dat", test::CountRecords({{1}, {2}, {3}}));
    EXPECT_FALSE(PositionCounts().has_value()) << "no database";
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 2, 3}});
    EXPECT_TRUE(PositionCounts().has_value());
    rtl::DeleteFile("order.dat");
    EXPECT_FALSE(PositionCounts().has_value()) << "no order.dat";
    TForm10 w;
    w.show();
    EXPECT_EQ(GridCells(w.StringGrid1), Cells(11, Row(4)));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OrdinalTest, AShortFileIsAReadError) {
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 2, 3}});
    // A file of three records reads, as the previous test shows, so one of two records ends early.
    test::WriteFile("order.dat", test::CountRecords({{1}, {2}}));
    TForm10 w;
    w.show();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Read beyond end of file."});
    EXPECT_EQ(GridCells(w.StringGrid1), Cells(11, Row(4)));
}

TEST_F(OrdinalTest, HelpAndLauncher) {
    {
        TForm10 w;
        ShowActive(&w);
        // Alt+F1 opens "ord"; F3 opens nothing.
        QTest::keyClick(&w, Qt::Key_F1, Qt::AltModifier);
        QTest::keyClick(&w, Qt::Key_F3);
        EXPECT_EQ(help, std::vector<std::string>{"ord"});
    }
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 9, 9, 9}});
    RebuildStatistics();
    std::string third;
    // Column 3 is the third position and row 10 is digit 9. One draw of 9, 9, 9 puts one 9 there.
    Launch(&ShowOrdinalReport, Form10, [&](TForm10& w) { third = w.StringGrid1->Cell(3, 10); });
    EXPECT_EQ(third, "1");
}

}  // namespace
