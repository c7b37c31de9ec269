// The chart control of the graph windows: one series of vertical bars,
// filled through eight operations. It keeps its titles, values and labels
// until they are written again, so a caller may read a label back.
//
// The operations only record what they are given; the bars are redrawn
// once, in the next turn of the event loop, however many operations a
// drawing makes. A screen reader sees the chart named by its top title,
// its titles as texts and one read-only item per bar, named by the bar's
// name and label, holding its value, placed where the bar is drawn.
#pragma once
#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QGraphicsSimpleTextItem;
class QChart;
class QChartView;
class QValueAxis;

class TChartfx : public QWidget {
    Q_OBJECT
public:
    explicit TChartfx(QWidget* parent = nullptr);

    // The text items drawn over the chart carry their kind under this key
    // of QGraphicsItem::data.
    static constexpr int TextKindKey = 0;
    enum TextKind { ValueText = 1, LabelText, TitleText };

    // Title places of ChartTitleText.
    static constexpr short TopTitle = 2;
    static constexpr short BottomTitle = 3;

    // The upper end of the value axis (index 1, the one value axis).
    void SetAxisLimit(short index, double value);
    // Starts filling: series count and number of points.
    int BeginChartData(short kind, int series, int points);
    void SetChartTitleText(short index, const std::string& text);
    std::string ChartTitleText(short index) const;
    void SetDecimals(short decimals) { decimals_ = decimals; }
    short Decimals() const { return decimals_; }
    void SetThisSerie(short serie) { thisSerie_ = serie; }
    short ThisSerie() const { return thisSerie_; }
    void SetPointValue(short point, double value);
    double PointValue(short point) const;
    // Ends filling and shows the bars.
    bool EndChartData(short kind);
    void SetPointLabel(short point, const std::string& label);
    std::string PointLabel(short point) const;

    // What a screen reader calls the bars, point by point, before their
    // labels (a bar without a label is called by its name alone).
    void SetBarNames(std::vector<std::string> names);
    QString BarName(short point) const;
    // Where a bar, or a title that is written, is drawn, in the control's
    // coordinates; empty for no such bar or title.
    QRect BarRect(short point) const;
    QRect TitleRect(short index) const;

    double AxisLimit() const { return axisLimit_; }
    int PointCount() const { return static_cast<int>(values_.size()); }
    // How many times the bars were redrawn from what was written.
    int Redraws() const { return redraws_; }

protected:
    bool event(QEvent* event) override;

private:
    // Asks for one redraw in the next turn of the event loop.
    void Changed();
    void Redraw();
    // A category label broken into lines that fit under its bar.
    QString FittedLabel(const std::string& label) const;
    // The values, the category labels and the bottom title, where the plot
    // now puts the bars.
    void PlaceTexts();
    // Each value over its bar.
    void PlaceValueLabels();
    // Each label under its bar, and the bottom title under the labels.
    void PlaceCategoryLabels();
    // An area of the chart, in the control's coordinates.
    QRect FromChart(const QRectF& area) const;
    QChart* chart_;
    QChartView* view_;
    // One series and two axes for the life of the control, updated in place.
    QBarSeries* series_;
    QBarSet* bars_;
    QBarCategoryAxis* labelAxis_;
    QValueAxis* valueAxis_;
    double axisLimit_ = 10;
    short decimals_ = 0;
    short thisSerie_ = 0;
    std::vector<double> values_;
    std::vector<std::string> labels_;
    std::vector<std::string> barNames_;
    std::map<short, std::string> titles_;
    std::vector<QGraphicsSimpleTextItem*> valueLabels_;
    std::vector<QGraphicsSimpleTextItem*> categoryLabels_;
    QStringList fittedLabels_;  // the labels as shown, broken into lines where needed
    QGraphicsSimpleTextItem* bottomTitle_;
    QFont labelFont_;
    bool redrawPosted_ = false;
    int redraws_ = 0;
};
