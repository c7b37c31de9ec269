#include "analysis/Chartfx.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QPointer>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "vcl/Form.h"
#include "vcl/Guard.h"

namespace {

const QEvent::Type kRedrawEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Room around the plot inside the control, and what the value axis and its
// labels take on the left.
constexpr int kChartMargin = 4;
constexpr int kValueAxisGap = 16;
// A bar's share of its place: wide enough for a three-digit value inside
// it on the sums graph.
constexpr double kBarWidth = 0.85;
// Space kept free between the labels of neighbouring bars.
constexpr int kLabelGap = 6;
// Room between the plot and the labels under it, and between the labels and
// the bottom title.
constexpr int kUnderPlotGap = 6;
constexpr int kTitleGap = 5;

QString Text(const std::string& s) { return QString::fromLatin1(s.c_str()); }

QString ShownValue(double value, short decimals) { return QString::number(value, 'f', std::max<short>(decimals, 0)); }

// ---- what a screen reader sees ----

// One title or one bar of a chart, as a child of the chart's interface. A
// bar is read only: it has a name, a value and its place, and no actions.
class ChartItemAccessible : public QAccessibleInterface {
public:
    enum Kind { Title, Bar };
    ChartItemAccessible(TChartfx* chart, Kind kind, short index) : chart_(chart), kind_(kind), index_(index) {}

