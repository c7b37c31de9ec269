// "&Enter Entry" through the window: the winner check, the store, the
// rebuild, the sub-menu's list and the calendar, in that order.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include "entry/Add.h"
#include "entry/Addrec.h"
#include "entry/EntryFixture.h"
#include "rtl/Faults.h"
#include "store/Winners.h"
#include "vcl/SpinEdit.h"
#include "win/IniFiles.h"

namespace {

// Drives the entry window TForm13 end to end through its Enter Entry button. Each test seeds the
// database or pick files, then calls Open, which writes the notify setting to dulo3.ini before the
// window is built. It then sets the three digit spin edits, clicks the button and checks the
// stored records, the main window's panels, the sub-menu's list, the calendar and the digit
// fields. SetUp creates the TForm3 sub-menu that Open uses as the window's parent.
// FollowDrawChanges ties that sub-menu's list to the window's adds. The global Form13 points at
// the open window during a test and is cleared in TearDown before the window is destroyed.
class EnterEntryTest : public test::EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        sub = std::make_unique<TForm3>();
    }
    void TearDown() override {
        // Form13 is cleared before the window goes, and the window is reset before the sub-menu
        // because it was built with the sub-menu as its parent.
        Form13 = nullptr;
        form.reset();
        sub.reset();
        EntryTest::TearDown();
    }
    // Opens the entry window with the notify option as given.
    void Open(bool notify) {
        // The setting goes to the file before the window exists, so whatever the window reads when
        // shown is already there.
        win::TIniFile("dulo3.ini").WriteInteger("Config", "QCheck", notify ? 1 : 0);
        form = std::make_unique<TForm13>(sub.get());
        // Without this link the sub-menu's ListBox1 is not refilled after an add, which the first
        // test checks.
        sub->FollowDrawChanges(*form);
        Form13 = form.get();
        // ShowActive gives the window the keyboard, which the focus check on Button1 after an add
        // relies on.
        ShowActive(form.get());
    }
    void Enter(int d1, int d2, int d3) {
        form->SpinEdit1->SetValue(d1);
        form->SpinEdit2->SetValue(d2);
        form->SpinEdit3->SetValue(d3);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }
    std::array<int, 3> Digits() const {
        return {form->SpinEdit1->Value(), form->SpinEdit2->Value(), form->SpinEdit3->Value()};
    }

    test::FakeMainWindow main;
    std::unique_ptr<TForm3> sub;
    std::unique_ptr<TForm13> form;
};

TEST_F(EnterEntryTest, TheFirstDrawCreatesTheDatabaseAndTheNextIsADayLater) {
    Open(false);
    // With no database the first add stores 3/7/2003 and moves the calendar on one day. The second
    // add then stores 3/8/2003 and leaves the calendar on 3/9/2003.
    form->SetCalendarDay({2003, 3, 7});
    Enter(4, 1, 7);
    Enter(5, 5, 5);
    auto records = test::ReadRecords(DataFileName);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].DrawDate, rtl::EncodeDate(2003, 3, 7));
    EXPECT_EQ(records[1].DrawDate, rtl::EncodeDate(2003, 3, 8));
    EXPECT_EQ(records[1].Digit1, 5);
    EXPECT_EQ(main.panels[0], "Total Draws: 2");
    EXPECT_EQ(main.panels[1], "Last Draw Date: 3/8/2003");
    // Only the prefix is checked, since the number named depends on the rebuilt statistics.
    EXPECT_EQ(main.panels[2].rfind("Hottest Number: ", 0), 0u);
    EXPECT_TRUE(test::Exists("repeats.dat"));
    EXPECT_EQ(form->CalendarDay(), (CalendarDate{2003, 3, 9}));
    EXPECT_EQ(Digits(), (std::array{0, 0, 0}));
    ASSERT_EQ(sub->ListBox1->count(), 2);
    // Row 0 holds the second draw, so the sub-menu lists the newest entry first.
    EXPECT_EQ(sub->ListBox1->item(0)->text().toStdString(), "3/8/2003 :        5   5   5");
    EXPECT_TRUE(form->Button1->hasFocus());
    EXPECT_EQ(win::ScreenCursor(), win::TCursor::crArrow);
}

