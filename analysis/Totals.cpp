#include "analysis/Totals.h"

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

TForm6* Form6 = nullptr;

std::optional<TDigitCounts> DigitTotals() {
    if (!DatabaseExists()) return std::nullopt;
    TDigitCounts count{};
    TDrawFile DrawFile;
    TDrawRecord DrawRec;
    const std::int64_t n = OpenDrawFile(DrawFile);
    for (std::int64_t i = 0; i < n; ++i) {
        DrawFile.Read(DrawRec);
        for (std::int32_t d : {DrawRec.Digit1, DrawRec.Digit2, DrawRec.Digit3})
            if (d >= 0 && d <= 9) ++count[d];
    }
    DrawFile.Close();
    return count;
}

vcl::TGridCells TotalsCells(const TDigitCounts& counts) {
    vcl::TGridCells cells(2);
    for (int d = 0; d <= 9; ++d) {
        cells[0].push_back(rtl::IntToStr(d));
        cells[1].push_back(rtl::IntToStr(counts[d]));
    }
    return cells;
}

TForm6::TForm6(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Totals Report");
    setFixedSize(607, 139);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

    Label1 = new QLabel("Lottery Numbers: ", this);
    QFont title("Arial");
    title.setPointSize(12);
    title.setBold(true);
    Label1->setFont(title);
    Label1->setGeometry(120, 12, 300, 22);

    Label2 = new QLabel(" #Times Picked: ", this);
    QFont side("Arial");
    side.setPointSize(8);
    side.setBold(true);
    Label2->setFont(side);
    Label2->setWordWrap(true);
    Label2->setGeometry(16, 66, 96, 26);

    StringGrid1 = new vcl::TStringGrid(10, 2, this);
    StringGrid1->setGeometry(120, 40, 473, 53);
    QFont cells("Arial");
    cells.setPointSize(8);
    StringGrid1->setFont(cells);
    StringGrid1->SetGridLineWidth(2);
    StringGrid1->SetFixed(0, 1);
    StringGrid1->SetDisplayOnly();

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(504, 100, 89, 33);
    // The window keeps the focus, so F1 reaches it.
    BitBtn1->setFocusPolicy(Qt::ClickFocus);
    BitBtn1->setAutoDefault(false);

    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TForm6::FormActivate() {
    StringGrid1->FitToSize();
    if (const auto counts = DigitTotals()) StringGrid1->SetCells(TotalsCells(*counts));
}

void TForm6::BitBtn1Click() { close(); }

void TForm6::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("tot");
}

void TForm6::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || activated_) return;
    activated_ = true;
    vcl::Guard([this] { FormActivate(); });
}

void TForm6::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) activated_ = false;
}

void TForm6::keyPressEvent(QKeyEvent* event) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == this) vcl::Guard([&] { FormKeyDown(event); });
    QDialog::keyPressEvent(event);
}

void ShowTotalsReport(QWidget* owner) { vcl::ShowModalForm(owner, Form6); }
