// What the store and the windows below the main window may do to it: write
// a status panel, set the caption, enable or disable the database menus.
#pragma once
#include <string>

class TMainWindowPort {
public:
    virtual ~TMainWindowPort() = default;
    virtual void SetStatusPanel(int index, const std::string& text) = 0;
    virtual void SetCaptionText(const std::string& caption) = 0;
    virtual void SetDatabaseMenusEnabled(bool enabled) = 0;
};

// The main window while it exists; null before and after.
extern TMainWindowPort* Form1;

// Writes a status panel of the main window, when there is one.
void SetStatusPanel(int index, const std::string& text);
