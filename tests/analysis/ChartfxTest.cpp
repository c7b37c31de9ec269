#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QTest>
#include <QValueAxis>
#include <functional>
#include <memory>

#include "analysis/Chartfx.h"
#include "analysis/Sets.h"
#include "analysis/SumsTotalsFixture.h"
#include "analysis/Totgrph.h"
#include "analysis/sums.h"

namespace {

QChart* ChartOf(const TChartfx& chart) { return chart.findChild<QChartView*>()->chart(); }

// The visible text items of one kind that the control draws over its chart.
std::vector<QGraphicsSimpleTextItem*> Texts(const TChartfx& chart, TChartfx::TextKind kind) {
    std::vector<QGraphicsSimpleTextItem*> items;
    for (QGraphicsItem* i : ChartOf(chart)->childItems())
        if (auto* t = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(i);
            t && t->isVisible() && t->data(TChartfx::TextKindKey).toInt() == kind)
            items.push_back(t);
    return items;
}

// One drawing in the order the graphs make it.
void Fill(TChartfx& chart, double limit, const std::vector<double>& values, const std::vector<std::string>& labels,
          const std::string& title = "Title") {
    chart.SetAxisLimit(1, limit);
    chart.BeginChartData(1, 1, static_cast<int>(values.size()));
    chart.SetChartTitleText(TChartfx::TopTitle, title);
    chart.SetDecimals(0);
    chart.SetThisSerie(0);
    for (short p = 0; p < static_cast<short>(values.size()); ++p) chart.SetPointValue(p, values[p]);
    chart.EndChartData(1);
    for (short p = 0; p < static_cast<short>(labels.size()); ++p) chart.SetPointLabel(p, labels[p]);
}

std::vector<std::string> Numbers(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(std::to_string(i));
    return out;
}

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

// However many operations a drawing makes, the bars are redrawn once, in
// the next turn of the event loop; each drawing replaces the axes: one
// value axis up to the limit, one axis of the labels, never a stale one.
TEST(ChartfxTest, RedrawsOncePerDrawing) {
    TChartfx chart;
    QApplication::processEvents();
    for (double limit : {10.0, 7.0}) {
        const int before = chart.Redraws();
        std::vector<double> values(28, 0.0);
        values[1] = 4;
        Fill(chart, limit, values, Numbers(28));
        EXPECT_EQ(chart.Redraws(), before);
        QApplication::processEvents();
        EXPECT_EQ(chart.Redraws(), before + 1);
    }
    QChart* c = ChartOf(chart);
    ASSERT_EQ(c->axes().size(), 2);
    auto* y = qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0));
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->max(), 7.0);
    auto* x = qobject_cast<QBarCategoryAxis*>(c->axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->count(), 28);
    EXPECT_EQ(x->at(27), "27");
    QBarSet* bars = qobject_cast<QBarSeries*>(c->series().value(0))->barSets().value(0);
    ASSERT_EQ(bars->count(), 28);
    EXPECT_EQ(bars->at(1), 4);
}

class ChartWindowTest : public sumstotals::GraphTest {};

// Each graph window's first frame shows its drawing, and opening it
// redraws the chart once.
TEST_F(ChartWindowTest, EachGraphWindowRedrawsOnceBeforeItsFirstFrame) {
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>(TChartfx*&)>> windows[] = {
        {"Sums Graph",
         [](TChartfx*& c) {
             auto w = std::make_unique<TForm4>();
             c = w->Chartfx1;
             return w;
         }},
        {"Totals Bar Graph",
         [](TChartfx*& c) {
             auto w = std::make_unique<TForm17>();
             c = w->Chartfx1;
             return w;
         }},
        {"Graph Sets",
         [](TChartfx*& c) {
             auto w = std::make_unique<TForm19>();
             c = w->Chartfx1;
             return w;
         }},
    };
    sumstotals::WriteDraws({{1, 2, 3}, {4, 5, 6}, {9, 9, 9}});
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        TChartfx* chart = nullptr;
        std::unique_ptr<QWidget> w = make(chart);
        // What the chart shows when its first frame is painted.
        struct FirstFrame : QObject {
            TChartfx* chart;
            int redraws = -1;
            std::vector<double> shown;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint && redraws < 0) {
                    redraws = chart->Redraws();
                    QBarSet* bars = qobject_cast<QBarSeries*>(ChartOf(*chart)->series().value(0))->barSets().value(0);
                    for (int i = 0; i < bars->count(); ++i) shown.push_back(bars->at(i));
                }
                return false;
            }
        } frame;
        frame.chart = chart;
        chart->findChild<QChartView*>()->viewport()->installEventFilter(&frame);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(20);
        EXPECT_EQ(frame.redraws, 1);
        EXPECT_EQ(frame.shown, sumstotals::ChartValues(*chart));
        EXPECT_EQ(chart->Redraws(), 1);
    }
    sums::SumAnalysisDays = sums::LastIndex = 0;
    sums::DatabaseRead = false;
    Totgrph::CumulativeDays = Totgrph::LastIndex = 0;
    Totgrph::DatabaseRead = false;
    Sets::LastIndex = 0;
}

