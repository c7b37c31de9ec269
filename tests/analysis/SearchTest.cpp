// The draw search: the eleven types on a small database, the result lines
// and the window's wiring.
#include <QButtonGroup>
#include <QFrame>
#include <QScreen>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "analysis/DigitReportFixture.h"
#include "analysis/Search.h"
#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "support/ListLines.h"
#include "vcl/SpinEdit.h"

namespace {

using Lines = std::vector<std::string>;

// Record i is dated 1 January 2002 + i days.
const std::vector<TSearchDigits> kDraws = {
    {4, 0, 9},  // 0
    {1, 1, 2},  // 1
    {1, 2, 1},  // 2
    {2, 1, 1},  // 3
    {1, 1, 2},  // 4
    {3, 7, 0},  // 5
    {7, 3, 0},  // 6
    {3, 0, 7},  // 7
    {7, 0, 3},  // 8
    {0, 3, 7},  // 9
    {0, 7, 3},  // 10
    {5, 5, 1},  // 11
    {5, 1, 5},  // 12
    {5, 5, 5},  // 13
    {4, 4, 4},  // 14
    {1, 4, 4},  // 15
    {4, 1, 4},  // 16
    {4, 4, 1},  // 17
    {5, 2, 8},  // 18
};

// TDateTime counts whole days, so adding i moves i days on from 1 January 2002. Record 18 falls on
// 19 January.
rtl::TDateTime DateOf(int i) { return rtl::EncodeDate(2002, 1, 1) + i; }

// Each record's date is decoded back into year, month and day, so the stored fields agree with
// DateOf. The fixture's nineteen records are the ones kDraws lists.
void WriteFixture() {
    std::vector<test::Draw> draws;
    for (std::size_t i = 0; i < kDraws.size(); ++i) {
        int y, m, d;
        rtl::DecodeDate(DateOf(int(i)), y, m, d);
        draws.push_back({y, m, d, kDraws[i][0], kDraws[i][1], kDraws[i][2]});
    }
    test::WriteDatabase(DataFileName, draws);
}

// The lines of the fixture's records, in the given order.
Lines LinesOf(const std::vector<int>& records) {
    // Expected lines are built with SearchResultLine itself, so these tests check which records
    // come back and in what order. The line format has its own test.
    Lines out;
    for (int i : records) out.push_back(SearchResultLine(DateOf(i), kDraws[i][0], kDraws[i][1], kDraws[i][2]));
    return out;
}

using test::ListLines;

class SearchTest : public test::DigitReportTest {};

// A kind's position in SearchKinds is the index that SearchDatabase and the window's ItemIndex
// use.
TEST_F(SearchTest, TheElevenTypesInTheirOrder) {
    const char* items[] = {"1 - -", "- 2 -", "- - 3", "1 2 -", "1 - 3", "- 2 3",
                           "1 2 3", "Random (3)", "Random (2)", "Random (1)", "Doubles"};
    ASSERT_EQ(SearchKinds.size(), 11u);
    for (std::size_t k = 0; k < SearchKinds.size(); ++k) EXPECT_STREQ(SearchKinds[k].Item, items[k]);
}

// Records are listed newest first. For kind 0 with V1 = 1, the records starting with 1 are 1, 2, 4
// and 15, listed 15, 4, 2, 1. Kind 10, doubles, ignores its values and takes every draw with at
// least two equal digits, triples included.
TEST_F(SearchTest, EachTypeOnTheFixture) {
    WriteFixture();
    struct Case {
        int kind;
        TSearchDigits values;
        std::vector<int> records;  // in list order
    };
    // For kind 7 with 3 7 0, records 5, 7, 6, 9, 8 and 10 hold 370, 307, 730, 037, 703 and 073.
    // Kind 8 needs both values present, so 5 5 needs two 5s and matches only records 11 to 13.
    const Case cases[] = {
        {0, {1, 0, 0}, {15, 4, 2, 1}},
        {0, {4, 9, 9}, {17, 16, 14, 0}},  // V2 and V3 unused
        {0, {6, 0, 0}, {}},
        {1, {0, 1, 0}, {16, 12, 4, 3, 1}},
        {2, {0, 0, 3}, {10, 8}},
        {3, {1, 1, 7}, {4, 1}},
        {4, {5, 0, 5}, {13, 12}},
        {5, {0, 0, 7}, {7}},
        {6, {1, 1, 2}, {4, 1}},
        {6, {2, 1, 1}, {3}},
        {6, {9, 9, 9}, {}},
        // Grouped by pattern in the scans' order, newest first within each.
        {7, {1, 1, 2}, {4, 1, 2, 3}},
        {7, {3, 7, 0}, {5, 7, 6, 9, 8, 10}},
        {7, {5, 5, 5}, {13}},
        {7, {8, 8, 8}, {}},
        {8, {3, 7, 0}, {10, 9, 8, 7, 6, 5}},
        {8, {7, 3, 9}, {10, 9, 8, 7, 6, 5}},  // either order; V3 unused
        {8, {5, 5, 0}, {13, 12, 11}},         // a single 5 is not enough
        {8, {2, 8, 0}, {18}},
        {9, {5, 0, 0}, {18, 13, 12, 11}},
        {9, {5, 1, 1}, {18, 13, 12, 11}},
        {9, {6, 0, 0}, {}},
        {10, {0, 0, 0}, {17, 16, 15, 14, 13, 12, 11, 4, 3, 2, 1}},
        {10, {3, 7, 9}, {17, 16, 15, 14, 13, 12, 11, 4, 3, 2, 1}},
    };
    // The stream names the kind and the three values, so a failing case can be told apart in the
    // output.
    for (const Case& c : cases)
        EXPECT_EQ(SearchDatabase(c.kind, c.values), LinesOf(c.records))
            << SearchKinds[c.kind].Item << " " << c.values[0] << c.values[1] << c.values[2];
}

TEST_F(SearchTest, ResultLines) {
    // The date is month/day/year without leading zeros, then " : ", then the digits after fixed
    // runs of spaces. A one-digit month and day give 28 characters.
    EXPECT_EQ(SearchResultLine(rtl::EncodeDate(2001, 3, 7), 4, 0, 9), "3/7/2001 :         4   0   9");
    EXPECT_EQ(SearchResultLine(rtl::EncodeDate(2001, 3, 7), 4, 0, 9).size(), 28u);
    EXPECT_EQ(SearchResultLine(rtl::EncodeDate(2002, 1, 1), 1, 2, 3), "1/1/2002 :         1   2   3");
    EXPECT_EQ(SearchResultLine(rtl::EncodeDate(2001, 12, 12), 0, 0, 0), "12/12/2001 :         0   0   0");
    EXPECT_EQ(SearchResultLine(rtl::EncodeDate(2001, 12, 12), 123, -5, 7), "12/12/2001 :         12   -5   7");
}

// An empty file gives a count of "0" and no matches for any of the eleven kinds. MaxDraws sample
// records count as "731".
TEST_F(SearchTest, AnEmptyOrFullDatabase) {
    test::WriteFile(DataFileName, "");
    EXPECT_EQ(EntriesCountText(), "0");
    for (int k = 0; k < 11; ++k) EXPECT_TRUE(SearchDatabase(k, {0, 0, 0}).empty());
    test::WriteDatabase(DataFileName, test::SampleDraws(MaxDraws));
    EXPECT_EQ(EntriesCountText(), "731");
    // SampleDraws: record i holds (i % 10, 3i % 10, 7i % 10); 0, 0, 0 every ten.
    const Lines lines = SearchDatabase(6, {0, 0, 0});
    ASSERT_EQ(lines.size(), 74u);
    EXPECT_EQ(lines.back().substr(0, 11), "1/1/2001 : ");
    // One record beyond MaxDraws makes both the search and the count raise an input/output error.
    // A missing file counts as "0" instead.
    test::WriteDatabase(DataFileName, test::SampleDraws(MaxDraws + 1));
    EXPECT_THROW(SearchDatabase(0, {0, 0, 0}), rtl::EInOutError);
    EXPECT_THROW(EntriesCountText(), rtl::EInOutError);
    DataFileName = "none.d3d";
    EXPECT_EQ(EntriesCountText(), "0");
}

TEST_F(SearchTest, AStoredDateNoCalendarHoldsIsAReadError) {
    std::vector<TDrawRecord> records = {test::MakeRecord({2002, 1, 1, 1, 2, 3}),
                                        test::MakeRecord({2002, 1, 2, 4, 5, 6})};
    // 1e300 days lies past any calendar date the decoder can produce. The search must fail on
    // record 1, the zero-based index of the second record.
    records[1].DrawDate = 1e300;
    test::WriteRecords(DataFileName, records);
    try {
        SearchDatabase(9, {1, 0, 0});
        ADD_FAILURE() << "no error";
    } catch (const rtl::EInOutError& e) {
        // The error text has to name both the database file and the failing record.
        EXPECT_NE(std::string(e.what()).find(DataFileName), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("record 1"), std::string::npos) << e.what();
    }
}

// Before show, Label8 holds " " and no type is chosen. Showing the window fills in the entry
// count, which is "19" for the fixture.
TEST_F(SearchTest, TheWindowAsItOpens) {
    WriteFixture();
    TForm2 w;
    EXPECT_EQ(w.windowTitle(), "Search Database");
    EXPECT_EQ(w.size(), QSize(526, 425));
    EXPECT_EQ(w.RadioGroup1->title(), " Choose Type of  Search ");
    EXPECT_EQ(w.RadioGroup1->geometry(), QRect(8, 16, 288, 161));
    for (int k = 0; k < 11; ++k) EXPECT_EQ(w.RadioGroup1Items[k]->text().toStdString(), SearchKinds[k].Item);
    EXPECT_EQ(w.ItemIndex(), NoSearchType);
    // Three columns, filled top to bottom: four, four and three.
    const auto pos = [&](int k) { return w.RadioGroup1Items[k]->geometry().topLeft(); };
    EXPECT_EQ(test::Text(w.Label8), " ");
    w.show();
    // The items fill three columns top to bottom: 0 to 3, 4 to 7, then 8 to 10. Item 10 is third
    // in its column, so it shares item 2's row.
    EXPECT_EQ(pos(0).x(), pos(3).x());
    EXPECT_LT(pos(0).y(), pos(3).y());
    EXPECT_EQ(pos(4).y(), pos(0).y());
    EXPECT_GT(pos(4).x(), pos(0).x());
    EXPECT_EQ(pos(8).y(), pos(0).y());
    EXPECT_GT(pos(8).x(), pos(4).x());
    EXPECT_EQ(pos(10).y(), pos(2).y());
    // Each digit field runs from 0 to 9 and accepts one character.
    for (vcl::TSpinEdit* e : {w.SpinEdit1, w.SpinEdit2, w.SpinEdit3}) {
        EXPECT_EQ(e->Value(), 0);
        EXPECT_EQ(e->MinValue(), 0);
        EXPECT_EQ(e->MaxValue(), 9);
        EXPECT_EQ(e->MaxLength(), 1);
    }
    EXPECT_EQ(w.SpinEdit1->geometry(), QRect(342, 56, 33, 26));
    EXPECT_EQ(w.Button1->text(), "&Begin Search");
    EXPECT_EQ(w.Button1->geometry(), QRect(326, 88, 145, 33));
    EXPECT_EQ(w.ListBox1->geometry(), QRect(8, 184, 265, 228));
    EXPECT_EQ(w.BitBtn1->text(), "&Close");
    EXPECT_EQ(test::Text(w.Label1), "Search Values:");
    EXPECT_EQ(test::Text(w.Label2), "Number of Matches:");
    EXPECT_EQ(test::Text(w.Label7), "Total Number of Entries in Database:");
    EXPECT_EQ(w.ListBox1->count(), 0);
    EXPECT_FALSE(w.Label3->isVisible());
    EXPECT_EQ(test::Text(w.Label8), "19");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SearchTest, PlacesFontsAndFocus) {
    WriteFixture();
    TForm2 w;
    ShowActive(&w);
    struct Place {
        QWidget* control;
        QRect rect;  // an empty size checks only the top-left corner
    };
    // A rect with zero width checks only the control's top-left position, not its size.
    const Place places[] = {
        {w.Label1, {350, 16, 0, 0}},          {w.Label4, {350, 40, 0, 0}},
        {w.Label5, {390, 40, 0, 0}},          {w.Label6, {430, 40, 0, 0}},
        {w.SpinEdit2, {382, 56, 33, 26}},     {w.SpinEdit3, {422, 56, 33, 26}},
        {w.Panel2, {312, 192, 177, 81}},      {w.Panel1, {280, 296, 241, 81}},
        {w.BitBtn1, {432, 390, 89, 33}},
    };
    for (const Place& p : places) {
        if (p.rect.width() == 0) EXPECT_EQ(p.control->pos(), p.rect.topLeft()) << p.control->metaObject()->className();
        else EXPECT_EQ(p.control->geometry(), p.rect) << p.control->metaObject()->className();
    }
    // Labels 4 to 6 head the three digit fields with "1", "2" and "3".
    EXPECT_EQ(test::Text(w.Label4) + test::Text(w.Label5) + test::Text(w.Label6), "123");
    for (QFrame* p : {w.Panel1, w.Panel2}) EXPECT_EQ(p->frameShadow(), QFrame::Sunken);
    // The match count, Label3, sits in Panel2. The entry count, Label8, sits in Panel1.
    EXPECT_EQ(w.Label3->parentWidget(), w.Panel2);
    EXPECT_EQ(w.Label8->parentWidget(), w.Panel1);

    for (QWidget* c : std::initializer_list<QWidget*>{w.RadioGroup1, w.RadioGroup1Items[10], w.Label1, w.Label3,
                                                      w.Label8, w.Button1, w.ListBox1, w.BitBtn1}) {
        EXPECT_EQ(c->font().family(), "Arial") << c->metaObject()->className();
        EXPECT_EQ(c->font().pixelSize(), 13) << c->metaObject()->className();
    }
    for (vcl::TSpinEdit* e : {w.SpinEdit1, w.SpinEdit2, w.SpinEdit3}) EXPECT_EQ(e->font().pixelSize(), 13);

    // Centred on the screen, within the width of the window's frame.
    const QPoint centre = w.screen()->availableGeometry().center();
    // Up to 8 pixels of Manhattan distance between the frame's centre and the screen's centre are
    // allowed.
    EXPECT_LE((w.frameGeometry().center() - centre).manhattanLength(), 8) << w.frameGeometry().x() << ","
                                                                           << w.frameGeometry().y();

    // The digit fields are tab stops in their order; the buttons and the list are not.
    EXPECT_EQ(QApplication::focusWidget(), w.SpinEdit1);
    QTest::keyClick(w.SpinEdit1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.SpinEdit2);
    QTest::keyClick(w.SpinEdit2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.SpinEdit3);
    for (QWidget* c : std::initializer_list<QWidget*>{w.Button1, w.ListBox1, w.BitBtn1})
        EXPECT_FALSE(c->focusPolicy() & Qt::TabFocus) << c->metaObject()->className();

    // Rows of 16 pixels, in the order of the scans (not sorted).
    w.SetItemIndex(7);
    w.SpinEdit1->SetValue(1);
    w.SpinEdit2->SetValue(1);
    w.SpinEdit3->SetValue(2);
    w.Button1->click();
    ASSERT_EQ(w.ListBox1->count(), 4);
    EXPECT_EQ(w.ListBox1->visualItemRect(w.ListBox1->item(0)).height(), 16);
    EXPECT_EQ(ListLines(w.ListBox1), LinesOf({4, 1, 2, 3}));

    // The Close button hides the window.
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SearchTest, ASearchThroughTheControls) {
    WriteFixture();
    TForm2 w;
    ShowActive(&w);
    QTest::mouseClick(w.RadioGroup1Items[7], Qt::LeftButton);
    EXPECT_EQ(w.ItemIndex(), 7);
    w.SpinEdit1->setFocus();
    // Ctrl+A selects the field's text, so typing "3" replaces it instead of appending.
    QTest::keyClick(w.SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.SpinEdit1, "3");
    ASSERT_EQ(w.SpinEdit1->Text(), "3");
    w.SpinEdit2->SetValue(7);
    w.SpinEdit3->SetValue(0);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    EXPECT_EQ(ListLines(w.ListBox1), LinesOf({5, 7, 6, 9, 8, 10}));
    // A search that ran makes the match count visible. Here it shows 6 lines.
    EXPECT_TRUE(w.Label3->isVisible());
    EXPECT_EQ(test::Text(w.Label3), "6");

    // The type and the values stay for the next search.
    w.SpinEdit3->SetValue(9);
    w.Button1->click();
    EXPECT_EQ(w.ListBox1->count(), 0);
    EXPECT_TRUE(w.Label3->isVisible());
    EXPECT_EQ(test::Text(w.Label3), "0");

    // An emptied field searches for 0.
    w.SetItemIndex(0);
    w.SpinEdit1->SetText("");
    w.Button1->click();
    EXPECT_EQ(ListLines(w.ListBox1), LinesOf({10, 9}));
    EXPECT_TRUE(messages.shown.empty());
}

// Without a chosen type, the click shows one OK box with the caption "Dulo 3". It still empties
// the list, even of a line added by hand, and leaves the count hidden.
TEST_F(SearchTest, NoTypeChosen) {
    WriteFixture();
    TForm2 w;
    w.show();
    w.ListBox1->addItem("left over");
    w.Button1->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "You forgot to select a Search Type");
    EXPECT_EQ(messages.shown[0].caption, "Dulo 3");
    EXPECT_EQ(messages.shown[0].buttons, win::MsgButtons::Ok);
    EXPECT_EQ(w.ListBox1->count(), 0);
    EXPECT_FALSE(w.Label3->isVisible());
}

