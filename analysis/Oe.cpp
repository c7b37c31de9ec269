/*
 * Counts odd and even digits across every draw in the database, and over the last five separately,
 * then shows them in four rows of odd / even values. CountOddEven reads all records at once and
 * also stores the record count in the global TotalDraws; OddEvenTexts turns the counts into short
 * fixed-width strings. FormActivate recomputes both on each run and moves the odd count's label so
 * its right edge stays at the slash.
 */
#include "analysis/Oe.h"

#include <QLabel>

#include "rtl/FixedFormat.h"
#include "rtl/SysUtils.h"
#include "store/Draws.h"
#include "vcl/Forms.h"

TForm16* Form16 = nullptr;

namespace {

std::string Fixed(float value, int width, int decimals) {
    return ValueLabelText(rtl::StrFixed(value, width, decimals));
}

// The shares are kept as 4-byte floats, each rounded once from the whole
// expression: rounding the quotient before the "* 100" would turn an exact
// 58.75 into 58.7499962 and show "58.7".
float Share(std::int32_t part, std::int32_t whole, double scale = 1.0) {
    return static_cast<float>(double(part) / whole * scale);
}

constexpr int kRowTop[] = {48, 80, 112, 144};
constexpr int kSlashLeft = 368;
constexpr int kEvenLeft = 376;

}  // namespace

std::optional<TOddEvenCounts> CountOddEven() {
    if (!DatabaseExists()) return std::nullopt;
    TOddEvenCounts c;
    TDrawDatabase db;
    const std::int64_t n = db.Count();
    c.Draws = static_cast<std::int32_t>(n);
    TotalDraws = c.Draws;
    const TDraws draws = db.ReadAll();
    db.Close();
    for (std::int64_t i = 0; i < n; ++i) {
        const TDrawRecord& DrawRec = draws[static_cast<std::size_t>(i)];
        // Example: with 20 draws, records 15 to 19 also count toward Odd5 and Even5; with four or
        // fewer draws, none do.
        const bool lastFive = n > 4 && i >= n - 5;
        for (std::int32_t d : {DrawRec.Digit1, DrawRec.Digit2, DrawRec.Digit3}) {
            // A digit outside 0 to 9 counts as neither, so Odd + Even can fall short of three per
            // draw.
            if (d < 0 || d > 9) continue;
            const bool odd = d % 2 == 1;
            ++(odd ? c.Odd : c.Even);
            if (lastFive) ++(odd ? c.Odd5 : c.Even5);
        }
    }
    return c;
}

TOddEvenTexts OddEvenTexts(const TOddEvenCounts& c) {
    TOddEvenTexts t;
    t.OddCount = ValueLabelText(rtl::IntToStr(c.Odd));
    t.EvenCount = ValueLabelText(rtl::IntToStr(c.Even));
    if (c.Draws > 0) {
        // Three digits per draw: 80 draws with 141 odd give 141 / 240 * 100 = 58.75.
        t.OddPct = Fixed(Share(c.Odd, 3 * c.Draws, 100.0), 5, 1);
        t.EvenPct = Fixed(Share(c.Even, 3 * c.Draws, 100.0), 5, 1);
        t.OddRatio = Fixed(Share(c.Odd, c.Draws), 4, 2);
        t.EvenRatio = Fixed(Share(c.Even, c.Draws), 4, 2);
    }
    const bool five = c.Draws > 4;
    // The last five draws hold 15 digits; an Odd5 of 8 gives 8 / 5 = 1.6 odd digits per draw.
    t.Odd5Ratio = Fixed(five ? Share(c.Odd5, 5) : 0.0f, 3, 1);
    t.Even5Ratio = Fixed(five ? Share(c.Even5, 5) : 0.0f, 3, 1);
    return t;
}

int OddCountLeft(std::int32_t odd) {
    // Example: 57 odd gives left 348 and a label 20 pixels wide, ending at the slash at 368.
    if (odd < 10) return 356;
    if (odd < 100) return 348;
    return 340;
}

TForm16::TForm16(QWidget* owner) : TDigitReport(owner, "Odd / Even ", {500, 221}, "oe") {

    Label17 = new QLabel("Odd", this);
    Label17->setGeometry(336, 16, 32, 18);
    Label18 = new QLabel("Even", this);
    Label18->setGeometry(kEvenLeft, 16, 40, 18);
    const QFont head = vcl::PixelFont("MS Sans Serif", 11, vcl::fsBold);
    Label17->setFont(head);
    Label18->setFont(head);

    struct Row {
        QLabel** caption;
        const char* text;
        QLabel** odd;
        int oddLeft;
        QLabel** slash;
        QLabel** even;
    };
    // Each row's oddLeft fits its figure; the first row's is replaced in FormActivate by
    // OddCountLeft.
    const Row rows[] = {
        {&Label1, " Total Odd / Even Numbers Drawn: ", &Label2, 356, &Label3, &Label4},
        {&Label5, " Percentage (all drawings): ", &Label6, 328, &Label7, &Label8},
        {&Label9, "Odd / Even Ratio (all drawings): ", &Label10, 336, &Label11, &Label12},
        {&Label13, "Odd / Even Ratio (last 5 days): ", &Label14, 344, &Label15, &Label16},
    };
    for (int r = 0; r < 4; ++r) {
        const Row& row = rows[r];
        const int top = kRowTop[r];
        *row.caption = new QLabel(row.text, this);
        (*row.caption)->setGeometry(8, top, 316, 18);
        (*row.caption)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *row.odd = new QLabel(this);
        (*row.odd)->setGeometry(row.oddLeft, top, kSlashLeft - row.oddLeft, 18);
        *row.slash = new QLabel("/", this);
        (*row.slash)->setGeometry(kSlashLeft, top, 8, 18);
        *row.even = new QLabel(this);
        (*row.even)->setGeometry(kEvenLeft, top, 60, 18);
        TieValueLabel(*row.odd, {row.text, Label17->text()});
        // The slash's name is its row's caption alone, as it belongs to no column.
        TieValueLabel(*row.slash, {row.text});
        TieValueLabel(*row.even, {row.text, Label18->text()});
    }

    AddCloseButton({400, 180, 89, 33});
}

void TForm16::FormActivate() {
    const auto counts = CountOddEven();
    // Without a database every value label keeps its earlier text.
    if (!counts) return;
    const TOddEvenTexts t = OddEvenTexts(*counts);
    const auto set = ShowValue;
    set(Label2, t.OddCount);
    set(Label4, t.EvenCount);
    set(Label6, t.OddPct);
    set(Label8, t.EvenPct);
    set(Label10, t.OddRatio);
    set(Label12, t.EvenRatio);
    set(Label14, t.Odd5Ratio);
    set(Label16, t.Even5Ratio);
    const int left = OddCountLeft(counts->Odd);
    // Only the left edge moves; the top, the height and the right edge at kSlashLeft stay.
    Label2->setGeometry(left, Label2->y(), kSlashLeft - left, Label2->height());
}

void ShowOddEvenRatio(QWidget* owner) { vcl::ShowModalForm(owner, Form16); }
