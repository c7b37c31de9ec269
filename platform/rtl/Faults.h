// Test hook over the host table of rtl/HostCalls.h: a test makes chosen
// host calls give back what the host gives when it fails, and the layer's
// own handling of the failure runs, so every failure path can be shown
// without a broken disk.
//
// One step is one host call. Every call of the table is counted, the look-
// ups of a name included, so a sweep that fails each call of a command in
// turn reaches every call the command makes.
#pragma once
#include <cerrno>
#include <climits>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace rtl::faults {

// What a failed call gives back.
struct Fault {
    int error = EIO;  // the call returns -1 (or null) with this errno
    long bytes = -1;  // >= 0: a read or write moves at most this many bytes, no error
};
// -1 (or null) with errno e.
constexpr Fault Error(int e) { return {e, -1}; }
// A read or write that moves at most n bytes and reports no error. On any
// other call it fails with EIO.
constexpr Fault Short(long n) { return {0, n}; }

// The nth host call from now (1 = the next one), whatever its entry, fails
// once. n <= 0 disarms it.
void FailNth(long n, Fault f);
// The next `times` calls of the named entry ("pwrite", "close", ...) fail;
// then the entry works again.
void FailCall(const std::string& entry, Fault f, long times = LONG_MAX);
// Every call that names the file fails until Reset. A name without a
// folder stands for that name in any folder and letter case, as the
// virtual drive matches names.
void FailName(const std::string& name, Fault f);
// As FailName with error e, but the looks at the name (stat, lstat,
// fstatat, realpath) still work: a file that exists but cannot be opened
// or changed (read-only, locked), whoever runs the test.
void FailOpen(const std::string& name, int e);
// Stops FailNth and FailCall; FailName and FailOpen stay.
void Disarm();

// Host calls since the last Reset (or program start), and those of one
// entry.
long Count();
long CountOf(const std::string& entry);
// The entry of the call the hook failed last since the Reset, or "".
std::string LastFailed();
// While into is set, the entry of every call is appended to it.
void Log(std::vector<std::string>* into);
// Everything disarmed, the counts back to 0, no log.
void Reset();

// ---- for the table ----
// What the hook decided for one call.
struct Verdict {
    bool fails = false;
    bool runs = true;  // the host call is made, even when it then reports failure
    int error = 0;
    long bytes = -1;
    // The count a read or write passes on.
    std::size_t Cap(std::size_t n) const {
        return bytes >= 0 && static_cast<std::size_t>(bytes) < n ? static_cast<std::size_t>(bytes) : n;
    }
};
// Counts one call of entry on the given names and says whether it fails.
Verdict OnCall(const char* entry, std::initializer_list<const char*> names);

}  // namespace rtl::faults
