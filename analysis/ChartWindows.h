// The entry of the module that holds the windows drawing a chart or
// printing: the launchers the main window calls, in one table.
#pragma once

class QWidget;

struct TChartWindows {
    void (*ShowTotalsBarGraph)(QWidget* owner);
    void (*ShowSumsGraph)(QWidget* owner);
    void (*ShowSetsGraph)(QWidget* owner);
    void (*ShowComputerChoices)(QWidget* owner);
};

// The module's one export, by this name.
inline constexpr const char* ChartWindowsEntry = "Dulo3ChartWindows";
extern "C" const TChartWindows* Dulo3ChartWindows();
