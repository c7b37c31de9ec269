// The totals bar graph and its settings dialog: the digit counts of a
// drawing, the setting "Cumulative Days" (saved after the dialog and at every
// close) and the wiring of the two windows.
#include <gtest/gtest.h>

#include <QChartView>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <cstdio>
#include <functional>
#include <map>

#include "analysis/SumsTotalsFixture.h"
#include "analysis/Totgrph.h"
#include "analysis/cumcfg.h"
#include "rtl/Faults.h"
#include "vcl/SpinEdit.h"

namespace {

using sumstotals::ChartLabels;
using sumstotals::ChartValues;
using sumstotals::Triple;
using sumstotals::WriteDraws;

// The ini key, under "Config" in dulo3.ini, that holds N, the number of newest draws the graph
// counts.
constexpr const char* kKey = "Cumulative Days";

void SetKey(const std::string& v) { sumstotals::SetKey(kKey, v); }
std::string Key() { return sumstotals::Key(kKey); }

// The ten chart values for the given non-zero counters.
std::vector<double> Bars(const std::map<int, int>& counters) {
    // Starts from ten zeros and puts each listed count at its digit's index; Bars({{7, 3}}) is
    // zero everywhere except index 7, which holds 3.
    std::vector<double> out(10, 0.0);
    for (const auto& [digit, count] : counters) out[static_cast<std::size_t>(digit)] = count;
    return out;
}

const std::vector<std::string> kDigitLabels = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Title(2) gives "Cumulative Totals for Past 2 Draws"; both the drawing's title and the chart's
// top title are compared with it.
std::string Title(int n) { return "Cumulative Totals for Past " + std::to_string(n) + " Draws"; }

// Oldest to newest.
const std::vector<Triple> kFive = {{0, 0, 0}, {1, 2, 3}, {9, 9, 8}, {4, 5, 6}, {7, 7, 7}};
// The tally of kFive's fifteen digits: 0 and 7 three times each, from (0, 0, 0) and (7, 7, 7), 9
// twice from (9, 9, 8), and every other digit once.
const std::map<int, int> kFiveCounts = {{0, 3}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 3}, {8, 1}, {9, 2}};

// A drawing: the files before, the unit's N before, and what it gives.
struct Case {
    const char* name;
    std::optional<std::vector<Triple>> database;  // none: no file
    std::optional<std::string> key;               // none: no key
    std::int32_t inMemory;                        // CumulativeDays before
    std::int32_t n;                               // N after, in the title
    std::map<int, int> counters;                  // the non-zero ones
    // In every case below, the expected limit is the largest counter plus 3: 3 with no counts, 4
    // when the largest is 1, 6 when it is 3.
    double axisLimit;
    // The index of the newest draw: 4 for five draws, -1 for an empty file, and the reset value 0
    // when no file was read.
    std::int32_t lastIndex;
};

class TotgrphTest : public sumstotals::GraphTest {
protected:
    void SetUp() override {
        GraphTest::SetUp();
        // The unit's state is static, so it is reset on both sides of each test; otherwise N or
        // DatabaseRead left by one test would shape the next test's drawing.
        ResetUnit();
    }
    void TearDown() override {
        ResetUnit();
        // Both instance pointers are cleared so that no test starts with a window pointer set by
        // another.
        Form17 = nullptr;
        Form12 = nullptr;
        GraphTest::TearDown();
    }
    // The unit's state as at program start.
    static void ResetUnit() {
        Totgrph::CumulativeDays = 0;
        Totgrph::LastIndex = 0;
        Totgrph::DatabaseRead = false;
    }
    void RemoveFiles() const {
        std::remove(DataFileName.c_str());
        // The ini lives under root's windows folder; std::remove of a file that is not there only
        // fails, so this also works when neither file exists.
        std::remove((root + "/windows/dulo3.ini").c_str());
    }
    // Only the case's files exist, and the unit is as at program start but
    // for the case's N in memory.
    void Arrange(const Case& c) const {
        // The cases share one fixture, so the previous case's files are removed before this case's
        // files are written.
        RemoveFiles();
        if (c.database) WriteDraws(*c.database);
        if (c.key) SetKey(*c.key);
        // The reset comes after the files are written and before N is set, so only the case's N in
        // memory differs from program start.
        ResetUnit();
        Totgrph::CumulativeDays = c.inMemory;
    }
    // What every drawing of the case must give.
    static void ExpectDrawing(const Totgrph::TTotalsGraph& g, const Case& c) {
        // Counters is turned into doubles so it can be compared directly with Bars.
        EXPECT_EQ(std::vector<double>(g.Counters.begin(), g.Counters.end()), Bars(c.counters));
        EXPECT_EQ(Totgrph::CumulativeDays, c.n);
        EXPECT_EQ(g.Title, Title(c.n));
        EXPECT_EQ(g.AxisLimit, c.axisLimit);
        EXPECT_EQ(Totgrph::LastIndex, c.lastIndex);
    }
};

