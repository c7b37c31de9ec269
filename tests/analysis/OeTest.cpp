// The odd/even window: counts, shares, label texts and places.
#include <QPushButton>

#include "analysis/DigitReportFixture.h"
#include "analysis/Oe.h"
#include "rtl/Faults.h"

namespace {

using Texts = std::vector<std::string>;

// The eight texts in the same order as each Case's expected texts.
Texts All(const TOddEvenTexts& t) {
    return {t.OddCount, t.EvenCount, t.OddPct, t.EvenPct, t.OddRatio, t.EvenRatio, t.Odd5Ratio, t.Even5Ratio};
}

// Fifteen digits in all: 1 to 9, then 0, 1, 2, 3, 4, 5. Eight of them are odd (1, 3, 5, 7, 9, 1,
// 3, 5) and seven are even.
std::vector<test::Draw> FiveDraws() {
    return {{2003, 3, 1, 1, 2, 3}, {2003, 3, 2, 4, 5, 6}, {2003, 3, 3, 7, 8, 9},
            {2003, 3, 4, 0, 1, 2}, {2003, 3, 5, 3, 4, 5}};
}

class OeTest : public test::DigitReportTest {};

TEST_F(OeTest, FiguresOfTheWorkedExamples) {
    struct Case {
        const char* name;
        std::vector<test::Draw> draws;
        TOddEvenCounts counts;
        Texts texts;
    };
    auto fourDraws = FiveDraws();
    fourDraws.pop_back();
    std::vector<test::Draw> sixDraws = {{2003, 3, 1, 1, 1, 1}};
    for (int i = 0; i < 5; ++i) sixDraws.push_back({2003, 3, 2 + i, 2, 2, 2});
    // The counts are {draws, odd, even, odd in the last five, even in the last five}. Shares
    // divide by three digits per draw: in the five-draw case 8 of 15 is 53.3 and the ratio 8 / 5
    // is 1.60. With four draws the last-five counts stay 0. With six draws 15 even digits over the
    // last five give 3.0. For (10, -3, 7) 1 of 3 is 33.3. With no records the shares are empty.
    const Case cases[] = {
        {"five draws", FiveDraws(), {5, 8, 7, 8, 7},
         {"8", "7", " 53.3", " 46.7", "1.60", "1.40", "1.6", "1.4"}},
        {"four draws have no last five", fourDraws, {4, 6, 6, 0, 0},
         {"6", "6", " 50.0", " 50.0", "1.50", "1.50", "0.0", "0.0"}},
        {"the last five of six", sixDraws, {6, 3, 15, 0, 15},
         {"3", "15", " 16.7", " 83.3", "0.50", "2.50", "0.0", "3.0"}},
        {"digits outside 0 to 9 count nowhere", {{2003, 3, 1, 10, -3, 7}}, {1, 1, 0, 0, 0},
         {"1", "0", " 33.3", "  0.0", "1.00", "0.00", "0.0", "0.0"}},
        {"no records: no shares", {}, {0, 0, 0, 0, 0}, {"0", "0", "", "", "", "", "0.0", "0.0"}},
    };
    for (const Case& c : cases) {
        test::WriteDatabase(DataFileName, c.draws);
        // Set to -1 so the check below proves that CountOddEven writes the record count into
        // TotalDraws.
        TotalDraws = -1;
        const auto counts = CountOddEven();
        ASSERT_TRUE(counts.has_value()) << c.name;
        EXPECT_EQ(counts->Draws, c.counts.Draws) << c.name;
        EXPECT_EQ(counts->Odd, c.counts.Odd) << c.name;
        EXPECT_EQ(counts->Even, c.counts.Even) << c.name;
        EXPECT_EQ(counts->Odd5, c.counts.Odd5) << c.name;
        EXPECT_EQ(counts->Even5, c.counts.Even5) << c.name;
        EXPECT_EQ(TotalDraws, c.counts.Draws) << c.name;
        EXPECT_EQ(All(OddEvenTexts(*counts)), c.texts) << c.name;
    }
}

TEST_F(OeTest, APercentageIsRoundedOnceFromItsExactValue) {
    // 723 of 1200 digits is 60.25 % and 846 of 1440 is 58.75 %: exact halves
    // that show rounded up; a share rounded to 4 bytes before the "* 100"
    // would make the second 58.7499962 and show " 58.7".
    struct Case {
        TOddEvenCounts counts;
        const char* oddPct;
        const char* evenPct;
    };
    // Each even share is also an exact half: 477 of 1200 is 39.75, and 594 of 1440 and 891 of 2160
    // are both 41.25. So every case tests rounding up, with three digits per draw as the
    // denominator.
    const Case cases[] = {
        {{400, 723, 477, 0, 15}, " 60.3", " 39.8"},
        {{480, 846, 594, 15, 0}, " 58.8", " 41.3"},
        {{720, 1269, 891, 15, 0}, " 58.8", " 41.3"},
    };
    for (const Case& c : cases) {
        const TOddEvenTexts t = OddEvenTexts(c.counts);
        EXPECT_EQ(t.OddPct, c.oddPct) << c.counts.Draws;
        EXPECT_EQ(t.EvenPct, c.evenPct) << c.counts.Draws;
    }
}

TEST_F(OeTest, TheOddCountEndsBeforeTheSlash) {
    // The count's left edge moves 8 pixels left for each extra digit: 356 for one digit, 348 for
    // two, and 340 for three. It stops at 340, so the four-digit 2193 also gives 340.
    const std::pair<int, int> cases[] = {{0, 356}, {9, 356}, {10, 348}, {99, 348}, {100, 340}, {2193, 340}};
    for (auto [odd, left] : cases) EXPECT_EQ(OddCountLeft(odd), left) << odd;
}

TEST_F(OeTest, TheWindowFillsItsLabels) {
    test::WriteDatabase(DataFileName, FiveDraws());
    TForm16 w;
    EXPECT_EQ(w.windowTitle(), "Odd / Even ");
    EXPECT_EQ(w.size(), QSize(500, 221));
    w.show();
    EXPECT_EQ(test::Text(w.Label1), " Total Odd / Even Numbers Drawn: ");
    EXPECT_EQ(test::Text(w.Label5), " Percentage (all drawings): ");
    EXPECT_EQ(test::Text(w.Label9), "Odd / Even Ratio (all drawings): ");
    EXPECT_EQ(test::Text(w.Label13), "Odd / Even Ratio (last 5 days): ");
    EXPECT_EQ(test::Text(w.Label17), "Odd");
    EXPECT_EQ(test::Text(w.Label18), "Even");
    const std::vector<std::pair<QLabel*, std::string>> values = {
        {w.Label2, "8"},     {w.Label4, "7"},     {w.Label6, " 53.3"}, {w.Label8, " 46.7"},
        {w.Label10, "1.60"}, {w.Label12, "1.40"}, {w.Label14, "1.6"},  {w.Label16, "1.4"}};
    for (const auto& [label, text] : values) EXPECT_EQ(test::Text(label), text);
    // The odd values of the other three rows start further left (328, 336, 344) than the count,
    // while the slashes sit at 368 and the even values at 376.
    const std::vector<std::pair<QLabel*, int>> lefts = {
        {w.Label2, 356}, {w.Label6, 328}, {w.Label10, 336}, {w.Label14, 344},
        {w.Label4, 376}, {w.Label8, 376}, {w.Label12, 376}, {w.Label16, 376},
        {w.Label3, 368}, {w.Label7, 368}, {w.Label11, 368}, {w.Label15, 368}};
    for (const auto& [label, left] : lefts) EXPECT_EQ(label->x(), left) << test::Text(label);
    for (QLabel* slash : {w.Label3, w.Label7, w.Label11, w.Label15}) EXPECT_EQ(test::Text(slash), "/");
}

TEST_F(OeTest, AHundredOddDigitsMoveTheCountLeft) {
    // Thirty-four draws of (1, 3, 5) make 102 odd digits. That is a three-character count, so its
    // left edge is 340.
    test::WriteDatabase(DataFileName, std::vector<test::Draw>(34, {2003, 3, 1, 1, 3, 5}));
    TForm16 w;
    w.show();
    EXPECT_EQ(test::Text(w.Label2), "102");
    EXPECT_EQ(w.Label2->x(), 340);
    EXPECT_EQ(test::Text(w.Label4), "0");
}

TEST_F(OeTest, WithoutADatabaseTheLabelsStayEmpty) {
    // With no database, CountOddEven returns nothing, leaves TotalDraws at 42 and shows no
    // message.
    TotalDraws = 42;
    EXPECT_FALSE(CountOddEven().has_value());
    TForm16 w;
    w.show();
    for (QLabel* l : {w.Label2, w.Label4, w.Label6, w.Label8, w.Label10, w.Label12, w.Label14, w.Label16})
        EXPECT_EQ(test::Text(l), "");
    EXPECT_EQ(TotalDraws, 42);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OeTest, AFailingReadShowsTheError) {
    test::WriteDatabase(DataFileName, FiveDraws());
    // The disk gives the first record and then the end.
    rtl::faults::FailCall("pread", rtl::faults::Short(sizeof(TDrawRecord)), 1);
    TForm16 w;
    w.show();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Read beyond end of file."});
    EXPECT_EQ(test::Text(w.Label2), "");
}

TEST_F(OeTest, HelpAndLauncher) {
    {
        TForm16 w;
        ShowActive(&w);
        EXPECT_TRUE(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == &w);
        // Ctrl+F1 still opens "oe"; the Space after it opens nothing more.
        QTest::keyClick(&w, Qt::Key_F1, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_Space);
        EXPECT_EQ(help, std::vector<std::string>{"oe"});
    }
    test::WriteDatabase(DataFileName, FiveDraws());
    std::string odd;
    // Launch runs ShowOddEvenRatio and calls the lambda while the window is open. The count of odd
    // digits of the five draws is 8.
    Launch(&ShowOddEvenRatio, Form16, [&](TForm16& w) { odd = test::Text(w.Label2); });
    EXPECT_EQ(odd, "8");
}

}  // namespace
