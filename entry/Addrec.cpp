#include "entry/Addrec.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include "entry/MonthLength.h"
#include "rtl/DateTime.h"
#include "store/AddDraw.h"
#include "store/Draws.h"
#include "vcl/Accessible.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "vcl/SpinEdit.h"
#include "win/Host.h"
#include "win/IniFiles.h"
#include "win/SettingsFiles.h"

TForm13* Form13 = nullptr;

// ---- date rules ----

namespace {
CalendarDate FirstOfNextMonth(const CalendarDate& d) {
    return d.month == 12 ? CalendarDate{d.year + 1, 1, 1} : CalendarDate{d.year, d.month + 1, 1};
}
}  // namespace

CalendarDate NextCalendarDay(const CalendarDate& d) {
    if (d.day >= MonthLength(d.year, d.month)) return FirstOfNextMonth(d);
    CalendarDate next{d.year, d.month, d.day + 1};
    // 29 February of a century year the Gregorian calendar does not count
    // as a leap year.
    if (!rtl::IsValidDate(next.year, next.month, next.day)) return FirstOfNextMonth(d);
    return next;
}

CalendarDate MonthStepForward(const CalendarDate& d) { return FirstOfNextMonth(d); }

CalendarDate MonthStepBack(const CalendarDate& d) {
    if (d.month == 1) return {d.year - 1, 12, d.day};
    const int month = d.month - 1;
    return {d.year, month, month == 2 ? 28 : MonthLength(d.year, month)};
}

