// The draw lists of the update sub-menu and the listing window.
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "entry/Add.h"
#include "entry/EntryFixture.h"
#include "entry/Win.h"
#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "support/ListLines.h"
#include "vcl/Guard.h"

namespace {

using Lines = std::vector<std::string>;

using test::ListLines;

// No members of its own; every test works through the fixture and the current database name
// DataFileName.
class DrawListTest : public test::EntryTest {};

TEST_F(DrawListTest, OneDrawGivesOneLine) {
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 4, 1, 7}});
    // A line is the date as month/day/year, then " : ", then the three digits padded to fixed
    // widths.
    EXPECT_EQ(DrawListNewestFirst(), Lines{"3/7/2003 :        4   1   7"});
}

TEST_F(DrawListTest, AFullDatabaseIsListedNewestFirst) {
    const auto draws = test::SampleDraws(MaxDraws);
    test::WriteDatabase(DataFileName, draws);
    const Lines lines = DrawListNewestFirst();
    ASSERT_EQ(lines.size(), 731u);
    for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{365}, std::size_t{730}}) {
        const auto& d = draws[730 - k];
        EXPECT_EQ(lines[k], DrawListLine(rtl::EncodeDate(d.year, d.month, d.day), d.d1, d.d2, d.d3)) << k;
    }
    EXPECT_EQ(lines.front().substr(0, 11), "1/1/2003 : ");  // 2001-01-01 + 730 days
    // Reading also fills Digits1 to Digits3 in file order, so index 730 holds the last record
    // written.
    EXPECT_EQ(Digits1[730], draws[730].d1);
    EXPECT_EQ(Digits3[5], draws[5].d3);
}

TEST_F(DrawListTest, ABiggerDatabaseThanTheTablesIsRefused) {
    test::WriteDatabase(DataFileName, test::SampleDraws(MaxDraws + 1));
    // One record past MaxDraws is refused with EInOutError instead of being read into the tables.
    EXPECT_THROW(DrawListNewestFirst(), rtl::EInOutError);
}

TEST_F(DrawListTest, TheSubMenuListsOnShowing) {
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 4, 1, 7}, {2003, 12, 31, 0, 0, 9}});
    TForm3 w;
    w.show();
    EXPECT_EQ(ListLines(w.ListBox1), (Lines{"12/31/2003 :        0   0   9", "3/7/2003 :        4   1   7"}));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(w.windowTitle(), "Update Database Sub-Menu");
    EXPECT_EQ(w.size(), QSize(346, 222));
}

TEST_F(DrawListTest, WithoutADatabaseBothListsAreEmpty) {
    TForm3 menu;
    menu.show();
    TForm7 listing;
    listing.show();
    EXPECT_EQ(menu.ListBox1->count(), 0);
    EXPECT_EQ(listing.ListBox1->count(), 0);
    // An empty file holds no record: the list stays empty and no box is shown.
    test::WriteFile(DataFileName, "");  // no record: still empty, no message
    menu.FormActivate();
    EXPECT_EQ(menu.ListBox1->count(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DrawListTest, TheRefreshShowsANewDrawFirst) {
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 4, 1, 7}});
    TForm3 w;
    w.show();
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 4, 1, 7}, {2003, 3, 8, 5, 5, 5}});
    // FormActivate reads the file again, so a draw written after showing appears at the top.
    w.FormActivate();
    EXPECT_EQ(ListLines(w.ListBox1), (Lines{"3/8/2003 :        5   5   5", "3/7/2003 :        4   1   7"}));
}