// The value of each bar shows whole where it can be read: white inside the
// top of a bar tall enough to hold it, else black above the bar, never
// wider than its bar's place, never over a neighbour.
TEST(ChartfxTest, ValueLabelsStandWhereTheyCanBeRead) {
    struct Case {
        const char* name;
        QSize size;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"sums", QSize(769, 313), {0, 1, 3, 9, 12, 25, 40, 55, 62, 61, 58, 10, 99, 100, 7, 2, 0,
                                   1, 13, 14, 29, 34, 5, 6, 8, 730, 0, 1}},
        {"totals", QSize(601, 337), {242, 244, 239, 213, 207, 195, 216, 237, 213, 2}},
        {"sets", QSize(433, 297), {2193, 0, 1, 690, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TChartfx chart;
        chart.resize(c.size);
        chart.show();
        const double limit = *std::max_element(c.values.begin(), c.values.end()) + 3;
        Fill(chart, limit, c.values, Numbers(static_cast<int>(c.values.size())));
        QApplication::processEvents();
        QChart* qc = ChartOf(chart);
        auto* series = qobject_cast<QBarSeries*>(qc->series().value(0));
        ASSERT_NE(series, nullptr);
        const std::vector<QGraphicsSimpleTextItem*> items = Texts(chart, TChartfx::ValueText);
        ASSERT_EQ(items.size(), c.values.size());
        const double slot = qc->plotArea().width() / static_cast<double>(c.values.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            const QRectF text = items[i]->mapRectToItem(qc, items[i]->boundingRect());
            EXPECT_EQ(items[i]->text().toStdString(), std::to_string(static_cast<int>(c.values[i])));
            EXPECT_GE(QFontMetricsF(items[i]->font()).height(), 13.0);
            const QPointF top = qc->mapToPosition(QPointF(static_cast<double>(i), c.values[i]), series);
            const QPointF base = qc->mapToPosition(QPointF(static_cast<double>(i), 0), series);
            const double width = series->barWidth() * slot;
            const QRectF bar(top.x() - width / 2, top.y(), width, base.y() - top.y());
            if (items[i]->brush().color() == Qt::white) {
                EXPECT_TRUE(bar.contains(text)) << "white outside its bar";
            } else {
                EXPECT_EQ(items[i]->brush().color(), Qt::black);
                EXPECT_LE(text.bottom(), bar.top() + 0.5) << "black over its bar";
                EXPECT_GE(text.top(), qc->plotArea().top() - text.height());
            }
            EXPECT_LE(text.width(), slot);
            if (i > 0) { EXPECT_FALSE(text.intersects(items[i - 1]->mapRectToItem(qc, items[i - 1]->boundingRect()))); }
        }
    }
}

// A category label is never elided: it stands whole on one line where it
// fits, else broken into lines that fit, under its own bar, clear of its
// neighbours and inside the control; the bottom title stands whole under
// the labels.
TEST(ChartfxTest, CategoryLabelsShowWhole) {
    struct Case {
        const char* name;
        QSize size;
        std::vector<std::string> labels;
        bool broken;  // some label takes more than one line
    };
    const Case cases[] = {
        {"sets graph", QSize(433, 297), {"0123456789", "012345678", "01234567", "5", ""}, false},
        {"sums graph", QSize(769, 313), Numbers(28), false},
        {"narrow", QSize(250, 297), {"0123456789", "02468", "1<3&", "", "7"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TChartfx chart;
        chart.resize(c.size);
        chart.show();
        Fill(chart, 10, std::vector<double>(c.labels.size(), 2.0), c.labels);
        chart.SetChartTitleText(TChartfx::BottomTitle, "Sets");
        QApplication::processEvents();
        QChart* qc = ChartOf(chart);
        auto* series = qobject_cast<QBarSeries*>(qc->series().value(0));
        const QRectF control = qc->mapRectFromScene(chart.findChild<QChartView*>()->sceneRect());
        const std::vector<QGraphicsSimpleTextItem*> items = Texts(chart, TChartfx::LabelText);
        ASSERT_EQ(items.size(), c.labels.size());
        bool broken = false;
        QRectF previous;
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_GE(QFontMetrics(items[i]->font()).ascent(), 11);
            const QString text = items[i]->text();
            broken = broken || text.contains('\n');
            EXPECT_EQ(QString(text).remove('\n').toStdString(), c.labels[i]);
            const QRectF box = items[i]->mapRectToItem(qc, items[i]->boundingRect());
            const double centre = qc->mapToPosition(QPointF(static_cast<double>(i), 0), series).x();
            EXPECT_NEAR(box.center().x(), centre, 1.0) << "under its bar";
            EXPECT_GE(box.top(), qc->plotArea().bottom()) << "under the plot";
            if (c.labels[i].empty()) continue;  // nothing to show
            EXPECT_TRUE(control.contains(box)) << "inside the control";
            if (!previous.isNull()) { EXPECT_FALSE(box.intersects(previous)); }
            previous = box;
            for (const QString& line : text.split('\n'))
                EXPECT_LE(QFontMetrics(items[i]->font()).horizontalAdvance(line), box.width() + 0.5);
        }
        EXPECT_EQ(broken, c.broken);
        const std::vector<QGraphicsSimpleTextItem*> title = Texts(chart, TChartfx::TitleText);
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0]->text(), "Sets");
        const QRectF titleBox = title[0]->mapRectToItem(qc, title[0]->boundingRect());
        EXPECT_TRUE(control.contains(titleBox));
        for (auto* item : items) EXPECT_GE(titleBox.top(), item->mapRectToItem(qc, item->boundingRect()).bottom());
    }
}

