#include "rtl/Faults.h"

#include "rtl/Errors.h"

#include <strings.h>

#include <climits>
#include <map>

namespace rtl::faults {
namespace {
long g_count = 0;
long g_failAt = 0;
int g_code = 0;
std::map<std::string, int> g_openFaults;
}  // namespace

void FailNth(int n, int code) {
    g_failAt = n > 0 ? g_count + n : 0;
    g_code = code;
}

void Disarm() { g_failAt = 0; }

long Count() { return g_count; }

void Reset() {
    g_openFaults.clear();
    g_count = 0;
    g_failAt = 0;
}

void Check() {
    ++g_count;
    if (g_failAt != 0 && g_count == g_failAt) {
        g_failAt = 0;
        RaiseInOut(g_code);
    }
}

long Passable() { return g_failAt != 0 ? g_failAt - g_count - 1 : LONG_MAX; }

void Pass(long n) { g_count += n; }

void FailOpen(const std::string& name, int code) { g_openFaults[name] = code; }

void CheckOpen(const std::string& name) {
    if (g_openFaults.empty() || name.empty()) return;
    auto it = g_openFaults.find(name);
    if (it == g_openFaults.end()) {
        // A bare name stands for itself in any folder and in any letter
        // case, as the virtual drive matches names.
        const auto slash = name.find_last_of('/');
        const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
        for (auto i = g_openFaults.begin(); i != g_openFaults.end(); ++i)
            if (i->first.find_first_of("/\\") == std::string::npos && ::strcasecmp(i->first.c_str(), base.c_str()) == 0)
                it = i;
    }
    if (it != g_openFaults.end()) RaiseInOut(it->second);
}

}  // namespace rtl::faults
