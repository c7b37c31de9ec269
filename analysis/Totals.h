// "Totals Report": how often each digit was drawn.
#pragma once
#include <QRect>
#include <QSize>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "store/Draws.h"
#include "analysis/DigitReport.h"
#include "vcl/Form.h"
#include "vcl/StringGrid.h"

class QKeyEvent;
class QLabel;
class QPushButton;

// How often each digit 0 to 9 was drawn over all draws of the database
// DataFileName; digits outside 0 to 9 count nowhere. Empty when there is
// no database.
std::optional<TDigitCounts> DigitTotals();

// The report's cells: the digits "0" to "9" in the header row, under each
// the count of that digit.
vcl::TGridCells TotalsCells(const TDigitCounts& counts);

class TForm6 : public TDigitReport {
    Q_OBJECT
public:
    explicit TForm6(QWidget* owner = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    vcl::TStringGrid* StringGrid1;

    void FormActivate() override;
};

// The open window, while it is shown.
extern TForm6* Form6;

void ShowTotalsReport(QWidget* owner);
