// The launcher every window is opened by: create with the owner, keep the
// instance in the unit's variable while it is shown modally, then clear it
// and destroy the window.
#pragma once
#include <cstddef>
#include <type_traits>

class QWidget;

namespace vcl {

// prepare, when given, sees the window before it is shown (the owner
// connecting to its signals).
template <typename Form, typename Prepare = std::nullptr_t>
void ShowModalForm(QWidget* owner, Form*& instance, const Prepare& prepare = nullptr) {
    Form dlg(owner);
    if constexpr (!std::is_same_v<Prepare, std::nullptr_t>) {
        if (prepare) prepare(dlg);
    }
    instance = &dlg;
    dlg.exec();
    instance = nullptr;
}

}  // namespace vcl
