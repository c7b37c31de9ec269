#include "win/Drive.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "rtl/Errors.h"
#include "rtl/Os.h"

namespace win {
namespace {

// The root settled for the run; empty until then. Kept here rather than in
// the environment, which the toolkit's threads may be reading.
std::string g_root;

// The root the environment gives.
std::string GivenRoot() {
    if (const char* r = std::getenv("DULO3_ROOT"); r && *r) return r;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/dulo3";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "/tmp") + "/.local/share/dulo3";
}

std::string Unusable(const std::string& root, const std::string& why) {
    return "The folder \"" + root + "\" cannot hold the program's drive: " + why +
           ". Choose another folder with DULO3_ROOT";
}

// The root as an absolute path, without "." and ".." parts or a trailing
// slash; empty when the current folder cannot be read.
std::string Absolute(const std::string& root) {
    std::filesystem::path p = root;
    if (p.is_relative()) {
        const std::string here = rtl::os::CurrentDir();
        if (here.empty()) return {};
        p = std::filesystem::path(here) / p;
    }
    std::string text = p.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::string Parent(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace

void FixRootFolder() {
    const std::string root = Absolute(GivenRoot());
    if (!root.empty()) ::setenv("DULO3_ROOT", root.c_str(), 1);
}

std::string SettleRootFolder() {
    g_root.clear();
    const std::string given = GivenRoot();
    const std::string root = Absolute(given);
    if (root.empty()) return Unusable(given, "the current folder cannot be read");

    // The folders to make, deepest first, and the one that holds them.
    std::vector<std::string> missing;
    std::string existing = root;
    rtl::os::Kind kind;
    try {
        while ((kind = rtl::os::Probe(existing)) == rtl::os::Kind::Absent) {
            missing.push_back(existing);
            existing = Parent(existing);
        }
    } catch (const rtl::EInOutError& e) {
        return Unusable(root, std::string("\"") + existing + "\" cannot be looked at (" + e.what() + ")");
    }
    if (kind != rtl::os::Kind::Directory)
        return Unusable(root, missing.empty() ? "it is not a folder" : "\"" + existing + "\" is not a folder");
    if (missing.empty()) {
        try {
            rtl::os::RequireWritable(root);
        } catch (const rtl::EInOutError& e) {
            return Unusable(root, std::string("it cannot be written (") + e.what() + ")");
        }
    }
    // Made from the top down; a failure takes back what was made before it.
    std::vector<std::string> made;
    for (auto part = missing.rbegin(); part != missing.rend(); ++part) {
        try {
            rtl::os::MkDir(*part);
            made.push_back(*part);
        } catch (const rtl::EInOutError& e) {
            const std::string why = std::string("it cannot be made (") + e.what() + ")";
            bool madeMeanwhile = false;  // by another program, since the look
            try {
                madeMeanwhile = e.ErrorCode == EEXIST && rtl::os::Probe(*part) == rtl::os::Kind::Directory;
            } catch (const rtl::EInOutError&) {
            }
            if (madeMeanwhile) continue;
            for (auto m = made.rbegin(); m != made.rend(); ++m) {
                try {
                    rtl::os::RemoveDir(*m);
                } catch (const rtl::EInOutError&) {
                    // Left behind, empty; the message still says why.
                }
            }
            return Unusable(root, why);
        }
    }
    g_root = root;
    return {};
}

std::string RootFolder() { return g_root.empty() ? GivenRoot() : g_root; }

std::string WindowsFolder() {
    std::string dir = MapPath("c:\\windows");
    rtl::os::MakeFolders(dir);
    return dir;
}

std::string SystemFolder() {
    std::string dir = MapPath("c:\\windows\\system32");
    rtl::os::MakeFolders(dir);
    return dir;
}

std::string FindNoCase(const std::string& folder, const std::string& name) {
    const std::string found = rtl::os::MatchName(folder, name);
    return folder + "/" + (found.empty() ? name : found);
}

std::string MapPath(const std::string& windowsPath) {
    if (windowsPath.size() < 2 || windowsPath[1] != ':' || (windowsPath[0] | 0x20) != 'c')
        return windowsPath;
    std::string path = RootFolder();
    std::size_t i = 2;
    while (i < windowsPath.size()) {
        while (i < windowsPath.size() && (windowsPath[i] == '\\' || windowsPath[i] == '/')) ++i;
        std::size_t end = windowsPath.find_first_of("\\/", i);
        if (end == std::string::npos) end = windowsPath.size();
        if (end > i) path = FindNoCase(path, windowsPath.substr(i, end - i));
        i = end;
    }
    return path;
}

}  // namespace win
