// "Totals Bar Graph": how many times each digit 0 to 9 was drawn, in any of
// the three positions, over the last N draws of the current database, as
// ten bars. N is the setting "Cumulative Days", changed through
// "C&ustomize" and saved whenever the window closes.
#pragma once
#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

class QKeyEvent;
class QPushButton;
class TChartfx;

// ---- without widgets ----

namespace Totgrph {

inline constexpr int DigitCount = 10;

// Kept for the whole run and shared with the settings dialog; both 0 at
// start.
// N, the number of most recent draws analysed.
extern std::int32_t CumulativeDays;
// Index of the database's last record (draws - 1), set whenever the graph
// opens the database; the dialog's bound.
extern std::int32_t LastIndex;
// Whether the graph has opened a database in this run. Until then the
// values above are only the start-up zeros, and the stored setting is not
// overwritten with them.
extern bool DatabaseRead;

inline constexpr const char* IniFileName = "dulo3.ini";
inline constexpr const char* IniSection = "Config";
inline constexpr const char* IniKey = "Cumulative Days";

// CumulativeDays from the key, LastIndex + 1 when the key is missing or not
// a whole number. A failing read leaves it unchanged, unreported.
void LoadCumulativeDays();
// Writes CumulativeDays to the key; raises the ini write error. Writes
// nothing while no database has been read in this run.
void SaveCumulativeDays();

// What one drawing hands to the chart.
struct TTotalsGraph {
    std::array<std::int32_t, DigitCount> Counters{};  // counter d: times digit d was drawn
    std::int32_t Draws = 0;                           // N, as the title shows it
    double AxisLimit = 3;                             // the largest counter + 3
    std::string Title;
    std::array<std::string, DigitCount> Labels;  // "0" to "9"
};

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

class TForm17 : public QDialog {
    Q_OBJECT
public:
    explicit TForm17(QWidget* owner = nullptr);

    TChartfx* Chartfx1;
    QPushButton* Button1;  // "C&ustomize"
    QPushButton* BitBtn1;  // close

    void FormActivate();
    void Button1Click();
    void FormClose();
    void FormKeyDown(QKeyEvent* event);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    bool activated_ = false;
};

// The open window, while it is shown.
extern TForm17* Form17;

// Opens the totals bar graph modally with owner as its owner.
void ShowTotalsBarGraph(QWidget* owner);
