// Help: F1 opens a topic of the help file by keyword; Help > Contents shows
// its contents file. Tests can take the requests instead of the viewer.
#pragma once
#include <functional>
#include <string>

class QKeyEvent;

namespace vcl {

// F1 (key code 112) with any modifier keys held.
bool IsHelpKey(const QKeyEvent* event);

// Opens the topic of the keyword in the help viewer.
void HelpJump(const std::string& keyword);
// Opens the keyword's topic when the key is F1.
void HelpOnKey(const QKeyEvent* event, const char* keyword);
// Shows the contents view.
void HelpContents();

// Receives "contents" or the keyword instead of the viewer, when set.
using HelpBackend = std::function<void(const std::string& request)>;
HelpBackend SetHelpBackend(HelpBackend backend);

// Where the help file is looked for: beside the program, then the current
// directory. Empty when it is in neither place.
std::string FindHelpFile(const std::string& name);

}  // namespace vcl
