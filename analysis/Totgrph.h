// "Totals Bar Graph": how many times each digit 0 to 9 was drawn, in any of
// the three positions, over the last N draws of the current database, as
// ten bars. N is the setting "Cumulative Days", changed through
// "C&ustomize" and saved whenever the window closes.
#pragma once
#include <array>
#include <cstdint>

#include "analysis/BarGraph.h"
#include "vcl/Form.h"

class QKeyEvent;
class QPushButton;
class TChartfx;

// ---- without widgets ----

namespace Totgrph {

inline constexpr int DigitCount = 10;

// The key in the product ini.
inline constexpr const char* IniKey = "Cumulative Days";

// N and its bound, kept as the sums graph keeps its own, under the names
// the graph gives them: CumulativeDays (N), LastIndex and DatabaseRead.
extern bars::TDrawCountSetting Setting;
inline std::int32_t& CumulativeDays = Setting.Days;
inline std::int32_t& LastIndex = Setting.LastIndex;
inline bool& DatabaseRead = Setting.DatabaseRead;

// Setting's Load and Save.
void LoadCumulativeDays();
void SaveCumulativeDays();

// Counter d: times digit d was drawn; labels "0" to "9".
using TTotalsGraph = bars::TGraph<DigitCount>;

// The chart's content for the given counters and N.
TTotalsGraph MakeTotalsGraph(const std::array<std::int32_t, DigitCount>& counters, std::int32_t draws);

// The drawing when the window is shown. When the database file exists:
// LastIndex from its record count, N from the key (at most the number of
// draws), and the digits of the last N draws counted. Without the file
// every counter is 0 and the title shows the N held in memory.
TTotalsGraph ComputeTotalsGraph();

// The drawing after the settings dialog: N as the dialog left it, neither
// read from the key nor bounded for the title; only stored draws count.
TTotalsGraph RecountTotalsGraph();

}  // namespace Totgrph

// ---- the window ----

class TForm17 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm17(QWidget* owner = nullptr);

    TChartfx* Chartfx1;
    QPushButton* Button1;  // "C&ustomize"
    QPushButton* BitBtn1;  // close

    void FormActivate() override;
    void Button1Click();
    void FormClose();
    void FormKeyDown(QKeyEvent* event) override;

protected:
    void done(int result) override;
};

// The open window, while it is shown.
extern TForm17* Form17;

// Opens the totals bar graph modally with owner as its owner.
void ShowTotalsBarGraph(QWidget* owner);
