#include "win/Kernel.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <optional>

#include "rtl/Errors.h"
#include "rtl/Files.h"
#include "rtl/Os.h"
#include "win/Drive.h"

namespace win {
namespace {

constexpr const char* kSystemText = "c:\\windows\\system32";
constexpr const char* kWindowsText = "c:\\windows";

bool IsDrivePath(const std::string& p) { return p.size() >= 2 && p[1] == ':' && (p[0] | 0x20) == 'c'; }

bool Writable(const std::string& host) { return (rtl::os::ModeOf(host) & S_IWUSR) != 0; }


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

std::string FolderText(const char* text, std::size_t size) {
    const std::string t = text;
    return t.size() < size ? t : std::string();
}

// Whether the host's test finds the name of that kind; a test that fails
// reads as "not there", as the host's attribute query does.
bool Seen(const std::string& host, rtl::os::Kind kind) {
    if (host.empty()) return false;
    try {
        return rtl::os::Probe(host) == kind;
    } catch (const rtl::EInOutError&) {
        return false;
    }
}

// Writes a full copy of the open source beside the target and moves it into
// place; the temporary file, a new one of a unique name, never outlives a
// failure.
void CopyInto(rtl::os::File& in, const std::string& to, bool failIfExists) {
    const std::string folder = rtl::ExtractFileDir(to);
    rtl::os::Attributes attributes = rtl::os::Stat(in);
    // The copy keeps the source's permission bits, as the Windows copy
    // keeps the read-only attribute: a read-only source gives a read-only
    // copy, which a later copy then refuses to replace. The set-user and
    // set-group bits are not carried over.
    attributes.mode &= 0777;
    const std::string bytes = rtl::os::ReadRest(in);
    std::optional<rtl::os::File> out(std::in_place);
    const std::string temp = rtl::os::CreateUnique(
        *out, (folder.empty() ? "." : folder) + "/." + rtl::ExtractFileName(to) + ".copy");
    try {
        rtl::os::Write(*out, bytes.data(), bytes.size());
        rtl::os::SetAttributes(*out, attributes);
        rtl::os::Close(*out);
        // A link refuses an existing target, a rename replaces it in one step.
        if (failIfExists) {
            rtl::os::Link(temp, to);
            rtl::os::Remove(temp);
        } else {
            rtl::os::Rename(temp, to);
        }
    } catch (const rtl::EInOutError&) {
        out.reset();  // closed before its name goes
        rtl::DeleteFile(temp);
        throw;
    }
}

}  // namespace

std::string HostPath(const std::string& path) {
    if (path.empty()) return {};  // names nothing, not the current directory
    if (IsDrivePath(path)) {
        rtl::os::MakeFolders(RootFolder());
        return MapPath(path);
    }
    const std::string abs = !path.empty() && path[0] == '/' ? path : rtl::GetCurrentDir() + "/" + path;
    std::string rest;
    // A root that cannot be resolved is empty and matches nothing; the root
    // as given is tried first anyway.
    for (const std::string& root : {RootFolder(), rtl::os::Resolve(RootFolder())}) {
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

void DriveChDir(const std::string& dir) {
    const std::string host = HostPath(dir);
    if (host.empty()) rtl::RaiseInOut(3);
    rtl::os::ChDir(host);
}

void MkDir(const std::string& dir) {
    const std::string host = HostPath(dir);
    if (host.empty()) rtl::RaiseInOut(3);
    rtl::os::MkDir(host);
}

bool DriveDirectoryExists(const std::string& dir) { return Seen(HostPath(dir), rtl::os::Kind::Directory); }

bool DriveFileExists(const std::string& name) { return Seen(HostPath(name), rtl::os::Kind::File); }

bool CopyFile(const std::string& existing, const std::string& target, bool failIfExists) {
    const std::string from = HostPath(existing);
    const std::string to = HostPath(target);
    if (from.empty() || to.empty()) return false;
    try {
        rtl::os::File in;
        rtl::os::Open(in, from, rtl::os::Mode::Read);
        switch (rtl::os::Probe(to)) {
            case rtl::os::Kind::Absent: break;
            // Windows refuses to write over a read-only file or a folder.
            case rtl::os::Kind::File:
                if (failIfExists || !Writable(to)) return false;
                break;
            default: return false;
        }
        CopyInto(in, to, failIfExists);
        rtl::os::Close(in);
        return true;
    } catch (const rtl::EInOutError&) {
        return false;
    }
}

bool DriveDeleteFile(const std::string& name) {
    const std::string host = HostPath(name);
    if (host.empty()) return false;
    try {
        // A folder is never deleted; a read-only file neither.
        const rtl::os::Kind kind = rtl::os::Probe(host);
        if (kind == rtl::os::Kind::Directory) return false;
        if (kind == rtl::os::Kind::File && !Writable(host)) return false;
        return rtl::os::Remove(host);
    } catch (const rtl::EInOutError&) {
        return false;
    }
}

HMODULE LoadLibrary(const std::string& path) {
    std::string host = HostPath(path);
    if (host.empty()) return nullptr;
    // A name without a folder is looked for in the current directory, not
    // along the host's library path.
    if (host.find('/') == std::string::npos) host = "./" + host;
    try {
        return rtl::os::LoadModule(host);
    } catch (const rtl::EInOutError&) {
        return nullptr;
    }
}

void* GetProcAddress(HMODULE module, const char* name) {
    if (!module || !name) return nullptr;
    return rtl::os::ModuleSymbol(module, name);
}

bool FreeLibrary(HMODULE module) { return rtl::os::FreeModule(module); }

}  // namespace win
