#include "vcl/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

#include "vcl/Guard.h"

namespace vcl {

TForm::TForm(QWidget* owner) : QDialog(owner) {}

void TForm::AnswerKeys(QWidget* control, std::function<void(QKeyEvent*)> handler) {
    keyHandlers_.emplace_back(control, std::move(handler));
    control->installEventFilter(this);
}

void TForm::CenterOnScreen() {
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || activated_) return;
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
    QDialog::keyPressEvent(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (auto& [control, handler] : keyHandlers_)
            if (watched == control) Guard([&] { handler(static_cast<QKeyEvent*>(event)); });
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vcl
