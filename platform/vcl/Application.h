// The application object's services over Qt: title, help file, the real
// message boxes and the screen cursor.
#pragma once
#include <memory>
#include <string>

class QMessageBox;
class QWidget;

namespace win {
struct MessageRequest;
}  // namespace win

namespace vcl {

// The box a request shows, built but not yet shown: its caption and text,
// its icon, "&Yes" (the default) and "&No" (Escape) or one "OK", and its
// place when the request gives one.
std::unique_ptr<QMessageBox> NewMessageBox(const win::MessageRequest& request);

// Installs the Qt message boxes and cursor behind the host layer.
void InstallQtBackends();

// Settles the virtual drive's root for the run (win::SettleRootFolder).
// When it cannot be used, shows the default error box that says why and
// returns false: the program then ends before it writes anything.
bool SettleDrive();

// The owner window that boxes are centred on, when set.
void SetMainWidget(QWidget* widget);
QWidget* MainWidget();

// The help file, named without a folder ("Dulo3.hlp").
std::string& ApplicationHelpFile();

}  // namespace vcl
