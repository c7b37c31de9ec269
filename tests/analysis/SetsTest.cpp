// The sets graph and its settings dialog: the counting, the sets
// configuration file and the wiring of the two windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "analysis/Chartfx.h"
#include "analysis/Sets.h"
#include "analysis/setscfg.h"
#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "vcl/SpinEdit.h"

namespace {

// One draw's three digits in order.
struct Digits {
    int d1, d2, d3;
};

using Sets5 = std::array<std::string, 5>;
using Values5 = std::array<std::int32_t, 5>;

// Returns n copies of one draw.
std::vector<Digits> Repeat(const Digits& d, int n) { return std::vector<Digits>(static_cast<std::size_t>(n), d); }

// Appends b to a copy of a, so chains such as Repeat(...) + Repeat(...) give the draws in order.
std::vector<Digits> operator+(std::vector<Digits> a, const std::vector<Digits>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The configuration file's lines: the count, then "0" for every digit a set
// holds and "1" for the others.
std::vector<std::string> ConfigLines(const std::string& count, const Sets5& sets) {
    // Gives 51 lines: the count, then ten flags for each of the five sets in digit order. A flag
    // is "0" when the set holds that digit and "1" otherwise, so set "0369" gives 0 1 1 0 1 1 0 1
    // 1 0.
    std::vector<std::string> lines{count};
    for (const auto& set : sets)
        for (char digit = '0'; digit <= '9'; ++digit)
            lines.push_back(set.find(digit) == std::string::npos ? "1" : "0");
    return lines;
}

// test::Lines ends every line with CR LF. The round-trip test checks this as 4 + 50 * 3 bytes for
// a count of 42.
std::string Config(int count, const Sets5& sets) { return test::Lines(ConfigLines(std::to_string(count), sets)); }

// Any case that leaves this value in place shows that the counting never opened a database.
constexpr std::int32_t kUntouched = 99;  // LastIndex before each table case

class SetsFixture : public test::WindowTest {
protected:
    // The configuration is looked for in the install directory under the test root, not in the
    // current directory.
    void SetUp() override {
        WindowTest::SetUp();
        Sets::LastIndex = 0;
        install = root + "/dulo3vrt";
        std::filesystem::create_directories(install);
        config = install + "/setscfg.ini";
    }
    // Form19 is cleared because tests point it at windows on their own stack, which are gone after
    // the test.
    void TearDown() override {
        Sets::LastIndex = 0;
        Form19 = nullptr;
        WindowTest::TearDown();
    }

    // Draws are dated in 2003 with 28 days per month, so index 28 falls on 1 February and every
    // date stays valid.
    void WriteDraws(const std::vector<Digits>& draws) {
        std::vector<test::Draw> out;
        for (std::size_t i = 0; i < draws.size(); ++i)
            out.push_back({2003, 1 + static_cast<int>(i / 28), 1 + static_cast<int>(i % 28), draws[i].d1,
                           draws[i].d2, draws[i].d3});
        test::WriteDatabase(DataFileName, out);
    }

    // Runs open, which shows the settings dialog modally; answer sees the
    // dialog, which is cancelled afterwards if answer left it open.
    static void WithDialog(const std::function<void()>& open, const std::function<void(TForm20&)>& answer) {
        // The zero-length timer fires only once the event loop runs. That happens inside the modal
        // loop open() starts, so answer sees the dialog while it is shown.
        bool seen = false;
        QTimer timer;  // destroyed on return, so it never fires in a later test
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // If no settings dialog is the active modal widget, the callback returns without
            // marking it seen, and the expectation below fails.
            auto* dlg = qobject_cast<TForm20*>(QApplication::activeModalWidget());
            if (!dlg) return;
            seen = true;
            answer(*dlg);
            // Rejecting a dialog that answer left open ends the modal loop, so open() can return.
            // This holds even when an ASSERT inside answer returned early.
            if (dlg->isVisible()) dlg->reject();
        });
        timer.start(0);
        open();
        EXPECT_TRUE(seen) << "the settings dialog was not shown";
    }

    // Only the case's files exist, and LastIndex holds kUntouched.
    template <typename Case>
    void Arrange(const Case& c) {
        // Both files are removed first, so no case reads a file left by the one before.
        std::filesystem::remove(DataFileName);
        std::filesystem::remove(config);
        if (c.draws) WriteDraws(*c.draws);
        if (c.config) test::WriteFile(config, *c.config);
        Sets::LastIndex = kUntouched;
    }

    std::string install;
    std::string config;
};

// A snapshot of everything the chart shows, compared with the defaulted ==. PrintTo gives gtest a
// readable form when two snapshots differ.
struct ChartState {
    double axisLimit;
    int points;
    std::string title;
    std::string bottomTitle;
    std::vector<double> values;
    std::vector<std::string> labels;
    bool operator==(const ChartState&) const = default;
};

