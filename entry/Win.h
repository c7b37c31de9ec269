// "Winning Lotto Entries": the stored draws, newest first, read only.
#pragma once

#include "vcl/Form.h"

class QKeyEvent;
class QListWidget;
class QPushButton;

class TForm7 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm7(QWidget* owner = nullptr);

    QListWidget* ListBox1;
    QPushButton* BitBtn1;

    // Builds the list, as the update sub-menu does.
    void FormActivate() override;
    // F1 on the window itself opens "dis".
    void FormKeyDown(QKeyEvent* event) override;
};

// The open window, while it is shown.
extern TForm7* Form7;

// Opens the window modally with owner as its owner.
void ShowWinningEntries(QWidget* owner);
