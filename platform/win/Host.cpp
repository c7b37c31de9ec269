/*
 * Keeps the host state behind message boxes, the screen cursor and COM start-up. Each box helper
 * fills a MessageRequest captioned with the application title and passes it through ShowMessageBox
 * to the installed backend; the cursor is remembered here and handed to its backend when one is
 * set.
 */
#include "win/Host.h"

namespace win {
namespace {
MessageBackend g_message;
CursorBackend g_cursor;
TCursor g_screenCursor = TCursor::crDefault;
int g_coInit = 0;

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
    // Without a backend, a Yes/No box answers No and any other box answers OK.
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
    // An empty message also gets the period, becoming ".".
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

// Counts calls: only the first returns 0, and every later one returns 1.
long CoInitialize(void*) { return g_coInit++ == 0 ? 0 : 1; }

}  // namespace win