void PrintTo(const ChartState& s, std::ostream* os) {
    *os << "axis " << s.axisLimit << ", " << s.points << " points, '" << s.title << "' / '" << s.bottomTitle
        << "', values";
    for (double v : s.values) *os << " " << v;
    *os << ", labels";
    for (const auto& l : s.labels) *os << " '" << l << "'";
}

// Values and labels are read for every point index from 0 up to PointCount.
ChartState Chart(const TChartfx& c) {
    ChartState s{c.AxisLimit(), c.PointCount(), c.ChartTitleText(TChartfx::TopTitle),
                 c.ChartTitleText(TChartfx::BottomTitle), {}, {}};
    for (short p = 0; p < c.PointCount(); ++p) {
        s.values.push_back(c.PointValue(p));
        s.labels.push_back(c.PointLabel(p));
    }
    return s;
}

std::vector<double> AsDoubles(const Values5& v) { return {v.begin(), v.end()}; }
std::vector<std::string> AsLabels(const Sets5& l) { return {l.begin(), l.end()}; }
// The five digit pairs are the labels used when no sets configuration is read.
const Sets5 kPairs = {"0-1", "2-3", "4-5", "6-7", "8-9"};
const Sets5 kEmpty = {};

// ---- the counting ----

using SetsTest = SetsFixture;

// drawCount is the count in the title, and values holds one bar per set. lastIndex is the
// Sets::LastIndex expected after counting: the last record's index, or -1 for an empty file.
struct DrawingCase {
    const char* name;
    std::optional<std::vector<Digits>> draws;  // no database file when empty
    std::optional<std::string> config;         // the configuration file's bytes
    std::int32_t drawCount;
    Values5 values;
    std::int32_t axisLimit;
    Sets5 labels;
    std::int32_t lastIndex;
};

const Sets5 kOddsAndAll = {"0", "9", "", "0123456789", "13579"};

