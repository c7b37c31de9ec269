// The application object's services over Qt: title, help file, the real
// message boxes and the screen cursor.
#pragma once
#include <string>

class QWidget;

namespace vcl {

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
