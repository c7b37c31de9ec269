#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QValueAxis>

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

// Each drawing replaces the axes: one value axis up to the limit, one axis
// of the labels, never a stale one left over from an earlier drawing.
TEST(ChartfxTest, ShowsOneValueAxisAndOneLabelAxis) {
    TChartfx chart;
    for (double limit : {10.0, 7.0}) {
        chart.SetAxisLimit(1, limit);
        chart.BeginChartData(1, 1, 28);
        chart.SetPointValue(1, 4);
        chart.EndChartData(1);
        for (short p = 0; p < 28; ++p) chart.SetPointLabel(p, std::to_string(p));
    }
    QChart* c = chart.findChild<QChartView*>()->chart();
    ASSERT_EQ(c->axes().size(), 2);
    auto* y = qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0));
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->max(), 7.0);
    auto* x = qobject_cast<QBarCategoryAxis*>(c->axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->count(), 28);
    EXPECT_EQ(x->at(27), "27");
}

}  // namespace
