#include "vcl/ButtonKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace vcl {
namespace {

bool IsPlainEnter(const QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    return enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsReadOnlyText(const QObject* o) {
    if (auto* t = qobject_cast<const QPlainTextEdit*>(o)) return t->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(o)) return t->isReadOnly();
    return false;
}

// Sees the keys that no control of the window took: a key goes to the
// focused control first and reaches the window only when left alone. A
// read-only text box would keep Enter for itself, so its keys are seen
// before it has them.
class ButtonKeys : public QObject {
public:
    explicit ButtonKeys(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) Shown();
        if (event->type() != QEvent::KeyPress || !IsPlainEnter(static_cast<QKeyEvent*>(event))) return false;
        if (watched != window_ && !IsReadOnlyText(watched)) return false;
        // The key comes from the focused control, or from the text box seen
        // before it has the key.
        QWidget* from = watched == window_ ? window_->focusWidget() : static_cast<QWidget*>(watched);
        QPushButton* button = qobject_cast<QPushButton*>(from);
        if (!button || button->window() != window_) button = DefaultButton();
        if (!button) return false;
        if (button->isEnabled()) button->click();
        return true;
    }

private:
    void Shown() {
        // Qt's styles mark the focus only once the keyboard has moved it,
        // and a window starts over each time it is shown.
        window_->setAttribute(Qt::WA_KeyboardFocusChange);
        // The window's read-only text boxes, as they are now.
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (IsReadOnlyText(w) && w->window() == window_) w->installEventFilter(this);
    }

    QPushButton* DefaultButton() const {
        for (QPushButton* b : window_->findChildren<QPushButton*>())
            if (b->isDefault() && b->window() == window_ && b->isVisible()) return b;
        return nullptr;
    }

    QWidget* window_;
};

}  // namespace

void UseButtonKeys(QWidget* window) { window->installEventFilter(new ButtonKeys(window)); }

}  // namespace vcl
