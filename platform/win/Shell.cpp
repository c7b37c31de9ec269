#include "win/Shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "rtl/HostCalls.h"

extern char** environ;

namespace win {
namespace {

ShellBackend g_shell;

constexpr const char* kOpener = "xdg-open";

// The absolute entries of the search path; the host's default path when
// none is set.
std::vector<std::string> AbsolutePathEntries() {
    std::string path;
    if (const char* set = std::getenv("PATH")) {
        path = set;
    } else {
        path.resize(::confstr(_CS_PATH, nullptr, 0));
        if (!path.empty()) ::confstr(_CS_PATH, path.data(), path.size());
        path.resize(std::strlen(path.c_str()));
    }
    std::vector<std::string> entries;
    std::size_t from = 0;
    for (;;) {
        const std::size_t colon = path.find(':', from);
        std::string entry = path.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
        if (!entry.empty() && entry.front() == '/') entries.push_back(std::move(entry));
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    return entries;
}

// The first executable file of that name in the entries, or empty. A look
// that fails means "not here", as in the host's own search.
std::string FindProgram(const std::vector<std::string>& entries, const char* name) {
    for (const std::string& dir : entries) {
        const std::string candidate = dir + "/" + name;
        struct stat st {};
        if (rtl::host::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            rtl::host::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// The program's environment with PATH set to the given entries.
std::vector<std::string> OpenerEnvironment(const std::vector<std::string>& entries) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "PATH=", 5) != 0) env.emplace_back(*e);
    std::string path = "PATH=";
    for (const std::string& entry : entries) path += (path.size() > 5 ? ":" : "") + entry;
    env.push_back(std::move(path));
    return env;
}

}  // namespace

std::unique_ptr<TShellOpening> TShellOpening::Start(const std::string& target) {
    std::unique_ptr<TShellOpening> opening(new TShellOpening);
    if (g_shell) {
        opening->result_ = g_shell(target);
        return opening;
    }
    const std::vector<std::string> entries = AbsolutePathEntries();
    const std::string program = FindProgram(entries, kOpener);
    std::vector<std::string> env = OpenerEnvironment(entries);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const char* argv[] = {kOpener, target.c_str(), nullptr};
    pid_t pid = -1;
    if (program.empty() ||
        ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char* const*>(argv), envp.data()) != 0) {
        opening->result_ = ShellResultFromOpener(false, 0);
        return opening;
    }
    opening->pid_ = pid;
    // The child is not reaped yet, so the number still names it. Through
    // syscall(): the C library's declaration of pidfd_open lacks C linkage
    // in some releases.
    opening->fd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    return opening;
}

TShellOpening::~TShellOpening() {
    // Reaps an opener that has ended; one still running ends on its own.
    Finished();
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::intptr_t> TShellOpening::Finished() {
    if (result_ || pid_ < 0) return result_;
    int status = 0;
    pid_t reaped = 0;
    do {
        reaped = ::waitpid(pid_, &status, WNOHANG);
    } while (reaped < 0 && errno == EINTR);
    if (reaped == 0) return std::nullopt;  // still running
    // Only a host that reaps children itself (SIGCHLD ignored) leaves no
    // status: the opener ran and nothing says it failed.
    const bool exited = reaped == pid_ && WIFEXITED(status);
    result_ = ShellResultFromOpener(true, reaped != pid_ ? 0 : exited ? WEXITSTATUS(status) : -1);
    pid_ = -1;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return result_;
}

ShellBackend SetShellBackend(ShellBackend backend) {
    std::swap(g_shell, backend);
    return backend;
}

std::intptr_t ShellResultFromOpener(bool started, int exitStatus) {
    if (!started) return 2;  // no opener on this desktop
    switch (exitStatus) {
        case 0: return 42;
        case 2: return 2;    // the target does not exist
        case 3: return 31;   // no program to open it with
        case 4: return 29;   // the program failed
        default: return 3;   // bad arguments or killed
    }
}

}  // namespace win
