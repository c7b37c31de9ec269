// "Add Winning Entries": the window in which new draws are entered, with its
// calendar, its month stepping and the notify option.
#pragma once
#include <QLabel>
#include <functional>
#include <string>

#include "vcl/Form.h"
#include "vcl/Guard.h"

class QCalendarWidget;
class QCheckBox;
class QFrame;
class QKeyEvent;
class QPushButton;
class QTableView;

namespace vcl {
class TSpinEdit;
class TSpinButton;
}  // namespace vcl

// ---- the calendar's date rules, without widgets ----

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CalendarDate&) const = default;
};

// The day after: the first of the next month after the last day of a month
// (by MonthLength). A day those lengths allow but the calendar lacks
// (29 February 2100) is passed over to 1 March.
CalendarDate NextCalendarDay(const CalendarDate& date);
// The first day of the next month.
CalendarDate MonthStepForward(const CalendarDate& date);
// The last day of the previous month, February counted as 28 days; from
// January, the same day of December of the year before.
CalendarDate MonthStepBack(const CalendarDate& date);
// "January" .. "December", whatever the locale.
const char* MonthName(int month);

// ---- the notify option, "QCheck" in section "Config" of "dulo3.ini" ----

// A missing key or a value that is not a whole number counts as on.
bool ReadQCheck();
void WriteQCheck(bool on);

// ---- routines acting on the open window Form13 ----

// Sets the check box from the stored option; a change is saved at once.
// Errors while loading are ignored.
void LoadQCheck();
// Stores the state of the check box.
void SaveQCheck();
// Moves the calendar to the next day, with the month name and year label.
void AdvanceCalendarDay();
// Shows the name of the calendar's month above it.
void ShowMonthName();

// A label that reports clicks and double-clicks. A double-click arrives as a
// click followed by a double-click.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void Click();
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

class TForm13 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm13(QWidget* owner = nullptr);

    vcl::TSpinEdit* SpinEdit1;
    vcl::TSpinEdit* SpinEdit2;
    vcl::TSpinEdit* SpinEdit3;
    QPushButton* Button1;
    QPushButton* BitBtn1;
    QCheckBox* CheckBox1;
    TClickLabel* Label1;
    TClickLabel* Label2;
    QLabel* Label4;
    QFrame* Panel1;
    vcl::TSpinButton* SpinButton1;
    QLabel* Panel2;
    QCalendarWidget* Calendar1;
    QLabel* Label3;

    // The draw date: the calendar's date.
    CalendarDate CalendarDay() const;
    void SetCalendarDay(const CalendarDate& date);
    // Shows the year in the label below the calendar.
    void ShowYear(int year);

    void FormActivate() override;
    void CheckBox1Click();
    void Label1Click();
    void Label1DblClick();
    void Label2Click();
    void Label2DblClick();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void SpinEdit1KeyDown(QKeyEvent* event);
    void SpinEdit2KeyDown(QKeyEvent* event);
    void SpinEdit3KeyDown(QKeyEvent* event);
    void Button1Click();

signals:
    // A draw was written to the database. Followers run inside relay: an
    // error of theirs ends the handler that wrote it, as its own would.
    void DrawsChanged(vcl::TRelay& relay);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* CalendarGrid() const;
    // Leaves the grid without a current cell, the selected day kept.
    void DropCalendarCursor();
    void ToggleCheckBox();
    // Moves the calendar and keeps the year label and month name with it.
    void StepMonth(const CalendarDate& to);
};

// The open window, while it is shown.
extern TForm13* Form13;

// Opens the window modally with owner as its owner; prepare, when given,
// sees the window before it is shown.
void ShowAddWinningEntries(QWidget* owner, const std::function<void(TForm13&)>& prepare = {});
