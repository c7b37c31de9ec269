/*
 * PositionCounts reads the three records of "order.dat", OrdinalCells turns them into an 11 by 4
 * table of strings, and FormActivate puts that table in the grid on each run; FormCreate fits the
 * grid to its size once, when the window is built.
 */
#include "analysis/Ordinal.h"

#include <QLabel>

#include "rtl/Files.h"
#include "rtl/SysUtils.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"

TForm10* Form10 = nullptr;

std::optional<std::array<TDigitCounts, 3>> PositionCounts() {
    if (!DatabaseExists() || !rtl::FileExists("order.dat")) return std::nullopt;
    std::array<TDigitCounts, 3> counts{};
    ReadCountRecords("order.dat", counts);
    return counts;
}

vcl::TGridCells OrdinalCells(const std::array<TDigitCounts, 3>& counts) {
    // Indexed [row][column]; cell [0][0] stays empty.
    vcl::TGridCells cells(11, std::vector<std::string>(4));
    for (int p = 0; p < 3; ++p) cells[0][p + 1] = rtl::IntToStr(p + 1);
    for (int d = 0; d <= 9; ++d) {
        cells[d + 1][0] = rtl::IntToStr(d);
        for (int p = 0; p < 3; ++p) cells[d + 1][p + 1] = rtl::IntToStr(counts[p][d]);
    }
    return cells;
}

TForm10::TForm10(QWidget* owner) : TDigitReport(owner, "Ordinal Report", {320, 309}, "ord") {
    Label1 = new QLabel("Number has been drawn 1st, 2nd, 3rd.", this);
    Label1->setGeometry(16, 10, 290, 18);

    StringGrid1 = AddGrid(4, 11, {16, 32, 185, 257}, 1, 1);
    AddCloseButton({216, 256, 89, 33});
    vcl::Guard([this] { FormCreate(); });
}

void TForm10::FormCreate() { StringGrid1->FitToSize(); }

void TForm10::FormActivate() {
    // With no database or no file the grid keeps what it showed before.
    if (const auto counts = PositionCounts()) StringGrid1->SetCells(OrdinalCells(*counts));
}

void ShowOrdinalReport(QWidget* owner) { vcl::ShowModalForm(owner, Form10); }