const char* MonthName(int month) {
    static constexpr const char* kNames[12] = {"January", "February", "March",     "April",
                                               "May",     "June",     "July",      "August",
                                               "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

// ---- the notify option ----

namespace {
constexpr const char* kQCheck = "QCheck";
}  // namespace

bool ReadQCheck() {
    return win::TIniFile(win::ProductIniName).ReadInteger(win::ProductIniSection, kQCheck, 1) != 0;
}

void WriteQCheck(bool on) {
    win::TIniFile(win::ProductIniName).WriteInteger(win::ProductIniSection, kQCheck, on ? 1 : 0);
}

void LoadQCheck() {
    if (!Form13) return;
    QCheckBox* box = Form13->CheckBox1;
    // Errors while loading, the read or the save a change sets off, are
    // ignored: the box keeps the state it reached.
    try {
        const bool on = ReadQCheck();
        if (box->isChecked() == on) return;
        {
            QSignalBlocker quiet(box);
            box->setChecked(on);
        }
        Form13->CheckBox1Click();
    } catch (const std::exception&) {
    }
}

void SaveQCheck() {
    if (Form13) WriteQCheck(Form13->CheckBox1->isChecked());
}

// ---- calendar routines ----

void ShowMonthName() {
    if (Form13) Form13->Panel2->setText(MonthName(Form13->CalendarDay().month));
}

void AdvanceCalendarDay() {
    if (!Form13) return;
    const CalendarDate from = Form13->CalendarDay();
    const CalendarDate to = NextCalendarDay(from);
    if (!rtl::IsValidDate(to.year, to.month, to.day)) return;  // past 31 December 9999
    Form13->SetCalendarDay(to);
    if (to.month == from.month) return;
    if (to.year != from.year) Form13->ShowYear(to.year);
    ShowMonthName();
}

// ---- TClickLabel ----

void TClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit Click();
}

void TClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The release that ends a double-click is no click of its own (the
    // base class would take the event as a press).
    pressed_ = false;
    event->accept();
    if (event->button() == Qt::LeftButton) emit DblClick();
}

// ---- TForm13 ----

TForm13::TForm13(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("Add Winning Entries");
    setFixedSize(579, 316);

    auto makeDigit = [this](int left) {
        auto* e = vcl::NewSpinEdit(this, QRect(left, 32, 41, 26), 0, 9, 1);
        e->SetValue(0);
        return e;
    };
    SpinEdit1 = makeDigit(24);
    SpinEdit2 = makeDigit(80);
    SpinEdit3 = makeDigit(136);
    // No label stands beside the digit fields.
    vcl::NameByLabels(SpinEdit1, {}, "First digit");
    vcl::NameByLabels(SpinEdit2, {}, "Second digit");
    vcl::NameByLabels(SpinEdit3, {}, "Third digit");
    Button1 = new QPushButton("&Enter Entry", this);
    Button1->setGeometry(24, 80, 153, 33);
    Button1->setAutoDefault(false);

    CheckBox1 = new QCheckBox(this);
    CheckBox1->setGeometry(6, 251, 9, 9);
    CheckBox1->setStyleSheet("QCheckBox::indicator { width: 9px; height: 9px; }");
    CheckBox1->setFocusPolicy(Qt::ClickFocus);
    Label1 = new TClickLabel("Notify me if an entry matches one", this);
    Label1->setGeometry(18, 246, 234, 17);
    Label2 = new TClickLabel("of the Computer Choices", this);
    Label2->setGeometry(18, 264, 234, 17);
    for (QLabel* l : {Label1, Label2}) l->setStyleSheet("color: blue; font-weight: bold;");
    // The box has no caption of its own: the two labels beside it are it.
    vcl::NameByLabels(CheckBox1, {Label1, Label2});

    Label4 = new QLabel("Draw Date", this);
    Label4->setGeometry(270, 6, 200, 30);
    Label4->setFont(vcl::PixelFont("MS Sans Serif", 20));
    Label4->setStyleSheet("color: blue;");

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(254, 40, 315, 233);
    SpinButton1 = new vcl::TSpinButton(Panel1);
    SpinButton1->setGeometry(8, 8, 20, 25);
    vcl::NameByLabels(SpinButton1, {Label4}, "month");
    vcl::NameByLabels(SpinButton1->UpButton(), {Label4}, "next month");
    vcl::NameByLabels(SpinButton1->DownButton(), {Label4}, "previous month");
    Panel2 = new QLabel(Panel1);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setGeometry(32, 8, 275, 25);
    Calendar1 = new QCalendarWidget(Panel1);
    Calendar1->setGeometry(8, 40, 299, 161);
    Calendar1->setFirstDayOfWeek(Qt::Sunday);
    Calendar1->setNavigationBarVisible(false);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar1->setFocusPolicy(Qt::ClickFocus);
    for (QTableView* grid : Calendar1->findChildren<QTableView*>()) grid->setFocusPolicy(Qt::ClickFocus);
    CalendarGrid()->installEventFilter(this);
    Label3 = new QLabel(Panel1);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setGeometry(8, 206, 299, 20);
    vcl::NameByLabels(Calendar1, {Label4});

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(480, 280, 89, 30);
    BitBtn1->setFocusPolicy(Qt::ClickFocus);
    BitBtn1->setAutoDefault(false);

    setTabOrder(Button1, SpinEdit1);
    setTabOrder(SpinEdit1, SpinEdit2);
    setTabOrder(SpinEdit2, SpinEdit3);
    SpinEdit1->setFocus();

    int y, m, d;
    rtl::DecodeDate(rtl::Date(), y, m, d);
    SetCalendarDay({y, m, d});

    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    vcl::Connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    vcl::Connect(Label1, &TClickLabel::Click, this, [this] { Label1Click(); });
    vcl::Connect(Label1, &TClickLabel::DblClick, this, [this] { Label1DblClick(); });
    vcl::Connect(Label2, &TClickLabel::Click, this, [this] { Label2Click(); });
    vcl::Connect(Label2, &TClickLabel::DblClick, this, [this] { Label2DblClick(); });
    vcl::Connect(SpinButton1, &vcl::TSpinButton::UpClick, this, [this] { SpinButton1UpClick(); });
    vcl::Connect(SpinButton1, &vcl::TSpinButton::DownClick, this, [this] { SpinButton1DownClick(); });
    vcl::Connect(SpinEdit1, &vcl::TSpinEdit::KeyDown, this, [this](QKeyEvent* e) { SpinEdit1KeyDown(e); });
    vcl::Connect(SpinEdit2, &vcl::TSpinEdit::KeyDown, this, [this](QKeyEvent* e) { SpinEdit2KeyDown(e); });
    vcl::Connect(SpinEdit3, &vcl::TSpinEdit::KeyDown, this, [this](QKeyEvent* e) { SpinEdit3KeyDown(e); });
}

CalendarDate TForm13::CalendarDay() const {
    const QDate d = Calendar1->selectedDate();
    return {d.year(), d.month(), d.day()};
}

void TForm13::SetCalendarDay(const CalendarDate& date) {
    const QDate day(date.year, date.month, date.day);
    if (!day.isValid()) return;
    // The grid offers only the days of the month shown: the month moves
    // with the arrows beside the name, never from the grid.
    const QDate first(date.year, date.month, 1);
    QTableView* grid = CalendarGrid();
    {
        // The grid makes the selected day its current cell, which it
        // reports to a screen reader as focused, and as a focus move,
        // wherever the keyboard is. A date set here moves no focus.
        const QSignalBlocker quiet(grid->selectionModel());
        Calendar1->setDateRange(first, first.addDays(first.daysInMonth() - 1));
        Calendar1->setSelectedDate(day);
        if (!grid->hasFocus()) DropCalendarCursor();
    }
    grid->viewport()->update();
    // A day reads as its number only: the grid says which month it shows.
    grid->setAccessibleName(QString("%1, %2 %3").arg(Label4->text(), MonthName(date.month)).arg(date.year));
}

QTableView* TForm13::CalendarGrid() const { return Calendar1->findChild<QTableView*>(); }

void TForm13::DropCalendarCursor() {
    // The day stays selected; only the grid's own cursor goes.
    CalendarGrid()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

bool TForm13::eventFilter(QObject* watched, QEvent* event) {
    // A click puts the keyboard in the grid; once it leaves, no day of the
    // grid reports the focus.
    if (event->type() == QEvent::FocusOut && watched == CalendarGrid()) {
        const QSignalBlocker quiet(CalendarGrid()->selectionModel());
        DropCalendarCursor();
    }
    return vcl::TForm::eventFilter(watched, event);
}

void TForm13::ShowYear(int year) { Label3->setText(QString::number(year)); }

void TForm13::FormActivate() {
    LoadQCheck();
    if (DatabaseExists()) {
        // An empty database fails here with "Read beyond end of file".
        const TDrawRecord rec = ReadLastDraw();
        int y, m, d;
        rtl::DecodeDate(rec.DrawDate, y, m, d);
        SetCalendarDay({y, m, d});
        ShowYear(y);
        AdvanceCalendarDay();
    } else {
        ShowYear(CalendarDay().year);
    }
    ShowMonthName();
}

void TForm13::CheckBox1Click() { SaveQCheck(); }

void TForm13::ToggleCheckBox() { CheckBox1->setChecked(!CheckBox1->isChecked()); }

void TForm13::Label1Click() { ToggleCheckBox(); }
void TForm13::Label1DblClick() { ToggleCheckBox(); }
void TForm13::Label2Click() { ToggleCheckBox(); }
void TForm13::Label2DblClick() { ToggleCheckBox(); }

void TForm13::StepMonth(const CalendarDate& to) {
    if (!rtl::IsValidDate(to.year, to.month, to.day)) return;
    const int year = CalendarDay().year;
    SetCalendarDay(to);
    if (to.year != year) ShowYear(to.year);
    ShowMonthName();
}

void TForm13::SpinButton1UpClick() { StepMonth(MonthStepForward(CalendarDay())); }

void TForm13::SpinButton1DownClick() { StepMonth(MonthStepBack(CalendarDay())); }

void TForm13::SpinEdit1KeyDown(QKeyEvent* event) { vcl::HelpOnKey(event, "addto"); }
void TForm13::SpinEdit2KeyDown(QKeyEvent* event) { vcl::HelpOnKey(event, "addto"); }
void TForm13::SpinEdit3KeyDown(QKeyEvent* event) { vcl::HelpOnKey(event, "addto"); }

// "&Enter Entry": compare with the picks when asked, store the draw, rebuild
// the statistics, refresh the sub-menu's list and move on to the next day.
void TForm13::Button1Click() {
    win::SetScreenCursor(win::TCursor::crHourGlass);
    const CalendarDate day = CalendarDay();
    const TDrawEntry entry{day.year,          day.month,         day.day,
                           SpinEdit1->Value(), SpinEdit2->Value(), SpinEdit3->Value(),
                           CheckBox1->isChecked()};
    EnterDraw(
        entry,
        [this](const TStoreResult& stored) {
            if (!stored.ResetDigits()) return;
            SpinEdit1->SetValue(0);
            SpinEdit2->SetValue(0);
            SpinEdit3->SetValue(0);
        },
        [this] { SpinEdit1->setFocus(); });
    vcl::EmitRelayed(this, &TForm13::DrawsChanged);
    AdvanceCalendarDay();
    Button1->setFocus();
}

void ShowAddWinningEntries(QWidget* owner, const std::function<void(TForm13&)>& prepare) {
    vcl::ShowModalForm(owner, Form13, prepare);
}