TEST_F(TotgrphTest, DrawingWhenShownCountsTheDigitsOfTheLastNDraws) {
    // Key "2" with kFive counts only the newest two draws, (4, 5, 6) and (7, 7, 7); key "50" is
    // bounded to the five stored draws; a key that is not a number counts every draw, as with no
    // key; 0 and -3 are kept as N and count nothing.
    const Case cases[] = {
        {"one draw 1 2 3, no key", std::vector<Triple>{{1, 2, 3}}, std::nullopt, 0, 1, {{1, 1}, {2, 1}, {3, 1}}, 4, 0},
        {"one draw 1 2 3, key 1", std::vector<Triple>{{1, 2, 3}}, "1", 0, 1, {{1, 1}, {2, 1}, {3, 1}}, 4, 0},
        {"one draw 1 2 3, key 8", std::vector<Triple>{{1, 2, 3}}, "8", 0, 1, {{1, 1}, {2, 1}, {3, 1}}, 4, 0},
        {"7 7 7 adds 3 to bar 7", std::vector<Triple>{{7, 7, 7}}, std::nullopt, 0, 1, {{7, 3}}, 6, 0},
        {"no key counts every draw", kFive, std::nullopt, 0, 5, kFiveCounts, 6, 4},
        {"key not a number", kFive, "x1", 0, 5, kFiveCounts, 6, 4},
        {"key larger than the database", kFive, "50", 0, 5, kFiveCounts, 6, 4},
        {"more draws than N: the newest only", kFive, "2", 0, 2, {{4, 1}, {5, 1}, {6, 1}, {7, 3}}, 6, 4},
        {"key 0", kFive, "0", 0, 0, {}, 3, 4},
        {"key below 0", kFive, "-3", 0, -3, {}, 3, 4},
        {"empty database file", std::vector<Triple>{}, "4", 0, 0, {}, 3, -1},
        {"no database before any was read", std::nullopt, "4", 0, 0, {}, 3, 0},
        {"no database keeps N in memory", std::nullopt, "4", 6, 6, {}, 3, 0},
        {"digits outside 0 to 9 are not counted", std::vector<Triple>{{10, -1, 5}, {INT32_MIN, 9, 100}},
         std::nullopt, 0, 2, {{5, 1}, {9, 1}}, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(c);

        // The drawing made when the window shows: it reads the key and the database, bounds N, and
        // counts.
        const Totgrph::TTotalsGraph g = Totgrph::ComputeTotalsGraph();

        ExpectDrawing(g, c);
        // The number of draws is expected to equal N in each case, including 0 and -3.
        EXPECT_EQ(g.Draws, c.n);
        EXPECT_EQ(std::vector<std::string>(g.Labels.begin(), g.Labels.end()), kDigitLabels);
        // DatabaseRead is set exactly when a file existed, even one with no draws.
        EXPECT_EQ(Totgrph::DatabaseRead, c.database.has_value());
        // Drawing never writes the key: the ini holds what Arrange wrote, or nothing.
        EXPECT_EQ(Key(), c.key.value_or("<none>"));
    }
}

TEST_F(TotgrphTest, DrawingAfterTheDialogTakesNAsTheDialogLeftIt) {
    // The key is never read here: it holds 1 in every case.
    const Case cases[] = {
        {"N beyond the stored draws counts them all", kFive, "1", 20, 20, kFiveCounts, 6, 4},
        {"N below the stored draws", kFive, "1", 2, 2, {{4, 1}, {5, 1}, {6, 1}, {7, 3}}, 6, 4},
        {"N 0", kFive, "1", 0, 0, {}, 3, 4},
        {"N below 0", kFive, "1", -3, -3, {}, 3, 4},
        {"empty database, N 1", std::vector<Triple>{}, "1", 1, 1, {}, 3, -1},
        {"no database", std::nullopt, "1", 7, 7, {}, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(c);

        // The recount takes N from memory without bounding it: N 20 over five draws counts all
        // five yet keeps 20 in the title, whereas the key "50" at showing became 5.
        const Totgrph::TTotalsGraph g = Totgrph::RecountTotalsGraph();

        ExpectDrawing(g, c);
    }
}

TEST_F(TotgrphTest, Form17LayoutAndCaptions) {
    TForm17 w;
    EXPECT_EQ(w.windowTitle(), "Totals Bar Graph");
    EXPECT_EQ(w.size(), QSize(714, 428));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.Chartfx1->geometry(), QRect(40, 24, 601, 337));
    EXPECT_EQ(w.Button1->geometry(), QRect(8, 392, 89, 33));
    EXPECT_EQ(w.Button1->text(), "C&ustomize");
    EXPECT_EQ(w.BitBtn1->geometry(), QRect(616, 392, 89, 33));
    for (QPushButton* b : {w.Button1, w.BitBtn1}) {
        EXPECT_EQ(b->font().family(), "Arial");
        // Neither button can be reached with Tab, which leaves F1 to the window itself in the
        // focus test below.
        EXPECT_FALSE(b->focusPolicy() & Qt::TabFocus) << "no tab stop";
    }
}

TEST_F(TotgrphTest, ShownWindowHandsTheDrawingToTheChart) {
    WriteDraws(kFive);
    // Key "2" over five draws: the chart gets the bars of the two newest draws, and 7 at 3 gives
    // an axis limit of 6.
    SetKey("2");
    TForm17 w;
    w.show();
    const TChartfx& chart = *w.Chartfx1;
    EXPECT_EQ(chart.PointCount(), 10);
    EXPECT_EQ(ChartValues(chart), Bars({{4, 1}, {5, 1}, {6, 1}, {7, 3}}));
    EXPECT_EQ(ChartLabels(chart), kDigitLabels);
    EXPECT_EQ(chart.ChartTitleText(TChartfx::TopTitle), Title(2));
    EXPECT_EQ(chart.AxisLimit(), 6);
    EXPECT_EQ(chart.Decimals(), 0);
    EXPECT_EQ(chart.ThisSerie(), 0);
    EXPECT_TRUE(w.Button1->isEnabled());
}

TEST_F(TotgrphTest, WithoutDatabaseCustomizeIsDisabledAndAllBarsAreZero) {
    // With no database file, Customize is disabled and the chart shows ten zero bars, limit 3, and
    // N 0 in the title.
    TForm17 w;
    w.show();
    EXPECT_FALSE(w.Button1->isEnabled());
    EXPECT_EQ(ChartValues(*w.Chartfx1), Bars({}));
    EXPECT_EQ(w.Chartfx1->AxisLimit(), 3);
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(0));
}

