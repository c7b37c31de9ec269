// "Update Database Sub-Menu": the stored draws, newest first, and the way to
// the entry and correction windows.
#pragma once
#include <string>
#include <vector>

#include "vcl/Form.h"

class QKeyEvent;
class QListWidget;
class QPushButton;

// The draw list lines of the current database, the latest record first.
// Reads DataFileName (which must exist) and keeps the digits in
// Digits1..Digits3.
std::vector<std::string> DrawListNewestFirst();

// Fills a list box with lines (16-pixel rows).
void FillDrawList(QListWidget* list, const std::vector<std::string>& lines);

class TForm3 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget* owner = nullptr);

    QListWidget* ListBox1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* BitBtn1;

    // Builds the list. Also the refresh the entry and correction windows
    // call through Form3 after they wrote the database; sender is not used.
    void FormActivate(QObject* sender);
    // The showing's activation, with the window as sender.
    void FormActivate() override;
    void Button1Click();
    void Button2Click();
    void FormKeyDown(QKeyEvent* event) override;
    void ListBox1KeyDown(QKeyEvent* event);
};

// The open window, while it is shown.
extern TForm3* Form3;

// Opens the window modally with owner as its owner.
void ShowUpdateSubMenu(QWidget* owner);
