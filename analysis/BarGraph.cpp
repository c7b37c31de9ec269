/*
 * Keeps each graph's count N of recent draws in the product ini and hands counters to the chart
 * control as bars. A graph calls LoadBounded with its open database. That notes LastIndex, reads N
 * and cuts it to the number of draws. Save writes N back only after that has happened. FillChart
 * writes the axis, title, values and labels in the control's fill order and then announces the
 * chart to a screen reader.
 */
#include "analysis/BarGraph.h"

#include <QAccessible>
#include <algorithm>
#include <exception>

#include "analysis/Chartfx.h"
#include "store/Draws.h"
#include "win/IniFiles.h"
#include "win/SettingsFiles.h"

namespace bars {

void TDrawCountSetting::Load() {
    try {
        const win::TIniFile ini(win::ProductIniName);
        // A missing key gives the whole database: with 250 draws LastIndex is 249 and N becomes
        // 250.
        Days = ini.ReadInteger(win::ProductIniSection, Key, LastIndex + 1);
    } catch (const std::exception&) {
        // Reading the settings never reports an error: N stays as it was.
    }
}

void TDrawCountSetting::Save() const {
    if (!DatabaseRead) return;
    win::TIniFile ini(win::ProductIniName);
    ini.WriteInteger(win::ProductIniSection, Key, Days);
}

void TDrawCountSetting::NoteDatabase(const TDrawDatabase& db) {
    // An empty database gives -1, so both the default and the bound on N become 0.
    LastIndex = static_cast<std::int32_t>(db.Count()) - 1;
    DatabaseRead = true;
}

void TDrawCountSetting::LoadBounded(const TDrawDatabase& db) {
    NoteDatabase(db);
    Load();
    // A stored 500 with 250 draws becomes 250; smaller values stay as read.
    if (Days > LastIndex) Days = LastIndex + 1;
}

std::string GraphTitle(const std::string& titleHead, std::int32_t draws) {
    return titleHead + rtl::IntToStr(draws) + " Draws";
}

double AxisLimitOf(const std::int32_t* counters, std::size_t count) {
    std::int32_t largest = 0;
    for (std::size_t i = 0; i < count; ++i) largest = std::max(largest, counters[i]);
    // Counters 12, 40 and 7 give 43, leaving room above the tallest bar; a count of 0 gives 3.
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
    // The control only records each call and redraws once later, so values and labels written here
    // appear in a single redraw.
    for (short i = 0; i < count; ++i) chart.SetPointLabel(i, labels[i]);
    AnnounceChart(chart);
}

void AnnounceChart(TChartfx& chart) {
    // No events are built while no screen reader is listening.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent title(&chart, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&title);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&chart);
    if (!a) return;
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* item = a->child(i);
        if (!item) continue;
        // Items that expose a value report their current value; the rest, such as the titles,
        // report a name change.
        if (QAccessibleValueInterface* value = item->valueInterface()) {
            QAccessibleValueChangeEvent changed(item, value->currentValue());
            QAccessible::updateAccessibility(&changed);
        } else {
            QAccessibleEvent changed(item, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

}  // namespace bars
