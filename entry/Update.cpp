#include "entry/Update.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "entry/MonthLength.h"
#include "store/Rebuild.h"
#include "vcl/Accessible.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "vcl/ListBox.h"
#include "vcl/ListLines.h"
#include "vcl/SpinEdit.h"
#include "win/Host.h"

TForm14* Form14 = nullptr;
std::int32_t SelectedIndex = 0;

// ---- without widgets ----

std::vector<std::string> DrawListInFileOrder() {
    const TDraws draws = ReadDraws();
    KeepDigits(draws);
    std::vector<std::string> lines;
    lines.reserve(draws.size());
    for (std::size_t i = 0; i < draws.size(); ++i) {
        DrawDates[i] = draws[i].DrawDate;
        lines.push_back(DrawListLine(draws[i]));
    }
    return lines;
}

TDrawRecord ReadDrawRecord(std::int32_t index) {
    const TDrawRecord rec = ReadDraw(index);
    // A line of the list always lies within the tables.
    DrawDates[index] = rec.DrawDate;
    Digits1[index] = rec.Digit1;
    Digits2[index] = rec.Digit2;
    Digits3[index] = rec.Digit3;
    return rec;
}

// ---- TForm14 ----

namespace {

vcl::TSpinEdit* MakeSpinEdit(QWidget* parent, int left, int top, int width, int min, int max,
                             int maxLength) {
    return vcl::NewSpinEdit(parent, QRect(left, top, width, 22), min, max, maxLength);
}

// A sunken panel with its caption at the top left.
QFrame* MakePanel(QWidget* parent, const QRect& place, const char* caption, QLabel*& label) {
    auto* p = new QFrame(parent);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setGeometry(place);
    label = new QLabel(caption, p);
    label->move(8, 4);
    label->adjustSize();
    return p;
}

int SelectedRow(const QListWidget* list) {
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

}  // namespace

TForm14::TForm14(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("Correct It!");
    setFixedSize(394, 326);
    setFont(vcl::PixelFont("System", 13));
    CenterOnScreen();

    Label3 = new QLabel("First, select an entry in the database:", this);
    Label3->move(8, 8);
    Label3->setFont(vcl::PixelFont("Arial", 11));
    Label3->setStyleSheet("color: black;");
    Label3->adjustSize();

    ListBox1 = vcl::NewListBox(this, QRect(8, 32, 185, 289), 16);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->viewport()->installEventFilter(this);
    vcl::NameByLabels(ListBox1, {Label3});

    Label4 = new QLabel(
        "Next, make your changes to the entry and draw date as necessary. Click Re-Enter when "
        "complete.",
        this);
    Label4->setGeometry(232, 32, 126, 56);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setFont(vcl::PixelFont("Arial", 11));
    Label4->setStyleSheet("color: black;");

    // The digit fields stand at 224, 120; 280, 120 and 328, 120 of the window.
    Panel1 = MakePanel(this, QRect(208, 96, 177, 65), "Change Entry", Label1);
    SpinEdit1 = MakeSpinEdit(Panel1, 16, 24, 49, 0, 9, 1);
    SpinEdit2 = MakeSpinEdit(Panel1, 72, 24, 41, 0, 9, 1);
    SpinEdit3 = MakeSpinEdit(Panel1, 120, 24, 41, 0, 9, 1);

    Panel2 = MakePanel(this, QRect(208, 168, 177, 65), "Change Date", Label2);
    SpinEdit4 = MakeSpinEdit(Panel2, 8, 24, 41, 1, 12, 2);
    SpinEdit5 = MakeSpinEdit(Panel2, 56, 24, 41, 1, 31, 2);
    SpinEdit6 = MakeSpinEdit(Panel2, 104, 24, 57, 1900, 2500, 4);

    Button1 = new QPushButton("&Re-Enter ", this);
    Button1->setGeometry(248, 248, 89, 33);
    Button1->setFont(vcl::PixelFont("Arial", 13));
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(248, 288, 89, 33);
    // Neither button is a tab stop; a click still takes the focus, so the
    // field being edited is pulled into range before "Re-Enter" reads it.
    for (QPushButton* b : {Button1, BitBtn1}) {
        b->setFocusPolicy(Qt::ClickFocus);
        b->setAutoDefault(false);
    }

    vcl::NameByLabels(SpinEdit1, {Label1}, "first digit");
    vcl::NameByLabels(SpinEdit2, {Label1}, "second digit");
    vcl::NameByLabels(SpinEdit3, {Label1}, "third digit");
    vcl::NameByLabels(SpinEdit4, {Label2}, "month");
    vcl::NameByLabels(SpinEdit5, {Label2}, "day");
    vcl::NameByLabels(SpinEdit6, {Label2}, "year");

    setTabOrder(SpinEdit1, SpinEdit2);
    setTabOrder(SpinEdit2, SpinEdit3);
    setTabOrder(SpinEdit3, ListBox1);
    setTabOrder(ListBox1, SpinEdit4);
    setTabOrder(SpinEdit4, SpinEdit5);
    setTabOrder(SpinEdit5, SpinEdit6);
    SpinEdit1->setFocus();

    vcl::Connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
    vcl::Connect(ListBox1, &QListWidget::itemClicked, this, [this] { LineClicked(); });
    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    vcl::Connect(SpinEdit1, &vcl::TSpinEdit::KeyDown, this, [this](QKeyEvent* e) { SpinEdit1KeyDown(e); });
    vcl::Connect(SpinEdit2, &vcl::TSpinEdit::KeyDown, this, [this](QKeyEvent* e) { SpinEdit2KeyDown(e); });
    vcl::Connect(SpinEdit3, &vcl::TSpinEdit::KeyDown, this, [this](QKeyEvent* e) { SpinEdit3KeyDown(e); });

    vcl::Guard([this] { FormCreate(); });
}

void TForm14::SetDateFields(rtl::TDateTime date) {
    int year, month, day;
    rtl::DecodeDate(date, year, month, day);
    // The day limit first, so the day is pulled into the right range.
    SpinEdit5->SetMaxValue(MonthLength(year, month));
    SpinEdit4->SetValue(month);
    SpinEdit5->SetValue(day);
    SpinEdit6->SetValue(year);
}

void TForm14::ShowDrawList() {
    // Cleared before the read, so a failing read leaves it empty.
    ListBox1->clear();
    vcl::FillDrawList(ListBox1, DrawListInFileOrder());
}

void TForm14::FormCreate() {
    SpinEdit1->SetValue(0);
    SpinEdit2->SetValue(0);
    SpinEdit3->SetValue(0);
    SetDateFields(rtl::Date());
}

void TForm14::FormActivate() {
    // Without a database the list stays empty.
    if (!DatabaseExists()) return;
    ShowDrawList();
}

void TForm14::ListBox1Click() {
    const int row = SelectedRow(ListBox1);
    if (row < 0) return;
    SelectedIndex = row;
    const TDrawRecord rec = ReadDrawRecord(SelectedIndex);
    SpinEdit1->SetValue(rec.Digit1);
    SpinEdit2->SetValue(rec.Digit2);
    SpinEdit3->SetValue(rec.Digit3);
    SetDateFields(DrawDates[SelectedIndex]);
}

void TForm14::Button1Click() {
    if (SelectedRow(ListBox1) < 0) return;
    TDrawRecord rec;
    // The fields as they stand: a date the calendar lacks raises
    // "Invalid argument to date encode" before anything is written.
    rec.DrawDate = rtl::EncodeDate(SpinEdit6->Value(), SpinEdit4->Value(), SpinEdit5->Value());
    rec.Digit1 = SpinEdit1->Value();
    rec.Digit2 = SpinEdit2->Value();
    rec.Digit3 = SpinEdit3->Value();
    RewriteDraw(SelectedIndex, rec);
    ShowDrawList();
    // The sub-menu's activation handler does not run again when this
    // window closes, so it follows this signal to refresh its list.
    vcl::EmitRelayed(this, &TForm14::DrawsChanged);
    win::SetScreenCursor(win::TCursor::crHourGlass);
    SpinEdit1->SetValue(0);
    SpinEdit2->SetValue(0);
    SpinEdit3->SetValue(0);
    RebuildStatistics();
    SpinEdit1->setFocus();
}

void TForm14::SpinEdit1KeyDown(QKeyEvent* event) { vcl::HelpOnKey(event, "correct"); }
void TForm14::SpinEdit2KeyDown(QKeyEvent* event) { vcl::HelpOnKey(event, "correct"); }
void TForm14::SpinEdit3KeyDown(QKeyEvent* event) { vcl::HelpOnKey(event, "correct"); }

void TForm14::SelectionChanged() {
    // Clearing the list also changes the selection; only a selected line
    // loads a record.
    if (SelectedRow(ListBox1) < 0) return;
    loadedOnPress_ = true;
    ListBox1Click();
}

void TForm14::LineClicked() {
    // A click on the line already selected loads it again; a click that
    // changed the selection has loaded it already.
    const bool loaded = loadedOnPress_;
    loadedOnPress_ = false;
    if (!loaded) ListBox1Click();
}

bool TForm14::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonPress)
        loadedOnPress_ = false;
    return vcl::TForm::eventFilter(watched, event);
}

void ShowCorrectionWindow(QWidget* owner, const std::function<void(TForm14&)>& prepare) {
    vcl::ShowModalForm(owner, Form14, prepare);
}
