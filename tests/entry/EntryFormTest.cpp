// The draw entry window: start date, month stepping, help and focus.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "entry/Add.h"
#include "entry/Addrec.h"
#include "entry/EntryFixture.h"
#include "rtl/DateTime.h"
#include "rtl/Faults.h"
#include "vcl/SpinEdit.h"
#include "win/IniFiles.h"

namespace {

// Tests TForm13 on its own, with no sub-menu. It covers how showing the window picks the calendar
// day from the database and how the spin button steps whole months. It also checks how
// AdvanceCalendarDay and ShowYear keep the month panel and year label in step with the calendar,
// along with the digit fields' ranges, the tab order and which fields answer F1. SetUp writes
// QCheck as 0 before building the window, so the notify box starts unchecked, and points the
// global Form13 at it. Tests that build windows of their own repoint Form13 and restore it before
// they end, so TearDown clears the fixture's window.
class EntryFormTest : public test::EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        win::TIniFile("dulo3.ini").WriteInteger("Config", "QCheck", 0);
        form = std::make_unique<TForm13>();
        Form13 = form.get();
    }
    void TearDown() override {
        Form13 = nullptr;
        form.reset();
        EntryTest::TearDown();
    }
    CalendarDate Shown() const { return form->CalendarDay(); }
    std::string MonthText() const { return form->Panel2->text().toStdString(); }
    std::string YearText() const { return form->Label3->text().toStdString(); }

    std::unique_ptr<TForm13> form;
};

// Today's date split into year, month and day, the day the calendar keeps when no stored draw
// moves it.
CalendarDate Today() {
    int y, m, d;
    rtl::DecodeDate(rtl::Date(), y, m, d);
    return {y, m, d};
}

TEST_F(EntryFormTest, OpensOnTheDayAfterTheLatestStoredDraw) {
    struct Case {
        test::Draw latest;
        CalendarDate expected;
        const char* month;
        const char* year;
    };
    // Cases cover a plain next day and a year end. They also cover February ending in a leap year
    // (2004) and a common year (2003), and the century year 2100, whose 28 February is followed by
    // 1 March.
    const Case cases[] = {
        {{2003, 3, 12, 1, 2, 3}, {2003, 3, 13}, "March", "2003"},
        {{2003, 12, 31, 1, 2, 3}, {2004, 1, 1}, "January", "2004"},
        {{2004, 2, 28, 1, 2, 3}, {2004, 2, 29}, "February", "2004"},
        {{2003, 2, 28, 1, 2, 3}, {2003, 3, 1}, "March", "2003"},
        {{2004, 2, 29, 1, 2, 3}, {2004, 3, 1}, "March", "2004"},
        {{2003, 3, 30, 1, 2, 3}, {2003, 3, 31}, "March", "2003"},
        {{2100, 2, 28, 1, 2, 3}, {2100, 3, 1}, "March", "2100"},
    };
    for (const auto& c : cases) {
        // An older draw first: the last record counts, whatever the dates.
        test::WriteDatabase(DataFileName, {{2010, 6, 6, 0, 0, 0}, c.latest});
        // A fresh window per case, with Form13 aimed at it while it is shown; the fixture's window
        // is put back after the loop.
        TForm13 w;
        Form13 = &w;
        w.show();
        EXPECT_EQ(w.CalendarDay(), c.expected)
            << "latest " << c.latest.year << "-" << c.latest.month << "-" << c.latest.day;
        EXPECT_EQ(w.Panel2->text().toStdString(), c.month);
        EXPECT_EQ(w.Label3->text().toStdString(), c.year);
        EXPECT_EQ(w.Calendar1->selectedDate(), QDate(c.expected.year, c.expected.month, c.expected.day));
    }
    Form13 = form.get();
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EntryFormTest, WithoutADatabaseTheCalendarStaysOnToday) {
    form->show();
    const CalendarDate today = Today();
    EXPECT_EQ(Shown(), today);
    EXPECT_EQ(YearText(), std::to_string(today.year));
    EXPECT_EQ(MonthText(), MonthName(today.month));
    EXPECT_TRUE(messages.shown.empty());
}

// An empty file fails on the first record read. The error box uses the Dulo 3 caption and the
// calendar keeps today. The month and year labels stay blank, unlike the case where no database
// exists.
TEST_F(EntryFormTest, AnEmptyDatabaseReportsTheReadAndLeavesTheLabelsEmpty) {
    test::WriteFile(DataFileName, "");
    form->show();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Read beyond end of file.");
    EXPECT_EQ(messages.shown[0].icon, win::MsgIcon::Error);
    EXPECT_EQ(messages.shown[0].caption, "Dulo 3");
    EXPECT_EQ(Shown(), Today());
    EXPECT_EQ(MonthText(), "");
    EXPECT_EQ(YearText(), "");
}

TEST_F(EntryFormTest, AnUnreadableDatabaseIsReported) {
    test::WriteDatabase(DataFileName, {{2003, 3, 12, 1, 2, 3}});
    rtl::faults::FailOpen(DataFileName, EACCES);
    form->show();
    EXPECT_EQ(Shown(), Today());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "File access denied.");
}

