#include "analysis/Sets.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "analysis/BarGraph.h"
#include "analysis/Chartfx.h"
#include "analysis/ComStartup.h"
#include "analysis/setscfg.h"
#include "rtl/Files.h"
#include "rtl/SysUtils.h"
#include "store/Draws.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "win/Host.h"

TForm19* Form19 = nullptr;

namespace Sets {
std::int32_t LastIndex = 0;
}  // namespace Sets

namespace {

const TComStartup kComStartup;

// Draws counted while no configuration file exists, at most.
constexpr std::int64_t kDefaultDrawCount = 7;

std::string SetsTitle(std::int32_t drawCount) {
    return "Set Totals for Past " + rtl::IntToStr(drawCount) + " Draws";
}

// The draw count on line 1 of the configuration file.
std::int32_t ReadConfigCount(const std::string& config) {
    rtl::TextFile f;
    f.Assign(config);
    f.Reset();
    const std::int32_t n = f.ReadLnInt();
    f.Close();
    return n;
}

void ClearLabels(TSetsLabels& labels) {
    for (short p = 0; p < 5; ++p) labels.SetPointLabel(p, "");
}

// The counting both drawings share, with the database file present: the
// digit counters over the last A draws and, when the configuration file
// exists, the set totals and labels from its flags.
void CountSets(TSetsDrawing& d, TSetsLabels& labels) {
    TDrawDatabase db;
    const std::int64_t records = db.Count();
    Sets::LastIndex = static_cast<std::int32_t>(records - 1);
    const std::int64_t draws = records;

    const std::string config = SetsConfigFile();
    d.ConfigFound = rtl::FileExists(config);
    if (d.ConfigFound) {
        const std::int32_t n = ReadConfigCount(config);
        d.DrawCount = n > draws ? static_cast<std::int32_t>(draws) : n;
    } else {
        d.DrawCount = static_cast<std::int32_t>(std::min(draws, kDefaultDrawCount));
    }

    // 64 bits: the count comes from a file and may be any 32-bit number.
    const std::int64_t first = draws - d.DrawCount;
    const TDraws stored = db.ReadAll();
    db.Close();
    for (std::int64_t i = std::max<std::int64_t>(first, 0); i < records; ++i) {
        const TDrawRecord& rec = stored[static_cast<std::size_t>(i)];
        for (std::int32_t digit : {rec.Digit1, rec.Digit2, rec.Digit3})
            if (digit >= 0 && digit <= 9) ++d.Counters[static_cast<std::size_t>(digit)];
    }
    if (!d.ConfigFound) return;

    ClearLabels(labels);
    rtl::TextFile f;
    f.Assign(config);
    f.Reset();
    f.ReadLn();  // the draw count, read above
    for (short set = 0; set < 5; ++set) {
        for (int digit = 0; digit <= 9; ++digit) {
            if (f.ReadLnInt() != 0) continue;
            labels.SetPointLabel(set, labels.PointLabel(set) + rtl::IntToStr(digit));
            d.Values[static_cast<std::size_t>(set)] += d.Counters[static_cast<std::size_t>(digit)];
        }
    }
    f.Close();
}

std::int32_t LargestValue(const TSetsDrawing& d) { return *std::max_element(d.Values.begin(), d.Values.end()); }

// Adapts the chart to the counting's label writes.
class ChartLabels : public TSetsLabels {
public:
    explicit ChartLabels(TChartfx* chart) : chart_(chart) {}
    std::string PointLabel(short point) const override { return chart_->PointLabel(point); }
    void SetPointLabel(short point, const std::string& label) override { chart_->SetPointLabel(point, label); }

private:
    TChartfx* chart_;
};

}  // namespace

TSetsDrawing FirstSetsDrawing(TSetsLabels& labels) {
    TSetsDrawing d;
    d.DatabaseFound = DatabaseExists();
    if (d.DatabaseFound) CountSets(d, labels);
    if (d.ConfigFound) {
        d.AxisLimit = LargestValue(d) + 3;
    } else {
        // The fixed pairs. The axis takes the largest of all nine neighbouring
        // pairs, 1+2 and 3+4 included, though only five are drawn.
        std::int32_t largest = 0;
        for (std::size_t digit = 0; digit + 1 < d.Counters.size(); ++digit)
            largest = std::max(largest, d.Counters[digit] + d.Counters[digit + 1]);
        for (std::size_t p = 0; p < 5; ++p) d.Values[p] = d.Counters[2 * p] + d.Counters[2 * p + 1];
        d.AxisLimit = largest + 3;
        d.PairLabels = true;
    }
    d.Title = SetsTitle(d.DrawCount);
    return d;
}

TSetsDrawing SavedSetsDrawing(TSetsLabels& labels) {
    TSetsDrawing d;
    ClearLabels(labels);
    d.DatabaseFound = DatabaseExists();
    if (d.DatabaseFound) CountSets(d, labels);
    d.AxisLimit = LargestValue(d) + 3;
    d.Title = SetsTitle(d.DrawCount);
    return d;
}

// ---- TForm19 ----

TForm19::TForm19(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("Graph Sets");
    setFixedSize(643, 411);
    setFont(vcl::PixelFont("System", 13));
    CenterOnScreen();

    Chartfx1 = new TChartfx(this);
    Chartfx1->setGeometry(96, 48, 433, 297);
    // The control's stored state: five empty points, so labels written
    // before the first data stay.
    Chartfx1->BeginChartData(1, 1, 5);
    Chartfx1->EndChartData(1);
    // A reader calls each bar by its set, as the dialog does, with or
    // without digits in its label.
    Chartfx1->SetBarNames({"Set 1", "Set 2", "Set 3", "Set 4", "Set 5"});

    Button1 = new QPushButton("C&ustomize", this);
    Button1->setGeometry(8, 376, 89, 33);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(552, 376, 89, 33);
    for (QPushButton* b : {Button1, BitBtn1}) {
        b->setFont(vcl::PixelFont("Arial", 13));
        b->setFocusPolicy(Qt::ClickFocus);  // no tab stop
        b->setAutoDefault(false);
    }

    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TForm19::FillChart(const TSetsDrawing& d) {
    Chartfx1->SetAxisLimit(1, d.AxisLimit);
    Chartfx1->BeginChartData(1, 1, 5);
    Chartfx1->SetChartTitleText(TChartfx::TopTitle, d.Title);
    Chartfx1->SetChartTitleText(TChartfx::BottomTitle, "Sets");
    Chartfx1->SetDecimals(0);
    Chartfx1->SetThisSerie(0);
    for (short p = 0; p < 5; ++p) Chartfx1->SetPointValue(p, d.Values[static_cast<std::size_t>(p)]);
    Chartfx1->EndChartData(1);
    // A configuration's labels were written while counting.
    if (d.PairLabels)
        for (short p = 0; p < 5; ++p) Chartfx1->SetPointLabel(p, SetsPairLabels[static_cast<std::size_t>(p)]);
    bars::AnnounceChart(*Chartfx1);
}

void TForm19::FormActivate() {
    if (!DatabaseExists()) Button1->setEnabled(false);
    ChartLabels labels(Chartfx1);
    FillChart(FirstSetsDrawing(labels));
}

void TForm19::Button1Click() {
    {
        TForm20 dlg(this);
        dlg.exec();
    }
    // Cancelled or closed without saving: the graph stays as it was.
    if (Tag == 0) return;
    Tag = 0;
    ChartLabels labels(Chartfx1);
    FillChart(SavedSetsDrawing(labels));
}

void TForm19::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("Sets");
}

void ShowSetsGraph(QWidget* owner) { vcl::ShowModalForm(owner, Form19); }