// With pair labels, the axis is 3 above the largest sum of two neighbouring digits' counters. For
// the draws 0 0 0, 0 0 1 and three times 2 2 2, the counters are 5, 1 and 9, so 1 + 2 gives 10 and
// the axis 13.
const DrawingCase kFirstDrawings[] = {
    {"NoDatabase", std::nullopt, std::nullopt, 0, {0, 0, 0, 0, 0}, 3, kPairs, kUntouched},
    {"NoDatabaseIgnoresTheConfiguration", std::nullopt, Config(5, kOddsAndAll), 0, {0, 0, 0, 0, 0}, 3, kPairs,
     kUntouched},
    {"NoConfigurationCountsAllOfThreeDraws", std::vector<Digits>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, std::nullopt, 3,
     {1, 2, 2, 2, 2}, 5, kPairs, 2},
    {"NoConfigurationCountsTheLastSevenOfTwenty", Repeat({0, 0, 0}, 13) + Repeat({9, 9, 8}, 7), std::nullopt, 7,
     {0, 0, 0, 0, 21}, 24, kPairs, 19},
    // Counters 5, 1, 9 for 0, 1, 2: the axis takes the pair 1+2 though no bar shows it.
    {"NoConfigurationAxisTakesEveryNeighbouringPair",
     std::vector<Digits>{{0, 0, 0}, {0, 0, 1}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, std::nullopt, 5, {6, 9, 0, 0, 0},
     13, kPairs, 4},
    {"DigitsOutsideZeroToNineAreNotCounted", std::vector<Digits>{{12, -1, 3}}, std::nullopt, 1, {0, 1, 0, 0, 0}, 4,
     kPairs, 0},
    {"EmptyDatabaseFile", std::vector<Digits>{}, std::nullopt, 0, {0, 0, 0, 0, 0}, 3, kPairs, -1},
    {"ConfigurationCountAboveTheDrawsCountsThemAll", std::vector<Digits>{{0, 9, 9}, {1, 3, 5}},
     Config(50, kOddsAndAll), 2, {1, 2, 0, 6, 5}, 9, kOddsAndAll, 1},
    {"ConfigurationCountOfZeroCountsNothing", std::vector<Digits>{{1, 4, 7}}, Config(0, {"147", "", "", "", ""}), 0,
     {0, 0, 0, 0, 0}, 3, {"147", "", "", "", ""}, 0},
    {"NegativeCountCountsNothing", Repeat({1, 1, 1}, 2), Config(-3, {"1", "1", "", "", ""}), -3, {0, 0, 0, 0, 0}, 3,
     {"1", "1", "", "", ""}, 1},
    {"LowestCountCountsNothing", Repeat({1, 1, 1}, 2), Config(-2147483647 - 1, {"1", "", "", "", ""}),
     -2147483647 - 1, {0, 0, 0, 0, 0}, 3, {"1", "", "", "", ""}, 1},
    {"OnlyTheLastNDrawsAreCounted", Repeat({0, 0, 0}, 10) + Repeat({4, 4, 5}, 2), Config(2, {"0", "4", "5", "45", ""}),
     2, {0, 4, 2, 6, 0}, 9, {"0", "4", "5", "45", ""}, 11},
    // A draw 5 5 2 adds 2 for digit 5 to every set that holds 5.
    {"SameDigitCountsInEverySetThatHoldsIt", std::vector<Digits>{{5, 5, 2}}, Config(7, {"5", "25", "2", "", "0123456789"}),
     1, {2, 3, 1, 0, 3}, 6, {"5", "25", "2", "", "0123456789"}, 0},
    // The flags missing at the end read as 0: those digits are in their sets.
    {"ConfigurationCutShort", std::vector<Digits>{{0, 1, 2}}, test::Lines({"3", "1", "1"}), 1, {1, 3, 3, 3, 3}, 6,
     {"23456789", "0123456789", "0123456789", "0123456789", "0123456789"}, 0},
    {"EmptyDatabaseFileWithConfiguration", std::vector<Digits>{}, Config(5, {"1", "", "", "", ""}), 0,
     {0, 0, 0, 0, 0}, 3, {"1", "", "", "", ""}, -1},
};


// When pair labels are expected, the case's labels are compared with kPairs and the store is not
// consulted. Otherwise they are compared with what was written into the store.
void ExpectDrawing(const TSetsDrawing& d, const TSetsLabelArray& store, const DrawingCase& c, bool pairLabels) {
    EXPECT_EQ(d.DatabaseFound, c.draws.has_value());
    EXPECT_EQ(d.DrawCount, c.drawCount);
    EXPECT_EQ(d.Title, "Set Totals for Past " + std::to_string(c.drawCount) + " Draws");
    EXPECT_EQ(d.Values, c.values);
    EXPECT_EQ(d.AxisLimit, c.axisLimit);
    EXPECT_EQ(d.PairLabels, pairLabels);
    EXPECT_EQ(pairLabels ? kPairs : store.Labels, c.labels);
    EXPECT_EQ(Sets::LastIndex, c.lastIndex);
}

// Pair labels are expected unless both the database and the configuration exist.
TEST_F(SetsTest, FirstDrawingTable) {
    for (const DrawingCase& c : kFirstDrawings) {
        SCOPED_TRACE(c.name);
        Arrange(c);
        TSetsLabelArray store;
        const TSetsDrawing d = FirstSetsDrawing(store);
        ExpectDrawing(d, store, c, !(c.draws && c.config));
        // Whenever a file is missing, the store keeps its empty labels, so nothing was written to
        // it.
        if (!c.config || !c.draws) {
            EXPECT_EQ(store.Labels, kEmpty) << "nothing written while counting";
        }
    }
}

TEST_F(SetsTest, DrawingAfterSavingNeverUsesThePairs) {
    // After a save, the labels always come from the store. With the file gone, the five bars read
    // 0 under cleared labels, and the title keeps the default of 7, or the number of draws when
    // there are fewer.
    const DrawingCase cases[] = {
        {"WithConfiguration", std::vector<Digits>{{0, 9, 9}, {1, 3, 5}}, Config(50, kOddsAndAll), 2,
         {1, 2, 0, 6, 5}, 9, kOddsAndAll, 1},
        // The dialog's own save without a file before: count 1, no digit.
        {"DefaultsOverTheLatestDraw", Repeat({1, 2, 3}, 4), test::Lines(ConfigLines("1", kEmpty)), 1,
         {0, 0, 0, 0, 0}, 3, kEmpty, 3},
        // The file is gone: bars of 0 under empty labels, the title keeps 7.
        {"ConfigurationGoneTwentyDraws", Repeat({1, 2, 3}, 20), std::nullopt, 7, {0, 0, 0, 0, 0}, 3, kEmpty, 19},
        {"ConfigurationGoneThreeDraws", Repeat({1, 2, 3}, 3), std::nullopt, 3, {0, 0, 0, 0, 0}, 3, kEmpty, 2},
        {"NoDatabase", std::nullopt, Config(5, kOddsAndAll), 0, {0, 0, 0, 0, 0}, 3, kEmpty, kUntouched},
    };
    for (const DrawingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(c);
        TSetsLabelArray store;
        // Pre-filled labels show that the drawing clears the store even when nothing is counted.
        store.Labels = {"old", "old", "old", "old", "old"};
        const TSetsDrawing d = SavedSetsDrawing(store);
        ExpectDrawing(d, store, c, false);
    }
}

// Records every label read and write, in order.
class RecordingLabels : public TSetsLabelArray {
public:
    // Both overrides log before delegating, so the test sees every access in the order it
    // happened. The log is mutable because PointLabel is const.
    std::string PointLabel(short point) const override {
        log.push_back("read " + std::to_string(point));
        return TSetsLabelArray::PointLabel(point);
    }
    void SetPointLabel(short point, const std::string& label) override {
        log.push_back("write " + std::to_string(point) + " '" + label + "'");
        TSetsLabelArray::SetPointLabel(point, label);
    }
    mutable std::vector<std::string> log;
};

TEST_F(SetsTest, LabelsAreClearedThenBuiltByReadingBackAndAppendingDigits) {
    WriteDraws({{1, 4, 7}});
    test::WriteFile(config, Config(1, {"147", "", "", "", "9"}));
    RecordingLabels store;
    store.Labels = {"x", "x", "x", "x", "x"};
    FirstSetsDrawing(store);
    // First all five labels are cleared. Then each digit a set holds is added by reading the label
    // back and writing it with the digit appended: three times for set 1's "147", once for set 5's
    // "9". Sets with no digits are never touched.
    const std::vector<std::string> expected = {
        "write 0 ''", "write 1 ''", "write 2 ''",   "write 3 ''", "write 4 ''",    "read 0",
        "write 0 '1'", "read 0",    "write 0 '14'", "read 0",     "write 0 '147'", "read 4",
        "write 4 '9'"};
    EXPECT_EQ(store.log, expected);
}

TEST_F(SetsTest, ConfigurationValuesSkipBlanksAndIgnoreTheRestOfTheirLine) {
    WriteDraws({{1, 4, 7}, {2, 2, 2}});
    // The count line "  1 draws" reads as 1, because leading blanks are skipped and the rest of
    // the line is ignored.
    std::vector<std::string> lines = ConfigLines("  1 draws", {"14", "2", "", "", ""});
    // Index 2 is set 1's flag for digit 1, which is "0" in either form. Reading it must still see
    // the 0 after the tab.
    lines[2] = "\t0 is in";  // digit 1 of set 1
    lines.insert(lines.begin() + 3, "");  // a blank line is skipped
    test::WriteFile(config, test::Lines(lines));
    TSetsLabelArray store;
    const TSetsDrawing d = FirstSetsDrawing(store);
    EXPECT_EQ(d.DrawCount, 1);
    EXPECT_EQ(store.Labels, (Sets5{"14", "2", "", "", ""}));
    // With a count of 1, only the last draw, 2 2 2, is counted, so the second set, "2", gets 3.
    EXPECT_EQ(d.Values, (Values5{0, 3, 0, 0, 0}));
}

TEST_F(SetsTest, ConfigurationNamedInAnotherLetterCaseIsRead) {
    WriteDraws({{3, 3, 3}});
    // The configuration file is found in the install directory under a name that differs only in
    // letter case.
    test::WriteFile(install + "/SetsCfg.ini", Config(7, {"3", "", "", "", ""}));
    TSetsLabelArray store;
    const TSetsDrawing d = FirstSetsDrawing(store);
    EXPECT_TRUE(d.ConfigFound);
    EXPECT_EQ(d.Values, (Values5{3, 0, 0, 0, 0}));
    EXPECT_EQ(store.Labels[0], "3");
}

TEST_F(SetsTest, ConfigurationInTheCurrentDirectoryIsNotTheOneRead) {
    WriteDraws({{3, 3, 3}});
    // A file of that name in the current directory is not read, so the pair labels are used.
    test::WriteFile("SetsCfg.ini", Config(7, {"3", "", "", "", ""}));
    TSetsLabelArray store;
    const TSetsDrawing d = FirstSetsDrawing(store);
    EXPECT_FALSE(d.ConfigFound);
    EXPECT_TRUE(d.PairLabels);
}

TEST_F(SetsTest, ANonNumericCountRaisesInvalidNumericInput) {
    WriteDraws(Repeat({1, 2, 3}, 4));
    test::WriteFile(config, test::Lines({"seven"}));
    TSetsLabelArray store;
    try {
        FirstSetsDrawing(store);
        FAIL() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 106);
        EXPECT_STREQ(e.what(), "Invalid numeric input");
    }
    // LastIndex is already 3 when the count fails to parse, because the database is read before
    // the configuration.
    EXPECT_EQ(Sets::LastIndex, 3) << "the database was opened first";
}

