/*
 * PairCounts reads the ten records of "pair.dat", PairsCells lays them out as an 11 by 11 table of
 * strings with digit headings on both axes, and FormActivate puts that table in the grid on each
 * run; FormCreate fits the grid once, when the window is built.
 */
#include "analysis/Pairs.h"

#include <QLabel>

#include "rtl/SysUtils.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"

TForm9* Form9 = nullptr;

std::optional<std::array<TDigitCounts, 10>> PairCounts() {
    if (!DatabaseExists()) return std::nullopt;
    std::array<TDigitCounts, 10> counts{};
    ReadCountRecords("pair.dat", counts);
    return counts;
}

vcl::TGridCells PairsCells(const std::array<TDigitCounts, 10>& counts) {
    vcl::TGridCells cells(11, std::vector<std::string>(11));
    for (int d = 0; d <= 9; ++d) {
        cells[0][d + 1] = rtl::IntToStr(d);
        cells[d + 1][0] = rtl::IntToStr(d);
    }
    for (int r = 0; r <= 9; ++r)
        for (int c = 0; c <= 9; ++c) cells[r + 1][c + 1] = rtl::IntToStr(counts[r][c]);
    return cells;
}

TForm9::TForm9(QWidget* owner) : TDigitReport(owner, "Pairs Report", {620, 340}, "pair") {
    Label1 = new QLabel("First, find a number across the top: ", this);
    Label1->setGeometry(16, 14, 440, 18);
    Label2 = new QLabel("Then, look down the column at the number of times it has been paired with "
                        "other numbers.",
                        this);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(488, 40, 120, 120);

    StringGrid1 = AddGrid(11, 11, {16, 36, 460, 290}, 1, 1);
    AddCloseButton({508, 293, 89, 33});
    vcl::Guard([this] { FormCreate(); });
}

void TForm9::FormCreate() { StringGrid1->FitToSize(); }

void TForm9::FormActivate() {
    // Without a database the grid keeps what it showed before.
    if (const auto counts = PairCounts()) StringGrid1->SetCells(PairsCells(*counts));
}

void ShowPairsReport(QWidget* owner) { vcl::ShowModalForm(owner, Form9); }
