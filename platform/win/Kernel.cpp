#include "win/Kernel.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <initializer_list>

#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "rtl/Files.h"
#include "win/Drive.h"

namespace win {
namespace {

constexpr const char* kSystemText = "c:\\windows\\system32";
constexpr const char* kWindowsText = "c:\\windows";

bool IsDrivePath(const std::string& p) { return p.size() >= 2 && p[1] == ':' && (p[0] | 0x20) == 'c'; }

void MakeDirs(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
    }
}

std::string RealPath(const std::string& path) {
    char buf[PATH_MAX];
    return ::realpath(path.c_str(), buf) ? std::string(buf) : path;
}

// The rest of abs below root, when abs lies inside it.
bool Below(const std::string& abs, const std::string& root, std::string& rest) {
    if (root.empty() || abs.compare(0, root.size(), root) != 0) return false;
    if (abs.size() == root.size()) {
        rest.clear();
        return true;
    }
    if (abs[root.size()] != '/') return false;
    rest = abs.substr(root.size() + 1);
    return true;
}

std::string MatchParts(std::string path, const std::string& rest) {
    std::size_t i = 0;
    while (i < rest.size()) {
        std::size_t end = rest.find('/', i);
        if (end == std::string::npos) end = rest.size();
        if (end > i) path = FindNoCase(path, rest.substr(i, end - i));
        i = end + 1;
    }
    return path;
}

// Runs the operation past the fault hook: counted once, and failing when
// any of its names was armed with FailOpen.
void PassHook(std::initializer_list<const std::string*> names) {
    rtl::faults::Check();
    for (const std::string* n : names) rtl::faults::CheckOpen(*n);
}

bool HookFails(std::initializer_list<const std::string*> names) {
    try {
        PassHook(names);
        return false;
    } catch (const rtl::EInOutError&) {
        return true;
    }
}

std::string FolderText(const char* text, std::size_t size) {
    const std::string t = text;
    return t.size() < size ? t : std::string();
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool CopyBytes(int in, int out) {
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(in, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!WriteAll(out, chunk, static_cast<std::size_t>(n))) return false;
    }
}

// Writes a full copy of the open source beside the target and moves it into
// place; the temporary file never outlives a failure.
bool CopyInto(int in, const struct stat& source, const std::string& to, bool failIfExists) {
    std::string dir = rtl::ExtractFileDir(to);
    if (dir.empty()) dir = ".";
    std::string temp = dir + "/." + rtl::ExtractFileName(to) + ".XXXXXX";
    int out = ::mkostemp(temp.data(), O_CLOEXEC);
    if (out < 0) return false;
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    // The copy keeps the source's permission bits, as the Windows copy keeps
    // the read-only attribute: a read-only source gives a read-only copy,
    // which a later copy then refuses to replace. The set-user and
    // set-group bits are not carried over.
    bool ok = CopyBytes(in, out) && ::fchmod(out, source.st_mode & 0777) == 0 &&
              ::futimens(out, times) == 0;
    if (::close(out) != 0) ok = false;
    if (ok) {
        // link() refuses an existing target, rename() replaces it in one step.
        ok = failIfExists ? ::link(temp.c_str(), to.c_str()) == 0 : ::rename(temp.c_str(), to.c_str()) == 0;
    }
    if (!ok || failIfExists) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

std::string HostPath(const std::string& path) {
    if (path.empty()) return {};  // names nothing, not the current directory
    if (IsDrivePath(path)) {
        MakeDirs(RootFolder());
        return MapPath(path);
    }
    const std::string abs = !path.empty() && path[0] == '/' ? path : rtl::GetCurrentDir() + "/" + path;
    std::string rest;
    for (const std::string& root : {RootFolder(), RealPath(RootFolder())}) {
        if (Below(abs, root, rest)) return MatchParts(root, rest);
    }
    return path;
}

std::string GetCurrentDirectory(std::size_t size) {
    const std::string cwd = rtl::GetCurrentDir();
    return !cwd.empty() && cwd.size() < size ? cwd : std::string();
}

std::string GetSystemDirectory(std::size_t size) {
    SystemFolder();
    return FolderText(kSystemText, size);
}

std::string GetWindowsDirectory(std::size_t size) {
    WindowsFolder();
    return FolderText(kWindowsText, size);
}

void ChDir(const std::string& dir) {
    const std::string host = HostPath(dir);
    PassHook({&dir, &host});
    if (host.empty()) rtl::RaiseInOut(3);
    if (::chdir(host.c_str()) != 0) rtl::RaiseLastInOut();
}

void MkDir(const std::string& dir) {
    const std::string host = HostPath(dir);
    PassHook({&dir, &host});
    if (host.empty()) rtl::RaiseInOut(3);
    if (::mkdir(host.c_str(), 0755) != 0) rtl::RaiseLastInOut();
}

bool DirectoryExists(const std::string& dir) {
    const std::string host = HostPath(dir);
    if (host.empty() || HookFails({&dir, &host})) return false;
    struct stat st {};
    return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExists(const std::string& name) {
    const std::string host = HostPath(name);
    if (host.empty() || HookFails({&name, &host})) return false;
    struct stat st {};
    return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool CopyFile(const std::string& existing, const std::string& target, bool failIfExists) {
    const std::string from = HostPath(existing);
    const std::string to = HostPath(target);
    if (from.empty() || to.empty() || HookFails({&existing, &from, &target, &to})) return false;
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat source {};
    bool ok = ::fstat(in, &source) == 0 && S_ISREG(source.st_mode);
    if (ok) {
        struct stat old {};
        if (::stat(to.c_str(), &old) == 0) {
            // Windows refuses to write over a read-only file or a folder.
            ok = !failIfExists && S_ISREG(old.st_mode) && (old.st_mode & S_IWUSR) != 0;
        }
    }
    if (ok) ok = CopyInto(in, source, to, failIfExists);
    ::close(in);
    return ok;
}

bool DeleteFile(const std::string& name) {
    const std::string host = HostPath(name);
    if (host.empty() || HookFails({&name, &host})) return false;
    struct stat st {};
    if (::lstat(host.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0) return false;  // read-only
    return ::unlink(host.c_str()) == 0;
}

HMODULE LoadLibrary(const std::string& path) {
    std::string host = HostPath(path);
    if (host.empty() || HookFails({&path, &host})) return nullptr;
    // A name without a folder is looked for in the current directory, not
    // along the host's library path.
    if (host.find('/') == std::string::npos) host = "./" + host;
    return ::dlopen(host.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddress(HMODULE module, const char* name) {
    if (!module || !name) return nullptr;
    return ::dlsym(module, name);
}

bool FreeLibrary(HMODULE module) { return module && ::dlclose(module) == 0; }

}  // namespace win
