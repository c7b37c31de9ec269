/*
 * Computes and shows the sums graph. ComputeSumsGraph takes N from the setting, bounded by the
 * database, reads the last N records and counts each draw's digit sum into one of 28 counters.
 * TForm4 hands the result to its chart each time the window activates and again after the settings
 * dialog. The setting is shared with the dialog Form21, and the graph saves it once the dialog
 * closes.
 */
#include "analysis/sums.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include "analysis/Chartfx.h"
#include "analysis/ComStartup.h"
#include "analysis/sumscfg.h"
#include "store/Draws.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "win/Host.h"

namespace {
const TComStartup kComStartup;
}  // namespace

TForm4* Form4 = nullptr;

// ---- without widgets ----

namespace sums {

bars::TDrawCountSetting Setting(IniKey);

void LoadSumAnalysisDays() { Setting.Load(); }

void SaveSumAnalysisDays() { Setting.Save(); }

TSumsGraph MakeSumsGraph(const std::array<std::int32_t, SumCount>& counters, std::int32_t draws) {
    return bars::MakeGraph(counters, draws, "Sums Analysis for Past ");
}

TSumsGraph ComputeSumsGraph() {
    std::array<std::int32_t, SumCount> counters{};
    if (DatabaseExists()) {
        TDrawDatabase db;
        Setting.LoadBounded(db);
        // The last N records; N below 1 reads nothing.
        TDraws last;
        // Reading from LastIndex + 1 - N gives the last N records: with LastIndex 99 and N 10,
        // reading starts at record 90 and covers 90 to 99.
        if (SumAnalysisDays >= 1) last = db.ReadFrom(LastIndex + 1 - SumAnalysisDays);
        db.Close();
        for (const TDrawRecord& DrawRec : last) {
            // Wide enough for any digits a foreign file may hold.
            const std::int64_t s = std::int64_t{DrawRec.Digit1} + DrawRec.Digit2 + DrawRec.Digit3;
            // Sums outside 0 to 27 are dropped instead of indexing past the counters.
            if (s >= 0 && s < SumCount) ++counters[static_cast<std::size_t>(s)];
        }
    }
    // The title shows N even when there is no database and every counter is 0.
    return MakeSumsGraph(counters, SumAnalysisDays);
}

}  // namespace sums

// ---- TForm4 ----

TForm4::TForm4(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("Sums Graph");
    setFixedSize(790, 386);
    setFont(vcl::PixelFont("System", 13));
    CenterOnScreen();

    Chartfx1 = new TChartfx(this);
    Chartfx1->setGeometry(8, 16, 769, 313);

    Button1 = new QPushButton("C&ustomize", this);
    Button1->setGeometry(8, 336, 113, 25);
    Button1->setFont(vcl::PixelFont("Arial", 13));
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(688, 336, 89, 33);
    BitBtn1->setFont(vcl::PixelFont("Arial", 13));
    for (QPushButton* b : {Button1, BitBtn1}) b->setAutoDefault(false);
    // Customize comes before Close in tab order.
    setTabOrder(Button1, BitBtn1);

    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TForm4::DrawGraph() { bars::FillChart(*Chartfx1, sums::ComputeSumsGraph()); }

void TForm4::FormActivate() { DrawGraph(); }

void TForm4::Button1Click() {
    // Runs modally; the save and redraw below follow only once the dialog has closed.
    vcl::ShowModalForm(this, Form21);
    // However the dialog was closed; a failing write stops before the redraw.
    sums::SaveSumAnalysisDays();
    // The drawing reads the key back.
    DrawGraph();
}

void TForm4::FormKeyDown(QKeyEvent* event) {
    // The help key opens the "sums" topic.
    if (vcl::IsHelpKey(event)) vcl::HelpJump("sums");
}

void ShowSumsGraph(QWidget* owner) { vcl::ShowModalForm(owner, Form4); }
