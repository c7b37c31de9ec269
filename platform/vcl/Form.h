// The base of the program's dialog windows: the events the class library
// gives a form, each run inside the guard.
//
// - FormActivate runs once per showing, when the window is first shown.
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

class QKeyEvent;

namespace vcl {

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* owner = nullptr);

protected:
    virtual void FormActivate() {}
    virtual void FormKeyDown(QKeyEvent*) {}

    // Sends every key pressed in control to handler, before the control
    // handles it; the handler runs inside the guard.
    void AnswerKeys(QWidget* control, std::function<void(QKeyEvent*)> handler);
    // Places the window at the centre of its screen.
    void CenterOnScreen();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool activated_ = false;
    std::vector<std::pair<QWidget*, std::function<void(QKeyEvent*)>>> keyHandlers_;
};

}  // namespace vcl
