// "Sums Graph": how often each sum of a draw's three digits, 0 to 27, came
// up over the last N draws of the current database, as 28 bars. N is the
// setting "Sum Analysis Days", changed through "C&ustomize".
#pragma once
#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

class QKeyEvent;
class QPushButton;
class TChartfx;

// ---- without widgets ----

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

// The product ini and its key.
inline constexpr const char* IniFileName = "dulo3.ini";
inline constexpr const char* IniSection = "Config";
inline constexpr const char* IniKey = "Sum Analysis Days";

// SumAnalysisDays from the key, LastIndex + 1 when the key is missing or
// not a whole number. A failing read leaves it unchanged, unreported.
void LoadSumAnalysisDays();
// Writes SumAnalysisDays to the key; raises the ini write error. Writes
// nothing while no database has been read in this run.
void SaveSumAnalysisDays();

// What one drawing hands to the chart.
struct TSumsGraph {
    std::array<std::int32_t, SumCount> Counters{};  // counter s: draws whose digits add up to s
    std::int32_t Draws = 0;                         // N, as the title shows it
    double AxisLimit = 3;                           // the largest counter + 3
    std::string Title;
    std::array<std::string, SumCount> Labels;  // "0" to "27"
};

// The chart's content for the given counters and N.
TSumsGraph MakeSumsGraph(const std::array<std::int32_t, SumCount>& counters, std::int32_t draws);

// One drawing's computation. When the database file DataFileName exists:
// LastIndex from its record count, N from the key (at most the number of
// draws), and the sums of the last N draws counted. Without the file every
// counter is 0 and the title shows the N held in memory.
TSumsGraph ComputeSumsGraph();

}  // namespace sums

// ---- the window ----

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* owner = nullptr);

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
    // Computes the graph and hands it to the chart.
    void DrawGraph();
    bool activated_ = false;
};

// The open window, while it is shown.
extern TForm4* Form4;

// Opens the sums graph modally with owner as its owner.
void ShowSumsGraph(QWidget* owner);
