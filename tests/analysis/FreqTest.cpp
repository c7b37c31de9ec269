// "Skip/Trace Chart": the cells, "frequent.txt" byte for byte, when it is
// rewritten, and the window's wiring.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <optional>

#include "analysis/Freq.h"
#include "rtl/Faults.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"

namespace {

using Lines = std::vector<std::string>;

// Fills the digits from 0 upward with the listed counts and leaves the rest at zero. So
// Counts({3}) is a record with three 0s and nothing else.
TDigitCounts Counts(std::initializer_list<std::int32_t> values) {
    TDigitCounts t{};
    std::copy(values.begin(), values.end(), t.begin());
    return t;
}

// An empty document gives no lines at all, rather than the single empty string that splitting ""
// would give.
Lines MemoLines(const QPlainTextEdit* memo) {
    Lines out;
    if (memo->document()->isEmpty()) return out;
    for (const QString& l : memo->toPlainText().split('\n')) out.push_back(l.toStdString());
    return out;
}

// The chart of zero records: one empty line for each digit 0 to 9.
const Lines kTenEmpty(10, "");

class FreqTest : public test::WindowTest {
protected:
    // A one-draw database. The tests here need only that the file exists; its draw is never looked
    // at.
    static void WriteDatabaseFile() { test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 7, 4}}); }
    static void WriteFreq(const std::vector<TDigitCounts>& records) {
        test::WriteFile("freq.dat", test::CountRecords(records));
    }
};

TEST_F(FreqTest, ACellIsTheCountWithACaretForZero) {
    struct Case {
        std::int32_t count;
        const char* cell;
    };
    // A zero shows as a caret, and any other count shows as its text cut to three characters. So
    // 1234 becomes "123", while -1 stays "-1".
    const Case cases[] = {{0, "^"}, {1, "1"}, {2, "2"}, {3, "3"}, {10, "10"}, {1234, "123"}, {-1, "-1"}};
    for (const auto& c : cases) EXPECT_EQ(SkipTraceCell(c.count), c.cell) << c.count;
}

TEST_F(FreqTest, LinesHoldOneCellAndABlankPerRecordForEachDigit) {
    // A draw of one 1 and two 4s.
    const auto one = SkipTraceLines({Counts({0, 1, 0, 0, 2, 0, 0, 0, 0, 0})});
    // With one record, each digit's line is that record's cell followed by a single space.
    const std::array<std::string, 10> oneExpected = {"^ ", "1 ", "^ ", "^ ", "2 ", "^ ", "^ ", "^ ", "^ ", "^ "};
    EXPECT_EQ(one, oneExpected);

    // Five records whose cells for digit 6 are ^, 1, ^, ^ and 2.
    const std::vector<TDigitCounts> five = {
        Counts({1, 1, 1, 0, 0, 0, 0}), Counts({0, 0, 0, 1, 1, 0, 1}), Counts({3}),
        Counts({0, 0, 0, 0, 0, 0, 0, 2, 1}), Counts({0, 0, 0, 0, 0, 0, 2, 1}),
    };
    const auto lines = SkipTraceLines(five);
    // Digit 6 in the five records is 0, 1, 0 (Counts({3}) has only 0s), 0 and 2, which gives "^ 1
    // ^ ^ 2 ".
    EXPECT_EQ(lines[6], "^ 1 ^ ^ 2 ");
    // Digit 0 counts 1, 0, 3, 0 and 0 across the records, which gives "1 ^ 3 ^ ^ ".
    EXPECT_EQ(lines[0], "1 ^ 3 ^ ^ ");
    // Five one-character cells, each followed by a blank, make 10 characters per line.
    for (const auto& l : lines) EXPECT_EQ(l.size(), 10u);

    // No records give ten empty lines, not an empty array.
    for (const auto& l : SkipTraceLines({})) EXPECT_EQ(l, "");
}

