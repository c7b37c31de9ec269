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

// ---- shared by the digit reports ----

void ReadCountRecords(const char* name, std::span<TDigitCounts> records) {
    TDigitCountsFile file;
    file.Assign(name);
    file.Reset();
    for (TDigitCounts& rec : records) file.Read(rec);
    file.Close();
}

std::string ValueLabelText(const std::string& text) { return text.size() > 6 ? text.substr(0, 6) : text; }

TDigitReport::TDigitReport(QWidget* owner, const char* caption, QSize size, const char* helpKeyword)
    : vcl::TForm(owner), helpKeyword_(helpKeyword) {
    setWindowTitle(caption);
    setFixedSize(size);
    CenterOnScreen();
}

void TDigitReport::AddCloseButton(const QRect& geometry) {
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(geometry);
    // The window keeps the focus, so F1 reaches it.
    BitBtn1->setFocusPolicy(Qt::ClickFocus);
    BitBtn1->setAutoDefault(false);
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

vcl::TStringGrid* TDigitReport::AddGrid(int cols, int rows, const QRect& geometry, int fixedCols,
                                        int fixedRows) {
    auto* grid = new vcl::TStringGrid(cols, rows, this);
    grid->setGeometry(geometry);
    QFont cells("Arial");
    cells.setPointSize(8);
    grid->setFont(cells);
    grid->SetGridLineWidth(2);
    grid->SetFixed(fixedCols, fixedRows);
    grid->SetDisplayOnly();
    return grid;
}

void TDigitReport::BitBtn1Click() { close(); }

void TDigitReport::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump(helpKeyword_);
}

// ---- the totals ----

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

TForm6::TForm6(QWidget* owner) : TDigitReport(owner, "Totals Report", {607, 139}, "tot") {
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

    StringGrid1 = AddGrid(10, 2, {120, 40, 473, 53}, 0, 1);
    AddCloseButton({504, 100, 89, 33});
}

void TForm6::FormActivate() {
    StringGrid1->FitToSize();
    if (const auto counts = DigitTotals()) StringGrid1->SetCells(TotalsCells(*counts));
}

void ShowTotalsReport(QWidget* owner) { vcl::ShowModalForm(owner, Form6); }
