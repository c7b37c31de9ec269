#include "win/Drive.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>

namespace win {
namespace {

void MakeDirs(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
    }
}

}  // namespace

std::string RootFolder() {
    if (const char* r = std::getenv("DULO3_ROOT"); r && *r) return r;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/dulo3";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "/tmp") + "/.local/share/dulo3";
}

std::string WindowsFolder() {
    std::string dir = MapPath("c:\\windows");
    MakeDirs(dir);
    return dir;
}

std::string SystemFolder() {
    std::string dir = MapPath("c:\\windows\\system32");
    MakeDirs(dir);
    return dir;
}

std::string FindNoCase(const std::string& folder, const std::string& name) {
    std::string exact = folder + "/" + name;
    struct stat st {};
    if (::stat(exact.c_str(), &st) == 0) return exact;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(d)) {
            if (::strcasecmp(e->d_name, name.c_str()) == 0) {
                std::string found = folder + "/" + e->d_name;
                ::closedir(d);
                return found;
            }
        }
        ::closedir(d);
    }
    return exact;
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
