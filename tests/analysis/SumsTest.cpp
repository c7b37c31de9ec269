// The sums graph and its settings dialog: the counting of one drawing, the
// setting "Sum Analysis Days" and the wiring of the two windows.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <climits>
#include <cstdio>
#include <map>

#include "analysis/SumsTotalsFixture.h"
#include "analysis/sums.h"
#include "analysis/sumscfg.h"
#include "rtl/Faults.h"
#include "vcl/SpinEdit.h"

namespace {

using sumstotals::ChartLabels;
using sumstotals::ChartValues;
using sumstotals::Triple;
using sumstotals::WriteDraws;

// Name of the key that holds the graph's N in windows/dulo3.ini, the file each table case deletes
// before writing its own key.
constexpr const char* kKey = "Sum Analysis Days";

void SetKey(const std::string& v) { sumstotals::SetKey(kKey, v); }
std::string Key() { return sumstotals::Key(kKey); }

// The 28 chart values for the given non-zero counters.
std::vector<double> Bars(const std::map<int, int>& counters) {
    // Index i holds the count for sum i, and three digits add up to 0 to 27, so 28 slots cover
    // every bar; {{6, 2}, {12, 1}} gives out[6] = 2, out[12] = 1 and zero elsewhere. Every key of
    // the map must lie in 0 to 27.
    std::vector<double> out(28, 0.0);
    for (const auto& [sum, count] : counters) out[static_cast<std::size_t>(sum)] = count;
    return out;
}

// One label per bar, "0" to "27", in the same order as the values from Bars.
std::vector<std::string> SumLabels() {
    std::vector<std::string> out;
    for (int s = 0; s <= 27; ++s) out.push_back(std::to_string(s));
    return out;
}

std::string Title(int n) { return "Sums Analysis for Past " + std::to_string(n) + " Draws"; }

class SumsTest : public sumstotals::GraphTest {
protected:
    // Resetting after the base setup makes every test start from the unit's program-start globals,
    // whatever an earlier test left behind.
    void SetUp() override {
        GraphTest::SetUp();
        ResetUnit();
    }
    void TearDown() override {
        // Resetting again and clearing both window pointers keeps one test's unit state from
        // reaching the next.
        ResetUnit();
        Form4 = nullptr;
        Form21 = nullptr;
        GraphTest::TearDown();
    }
    // The unit's state as at program start.
    static void ResetUnit() {
        sums::SumAnalysisDays = 0;
        sums::LastIndex = 0;
        sums::DatabaseRead = false;
    }
};

// Sums 0, 6, 27, 12 and 6 from oldest to newest.
const std::vector<Triple> kFive = {{0, 0, 0}, {1, 2, 3}, {9, 9, 9}, {4, 4, 4}, {1, 2, 3}};

TEST_F(SumsTest, OneDrawingCountsTheLastNDraws) {
    struct Case {
        const char* name;
        std::optional<std::vector<Triple>> database;  // none: no file
        std::optional<std::string> key;               // none: no key
        std::int32_t inMemory;                        // SumAnalysisDays before
        std::int32_t n;                               // N after, in the title
        std::map<int, int> counters;                  // the non-zero ones
        double axisLimit;
        std::int32_t lastIndex;
    };
    // In this table the axis limit is the largest counter plus 3: one draw gives 1 + 3 = 4, kFive
    // with sum 6 twice gives 2 + 3 = 5, and nothing counted gives 3. lastIndex is the draw count
    // minus one (five draws give 4, an empty file gives -1) and stays 0 when no file exists. N is
    // the key capped at the database size, or every draw when the key is missing or not a number;
    // a key of 0 or below counts nothing and is kept as N.
    const Case cases[] = {
        {"one draw, no key", std::vector<Triple>{{3, 3, 7}}, std::nullopt, 0, 1, {{13, 1}}, 4, 0},
        {"one draw, key 1", std::vector<Triple>{{3, 3, 7}}, "1", 0, 1, {{13, 1}}, 4, 0},
        {"one draw, key 9", std::vector<Triple>{{3, 3, 7}}, "9", 0, 1, {{13, 1}}, 4, 0},
        {"no key counts every draw", kFive, std::nullopt, 0, 5, {{0, 1}, {6, 2}, {12, 1}, {27, 1}}, 5, 4},
        {"key not a number", kFive, "abc", 0, 5, {{0, 1}, {6, 2}, {12, 1}, {27, 1}}, 5, 4},
        {"key larger than the database", kFive, "50", 0, 5, {{0, 1}, {6, 2}, {12, 1}, {27, 1}}, 5, 4},
        {"more draws than N: the newest only", kFive, "2", 0, 2, {{6, 1}, {12, 1}}, 4, 4},
        {"9 9 9 in the last bar", kFive, "3", 0, 3, {{6, 1}, {12, 1}, {27, 1}}, 4, 4},
        {"0 0 0 in the first bar", std::vector<Triple>{{0, 0, 0}, {0, 0, 0}}, "2", 0, 2, {{0, 2}}, 5, 1},
        {"key 0", kFive, "0", 0, 0, {}, 3, 4},
        {"key below 0", kFive, "-4", 0, -4, {}, 3, 4},
        {"empty database file", std::vector<Triple>{}, "5", 0, 0, {}, 3, -1},
        {"no database before any was read", std::nullopt, "5", 0, 0, {}, 3, 0},
        {"no database keeps N in memory", std::nullopt, "5", 7, 7, {}, 3, 0},
        {"sums outside 0 to 27 are not counted",
         std::vector<Triple>{{9, 9, 10}, {-1, 0, 0}, {INT_MAX, INT_MAX, 1}, {0, 0, 1}}, std::nullopt, 0, 4,
         {{1, 1}}, 4, 3},
    };
    // Key 2 over kFive keeps only the newest two draws, {4, 4, 4} and {1, 2, 3}, so bars 12 and 6.
    // In the last case {9, 9, 10} sums to 28 and {-1, 0, 0} to -1, so neither is counted; only {0,
    // 0, 1} lands in bar 1, while lastIndex still counts all four draws.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Deleting both files makes each case independent of the previous case's database and key.
        std::remove(DataFileName.c_str());
        std::remove((root + "/windows/dulo3.ini").c_str());
        if (c.database) WriteDraws(*c.database);
        if (c.key) SetKey(*c.key);
        // The reset comes after the files are written and before inMemory is set, so the only
        // value in memory is the case's own.
        ResetUnit();
        sums::SumAnalysisDays = c.inMemory;

        const sums::TSumsGraph g = sums::ComputeSumsGraph();

        EXPECT_EQ(std::vector<double>(g.Counters.begin(), g.Counters.end()), Bars(c.counters));
        EXPECT_EQ(g.Draws, c.n);
        EXPECT_EQ(sums::SumAnalysisDays, c.n);
        EXPECT_EQ(g.AxisLimit, c.axisLimit);
        EXPECT_EQ(g.Title, Title(c.n));
        EXPECT_EQ(std::vector<std::string>(g.Labels.begin(), g.Labels.end()), SumLabels());
        EXPECT_EQ(sums::LastIndex, c.lastIndex);
        // DatabaseRead follows whether a file existed at all, so an empty file still sets it.
        EXPECT_EQ(sums::DatabaseRead, c.database.has_value());
        // A drawing never writes the key.
        EXPECT_EQ(Key(), c.key.value_or("<none>"));
    }
}

