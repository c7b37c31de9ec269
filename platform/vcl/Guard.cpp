#include "vcl/Guard.h"

#include "win/Host.h"

namespace vcl {

void ShowCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const std::exception& e) {
            win::ShowErrorBox(e.what());
        } catch (...) {
            win::ShowErrorBox("Unknown error");
        }
    } catch (...) {
        // Showing the box itself failed; nothing more can be done here.
    }
}

}  // namespace vcl
