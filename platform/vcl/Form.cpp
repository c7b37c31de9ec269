#include "vcl/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include "vcl/ButtonKeys.h"
#include "vcl/Guard.h"

namespace vcl {

TForm::TForm(QWidget* owner) : QDialog(owner) { UseButtonKeys(this); }

void TForm::AnswerKeys(QWidget* control, std::function<void(QKeyEvent*)> handler) {
    keyHandlers_.emplace_back(control, std::move(handler));
    control->installEventFilter(this);
}

void TForm::CenterOnScreen() {
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TForm::setVisible(bool visible) {
    // The show event comes before the window is mapped; activation waits
    // until the toolkit has put the window on screen.
    QDialog::setVisible(visible);
    if (!visible || activated_ || !isVisible()) return;
    activated_ = true;
    Guard([this] { FormActivate(); });
}

void TForm::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) activated_ = false;
}

void TForm::keyPressEvent(QKeyEvent* event) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == this) Guard([&] { FormKeyDown(event); });
    if (event->key() == Qt::Key_Escape) {
        // The dialog's own Escape would close any window; only a cancel
        // button answers it, and only without modifier keys.
        if (cancelButton_ && event->modifiers() == Qt::NoModifier && cancelButton_->isVisible() &&
            cancelButton_->isEnabled())
            cancelButton_->click();
        else
            event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (auto& entry : keyHandlers_)
            if (watched == entry.first) Guard([&] { entry.second(static_cast<QKeyEvent*>(event)); });
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vcl
