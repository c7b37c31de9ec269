/*
 * Defines each host call of the RTL_HOST_CALLS table as a wrapper. The wrapper first asks the
 * fault hook, passing the call's name and its file-naming arguments, then returns either the
 * host's result or the failure the host itself would give: -1 or null with errno set.
 */
#include "rtl/HostCalls.h"

#include <cerrno>
#include <type_traits>

#include "rtl/Faults.h"

namespace rtl::host {
namespace {

// What the host returns for a call that failed.
template <typename T>
T Failed(int error) {
    errno = error;
    if constexpr (std::is_pointer_v<T>)
        return nullptr;
    else
        return T(-1);
}

}  // namespace

#define RTL_HOST_NAMES(...) {__VA_ARGS__}
// A failing verdict that also has runs set still calls the host, so the call takes effect before
// the caller sees the failure.
#define RTL_HOST_DEFINE(name, returns, params, args, names)                            \
    returns name params {                                                              \
        const faults::Verdict hook = faults::OnCall(#name, RTL_HOST_NAMES names);      \
        if (hook.fails && !hook.runs) return Failed<returns>(hook.error);              \
        returns const result = ::name args;                                            \
        return hook.fails ? Failed<returns>(hook.error) : result;                      \
    }
RTL_HOST_CALLS(RTL_HOST_DEFINE)
#undef RTL_HOST_DEFINE
#undef RTL_HOST_NAMES

}  // namespace rtl::host