TEST_F(SumsTest, Form4LayoutAndCaptions) {
    TForm4 w;
    EXPECT_EQ(w.windowTitle(), "Sums Graph");
    EXPECT_EQ(w.size(), QSize(790, 386));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());  // a dialog border: not sizeable
    // The chart and the two buttons have fixed positions, and the window keeps one fixed size.
    EXPECT_EQ(w.Chartfx1->geometry(), QRect(8, 16, 769, 313));
    EXPECT_EQ(w.Button1->geometry(), QRect(8, 336, 113, 25));
    EXPECT_EQ(w.Button1->text(), "C&ustomize");
    EXPECT_EQ(w.BitBtn1->geometry(), QRect(688, 336, 89, 33));
    EXPECT_EQ(w.Button1->font().family(), "Arial");
    EXPECT_EQ(w.BitBtn1->font().family(), "Arial");
    // The chart is no tab stop; the buttons are.
    for (QWidget* inner : w.Chartfx1->findChildren<QWidget*>())
        EXPECT_FALSE(inner->focusPolicy() & Qt::TabFocus) << inner->metaObject()->className();
    EXPECT_TRUE(w.Button1->focusPolicy() & Qt::TabFocus);
}

TEST_F(SumsTest, ShownWindowHandsTheDrawingToTheChart) {
    WriteDraws(kFive);
    SetKey("3");
    TForm4 w;
    w.show();
    const TChartfx& chart = *w.Chartfx1;
    // Key 3 over kFive keeps the newest three draws, sums 27, 12 and 6, one each, so the axis
    // limit is 1 + 3 = 4.
    EXPECT_EQ(chart.PointCount(), 28);
    EXPECT_EQ(ChartValues(chart), Bars({{6, 1}, {12, 1}, {27, 1}}));
    EXPECT_EQ(ChartLabels(chart), SumLabels());
    EXPECT_EQ(chart.ChartTitleText(TChartfx::TopTitle), Title(3));
    EXPECT_EQ(chart.AxisLimit(), 4);
    EXPECT_EQ(chart.Decimals(), 0);
    EXPECT_EQ(chart.ThisSerie(), 0);
    EXPECT_TRUE(w.Button1->isEnabled());
    w.close();
    // Opening and closing the graph writes nothing.
    EXPECT_EQ(Key(), "3");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SumsTest, WithoutDatabaseAllBarsAreZeroAndCustomizeStaysEnabled) {
    TForm4 w;
    w.show();
    EXPECT_EQ(ChartValues(*w.Chartfx1), Bars({}));
    // With no database nothing is counted, so the axis limit is 0 + 3 and N drops to 0.
    EXPECT_EQ(w.Chartfx1->AxisLimit(), 3);
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(0));
    EXPECT_TRUE(w.Button1->isEnabled());
}