// Without a database file, the entry count is "0". The search empties the list, keeps the match
// count hidden and shows no message.
TEST_F(SearchTest, WithoutADatabase) {
    TForm2 w;
    w.show();
    EXPECT_EQ(test::Text(w.Label8), "0");
    w.SetItemIndex(10);
    w.ListBox1->addItem("left over");
    w.Button1->click();
    EXPECT_EQ(w.ListBox1->count(), 0);
    EXPECT_FALSE(w.Label3->isVisible());
    EXPECT_TRUE(messages.shown.empty());
}

// An empty but existing file counts as a completed search: unlike a missing file, the match count
// appears and reads "0".
TEST_F(SearchTest, AnEmptyDatabaseFile) {
    test::WriteFile(DataFileName, "");
    TForm2 w;
    w.show();
    EXPECT_EQ(test::Text(w.Label8), "0");
    w.SetItemIndex(10);
    w.Button1->click();
    EXPECT_TRUE(w.Label3->isVisible());
    EXPECT_EQ(test::Text(w.Label3), "0");
}

TEST_F(SearchTest, FailingReads) {
    WriteFixture();
    {
        // A failed open is reported as "File access denied." and leaves the entry count at its
        // designed " ". Reset removes the fault for the rest of the test.
        rtl::faults::FailOpen(DataFileName, EACCES);
        TForm2 w;
        w.show();
        EXPECT_EQ(Shown(), Lines{"File access denied."});
        EXPECT_EQ(test::Text(w.Label8), " ");
        EXPECT_FALSE(w.Label3->isVisible());
        rtl::faults::Reset();
    }
    TForm2 w;
    w.show();
    w.SetItemIndex(9);
    w.SpinEdit1->SetValue(5);
    w.Button1->click();
    // A search for 5 under kind 9 finds records 11, 12, 13 and 18.
    ASSERT_EQ(w.ListBox1->count(), 4);
    // The disk gives all records but the last: nothing is listed, the
    // count stays.
    rtl::faults::FailCall("pread", rtl::faults::Short((kDraws.size() - 1) * sizeof(TDrawRecord)), 1);
    w.SpinEdit1->SetValue(1);
    w.Button1->click();
    EXPECT_EQ(Shown(), (Lines{"File access denied.", "Read beyond end of file."}));
    EXPECT_EQ(w.ListBox1->count(), 0);
    EXPECT_TRUE(w.Label3->isVisible());
    // After the failed read, the match count still shows the 4 of the earlier search.
    EXPECT_EQ(test::Text(w.Label3), "4");
}