// A screen reader finds the chart named by its title, its titles, and one
// item per bar named by its label and holding its value; the chart view it
// is drawn with stays out of its way.
TEST(ChartfxTest, ScreenReaderReadsTheTitlesAndEachBar) {
    QWidget window;
    auto* chart = new TChartfx(&window);
    Fill(*chart, 12, {6, 9, 0, 0, 2}, {"0-1", "2-3", "", "6-7", "8-9"}, "Set Totals for Past 7 Draws");
    chart->SetChartTitleText(TChartfx::BottomTitle, "Sets");
    window.show();
    QApplication::processEvents();

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(chart);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Chart);
    EXPECT_EQ(a->text(QAccessible::Name), "Set Totals for Past 7 Draws");
    ASSERT_EQ(a->childCount(), 7);
    const std::pair<QString, QString> titles[] = {{"Set Totals for Past 7 Draws", ""}, {"Sets", ""}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(a->child(i)->role(), QAccessible::StaticText);
        EXPECT_EQ(a->child(i)->text(QAccessible::Name), titles[i].first);
    }
    const std::pair<QString, double> bars[] = {{"0-1", 6}, {"2-3", 9}, {"", 0}, {"6-7", 0}, {"8-9", 2}};
    for (int p = 0; p < 5; ++p) {
        QAccessibleInterface* bar = a->child(2 + p);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->text(QAccessible::Name), bars[p].first);
        EXPECT_EQ(bar->text(QAccessible::Value), QString::number(bars[p].second));
        // Read only: nothing to set, no action to offer (Qt's bridge offers
        // Increase and Decrease for anything with a value interface).
        EXPECT_EQ(bar->valueInterface(), nullptr);
        EXPECT_EQ(bar->actionInterface(), nullptr);
        EXPECT_TRUE(bar->state().readOnly);
        EXPECT_EQ(bar->parent(), a);
        EXPECT_EQ(a->indexOfChild(bar), 2 + p);
    }
    // The reader follows a new drawing: fewer bars, new labels and values.
    Fill(*chart, 5, {1, 2}, {"0", "1"}, "Again");
    chart->SetChartTitleText(TChartfx::BottomTitle, "");
    QApplication::processEvents();
    EXPECT_EQ(a->text(QAccessible::Name), "Again");
    ASSERT_EQ(a->childCount(), 3);
    EXPECT_EQ(a->child(2)->text(QAccessible::Name), "1");
    EXPECT_EQ(a->child(2)->text(QAccessible::Value), "2");
    EXPECT_EQ(a->child(3), nullptr);
}

