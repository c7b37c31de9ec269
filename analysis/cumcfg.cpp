#include "analysis/cumcfg.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "analysis/Totgrph.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "vcl/SpinEdit.h"

TForm12* Form12 = nullptr;

TForm12::TForm12(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Cumulative Totals Configuration");
    setFixedSize(371, 84);
    QFont f("MS Sans Serif");
    f.setPixelSize(11);
    setFont(f);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(73, 9, 225, 67);
    QFont arial("Arial");
    arial.setPixelSize(11);
    Panel1->setFont(arial);
    Label1 = new QLabel("How Many Draws to Track:", Panel1);
    Label1->move(16, 24);
    Label1->adjustSize();
    SpinEdit1 = new vcl::TSpinEdit(Panel1);
    SpinEdit1->setGeometry(160, 16, 41, 23);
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

void TForm12::FormActivate() {
    using namespace Totgrph;
    SpinEdit1->SetMaxValue(LastIndex + 1);
    // Stands even when the dialog is closed without saving.
    if (CumulativeDays > LastIndex) CumulativeDays = LastIndex + 1;
    SpinEdit1->SetValue(CumulativeDays);
}

void TForm12::Button1Click() {
    Totgrph::CumulativeDays = SpinEdit1->Value();
    close();
}

void TForm12::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("graph");
}

void TForm12::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || activated_) return;
    activated_ = true;
    vcl::Guard([this] { FormActivate(); });
}

void TForm12::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) activated_ = false;
}

void TForm12::keyPressEvent(QKeyEvent* event) {
    // Only keys the dialog itself received, not those its field passed on.
    QWidget* focused = focusWidget();
    if (focused == nullptr || focused == this) vcl::Guard([&] { FormKeyDown(event); });
    QDialog::keyPressEvent(event);
}
