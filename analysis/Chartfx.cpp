#include "analysis/Chartfx.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <QVBoxLayout>

TChartfx::TChartfx(QWidget* parent) : QWidget(parent) {
    chart_ = new QChart;
    chart_->legend()->hide();
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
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
    chart_->removeAllSeries();
    for (QAbstractAxis* a : chart_->axes()) {
        chart_->removeAxis(a);
        delete a;
    }
    chart_->setTitle(QString::fromLatin1(ChartTitleText(TopTitle).c_str()));

    auto* set = new QBarSet(QString());
    set->setColor(QColor(0, 0, 160));
    for (double v : values_) set->append(v);
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsFormat("@value");
    series->setLabelsPrecision(decimals_ > 0 ? decimals_ + 3 : 6);
    chart_->addSeries(series);

    auto* x = new QBarCategoryAxis;
    QStringList categories;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        // Categories must differ; an empty or repeated label is padded with
        // invisible blanks.
        QString text = QString::fromLatin1(labels_[i].c_str());
        while (categories.contains(text)) text += QChar(0x200B);
        categories << text;
    }
    x->append(categories);
    x->setTitleText(QString::fromLatin1(ChartTitleText(BottomTitle).c_str()));
    auto* y = new QValueAxis;
    y->setRange(0, axisLimit_ > 0 ? axisLimit_ : 1);
    y->setLabelFormat(decimals_ > 0 ? "%." + QString::number(decimals_) + "f" : "%d");
    chart_->addAxis(x, Qt::AlignBottom);
    chart_->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}