// Each bar's rectangle on the screen is where the bar is painted, so that a
// reader pointing at a bar finds it; the titles likewise.
TEST(ChartfxTest, EachBarAndTitleIsFoundWhereItIsDrawn) {
    QWidget window;
    window.resize(460, 320);
    auto* chart = new TChartfx(&window);
    chart->setGeometry(10, 10, 433, 297);
    // The fourth bar stands above the axis limit and is cut at the plot's top.
    Fill(*chart, 12, {6, 9, 0, 15, 2}, {"0-1", "2-3", "4-5", "6-7", "8-9"}, "Set Totals for Past 7 Draws");
    chart->SetChartTitleText(TChartfx::BottomTitle, "Sets");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();

    const QImage shown = chart->grab().toImage();
    const QColor barColour(0, 0, 160);
    auto isBar = [&](QPoint p) { return shown.pixelColor(p) == barColour; };
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(chart);
    ASSERT_EQ(a->childCount(), 7);
    QRect previous;
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        QAccessibleInterface* bar = a->child(2 + p);
        const QRect onScreen = bar->rect();
        ASSERT_FALSE(onScreen.isEmpty());
        const QRect r(chart->mapFromGlobal(onScreen.topLeft()), onScreen.size());
        EXPECT_TRUE(chart->rect().contains(r));
        EXPECT_TRUE(previous.isNull() || previous.right() < r.left()) << "bars side by side, apart";
        previous = r;
        EXPECT_EQ(a->childAt(onScreen.center().x(), onScreen.bottom()), bar);
        if (chart->PointValue(static_cast<short>(p)) == 0) {
            EXPECT_LE(r.height(), 2) << "a bar of 0 is a line on the axis";
            continue;
        }
        // Painted inside the rectangle, corner to corner, and not around it.
        EXPECT_TRUE(isBar(r.topLeft() + QPoint(2, 2)));
        EXPECT_TRUE(isBar(r.bottomRight() - QPoint(2, 2)));
        EXPECT_FALSE(isBar(QPoint(r.left() - 3, r.center().y())));
        EXPECT_FALSE(isBar(QPoint(r.right() + 3, r.center().y())));
        EXPECT_FALSE(isBar(QPoint(r.left() + 2, r.top() - 3)));
        EXPECT_FALSE(isBar(QPoint(r.left() + 2, r.bottom() + 3)));
    }
    // The titles: the top one above the bars, the bottom one below them.
    const QRect top = a->child(0)->rect(), bottom = a->child(1)->rect();
    ASSERT_FALSE(top.isEmpty());
    ASSERT_FALSE(bottom.isEmpty());
    EXPECT_LT(top.bottom(), a->child(2)->rect().top());
    EXPECT_GT(bottom.top(), a->child(2)->rect().bottom());
    EXPECT_EQ(a->childAt(top.center().x(), top.center().y()), a->child(0));
    EXPECT_EQ(a->childAt(bottom.center().x(), bottom.center().y()), a->child(1));
    EXPECT_EQ(a->childAt(window.mapToGlobal(QPoint(2, 2)).x(), window.mapToGlobal(QPoint(2, 2)).y()), nullptr);
}

}  // namespace