TEST_F(EnterEntryTest, AFullDatabaseIsCutBackAndTheDigitsStay) {
    // A database holding MaxDraws draws is cut back by the add to 91 records with temp.dat gone,
    // and the digits stay in the fields. A second add on the cut database is an ordinary one: 92
    // records and the fields back to 0.
    test::WriteDatabase(DataFileName, test::SampleDraws(MaxDraws));
    Open(false);
    Enter(1, 2, 3);
    auto records = test::ReadRecords(DataFileName);
    ASSERT_EQ(records.size(), 91u);
    EXPECT_FALSE(test::Exists("temp.dat"));
    EXPECT_EQ(main.panels[0], "Total Draws: 91");
    EXPECT_EQ(Digits(), (std::array{1, 2, 3}));
    EXPECT_EQ(sub->ListBox1->count(), 91);
    Enter(4, 5, 6);
    EXPECT_EQ(test::ReadRecords(DataFileName).size(), 92u);
    EXPECT_EQ(Digits(), (std::array{0, 0, 0}));
}

TEST_F(EnterEntryTest, AMatchIsAnnouncedAndLoggedBeforeTheDrawIsStored) {
    test::WriteDatabase(DataFileName, {{2003, 3, 6, 0, 0, 0}});
    // The entered 1, 7, 4 are the first pick's digits in another order, and that counts as a
    // match, logged with the digits as entered (174).
    test::WriteFile("hot.dat", test::Lines({"4  1  7", "0  0  1", "0  0  2", "0  0  3", "0  0  4"}));
    Open(true);
    ASSERT_TRUE(form->CheckBox1->isChecked());
    Enter(1, 7, 4);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "W I N N E R\r\nHot Category: 4  1  7");
    EXPECT_TRUE(messages.shown[0].positioned);
    EXPECT_EQ(test::ReadFile(WinnersLogName),
              test::Lines({"Log began on: 3/7/2003",
                           "3/7/2003[Dulo3 Picked: 4  1  7] [Actual: 174] Hot Category lotto.d3d"}));
    EXPECT_EQ(test::ReadRecords(DataFileName).size(), 2u);
}

TEST_F(EnterEntryTest, AMalformedPickStopsTheAddBeforeAnythingIsStored) {
    test::WriteDatabase(DataFileName, {{2003, 3, 6, 0, 0, 0}});
    // A pick line with two fields: reading the third gives the empty text whose conversion error
    // stops the add.
    test::WriteFile("hot.dat", test::Lines({"4  1"}));
    Open(true);
    Enter(1, 7, 4);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "'' is not a valid integer value.");
    EXPECT_EQ(test::ReadRecords(DataFileName).size(), 1u);
    // Nothing after the failed check runs. The digits and the calendar stay, and the cursor is
    // left as the hourglass the add set.
    EXPECT_EQ(Digits(), (std::array{1, 7, 4}));
    EXPECT_EQ(form->CalendarDay(), (CalendarDate{2003, 3, 7}));
    EXPECT_EQ(win::ScreenCursor(), win::TCursor::crHourGlass);
}

TEST_F(EnterEntryTest, AFailingRebuildKeepsTheStoredDrawAndTheCalendar) {
    test::WriteDatabase(DataFileName, {{2003, 3, 6, 0, 0, 0}});
    Open(false);
    // freq.dat is opened by the rebuild after the draw is stored, so this failure comes after the
    // store and the panel count.
    rtl::faults::FailOpen("freq.dat", EACCES);
    Enter(1, 2, 3);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "File access denied.");
    EXPECT_EQ(test::ReadRecords(DataFileName).size(), 2u);
    EXPECT_EQ(main.panels[0], "Total Draws: 2");
    EXPECT_EQ(form->CalendarDay(), (CalendarDate{2003, 3, 7}));
    EXPECT_EQ(sub->ListBox1->count(), 0);  // not refreshed
}

}  // namespace