TEST_F(EntryFormTest, TheArrowsStepTheMonth) {
    struct Case {
        CalendarDate from;
        bool up;
        CalendarDate to;
        const char* month;
        const char* year;
    };
    // Up goes to the 1st of the next month. Down from 15 March 2004 gives 28 February 2004 and
    // from 10 April 2003 gives 31 March 2003. From January the day is kept: 20 January 2004 gives
    // 20 December 2003.
    const Case cases[] = {
        {{2004, 1, 31}, true, {2004, 2, 1}, "February", "2004"},
        {{2003, 12, 15}, true, {2004, 1, 1}, "January", "2004"},
        {{2004, 3, 15}, false, {2004, 2, 28}, "February", "2004"},
        {{2003, 4, 10}, false, {2003, 3, 31}, "March", "2003"},
        {{2004, 1, 20}, false, {2003, 12, 20}, "December", "2003"},
    };
    form->show();
    for (const auto& c : cases) {
        form->SetCalendarDay(c.from);
        // The year label is set too, so each case starts with the year text in step with the date.
        form->ShowYear(c.from.year);
        QToolButton* arrow = c.up ? form->SpinButton1->UpButton() : form->SpinButton1->DownButton();
        QTest::mouseClick(arrow, Qt::LeftButton);
        EXPECT_EQ(Shown(), c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day;
        EXPECT_EQ(MonthText(), c.month);
        EXPECT_EQ(YearText(), c.year);
    }
}

TEST_F(EntryFormTest, AdvanceCalendarDayKeepsNameAndYearWithTheDate) {
    form->show();
    form->SetCalendarDay({2003, 12, 30});
    form->ShowYear(2003);
    // The panel is set by hand. The first advance stays in December and keeps it; the second
    // crosses into January and rewrites both the panel and the year label.
    form->Panel2->setText("December");
    AdvanceCalendarDay();
    EXPECT_EQ(Shown(), (CalendarDate{2003, 12, 31}));
    EXPECT_EQ(MonthText(), "December");
    AdvanceCalendarDay();
    EXPECT_EQ(Shown(), (CalendarDate{2004, 1, 1}));
    EXPECT_EQ(MonthText(), "January");
    EXPECT_EQ(YearText(), "2004");
}

TEST_F(EntryFormTest, TheGridDoesNotLeaveItsMonth) {
    ShowActive(form.get());
    form->SetCalendarDay({2003, 3, 30});
    QTableView* grid = form->Calendar1->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    // PageDown and Down would carry a plain calendar grid into April, but the selection must stay
    // in March 2003.
    QTest::keyClick(grid, Qt::Key_PageDown);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(Shown().month, 3);
    EXPECT_EQ(Shown().year, 2003);
}

TEST_F(EntryFormTest, DigitFieldsAndFocus) {
    for (vcl::TSpinEdit* e : {form->SpinEdit1, form->SpinEdit2, form->SpinEdit3}) {
        EXPECT_EQ(e->MinValue(), 0);
        EXPECT_EQ(e->MaxValue(), 9);
        EXPECT_EQ(e->MaxLength(), 1);
        EXPECT_EQ(e->Text(), "0");
    }
    ShowActive(form.get());
    // Activation puts the keyboard on the first digit field.
    EXPECT_EQ(QApplication::focusWidget(), form->SpinEdit1);
    // Tab order: Enter Entry, then the three digits; nothing else is a stop.
    const QWidget* chain[] = {form->SpinEdit2, form->SpinEdit3, form->Button1, form->SpinEdit1};
    for (const QWidget* next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->Label1->text(), "Notify me if an entry matches one");
    EXPECT_EQ(form->Label2->text(), "of the Computer Choices");
    EXPECT_EQ(form->Button1->text(), "&Enter Entry");
    EXPECT_EQ(form->BitBtn1->text(), "&Close");
    EXPECT_EQ(form->windowTitle(), "Add Winning Entries");
}

TEST_F(EntryFormTest, HelpOnlyFromTheDigitFields) {
    ShowActive(form.get());
    for (vcl::TSpinEdit* e : {form->SpinEdit1, form->SpinEdit2, form->SpinEdit3}) {
        e->setFocus();
        // Shift+F1 in each digit field asks for the "addto" topic; the button and the form itself
        // ask for nothing.
        QTest::keyClick(e, Qt::Key_F1, Qt::ShiftModifier);
    }
    EXPECT_EQ(help, (std::vector<std::string>{"addto", "addto", "addto"}));
    help.clear();
    form->Button1->setFocus();
    QTest::keyClick(form->Button1, Qt::Key_F1);
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_TRUE(help.empty());
}

TEST_F(EntryFormTest, TheSubMenuOpensTheWindowAndClearsItsInstance) {
    test::FakeMainWindow main;
    TForm3 menu;
    Form13 = nullptr;
    bool seen = false;
    int listed = -1;
    // The click at the end returns only after the entry window closes, so the checks run from this
    // zero-delay timer inside that wait. The BitBtn1 click ends the wait.
    QTimer::singleShot(0, [&] {
        seen = Form13 != nullptr && Form13->isVisible() && Form13->parentWidget() == &menu;
        if (!Form13) return;
        // The sub-menu opened it, so it lists each draw stored here.
        Form13->Button1->click();
        // The click added a draw of 0, 0, 0 to the empty database, so one line is expected.
        listed = menu.ListBox1->count();
        Form13->BitBtn1->click();
    });
    menu.Button1->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(listed, 1);
    // Closing clears the global; the fixture's window is put back for TearDown.
    EXPECT_EQ(Form13, nullptr);
    Form13 = form.get();
}

}  // namespace
