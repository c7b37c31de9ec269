// "Sums Graph": how often each sum of a draw's three digits, 0 to 27, came
// up over the last N draws of the current database, as 28 bars. N is the
// setting "Sum Analysis Days", changed through "C&ustomize".
#pragma once
#include <array>
#include <cstdint>

#include "analysis/BarGraph.h"
#include "vcl/Form.h"

class QKeyEvent;
class QPushButton;
class TChartfx;

// ---- without widgets ----

namespace sums {

// Sums of three digits run from 0 to 27.
inline constexpr int SumCount = 28;

// The key in the product ini.
inline constexpr const char* IniKey = "Sum Analysis Days";

// N and its bound, kept for the whole run and shared with the settings
// dialog, under the names the graph gives them: SumAnalysisDays (N, the
// number of most recent draws analysed), LastIndex (the database's last
// record index, the dialog's bound) and DatabaseRead.
extern bars::TDrawCountSetting Setting;
inline std::int32_t& SumAnalysisDays = Setting.Days;
inline std::int32_t& LastIndex = Setting.LastIndex;
inline bool& DatabaseRead = Setting.DatabaseRead;

// Setting's Load and Save.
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
