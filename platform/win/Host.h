// Host services the program calls without a window toolkit: the application
// title, message boxes, the screen cursor and COM start-up (the shell's
// "open" verb is in win/Shell.h). The window layer installs the real message
// box and cursor; tests install their own to answer boxes and read what was
// shown.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace win {

// ---- application ----
std::string& ApplicationTitle();

// ---- message boxes ----
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, YesNo };
enum MsgResult : int { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

struct MessageRequest {
    std::string caption;
    std::string text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    bool positioned = false;  // top-left corner at x, y instead of centred
    int x = 0;
    int y = 0;
    void* owner = nullptr;  // the owning window, when one is given
};

using MessageBackend = std::function<int(const MessageRequest&)>;
// Returns the backend that was installed before.
MessageBackend SetMessageBackend(MessageBackend backend);
// Shows the box and waits for the answer; without a backend answers OK/No.
int ShowMessageBox(const MessageRequest& request);

// Plain boxes of the program: caption = application title, one OK button.
void ShowMessage(const std::string& text);
void ShowMessagePos(const std::string& text, int x, int y);
// The application's default error box: error icon, OK, the message and a
// closing period.
void ShowErrorBox(const std::string& message);

// ---- the screen cursor ----
enum class TCursor { crDefault, crArrow, crHourGlass };
using CursorBackend = std::function<void(TCursor)>;
CursorBackend SetCursorBackend(CursorBackend backend);
void SetScreenCursor(TCursor cursor);
TCursor ScreenCursor();

// ---- COM ----
long CoInitialize(void* reserved);

}  // namespace win
