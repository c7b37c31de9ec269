/*
 * Edits the sets configuration file through a draw-count spin box and fifty check boxes, set out
 * as five group boxes of ten digits each. The constructor builds the widgets and the tab order,
 * then FormCreate loads the file. Only after loading does it lower the spin box maximum to the
 * number of stored draws, Sets::LastIndex + 1. Save & Close writes the file, sets Form19's Tag and
 * accepts; Cancel rejects without writing. Check boxes are found again by object name, so their
 * names carry the numbering the file uses.
 */
#include "analysis/setscfg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <cstdint>

#include "analysis/Sets.h"
#include "rtl/Files.h"
#include "rtl/SysUtils.h"
#include "vcl/Accessible.h"
#include "vcl/GroupBox.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "vcl/SpinEdit.h"
#include "win/Drive.h"
#include "win/SettingsFiles.h"

namespace {

constexpr const char* kDigitNames[10] = {"Zero", "One", "Two",   "Three", "Four",
                                         "Five", "Six", "Seven", "Eight", "Nine"};
// Left edges step by 88 pixels; each group is 73 wide, leaving 15 pixels between groups.
constexpr int kGroupLeft[5] = {35, 123, 211, 299, 387};

QString CheckBoxName(int k) { return QStringLiteral("CheckBox%1").arg(k); }

}  // namespace

std::string SetsConfigFile() { return win::MapPath(std::string(win::InstallFolder) + "\\" + win::SetsConfigName); }

TForm20::TForm20(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("Sets Configuration");
    setFixedSize(495, 363);
    setFont(vcl::PixelFont("Arial", 13));
    // Window text, text and button text are all set to black, so every child widget inherits
    // black.
    QPalette black = palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        black.setColor(role, Qt::black);
    setPalette(black);
    CenterOnScreen();

    Label1 = new QLabel("Track Sets over past ", this);
    Label1->setFont(vcl::PixelFont("Arial", 21));
    Label1->move(93, 16);
    Label1->adjustSize();

    SpinEdit1 = new vcl::TSpinEdit(this);
    SpinEdit1->setGeometry(300, 16, 49, 26);
    // Three characters are enough for the largest value, 730.
    SpinEdit1->SetMaxLength(3);
    SpinEdit1->SetMinValue(1);
    SpinEdit1->SetMaxValue(730);
    SpinEdit1->SetValue(1);

    Label2 = new QLabel("draws", this);
    Label2->setFont(vcl::PixelFont("Arial", 21));
    Label2->move(357, 16);
    Label2->adjustSize();
    vcl::NameByLabels(SpinEdit1, {Label1, Label2});

    // Addresses of the five fields, so the loop can fill each one in turn.
    QGroupBox** groups[5] = {&GroupBox1, &GroupBox2, &GroupBox3, &GroupBox4, &GroupBox5};
    QWidget* previous = SpinEdit1;
    for (int s = 1; s <= 5; ++s) {
        QGroupBox* g = vcl::NewGroupBox(QStringLiteral("Set %1").arg(s), font(), this);
        g->setObjectName(QStringLiteral("GroupBox%1").arg(s));
        g->setGeometry(kGroupLeft[s - 1], 56, 73, 265);
        g->setToolTip(QStringLiteral("Choose the numbers you wish to track for Set#%1").arg(s));
        *groups[s - 1] = g;
        for (int digit = 0; digit <= 9; ++digit) {
            auto* box = new QCheckBox(kDigitNames[digit], g);
            // Numbering runs set by set: set 2, digit 3 is CheckBox 10 * 1 + 3 + 1 = 14, the same
            // order as the file's flags.
            box->setObjectName(CheckBoxName(10 * (s - 1) + digit + 1));
            box->setGeometry(8, 16 + 24 * digit, 60, 17);
            // Tab order runs from the spin box through each set's boxes, Zero to Nine, then to
            // Save & Close and Cancel.
            setTabOrder(previous, box);
            previous = box;
        }
    }

    Button1 = new QPushButton("&Save && Close", this);
    Button1->setGeometry(384, 336, 107, 25);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Cancel", this);
    BitBtn2->setGeometry(8, 336, 121, 25);
    for (QPushButton* b : {Button1, BitBtn2}) b->setAutoDefault(false);
    SetCancelButton(BitBtn2);
    setTabOrder(previous, Button1);
    setTabOrder(Button1, BitBtn2);
    SpinEdit1->setFocus();

    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    vcl::Connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });

    vcl::Guard([this] { FormCreate(); });
}

// Gives null when no child has that name, as for any k outside 1 to 50.
QCheckBox* TForm20::CheckBox(int k) const { return findChild<QCheckBox*>(CheckBoxName(k)); }

void TForm20::LoadConfig() {
    const std::string name = SetsConfigFile();
    // Without a file the dialog stays as designed: count 1, no box checked.
    if (!rtl::FileExists(name)) return;
    rtl::TextFile f;
    f.Assign(name);
    f.Reset();
    // Computed in 64 bits, so adding 1 to LastIndex cannot overflow.
    const std::int64_t draws = static_cast<std::int64_t>(Sets::LastIndex) + 1;
    // A count larger than the stored draws is lowered to it: a saved 500 with LastIndex 299 shows
    // 300.
    const std::int32_t n = f.ReadLnInt();
    // Shown within 1 to 730: the upper bound is set only afterwards.
    SpinEdit1->SetValue(n > draws ? static_cast<int>(draws) : n);
    // Flags are inverted: a "0" line checks the box.
    for (int k = 1; k <= SetsCheckBoxCount; ++k) CheckBox(k)->setChecked(f.ReadLnInt() == 0);
    f.Close();
}

void TForm20::SaveConfig() {
    // Written whole beside the old file and renamed over it: a failing
    // write leaves the old settings.
    std::string text = rtl::IntToStr(SpinEdit1->Value()) + "\r\n";
    for (int k = 1; k <= SetsCheckBoxCount; ++k) text += CheckBox(k)->isChecked() ? "0\r\n" : "1\r\n";
    rtl::ReplaceContents(SetsConfigFile(), text);
}

void TForm20::FormCreate() {
    LoadConfig();
    // Limits later edits to the number of stored draws; with LastIndex 99 the maximum becomes 100.
    SpinEdit1->SetMaxValue(Sets::LastIndex + 1);
}

void TForm20::Button1Click() {
    // A failing write ends here: the dialog stays open and the mark unset.
    SaveConfig();
    // Tag is set only while Form19 exists.
    if (Form19) Form19->Tag = 1;
    accept();
}

void TForm20::FormKeyDown(QKeyEvent* event) {
    // The help key opens the "Sets" topic.
    if (vcl::IsHelpKey(event)) vcl::HelpJump("Sets");
}
