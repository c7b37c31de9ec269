#include "analysis/Totgrph.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "analysis/Chartfx.h"
#include "analysis/ComStartup.h"
#include "analysis/cumcfg.h"
#include "store/Draws.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "win/Host.h"

namespace {
const TComStartup kComStartup;
}  // namespace

TForm17* Form17 = nullptr;

// ---- without widgets ----

namespace Totgrph {

bars::TDrawCountSetting Setting(IniKey);

void LoadCumulativeDays() { Setting.Load(); }

void SaveCumulativeDays() { Setting.Save(); }

TTotalsGraph MakeTotalsGraph(const std::array<std::int32_t, DigitCount>& counters, std::int32_t draws) {
    return bars::MakeGraph(counters, draws, "Cumulative Totals for Past ");
}

namespace {

// The digits of the last n of draws; n below 1 counts nothing, and an n
// beyond the stored draws counts from record 0.
std::array<std::int32_t, DigitCount> CountLastDraws(const TDraws& draws, std::int32_t n) {
    std::array<std::int32_t, DigitCount> counters{};
    if (n < 1) return counters;
    const auto size = static_cast<std::int64_t>(draws.size());
    const std::int64_t first = std::max<std::int64_t>(0, size - n);
    auto add = [&counters](std::int32_t digit) {
        if (digit >= 0 && digit < DigitCount) ++counters[static_cast<std::size_t>(digit)];
    };
    for (std::int64_t i = first; i < size; ++i) {
        const TDrawRecord& r = draws[static_cast<std::size_t>(i)];
        add(r.Digit1);
        add(r.Digit2);
        add(r.Digit3);
    }
    return counters;
}

// Every record of the open database, which is then closed.
TDraws ReadAndClose(TDrawDatabase& db) {
    TDraws draws = db.ReadAll();
    db.Close();
    return draws;
}

}  // namespace

TTotalsGraph ComputeTotalsGraph() {
    std::array<std::int32_t, DigitCount> counters{};
    if (DatabaseExists()) {
        TDrawDatabase db;
        Setting.LoadBounded(db);
        counters = CountLastDraws(ReadAndClose(db), CumulativeDays);
    }
    return MakeTotalsGraph(counters, CumulativeDays);
}

TTotalsGraph RecountTotalsGraph() {
    std::array<std::int32_t, DigitCount> counters{};
    if (DatabaseExists()) {
        TDrawDatabase db;
        Setting.NoteDatabase(db);
        counters = CountLastDraws(ReadAndClose(db), CumulativeDays);
    }
    return MakeTotalsGraph(counters, CumulativeDays);
}

}  // namespace Totgrph

// ---- TForm17 ----

TForm17::TForm17(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("Totals Bar Graph");
    setFixedSize(714, 428);
    setFont(vcl::PixelFont("System", 13));
    CenterOnScreen();

    Chartfx1 = new TChartfx(this);
    Chartfx1->setGeometry(40, 24, 601, 337);

    Button1 = new QPushButton("C&ustomize", this);
    Button1->setGeometry(8, 392, 89, 33);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(616, 392, 89, 33);
    // Neither button is a tab stop.
    for (QPushButton* b : {Button1, BitBtn1}) {
        b->setFont(vcl::PixelFont("Arial", 13));
        b->setFocusPolicy(Qt::ClickFocus);
        b->setAutoDefault(false);
    }

    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TForm17::FormActivate() {
    // For this showing only: the dialog needs a database to bound its field.
    Button1->setEnabled(DatabaseExists());
    bars::FillChart(*Chartfx1, Totgrph::ComputeTotalsGraph());
}

void TForm17::Button1Click() {
    vcl::ShowModalForm(this, Form12);
    // However the dialog was closed; a failing write stops before the redraw.
    Totgrph::SaveCumulativeDays();
    bars::FillChart(*Chartfx1, Totgrph::RecountTotalsGraph());
}

void TForm17::FormClose() { Totgrph::SaveCumulativeDays(); }

void TForm17::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("graph");
}

void TForm17::done(int result) {
    // Every way of closing saves N. A failing write ends the close where
    // the error stands: the window stays open.
    if (!vcl::Guard([this] { FormClose(); })) return;
    QDialog::done(result);
}

void ShowTotalsBarGraph(QWidget* owner) { vcl::ShowModalForm(owner, Form17); }
