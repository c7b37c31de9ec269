#include "analysis/sumscfg.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "analysis/sums.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "vcl/SpinEdit.h"

TForm21* Form21 = nullptr;

TForm21::TForm21(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Sums Analysis Configuration");
    // 379 x 118 outside, with a sizing border of 4 and a caption of 19.
    resize(371, 91);
    QFont f("MS Sans Serif");
    f.setPixelSize(11);
    setFont(f);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(73, 8, 225, 67);
    Label1 = new QLabel("How Many Draws to Track:", Panel1);
    Label1->move(16, 24);
    Label1->adjustSize();
    SpinEdit1 = new vcl::TSpinEdit(Panel1);
    SpinEdit1->setGeometry(160, 16, 41, 22);
    SpinEdit1->SetMaxLength(3);
    SpinEdit1->SetMinValue(1);
    SpinEdit1->SetMaxValue(730);
    SpinEdit1->SetValue(1);
    Label1->setBuddy(SpinEdit1);

    Button1 = new QPushButton("&Save", this);
    Button1->setGeometry(312, 24, 51, 25);
    // Enter in the field does not save; the button is clicked or pressed.
    Button1->setAutoDefault(false);
    setTabOrder(SpinEdit1, Button1);
    SpinEdit1->setFocus();

    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm21::FormActivate() {
    using namespace sums;
    SpinEdit1->SetMaxValue(LastIndex + 1);
    // Stands even when the dialog is closed without saving.
    if (SumAnalysisDays > LastIndex) SumAnalysisDays = LastIndex + 1;
    SpinEdit1->SetValue(SumAnalysisDays);
}

void TForm21::Button1Click() {
    sums::SumAnalysisDays = SpinEdit1->Value();
    close();
}

void TForm21::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("sums");
}

void TForm21::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || activated_) return;
    activated_ = true;
    vcl::Guard([this] { FormActivate(); });
}

void TForm21::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) activated_ = false;
}

void TForm21::keyPressEvent(QKeyEvent* event) {
    // Only keys the dialog itself received, not those its field passed on.
    QWidget* focused = focusWidget();
    if (focused == nullptr || focused == this) vcl::Guard([&] { FormKeyDown(event); });
    QDialog::keyPressEvent(event);
}