TEST_F(SumsTest, LauncherKeepsTheWindowInForm4WhileShown) {
    WriteDraws(kFive);
    // The lambda answers the window that the launcher stores in Form4 while it is shown; clicking
    // BitBtn1 closes it so ShowSumsGraph can return.
    sumstotals::DialogAnswer<TForm4> answer(Form4, [](TForm4& w) {
        EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(5));
        w.BitBtn1->click();
    });
    QWidget owner;
    ShowSumsGraph(&owner);
    EXPECT_TRUE(answer.Answered());
    // After the launcher returns, Form4 is null again and no key exists, because a drawing never
    // writes one; the title shows 5 because without a key every draw counts.
    EXPECT_EQ(Form4, nullptr);
    EXPECT_EQ(Key(), "<none>");
}

TEST_F(SumsTest, CustomizeSavesTheDialogsValueAndDrawsFromTheKey) {
    std::vector<Triple> ten;
    for (int i = 0; i < 10; ++i) ten.push_back({i, i, 0});  // sums 0, 2, ..., 18
    WriteDraws(ten);
    TForm4 w;
    w.show();
    ASSERT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(10));

    // The dialog's range runs from 1 to the ten draws the graph read and starts at N = 10. Saving
    // 3 keeps the newest three draws, sums 14, 16 and 18.
    sumstotals::DialogAnswer<TForm21> answer(Form21, [&w](TForm21& d) {
        EXPECT_EQ(d.parentWidget(), &w);
        EXPECT_EQ(d.SpinEdit1->MinValue(), 1);
        EXPECT_EQ(d.SpinEdit1->MaxValue(), 10);
        EXPECT_EQ(d.SpinEdit1->Value(), 10);
        d.SpinEdit1->SetValue(3);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(Form21, nullptr);
    EXPECT_EQ(Key(), "3");
    EXPECT_EQ(sums::SumAnalysisDays, 3);
    EXPECT_EQ(ChartValues(*w.Chartfx1), Bars({{14, 1}, {16, 1}, {18, 1}}));
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(3));
    // Each of the three bars has one draw, so the limit is 1 + 3.
    EXPECT_EQ(w.Chartfx1->AxisLimit(), 4);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SumsTest, CustomizeRedrawReadsTheKeyBackBoundedByTheDatabase) {
    WriteDraws(kFive);
    TForm4 w;
    w.show();
    // The database grew to seven draws while the window was open; the dialog
    // still bounds its field by the five the graph read.
    WriteDraws({{0, 0, 0}, {1, 2, 3}, {9, 9, 9}, {4, 4, 4}, {1, 2, 3}, {0, 0, 1}, {0, 0, 2}});
    sumstotals::DialogAnswer<TForm21> answer(Form21, [](TForm21& d) {
        // The maximum of 5 comes from the five draws the graph read, not from the seven now on
        // disk.
        EXPECT_EQ(d.SpinEdit1->MaxValue(), 5);
        d.SpinEdit1->SetValue(5);
        d.Button1->click();
    });
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(Key(), "5");
    // The redraw after Save rereads the file: seven draws give LastIndex 6, and key 5 keeps the
    // newest five, sums 27, 12, 6, 1 and 2.
    EXPECT_EQ(sums::LastIndex, 6);
    EXPECT_EQ(ChartValues(*w.Chartfx1), Bars({{1, 1}, {2, 1}, {6, 1}, {12, 1}, {27, 1}}));
}

TEST_F(SumsTest, DialogClosedByItsCloseBoxStillSavesTheBoundedValue) {
    // A run that read a five-draw database and holds a larger N since.
    sums::LastIndex = 4;
    sums::DatabaseRead = true;
    sums::SumAnalysisDays = 20;
    SetKey("20");
    TForm4 w;
    w.show();
    ASSERT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(20));

    sumstotals::DialogAnswer<TForm21> answer(Form21, [](TForm21& d) {
        // The field starts at N capped by the five draws, min(20, 5) = 5.
        EXPECT_EQ(d.SpinEdit1->Value(), 5);
        d.SpinEdit1->SetValue(2);  // not taken: only "&Save" takes the field
        d.close();
    });
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    ASSERT_TRUE(answer.Answered());
    // Closing with the close box still stores the capped 5, both in memory and in the key, and the
    // chart is drawn again with it.
    EXPECT_EQ(sums::SumAnalysisDays, 5);
    EXPECT_EQ(Key(), "5");
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(5));
}

