// "Hot/Cold Numbers": which records of "freq.dat" are added up, the
// ranking, the box lines, and the window's wiring.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "analysis/Pick.h"
#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"

namespace {

using Lines = std::vector<std::string>;

// Records whose sums tell which of them were added up: record i holds 1 to
// 3 of digit i % 10 and 1 or 2 of digit (i * i + 3) % 10, so windows that
// differ by one record rank differently.
std::vector<TDigitCounts> Records(int n) {
    std::vector<TDigitCounts> out(n, TDigitCounts{});
    for (int i = 0; i < n; ++i) {
        out[i][i % 10] += 1 + (i * 7) % 3;
        out[i][(i * i + 3) % 10] += 1 + (i % 2);
    }
    return out;
}

// Adds records first to last inclusive. When last is below first, as in Sum(records, 0, -1) for an
// empty file, it returns all zeros.
TDigitCounts Sum(const std::vector<TDigitCounts>& records, int first, int last) {
    TDigitCounts t{};
    for (int i = first; i <= last; ++i)
        for (int d = 0; d < 10; ++d) t[d] += records[i][d];
    return t;
}

// Totals of 0 to 9 for the digits 0 to 9.
TDigitCounts Totals(std::initializer_list<std::int32_t> values) {
    TDigitCounts t{};
    std::copy(values.begin(), values.end(), t.begin());
    return t;
}

Lines MemoLines(const QPlainTextEdit* memo) {
    Lines out;
    if (memo->document()->isEmpty()) return out;
    for (const QString& l : memo->toPlainText().split('\n')) out.push_back(l.toStdString());
    return out;
}

class PickTest : public test::WindowTest {
protected:
    static void WriteDatabaseFile() { test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 7, 4}}); }
    static void WriteFreq(const std::vector<TDigitCounts>& records) {
        test::WriteFile("freq.dat", test::CountRecords(records));
    }
};

TEST_F(PickTest, DigitTenDotsAndTheTotalCutToTwoCharacters) {
    struct Case {
        std::int32_t digit, total;
        const char* line;
    };
    // Each line is the digit, ten dots, then the total cut to its first two characters. So 100
    // shows "10" and 270 shows "27", while -4 is already two characters.
    const Case cases[] = {
        {7, 12, "7..........12"}, {0, 0, "0..........0"}, {9, 5, "9..........5"},
        {3, 100, "3..........10"}, {4, 270, "4..........27"}, {1, -4, "1..........-4"},
    };
    for (const auto& c : cases) EXPECT_EQ(HotColdLine(c.digit, c.total), c.line) << c.digit << " " << c.total;
    EXPECT_EQ(HotColdLine(7, 12).size(), 13u);
}

TEST_F(PickTest, EqualTotalsFollowTheRankingSort) {
    struct Case {
        const char* what;
        TDigitCounts totals;
        Lines hot, cold;
    };
    // Hot lists the three highest totals and Cold the three lowest. Ties are ordered by the sort,
    // not by digit: with nine 3s, Hot skips 0 after 9 while Cold starts with 0. With all zeros,
    // Hot is 0, 1, 2 and Cold is 9, 8, 7.
    const Case cases[] = {
        {"3 for 0 to 8, 4 for 9", Totals({3, 3, 3, 3, 3, 3, 3, 3, 3, 4}),
         {"9..........4", "1..........3", "2..........3"}, {"0..........3", "8..........3", "7..........3"}},
        {"all zero", Totals({}), {"0..........0", "1..........0", "2..........0"},
         {"9..........0", "8..........0", "7..........0"}},
        {"distinct", Totals({5, 9, 1, 0, 7, 2, 8, 3, 6, 4}), {"1..........9", "6..........8", "4..........7"},
         {"3..........0", "2..........1", "5..........2"}},
    };
    for (const auto& c : cases) {
        const auto listing = RankHotCold(c.totals);
        EXPECT_EQ(listing.Hot, c.hot) << c.what;
        EXPECT_EQ(listing.Cold, c.cold) << c.what;
    }
}

TEST_F(PickTest, FirstListingAddsUpTheLast14RecordsOrAllOfFewer) {
    WriteDatabaseFile();
    struct Case {
        int records;
        const char* days;
        int first;  // the first record added up
    };
    // Days is the record count capped at 14, and the sum starts 14 records from the end. So 15
    // records start at record 1, and 90 records start at record 76.
    const Case cases[] = {{0, "0", 0}, {1, "1", 0}, {9, "9", 0}, {14, "14", 0}, {15, "14", 1}, {16, "14", 2}, {90, "14", 76}};
    for (const auto& c : cases) {
        const auto records = Records(c.records);
        WriteFreq(records);
        const auto first = FirstHotColdListing();
        ASSERT_TRUE(first) << c.records;
        EXPECT_EQ(first->Days, c.days) << c.records;
        const auto expected = RankHotCold(Sum(records, c.first, c.records - 1));
        EXPECT_EQ(first->Listing, expected) << c.records;
        EXPECT_EQ(first->Listing.Hot.size(), 3u);
        // The sum that starts one record earlier must rank differently, so a window off by one
        // would make this test fail.
        if (c.records >= 15) {  // the fixture tells the windows apart
            EXPECT_NE(expected, RankHotCold(Sum(records, c.first - 1, c.records - 1))) << c.records;
        }
    }
}

