// The totals report: counts per digit, the grid and its wiring.
#include <QPushButton>

#include "analysis/DigitReportFixture.h"
#include "analysis/Totals.h"
#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "vcl/Guard.h"

namespace {

using Cells = vcl::TGridCells;
using Row = std::vector<std::string>;

// The header row every expected grid starts with: the ten digits in column order, so a count's
// column is its digit.
const Row kDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Copies the grid row by row; Cell takes the column first, so out[r][c] holds Cell(c, r), and a
// grid never filled compares equal to a Cells of blank strings.
Cells GridCells(const vcl::TStringGrid* g) {
    Cells out(g->RowCount(), Row(g->ColCount()));
    for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c) out[r][c] = g->Cell(c, r);
    return out;
}

class TotalsTest : public test::DigitReportTest {};

TEST_F(TotalsTest, CountsEveryDrawnDigit) {
    struct Case {
        const char* name;
        std::vector<test::Draw> draws;
        Row counts;
    };
    // Worked cases: in the first, 3 appears in both draws and gives "2"; in the third, 10, -1 and
    // 99 fall outside the ten columns, which leaves one 0 and two 9s.
    const Case cases[] = {
        {"(1, 2, 3) then (3, 4, 5)",
         {{2003, 3, 7, 1, 2, 3}, {2003, 3, 8, 3, 4, 5}},
         {"0", "1", "1", "2", "1", "1", "0", "0", "0", "0"}},
        {"one draw (3, 3, 7)", {{2003, 3, 7, 3, 3, 7}}, {"0", "0", "0", "2", "0", "0", "0", "1", "0", "0"}},
        {"digits outside 0 to 9 count nowhere",
         {{2003, 3, 7, 10, -1, 9}, {2003, 3, 8, 0, 9, 99}},
         {"1", "0", "0", "0", "0", "0", "0", "0", "0", "2"}},
        {"an empty database gives ten zeros", {}, Row(10, "0")},
    };
    for (const Case& c : cases) {
        // Each case overwrites the one database file, so no counts carry over from the case
        // before.
        test::WriteDatabase(DataFileName, c.draws);
        const auto counts = DigitTotals();
        // A database that exists, even with no draws, gives counts; only a missing one gives none.
        ASSERT_TRUE(counts.has_value()) << c.name;
        EXPECT_EQ(TotalsCells(*counts), (Cells{kDigits, c.counts})) << c.name;
    }
}

TEST_F(TotalsTest, ACountOfAThousandOrMoreIsShownWhole) {
    // 400 draws of 7, 7, 7 put 1200 into digit 7's counter, and the cell must read "1200" with no
    // separator and nothing cut off.
    std::vector<test::Draw> draws(400, {2003, 3, 7, 7, 7, 7});
    test::WriteDatabase(DataFileName, draws);
    const auto counts = DigitTotals();
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ((*counts)[7], 1200);
    EXPECT_EQ(TotalsCells(*counts)[1][7], "1200");
}

TEST_F(TotalsTest, WithoutADatabaseTheGridStaysEmpty) {
    // No database was written, so there are no counts and the window shows its two blank rows
    // without a message.
    EXPECT_FALSE(DigitTotals().has_value());
    TForm6 w;
    w.show();
    EXPECT_EQ(GridCells(w.StringGrid1), Cells(2, Row(10)));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TotalsTest, TheWindowShowsTheCountsUnderTheDigits) {
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 2, 3}, {2003, 3, 8, 3, 4, 5}});
    TForm6 w;
    EXPECT_EQ(w.windowTitle(), "Totals Report");
    EXPECT_EQ(w.size(), QSize(607, 139));
    EXPECT_EQ(test::Text(w.Label1), "Lottery Numbers: ");
    EXPECT_EQ(test::Text(w.Label2), " #Times Picked: ");
    w.show();
    EXPECT_EQ(GridCells(w.StringGrid1),
              (Cells{kDigits, {"0", "1", "1", "2", "1", "1", "0", "0", "0", "0"}}));
    // The grid, fitted at showing: 473 x 53 in ten columns and two rows.
    const vcl::TStringGrid* g = w.StringGrid1;
    EXPECT_EQ(g->size(), QSize(473, 53));
    EXPECT_EQ(g->DefaultColWidth(), 45);
    EXPECT_EQ(g->DefaultRowHeight(), 24);
    EXPECT_EQ(g->GridLineWidth(), 2);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(g->FixedCols(), 0);
    EXPECT_FALSE(g->isEnabled());
    EXPECT_EQ(g->FixedColor(), vcl::clBtnShadow);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TotalsTest, AFailingReadShowsTheErrorAndNoCounts) {
    test::WriteDatabase(DataFileName, test::SampleDraws(3));
    // The open of the database fails with access denied, so the window reports it once and keeps
    // the grid blank.
    rtl::faults::FailOpen(DataFileName, EACCES);
    TForm6 w;
    w.show();
    EXPECT_EQ(Shown(), std::vector<std::string>{"File access denied."});
    EXPECT_EQ(GridCells(w.StringGrid1), Cells(2, Row(10)));
}

TEST_F(TotalsTest, MoreDrawsThanADatabaseHoldsAreRefused) {
    // One draw past MaxDraws makes the count throw instead of returning counts or none.
    test::WriteDatabase(DataFileName, test::SampleDraws(MaxDraws + 1));
    EXPECT_THROW(DigitTotals(), rtl::EInOutError);
}

TEST_F(TotalsTest, HelpFromTheWindowAndCloseButton) {
    TForm6 w;
    ShowActive(&w);
    // The Close button does not take the focus from the window.
    EXPECT_TRUE(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == &w);
    QTest::keyClick(&w, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(&w, Qt::Key_F2);
    // Of the two keys pressed, one help request is recorded, for "tot".
    EXPECT_EQ(help, std::vector<std::string>{"tot"});
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(TotalsTest, TheLauncherSetsAndClearsTheInstance) {
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 9, 9, 9}});
    std::string nines;
    // The launcher runs the callback on the instance it has set in Form6; one draw of 9, 9, 9 puts
    // "3" under digit 9.
    Launch(&ShowTotalsReport, Form6, [&](TForm6& w) { nines = w.StringGrid1->Cell(9, 1); });
    EXPECT_EQ(nines, "3");
}

}  // namespace