TEST_F(SumsTest, EmptyDatabaseGivesTheDialogAFieldOfOne) {
    WriteDraws({});
    TForm4 w;
    w.show();
    ASSERT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(0));
    sumstotals::DialogAnswer<TForm21> answer(Form21, [](TForm21& d) {
        // Even with an empty database (LastIndex -1) the field shows 1, not 0.
        EXPECT_EQ(d.SpinEdit1->Value(), 1);
        d.Button1->click();
    });
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(Key(), "1");
    // Read back and bounded by the empty database again.
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(0));
    // Nothing is counted, so the limit is 0 + 3.
    EXPECT_EQ(w.Chartfx1->AxisLimit(), 3);
}

TEST_F(SumsTest, UnwritableIniIsReportedAndTheGraphIsNotDrawnAgain) {
    WriteDraws(kFive);
    SetKey("5");
    TForm4 w;
    w.show();
    const auto before = ChartValues(*w.Chartfx1);
    WriteDraws({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});  // a redraw would show these

    sumstotals::DialogAnswer<TForm21> answer(Form21, [](TForm21& d) {
        d.SpinEdit1->SetValue(2);
        // The failed rename makes replacing the ini file fail while Save runs.
        rtl::faults::FailCall("rename", rtl::faults::Error(EACCES));  // the ini file is not replaced
        d.Button1->click();
    });
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    ASSERT_TRUE(answer.Answered());
    // Exactly one error box appears and the key keeps 5. The chart is unchanged although the file
    // now holds three draws of sum 27, so Save does not redraw after a failed write.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Unable to write to dulo3.ini.");
    EXPECT_EQ(messages.shown[0].icon, win::MsgIcon::Error);
    EXPECT_EQ(messages.shown[0].caption, "Dulo 3");
    EXPECT_EQ(Key(), "5");
    EXPECT_EQ(ChartValues(*w.Chartfx1), before);
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(5));
}

TEST_F(SumsTest, KeyIsNotWrittenBeforeAnyDatabaseWasRead) {
    SetKey("12");
    TForm4 w;
    w.show();
    sumstotals::DialogAnswer<TForm21> first(Form21, [](TForm21& d) {
        // With no database read yet, the field is capped at 1.
        EXPECT_EQ(d.SpinEdit1->MaxValue(), 1);
        EXPECT_EQ(d.SpinEdit1->Value(), 1);
        d.Button1->click();
    });
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    ASSERT_TRUE(first.Answered());
    // Save leaves key 12 alone, but N in memory becomes 1, and the redraw keeps it because there
    // is still no database.
    EXPECT_EQ(Key(), "12");
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(1));

    // Once a database was read, the dialog's value is written even after the
    // file has gone.
    std::vector<Triple> twenty(20, {1, 1, 1});
    WriteDraws(twenty);
    TForm4 second;
    second.show();
    // The second window reads twenty draws, so key 12 is used as it stands.
    EXPECT_EQ(second.Chartfx1->ChartTitleText(TChartfx::TopTitle), Title(12));
    std::remove(DataFileName.c_str());
    sumstotals::DialogAnswer<TForm21> again(Form21, [](TForm21& d) {
        d.SpinEdit1->SetValue(4);
        d.Button1->click();
    });
    QTest::mouseClick(second.Button1, Qt::LeftButton);
    ASSERT_TRUE(again.Answered());
    // DatabaseRead stays true after the file is deleted, so Save writes 4 and no error box
    // appears.
    EXPECT_EQ(Key(), "4");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SumsTest, FailingDatabaseReadIsReportedAndLeavesTheChartAlone) {
    WriteDraws(kFive);
    // Opening the data file fails with EACCES; the graph reports it and leaves the chart with no
    // points and no title.
    rtl::faults::FailOpen(DataFileName, EACCES);
    TForm4 w;
    w.show();
    EXPECT_EQ(Shown(), std::vector<std::string>{"File access denied."});
    EXPECT_EQ(w.Chartfx1->PointCount(), 0);
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), "");
}

TEST_F(SumsTest, F1OpensSumsFromTheWindowItselfOnly) {
    TForm4 w;
    ShowActive(&w);
    w.Button1->setFocus();
    // F1 pressed while a control has the focus opens no help.
    QTest::keyClick(w.Button1, Qt::Key_F1);
    EXPECT_TRUE(help.empty()) << "a control has the focus";
    w.setFocus();
    ASSERT_EQ(w.focusWidget(), &w);
    // With the window itself focused, F1 opens the "sums" topic, even with Shift held.
    QTest::keyClick(&w, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(help, std::vector<std::string>{"sums"});
}

}  // namespace
