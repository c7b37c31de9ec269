#include "analysis/Pairs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "rtl/SysUtils.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"

TForm9* Form9 = nullptr;

std::optional<std::array<TDigitCounts, 10>> PairCounts() {
    if (!DatabaseExists()) return std::nullopt;
    std::array<TDigitCounts, 10> counts{};
    TDigitCountsFile PairFile;
    PairFile.Assign("pair.dat");
    PairFile.Reset();
    for (TDigitCounts& PairRec : counts) PairFile.Read(PairRec);
    PairFile.Close();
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

TForm9::TForm9(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Pairs Report");
    setFixedSize(620, 340);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

    Label1 = new QLabel("First, find a number across the top: ", this);
    Label1->setGeometry(16, 14, 440, 18);
    Label2 = new QLabel("Then, look down the column at the number of times it has been paired with "
                        "other numbers.",
                        this);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(488, 40, 120, 120);

    StringGrid1 = new vcl::TStringGrid(11, 11, this);
    StringGrid1->setGeometry(16, 36, 460, 290);
    QFont cells("Arial");
    cells.setPointSize(8);
    StringGrid1->setFont(cells);
    StringGrid1->SetGridLineWidth(2);
    StringGrid1->SetFixed(1, 1);
    StringGrid1->SetDisplayOnly();

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(508, 293, 89, 33);
    // The window keeps the focus, so F1 reaches it.
    BitBtn1->setFocusPolicy(Qt::ClickFocus);
    BitBtn1->setAutoDefault(false);

    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    vcl::Guard([this] { FormCreate(); });
}

void TForm9::FormCreate() { StringGrid1->FitToSize(); }

void TForm9::FormActivate() {
    if (const auto counts = PairCounts()) StringGrid1->SetCells(PairsCells(*counts));
}

void TForm9::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("pair");
}

void TForm9::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || activated_) return;
    activated_ = true;
    vcl::Guard([this] { FormActivate(); });
}

void TForm9::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) activated_ = false;
}

void TForm9::keyPressEvent(QKeyEvent* event) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == this) vcl::Guard([&] { FormKeyDown(event); });
    QDialog::keyPressEvent(event);
}

void ShowPairsReport(QWidget* owner) { vcl::ShowModalForm(owner, Form9); }
