// "Update Database Sub-Menu": the stored draws, newest first, and the way to
// the entry and correction windows.
#pragma once
#include <string>
#include <vector>

#include "vcl/Form.h"
#include "vcl/Guard.h"

class QKeyEvent;
class QListWidget;
class QPushButton;

// The draw list lines of the current database, the latest record first.
// Reads DataFileName (which must exist) and keeps the digits in
// Digits1..Digits3.
std::vector<std::string> DrawListNewestFirst();

class TForm3 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget* owner = nullptr);

    QListWidget* ListBox1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* BitBtn1;

    // Builds the list: when the window is shown, and after each draw that
    // a window it follows writes.
    void FormActivate() override;
    // Rebuilds the list after every draw window stores or corrects: the
    // entry and correction windows, which this window opens.
    template <typename Window>
    void FollowDrawChanges(Window& window) {
        QObject::connect(&window, &Window::DrawsChanged, this,
                         [this](vcl::TRelay& relay) { relay.Run([this] { FormActivate(); }); });
    }
    void Button1Click();
    void Button2Click();
    void FormKeyDown(QKeyEvent* event) override;
    void ListBox1KeyDown(QKeyEvent* event);
};

// The open window, while it is shown.
extern TForm3* Form3;

// Opens the window modally with owner as its owner.
void ShowUpdateSubMenu(QWidget* owner);
