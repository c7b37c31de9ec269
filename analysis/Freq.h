// "Skip/Trace Chart": the records of "freq.dat" as ten rows, one per digit,
// a cell per draw, "^" where the draw lacked the digit. The chart is
// written to "frequent.txt" and shown from there.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/Draws.h"
#include "vcl/Form.h"

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// ---- without widgets ----

// The file the chart is written to, in the current directory.
inline constexpr const char* FrequentFileName = "frequent.txt";

// The most records the chart lays out: the last ones of the file.
inline constexpr std::int64_t ChartRecords = 90;

// One cell: the count in decimal, at most three characters, "^" for 0.
std::string SkipTraceCell(std::int32_t count);
// The ten lines of the chart: line d holds, record by record, the cell of
// digit d followed by one blank.
std::array<std::string, 10> SkipTraceLines(const std::vector<TDigitCounts>& records);
// The records the chart shows: the last ChartRecords of "freq.dat", oldest
// first; none when the file is missing.
std::vector<TDigitCounts> ReadChartRecords();
// Builds the chart of the current directory: nothing, and "frequent.txt"
// untouched, when the database DataFileName is missing; otherwise rewrites
// "frequent.txt" and gives its lines as read back.
std::optional<std::vector<std::string>> BuildSkipTraceChart();

// ---- the window ----

class TForm8 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm8(QWidget* owner = nullptr);

    QLabel* Label1;
    QPlainTextEdit* Memo1;  // the chart
    QPlainTextEdit* Memo2;  // the row heads
    QPushButton* BitBtn1;

    void FormActivate() override;
    // Only the window itself answers F1, not the chart or the button. The
    // window's arrows, Home and End scroll the chart, whose box takes the
    // keyboard only when clicked.
    void FormKeyDown(QKeyEvent* event) override;

private:
    bool ScrollChart(const QKeyEvent* event);
};

// The open window, while it is shown.
extern TForm8* Form8;

// Opens the window modally with owner as its owner.
void ShowSkipTraceChart(QWidget* owner);
