// The about box: the product picture and name, and an OK button.
#pragma once
#include "vcl/Form.h"

class QFrame;
class QLabel;
class QPushButton;

// Where the product picture lies among the program's resources.
inline constexpr const char* ProgramIconResource = ":/about.jpg";

class TAboutBox : public vcl::TForm {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QPushButton* OKButton;
};

// The open box, while it is shown.
extern TAboutBox* AboutBox;

void ShowAboutBox(QWidget* owner);
