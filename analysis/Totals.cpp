/*
 * Counts how often each digit 0 to 9 was drawn, in any position, across all stored draws. The
 * totals go into the "Totals Report" grid, with the digits in row 0 and their counts in row 1
 * below them, filled each time the window activates.
 */
#include "analysis/Totals.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "rtl/SysUtils.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"

TForm6* Form6 = nullptr;

std::optional<TDigitCounts> DigitTotals() {
    // Without a database there are no totals, and the grid keeps its cells.
    if (!DatabaseExists()) return std::nullopt;
    TDigitCounts count{};
    for (const TDrawRecord& DrawRec : ReadDraws())
        for (std::int32_t d : {DrawRec.Digit1, DrawRec.Digit2, DrawRec.Digit3})
            if (d >= 0 && d <= 9) ++count[d];
    return count;
}

vcl::TGridCells TotalsCells(const TDigitCounts& counts) {
    // Column d holds the digit over its count, so counts[3] = 42 puts "3" above "42" in column 3.
    vcl::TGridCells cells(2);
    for (int d = 0; d <= 9; ++d) {
        cells[0].push_back(rtl::IntToStr(d));
        cells[1].push_back(rtl::IntToStr(counts[d]));
    }
    return cells;
}

TForm6::TForm6(QWidget* owner) : TDigitReport(owner, "Totals Report", {607, 139}, "tot") {
    Label1 = new QLabel("Lottery Numbers: ", this);
    Label1->setFont(vcl::PixelFont("Arial", 16, vcl::fsBold));  // 12 point
    Label1->setGeometry(120, 12, 300, 22);

    Label2 = new QLabel(" #Times Picked: ", this);
    Label2->setFont(vcl::PixelFont("Arial", 11, vcl::fsBold));  // 8 point
    Label2->setWordWrap(true);
    Label2->setGeometry(16, 66, 96, 26);

    StringGrid1 = AddGrid(10, 2, {120, 40, 473, 53}, 0, 1);
    AddCloseButton({504, 100, 89, 33});
}

void TForm6::FormActivate() {
    // The grid is fitted to its size first, whether or not there are totals to show.
    StringGrid1->FitToSize();
    if (const auto counts = DigitTotals()) StringGrid1->SetCells(TotalsCells(*counts));
}

void ShowTotalsReport(QWidget* owner) { vcl::ShowModalForm(owner, Form6); }
