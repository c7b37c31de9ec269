// The correction window "Correct It!": listing in file order, loading a
// draw into the fields, writing it back in place and what follows a write.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <map>

#include "entry/Add.h"
#include "entry/EntryFixture.h"
#include "entry/MonthLength.h"
#include "entry/Update.h"
#include "rtl/DateTime.h"
#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "store/Rebuild.h"
#include "support/ListLines.h"
#include "vcl/SpinEdit.h"

namespace {

using Lines = std::vector<std::string>;

using test::ListLines;

// Tests the correction window TForm14. Opening lists the draws in database order, and clicking or
// arrowing to a line reads that record from the file into three digit fields and month, day and
// year fields. Re-Enter writes the edited record back at the same index, rebuilds the statistics
// files and refills the list. Expected statistics come from running RebuildStatistics on the
// expected records in an "expected" folder and comparing file contents. StatisticsOf must
// therefore run before Re-Enter, and it also leaves the expected database there for byte
// comparison. The fixture records every cursor change, so an empty record means no rebuild began.
std::string DateText(const TDrawRecord& r) { return rtl::MdyText(r.DrawDate); }

// The statistics files of the current directory, by name. "oddeven.dat"
// holds random picks: only whether it was written counts.
std::map<std::string, std::string> StatisticsHere() {
    // Only files that exist are entered, so an empty map means no rebuild wrote anything here.
    std::map<std::string, std::string> out;
    for (const char* name : StatisticsFiles)
        if (test::Exists(name)) out[name] = std::string(name) == "oddeven.dat" ? "" : test::ReadFile(name);
    return out;
}

// What a rebuild of the given database writes, made in a folder of its own
// so the test's folder, the panels and the cursor are not touched.
std::map<std::string, std::string> StatisticsOf(const std::vector<TDrawRecord>& records) {
    const std::string here = rtl::GetCurrentDir();
    // The rebuild leaves values in WarmDigits for the next one. Restoring them keeps the scratch
    // rebuild from changing what the real Re-Enter then writes.
    const auto warm = WarmDigits;  // the rebuild carries these to the next one
    std::filesystem::create_directory("expected");
    rtl::ChDir("expected");
    // This file under "expected/" is later compared byte for byte with the real database after
    // Re-Enter.
    test::WriteRecords(DataFileName, records);
    {
        test::FakeMainWindow scratch;
        // The null backend drops the rebuild's cursor changes; the previous backend is returned
        // and put back right after.
        const auto cursor = win::SetCursorBackend(nullptr);
        RebuildStatistics();
        win::SetCursorBackend(cursor);
    }
    auto out = StatisticsHere();
    // Only the working directory is restored; the "expected" folder and its files stay for the
    // test's comparisons.
    rtl::ChDir(here);
    WarmDigits = warm;
    return out;
}

class CorrectionTest : public test::EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        // Each cursor set is appended to cursors. The backend it replaces is kept so TearDown can
        // restore it.
        previousCursor_ = win::SetCursorBackend([this](win::TCursor c) { cursors.push_back(c); });
    }
    void TearDown() override {
        win::SetCursorBackend(previousCursor_);
        EntryTest::TearDown();
    }

    // Opens the window and waits until it has the keyboard.
    std::unique_ptr<TForm14> Open() {
        auto w = std::make_unique<TForm14>();
        ShowActive(w.get());
        return w;
    }

    static void ClickLine(TForm14& w, int row) {
        QListWidget* list = w.ListBox1;
        // The click lands on the centre of the row's rectangle in the viewport, as a user's would,
        // so the list's own selection handling runs.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    // Types into a field as the user does: focus, select all, keys.
    static void Type(vcl::TSpinEdit* field, const char* text) {
        field->setFocus(Qt::MouseFocusReason);
        // Ctrl+A selects the field's text so the typed keys replace it rather than add to it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    static std::vector<int> Digits(const TForm14& w) {
        return {w.SpinEdit1->Value(), w.SpinEdit2->Value(), w.SpinEdit3->Value()};
    }
    // Month, day, year as the fields show them.
    static std::vector<std::string> DateFields(const TForm14& w) {
        // Text rather than Value, so a typed value can be seen before the field pulls it into
        // range.
        return {w.SpinEdit4->Text(), w.SpinEdit5->Text(), w.SpinEdit6->Text()};
    }

    test::FakeMainWindow mainWindow;
    std::vector<win::TCursor> cursors;

private:
    win::CursorBackend previousCursor_;
};

