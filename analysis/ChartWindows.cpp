/*
 * Exports the module's one table of launchers as a static constant, so the returned address stays
 * valid for the run.
 */
#include "analysis/ChartWindows.h"

#include "analysis/Sets.h"
#include "analysis/Totgrph.h"
#include "analysis/computer.h"
#include "analysis/sums.h"

extern "C" __attribute__((visibility("default"))) const TChartWindows* Dulo3ChartWindows() {
    static constexpr TChartWindows windows{ShowTotalsBarGraph, ShowSumsGraph, ShowSetsGraph, ShowComputerChoices};
    return &windows;
}
