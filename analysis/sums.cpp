#include "analysis/sums.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <exception>

#include "analysis/Chartfx.h"
#include "analysis/ComStartup.h"
#include "analysis/sumscfg.h"
#include "rtl/SysUtils.h"
#include "store/Draws.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "win/Host.h"
#include "win/IniFiles.h"
#include "win/SettingsFiles.h"

namespace {
const TComStartup kComStartup;
}  // namespace

TForm4* Form4 = nullptr;

// ---- without widgets ----

namespace bars {

void LoadDays(std::int32_t& days, const char* key, std::int32_t lastIndex) {
    try {
        const win::TIniFile ini(win::ProductIniName);
        days = ini.ReadInteger(win::ProductIniSection, key, lastIndex + 1);
    } catch (const std::exception&) {
        // Reading the settings never reports an error: N stays as it was.
    }
}

void SaveDays(std::int32_t days, const char* key, bool databaseRead) {
    if (!databaseRead) return;
    win::TIniFile ini(win::ProductIniName);
    ini.WriteInteger(win::ProductIniSection, key, days);
}

std::string GraphTitle(const std::string& titleHead, std::int32_t draws) {
    return titleHead + rtl::IntToStr(draws) + " Draws";
}

double AxisLimitOf(const std::int32_t* counters, std::size_t count) {
    std::int32_t largest = 0;
    for (std::size_t i = 0; i < count; ++i) largest = std::max(largest, counters[i]);
    return static_cast<double>(largest) + 3;
}

void FillChart(TChartfx& chart, const std::int32_t* counters, const std::string* labels, short count,
               double axisLimit, const std::string& title) {
    chart.SetAxisLimit(1, axisLimit);
    chart.BeginChartData(1, 1, count);
    chart.SetChartTitleText(TChartfx::TopTitle, title);
    chart.SetDecimals(0);
    chart.SetThisSerie(0);
    for (short i = 0; i < count; ++i) chart.SetPointValue(i, counters[i]);
    chart.EndChartData(1);
    for (short i = 0; i < count; ++i) chart.SetPointLabel(i, labels[i]);
}

}  // namespace bars

namespace sums {

std::int32_t SumAnalysisDays = 0;
std::int32_t LastIndex = 0;
bool DatabaseRead = false;

void LoadSumAnalysisDays() { bars::LoadDays(SumAnalysisDays, IniKey, LastIndex); }

void SaveSumAnalysisDays() { bars::SaveDays(SumAnalysisDays, IniKey, DatabaseRead); }

TSumsGraph MakeSumsGraph(const std::array<std::int32_t, SumCount>& counters, std::int32_t draws) {
    return bars::MakeGraph(counters, draws, "Sums Analysis for Past ");
}

TSumsGraph ComputeSumsGraph() {
    std::array<std::int32_t, SumCount> counters{};
    if (DatabaseExists()) {
        TDrawDatabase db;
        LastIndex = static_cast<std::int32_t>(db.Count()) - 1;
        DatabaseRead = true;
        LoadSumAnalysisDays();
        if (SumAnalysisDays > LastIndex) SumAnalysisDays = LastIndex + 1;
        // The last N records; N below 1 reads nothing.
        TDraws last;
        if (SumAnalysisDays >= 1) last = db.ReadFrom(LastIndex + 1 - SumAnalysisDays);
        db.Close();
        for (const TDrawRecord& DrawRec : last) {
            // Wide enough for any digits a foreign file may hold.
            const std::int64_t s = std::int64_t{DrawRec.Digit1} + DrawRec.Digit2 + DrawRec.Digit3;
            if (s >= 0 && s < SumCount) ++counters[static_cast<std::size_t>(s)];
        }
    }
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
    setTabOrder(Button1, BitBtn1);

    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TForm4::DrawGraph() { bars::FillChart(*Chartfx1, sums::ComputeSumsGraph()); }

void TForm4::FormActivate() { DrawGraph(); }

void TForm4::Button1Click() {
    vcl::ShowModalForm(this, Form21);
    // However the dialog was closed; a failing write stops before the redraw.
    sums::SaveSumAnalysisDays();
    // The drawing reads the key back.
    DrawGraph();
}

void TForm4::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("sums");
}

void ShowSumsGraph(QWidget* owner) { vcl::ShowModalForm(owner, Form4); }
