/*
 * Builds the modal about box: a fixed-size window with a bevelled panel holding the product
 * picture and name, and an OK button that accepts the dialog. ShowAboutBox opens it through
 * vcl::ShowModalForm, with AboutBox set as the open box.
 */
#include "analysis/about.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Jpeg.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("About");
    setFixedSize(298, 213);
    CenterOnScreen();

    // A raised outer and a lowered inner bevel, two pixels each.
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setGeometry(8, 8, 281, 161);
    // The inner frame sits two pixels inside the outer one, so the two bevels stack without
    // overlapping: 281 - 2 * 2 = 277 wide and 161 - 4 = 157 high.
    auto* inner = new QFrame(Panel1);
    inner->setObjectName("Panel1Bevel");
    inner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    inner->setLineWidth(2);
    inner->setGeometry(2, 2, 277, 157);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(8, 8, 65, 65);
    ProgramIcon->setPixmap(QPixmap::fromImage(vcl::LoadJpegFile(ProgramIconResource)));

    ProductName = new QLabel("Dulo 3   v7.0", Panel1);
    ProductName->setFont(vcl::PixelFont("Arial", 16, vcl::fsBold | vcl::fsItalic));  // 12 point
    ProductName->setStyleSheet("color: black;");
    ProductName->setGeometry(88, 16, 180, 24);

    OKButton = new QPushButton("&OK", this);
    OKButton->setGeometry(111, 178, 75, 27);
    OKButton->setDefault(true);
    vcl::Connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
}

void ShowAboutBox(QWidget* owner) { vcl::ShowModalForm(owner, AboutBox); }