TEST_F(PickTest, AnEmptyFrequencyFileListsEveryDigitWithTotalZero) {
    WriteDatabaseFile();
    WriteFreq({});
    const auto first = FirstHotColdListing();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Days, "0");
    const THotColdListing zeros{{"0..........0", "1..........0", "2..........0"},
                                {"9..........0", "8..........0", "7..........0"}};
    EXPECT_EQ(first->Listing, zeros);
    // "&List" with 0 gives the same lines for any file.
    EXPECT_EQ(HotColdListing("0"), zeros);
    WriteFreq(Records(40));
    EXPECT_EQ(HotColdListing("0"), zeros);
}

TEST_F(PickTest, NothingIsListedFirstWithoutTheDatabaseOrTheFrequencyFile) {
    WriteFreq(Records(20));
    EXPECT_FALSE(FirstHotColdListing()) << "no database";
    WriteDatabaseFile();
    rtl::DeleteFile("freq.dat");
    EXPECT_FALSE(FirstHotColdListing()) << "no freq.dat";
}

TEST_F(PickTest, ListAddsUpTheLastNRecordsAndNothingAboveTheRecordCount) {
    const auto records = Records(90);
    WriteFreq(records);
    // No database file: "&List" does not look for it.
    struct Case {
        const char* text;
        bool lists;
        int first;
    };
    // A count above the 90 records lists nothing, as does 2147483647. Zero or a negative count
    // adds up nothing (the first record is 90). A leading space is accepted, so " 30" adds up
    // records 60 to 89.
    const Case cases[] = {{"90", true, 0}, {"91", false, 0}, {"14", true, 76}, {"1", true, 89},
                          {"0", true, 90}, {"-3", true, 90}, {" 30", true, 60}, {"2147483647", false, 0}};
    for (const auto& c : cases) {
        const auto listing = HotColdListing(c.text);
        ASSERT_EQ(bool(listing), c.lists) << c.text;
        if (listing) {
            EXPECT_EQ(*listing, RankHotCold(Sum(records, c.first, 89))) << c.text;
        }
    }
}

TEST_F(PickTest, ListWithTextThatIsNoNumberRaisesTheConversionError) {
    WriteFreq(Records(5));
    // Empty text, trailing letters and decimals are all rejected, and the error message quotes the
    // text exactly as typed.
    for (const char* text : {"abc", "", "1x", "9.5"}) {
        try {
            HotColdListing(text);
            ADD_FAILURE() << "'" << text << "' listed";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + text + "' is not a valid integer value");
        }
    }
    // Without "freq.dat" the text is never read.
    rtl::DeleteFile("freq.dat");
    // With no "freq.dat", the result is empty before the text is converted, so "abc" raises no
    // error.
    EXPECT_FALSE(HotColdListing("abc"));
}

TEST_F(PickTest, WindowLayoutAndFonts) {
    TForm18 w;
    EXPECT_EQ(w.windowTitle(), "Hot/Cold Numbers");
    EXPECT_EQ(w.size(), QSize(486, 245));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.Label2->text(), "Hot");
    EXPECT_EQ(w.Label3->text(), "Cold");
    EXPECT_EQ(w.Label1->text(), " # Days to Evaluate:");
    EXPECT_EQ(w.Label4->text(), "90 Days Max");
    EXPECT_EQ(w.Button2->text(), "&List");
    EXPECT_EQ(w.BitBtn1->text(), "&Close");
    EXPECT_TRUE(w.Edit1->text().isEmpty());
    struct Coloured {
        const QWidget* widget;
        QPalette::ColorRole role;
        QColor colour;
        int pixels;
        bool bold;
    };
    // The Hot and Cold labels are bold Arial at 37 pixels and their boxes Arial at 19 pixels: red
    // for hot and blue for cold.
    const Coloured coloured[] = {
        {w.Label2, QPalette::WindowText, Qt::red, 37, true},
        {w.Label3, QPalette::WindowText, Qt::blue, 37, true},
        {w.Memo1, QPalette::Text, Qt::red, 19, false},
        {w.Memo2, QPalette::Text, Qt::blue, 19, false},
    };
    for (const auto& c : coloured) {
        EXPECT_EQ(c.widget->palette().color(c.role), c.colour) << c.widget->metaObject()->className();
        EXPECT_EQ(c.widget->font().family(), "Arial");
        EXPECT_EQ(c.widget->font().pixelSize(), c.pixels);
        EXPECT_EQ(c.widget->font().bold(), c.bold);
    }
    for (const QPlainTextEdit* m : {w.Memo1, w.Memo2}) {
        EXPECT_TRUE(m->isReadOnly());
        EXPECT_EQ(m->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_TRUE(m->document()->defaultTextOption().alignment() & Qt::AlignHCenter);
    }
    EXPECT_LT(w.Memo1->x(), w.Memo2->x());
}

