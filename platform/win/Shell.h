// The shell's "open" verb: the desktop's opener (xdg-open) asked to show an
// address. The opener runs apart from the program and may take as long as
// it likes; nothing here waits for it.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace win {

// One opening. Results above 32 mean success; 32 or less are the shell's
// error codes (0 out of memory, 2 file not found, 3 path not found, 31 no
// association, ...).
//
// The result of an opener that runs is known once it has ended: the caller
// watches Descriptor(), which becomes readable then, and calls Finished(),
// which reaps the opener and gives the result. Where the host gives no
// descriptor the caller calls Finished() from time to time instead.
class TShellOpening {
public:
    // Opens target: a backend's answer when one is installed, else the
    // opener, looked up in the absolute entries of PATH only. An empty or
    // relative entry stands for the current folder, which may be the
    // database's, holding whatever came with it; the opener's own PATH keeps
    // the absolute entries only, for the programs it starts in turn.
    static std::unique_ptr<TShellOpening> Start(const std::string& target);

    // An opener still running is left to end on its own.
    ~TShellOpening();
    TShellOpening(const TShellOpening&) = delete;
    TShellOpening& operator=(const TShellOpening&) = delete;

    // The result once it is known (at once when no opener runs: a
    // backend's answer, or 2 when none could be started); empty while the
    // opener runs. Never waits.
    std::optional<std::intptr_t> Finished();
    // Readable once the opener has ended; -1 when no opener runs or the host
    // gives no descriptor.
    int Descriptor() const { return fd_; }
    // The running opener's process, or -1.
    pid_t Process() const { return pid_; }

private:
    TShellOpening() = default;
    pid_t pid_ = -1;
    int fd_ = -1;
    std::optional<std::intptr_t> result_;
};

// Answers every opening at once in place of the opener (tests); returns
// the backend installed before.
using ShellBackend = std::function<std::intptr_t(const std::string& target)>;
ShellBackend SetShellBackend(ShellBackend backend);

// Maps the exit status of the desktop's opener onto shell result codes.
std::intptr_t ShellResultFromOpener(bool started, int exitStatus);

}  // namespace win
