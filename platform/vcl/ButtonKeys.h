// Enter and the focus mark of the class library's windows, one rule for
// every window of both programs:
// - Enter, alone or from the keypad, presses the push button that has the
//   focus;
// - from any other control that leaves Enter alone, and from a read-only
//   text box, it presses the window's default button (the one QPushButton::isDefault() names), when
//   the window has one that is shown; a disabled one takes the key and
//   does nothing;
// - the focused control shows its focus from the moment the window opens,
//   not only after the first Tab, so a user sees what Enter will press.
#pragma once

class QWidget;

namespace vcl {

// Applies the rule to window, for its life.
void UseButtonKeys(QWidget* window);

}  // namespace vcl
