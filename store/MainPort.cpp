/*
 * Keeps the main window pointer and forwards status panel writes to it.
 */
#include "store/MainPort.h"

TMainWindowPort* Form1 = nullptr;

void SetStatusPanel(int index, const std::string& text) {
    if (Form1) Form1->SetStatusPanel(index, text);
}
