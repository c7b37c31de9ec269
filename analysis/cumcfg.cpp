/*
 * Binds the shared draw-count dialog to Totgrph::Setting with its own title, size and help topic
 * "graph".
 */
#include "analysis/cumcfg.h"

#include "analysis/Totgrph.h"

TForm12* Form12 = nullptr;

namespace {
constexpr TDrawCountLayout kTotalsLayout{"Cumulative Totals Configuration", QSize(371, 84), false, 9, 23, true};
}  // namespace

TForm12::TForm12(QWidget* owner) : TDrawCountForm(owner, kTotalsLayout, Totgrph::Setting, "graph") {}