TEST_F(SetsTest, ANonNumericFlagStopsTheLabelsAtItsLine) {
    WriteDraws({{1, 2, 3}});
    std::vector<std::string> lines = ConfigLines("1", {"0123456789", "1", "", "", ""});
    // Index 4 is set 1's flag for digit 3. Digits 0 to 2 are added first, and the later sets stay
    // cleared when the error stops the build.
    lines[4] = "x";  // set 1, digit 3
    test::WriteFile(config, test::Lines(lines));
    TSetsLabelArray store;
    store.Labels = {"a", "b", "c", "d", "e"};
    try {
        FirstSetsDrawing(store);
        FAIL() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 106);
    }
    EXPECT_EQ(store.Labels, (Sets5{"012", "", "", "", ""}));
}

TEST_F(SetsTest, AFailingDatabaseReadRaisesTheInputOutputError) {
    WriteDraws(Repeat({1, 2, 3}, 3));
    rtl::faults::FailOpen(DataFileName, EACCES);
    TSetsLabelArray store;
    // A failed open of the database propagates out of FirstSetsDrawing as the runtime's
    // input/output error.
    EXPECT_THROW(FirstSetsDrawing(store), rtl::EInOutError);
}

// ---- the graph window ----

TEST_F(SetsTest, LauncherKeepsTheWindowInForm19WhileItIsShown) {
    WriteDraws({{0, 9, 9}, {1, 3, 5}});
    test::WriteFile(config, Config(50, kOddsAndAll));
    QWidget owner;
    bool seen = false;
    // ShowSetsGraph shows the graph modally, so the timer inspects it from inside the modal loop.
    // The window must be Form19, owned by the given widget. Form19 is null again once the call
    // returns.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* w = qobject_cast<TForm19*>(QApplication::activeModalWidget());
        if (!w) return;
        seen = true;
        EXPECT_EQ(w, Form19);
        EXPECT_EQ(w->parentWidget(), &owner);
        EXPECT_EQ(w->windowTitle(), "Graph Sets");
        EXPECT_TRUE(w->Button1->isEnabled());
        EXPECT_EQ(Chart(*w->Chartfx1), (ChartState{9, 5, "Set Totals for Past 2 Draws", "Sets",
                                                   AsDoubles({1, 2, 0, 6, 5}), AsLabels(kOddsAndAll)}));
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        if (w->isVisible()) w->reject();
    });
    timer.start(0);
    ShowSetsGraph(&owner);
    EXPECT_TRUE(seen);
    EXPECT_EQ(Form19, nullptr);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SetsTest, WithoutADatabaseCustomizeIsDisabledAndThePairsShowZero) {
    test::WriteFile(config, Config(5, kOddsAndAll));
    TForm19 w;
    w.show();
    // Without a database, the customize button is disabled. The pairs show zero bars over an axis
    // of 3.
    EXPECT_FALSE(w.Button1->isEnabled());
    EXPECT_EQ(Chart(*w.Chartfx1), (ChartState{3, 5, "Set Totals for Past 0 Draws", "Sets",
                                              AsDoubles({0, 0, 0, 0, 0}), AsLabels(kPairs)}));
}

