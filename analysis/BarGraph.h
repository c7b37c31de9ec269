// What the sums graph and the totals bar graph share: the number N of most
// recent draws a graph counts, kept for the run and under a key of the
// product ini, and the drawing of counters as bars. The sets graph shares
// the announcement of a drawing.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "rtl/SysUtils.h"

class TChartfx;
class TDrawDatabase;

namespace bars {

// N and what bounds it. One for each graph, shared with its settings
// dialog; all zero at start.
struct TDrawCountSetting {
    explicit constexpr TDrawCountSetting(const char* key) : Key(key) {}

    const char* Key;         // in the product ini's section
    std::int32_t Days = 0;   // N, the number of most recent draws counted
    // Index of the database's last record (draws - 1), set whenever the
    // graph opens the database; the dialog's bound.
    std::int32_t LastIndex = 0;
    // Whether the graph has opened a database in this run. Until then the
    // values above are only the start-up zeros, and the stored setting is
    // not overwritten with them.
    bool DatabaseRead = false;

    // Days from the key, LastIndex + 1 when the key is missing or not a
    // whole number. A failing read leaves it unchanged, unreported.
    void Load();
    // Writes Days to the key; raises the ini write error. Writes nothing
    // while no database has been read in this run.
    void Save() const;
    // LastIndex from the open database's record count.
    void NoteDatabase(const TDrawDatabase& db);
    // The start of a drawing with a database: LastIndex noted, N loaded
    // and bounded by the number of draws.
    void LoadBounded(const TDrawDatabase& db);
};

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

// Tells a screen reader that the chart was drawn anew: its title and each
// bar's value.
void AnnounceChart(TChartfx& chart);

// One drawing, in the order the chart control expects, then announced.
void FillChart(TChartfx& chart, const std::int32_t* counters, const std::string* labels, short count,
               double axisLimit, const std::string& title);
template <std::size_t Bars>
void FillChart(TChartfx& chart, const TGraph<Bars>& g) {
    FillChart(chart, g.Counters.data(), g.Labels.data(), static_cast<short>(Bars), g.AxisLimit, g.Title);
}

}  // namespace bars
