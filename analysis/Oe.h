// "Odd / Even ": odd against even digits, over all draws and the last five.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "analysis/DigitReport.h"

class QLabel;

struct TOddEvenCounts {
    std::int32_t Draws = 0;  // records in the database
    std::int32_t Odd = 0, Even = 0;
    std::int32_t Odd5 = 0, Even5 = 0;  // of the last five draws; 0 with four or fewer
};

// Counts the odd and even digits of the database DataFileName and stores
// its record count in TotalDraws. Empty when there is no database.
std::optional<TOddEvenCounts> CountOddEven();

// The value labels' texts, each at most six characters.
struct TOddEvenTexts {
    std::string OddCount, EvenCount;
    std::string OddPct, EvenPct;        // width 5, 1 decimal
    std::string OddRatio, EvenRatio;    // width 4, 2 decimals
    std::string Odd5Ratio, Even5Ratio;  // width 3, 1 decimal
};
// A database of no records has no shares: its percentages and ratios over
// all draws stay empty.
TOddEvenTexts OddEvenTexts(const TOddEvenCounts& counts);

// Left edge of the odd count's label, so that its digits end before the "/".
int OddCountLeft(std::int32_t odd);

class TForm16 : public TDigitReport {
    Q_OBJECT
public:
    explicit TForm16(QWidget* owner = nullptr);

    QLabel* Label17;  // "Odd"
    QLabel* Label18;  // "Even"
    // The four rows: caption, odd value, "/", even value.
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLabel *Label5, *Label6, *Label7, *Label8;
    QLabel *Label9, *Label10, *Label11, *Label12;
    QLabel *Label13, *Label14, *Label15, *Label16;

    void FormActivate() override;
};

// The open window, while it is shown.
extern TForm16* Form16;

void ShowOddEvenRatio(QWidget* owner);