    bool isValid() const override { return chart_ && (kind_ == Title || index_ < chart_->PointCount()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(chart_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (kind_ == Title) return t == QAccessible::Name ? Text(chart_->ChartTitleText(index_)) : QString();
        const QString name = chart_->BarName(index_);
        const QString value = ShownValue(chart_->PointValue(index_), chart_->Decimals());
        switch (t) {
        case QAccessible::Name: return name;
        case QAccessible::Value: return value;
        case QAccessible::Description: return name + ": " + value;
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    // On the screen, where the bar or the title is drawn.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = kind_ == Bar ? chart_->BarRect(index_) : chart_->TitleRect(index_);
        return local.isEmpty() ? QRect() : QRect(chart_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return kind_ == Title ? QAccessible::StaticText : QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !isValid();
        return s;
    }

private:
    QPointer<TChartfx> chart_;
    Kind kind_;
    short index_;
};

// The chart: named by its top title; its children are the titles written
// (top, then bottom) and then one item per bar. The chart view it is drawn
// with is none of them.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(TChartfx* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
    ~ChartAccessible() override {
        for (const auto& entry : items_) QAccessible::deleteAccessibleInterface(entry.second);
    }

    int childCount() const override { return static_cast<int>(Titles().size()) + Chart()->PointCount(); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<short> titles = Titles();
        if (index < 0 || index >= childCount()) return nullptr;
        if (index < static_cast<int>(titles.size()))
            return Item(ChartItemAccessible::Title, titles[static_cast<std::size_t>(index)]);
        return Item(ChartItemAccessible::Bar, static_cast<short>(index - static_cast<int>(titles.size())));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    // The bar or title drawn at a point of the screen.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Text(Chart()->ChartTitleText(TChartfx::TopTitle));
        if (t == QAccessible::Description) return Text(Chart()->ChartTitleText(TChartfx::BottomTitle));
        return QAccessibleWidget::text(t);
    }

private:
    TChartfx* Chart() const { return static_cast<TChartfx*>(widget()); }
    std::vector<short> Titles() const {
        std::vector<short> out;
        for (short t : {TChartfx::TopTitle, TChartfx::BottomTitle})
            if (!Chart()->ChartTitleText(t).empty()) out.push_back(t);
        return out;
    }
    // Each item is made once and kept, so that its id stays the same.
    QAccessibleInterface* Item(ChartItemAccessible::Kind kind, short index) const {
        const std::pair<int, short> key(kind, index);
        auto it = items_.find(key);
        if (it == items_.end())
            it = items_.emplace(key, QAccessible::registerAccessibleInterface(
                                         new ChartItemAccessible(Chart(), kind, index))).first;
        return QAccessible::accessibleInterface(it->second);
    }
    mutable std::map<std::pair<int, short>, QAccessible::Id> items_;
};

QAccessibleInterface* ChartAccessibleFactory(const QString& key, QObject* object) {
    if (key == QLatin1String(TChartfx::staticMetaObject.className()) && object && object->isWidgetType())
        return new ChartAccessible(static_cast<TChartfx*>(object));
    return nullptr;
}

}  // namespace

TChartfx::TChartfx(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(ChartAccessibleFactory), true);
    (void)factoryInstalled;

    chart_ = new QChart;
    chart_->legend()->hide();
    // The whole control for the chart: no rounded card inside it.
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    chart_->setMargins(QMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin));
    chart_->setBackgroundRoundness(0);
    chart_->setTitleFont(vcl::PixelFont("Arial", 14));
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    bars_ = new QBarSet(QString());
    bars_->setColor(QColor(0, 0, 160));
    series_ = new QBarSeries;
    series_->append(bars_);
    series_->setBarWidth(kBarWidth);
    chart_->addSeries(series_);
    // The category labels and the bottom title are plain text items of the
    // control, as the values are: the axis would lay each label out as a
    // rich text document at every change.
    labelAxis_ = new QBarCategoryAxis;
    labelAxis_->setLabelsVisible(false);
    labelAxis_->setTitleVisible(false);
    labelFont_ = vcl::PixelFont("Arial", 13);
    bottomTitle_ = new QGraphicsSimpleTextItem(chart_);
    bottomTitle_->setFont(vcl::PixelFont("Arial", 13));
    bottomTitle_->setData(TextKindKey, TitleText);
    valueAxis_ = new QValueAxis;
    valueAxis_->setLabelsFont(vcl::PixelFont("Arial", 12));
    // Whole steps on the value axis, so "%d" labels never repeat a number.
    valueAxis_->setTickType(QValueAxis::TicksDynamic);
    valueAxis_->setTickAnchor(0);
    valueAxis_->setLabelFormat("%d");
    chart_->addAxis(labelAxis_, Qt::AlignBottom);
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
    series_->attachAxis(labelAxis_);
    series_->attachAxis(valueAxis_);
    vcl::Connect(chart_, &QChart::plotAreaChanged, this, [this] { PlaceTexts(); });
    // The program handles no event of the chart, and a focused chart would
    // keep F1 from the windows that answer it themselves.
    setFocusPolicy(Qt::NoFocus);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->viewport()->setFocusPolicy(Qt::NoFocus);
    Changed();
}

void TChartfx::SetAxisLimit(short, double value) {
    axisLimit_ = value;
    Changed();
}

int TChartfx::BeginChartData(short, int, int points) {
    if (points < 0) points = 0;
    values_.resize(static_cast<std::size_t>(points), 0.0);
    labels_.resize(static_cast<std::size_t>(points));
    Changed();
    return 1;
}

void TChartfx::SetChartTitleText(short index, const std::string& text) {
    titles_[index] = text;
    Changed();
}

std::string TChartfx::ChartTitleText(short index) const {
    auto it = titles_.find(index);
    return it == titles_.end() ? std::string() : it->second;
}

void TChartfx::SetPointValue(short point, double value) {
    if (point < 0 || point >= PointCount()) return;
    values_[static_cast<std::size_t>(point)] = value;
    Changed();
}

double TChartfx::PointValue(short point) const {
    return point >= 0 && point < PointCount() ? values_[static_cast<std::size_t>(point)] : 0.0;
}

bool TChartfx::EndChartData(short) {
    Changed();
    return true;
}

void TChartfx::SetPointLabel(short point, const std::string& label) {
    if (point < 0 || point >= PointCount()) return;
    labels_[static_cast<std::size_t>(point)] = label;
    Changed();
}

std::string TChartfx::PointLabel(short point) const {
    return point >= 0 && point < PointCount() ? labels_[static_cast<std::size_t>(point)] : std::string();
}

void TChartfx::SetBarNames(std::vector<std::string> names) { barNames_ = std::move(names); }

QString TChartfx::BarName(short point) const {
    const QString label = Text(PointLabel(point));
    const QString name = point >= 0 && point < static_cast<short>(barNames_.size())
                             ? Text(barNames_[static_cast<std::size_t>(point)])
                             : QString();
    if (name.isEmpty()) return label;
    return label.isEmpty() ? name : name + ", " + label;
}

QRect TChartfx::FromChart(const QRectF& area) const {
    const QRect onView = view_->mapFromScene(chart_->mapRectToScene(area)).boundingRect();
    return QRect(view_->viewport()->mapTo(this, onView.topLeft()), onView.size());
}

QRect TChartfx::BarRect(short point) const {
    const int count = static_cast<int>(bars_->count());
    if (point < 0 || point >= count) return {};
    const QPointF base = chart_->mapToPosition(QPointF(point, 0), series_);
    const QPointF top = chart_->mapToPosition(QPointF(point, std::max(bars_->at(point), 0.0)), series_);
    const double slot = count > 1 ? chart_->mapToPosition(QPointF(1, 0), series_).x() -
                                        chart_->mapToPosition(QPointF(0, 0), series_).x()
                                  : chart_->plotArea().width();
    const double half = kBarWidth * slot / 2;
    // A bar above the axis limit is cut at the top of the plot; a bar of 0
    // keeps one pixel on the axis, so that it can be found.
    const double upper = std::min(std::max(top.y(), chart_->plotArea().top()), base.y() - 1);
    return FromChart(QRectF(QPointF(base.x() - half, upper), QPointF(base.x() + half, base.y())));
}

QRect TChartfx::TitleRect(short index) const {
    if (ChartTitleText(index).empty()) return {};
    if (index == BottomTitle) return FromChart(bottomTitle_->mapRectToParent(bottomTitle_->boundingRect()));
    // The chart draws its own title: the text item that shows it.
    for (QGraphicsItem* item : chart_->childItems())
        if (auto* t = qgraphicsitem_cast<QGraphicsTextItem*>(item); t && t->isVisible() && t->toPlainText() == chart_->title())
            return FromChart(t->mapRectToParent(t->boundingRect()));
    return {};
}

void TChartfx::Changed() {
    if (redrawPosted_) return;
    redrawPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kRedrawEvent));
}

