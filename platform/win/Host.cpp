#include "win/Host.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace win {
namespace {
MessageBackend g_message;
CursorBackend g_cursor;
ShellBackend g_shell;
TCursor g_screenCursor = TCursor::crDefault;
int g_coInit = 0;

std::intptr_t RunOpener(const std::string& target) {
    pid_t pid = 0;
    const char* argv[] = {"xdg-open", target.c_str(), nullptr};
    if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return ShellResultFromOpener(false, 0);
    // The opener hands the address on and returns; do not hang on one that
    // does not.
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return ShellResultFromOpener(true, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ShellResultFromOpener(true, 0);
}
}  // namespace

std::string& ApplicationTitle() {
    static std::string title;
    return title;
}

MessageBackend SetMessageBackend(MessageBackend backend) {
    std::swap(g_message, backend);
    return backend;
}

int ShowMessageBox(const MessageRequest& request) {
    if (g_message) return g_message(request);
    return request.buttons == MsgButtons::YesNo ? mrNo : mrOk;
}

void ShowMessage(const std::string& text) {
    MessageRequest r;
    r.caption = ApplicationTitle();
    r.text = text;
    ShowMessageBox(r);
}

void ShowMessagePos(const std::string& text, int x, int y) {
    MessageRequest r;
    r.caption = ApplicationTitle();
    r.text = text;
    r.positioned = true;
    r.x = x;
    r.y = y;
    ShowMessageBox(r);
}

void ShowErrorBox(const std::string& message) {
    MessageRequest r;
    r.caption = ApplicationTitle();
    r.text = message;
    if (r.text.empty() || r.text.back() != '.') r.text += '.';
    r.icon = MsgIcon::Error;
    ShowMessageBox(r);
}

CursorBackend SetCursorBackend(CursorBackend backend) {
    std::swap(g_cursor, backend);
    return backend;
}

void SetScreenCursor(TCursor cursor) {
    g_screenCursor = cursor;
    if (g_cursor) g_cursor(cursor);
}

TCursor ScreenCursor() { return g_screenCursor; }

ShellBackend SetShellBackend(ShellBackend backend) {
    std::swap(g_shell, backend);
    return backend;
}

std::intptr_t ShellExecuteOpen(void*, const std::string& target) {
    return g_shell ? g_shell(target) : RunOpener(target);
}

std::intptr_t ShellResultFromOpener(bool started, int exitStatus) {
    if (!started) return 2;  // no opener on this desktop
    switch (exitStatus) {
        case 0: return 42;
        case 2: return 2;    // the target does not exist
        case 3: return 31;   // no program to open it with
        case 4: return 29;   // the program failed
        default: return 3;   // bad arguments or killed
    }
}

long CoInitialize(void*) { return g_coInit++ == 0 ? 0 : 1; }

}  // namespace win
