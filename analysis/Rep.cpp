/*
 * Loads each digit's repeat ratio from "repeat.dat", turns every ratio into a fixed-width
 * percentage text and shows the ten texts in the "% Repeats" window each time it activates. The
 * constructor creates ten caption and value label pairs, one row per digit, and ties each value
 * label to the window heading and its row caption. RowLabel and ValueLabel give back those labels
 * by digit. FormActivate reads the ratios, formats them and writes each one into its digit's value
 * label.
 */
#include "analysis/Rep.h"

#include <QLabel>

#include "rtl/FixedFormat.h"
#include "rtl/Files.h"
#include "store/Rebuild.h"
#include "vcl/Forms.h"

TForm15* Form15 = nullptr;

namespace {

// The digits' row captions; the row of 2 has no trailing blank.
constexpr std::array<const char*, 10> RowCaptions = {" 0: ", " 1: ", " 2:",  " 3: ", " 4: ",
                                                     " 5: ", " 6: ", " 7: ", " 8: ", " 9: "};

}  // namespace

// Both the database and "repeat.dat" are checked first, so a missing file gives an empty result
// instead of a read.
std::optional<TDigitRatios> RepeatRatios() {
    if (!DatabaseExists() || !rtl::FileExists("repeat.dat")) return std::nullopt;
    return ReadRepeatRatios();
}

std::array<std::string, 10> RepeatPercentTexts(const TDigitRatios& ratios) {
    std::array<std::string, 10> texts;
    for (int d = 0; d <= 9; ++d) {
        // The ratio is scaled to a percentage before formatting: 0.125 becomes 12.5, and StrFixed
        // with width 6 and 2 decimals makes it " 12.50".
        const float percent = ratios[d] * 100.0f;
        texts[d] = ValueLabelText(rtl::StrFixed(percent, 6, 2));
    }
    return texts;
}

TForm15::TForm15(QWidget* owner) : TDigitReport(owner, "% Repeats", {245, 289}, "pct") {

    Label21 = new QLabel("% of Repeats: ", this);
    Label21->setGeometry(24, 12, 160, 18);
    Label21->setFont(vcl::PixelFont("MS Sans Serif", 11, vcl::fsBold));
    QLabel** rows[] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                       &Label6, &Label7, &Label8, &Label9, &Label10};
    QLabel** values[] = {&Label11, &Label12, &Label13, &Label14, &Label15,
                         &Label16, &Label17, &Label18, &Label19, &Label20};
    // Row d sits at y = 40 + 20 * d, so digit 0 is at 40 and digit 9 at 220, with the caption at x
    // 40 and the value at x 88.
    for (int d = 0; d <= 9; ++d) {
        *rows[d] = new QLabel(RowCaptions[d], this);
        (*rows[d])->setGeometry(40, 40 + 20 * d, 40, 18);
        *values[d] = new QLabel(this);
        (*values[d])->setGeometry(88, 40 + 20 * d, 80, 18);
        TieValueLabel(*values[d], {Label21->text(), RowCaptions[d]});
    }

    AddCloseButton({144, 248, 89, 33});
}

QLabel* TForm15::RowLabel(int d) const {
    const std::array<QLabel*, 10> rows = {Label1, Label2, Label3, Label4, Label5,
                                          Label6, Label7, Label8, Label9, Label10};
    // at() throws std::out_of_range for a d outside 0 to 9.
    return rows.at(d);
}

QLabel* TForm15::ValueLabel(int d) const {
    const std::array<QLabel*, 10> values = {Label11, Label12, Label13, Label14, Label15,
                                            Label16, Label17, Label18, Label19, Label20};
    return values.at(d);
}

void TForm15::FormActivate() {
    const auto ratios = RepeatRatios();
    // Without ratios the value labels keep whatever text they already had.
    if (!ratios) return;
    const auto texts = RepeatPercentTexts(*ratios);
    for (int d = 0; d <= 9; ++d) ShowValue(ValueLabel(d), texts[d]);
}

void ShowPercentageRepeats(QWidget* owner) { vcl::ShowModalForm(owner, Form15); }