TEST_F(FreqTest, FrequentTxtByteForByte) {
    WriteDatabaseFile();
    WriteFreq({Counts({0, 1, 0, 0, 2}), Counts({0, 0, 0, 3}), Counts({1, 0, 0, 0, 0, 0, 0, 1, 0, 1})});
    const auto shown = BuildSkipTraceChart();
    // Line d is digit d across the three records, oldest first. For example, digit 3 is 0, 3 and
    // 0, giving "^ 3 ^ ".
    const Lines expected = {"^ ^ 1 ", "1 ^ ^ ", "^ ^ ^ ", "^ 3 ^ ", "2 ^ ^ ",
                            "^ ^ ^ ", "^ ^ ^ ", "^ ^ 1 ", "^ ^ ^ ", "^ ^ 1 "};
    // Every line, the last one included, ends in CR LF. The shown lines carry no line ends.
    EXPECT_EQ(test::ReadFile("frequent.txt"),
              "^ ^ 1 \r\n1 ^ ^ \r\n^ ^ ^ \r\n^ 3 ^ \r\n2 ^ ^ \r\n^ ^ ^ \r\n^ ^ ^ \r\n^ ^ 1 \r\n^ ^ ^ \r\n^ ^ 1 \r\n");
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, expected);
}

// The chart file is rewritten only when the database exists. A missing or empty "freq.dat" then
// yields ten empty lines, and with no database the old file and the empty result are left as they
// are.
TEST_F(FreqTest, WhenFrequentTxtIsRewritten) {
    struct Case {
        const char* what;
        bool database;
        std::optional<std::string> freq;  // the bytes of "freq.dat", if any
        bool rewritten;
    };
    const Case cases[] = {
        {"no database: left as it was", false, test::CountRecords({Counts({0, 1, 0, 0, 2})}), false},
        {"database, no freq.dat: ten empty lines", true, std::nullopt, true},
        {"database, empty freq.dat: ten empty lines", true, "", true},
    };
    for (const auto& c : cases) {
        // Each case starts with neither input file present and a stale "frequent.txt", so a
        // rewrite can be told apart from leaving the file alone.
        rtl::DeleteFile(DataFileName);
        rtl::DeleteFile("freq.dat");
        if (c.database) WriteDatabaseFile();
        if (c.freq) test::WriteFile("freq.dat", *c.freq);
        test::WriteFile("frequent.txt", "old chart\r\n");
        const auto shown = BuildSkipTraceChart();
        if (c.rewritten) {
            EXPECT_EQ(test::ReadFile("frequent.txt"), test::Lines(kTenEmpty)) << c.what;
            ASSERT_TRUE(shown) << c.what;
            EXPECT_EQ(*shown, kTenEmpty) << c.what;
        } else {
            EXPECT_EQ(test::ReadFile("frequent.txt"), "old chart\r\n") << c.what;
            EXPECT_FALSE(shown) << c.what;
        }
    }
}

TEST_F(FreqTest, AFileOfMoreThan90RecordsShowsItsLast90) {
    WriteDatabaseFile();
    std::vector<TDigitCounts> records(95, Counts({1, 1, 1}));
    for (int i = 0; i < 5; ++i) records[i] = Counts({0, 0, 0, 3});  // the oldest five
    WriteFreq(records);
    const auto shown = BuildSkipTraceChart();
    ASSERT_TRUE(shown);
    std::string ninety;
    for (int i = 0; i < 90; ++i) ninety += "1 ";
    EXPECT_EQ((*shown)[0], ninety);
    std::string carets;  // no cell of the five oldest
    for (int i = 0; i < 90; ++i) carets += "^ ";
    EXPECT_EQ((*shown)[3], carets);
}

