// The virtual drive's root, settled once at start: a relative root becomes
// absolute and stays put when the current directory moves, a missing one is
// made, and one that cannot be used is refused with a message naming it,
// with nothing made.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "rtl/Files.h"
#include "support/TestSupport.h"
#include "win/Drive.h"

namespace fs = std::filesystem;

namespace {

class DriveTest : public test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        char buf[PATH_MAX];
        ASSERT_NE(::realpath(dir.c_str(), buf), nullptr);
        real = buf;
        if (const char* x = std::getenv("XDG_DATA_HOME")) oldXdg = x;
    }
    void TearDown() override {
        if (oldXdg) {
            ::setenv("XDG_DATA_HOME", oldXdg->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        TempDirTest::TearDown();
    }
    // Every entry below the folder, as paths relative to it.
    static std::vector<std::string> Tree(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            names.push_back(fs::relative(e.path(), folder).string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string real;  // the test's folder as the current directory names it
    std::optional<std::string> oldXdg;
};

TEST_F(DriveTest, ARootIsSettledAbsoluteAndMadeWhenMissing) {
    struct Case {
        const char* given;
        const char* settled;  // below the test's folder
    };
    const Case cases[] = {
        {"drive", "/drive"},
        {"./a/../drive2/", "/drive2"},
        {"deep/er/drive", "/deep/er/drive"},
        {"root", "/root"},  // exists already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        ASSERT_EQ(::chdir(dir.c_str()), 0);
        ::setenv("DULO3_ROOT", c.given, 1);
        EXPECT_EQ(win::SettleRootFolder(), "");
        const std::string settled = real + c.settled;
        EXPECT_EQ(win::RootFolder(), settled);
        EXPECT_TRUE(fs::is_directory(settled));
        EXPECT_EQ(std::getenv("DULO3_ROOT"), std::string(c.given)) << "settling writes no environment";
        // The drive stays where it was settled when the current directory
        // moves, and the environment is not read again.
        rtl::ChDir(root);
        ::setenv("DULO3_ROOT", "elsewhere", 1);
        EXPECT_EQ(win::MapPath("c:\\dulo3vrt"), settled + "/dulo3vrt");
        EXPECT_EQ(win::WindowsFolder(), settled + "/windows");
    }
    EXPECT_FALSE(fs::exists(root + "/drive")) << "nothing made below a later current directory";
}

// The one write of the environment, at start: the root the variables give,
// absolute against the current directory of that moment.
TEST_F(DriveTest, FixingTheRootWritesItAbsoluteIntoTheEnvironment) {
    struct Case {
        const char* root;  // DULO3_ROOT, or nullptr for none
        const char* xdg;   // XDG_DATA_HOME, or nullptr for none
        std::string fixed;
    };
    const Case cases[] = {
        {"drive", nullptr, real + "/drive"},
        {"./a/../drive2/", "data", real + "/drive2"},
        {"/somewhere/else", nullptr, "/somewhere/else"},
        {nullptr, "data", real + "/data/dulo3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixed);
        ASSERT_EQ(::chdir(dir.c_str()), 0);
        for (const auto& [name, value] : {std::pair{"DULO3_ROOT", c.root}, std::pair{"XDG_DATA_HOME", c.xdg}}) {
            if (value) {
                ::setenv(name, value, 1);
            } else {
                ::unsetenv(name);
            }
        }
        win::FixRootFolder();
        ASSERT_NE(std::getenv("DULO3_ROOT"), nullptr);
        EXPECT_EQ(std::getenv("DULO3_ROOT"), c.fixed);
        rtl::ChDir(root);
        EXPECT_EQ(win::RootFolder(), c.fixed) << "a later current directory does not move it";
        EXPECT_FALSE(fs::exists(c.fixed)) << "fixing makes nothing";
    }
}

TEST_F(DriveTest, TheDefaultRootIsSettledToo) {
    ::unsetenv("DULO3_ROOT");
    ::setenv("XDG_DATA_HOME", "data", 1);
    EXPECT_EQ(win::SettleRootFolder(), "");
    EXPECT_EQ(win::RootFolder(), real + "/data/dulo3");
    EXPECT_TRUE(fs::is_directory(real + "/data/dulo3"));
}

TEST_F(DriveTest, ARootThatCannotBeUsedIsRefusedAndNothingIsMade) {
    test::WriteFile(dir + "/plain", "a file");
    struct Case {
        std::string given;
        std::string message;
    };
    const std::string tail = ". Choose another folder with DULO3_ROOT";
    // Why the host refuses a folder there, for whoever runs the test.
    const std::string refused =
        ::mkdir("/proc/dulo3-drive", 0755) == 0 ? "made" : rtl::InOutMessage(rtl::ErrnoToInOutCode(errno));
    const Case cases[] = {
        {"plain", "The folder \"" + real + "/plain\" cannot hold the program's drive: it is not a folder" + tail},
        {dir + "/plain/sub/drive", "The folder \"" + dir + "/plain/sub/drive\" cannot hold the program's drive: \"" +
                                       dir + "/plain\" is not a folder" + tail},
        // A folder even the superuser cannot make.
        {"/proc/dulo3-drive/root", "The folder \"/proc/dulo3-drive/root\" cannot hold the program's drive: "
                                   "it cannot be made (" + refused + ")" + tail},
    };
    const auto before = Tree(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        ::setenv("DULO3_ROOT", c.given.c_str(), 1);
        EXPECT_EQ(win::SettleRootFolder(), c.message);
        EXPECT_EQ(std::getenv("DULO3_ROOT"), c.given) << "the root is left as it was given";
        EXPECT_EQ(Tree(dir), before);
        EXPECT_FALSE(fs::exists("/proc/dulo3-drive"));
    }
}

// Settling goes through the host table: whichever of its steps fails (a
// look, the test that the folder may be written, a folder made), the root
// is refused with a message naming it, the variable stays as given, and
// what was made before the failure is taken back.
TEST_F(DriveTest, EveryStepOfSettlingTheRootCanFail) {
    ASSERT_EQ(::mkdir((dir + "/there").c_str(), 0755), 0);
    struct Case {
        const char* given;
        int steps;
    };
    const Case cases[] = {
        // the current folder read, three looks find nothing, one finds the
        // folder, three folders made
        {"deep/er/drive", 8},
        {"there", 3},  // the current folder read, the look, the test that it may be written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const auto before = Tree(dir);
        const std::string refusal = "The folder \"" + real + "/" + c.given + "\" cannot hold the program's drive: ";
        int failures = 0;
        for (int n = 1;; ++n) {
            ASSERT_EQ(::chdir(dir.c_str()), 0);
            ::setenv("DULO3_ROOT", c.given, 1);
            rtl::faults::Reset();
            rtl::faults::FailNth(n, rtl::faults::Error(EACCES));
            const std::string message = win::SettleRootFolder();
            rtl::faults::Disarm();
            if (message.empty()) break;
            ++failures;
            if (rtl::faults::LastFailed() == "getcwd") {
                EXPECT_EQ(message.rfind(std::string("The folder \"") + c.given + "\" cannot hold the program's drive: "
                                        "the current folder cannot be read", 0), 0u) << message;
            } else {
                EXPECT_EQ(message.rfind(refusal, 0), 0u) << "step " << n << ": " << message;
                EXPECT_NE(message.find("File access denied"), std::string::npos) << "step " << n;
            }
            EXPECT_EQ(std::getenv("DULO3_ROOT"), std::string(c.given)) << "step " << n;
            EXPECT_EQ(Tree(dir), before) << "step " << n;
        }
        EXPECT_EQ(failures, c.steps);
        EXPECT_EQ(win::RootFolder(), real + "/" + c.given);
        EXPECT_TRUE(fs::is_directory(real + "/" + c.given));
    }
}

}  // namespace