// F1 records the "sea" context from each digit field, the search button, the list and the window
// itself. Shift+F1 counts too, giving six entries.
TEST_F(SearchTest, HelpFromTheListedPlaces) {
    TForm2 w;
    ShowActive(&w);
    EXPECT_EQ(QApplication::focusWidget(), w.SpinEdit1);
    QTest::keyClick(w.SpinEdit1, Qt::Key_F1);
    w.SpinEdit2->setFocus();
    QTest::keyClick(w.SpinEdit2, Qt::Key_F1, Qt::ShiftModifier);
    w.SpinEdit3->setFocus();
    QTest::keyClick(w.SpinEdit3, Qt::Key_F1);
    w.Button1->setFocus();
    QTest::keyClick(w.Button1, Qt::Key_F1);
    w.ListBox1->setFocus();
    QTest::keyClick(w.ListBox1, Qt::Key_F1);
    w.setFocus();
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(help, Lines(6, "sea"));

    // The radio group and the Close button have no help of their own.
    w.RadioGroup1Items[0]->setFocus();
    QTest::keyClick(w.RadioGroup1Items[0], Qt::Key_F1);
    w.BitBtn1->setFocus();
    QTest::keyClick(w.BitBtn1, Qt::Key_F1);
    w.SpinEdit1->setFocus();
    QTest::keyClick(w.SpinEdit1, Qt::Key_F2);
    EXPECT_EQ(help.size(), 6u);
}

TEST_F(SearchTest, TheLauncherSetsAndClearsTheInstance) {
    WriteFixture();
    Lines lines;
    std::string entries;
    // Inside the callback, Form2 points to the shown window, since the list is read through Form2.
    // Kind 8 with 5 5 finds records 13, 12 and 11.
    Launch(&ShowSearchDatabase, Form2, [&](TForm2& w) {
        entries = test::Text(w.Label8);
        w.SetItemIndex(8);
        w.SpinEdit1->SetValue(5);
        w.SpinEdit2->SetValue(5);
        w.Button1->click();
        lines = ListLines(Form2->ListBox1);
    });
    EXPECT_EQ(entries, "19");
    EXPECT_EQ(lines, LinesOf({13, 12, 11}));
}

}  // namespace