TEST_F(TotgrphTest, EveryWayOfClosingStoresN) {
    struct Way {
        const char* name;
        std::function<void(TForm17&)> close;
    };
    const Way ways[] = {
        {"close button", [](TForm17& w) { QTest::mouseClick(w.BitBtn1, Qt::LeftButton); }},
        {"close box", [](TForm17& w) { w.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        RemoveFiles();
        // Each way starts with no files and a reset unit, so the first close stores the number of
        // draws read rather than any old key.
        ResetUnit();
        WriteDraws(kFive);
        // No key yet: closing stores the number of draws.
        {
            TForm17 w;
            w.show();
            way.close(w);
            EXPECT_FALSE(w.isVisible());
        }
        // With no key, N was taken from the five draws, and the close stored it.
        EXPECT_EQ(Key(), "5");
        // A key larger than the database: the bounded value is stored.
        SetKey("50");
        {
            TForm17 w;
            w.show();
            way.close(w);
        }
        // The key "50" was bounded to 5 when the window showed, and the close wrote that bounded N
        // back.
        EXPECT_EQ(Key(), "5");
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TotgrphTest, LauncherKeepsTheWindowInForm17AndSavesAtClose) {
    WriteDraws(kFive);
    SetKey("3");
    // The launcher shows the window modally and returns only after the window closes, so the
    // answer is armed first and runs inside that loop while Form17 is set.
    sumstotals::DialogAnswer<TForm17> answer(Form17, [](TForm17& w) {
        EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(3));
        Totgrph::CumulativeDays = 4;  // as a dialog would have left it
        w.close();
    });
    QWidget owner;
    ShowTotalsBarGraph(&owner);
    EXPECT_TRUE(answer.Answered());
    // After the window closes, the launcher clears Form17.
    EXPECT_EQ(Form17, nullptr);
    // The close saved the N held in memory, 4, not the 3 read at showing.
    EXPECT_EQ(Key(), "4");
}

TEST_F(TotgrphTest, CustomizeSavesTheDialogsValueAndCountsWithIt) {
    std::vector<Triple> ten;
    // Ten draws, (0, 0, 0) through (9, 9, 9), so N and the dialog's maximum are both 10.
    for (int i = 0; i < 10; ++i) ten.push_back({i, i, i});
    WriteDraws(ten);
    TForm17 w;
    w.show();
    ASSERT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(10));

    sumstotals::DialogAnswer<TForm12> answer(Form12, [&w](TForm12& d) {
        // The dialog opens as a child of the graph window, with its field bounded by the ten draws
        // read.
        EXPECT_EQ(d.parentWidget(), &w);
        EXPECT_EQ(d.SpinEdit1->MinValue(), 1);
        EXPECT_EQ(d.SpinEdit1->MaxValue(), 10);
        EXPECT_EQ(d.SpinEdit1->Value(), 10);
        d.SpinEdit1->SetValue(3);
        // With N 3, only the newest three draws, (7, 7, 7), (8, 8, 8) and (9, 9, 9), are counted,
        // three each, so the axis limit is 6.
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(Form12, nullptr);
    EXPECT_EQ(Key(), "3");
    EXPECT_EQ(ChartValues(*w.Chartfx1), Bars({{7, 3}, {8, 3}, {9, 3}}));
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(3));
    EXPECT_EQ(w.Chartfx1->AxisLimit(), 6);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TotgrphTest, RedrawAfterTheDialogIsNotBoundedByTheShrunkDatabase) {
    WriteDraws(kFive);
    TForm17 w;
    w.show();
    // Three draws left while the window was open; the dialog still bounds
    // its field by the five the graph read.
    WriteDraws({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    sumstotals::DialogAnswer<TForm12> answer(Form12, [](TForm12& d) {
        // The maximum is still the 5 read at showing, not the 3 now in the file.
        EXPECT_EQ(d.SpinEdit1->MaxValue(), 5);
        d.SpinEdit1->SetValue(5);
        d.Button1->click();
    });
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    ASSERT_TRUE(answer.Answered());
    // The redraw rereads the file: LastIndex is 2 for its three draws, yet N stays 5 in the title
    // because it is not bounded again.
    EXPECT_EQ(Totgrph::LastIndex, 2);
    EXPECT_EQ(ChartValues(*w.Chartfx1), Bars({{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(5));
}

TEST_F(TotgrphTest, DialogClosedByItsCloseBoxStillSavesTheBoundedValue) {
    WriteDraws(kFive);
    TForm17 w;
    w.show();
    // N in memory exceeds the five stored draws; the dialog shows it bounded to 5.
    Totgrph::CumulativeDays = 40;  // more than the database holds
    sumstotals::DialogAnswer<TForm12> answer(Form12, [](TForm12& d) {
        EXPECT_EQ(d.SpinEdit1->Value(), 5);
        d.SpinEdit1->SetValue(2);  // not taken
        d.close();
    });
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    ASSERT_TRUE(answer.Answered());
    // Closing with the close box discards the 2 that was set but still stores the bounded 5 in
    // memory and in the ini, and the bars count all five draws.
    EXPECT_EQ(Totgrph::CumulativeDays, 5);
    EXPECT_EQ(Key(), "5");
    EXPECT_EQ(ChartValues(*w.Chartfx1), Bars(kFiveCounts));
}

TEST_F(TotgrphTest, EmptyDatabaseKeepsCustomizeAndCountsNothing) {
    WriteDraws({});
    TForm17 w;
    w.show();
    // An empty file still counts as a database read, unlike a missing one, so Customize stays
    // enabled.
    EXPECT_TRUE(w.Button1->isEnabled());
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(0));
    sumstotals::DialogAnswer<TForm12> answer(Form12, [](TForm12& d) {
        // With no draws the field starts at its minimum, 1; saving it gives N 1, while the bars
        // stay zero and the limit stays 3.
        EXPECT_EQ(d.SpinEdit1->Value(), 1);
        d.Button1->click();
    });
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(Key(), "1");
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(1));
    EXPECT_EQ(ChartValues(*w.Chartfx1), Bars({}));
    EXPECT_EQ(w.Chartfx1->AxisLimit(), 3);
}

TEST_F(TotgrphTest, UnwritableIniAfterTheDialogIsReportedWithoutRedraw) {
    WriteDraws(kFive);
    SetKey("5");
    TForm17 w;
    w.show();
    const auto before = ChartValues(*w.Chartfx1);
    WriteDraws({{9, 9, 9}, {9, 9, 9}});  // a redraw would show these

    sumstotals::DialogAnswer<TForm12> answer(Form12, [](TForm12& d) {
        d.SpinEdit1->SetValue(2);
        rtl::faults::FailCall("rename", rtl::faults::Error(EACCES));  // the ini file is not replaced
        d.Button1->click();
    });
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    ASSERT_TRUE(answer.Answered());
    // One error message, the key untouched, and no redraw: the 9s now in the file never reach the
    // bars, and the title keeps 5.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Unable to write to dulo3.ini.");
    EXPECT_EQ(messages.shown[0].icon, win::MsgIcon::Error);
    EXPECT_EQ(Key(), "5");
    EXPECT_EQ(ChartValues(*w.Chartfx1), before);
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(5));
}

// The close ends where the error stands, as every failing handler does: the
// window stays open, and closes once the key can be written.
TEST_F(TotgrphTest, UnwritableIniAtCloseIsReportedAndTheWindowStaysOpen) {
    const std::pair<const char*, std::function<void(TForm17&)>> ways[] = {
        {"close button", [](TForm17& w) { QTest::mouseClick(w.BitBtn1, Qt::LeftButton); }},
        {"close box", [](TForm17& w) { w.close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        // Shown() compares every message so far, so each way starts with none.
        messages.shown.clear();
        WriteDraws(kFive);
        SetKey("2");
        TForm17 w;
        w.show();
        // The in-memory N the close should store; the key holds 2 until a write succeeds.
        Totgrph::CumulativeDays = 4;
        rtl::faults::FailCall("pwrite", rtl::faults::Error(ENOSPC), 1);  // a full disk, once
        close(w);
        // The failed write stops the close: the window stays up and the key keeps 2.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Shown(), std::vector<std::string>{"Unable to write to dulo3.ini."});
        EXPECT_EQ(Key(), "2");
        // The fault applied to one call only, so this close writes 4 and closes without a second
        // message.
        close(w);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(Key(), "4");
        EXPECT_EQ(messages.shown.size(), 1u);
    }
}

TEST_F(TotgrphTest, KeyIsNotWrittenBeforeAnyDatabaseWasRead) {
    SetKey("12");
    {
        TForm17 w;
        w.show();
        // Without a database, N stays 0 and DatabaseRead stays false, so the close leaves the key
        // 12 alone.
        EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(0));
        w.close();
    }
    EXPECT_EQ(Key(), "12");

    // Once a database was read, closing writes N even after the file has gone.
    WriteDraws(std::vector<Triple>(20, {1, 1, 1}));
    {
        TForm17 w;
        w.show();
        // Now that the twenty draws are read, N comes from key 12.
        EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(12));
        w.close();
    }
    std::remove(DataFileName.c_str());
    // The unit is not reset here, so DatabaseRead stays true from the window before; with the file
    // gone, Customize is disabled, the title shows this in-memory 9, and the close writes it.
    Totgrph::CumulativeDays = 9;
    {
        TForm17 w;
        w.show();
        EXPECT_FALSE(w.Button1->isEnabled());
        EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(9));
        w.close();
    }
    EXPECT_EQ(Key(), "9");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TotgrphTest, FailingDatabaseReadIsReportedAndLeavesTheChartAlone) {
    WriteDraws(kFive);
    rtl::faults::FailOpen(DataFileName, EACCES);
    TForm17 w;
    w.show();
    EXPECT_EQ(Shown(), std::vector<std::string>{"File access denied."});
    // A failed read gives the chart no points at all, not ten zero bars, and unlike a missing file
    // it leaves Customize enabled.
    EXPECT_EQ(w.Chartfx1->PointCount(), 0);
    EXPECT_TRUE(w.Button1->isEnabled());
}

TEST_F(TotgrphTest, F1OpensGraphFromTheWindowItselfOnly) {
    WriteDraws(kFive);
    TForm17 w;
    ShowActive(&w);
    // No control is a tab stop and the chart takes no focus: the window
    // keeps the keyboard and answers F1.
    EXPECT_EQ(w.focusWidget(), nullptr);
    // Ctrl+F1 on the window itself asks for the "graph" help.
    QTest::keyClick(&w, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(help, std::vector<std::string>{"graph"});
    // A control with the focus does not pass F1 on.
    w.BitBtn1->setFocus();
    // F1 on the focused button adds no request, so help still holds the one entry.
    QTest::keyClick(w.BitBtn1, Qt::Key_F1);
    EXPECT_EQ(help, std::vector<std::string>{"graph"});
}

}  // namespace
