#include "analysis/sumscfg.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "analysis/sums.h"
#include "vcl/Accessible.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "vcl/SpinEdit.h"

TForm21* Form21 = nullptr;

// ---- TDrawCountForm ----

TDrawCountForm::TDrawCountForm(QWidget* owner, const TDrawCountLayout& layout, std::int32_t& draws,
                               const std::int32_t& lastIndex, const char* helpKeyword)
    : vcl::TForm(owner), draws_(draws), lastIndex_(lastIndex), helpKeyword_(helpKeyword) {
    setWindowTitle(layout.Caption);
    if (layout.Sizeable)
        resize(layout.Size);
    else
        setFixedSize(layout.Size);
    setFont(vcl::PixelFont("MS Sans Serif", 11));
    CenterOnScreen();

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(73, layout.PanelTop, 225, 67);
    if (layout.ArialPanel) Panel1->setFont(vcl::PixelFont("Arial", 11));
    Label1 = new QLabel("How Many Draws to Track:", Panel1);
    Label1->move(16, 24);
    Label1->adjustSize();
    SpinEdit1 = new vcl::TSpinEdit(Panel1);
    SpinEdit1->setGeometry(160, 16, 41, layout.FieldHeight);
    SpinEdit1->SetMaxLength(3);
    SpinEdit1->SetMinValue(1);
    SpinEdit1->SetMaxValue(730);
    SpinEdit1->SetValue(1);
    vcl::NameByLabels(SpinEdit1, {Label1});

    Button1 = new QPushButton("&Save", this);
    Button1->setGeometry(312, 24, 51, 25);
    // Enter in the field does not save; the button is clicked or pressed.
    Button1->setAutoDefault(false);
    setTabOrder(SpinEdit1, Button1);
    SpinEdit1->setFocus();

    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TDrawCountForm::FormActivate() {
    SpinEdit1->SetMaxValue(lastIndex_ + 1);
    // Stands even when the dialog is closed without saving.
    if (draws_ > lastIndex_) draws_ = lastIndex_ + 1;
    SpinEdit1->SetValue(draws_);
}

void TDrawCountForm::Button1Click() {
    draws_ = SpinEdit1->Value();
    close();
}

void TDrawCountForm::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump(helpKeyword_);
}

// ---- TForm21 ----

namespace {
// 379 x 118 outside, with a sizing border of 4 and a caption of 19.
constexpr TDrawCountLayout kSumsLayout{"Sums Analysis Configuration", QSize(371, 91), true, 8, 22, false};
}  // namespace

TForm21::TForm21(QWidget* owner)
    : TDrawCountForm(owner, kSumsLayout, sums::SumAnalysisDays, sums::LastIndex, "sums") {}
