// The pairs report: the matrix of "pair.dat".
#include <QPushButton>

#include "analysis/DigitReportFixture.h"
#include "analysis/Pairs.h"
#include "store/Rebuild.h"

namespace {

using Cells = vcl::TGridCells;
using Row = std::vector<std::string>;

Cells GridCells(const vcl::TStringGrid* g) {
    Cells out(g->RowCount(), Row(g->ColCount()));
    for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c) out[r][c] = g->Cell(c, r);
    return out;
}

class PairsTest : public test::DigitReportTest {};

TEST_F(PairsTest, TheMatrixOfTheRebuild) {
    // (5, 5, 1), (5, 2, 2), (0, 0, 0).
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 5, 5, 1}, {2003, 3, 8, 5, 2, 2}, {2003, 3, 9, 0, 0, 0}});
    RebuildStatistics();
    const auto counts = PairCounts();
    ASSERT_TRUE(counts.has_value());
    Cells expected(11, Row(11, "0"));
    expected[0][0] = "";
    for (int d = 0; d <= 9; ++d) expected[0][d + 1] = expected[d + 1][0] = std::to_string(d);
    auto at = [&](int r, int c) -> std::string& { return expected[r + 1][c + 1]; };
    at(0, 0) = "3";
    at(2, 2) = "1";
    at(5, 5) = "1";
    at(1, 5) = at(5, 1) = "2";
    at(2, 5) = at(5, 2) = "2";
    EXPECT_EQ(PairsCells(*counts), expected);
}

TEST_F(PairsTest, ACountOfAThousandOrMoreIsShownWhole) {
    // Each of the 400 draws of 7, 7, 7 adds three 7-7 pairs, making 1200. Row and column 8 hold
    // digit 7 because of the header row and column.
    test::WriteDatabase(DataFileName, std::vector<test::Draw>(400, {2003, 3, 7, 7, 7, 7}));
    RebuildStatistics();
    const auto counts = PairCounts();
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(PairsCells(*counts)[8][8], "1200");
}

TEST_F(PairsTest, TheWindowShowsTheGrid) {
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 2, 3}, {2003, 3, 8, 3, 4, 5}});
    RebuildStatistics();
    TForm9 w;
    EXPECT_EQ(w.windowTitle(), "Pairs Report");
    EXPECT_EQ(w.size(), QSize(620, 340));
    EXPECT_EQ(test::Text(w.Label1), "First, find a number across the top: ");
    EXPECT_EQ(test::Text(w.Label2),
              "Then, look down the column at the number of times it has been paired with other numbers.");
    EXPECT_TRUE(w.Label2->wordWrap());
    const vcl::TStringGrid* g = w.StringGrid1;
    EXPECT_EQ(g->size(), QSize(460, 290));
    EXPECT_EQ(g->DefaultColWidth(), 40);
    EXPECT_EQ(g->DefaultRowHeight(), 24);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(g->FixedCols(), 1);
    w.show();
    EXPECT_EQ(GridCells(g), PairsCells(*PairCounts()));
    // Column 4 is digit 3 and row 2 is digit 1. The count is 1 because only (1, 2, 3) holds both.
    EXPECT_EQ(g->Cell(4, 2), "1");  // 1 and 3 drawn together once
    EXPECT_EQ(g->Cell(2, 4), "1");
    EXPECT_EQ(g->Cell(4, 4), "0");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PairsTest, AMissingPairsFileIsAnErrorOnlyWithADatabase) {
    // With no database there are no counts and no message. With a database but no "pair.dat",
    // showing the window reports "File not found." and leaves all 11 by 11 cells empty.
    EXPECT_FALSE(PairCounts().has_value());
    {
        TForm9 w;
        w.show();
        EXPECT_TRUE(messages.shown.empty());
    }
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 2, 3}});
    TForm9 w;
    w.show();
    EXPECT_EQ(Shown(), std::vector<std::string>{"File not found."});
    EXPECT_EQ(GridCells(w.StringGrid1), Cells(11, Row(11)));
}

TEST_F(PairsTest, AShortFileIsAReadError) {
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 2, 3}});
    // Nine records are short, so showing the window reports the end-of-file error.
    test::WriteFile("pair.dat", test::CountRecords(std::vector<TDigitCounts>(9)));
    TForm9 w;
    w.show();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Read beyond end of file."});
    EXPECT_EQ(GridCells(w.StringGrid1), Cells(11, Row(11)));
}

TEST_F(PairsTest, HelpAndLauncher) {
    {
        TForm9 w;
        ShowActive(&w);
        QTest::keyClick(&w, Qt::Key_F1);
        QTest::keyClick(&w, Qt::Key_1);
        EXPECT_EQ(help, std::vector<std::string>{"pair"});
    }
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 9, 9, 9}});
    RebuildStatistics();
    std::string nines;
    // Cell (10, 10) is 9 with 9. One draw of 9, 9, 9 holds three such pairs.
    Launch(&ShowPairsReport, Form9, [&](TForm9& w) { nines = w.StringGrid1->Cell(10, 10); });
    EXPECT_EQ(nines, "3");
}

}  // namespace
