// "Ordinal Report": how often each digit was drawn first, second and third.
#pragma once
#include <array>
#include <optional>

#include "analysis/DigitReport.h"

class QLabel;

// The three records of "order.dat" (record p: how often each digit stood
// in position p + 1). Empty when there is no database or no "order.dat".
std::optional<std::array<TDigitCounts, 3>> PositionCounts();

// The report's cells: "1", "2", "3" across the top, "0" to "9" down the
// left, the count of digit d in position p + 1 at row d + 1, column p + 1.
vcl::TGridCells OrdinalCells(const std::array<TDigitCounts, 3>& counts);

class TForm10 : public TDigitReport {
    Q_OBJECT
public:
    explicit TForm10(QWidget* owner = nullptr);

    QLabel* Label1;
    vcl::TStringGrid* StringGrid1;

    void FormCreate();
    void FormActivate() override;
};

// The open window, while it is shown.
extern TForm10* Form10;

void ShowOrdinalReport(QWidget* owner);
