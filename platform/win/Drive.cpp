#include "win/Drive.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "rtl/Os.h"

namespace win {
namespace {

std::string Unusable(const std::string& root, const std::string& why) {
    return "The folder \"" + root + "\" cannot hold the program's drive: " + why +
           ". Choose another folder with DULO3_ROOT";
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The root as an absolute path, without "." and ".." parts or a trailing
// slash.
std::string Absolute(const std::string& root) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(root, ec);
    if (ec) return {};
    std::string text = p.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

}  // namespace

std::string SettleRootFolder() {
    const std::string given = RootFolder();
    const std::string root = Absolute(given);
    if (root.empty()) return Unusable(given, "the current folder cannot be read");

    // The folders to make, deepest first, and the one that holds them.
    std::vector<std::string> missing;
    std::string existing = root;
    struct stat st {};
    while (::stat(existing.c_str(), &st) != 0) {
        missing.push_back(existing);
        existing = std::filesystem::path(existing).parent_path().string();
    }
    if (!S_ISDIR(st.st_mode))
        return Unusable(root, missing.empty() ? "it is not a folder" : "\"" + existing + "\" is not a folder");
    if (missing.empty() && ::access(root.c_str(), W_OK | X_OK) != 0)
        return Unusable(root, std::string("it cannot be written (") + std::strerror(errno) + ")");
    // Made from the top down; a failure takes back what was made before it.
    std::vector<std::string> made;
    for (auto part = missing.rbegin(); part != missing.rend(); ++part) {
        if (::mkdir(part->c_str(), 0755) == 0) {
            made.push_back(*part);
        } else if (errno != EEXIST || !IsFolder(*part)) {
            const std::string why = std::string("it cannot be made (") + std::strerror(errno) + ")";
            for (auto m = made.rbegin(); m != made.rend(); ++m) ::rmdir(m->c_str());
            return Unusable(root, why);
        }
    }
    ::setenv("DULO3_ROOT", root.c_str(), 1);
    return {};
}

std::string RootFolder() {
    if (const char* r = std::getenv("DULO3_ROOT"); r && *r) return r;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/dulo3";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "/tmp") + "/.local/share/dulo3";
}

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