bool TChartfx::event(QEvent* event) {
    if (event->type() != kRedrawEvent) return QWidget::event(event);
    Redraw();
    return true;
}

QString TChartfx::FittedLabel(const std::string& label) const {
    const QString text = Text(label);
    const QFontMetrics metrics(labelFont_);
    const QFontMetrics valueMetrics(valueAxis_->labelsFont());
    // The plot is the control less its margins and the value axis.
    const int plot = width() - 2 * kChartMargin - kValueAxisGap -
                     valueMetrics.horizontalAdvance(QString::number(std::ceil(std::max(axisLimit_, 1.0))));
    const int room = std::max(plot / std::max(PointCount(), 1) - kLabelGap, metrics.maxWidth());
    if (metrics.horizontalAdvance(text) <= room) return text;
    // As many characters to a line as fit in the room under the bar.
    QStringList lines;
    QString line;
    for (QChar c : text) {
        if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > room) {
            lines << line;
            line.clear();
        }
        line += c;
    }
    lines << line;
    return lines.join('\n');
}

void TChartfx::PlaceTexts() {
    PlaceValueLabels();
    PlaceCategoryLabels();
}

void TChartfx::PlaceCategoryLabels() {
    // The labels as the last redraw fitted them (a filling may have begun since).
    const int count = static_cast<int>(fittedLabels_.size());
    while (static_cast<int>(categoryLabels_.size()) < count) {
        auto* item = new QGraphicsSimpleTextItem(chart_);
        item->setFont(labelFont_);
        item->setData(TextKindKey, LabelText);
        categoryLabels_.push_back(item);
    }
    const double under = chart_->plotArea().bottom() + kUnderPlotGap;
    double below = under;
    for (int i = 0; i < static_cast<int>(categoryLabels_.size()); ++i) {
        QGraphicsSimpleTextItem* item = categoryLabels_[static_cast<std::size_t>(i)];
        item->setVisible(i < count);
        if (i >= count) continue;
        item->setText(fittedLabels_[static_cast<std::size_t>(i)]);
        const QRectF box = item->boundingRect();
        const double centre = chart_->mapToPosition(QPointF(i, 0), series_).x();
        item->setPos(centre - box.width() / 2, under);
        below = std::max(below, under + box.height());
    }
    const QRectF box = bottomTitle_->boundingRect();
    bottomTitle_->setPos(chart_->plotArea().center().x() - box.width() / 2, below + kTitleGap);
}

