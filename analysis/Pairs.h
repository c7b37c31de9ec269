// "Pairs Report": how often two digits were drawn together.
#pragma once
#include <array>
#include <optional>

#include "analysis/DigitReport.h"

class QLabel;

// The ten records of "pair.dat" (record r, field c: pairs of positions
// holding r and c). Empty when there is no database; with a database,
// "pair.dat" is opened without a test, so a missing one raises "File not
// found".
std::optional<std::array<TDigitCounts, 10>> PairCounts();

// The report's cells: "0" to "9" across the top and down the left, field c
// of record r at row r + 1, column c + 1.
vcl::TGridCells PairsCells(const std::array<TDigitCounts, 10>& counts);

class TForm9 : public TDigitReport {
    Q_OBJECT
public:
    explicit TForm9(QWidget* owner = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    vcl::TStringGrid* StringGrid1;

    void FormCreate();
    void FormActivate() override;
};

// The open window, while it is shown.
extern TForm9* Form9;

void ShowPairsReport(QWidget* owner);
