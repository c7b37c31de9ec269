#include "analysis/Chartfx.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

TChartfx::TChartfx(QWidget* parent) : QWidget(parent) {
    chart_ = new QChart;
    chart_->legend()->hide();
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    bars_ = new QBarSet(QString());
    bars_->setColor(QColor(0, 0, 160));
    auto* series = new QBarSeries;
    series->append(bars_);
    series->setLabelsVisible(true);
    series->setLabelsFormat("@value");
    chart_->addSeries(series);
    labelAxis_ = new QBarCategoryAxis;
    valueAxis_ = new QValueAxis;
    // Whole steps on the value axis, so "%d" labels never repeat a number.
    valueAxis_->setTickType(QValueAxis::TicksDynamic);
    valueAxis_->setTickAnchor(0);
    chart_->addAxis(labelAxis_, Qt::AlignBottom);
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
    series->attachAxis(labelAxis_);
    series->attachAxis(valueAxis_);
    // Small labels, so 28 of them fit under the bars.
    QFont small = labelAxis_->labelsFont();
    small.setPointSize(7);
    labelAxis_->setLabelsFont(small);
    // The program handles no event of the chart, and a focused chart would
    // keep F1 from the windows that answer it themselves.
    setFocusPolicy(Qt::NoFocus);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->viewport()->setFocusPolicy(Qt::NoFocus);
    Redraw();
}

void TChartfx::SetAxisLimit(short, double value) { axisLimit_ = value; }

int TChartfx::BeginChartData(short, int, int points) {
    if (points < 0) points = 0;
    values_.resize(static_cast<std::size_t>(points), 0.0);
    labels_.resize(static_cast<std::size_t>(points));
    return 1;
}

void TChartfx::SetChartTitleText(short index, const std::string& text) {
    titles_[index] = text;
    Redraw();
}

std::string TChartfx::ChartTitleText(short index) const {
    auto it = titles_.find(index);
    return it == titles_.end() ? std::string() : it->second;
}

void TChartfx::SetPointValue(short point, double value) {
    if (point >= 0 && point < PointCount()) values_[static_cast<std::size_t>(point)] = value;
}

double TChartfx::PointValue(short point) const {
    return point >= 0 && point < PointCount() ? values_[static_cast<std::size_t>(point)] : 0.0;
}

bool TChartfx::EndChartData(short) {
    Redraw();
    return true;
}

void TChartfx::SetPointLabel(short point, const std::string& label) {
    if (point < 0 || point >= PointCount()) return;
    labels_[static_cast<std::size_t>(point)] = label;
    Redraw();
}

std::string TChartfx::PointLabel(short point) const {
    return point >= 0 && point < PointCount() ? labels_[static_cast<std::size_t>(point)] : std::string();
}

void TChartfx::Redraw() {
    chart_->setTitle(QString::fromLatin1(ChartTitleText(TopTitle).c_str()));
    bars_->remove(0, bars_->count());
    for (double v : values_) bars_->append(v);

    QStringList categories;
    for (const std::string& label : labels_) {
        // Categories must differ; an empty or repeated label is padded with
        // invisible blanks.
        QString text = QString::fromLatin1(label.c_str());
        while (categories.contains(text)) text += QChar(0x200B);
        categories << text;
    }
    labelAxis_->setCategories(categories);
    labelAxis_->setTitleText(QString::fromLatin1(ChartTitleText(BottomTitle).c_str()));
    const double top = axisLimit_ > 0 ? axisLimit_ : 1;
    valueAxis_->setRange(0, top);
    valueAxis_->setTickInterval(std::max(1.0, std::ceil(top / 10)));
    valueAxis_->setLabelFormat(decimals_ > 0 ? "%." + QString::number(decimals_) + "f" : "%d");
}
