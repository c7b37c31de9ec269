/*
 * Gives the fuzz targets one scratch folder per process, made under TMPDIR (or "/tmp") and made
 * the current directory, holding a "root" folder with "dulo3vrt" inside it, which is exported as
 * DULO3_ROOT. The helpers write input bytes to files, cut one input at NUL bytes into several file
 * contents, write a small database of good draws, remove files and start one offscreen Qt
 * application. A failure to make the folder or to write a file aborts the process, so a broken
 * harness stops the run instead of passing as a bad file.
 */
#include "FuzzSupport.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "store/Draws.h"

namespace fuzz {
namespace {
std::string g_root;
}

void EnterScratchFolder() {
    // Kept across calls so that every input a target runs shares the folder made by the first
    // call.
    static bool entered = false;
    if (entered) return;
    entered = true;
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/dulo3-fuzz-XXXXXX";
    // mkdtemp replaces the trailing "XXXXXX" in place, which is why it is given the string's own
    // buffer.
    if (!::mkdtemp(folder.data()) || ::chdir(folder.c_str()) != 0) std::abort();
    g_root = folder + "/root";
    ::mkdir(g_root.c_str(), 0777);
    ::mkdir((g_root + "/dulo3vrt").c_str(), 0777);
    ::setenv("DULO3_ROOT", g_root.c_str(), 1);
}

const std::string& Root() { return g_root; }

void WriteBytes(const std::string& name, std::string_view bytes) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
    std::fclose(f);
}

// Example with n = 3: "a\0b\0c\0d" gives "a", "b" and "c\0d", because the last part keeps any
// further NULs; "a" alone gives "a", "", "".
std::vector<std::string_view> Split(std::string_view input, std::size_t n) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < n) {
        const auto cut = input.find('\0');
        if (cut == std::string_view::npos) break;
        parts.push_back(input.substr(0, cut));
        input.remove_prefix(cut + 1);
    }
    parts.push_back(input);
    parts.resize(n);
    return parts;
}

void WriteSampleDatabase(const std::string& name) {
    // 1/5/2004 onwards, one draw a day.
    std::string bytes;
    for (int i = 0; i < 20; ++i) {
        TDrawRecord r;
        r.DrawDate = 37991 + i;
        // Three digits from the index, e.g. i = 3 gives 3, 9 and 1, so the draws differ without
        // any randomness.
        r.Digit1 = i % 10;
        r.Digit2 = i * 3 % 10;
        r.Digit3 = i * 7 % 10;
        // The record's in-memory bytes are written as they are, so the file layout is the layout
        // of TDrawRecord.
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    WriteBytes(name, bytes);
}

void RemoveFile(const std::string& name) { ::unlink(name.c_str()); }

void EnsureApplication() {
    // The lambda runs once; argc and argv are static because QApplication keeps referring to them
    // for as long as it lives.
    static QApplication* app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

}  // namespace fuzz