TEST_F(SetsTest, WithoutAConfigurationThePairsShowTheLastSevenDraws) {
    WriteDraws(Repeat({0, 0, 0}, 13) + Repeat({9, 9, 8}, 7));
    TForm19 w;
    w.show();
    // Without a configuration, the last 7 of 20 draws are counted: seven draws of 9 9 8 put 21 on
    // the 8-9 pair.
    EXPECT_TRUE(w.Button1->isEnabled());
    EXPECT_EQ(Chart(*w.Chartfx1), (ChartState{24, 5, "Set Totals for Past 7 Draws", "Sets",
                                              AsDoubles({0, 0, 0, 0, 21}), AsLabels(kPairs)}));
    EXPECT_EQ(Sets::LastIndex, 19);
}

TEST_F(SetsTest, AMalformedConfigurationShowsTheErrorBoxAndDrawsNothing) {
    WriteDraws({{1, 2, 3}});
    test::WriteFile(config, test::Lines({"many"}));
    TForm19 w;
    w.show();
    ASSERT_EQ(messages.shown.size(), 1u);
    // The malformed count shows one error box, and the chart keeps an empty title.
    EXPECT_EQ(messages.shown[0].text, "Invalid numeric input.");
    EXPECT_EQ(messages.shown[0].icon, win::MsgIcon::Error);
    EXPECT_EQ(w.Chartfx1->ChartTitleText(TChartfx::TopTitle), "");
}