TEST_F(DrawListTest, AFailingReadShowsTheErrorAndLeavesTheListEmpty) {
    test::WriteDatabase(DataFileName, test::SampleDraws(3));
    TForm3 menu;
    menu.show();
    ASSERT_EQ(menu.ListBox1->count(), 3);
    // The disk gives two of the three records and then the end.
    rtl::faults::FailCall("pread", rtl::faults::Short(2 * sizeof(TDrawRecord)), 1);
    // Shown() then holds the read error's text, so the error reached the message box and the list
    // was emptied rather than left half filled.
    vcl::Guard([&] { menu.FormActivate(); });
    EXPECT_EQ(menu.ListBox1->count(), 0);
    EXPECT_EQ(Shown(), Lines{"Read beyond end of file."});

    // Opening now fails with EACCES; the listing window stays empty, and Shown() holds both boxes
    // in order.
    rtl::faults::FailOpen(DataFileName, EACCES);
    TForm7 listing;
    listing.show();
    EXPECT_EQ(listing.ListBox1->count(), 0);
    EXPECT_EQ(Shown(), (Lines{"Read beyond end of file.", "File access denied."}));
}

TEST_F(DrawListTest, TheListingWindowShowsTheSameLines) {
    test::WriteDatabase(DataFileName, test::SampleDraws(20));
    TForm7 w;
    w.show();
    EXPECT_EQ(ListLines(w.ListBox1), DrawListNewestFirst());
    EXPECT_EQ(w.windowTitle(), "Winning Lotto Entries");
    EXPECT_EQ(w.size(), QSize(353, 266));
}

TEST_F(DrawListTest, SubMenuClicksToggleLines) {
    test::WriteDatabase(DataFileName, test::SampleDraws(3));
    TForm3 w;
    ShowActive(&w);
    // Clicks land at the centre of a row; each click toggles that row, so clicking row 0 twice
    // leaves only row 2 selected.
    auto click = [&](int row) {
        QTest::mouseClick(w.ListBox1->viewport(), Qt::LeftButton, {},
                          w.ListBox1->visualItemRect(w.ListBox1->item(row)).center());
    };
    click(0);
    click(2);
    EXPECT_EQ(w.ListBox1->selectedItems().size(), 2);
    click(0);
    ASSERT_EQ(w.ListBox1->selectedItems().size(), 1);
    EXPECT_EQ(w.ListBox1->selectedItems().front(), w.ListBox1->item(2));
}

TEST_F(DrawListTest, HelpKeys) {
    TForm3 menu;
    ShowActive(&menu);
    EXPECT_EQ(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == &menu, true)
        << "no control of the sub-menu is a tab stop";
    // Ctrl+F1 on the window and plain F1 on the list both open the same topic.
    QTest::keyClick(&menu, Qt::Key_F1, Qt::ControlModifier);
    menu.ListBox1->setFocus();
    QTest::keyClick(menu.ListBox1, Qt::Key_F1);
    EXPECT_EQ(help, (Lines{"update", "update"}));
    menu.close();

    help.clear();
    TForm7 listing;
    ShowActive(&listing);
    QTest::keyClick(&listing, Qt::Key_F1);
    EXPECT_EQ(help, Lines{"dis"});
    // The list of the listing window does not answer F1.
    listing.ListBox1->setFocus();
    QTest::keyClick(listing.ListBox1, Qt::Key_F1);
    // Only the one entry from the window's own F1 remains after these two keys.
    QTest::keyClick(&listing, Qt::Key_A);
    EXPECT_EQ(help, Lines{"dis"});
}

TEST_F(DrawListTest, LaunchersSetAndClearTheInstances) {
    test::WriteDatabase(DataFileName, test::SampleDraws(2));
    int lines3 = -1, lines7 = -1;
    // Each timer runs inside its launcher's modal loop, records the list size and closes with
    // BitBtn1; the launcher returns only then and clears its global.
    QTimer::singleShot(0, [&] {
        if (!Form3) return;
        lines3 = Form3->ListBox1->count();
        Form3->BitBtn1->click();
    });
    ShowUpdateSubMenu(nullptr);
    EXPECT_EQ(lines3, 2);
    EXPECT_EQ(Form3, nullptr);
    QTimer::singleShot(0, [&] {
        if (!Form7) return;
        lines7 = Form7->ListBox1->count();
        Form7->BitBtn1->click();
    });
    ShowWinningEntries(nullptr);
    EXPECT_EQ(lines7, 2);
    EXPECT_EQ(Form7, nullptr);
}

}  // namespace
