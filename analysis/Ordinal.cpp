#include "analysis/Ordinal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "rtl/Files.h"
#include "rtl/SysUtils.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"

TForm10* Form10 = nullptr;

std::optional<std::array<TDigitCounts, 3>> PositionCounts() {
    if (!DatabaseExists() || !rtl::FileExists("order.dat")) return std::nullopt;
    std::array<TDigitCounts, 3> counts{};
    TDigitCountsFile OrderFile;
    OrderFile.Assign("order.dat");
    OrderFile.Reset();
    for (TDigitCounts& OrderRec : counts) OrderFile.Read(OrderRec);
    OrderFile.Close();
    return counts;
}

vcl::TGridCells OrdinalCells(const std::array<TDigitCounts, 3>& counts) {
    vcl::TGridCells cells(11, std::vector<std::string>(4));
    for (int p = 0; p < 3; ++p) cells[0][p + 1] = rtl::IntToStr(p + 1);
    for (int d = 0; d <= 9; ++d) {
        cells[d + 1][0] = rtl::IntToStr(d);
        for (int p = 0; p < 3; ++p) cells[d + 1][p + 1] = rtl::IntToStr(counts[p][d]);
    }
    return cells;
}

TForm10::TForm10(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Ordinal Report");
    setFixedSize(320, 309);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

    Label1 = new QLabel("Number has been drawn 1st, 2nd, 3rd.", this);
    Label1->setGeometry(16, 10, 290, 18);

    StringGrid1 = new vcl::TStringGrid(4, 11, this);
    StringGrid1->setGeometry(16, 32, 185, 257);
    QFont cells("Arial");
    cells.setPointSize(8);
    StringGrid1->setFont(cells);
    StringGrid1->SetGridLineWidth(2);
    StringGrid1->SetFixed(1, 1);
    StringGrid1->SetDisplayOnly();

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(216, 256, 89, 33);
    // The window keeps the focus, so F1 reaches it.
    BitBtn1->setFocusPolicy(Qt::ClickFocus);
    BitBtn1->setAutoDefault(false);

    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    vcl::Guard([this] { FormCreate(); });
}

void TForm10::FormCreate() { StringGrid1->FitToSize(); }

void TForm10::FormActivate() {
    if (const auto counts = PositionCounts()) StringGrid1->SetCells(OrdinalCells(*counts));
}

void TForm10::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("ord");
}

void TForm10::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || activated_) return;
    activated_ = true;
    vcl::Guard([this] { FormActivate(); });
}

void TForm10::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) activated_ = false;
}

void TForm10::keyPressEvent(QKeyEvent* event) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == this) vcl::Guard([&] { FormKeyDown(event); });
    QDialog::keyPressEvent(event);
}

void ShowOrdinalReport(QWidget* owner) { vcl::ShowModalForm(owner, Form10); }
