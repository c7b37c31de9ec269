// The % repeats window: "repeat.dat" as percentages.
#include <QPushButton>
#include <limits>

#include "analysis/DigitReportFixture.h"
#include "analysis/Rep.h"
#include "store/Rebuild.h"

namespace {

using Texts = std::vector<std::string>;

// Writes the array's raw in-memory bytes as "repeat.dat", so the file holds exactly
// sizeof(TDigitRatios) bytes in the host's float layout. There is no header and no conversion.
void WriteRatios(const TDigitRatios& r) {
    test::WriteFile("repeat.dat", std::string(reinterpret_cast<const char*>(r.data()), sizeof r));
}

// Collects the value labels' texts in digit order 0 to 9, so a whole window compares against one
// vector of ten strings.
Texts ValueTexts(const TForm15& w) {
    Texts out;
    for (int d = 0; d <= 9; ++d) out.push_back(test::Text(w.ValueLabel(d)));
    return out;
}

class RepTest : public test::DigitReportTest {};

// Each ratio is shown times 100, with two decimals, right-aligned in six characters: 0.125 gives "
// 12.50" and 2/3 gives " 66.67". 0.00006 is 0.006 percent and rounds up to "  0.01".
TEST_F(RepTest, SharesAsPercentages) {
    const TDigitRatios ratios = {0.125f, 1.0f, 0.0f, 1.0f / 3, 2.0f / 3, 1.0f / 40, 3.0f / 8, 0.7f, 0.999f, 0.00006f};
    const auto texts = RepeatPercentTexts(ratios);
    EXPECT_EQ(Texts(texts.begin(), texts.end()),
              (Texts{" 12.50", "100.00", "  0.00", " 33.33", " 66.67", "  2.50", " 37.50", " 70.00", " 99.90",
                     "  0.01"}));
}

// Digit 3 is the only one in both draws, so after the rebuild its ratio is 1 and every other
// digit's ratio is 0.
TEST_F(RepTest, TheWindowShowsTheRebuiltRatios) {
    // (1, 2, 3) then (3, 4, 5): only the 3 came up again.
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 2, 3}, {2003, 3, 8, 3, 4, 5}});
    // The rebuild must run first, because RepeatRatios reads the "repeat.dat" it produces.
    RebuildStatistics();
    const auto ratios = RepeatRatios();
    ASSERT_TRUE(ratios.has_value());
    TForm15 w;
    EXPECT_EQ(w.windowTitle(), "% Repeats");
    EXPECT_EQ(w.size(), QSize(245, 289));
    w.show();
    Texts expected(10, "  0.00");
    expected[3] = "100.00";
    EXPECT_EQ(ValueTexts(w), expected);
    EXPECT_EQ(test::Text(w.Label21), "% of Repeats: ");
    // The row texts are matched character for character as the window shows them.
    const Texts rows = {" 0: ", " 1: ", " 2:", " 3: ", " 4: ", " 5: ", " 6: ", " 7: ", " 8: ", " 9: "};
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(test::Text(w.RowLabel(d)), rows[d]);
        // Each value stands to the right of its digit.
        EXPECT_EQ(w.ValueLabel(d)->y(), w.RowLabel(d)->y());
        EXPECT_GT(w.ValueLabel(d)->x(), w.RowLabel(d)->x());
    }
    // These two checks pin both ends of the mapping from digit index to designer label: Label1 is
    // row 0 and Label20 is the value for 9.
    EXPECT_EQ(w.RowLabel(0), w.Label1);
    EXPECT_EQ(w.ValueLabel(9), w.Label20);
    EXPECT_TRUE(messages.shown.empty());
}

// Each block leaves out one of the two files the window needs. Either way the value labels stay
// empty and no message box is shown.
TEST_F(RepTest, AMissingFileLeavesTheValuesEmpty) {
    const Texts empty(10, "");
    {
        // A database without "repeat.dat".
        test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 2, 3}});
        TForm15 w;
        w.show();
        EXPECT_EQ(ValueTexts(w), empty);
    }
    {
        // "repeat.dat" without the database.
        WriteRatios({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        // Pointing DataFileName at a file that was never written makes the database absent while
        // "repeat.dat" stays on disk.
        DataFileName = "other.d3d";
        EXPECT_FALSE(RepeatRatios().has_value());
        TForm15 w;
        w.show();
        EXPECT_EQ(ValueTexts(w), empty);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RepTest, AnEmptyRatiosFileIsAReadError) {
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 2, 3}});
    // 39 zero bytes are fewer than the ratios array needs. The read fails with the runtime's
    // end-of-file message and no value label is filled.
    test::WriteFile("repeat.dat", std::string(39, '\0'));
    TForm15 w;
    w.show();
    EXPECT_EQ(Shown(), Texts{"Read beyond end of file."});
    EXPECT_EQ(ValueTexts(w), Texts(10, ""));
}

// A ratio is rejected if it is NaN of either sign, infinite, negative, or above 1. 3e38f is finite
// but still far above 1. The message names both the file and the offending digit.
TEST_F(RepTest, ARatioThatIsNoShareIsAnErrorNamingTheFile) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 2, 3}});
    for (float bad : {nan, -nan, inf, -inf, -0.25f, 1.5f, 3e38f}) {
        // Zero-initialising the array leaves digit 3 as the only bad entry, so the message must
        // name digit 3.
        TDigitRatios r{};
        r[3] = bad;
        WriteRatios(r);
        // The list is cleared on every pass so that Shown() holds only this window's message.
        messages.shown.clear();
        TForm15 w;
        w.show();
        EXPECT_EQ(Shown(), Texts{"The file repeat.dat holds an invalid ratio for digit 3."}) << bad;
        EXPECT_EQ(ValueTexts(w), Texts(10, "")) << bad;
    }
}

TEST_F(RepTest, HelpAndLauncher) {
    {
        TForm15 w;
        ShowActive(&w);
        // F1 on the window records the "pct" help context once. The following Return adds no help
        // entry.
        QTest::keyClick(&w, Qt::Key_F1);
        QTest::keyClick(&w, Qt::Key_Return);
        EXPECT_EQ(help, Texts{"pct"});
    }
    test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 2, 3}});
    WriteRatios({0, 0.125f, 0, 0, 0, 0, 0, 0, 0, 0});
    std::string one;
    // Launch runs ShowPercentageRepeats and hands the shown Form15 to the lambda. Label12 holds
    // digit 1's value, so the ratio 0.125 reads " 12.50".
    Launch(&ShowPercentageRepeats, Form15, [&](TForm15& w) { one = test::Text(w.Label12); });
    EXPECT_EQ(one, " 12.50");
}

}  // namespace
