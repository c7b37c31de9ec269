// The loadable module of the chart control, installed as "cfx32.ocx" in the
// system folder. Its one export, DllRegisterServer, records the control's
// registration in the virtual drive: the Windows folder's "cfx32.reg" names
// the module that registered itself. Writing it again replaces the record
// whole, so registering twice leaves one record, as a registry key would, and
// a failing disk leaves the old record rather than half of the new one.
#include <dlfcn.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "rtl/Errors.h"
#include "rtl/Files.h"
#include "win/Drive.h"

extern "C" __attribute__((visibility("default"))) std::int32_t DllRegisterServer();

namespace {

constexpr std::int32_t kOk = 0;
constexpr std::int32_t kClassError = static_cast<std::int32_t>(0x80040201u);  // SELFREG_E_CLASS

std::string ModulePath() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) == 0 || !info.dli_fname) return {};
    char buf[PATH_MAX];
    return ::realpath(info.dli_fname, buf) ? std::string(buf) : std::string(info.dli_fname);
}

}  // namespace

std::int32_t DllRegisterServer() {
    const std::string module = ModulePath();
    if (module.empty()) return kClassError;
    try {
        const std::string record = win::FindNoCase(win::WindowsFolder(), "cfx32.reg");
        rtl::ReplaceContents(record, "[cfx32.ocx]\r\nInprocServer32=" + module + "\r\n");
    } catch (const rtl::Exception&) {
        return kClassError;
    }
    return kOk;
}
