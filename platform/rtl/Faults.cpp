#include "rtl/Faults.h"

#include <strings.h>

#include <cstring>
#include <map>

namespace rtl::faults {
namespace {

struct NameFault {
    Fault fault;
    bool looksToo = true;
};

struct CallFault {
    Fault fault;
    long left = 0;
};

long g_count = 0;
long g_failAt = 0;  // the call number that fails, or 0
Fault g_nth;
std::map<std::string, CallFault> g_calls;
std::map<std::string, long> g_callCounts;
std::map<std::string, NameFault> g_names;
std::string g_lastFailed;
std::vector<std::string>* g_log = nullptr;

bool Among(const char* entry, std::initializer_list<const char*> set) {
    for (const char* s : set)
        if (std::strcmp(entry, s) == 0) return true;
    return false;
}

bool Transfers(const char* entry) { return Among(entry, {"read", "pread", "write", "pwrite"}); }

// The calls that release what they are given even when they fail (Linux
// frees the descriptor of a close that reports an error): a failure of
// theirs is reported after the host has released it, or the test would
// leak what no real failure leaks.
bool Releases(const char* entry) { return Among(entry, {"close", "closedir", "dlclose"}); }

// The calls that only look at a name: FailOpen leaves them alone.
bool LooksOnly(const char* entry) { return Among(entry, {"stat", "lstat", "fstatat", "realpath"}); }

const NameFault* Armed(const char* name) {
    if (!name || !*name) return nullptr;
    if (auto it = g_names.find(name); it != g_names.end()) return &it->second;
    const char* slash = std::strrchr(name, '/');
    const char* base = slash ? slash + 1 : name;
    for (const auto& [armed, fault] : g_names)
        if (armed.find_first_of("/\\") == std::string::npos && ::strcasecmp(armed.c_str(), base) == 0) return &fault;
    return nullptr;
}

Verdict Give(const char* entry, const Fault& f) {
    g_lastFailed = entry;
    // A short count means something only to a call that moves bytes.
    if (f.bytes >= 0 && Transfers(entry)) return {false, true, 0, f.bytes};
    return {true, Releases(entry), f.bytes >= 0 ? EIO : f.error, -1};
}

}  // namespace

void FailNth(long n, Fault f) {
    g_failAt = n > 0 ? g_count + n : 0;
    g_nth = f;
}

void FailCall(const std::string& entry, Fault f, long times) { g_calls[entry] = {f, times}; }

void FailName(const std::string& name, Fault f) { g_names[name] = {f, true}; }

void FailOpen(const std::string& name, int e) { g_names[name] = {Error(e), false}; }

void Disarm() {
    g_failAt = 0;
    g_calls.clear();
}

long Count() { return g_count; }

long CountOf(const std::string& entry) {
    auto it = g_callCounts.find(entry);
    return it == g_callCounts.end() ? 0 : it->second;
}

std::string LastFailed() { return g_lastFailed; }

void Log(std::vector<std::string>* into) { g_log = into; }

void Reset() {
    Disarm();
    g_names.clear();
    g_callCounts.clear();
    g_lastFailed.clear();
    g_log = nullptr;
    g_count = 0;
}

Verdict OnCall(const char* entry, std::initializer_list<const char*> names) {
    ++g_count;
    ++g_callCounts[entry];
    if (g_log) g_log->push_back(entry);
    if (g_failAt != 0 && g_count == g_failAt) {
        g_failAt = 0;
        return Give(entry, g_nth);
    }
    if (!g_calls.empty()) {
        if (auto it = g_calls.find(entry); it != g_calls.end() && it->second.left > 0) {
            --it->second.left;
            return Give(entry, it->second.fault);
        }
    }
    if (!g_names.empty()) {
        for (const char* name : names)
            if (const NameFault* armed = Armed(name); armed && (armed->looksToo || !LooksOnly(entry)))
                return Give(entry, armed->fault);
    }
    return {};
}

}  // namespace rtl::faults
