// "Sums Graph": how often each sum of a draw's three digits, 0 to 27, came
// up over the last N draws of the current database, as 28 bars. N is the
// setting "Sum Analysis Days", changed through "C&ustomize".
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "rtl/SysUtils.h"
#include "vcl/Form.h"

class QKeyEvent;
class QPushButton;
class TChartfx;

// ---- without widgets ----

// What the sums graph and the totals bar graph share: counters of the last N
// draws as bars, and N kept under a key of the product ini.
namespace bars {

// days from key, lastIndex + 1 when the key is missing or not a whole
// number. A failing read leaves it unchanged, unreported.
void LoadDays(std::int32_t& days, const char* key, std::int32_t lastIndex);
// Writes days to key; raises the ini write error. Writes nothing while no
// database has been read in this run.
void SaveDays(std::int32_t days, const char* key, bool databaseRead);

// What one drawing hands to the chart.
template <std::size_t Bars>
struct TGraph {
    std::array<std::int32_t, Bars> Counters{};  // one counter a bar
    std::int32_t Draws = 0;                     // N, as the title shows it
    double AxisLimit = 3;                       // the largest counter + 3
    std::string Title;                          // titleHead N " Draws"
    std::array<std::string, Bars> Labels;       // "0" up
};

// The title and the axis of a drawing with its counters and N.
std::string GraphTitle(const std::string& titleHead, std::int32_t draws);
double AxisLimitOf(const std::int32_t* counters, std::size_t count);

template <std::size_t Bars>
TGraph<Bars> MakeGraph(const std::array<std::int32_t, Bars>& counters, std::int32_t draws,
                       const std::string& titleHead) {
    TGraph<Bars> g;
    g.Counters = counters;
    g.Draws = draws;
    g.AxisLimit = AxisLimitOf(counters.data(), Bars);
    g.Title = GraphTitle(titleHead, draws);
    for (std::size_t i = 0; i < Bars; ++i) g.Labels[i] = rtl::IntToStr(static_cast<std::int64_t>(i));
    return g;
}

// One drawing, in the order the chart control expects.
void FillChart(TChartfx& chart, const std::int32_t* counters, const std::string* labels, short count,
               double axisLimit, const std::string& title);
template <std::size_t Bars>
void FillChart(TChartfx& chart, const TGraph<Bars>& g) {
    FillChart(chart, g.Counters.data(), g.Labels.data(), static_cast<short>(Bars), g.AxisLimit, g.Title);
}

}  // namespace bars

namespace sums {

// Sums of three digits run from 0 to 27.
inline constexpr int SumCount = 28;

// Kept for the whole run and shared with the settings dialog; both 0 at
// start.
// N, the number of most recent draws analysed.
extern std::int32_t SumAnalysisDays;
// Index of the database's last record (draws - 1), set whenever the graph
// opens the database; the dialog's bound.
extern std::int32_t LastIndex;
// Whether the graph has opened a database in this run. Until then the
// values above are only the start-up zeros, and the stored setting is not
// overwritten with them.
extern bool DatabaseRead;

// The key in the product ini.
inline constexpr const char* IniKey = "Sum Analysis Days";

// bars::LoadDays and bars::SaveDays for SumAnalysisDays.
void LoadSumAnalysisDays();
void SaveSumAnalysisDays();

// Counter s: draws whose digits add up to s; labels "0" to "27".
using TSumsGraph = bars::TGraph<SumCount>;

// The chart's content for the given counters and N.
TSumsGraph MakeSumsGraph(const std::array<std::int32_t, SumCount>& counters, std::int32_t draws);

// One drawing's computation. When the database file DataFileName exists:
// LastIndex from its record count, N from the key (at most the number of
// draws), and the sums of the last N draws counted. Without the file every
// counter is 0 and the title shows the N held in memory.
TSumsGraph ComputeSumsGraph();

}  // namespace sums

// ---- the window ----

class TForm4 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm4(QWidget* owner = nullptr);

    TChartfx* Chartfx1;
    QPushButton* Button1;  // "C&ustomize"
    QPushButton* BitBtn1;  // close

    void FormActivate() override;
    void Button1Click();
    void FormKeyDown(QKeyEvent* event) override;

private:
    // Computes the graph and hands it to the chart.
    void DrawGraph();
};

// The open window, while it is shown.
extern TForm4* Form4;

// Opens the sums graph modally with owner as its owner.
void ShowSumsGraph(QWidget* owner);
