// Desktop openers planted for a test: shell scripts named xdg-open that say
// they ran, may wait at a gate the test opens, and end with a given status.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "support/TestSupport.h"

namespace test {

// A named pipe the opener reads one line from before it ends.
class OpenerGate {
public:
    explicit OpenerGate(std::string path) : path_(std::move(path)) { ::mkfifo(path_.c_str(), 0600); }
    ~OpenerGate() { Open(); }
    OpenerGate(const OpenerGate&) = delete;
    OpenerGate& operator=(const OpenerGate&) = delete;
    const std::string& Path() const { return path_; }
    // Lets a waiting opener go on; false when none came to the gate within
    // ten seconds.
    bool Open() {
        if (opened_) return true;
        for (int i = 0; i < 1000; ++i) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                opened_ = ::write(fd, "\n", 1) == 1;
                ::close(fd);
                return opened_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    std::string path_;
    bool opened_ = false;
};

// Writes folder/xdg-open: it puts its PATH into marker and its process
// number into marker + ".pid", waits at the gate when one is given, and
// exits with status.
inline void PlantOpener(const std::string& folder, const std::string& marker, int status,
                        const OpenerGate* gate = nullptr) {
    std::filesystem::create_directories(folder);
    const std::string script = folder + "/xdg-open";
    std::string text = "#!/bin/sh\nexec </dev/null >/dev/null 2>&1\nprintf '%s\\n' \"$PATH\" > '" + marker + "'\n" +
                       "echo $$ > '" + marker + ".pid'\n";
    if (gate) text += "read line < '" + gate->Path() + "'\n";
    text += "exit " + std::to_string(status) + "\n";
    WriteFile(script, text);
    ::chmod(script.c_str(), 0755);
}

// PATH for the life of the object.
class ScopedPath {
public:
    explicit ScopedPath(const std::string& path) {
        if (const char* was = std::getenv("PATH")) was_ = was;
        ::setenv("PATH", path.c_str(), 1);
    }
    ~ScopedPath() {
        if (was_) ::setenv("PATH", was_->c_str(), 1);
        else ::unsetenv("PATH");
    }
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;

private:
    std::optional<std::string> was_;
};

}  // namespace test
