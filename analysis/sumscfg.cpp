#include "analysis/sumscfg.h"

#include "analysis/sums.h"

TForm21* Form21 = nullptr;

namespace {
// 379 x 118 outside, with a sizing border of 4 and a caption of 19.
constexpr TDrawCountLayout kSumsLayout{"Sums Analysis Configuration", QSize(371, 91), true, 8, 22, false};
}  // namespace

TForm21::TForm21(QWidget* owner) : TDrawCountForm(owner, kSumsLayout, sums::Setting, "sums") {}
