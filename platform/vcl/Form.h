// The base of the program's dialog windows: the events the class library
// gives a form, each run inside the guard.
//
// - FormActivate runs once per showing, once the window is on screen, so an
//   error box it raises stands over the window.
// - Escape does nothing unless the form has a cancel button, which it
//   presses; no window closes on a key of its own.
// - Enter presses the focused button, else the default button, and the
//   focus shows from the start (vcl/ButtonKeys.h).
// - FormKeyDown receives the keys that reach the window itself: only while
//   no control of its own has the focus, since no window previews its
//   controls' keys.
// - AnswerKeys routes the keys of one control to a handler of its own (the
//   windows that answer F1 from named controls).
#pragma once
#include <QDialog>
#include <functional>
#include <utility>
#include <vector>

#include "vcl/Fonts.h"

class QAbstractButton;
class QKeyEvent;

namespace vcl {

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* owner = nullptr);

    void setVisible(bool visible) override;

protected:
    virtual void FormActivate() {}
    virtual void FormKeyDown(QKeyEvent*) {}

    // Sends every key pressed in control to handler, before the control
    // handles it; the handler runs inside the guard.
    void AnswerKeys(QWidget* control, std::function<void(QKeyEvent*)> handler);
    // Places the window at the centre of its screen.
    void CenterOnScreen();
    // The button Escape presses (a button of the cancel kind).
    void SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }

    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool activated_ = false;
    QAbstractButton* cancelButton_ = nullptr;
    std::vector<std::pair<QWidget*, std::function<void(QKeyEvent*)>>> keyHandlers_;
};

}  // namespace vcl