TEST_F(PickTest, OpeningListsTheLast14AndListRedoesItForTheTypedNumber) {
    WriteDatabaseFile();
    const auto records = Records(30);
    WriteFreq(records);
    TForm18 w;
    ShowActive(&w);
    // With 30 records, opening fills the field with "14", puts the focus there, and ranks records
    // 16 to 29.
    EXPECT_EQ(QApplication::focusWidget(), w.Edit1);
    EXPECT_EQ(w.Edit1->text(), "14");
    const auto first = RankHotCold(Sum(records, 16, 29));
    EXPECT_EQ(MemoLines(w.Memo1), first.Hot);
    EXPECT_EQ(MemoLines(w.Memo2), first.Cold);

    w.Edit1->selectAll();
    QTest::keyClicks(w.Edit1, "30");
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    const auto all = RankHotCold(Sum(records, 0, 29));
    ASSERT_NE(all, first);
    EXPECT_EQ(MemoLines(w.Memo1), all.Hot);
    EXPECT_EQ(MemoLines(w.Memo2), all.Cold);

    // More than the file holds: both boxes empty, no message.
    w.Edit1->setText("31");
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    EXPECT_TRUE(MemoLines(w.Memo1).empty());
    EXPECT_TRUE(MemoLines(w.Memo2).empty());

    // Letters: the conversion error's box, and both boxes empty.
    w.Edit1->setText("14");
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    ASSERT_FALSE(MemoLines(w.Memo1).empty());
    w.Edit1->setText("abc");
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    // The error box text adds a period to the exception's message and uses the error icon.
    EXPECT_EQ(Shown(), (Lines{"'abc' is not a valid integer value."}));
    EXPECT_EQ(messages.shown.at(0).icon, win::MsgIcon::Error);
    EXPECT_TRUE(MemoLines(w.Memo1).empty());
    EXPECT_TRUE(MemoLines(w.Memo2).empty());
}

TEST_F(PickTest, OpeningWithoutTheDatabaseLeavesBoxesAndFieldEmpty) {
    WriteFreq(Records(30));
    TForm18 w;
    ShowActive(&w);
    EXPECT_TRUE(w.Edit1->text().isEmpty());
    EXPECT_TRUE(MemoLines(w.Memo1).empty());
    EXPECT_TRUE(MemoLines(w.Memo2).empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PickTest, AFrequencyFileThatCannotBeOpenedShowsTheInputOutputError) {
    WriteDatabaseFile();
    WriteFreq(Records(30));
    // Opening "freq.dat" fails every time. Both showing the window and "&List" report it, and the
    // field stays empty.
    rtl::faults::FailOpen("freq.dat", EACCES);
    TForm18 w;
    ShowActive(&w);
    EXPECT_EQ(Shown(), (Lines{"File access denied."}));
    EXPECT_TRUE(w.Edit1->text().isEmpty());
    w.Edit1->setText("5");
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    EXPECT_EQ(Shown(), (Lines{"File access denied.", "File access denied."}));
    EXPECT_TRUE(MemoLines(w.Memo1).empty());
}

TEST_F(PickTest, F1OpensHcFromTheWindowTheFieldListAndClose) {
    TForm18 w;
    ShowActive(&w);
    struct Case {
        const char* where;
        QWidget* focus;
        Qt::KeyboardModifiers mods;
        bool opens;
    };
    // F1, with or without Alt, opens "hc" from the field, "&List", "&Close" and the window, but
    // not from the Hot box. F2 from the field opens nothing.
    const Case cases[] = {
        {"the field", w.Edit1, Qt::NoModifier, true},   {"List", w.Button2, Qt::NoModifier, true},
        {"Close", w.BitBtn1, Qt::AltModifier, true},    {"the window", &w, Qt::NoModifier, true},
        {"the Hot box", w.Memo1, Qt::NoModifier, false},
    };
    for (const auto& c : cases) {
        help.clear();
        c.focus->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(c.focus, Qt::Key_F1, c.mods);
        EXPECT_EQ(help, c.opens ? Lines{"hc"} : Lines{}) << c.where;
    }
    help.clear();
    QTest::keyClick(w.Edit1, Qt::Key_F2);
    EXPECT_TRUE(help.empty());
}

TEST_F(PickTest, TheLauncherShowsTheWindowAndCloseEndsIt) {
    WriteDatabaseFile();
    WriteFreq(Records(3));
    std::string days;
    // The timer fires inside the launcher's modal run. With 3 records, fewer than 14, the field
    // shows "3". Clicking Close ends the run.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(Form18, nullptr);
        days = Form18->Edit1->text().toStdString();
        QTest::mouseClick(Form18->BitBtn1, Qt::LeftButton);
    });
    ShowHotColdNumbers(nullptr);
    EXPECT_EQ(days, "3");
    // Once the window closes, the launcher sets Form18 back to null.
    EXPECT_EQ(Form18, nullptr);
}

}  // namespace
