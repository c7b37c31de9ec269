#include "analysis/sums.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <exception>

#include "analysis/Chartfx.h"
#include "analysis/sumscfg.h"
#include "rtl/SysUtils.h"
#include "store/Draws.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "win/Host.h"
#include "win/IniFiles.h"

namespace {
// The chart control needs COM before any window exists; the result does not
// matter, as a second start-up call only counts.
[[maybe_unused]] const bool g_comStarted = (win::CoInitialize(nullptr), true);
}  // namespace

TForm4* Form4 = nullptr;

// ---- without widgets ----

namespace sums {

std::int32_t SumAnalysisDays = 0;
std::int32_t LastIndex = 0;
bool DatabaseRead = false;

void LoadSumAnalysisDays() {
    try {
        const win::TIniFile ini(IniFileName);
        SumAnalysisDays = ini.ReadInteger(IniSection, IniKey, LastIndex + 1);
    } catch (const std::exception&) {
        // Reading the settings never reports an error: N stays as it was.
    }
}

void SaveSumAnalysisDays() {
    if (!DatabaseRead) return;
    win::TIniFile ini(IniFileName);
    ini.WriteInteger(IniSection, IniKey, SumAnalysisDays);
}

TSumsGraph MakeSumsGraph(const std::array<std::int32_t, SumCount>& counters, std::int32_t draws) {
    TSumsGraph g;
    g.Counters = counters;
    g.Draws = draws;
    std::int32_t largest = 0;
    for (std::int32_t c : counters) largest = std::max(largest, c);
    g.AxisLimit = static_cast<double>(largest) + 3;
    g.Title = "Sums Analysis for Past " + rtl::IntToStr(draws) + " Draws";
    for (int s = 0; s < SumCount; ++s) g.Labels[static_cast<std::size_t>(s)] = rtl::IntToStr(s);
    return g;
}

TSumsGraph ComputeSumsGraph() {
    std::array<std::int32_t, SumCount> counters{};
    if (DatabaseExists()) {
        TDrawFile DrawFile;
        TDrawRecord DrawRec;
        LastIndex = static_cast<std::int32_t>(OpenDrawFile(DrawFile)) - 1;
        DatabaseRead = true;
        LoadSumAnalysisDays();
        if (SumAnalysisDays > LastIndex) SumAnalysisDays = LastIndex + 1;
        // The last N records; N below 1 reads nothing.
        if (SumAnalysisDays >= 1) {
            DrawFile.Seek(LastIndex + 1 - SumAnalysisDays);
            for (std::int32_t i = 0; i < SumAnalysisDays; ++i) {
                DrawFile.Read(DrawRec);
                // Wide enough for any digits a foreign file may hold.
                const std::int64_t s = std::int64_t{DrawRec.Digit1} + DrawRec.Digit2 + DrawRec.Digit3;
                if (s >= 0 && s < SumCount) ++counters[static_cast<std::size_t>(s)];
            }
        }
        DrawFile.Close();
    }
    return MakeSumsGraph(counters, SumAnalysisDays);
}

}  // namespace sums

// ---- TForm4 ----

namespace {

QFont FontOf(const char* family, int pixels) {
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

// One drawing, in the order the chart control expects.
void FillChart(TChartfx& chart, const sums::TSumsGraph& g) {
    chart.SetAxisLimit(1, g.AxisLimit);
    chart.BeginChartData(1, 1, sums::SumCount);
    chart.SetChartTitleText(TChartfx::TopTitle, g.Title);
    chart.SetDecimals(0);
    chart.SetThisSerie(0);
    for (short i = 0; i < sums::SumCount; ++i) chart.SetPointValue(i, g.Counters[static_cast<std::size_t>(i)]);
    chart.EndChartData(1);
    for (short i = 0; i < sums::SumCount; ++i) chart.SetPointLabel(i, g.Labels[static_cast<std::size_t>(i)]);
}

}  // namespace

TForm4::TForm4(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Sums Graph");
    setFixedSize(790, 386);
    setFont(FontOf("System", 13));
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

    Chartfx1 = new TChartfx(this);
    Chartfx1->setGeometry(8, 16, 769, 313);

    Button1 = new QPushButton("C&ustomize", this);
    Button1->setGeometry(8, 336, 113, 25);
    Button1->setFont(FontOf("Arial", 13));
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(688, 336, 89, 33);
    BitBtn1->setFont(FontOf("Arial", 13));
    for (QPushButton* b : {Button1, BitBtn1}) b->setAutoDefault(false);
    setTabOrder(Button1, BitBtn1);

    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TForm4::DrawGraph() { FillChart(*Chartfx1, sums::ComputeSumsGraph()); }

void TForm4::FormActivate() { DrawGraph(); }

void TForm4::Button1Click() {
    vcl::ShowModalForm(this, Form21);
    // However the dialog was closed; a failing write stops before the redraw.
    sums::SaveSumAnalysisDays();
    // The drawing reads the key back.
    DrawGraph();
}

void TForm4::FormClose() {
    // Nothing to save: the key changes only through "C&ustomize".
}

void TForm4::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("sums");
}

void TForm4::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || activated_) return;
    activated_ = true;
    vcl::Guard([this] { FormActivate(); });
}

void TForm4::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) activated_ = false;
}

void TForm4::keyPressEvent(QKeyEvent* event) {
    // Keys a control left unhandled arrive here too; only keys the window
    // itself received count, as the window does not preview its controls'.
    QWidget* focused = focusWidget();
    if (focused == nullptr || focused == this) vcl::Guard([&] { FormKeyDown(event); });
    QDialog::keyPressEvent(event);
}

void TForm4::done(int result) {
    // Every way of closing (close button, close box, Escape) ends here.
    vcl::Guard([this] { FormClose(); });
    QDialog::done(result);
}

void ShowSumsGraph(QWidget* owner) { vcl::ShowModalForm(owner, Form4); }