void TChartfx::PlaceValueLabels() {
    const int count = PointCount();
    while (static_cast<int>(valueLabels_.size()) < count) {
        auto* item = new QGraphicsSimpleTextItem(chart_);
        item->setFont(vcl::PixelFont("Arial", 12));
        item->setData(TextKindKey, ValueText);
        item->setZValue(chart_->zValue() + 100);
        valueLabels_.push_back(item);
    }
    const QPointF origin = chart_->mapToPosition(QPointF(0, 0), series_);
    const double slot = count > 1 ? chart_->mapToPosition(QPointF(1, 0), series_).x() - origin.x()
                                  : chart_->plotArea().width();
    for (int i = 0; i < static_cast<int>(valueLabels_.size()); ++i) {
        QGraphicsSimpleTextItem* item = valueLabels_[static_cast<std::size_t>(i)];
        item->setVisible(i < count);
        if (i >= count) continue;
        const double value = values_[static_cast<std::size_t>(i)];
        item->setText(ShownValue(value, decimals_));
        const QRectF box = item->boundingRect();
        const QPointF top = chart_->mapToPosition(QPointF(i, std::max(value, 0.0)), series_);
        // Inside the top of a bar that holds it, white on the bar; above
        // any other, black on the plot.
        const bool inside = origin.y() - top.y() >= box.height() + 4 && box.width() <= kBarWidth * slot;
        item->setBrush(inside ? Qt::white : Qt::black);
        item->setPos(top.x() - box.width() / 2, inside ? top.y() + 2 : top.y() - box.height() - 1);
    }
}

void TChartfx::Redraw() {
    redrawPosted_ = false;
    ++redraws_;
    chart_->setTitle(Text(ChartTitleText(TopTitle)));
    QList<qreal> values(values_.begin(), values_.end());
    bars_->remove(0, bars_->count());
    bars_->append(values);

    // The axis only places the bars: its categories are the bars' numbers
    // (they must differ), its labels are not shown.
    QStringList categories;
    for (int i = 0; i < PointCount(); ++i) categories << QString::number(i);
    // Each change of an axis lays out its labels again: only what differs
    // is set, the range last.
    if (labelAxis_->categories() != categories) labelAxis_->setCategories(categories);
    fittedLabels_.clear();
    int lines = 1;
    for (const std::string& label : labels_) {
        fittedLabels_ << FittedLabel(label);
        lines = std::max(lines, static_cast<int>(fittedLabels_.back().count('\n')) + 1);
    }
    // Room under the plot for the labels' lines and the bottom title.
    const QString bottom = Text(ChartTitleText(BottomTitle));
    bottomTitle_->setText(bottom);
    bottomTitle_->setVisible(!bottom.isEmpty());
    const int under = kUnderPlotGap + lines * QFontMetrics(labelFont_).height() +
                      (bottom.isEmpty() ? 0 : kTitleGap + QFontMetrics(bottomTitle_->font()).height());
    const QMargins margins(kChartMargin, kChartMargin, kChartMargin, kChartMargin + under);
    if (chart_->margins() != margins) chart_->setMargins(margins);
    const double top = axisLimit_ > 0 ? axisLimit_ : 1;
    const QString format = decimals_ > 0 ? "%." + QString::number(decimals_) + "f" : "%d";
    if (valueAxis_->labelFormat() != format) valueAxis_->setLabelFormat(format);
    const double step = std::max(1.0, std::ceil(top / 10));
    if (valueAxis_->tickInterval() != step) valueAxis_->setTickInterval(step);
    if (valueAxis_->min() != 0 || valueAxis_->max() != top) valueAxis_->setRange(0, top);
    // Laid out now, so that the next frame shows the whole chart.
    chart_->layout()->activate();
    PlaceTexts();

    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&changed);
    }
}