TEST_F(CorrectionTest, Form14LayoutFieldsAndTabOrder) {
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "Correct It!");
    EXPECT_EQ(w->size(), QSize(394, 326));
    struct Place {
        const QWidget* control;
        QPoint topLeft;  // in the window
        int width;       // 0: not checked
    };
    // Positions are in window coordinates via mapTo, so controls inside Panel1 and Panel2 are
    // placed as the window shows them.
    const Place places[] = {
        {w->Label3, {8, 8}, 0},       {w->ListBox1, {8, 32}, 185},   {w->Label4, {232, 32}, 126},
        {w->Panel1, {208, 96}, 177},  {w->SpinEdit1, {224, 120}, 49}, {w->SpinEdit2, {280, 120}, 41},
        {w->SpinEdit3, {328, 120}, 41}, {w->Panel2, {208, 168}, 177}, {w->SpinEdit4, {216, 192}, 0},
        {w->SpinEdit5, {264, 192}, 0}, {w->SpinEdit6, {312, 192}, 57}, {w->Button1, {248, 248}, 89},
        {w->BitBtn1, {248, 288}, 89},
    };
    for (const auto& p : places) {
        EXPECT_EQ(p.control->mapTo(w.get(), QPoint(0, 0)), p.topLeft) << p.control->metaObject()->className();
        if (p.width) {
            EXPECT_EQ(p.control->width(), p.width) << p.topLeft.x() << "," << p.topLeft.y();
        }
    }
    EXPECT_EQ(w->ListBox1->height(), 289);
    EXPECT_EQ(w->Panel1->height(), 65);
    EXPECT_EQ(w->Button1->height(), 33);
    EXPECT_EQ(w->SpinEdit1->parentWidget(), w->Panel1);
    EXPECT_EQ(w->SpinEdit6->parentWidget(), w->Panel2);
    EXPECT_EQ(w->Label1->text(), "Change Entry");
    EXPECT_EQ(w->Label2->text(), "Change Date");
    EXPECT_EQ(w->Label3->text(), "First, select an entry in the database:");
    EXPECT_TRUE(w->Label4->wordWrap());
    EXPECT_EQ(w->Label4->text(),
              "Next, make your changes to the entry and draw date as necessary. Click Re-Enter when complete.");
    EXPECT_EQ(w->Button1->text(), "&Re-Enter ");
    EXPECT_EQ(w->BitBtn1->text(), "&Close");
    EXPECT_EQ(w->ListBox1->selectionMode(), QAbstractItemView::SingleSelection);

    struct Range {
        const vcl::TSpinEdit* field;
        int min, max, length;
    };
    int y, m, d;
    rtl::DecodeDate(rtl::Date(), y, m, d);
    // On opening, the day field's maximum follows today's month through MonthLength, and the date
    // fields show today.
    const Range ranges[] = {{w->SpinEdit1, 0, 9, 1}, {w->SpinEdit2, 0, 9, 1}, {w->SpinEdit3, 0, 9, 1},
                            {w->SpinEdit4, 1, 12, 2}, {w->SpinEdit5, 1, MonthLength(y, m), 2},
                            {w->SpinEdit6, 1900, 2500, 4}};
    for (const auto& r : ranges) {
        EXPECT_EQ(r.field->MinValue(), r.min);
        EXPECT_EQ(r.field->MaxValue(), r.max);
        EXPECT_EQ(r.field->MaxLength(), r.length);
    }
    EXPECT_EQ(Digits(*w), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(DateFields(*w), (Lines{std::to_string(m), std::to_string(d), std::to_string(y)}));

    // The buttons are no tab stops.
    EXPECT_EQ(QApplication::focusWidget(), w->SpinEdit1);
    // Tab runs through the three digits, the list, then month, day and year and back to the first
    // digit, skipping Button1 and BitBtn1.
    const QWidget* chain[] = {w->SpinEdit2, w->SpinEdit3, w->ListBox1, w->SpinEdit4,
                              w->SpinEdit5, w->SpinEdit6, w->SpinEdit1};
    for (const QWidget* next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST_F(CorrectionTest, NoDatabaseGivesAnEmptyListAndReEnterDoesNothing) {
    auto w = Open();
    EXPECT_EQ(w->ListBox1->count(), 0);
    w->SpinEdit1->SetValue(5);
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    EXPECT_FALSE(test::Exists(DataFileName));
    EXPECT_TRUE(StatisticsHere().empty());
    // With no database Re-Enter creates no file, starts no rebuild and leaves the edited digit
    // alone.
    EXPECT_EQ(w->SpinEdit1->Value(), 5);
    EXPECT_TRUE(cursors.empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CorrectionTest, ReEnterWithNoLineSelectedDoesNothing) {
    test::WriteDatabase(DataFileName, test::SampleDraws(3));
    const std::string before = test::ReadFile(DataFileName);
    auto w = Open();
    ASSERT_EQ(w->ListBox1->count(), 3);
    EXPECT_TRUE(w->ListBox1->selectedItems().isEmpty());
    w->SpinEdit1->SetValue(7);
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    EXPECT_EQ(test::ReadFile(DataFileName), before);
    EXPECT_TRUE(StatisticsHere().empty());
    // With draws listed but none selected, the file's bytes, the typed digit and the cursor all
    // stay as they were.
    EXPECT_EQ(w->SpinEdit1->Value(), 7);
    EXPECT_TRUE(cursors.empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CorrectionTest, ListsInFileOrderAndSelectingLoadsTheRecord) {
    // Out of date order: the file's order is what counts.
    test::WriteDatabase(DataFileName,
                        {{2003, 12, 31, 0, 0, 9}, {2003, 3, 7, 4, 1, 7}, {2002, 1, 1, 5, 6, 8}});
    const Lines expected = {"12/31/2003 :        0   0   9", "3/7/2003 :        4   1   7",
                            "1/1/2002 :        5   6   8"};
    // Besides the lines, the call fills the DrawDates and digit arrays by record position, as the
    // next two checks show.
    EXPECT_EQ(DrawListInFileOrder(), expected);
    EXPECT_EQ(DrawDates[0], rtl::EncodeDate(2003, 12, 31));
    EXPECT_EQ(Digits2[2], 6);

    auto w = Open();
    EXPECT_EQ(ListLines(w->ListBox1), expected);
    EXPECT_TRUE(w->ListBox1->selectedItems().isEmpty());

    struct Case {
        int row;
        std::vector<int> digits;
        Lines date;
    };
    // Rows are clicked out of order. Each click loads that record's digits and its month, day and
    // year without leading zeros.
    const Case cases[] = {
        {0, {0, 0, 9}, {"12", "31", "2003"}},
        {2, {5, 6, 8}, {"1", "1", "2002"}},
        {1, {4, 1, 7}, {"3", "7", "2003"}},
    };
    for (const auto& c : cases) {
        ClickLine(*w, c.row);
        EXPECT_EQ(SelectedIndex, c.row);
        EXPECT_EQ(Digits(*w), c.digits) << c.row;
        EXPECT_EQ(DateFields(*w), c.date) << c.row;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CorrectionTest, SelectingByKeyboardAndClickingTheSameLineAgainReload) {
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 4, 1, 7}, {2003, 3, 8, 2, 2, 2}});
    auto w = Open();
    ClickLine(*w, 0);
    // The Down arrow moves the selection and loads the record just as a click does.
    QTest::keyClick(w->ListBox1, Qt::Key_Down);
    EXPECT_EQ(SelectedIndex, 1);
    EXPECT_EQ(Digits(*w), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(w->SpinEdit5->Text(), "8");

    // The record is read from the file again, not from the list.
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 4, 1, 7}, {2003, 4, 9, 3, 3, 3}});
    // The edit to 9 shows that reselecting overwrites what was typed with the file's record, and
    // the global arrays are refreshed too.
    w->SpinEdit1->SetValue(9);
    ClickLine(*w, 1);
    EXPECT_EQ(Digits(*w), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(DateFields(*w), (Lines{"4", "9", "2003"}));
    EXPECT_EQ(Digits1[1], 3);
    EXPECT_EQ(DrawDates[1], rtl::EncodeDate(2003, 4, 9));
}

TEST_F(CorrectionTest, TheThirtyFirstLoadsWhateverLimitTodayLeft) {
    test::WriteDatabase(DataFileName, {{2003, 1, 31, 1, 2, 3}, {2003, 2, 1, 4, 5, 6}});
    const std::string before = test::ReadFile(DataFileName);
    // The limit today's month would have given.
    for (int limit : {28, 29, 30, 31}) {
        auto w = Open();
        // The limit and value today's month might have left. Loading 31 January must raise the
        // limit to 31 and show 31. Re-Enter with nothing changed then writes the same bytes.
        w->SpinEdit5->SetMaxValue(limit);
        w->SpinEdit5->SetValue(limit);
        ClickLine(*w, 0);
        EXPECT_EQ(w->SpinEdit5->Text(), "31") << limit;
        EXPECT_EQ(w->SpinEdit5->MaxValue(), 31);
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        EXPECT_EQ(test::ReadFile(DataFileName), before) << limit;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CorrectionTest, ATypedDayIsPulledIntoTheSelectedMonthsLimit) {
    test::WriteDatabase(DataFileName, {{2003, 2, 10, 1, 2, 3}});
    auto w = Open();
    ClickLine(*w, 0);
    // A February 2003 draw sets the day limit to 28. Typing month 3 does not raise it, so the 31
    // typed into the day is pulled back to 28 when the field is left, and 3/28/2003 is written.
    EXPECT_EQ(w->SpinEdit5->MaxValue(), 28);
    Type(w->SpinEdit4, "3");
    QTest::keyClick(w->SpinEdit4, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->SpinEdit5);
    QTest::keyClicks(w->SpinEdit5, "31");
    EXPECT_EQ(w->SpinEdit5->Text(), "31");
    QTest::keyClick(w->SpinEdit5, Qt::Key_Tab);
    EXPECT_EQ(w->SpinEdit5->Text(), "28");
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    const auto records = test::ReadRecords(DataFileName);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(DateText(records[0]), "3/28/2003");
}

TEST_F(CorrectionTest, AMouseClickPullsTheDayIntoRangeButAltRReadsItAsTyped) {
    struct Case {
        bool mouse;
        const char* written;  // empty: refused, nothing written
    };
    // A mouse click takes focus from the day field, which pulls 31 down to 28 before the write.
    // Alt+R keeps focus in the field, so 31 is read as typed, the date encode fails and nothing is
    // written.
    for (const Case c : {Case{true, "2/28/2003"}, Case{false, ""}}) {
        test::WriteDatabase(DataFileName, {{2003, 2, 10, 1, 2, 3}});
        const std::string before = test::ReadFile(DataFileName);
        messages.shown.clear();
        auto w = Open();
        ClickLine(*w, 0);
        Type(w->SpinEdit5, "31");
        if (c.mouse) {
            QTest::mouseClick(w->Button1, Qt::LeftButton);
        } else {
            QTest::keyClick(w->SpinEdit5, Qt::Key_R, Qt::AltModifier);
            // The shortcut clicks through a short animation.
            for (int i = 0; i < 100 && messages.shown.empty(); ++i) QTest::qWait(20);
            EXPECT_EQ(w->SpinEdit5->Text(), "31");
            EXPECT_EQ(QApplication::focusWidget(), w->SpinEdit5);
        }
        if (*c.written) {
            EXPECT_EQ(DateText(test::ReadRecords(DataFileName).at(0)), c.written);
            EXPECT_TRUE(messages.shown.empty());
        } else {
            EXPECT_EQ(test::ReadFile(DataFileName), before);
            EXPECT_EQ(Shown(), Lines{"Invalid argument to date encode."});
        }
    }
}

TEST_F(CorrectionTest, ADateTheCalendarLacksIsRefusedAndChangesNothing) {
    struct Case {
        test::Draw selected;  // sets the day limit
        int month, day, year;
    };
    // Each selected draw's month sets a day limit that accepts the typed day, as the assertion
    // below confirms. The dates still do not exist: 30 February 2003, 29 February in 1900 and 2100
    // (neither a leap year), and 31 April.
    const Case cases[] = {
        {{2003, 1, 15, 1, 2, 3}, 2, 30, 2003},
        {{1904, 2, 10, 1, 2, 3}, 2, 29, 1900},
        {{2100, 2, 10, 1, 2, 3}, 2, 29, 2100},
        {{2003, 1, 15, 1, 2, 3}, 4, 31, 2003},
    };
    for (const auto& c : cases) {
        test::WriteDatabase(DataFileName, {c.selected, {2003, 5, 5, 7, 7, 7}});
        const std::string before = test::ReadFile(DataFileName);
        messages.shown.clear();
        auto w = Open();
        ClickLine(*w, 0);
        w->SpinEdit4->SetValue(c.month);
        w->SpinEdit5->SetValue(c.day);
        w->SpinEdit6->SetValue(c.year);
        w->SpinEdit2->SetValue(9);
        ASSERT_EQ(w->SpinEdit5->Value(), c.day);
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        const std::string date = rtl::MdyText(c.year, c.month, c.day);
        EXPECT_EQ(Shown(), Lines{"Invalid argument to date encode."}) << date;
        EXPECT_EQ(test::ReadFile(DataFileName), before) << date;
        EXPECT_EQ(w->ListBox1->currentRow(), 0);
        EXPECT_EQ(w->ListBox1->selectedItems().size(), 1);
        // The refused write keeps the edits in the fields, here the second digit changed to 9, and
        // the selection stays on row 0.
        EXPECT_EQ(Digits(*w), (std::vector<int>{1, 9, 3})) << date;
        EXPECT_TRUE(StatisticsHere().empty());
        EXPECT_TRUE(cursors.empty());
    }
}

TEST_F(CorrectionTest, ChangingADigitOfTheLastDrawRewritesItInPlaceAndRebuilds) {
    test::WriteDatabase(DataFileName, {{2003, 3, 1, 1, 1, 1}, {2003, 3, 2, 2, 2, 2}, {2003, 3, 3, 1, 2, 3}});
    const auto original = test::ReadRecords(DataFileName);
    auto w = Open();
    ClickLine(*w, 2);
    w->SpinEdit3->SetValue(9);
    // The expected database is the original with the last draw's third digit set to 9. Its
    // statistics are made before the click because StatisticsOf writes into "expected".
    auto expectedRecords = original;
    expectedRecords[2].Digit3 = 9;
    const auto expectedStatistics = StatisticsOf(expectedRecords);
    QTest::mouseClick(w->Button1, Qt::LeftButton);

    const auto records = test::ReadRecords(DataFileName);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(test::ReadFile(DataFileName), test::ReadFile("expected/" + DataFileName));
    EXPECT_EQ(DateText(records[2]), "3/3/2003");
    EXPECT_EQ((std::vector<int>{records[2].Digit1, records[2].Digit2, records[2].Digit3}),
              (std::vector<int>{1, 2, 9}));
    EXPECT_EQ(records[2].Padding, 0);

    EXPECT_EQ(StatisticsHere(), expectedStatistics);
    // The last "freq.dat" record counts the corrected draw: 1, 2 and 9.
    const std::string freq = test::ReadFile("freq.dat");
    // freq.dat holds one TDigitCounts record per draw. The bytes from offset 80 on are compared
    // with a single record counting 1, 2 and 9.
    ASSERT_EQ(freq.size(), 3 * sizeof(TDigitCounts));
    TDigitCounts expectedLast{};
    expectedLast[1] = expectedLast[2] = expectedLast[9] = 1;
    EXPECT_EQ(freq.substr(80), test::CountRecords({expectedLast}));
    EXPECT_EQ(mainWindow.panels[0], "Total Draws: 3");
    EXPECT_EQ(mainWindow.panels[1], "Last Draw Date: 3/3/2003");
    // One hourglass and one arrow: exactly one rebuild ran.
    EXPECT_EQ(cursors, (std::vector<win::TCursor>{win::TCursor::crHourGlass, win::TCursor::crArrow}));

    // What the window shows afterwards.
    EXPECT_EQ(ListLines(w->ListBox1).at(2), "3/3/2003 :        1   2   9");
    EXPECT_EQ(w->ListBox1->count(), 3);
    // After a write the selection is cleared and the digits go back to 0. The date fields keep the
    // written date and focus returns to the first digit.
    EXPECT_TRUE(w->ListBox1->selectedItems().isEmpty());
    EXPECT_EQ(Digits(*w), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(DateFields(*w), (Lines{"3", "3", "2003"}));
    EXPECT_EQ(QApplication::focusWidget(), w->SpinEdit1);
    EXPECT_TRUE(messages.shown.empty());

    // With nothing selected a second Re-Enter writes nothing.
    const std::string after = test::ReadFile(DataFileName);
    w->SpinEdit1->SetValue(4);
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    EXPECT_EQ(test::ReadFile(DataFileName), after);
    // No cursor change was added, so the second Re-Enter started no rebuild.
    EXPECT_EQ(cursors.size(), 2u);
}

TEST_F(CorrectionTest, ADateMovedPastTheLastDrawKeepsItsPlace) {
    test::WriteDatabase(DataFileName, {{2003, 1, 1, 1, 2, 3}, {2003, 1, 2, 4, 5, 6}, {2003, 1, 3, 7, 8, 9}});
    TForm3 menu;
    menu.show();
    auto w = Open();
    // Linking makes the sub-menu's list refill after the correction.
    menu.FollowDrawChanges(*w);
    ClickLine(*w, 0);
    w->SpinEdit4->SetValue(12);
    w->SpinEdit5->SetValue(31);
    QTest::mouseClick(w->Button1, Qt::LeftButton);

    const auto records = test::ReadRecords(DataFileName);
    ASSERT_EQ(records.size(), 3u);
    // Moving the first record to 12/31/2003 leaves it at index 0, since nothing sorts the file.
    // The panel's last draw date comes from the last record, 1/3/2003, not the latest date.
    EXPECT_EQ(DateText(records[0]), "12/31/2003");
    EXPECT_EQ(DateText(records[2]), "1/3/2003");
    EXPECT_EQ(ListLines(w->ListBox1),
              (Lines{"12/31/2003 :        1   2   3", "1/2/2003 :        4   5   6", "1/3/2003 :        7   8   9"}));
    // The sub-menu lists newest entered first: the corrected record stays last.
    EXPECT_EQ(ListLines(menu.ListBox1),
              (Lines{"1/3/2003 :        7   8   9", "1/2/2003 :        4   5   6", "12/31/2003 :        1   2   3"}));
    EXPECT_EQ(mainWindow.panels[1], "Last Draw Date: 1/3/2003");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CorrectionTest, ASingleDrawDatabaseIsCorrectedAndRebuilt) {
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 4, 1, 7}});
    auto w = Open();
    ClickLine(*w, 0);
    w->SpinEdit1->SetValue(3);
    w->SpinEdit2->SetValue(3);
    w->SpinEdit3->SetValue(7);
    w->SpinEdit5->SetValue(9);
    // The expected statistics of the one corrected record, 3/9/2003 with 3, 3, 7, built before the
    // click.
    const auto expectedStatistics = StatisticsOf({test::MakeRecord({2003, 3, 9, 3, 3, 7})});
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    const auto records = test::ReadRecords(DataFileName);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(test::ReadFile(DataFileName), test::ReadFile("expected/" + DataFileName));
    EXPECT_EQ(StatisticsHere(), expectedStatistics);
    EXPECT_EQ(StatisticsHere().size(), 13u);
    EXPECT_EQ(ListLines(w->ListBox1), Lines{"3/9/2003 :        3   3   7"});
    EXPECT_EQ(mainWindow.panels[0], "Total Draws: 1");
    EXPECT_EQ(mainWindow.panels[1], "Last Draw Date: 3/9/2003");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CorrectionTest, ADigitFieldHoldingOnlyASignIsWrittenAsZero) {
    for (const char* sign : {"-", "+"}) {
        test::WriteDatabase(DataFileName, {{2003, 3, 7, 4, 1, 7}});
        auto w = Open();
        ClickLine(*w, 0);
        // A field holding only a sign has no digits; the write stores it as 0 and keeps the other
        // two digits.
        Type(w->SpinEdit2, sign);
        EXPECT_EQ(w->SpinEdit2->Text(), sign);
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        const auto records = test::ReadRecords(DataFileName);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ((std::vector<int>{records[0].Digit1, records[0].Digit2, records[0].Digit3}),
                  (std::vector<int>{4, 0, 7}))
            << sign;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CorrectionTest, AWriteThatFailsIsReportedAndChangesNothing) {
    test::WriteDatabase(DataFileName, test::SampleDraws(3));
    const std::string before = test::ReadFile(DataFileName);
    TForm3 menu;
    menu.show();
    const Lines menuBefore = ListLines(menu.ListBox1);
    auto w = Open();
    menu.FollowDrawChanges(*w);
    ClickLine(*w, 1);
    const Lines listBefore = ListLines(w->ListBox1);
    w->SpinEdit1->SetValue(8);
    // Failing the database's open makes the write fail before any change. The file, both lists,
    // the selection and the typed digit stay, and no rebuild begins.
    rtl::faults::FailOpen(DataFileName, EACCES);
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    EXPECT_EQ(Shown(), Lines{"File access denied."});
    EXPECT_EQ(test::ReadFile(DataFileName), before);
    EXPECT_EQ(ListLines(w->ListBox1), listBefore);
    EXPECT_EQ(w->ListBox1->selectedItems().size(), 1);
    EXPECT_EQ(ListLines(menu.ListBox1), menuBefore);
    EXPECT_EQ(w->SpinEdit1->Value(), 8);
    EXPECT_TRUE(cursors.empty());
    EXPECT_TRUE(StatisticsHere().empty());
}

TEST_F(CorrectionTest, AFailingReadAfterTheWriteKeepsTheRecordAndEmptiesTheList) {
    test::WriteDatabase(DataFileName, test::SampleDraws(3));
    auto w = Open();
    ClickLine(*w, 1);
    // How many checked operations the write takes, measured on a write of
    // the same record: the next one opens the file for the new list.
    const long start = rtl::faults::Count();
    // Rewriting the unchanged record writes the same bytes; it is done only to count the write's
    // operations.
    RewriteDraw(1, test::ReadRecords(DataFileName)[1]);
    const long writeOps = rtl::faults::Count() - start;
    w->SpinEdit1->SetValue(8);
    // The operation right after the write fails, so the record already holds 8 on disk while the
    // list ends empty and no rebuild runs.
    rtl::faults::FailNth(writeOps + 1, rtl::faults::Error(EACCES));
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    EXPECT_EQ(Shown(), Lines{"File access denied."});
    EXPECT_EQ(test::ReadRecords(DataFileName).at(1).Digit1, 8);
    EXPECT_EQ(w->ListBox1->count(), 0);
    EXPECT_EQ(w->SpinEdit1->Value(), 8);
    EXPECT_TRUE(cursors.empty());
}

TEST_F(CorrectionTest, ADatabaseOverTheLimitIsRefused) {
    // One draw over MaxDraws: opening lists nothing and shows one message naming the file and
    // holding "731". RewriteDraw then throws EInOutError and leaves the file as it was.
    test::WriteDatabase(DataFileName, test::SampleDraws(MaxDraws + 1));
    auto w = Open();
    EXPECT_EQ(w->ListBox1->count(), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(DataFileName), std::string::npos);
    EXPECT_NE(messages.shown[0].text.find("731"), std::string::npos);
    const std::string before = test::ReadFile(DataFileName);
    EXPECT_THROW(RewriteDraw(0, TDrawRecord{}), rtl::EInOutError);
    EXPECT_EQ(test::ReadFile(DataFileName), before);
}

TEST_F(CorrectionTest, HelpOnlyFromTheDigitFields) {
    test::WriteDatabase(DataFileName, test::SampleDraws(2));
    auto w = Open();
    for (vcl::TSpinEdit* e : {w->SpinEdit1, w->SpinEdit2, w->SpinEdit3}) {
        e->setFocus();
        // Ctrl+F1 in a digit field asks for the "correct" topic; the date fields, the list and the
        // form itself ask for nothing.
        QTest::keyClick(e, Qt::Key_F1, Qt::ControlModifier);
    }
    EXPECT_EQ(help, (Lines{"correct", "correct", "correct"}));
    help.clear();
    for (QWidget* other : std::initializer_list<QWidget*>{w->SpinEdit4, w->SpinEdit5, w->SpinEdit6, w->ListBox1}) {
        other->setFocus();
        QTest::keyClick(other, Qt::Key_F1);
    }
    QTest::keyClick(w.get(), Qt::Key_F1);
    EXPECT_TRUE(help.empty());
}

TEST_F(CorrectionTest, TheLauncherShowsForm14WithItsOwnerAndClearsIt) {
    test::WriteDatabase(DataFileName, test::SampleDraws(2));
    TForm3 menu;
    bool seen = false;
    int lines = -1;
    int menuLines = -1;
    // Button2's click returns only after the window closes, so the checks run from this zero-delay
    // timer. Selecting row 0 lets Re-Enter write that record unchanged, after which the sub-menu's
    // list holds both draws.
    QTimer::singleShot(0, [&] {
        seen = Form14 != nullptr && Form14->isVisible() && Form14->parentWidget() == &menu;
        if (!Form14) return;
        lines = Form14->ListBox1->count();
        // The sub-menu opened it, so it lists the database again after a
        // correction.
        Form14->ListBox1->setCurrentRow(0);
        Form14->Button1->click();
        menuLines = menu.ListBox1->count();
        Form14->BitBtn1->click();
    });
    menu.Button2->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(menuLines, 2);
    EXPECT_EQ(Form14, nullptr);
    // Closing clears Form14 and leaves no TForm14 child under the sub-menu.
    EXPECT_EQ(menu.findChildren<TForm14*>().size(), 0);
}

}  // namespace
