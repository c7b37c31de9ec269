// The launcher every window is opened by: create with the owner, keep the
// instance in the unit's variable while it is shown modally, then clear it
// and destroy the window.
#pragma once
class QWidget;

namespace vcl {

template <typename Form>
void ShowModalForm(QWidget* owner, Form*& instance) {
    Form dlg(owner);
    instance = &dlg;
    dlg.exec();
    instance = nullptr;
}

}  // namespace vcl