TEST_F(SetsTest, CustomizeSavedRedrawsFromTheNewConfiguration) {
    WriteDraws(Repeat({0, 0, 0}, 5) + std::vector<Digits>{{1, 2, 2}, {2, 7, 1}});
    TForm19 w;
    // Form19 must point at this window, because the dialog marks the graph's Tag through Form19.
    Form19 = &w;
    w.show();
    const ChartState before = Chart(*w.Chartfx1);
    EXPECT_EQ(before.labels, AsLabels(kPairs));
    WithDialog([&] { QTest::mouseClick(w.Button1, Qt::LeftButton); },
               [&](TForm20& dlg) {
                   EXPECT_EQ(dlg.parentWidget(), &w);
                   // The count's upper bound is LastIndex + 1, which is 7 for seven draws.
                   EXPECT_EQ(dlg.SpinEdit1->MaxValue(), 7) << "bounded by the draws";
                   dlg.SpinEdit1->SetValue(2);
                   // Box k stands for set (k - 1) / 10 + 1 and digit (k - 1) % 10. So 2 and 3 are
                   // digits 1 and 2 of set 1, 18 is digit 7 of set 2, and 50 is digit 9 of set 5.
                   for (int k : {2, 3, 18, 50}) dlg.CheckBox(k)->setChecked(true);  // 1, 2 | 7 | - | - | 9
                   QTest::mouseClick(dlg.Button1, Qt::LeftButton);
                   EXPECT_FALSE(dlg.isVisible());
                   EXPECT_EQ(w.Tag, 1) << "set through Form19";
               });
    // The Tag mark is reset once the dialog has closed.
    EXPECT_EQ(w.Tag, 0);
    EXPECT_EQ(test::ReadFile(config), Config(2, {"12", "7", "", "", "9"}));
    // The redraw counts the last two draws, 1 2 2 and 2 7 1. Set "12" gets 3 + 2 = 5 and set "7"
    // gets 1, so the axis is 8.
    EXPECT_EQ(Chart(*w.Chartfx1), (ChartState{8, 5, "Set Totals for Past 2 Draws", "Sets",
                                              AsDoubles({5, 1, 0, 0, 0}), AsLabels({"12", "7", "", "", "9"})}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SetsTest, CustomizeSavedWithoutAConfigurationWritesTheDefaults) {
    WriteDraws(Repeat({4, 5, 6}, 12));
    TForm19 w;
    Form19 = &w;
    w.show();
    WithDialog([&] { QTest::mouseClick(w.Button1, Qt::LeftButton); },
               [&](TForm20& dlg) {
                   // Without a file, the dialog opens with a count of 1 and no box checked. Saving
                   // writes those defaults as they stand.
                   EXPECT_EQ(dlg.SpinEdit1->Value(), 1);
                   for (int k = 1; k <= SetsCheckBoxCount; ++k) EXPECT_FALSE(dlg.CheckBox(k)->isChecked()) << k;
                   QTest::mouseClick(dlg.Button1, Qt::LeftButton);
               });
    EXPECT_EQ(test::ReadFile(config), test::Lines(ConfigLines("1", kEmpty)));
    EXPECT_EQ(Chart(*w.Chartfx1), (ChartState{3, 5, "Set Totals for Past 1 Draws", "Sets",
                                              AsDoubles({0, 0, 0, 0, 0}), AsLabels(kEmpty)}));
}

TEST_F(SetsTest, CustomizeNotSavedLeavesFileAndGraphAlone) {
    WriteDraws(Repeat({4, 5, 6}, 12));
    // Both the cancel button and the close box leave without saving. A fresh graph is used for
    // each.
    const std::function<void(TForm20&)> ways[] = {
        [](TForm20& dlg) { QTest::mouseClick(dlg.BitBtn2, Qt::LeftButton); },
        [](TForm20& dlg) { dlg.close(); },  // the close box
    };
    for (const auto& leave : ways) {
        TForm19 w;
        Form19 = &w;
        w.show();
        const ChartState before = Chart(*w.Chartfx1);
        WithDialog([&] { QTest::mouseClick(w.Button1, Qt::LeftButton); },
                   [&](TForm20& dlg) {
                       dlg.SpinEdit1->SetValue(3);
                       dlg.CheckBox(1)->setChecked(true);
                       leave(dlg);
                       EXPECT_FALSE(dlg.isVisible());
                   });
        EXPECT_EQ(w.Tag, 0);
        EXPECT_FALSE(test::Exists(config));
        EXPECT_EQ(Chart(*w.Chartfx1), before);
    }
}

TEST_F(SetsTest, AFailingSaveKeepsTheDialogOpenAndTheMarkUnset) {
    WriteDraws(Repeat({4, 5, 6}, 3));
    TForm19 w;
    Form19 = &w;
    w.show();
    const ChartState before = Chart(*w.Chartfx1);
    // The open of the configuration file fails, so the save shows the error and keeps the dialog
    // open. The graph's Tag stays 0.
    rtl::faults::FailOpen(SetsConfigFile(), EACCES);
    WithDialog([&] { QTest::mouseClick(w.Button1, Qt::LeftButton); },
               [&](TForm20& dlg) {
                   QTest::mouseClick(dlg.Button1, Qt::LeftButton);
                   ASSERT_EQ(messages.shown.size(), 1u);
                   EXPECT_EQ(messages.shown[0].text, "File access denied.");
                   EXPECT_TRUE(dlg.isVisible());
                   EXPECT_EQ(w.Tag, 0);
                   QTest::mouseClick(dlg.BitBtn2, Qt::LeftButton);
               });
    EXPECT_FALSE(test::Exists(config));
    EXPECT_EQ(Chart(*w.Chartfx1), before);
}

TEST_F(SetsTest, F1OpensSetsOnlyFromTheWindowItself) {
    WriteDraws({{1, 2, 3}});
    TForm19 w;
    ShowActive(&w);
    // Nothing in the window takes the focus when it is shown, the chart
    // neither.
    QWidget* focus = QApplication::focusWidget();
    // Showing the window gives the focus to no child, the chart included.
    EXPECT_TRUE(focus == nullptr || focus == &w) << (focus ? focus->metaObject()->className() : "");
    QTest::keyClick(&w, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(help, std::vector<std::string>{"Sets"});
    w.Button1->setFocus();
    // F1 with the customize button focused records no help. F2 records none either.
    QTest::keyClick(w.Button1, Qt::Key_F1);
    QTest::keyClick(&w, Qt::Key_F2);
    EXPECT_EQ(help, std::vector<std::string>{"Sets"});
}

// ---- the settings dialog ----

using SetscfgTest = SetsFixture;

TEST_F(SetscfgTest, CheckBoxKStandsForItsSetAndDigit) {
    TForm20 dlg;
    const QGroupBox* groups[] = {dlg.GroupBox1, dlg.GroupBox2, dlg.GroupBox3, dlg.GroupBox4, dlg.GroupBox5};
    const char* names[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    std::set<QCheckBox*> distinct;
    for (int k = 1; k <= SetsCheckBoxCount; ++k) {
        QCheckBox* box = dlg.CheckBox(k);
        ASSERT_NE(box, nullptr) << k;
        distinct.insert(box);
        // Boxes 1 to 10 lie in group 1, 11 to 20 in group 2, and so on. Within a group, digit d is
        // captioned by name and placed at y = 16 + 24d, so box 25 reads "Four" at y 112.
        EXPECT_EQ(box->parentWidget(), groups[(k - 1) / 10]) << k;
        EXPECT_EQ(box->text().toStdString(), names[(k - 1) % 10]) << k;
        EXPECT_EQ(box->y(), 16 + 24 * ((k - 1) % 10)) << k;
    }
    // All fifty indices must give distinct boxes.
    EXPECT_EQ(distinct.size(), 50u);
    EXPECT_EQ(dlg.GroupBox3->title(), "Set 3");
    EXPECT_EQ(dlg.GroupBox3->toolTip(), "Choose the numbers you wish to track for Set#3");
}

TEST_F(SetscfgTest, WithoutAFileTheDialogShowsItsDesignedState) {
    Sets::LastIndex = 9;
    TForm20 dlg;
    // The count's range is 1 to LastIndex + 1, here 10.
    EXPECT_EQ(dlg.SpinEdit1->Text(), "1");
    EXPECT_EQ(dlg.SpinEdit1->MinValue(), 1);
    EXPECT_EQ(dlg.SpinEdit1->MaxValue(), 10);
    for (int k = 1; k <= SetsCheckBoxCount; ++k) EXPECT_FALSE(dlg.CheckBox(k)->isChecked()) << k;
}

TEST_F(SetscfgTest, TheCountIsBoundedByTheDrawsAndShownWithinItsRange) {
    struct Case {
        int stored;
        std::int32_t lastIndex;
        const char* shown;
        int upper;
    };
    // Each case gives the stored count, LastIndex, the text shown and the upper bound. In every
    // case the upper bound is LastIndex + 1, so -1 gives 0. Box 1, set 1's digit 0, is checked
    // because set 1 holds "0".
    const Case cases[] = {
        {5, 9, "5", 10},      {50, 9, "10", 10}, {0, 9, "1", 10},    {-4, 9, "1", 10},
        {900, 730, "730", 731}, {3, -1, "1", 0},  {3, 0, "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " stored, last index " + std::to_string(c.lastIndex));
        test::WriteFile(config, Config(c.stored, {"0", "", "", "", ""}));
        Sets::LastIndex = c.lastIndex;
        TForm20 dlg;
        EXPECT_EQ(dlg.SpinEdit1->Text(), c.shown);
        EXPECT_EQ(dlg.SpinEdit1->MaxValue(), c.upper);
        EXPECT_TRUE(dlg.CheckBox(1)->isChecked());
        EXPECT_FALSE(dlg.CheckBox(2)->isChecked());
    }
}

TEST_F(SetscfgTest, TheFileRoundTripsByteForByte) {
    // LastIndex 99 keeps the stored count of 42 inside the dialog's range.
    Sets::LastIndex = 99;
    const std::string bytes = Config(42, {"0369", "147", "", "0123456789", "58"});
    test::WriteFile(config, bytes);
    {
        TForm20 dlg;
        EXPECT_EQ(dlg.SpinEdit1->Value(), 42);
        // Set s with digit d is box 10(s - 1) + d + 1. So "0369" checks 1, 4, 7, 10, and "58" in
        // set 5 checks 46 and 49.
        for (int k : {1, 4, 7, 10, 12, 15, 18, 31, 40, 46, 49}) EXPECT_TRUE(dlg.CheckBox(k)->isChecked()) << k;
        int checked = 0;
        for (int k = 1; k <= SetsCheckBoxCount; ++k) checked += dlg.CheckBox(k)->isChecked();
        EXPECT_EQ(checked, 4 + 3 + 10 + 2);
        // The file is removed before saving, so the comparison sees only what SaveConfig wrote.
        std::filesystem::remove(config);
        dlg.SaveConfig();
    }
    EXPECT_EQ(test::ReadFile(config), bytes);
    EXPECT_EQ(bytes.size(), 4u + 50u * 3u) << "51 lines ended by CR LF";
}

TEST_F(SetscfgTest, SavingOverwritesTheFileWhateverItsLetterCase) {
    Sets::LastIndex = 9;
    // The trailing line after the 51 values is ignored on reading.
    test::WriteFile(install + "/SetsCfg.ini", Config(4, {"9", "", "", "", ""}) + "trailing junk\r\n");
    TForm20 dlg;
    EXPECT_EQ(dlg.SpinEdit1->Value(), 4);
    EXPECT_TRUE(dlg.CheckBox(10)->isChecked());
    dlg.CheckBox(11)->setChecked(true);
    QTest::mouseClick(dlg.Button1, Qt::LeftButton);
    // Box 11 is set 2's digit 0. The save rewrites the file under its existing letter case, drops
    // the trailing line, and creates no second file.
    EXPECT_EQ(test::ReadFile(install + "/SetsCfg.ini"), Config(4, {"9", "0", "", "", ""}));
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(install)) files.push_back(e.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{"SetsCfg.ini"});
    EXPECT_FALSE(test::Exists("SetsCfg.ini")) << "nothing in the current directory";
}

TEST_F(SetscfgTest, AMalformedFlagShowsTheErrorAndKeepsWhatWasRead) {
    Sets::LastIndex = 9;
    std::vector<std::string> lines = ConfigLines("6", {"0123456789", "", "", "", ""});
    // Index 3 is box 3's flag. Boxes 1 and 2 keep what was read, the rest stay unchecked, and the
    // count keeps its 6.
    lines[3] = "three";  // check box 3
    test::WriteFile(config, test::Lines(lines));
    TForm20 dlg;
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Invalid numeric input.");
    EXPECT_EQ(dlg.SpinEdit1->Value(), 6);
    EXPECT_TRUE(dlg.CheckBox(1)->isChecked());
    EXPECT_TRUE(dlg.CheckBox(2)->isChecked());
    for (int k = 3; k <= SetsCheckBoxCount; ++k) EXPECT_FALSE(dlg.CheckBox(k)->isChecked()) << k;
}

TEST_F(SetscfgTest, SaveAndCloseWithoutAGraphStillSaves) {
    Sets::LastIndex = 9;
    // Form19 is null here, and saving still writes the file and accepts the dialog.
    TForm20 dlg;
    dlg.show();
    dlg.SpinEdit1->SetValue(8);
    // Box 25 is digit 4 of set 3.
    dlg.CheckBox(25)->setChecked(true);
    QTest::mouseClick(dlg.Button1, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(test::ReadFile(config), Config(8, {"", "", "4", "", ""}));
}

TEST_F(SetscfgTest, F1OpensSetsOnlyFromTheDialogItself) {
    TForm20 dlg;
    ShowActive(&dlg);
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit on the spin edit or on its inner editor child.
    EXPECT_TRUE(focus && (focus == dlg.SpinEdit1 || focus->parentWidget() == dlg.SpinEdit1))
        << "the draw count is first in tab order";
    // F1 from the count field or a check box records no help. Only the dialog itself gives "Sets",
    // with Ctrl held as well.
    QTest::keyClick(dlg.SpinEdit1, Qt::Key_F1);
    QTest::keyClick(dlg.CheckBox(7), Qt::Key_F1);
    EXPECT_TRUE(help.empty());
    dlg.setFocus();
    QTest::keyClick(&dlg, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(help, std::vector<std::string>{"Sets"});
}

}  // namespace