TEST_F(FreqTest, WindowLayoutFontsAndRowHeads) {
    TForm8 w;
    EXPECT_EQ(w.windowTitle(), "Skip/Trace Chart");
    EXPECT_EQ(w.size(), QSize(569, 277));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.Label1->text(), "Skip/Trace Chart for the last 90 days: ");
    EXPECT_EQ(w.Memo1->size(), QSize(537, 193));
    EXPECT_EQ(w.Memo2->width(), 25);
    // The row-head box Memo2 sits entirely to the left of the chart Memo1.
    EXPECT_LE(w.Memo2->geometry().right(), w.Memo1->x());
    for (const QPlainTextEdit* m : {w.Memo1, w.Memo2}) {
        EXPECT_TRUE(m->isReadOnly());
        EXPECT_EQ(m->font().family(), "Courier New");
        EXPECT_EQ(m->font().pixelSize(), 13);
        EXPECT_EQ(m->lineWrapMode(), QPlainTextEdit::NoWrap);
    }
    EXPECT_EQ(w.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(w.Memo2->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(MemoLines(w.Memo2), (Lines{"0]", "1]", "2]", "3]", "4]", "5]", "6]", "7]", "8]", "9]"}));
    EXPECT_EQ(w.BitBtn1->text(), "&Close");
}

TEST_F(FreqTest, OpeningBuildsTheChartFromFreqDat) {
    WriteDatabaseFile();
    WriteFreq({Counts({0, 1, 0, 0, 2}), Counts({2, 0, 0, 0, 0, 1})});
    TForm8 w;
    // Building the window does not write the chart; showing it does.
    EXPECT_FALSE(test::Exists("frequent.txt")) << "built before it is shown";
    ShowActive(&w);
    const Lines expected = {"^ 2 ", "1 ^ ", "^ ^ ", "^ ^ ", "2 ^ ", "^ 1 ", "^ ^ ", "^ ^ ", "^ ^ ", "^ ^ "};
    EXPECT_EQ(MemoLines(w.Memo1), expected);
    // The chart box and the file hold the same ten lines.
    EXPECT_EQ(test::ReadFile("frequent.txt"), test::Lines(expected));
    // The row heads stand level with the chart's lines.
    const QRect firstRow = w.Memo1->cursorRect(QTextCursor(w.Memo1->document()->firstBlock()));
    const QRect firstHead = w.Memo2->cursorRect(QTextCursor(w.Memo2->document()->firstBlock()));
    EXPECT_NEAR(w.Memo1->viewport()->mapTo(&w, firstRow.topLeft()).y(),
                w.Memo2->viewport()->mapTo(&w, firstHead.topLeft()).y(), 1);
    EXPECT_TRUE(messages.shown.empty());
}

// With no database the chart box stays empty and "frequent.txt" is not touched, even though
// "freq.dat" exists.
TEST_F(FreqTest, OpeningWithoutTheDatabaseLeavesTheChartEmptyAndTheFileAlone) {
    WriteFreq({Counts({0, 1})});
    test::WriteFile("frequent.txt", "kept\r\n");
    TForm8 w;
    ShowActive(&w);
    EXPECT_TRUE(MemoLines(w.Memo1).empty());
    EXPECT_EQ(test::ReadFile("frequent.txt"), "kept\r\n");
}

TEST_F(FreqTest, AChartFileThatCannotBeWrittenShowsTheInputOutputError) {
    WriteDatabaseFile();
    WriteFreq({Counts({0, 1})});
    // Opening "frequent.txt" is made to fail with EACCES. Showing the window then reports "File
    // access denied." and leaves the chart empty.
    rtl::faults::FailOpen("frequent.txt", EACCES);
    TForm8 w;
    ShowActive(&w);
    EXPECT_EQ(Shown(), (Lines{"File access denied."}));
    EXPECT_TRUE(MemoLines(w.Memo1).empty());
}

TEST_F(FreqTest, F1OpensFreqFromTheWindowOnly) {
    TForm8 w;
    ShowActive(&w);
    EXPECT_EQ(QApplication::focusWidget(), &w) << "the window holds the focus when it opens";
    struct Case {
        const char* where;
        QWidget* focus;
        bool opens;
    };
    // The first case moves no focus, so F1 goes to the window as it was opened. All four cases
    // press Shift+F1, which shows that Shift does not stop the topic from opening.
    const Case cases[] = {{"the window, as it opens", nullptr, true},
                          {"the chart", w.Memo1, false},
                          {"Close", w.BitBtn1, false},
                          {"the window", &w, true}};
    for (const auto& c : cases) {
        help.clear();
        if (c.focus) c.focus->setFocus(Qt::OtherFocusReason);
        // If nothing holds the focus, the key goes to the window itself.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keyClick(target, Qt::Key_F1, Qt::ShiftModifier);
        EXPECT_EQ(help, c.opens ? Lines{"freq"} : Lines{}) << c.where;
    }
}

TEST_F(FreqTest, TheLauncherShowsTheWindowAndClearsItsInstance) {
    WriteDatabaseFile();
    bool seen = false;
    // The timer fires inside the launcher's modal run. At that point Form8 must be set, modal, and
    // showing ten empty lines (a database exists but there is no "freq.dat"). Clicking Close ends
    // the run so the launcher can return.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(Form8, nullptr);
        seen = Form8->isModal() && MemoLines(Form8->Memo1) == kTenEmpty;
        QTest::mouseClick(Form8->BitBtn1, Qt::LeftButton);
    });
    ShowSkipTraceChart(nullptr);
    EXPECT_TRUE(seen);
    // Once the window closes, the launcher sets the global instance back to null.
    EXPECT_EQ(Form8, nullptr);
}

}  // namespace
