// The shell's "open" verb: which opener runs, what its end means, and that
// nothing waits for it or leaves it unreaped.
#include <poll.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>

#include "support/Opener.h"
#include "support/TestSupport.h"
#include "win/Shell.h"

namespace {

class ShellTest : public test::TempDirTest {
protected:
    // The result once the opener has ended, as an event loop would wait
    // for it: on the descriptor, never in Finished().
    static std::optional<std::intptr_t> WaitForEnd(win::TShellOpening& opening) {
        if (opening.Descriptor() >= 0) {
            pollfd p{opening.Descriptor(), POLLIN, 0};
            if (::poll(&p, 1, 10000) != 1) return std::nullopt;
        }
        for (int i = 0; i < 1000; ++i) {
            if (auto r = opening.Finished()) return r;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }
    // No child of the test is left, running or ended: waitpid finds none.
    static bool NoChildLeft() {
        int status = 0;
        return ::waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
    }
};

TEST_F(ShellTest, TheOpenerIsFoundInAbsolutePathEntriesOnly) {
    // An opener planted in the current folder (the database's, say), and
    // one in a relative folder under it; the desktop's own is elsewhere.
    test::PlantOpener(dir, dir + "/planted ran", 0);
    test::PlantOpener(dir + "/bin", dir + "/relative ran", 0);
    const std::string desktop = dir + "/desktop";
    test::PlantOpener(desktop, dir + "/desktop ran", 0);
    const struct {
        std::string path;
        std::intptr_t result;
        const char* childPath;  // the PATH the opener got; null: none ran
    } cases[] = {
        {":" + desktop, 42, "desktop"},
        {desktop + ":", 42, "desktop"},
        {".:bin:" + desktop + "::/usr/bin", 42, "desktop:/usr/bin"},
        {"::", 2, nullptr},
        {"bin:.", 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("PATH=" + c.path);
        for (const char* m : {"planted ran", "relative ran", "desktop ran"}) std::filesystem::remove(dir + "/" + m);
        std::optional<std::intptr_t> result;
        {
            test::ScopedPath path(c.path);
            auto opening = win::TShellOpening::Start("http://www.example.com/");
            result = WaitForEnd(*opening);
        }
        EXPECT_EQ(result, c.result);
        EXPECT_FALSE(test::Exists("planted ran"));
        EXPECT_FALSE(test::Exists("relative ran"));
        if (!c.childPath) {
            EXPECT_FALSE(test::Exists("desktop ran"));
            continue;
        }
        std::string expected = c.childPath;
        expected.replace(0, 7, desktop);
        EXPECT_EQ(test::ReadFile("desktop ran"), expected + "\n");
    }
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(ShellTest, TheOpenersEndMapsOntoTheShellsResults) {
    const struct {
        int status;
        std::intptr_t result;
    } cases[] = {{0, 42}, {1, 3}, {2, 2}, {3, 31}, {4, 29}, {255, 3}};
    test::ScopedPath path(dir + "/bin");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        test::PlantOpener(dir + "/bin", dir + "/ran", c.status);
        auto opening = win::TShellOpening::Start("http://www.example.com/");
        EXPECT_EQ(WaitForEnd(*opening), c.result);
    }
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(ShellTest, NothingWaitsForTheOpenerAndTheEndedOneIsReaped) {
    test::OpenerGate gate(dir + "/gate");
    test::PlantOpener(dir + "/bin", dir + "/ran", 4, &gate);
    test::ScopedPath path(dir + "/bin");
    auto opening = win::TShellOpening::Start("http://www.example.com/");
    // The opener cannot end before the gate opens, below: no result yet.
    const pid_t pid = opening->Process();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(opening->Finished(), std::nullopt);
    ASSERT_GE(opening->Descriptor(), 0);
    pollfd p{opening->Descriptor(), POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0) << "the descriptor is readable before the opener ended";
    EXPECT_TRUE(std::filesystem::exists("/proc/" + std::to_string(pid)));

    ASSERT_TRUE(gate.Open());
    EXPECT_EQ(WaitForEnd(*opening), 29) << "a failing opener's status comes through";
    EXPECT_EQ(opening->Process(), -1);
    EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid))) << "a zombie is left";
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(ShellTest, ABackendAnswersAtOnce) {
    std::string asked;
    const auto previous = win::SetShellBackend([&](const std::string& target) {
        asked = target;
        return std::intptr_t{31};
    });
    auto opening = win::TShellOpening::Start("http://www.example.org/");
    win::SetShellBackend(previous);
    EXPECT_EQ(opening->Finished(), 31);
    EXPECT_EQ(opening->Process(), -1);
    EXPECT_EQ(asked, "http://www.example.org/");
}

}  // namespace
