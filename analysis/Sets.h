// "Graph Sets": five bars, one per set of digits the user chose; each bar is
// how many times the digits of its set were drawn, in any position, over the
// last N draws of the current database. Without a sets configuration file
// the sets are the fixed pairs 0-1 to 8-9 over the last seven draws.
#pragma once
#include "vcl/Form.h"
#include <array>
#include <cstdint>
#include <string>

class QKeyEvent;
class QPushButton;
class TChartfx;

namespace Sets {
// Index of the database's last record (number of draws - 1), set whenever
// the graph opens the database and kept for the whole run; the settings
// dialog bounds its draw count by it.
extern std::int32_t LastIndex;
}  // namespace Sets

// Where the counting writes the five set labels. The chart keeps what it is
// given, so a label grows by reading it back and appending one digit.
class TSetsLabels {
public:
    virtual ~TSetsLabels() = default;
    virtual std::string PointLabel(short point) const = 0;
    virtual void SetPointLabel(short point, const std::string& label) = 0;
};

// Five labels kept in memory, for a drawing without a chart.
class TSetsLabelArray : public TSetsLabels {
public:
    std::string PointLabel(short point) const override { return Labels.at(static_cast<std::size_t>(point)); }
    void SetPointLabel(short point, const std::string& label) override {
        Labels.at(static_cast<std::size_t>(point)) = label;
    }
    std::array<std::string, 5> Labels;
};

// The labels of the fixed pairs, used while no configuration file exists.
inline constexpr std::array<const char*, 5> SetsPairLabels = {"0-1", "2-3", "4-5", "6-7", "8-9"};

// What one drawing gives the chart. The labels of a saved configuration are
// written into the TSetsLabels while counting, before any of this; only the
// fixed pairs' labels are written after the data.
struct TSetsDrawing {
    bool DatabaseFound = false;
    bool ConfigFound = false;
    std::int32_t DrawCount = 0;  // A: the draws counted, as the title names them
    std::array<std::int32_t, 10> Counters{};
    std::array<std::int32_t, 5> Values{};  // the five bars
    std::int32_t AxisLimit = 3;
    std::string Title;  // "Set Totals for Past " A " Draws"
    bool PairLabels = false;  // SetsPairLabels go on the points after the data
};

// The drawing when the window is shown. Reads the current database and the
// sets configuration file; sets Sets::LastIndex when the database exists.
TSetsDrawing FirstSetsDrawing(TSetsLabels& labels);
// The drawing after the settings dialog saved: the labels are cleared first
// and the fixed pairs are never used.
TSetsDrawing SavedSetsDrawing(TSetsLabels& labels);

class TForm19 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm19(QWidget* owner = nullptr);

    TChartfx* Chartfx1;
    QPushButton* Button1;
    QPushButton* BitBtn1;

    // The settings-saved mark: the dialog's "Save & Close" sets it to 1,
    // "Customize" tests it when the dialog has closed and clears it.
    int Tag = 0;

    void FormActivate() override;
    void Button1Click();
    void FormKeyDown(QKeyEvent* event) override;

private:
    void FillChart(const TSetsDrawing& drawing);
};

// The open window, while it is shown.
extern TForm19* Form19;

// Opens the window modally with owner as its owner.
void ShowSetsGraph(QWidget* owner);
