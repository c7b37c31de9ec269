#include <gtest/gtest.h>

#include "analysis/Chartfx.h"

namespace {

// The graphs read labels back and build on them, and clear them by writing
// empty texts: everything written stays until written again.
TEST(ChartfxTest, KeepsWhatWasWrittenUntilWrittenAgain) {
    TChartfx chart;
    chart.SetAxisLimit(1, 7);
    chart.BeginChartData(1, 1, 5);
    chart.SetChartTitleText(TChartfx::TopTitle, "Totals");
    chart.SetChartTitleText(TChartfx::BottomTitle, "Sets");
    chart.SetDecimals(0);
    chart.SetThisSerie(0);
    for (short p = 0; p < 5; ++p) chart.SetPointValue(p, p * 1.5);
    EXPECT_TRUE(chart.EndChartData(1));
    for (short p = 0; p < 5; ++p) chart.SetPointLabel(p, "");
    chart.SetPointLabel(2, chart.PointLabel(2) + "3");
    chart.SetPointLabel(2, chart.PointLabel(2) + "7");

    EXPECT_EQ(chart.AxisLimit(), 7);
    EXPECT_EQ(chart.PointCount(), 5);
    EXPECT_EQ(chart.ChartTitleText(TChartfx::TopTitle), "Totals");
    EXPECT_EQ(chart.ChartTitleText(TChartfx::BottomTitle), "Sets");
    EXPECT_EQ(chart.PointValue(3), 4.5);
    EXPECT_EQ(chart.PointLabel(2), "37");
    EXPECT_EQ(chart.PointLabel(1), "");

    // A new filling of the same size keeps the labels; values are replaced.
    chart.BeginChartData(1, 1, 5);
    chart.SetPointValue(3, 1);
    chart.EndChartData(1);
    EXPECT_EQ(chart.PointValue(3), 1);
    EXPECT_EQ(chart.PointLabel(2), "37");
    // Points outside the series are ignored.
    chart.SetPointValue(9, 1);
    EXPECT_EQ(chart.PointLabel(9), "");
}

}  // namespace
