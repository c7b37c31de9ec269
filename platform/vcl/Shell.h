// The shell's "open" verb for the windows: the window never waits for the
// desktop's opener.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class QObject;

namespace vcl {

// Opens target (win::TShellOpening) and returns at once. done runs on the
// user-interface thread with the shell's result once it is known: at once
// when no opener runs, else when the opener has ended, which is then reaped.
// done does not run when context has gone by then; the opener is reaped all
// the same.
void ShellExecuteOpen(QObject* context, const std::string& target, std::function<void(std::intptr_t)> done);

}  // namespace vcl
