// The launchers of the windows that draw a chart or print. Those windows
// live in a module whose bytes the program carries; the first launch loads
// it from memory, so the chart and print libraries it needs are loaded
// then, not when the program starts.
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "analysis/ChartWindows.h"
#include "analysis/Sets.h"
#include "analysis/Totgrph.h"
#include "analysis/computer.h"
#include "analysis/sums.h"
#include "rtl/Errors.h"

// The module file, as the build made it.
asm(".section .rodata\n"
    ".balign 64\n"
    "ChartWindowsModule:\n"
    ".incbin \"" CHART_WINDOWS_MODULE "\"\n"
    "ChartWindowsModuleEnd:\n"
    ".previous\n");
extern "C" const unsigned char ChartWindowsModule[];
extern "C" const unsigned char ChartWindowsModuleEnd[];

namespace {

[[noreturn]] void Fail(const std::string& why) {
    throw rtl::Exception("The chart windows cannot be loaded: " + why);
}

// An anonymous file in memory holding the module, for the loader to map.
int ModuleFile() {
    const int fd = ::memfd_create("chartwindows", MFD_CLOEXEC);
    if (fd < 0) Fail(std::strerror(errno));
    const unsigned char* p = ChartWindowsModule;
    while (p < ChartWindowsModuleEnd) {
        const ssize_t n = ::write(fd, p, static_cast<std::size_t>(ChartWindowsModuleEnd - p));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int e = errno;
            ::close(fd);
            Fail(std::strerror(e));
        }
        p += n;
    }
    return fd;
}

// Loaded once, on first use, and kept for the life of the program.
const TChartWindows& Windows() {
    static const TChartWindows* windows = [] {
        const int fd = ModuleFile();
        const std::string path = "/proc/self/fd/" + std::to_string(fd);
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ::close(fd);
        if (!module) Fail(::dlerror());
        auto entry = reinterpret_cast<const TChartWindows* (*)()>(::dlsym(module, ChartWindowsEntry));
        if (!entry) Fail(::dlerror());
        return entry();
    }();
    return *windows;
}

}  // namespace

void ShowTotalsBarGraph(QWidget* owner) { Windows().ShowTotalsBarGraph(owner); }

void ShowSumsGraph(QWidget* owner) { Windows().ShowSumsGraph(owner); }

void ShowSetsGraph(QWidget* owner) { Windows().ShowSetsGraph(owner); }

void ShowComputerChoices(QWidget* owner) { Windows().ShowComputerChoices(owner); }
