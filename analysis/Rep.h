// "% Repeats": how often each digit came up again in the next draw.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "analysis/DigitReport.h"

class QLabel;

// The record of "repeat.dat": for each digit, the share of its appearances
// followed by the same digit in the next draw. Empty when there is no
// database or no "repeat.dat"; a ratio that is no share is an input/output
// error.
std::optional<TDigitRatios> RepeatRatios();

// Each digit's share as a percentage, six characters with two decimals
// (" 12.50", "100.00").
std::array<std::string, 10> RepeatPercentTexts(const TDigitRatios& ratios);

class TForm15 : public TDigitReport {
    Q_OBJECT
public:
    explicit TForm15(QWidget* owner = nullptr);

    QLabel* Label21;  // "% of Repeats: "
    // The digits' rows, 0 to 9.
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
    // Their percentages, 0 to 9.
    QLabel *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19,
        *Label20;

    // The row label and the value label of digit d.
    QLabel* RowLabel(int d) const;
    QLabel* ValueLabel(int d) const;

    void FormActivate() override;
};

// The open window, while it is shown.
extern TForm15* Form15;

void ShowPercentageRepeats(QWidget* owner);
