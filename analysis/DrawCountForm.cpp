/*
 * Builds the settings dialog from a layout and edits the graph's setting through the reference it
 * keeps, so a saved value outlives the dialog. Each FormActivate bounds the field by LastIndex + 1
 * and loads Days into it; Save copies the field back into Days and closes, and F1 opens the help
 * topic given at construction.
 */
#include "analysis/DrawCountForm.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "vcl/Accessible.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "vcl/SpinEdit.h"

TDrawCountForm::TDrawCountForm(QWidget* owner, const TDrawCountLayout& layout, bars::TDrawCountSetting& setting,
                               const char* helpKeyword)
    : vcl::TForm(owner), setting_(setting), helpKeyword_(helpKeyword) {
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
    // 730 stands only until FormActivate replaces it with the setting's bound.
    SpinEdit1->SetMaxValue(730);
    SpinEdit1->SetValue(1);
    vcl::NameByLabels(SpinEdit1, {Label1});

    Button1 = new QPushButton("&Save", this);
    Button1->setGeometry(312, 24, 51, 25);
    // Enter in the field does not save; the button is clicked or pressed.
    Button1->setAutoDefault(false);
    setTabOrder(SpinEdit1, Button1);
    // The field starts with the focus so a number can be typed at once.
    SpinEdit1->setFocus();

    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TDrawCountForm::FormActivate() {
    SpinEdit1->SetMaxValue(setting_.LastIndex + 1);
    // Stands even when the dialog is closed without saving.
    if (setting_.Days > setting_.LastIndex) setting_.Days = setting_.LastIndex + 1;
    SpinEdit1->SetValue(setting_.Days);
}

void TDrawCountForm::Button1Click() {
    setting_.Days = SpinEdit1->Value();
    close();
}

void TDrawCountForm::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump(helpKeyword_);
}
