// The kernel services of the installer: paths on the virtual drive matched
// without regard to case, checked folder changes, the copy and delete that
// report instead of raising, and loadable modules.
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "rtl/Files.h"
#include "support/TestSupport.h"
#include "win/Drive.h"
#include "win/Kernel.h"

namespace fs = std::filesystem;

namespace {

class KernelTest : public test::TempDirTest {
protected:
    // Parent folders are made first so a file deep inside the drive can be placed in one call. The
    // mode is applied after the bytes are written, so a read-only mode such as 0444 does not block
    // writing the content.
    static void MakeFile(const std::string& path, const std::string& bytes, fs::perms mode = fs::perms(0644)) {
        fs::create_directories(fs::path(path).parent_path());
        test::WriteFile(path, bytes);
        fs::permissions(path, mode);
    }
    // Only the direct entries of the folder, by name, sorted so the comparison with an expected
    // list does not depend on the order the directory yields them.
    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Gives the run-time error code carried by an EInOutError, or 0 when the call returns
    // normally; any other exception passes through to the test.
    static int ErrorCodeOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const rtl::EInOutError& e) {
            return e.ErrorCode;
        }
        return 0;
    }
    // Resolves symbolic links so expectations match paths the code derives from the current
    // directory; a path that cannot be resolved comes back unchanged.
    static std::string Real(const std::string& path) {
        char buf[PATH_MAX];
        return ::realpath(path.c_str(), buf) ? buf : path;
    }
};

TEST_F(KernelTest, PathsInsideTheDriveIgnoreLetterCaseAndOutsideItKeepThem) {
    MakeFile(root + "/DULO3VRT/Dulo3.EXE", "x");
    MakeFile(dir + "/Payload.TXT", "x");

    // Each existing component is matched without regard to case, and the result carries the
    // spelling found on disk.
    EXPECT_EQ(win::HostPath("c:\\dulo3vrt\\dulo3.exe"), root + "/DULO3VRT/Dulo3.EXE");
    // Only the final component is new here; the existing DULO3VRT folder still gets its disk
    // spelling.
    EXPECT_EQ(win::HostPath("C:/Dulo3vrt/New.ini"), root + "/DULO3VRT/New.ini");  // a new name keeps its spelling
    // A host path already below root is matched the same way as a drive path.
    EXPECT_EQ(win::HostPath(root + "/dulo3vrt/DULO3.exe"), root + "/DULO3VRT/Dulo3.EXE");
    // A relative name outside the drive is returned as given, without case matching or making it
    // absolute.
    EXPECT_EQ(win::HostPath("payload.txt"), "payload.txt");  // the current directory is outside the drive
    EXPECT_EQ(win::HostPath(""), "");

    rtl::ChDir(root + "/DULO3VRT");
    // Inside the drive a relative name becomes absolute, against the resolved current directory.
    EXPECT_EQ(win::HostPath("dulo3.exe"), Real(root) + "/DULO3VRT/Dulo3.EXE");
}

TEST_F(KernelTest, TheDriveRootAndTheHostFoldersExistWhenAskedFor) {
    fs::remove_all(root);
    win::DriveChDir("c:\\");
    EXPECT_EQ(rtl::GetCurrentDir(), Real(root));

    EXPECT_EQ(win::GetSystemDirectory(144), "c:\\windows\\system32");
    // Asking for the system folder also makes it on disk.
    EXPECT_TRUE(fs::is_directory(root + "/windows/system32"));
    EXPECT_EQ(win::GetWindowsDirectory(144), "c:\\windows");
}

TEST_F(KernelTest, FolderTextsThatDoNotFitTheirBufferComeBackEmpty) {
    // 19 characters need a buffer of 20 with the terminating null.
    EXPECT_EQ(win::GetSystemDirectory(20), "c:\\windows\\system32");
    EXPECT_EQ(win::GetSystemDirectory(19), "");
    EXPECT_EQ(win::GetWindowsDirectory(10), "");
    const std::string cwd = rtl::GetCurrentDir();
    // The current directory's text fits only when the buffer also has room for the terminating
    // null.
    EXPECT_EQ(win::GetCurrentDirectory(cwd.size() + 1), cwd);
    EXPECT_EQ(win::GetCurrentDirectory(cwd.size()), "");
}

TEST_F(KernelTest, FolderChangesAndCreationRaiseTheRunTimeError) {
    MakeFile(root + "/dulo3vrt", "a file, not a folder");
    fs::create_directories(root + "/Windows");

    // A missing folder gives code 2 and an empty path code 3.
    EXPECT_EQ(ErrorCodeOf([] { win::DriveChDir("c:\\nowhere"); }), 2);
    EXPECT_EQ(ErrorCodeOf([] { win::DriveChDir(""); }), 3);
    // The file dulo3vrt is matched despite the different case, so the folder cannot be made over
    // it.
    EXPECT_NE(ErrorCodeOf([] { win::MkDir("c:\\DULO3VRT"); }), 0);  // the file's name, in another case
    // The existing Windows folder is found in another case, so making it again is refused.
    EXPECT_NE(ErrorCodeOf([] { win::MkDir("c:\\WINDOWS"); }), 0);
    EXPECT_EQ(ErrorCodeOf([] { win::MkDir("c:\\new"); }), 0);
    EXPECT_TRUE(fs::is_directory(root + "/new"));

    // The armed fault makes opening the root's host path fail with EACCES, which reaches the
    // caller as code 5.
    rtl::faults::FailOpen(win::HostPath("c:\\"), EACCES);
    EXPECT_EQ(ErrorCodeOf([] { win::DriveChDir("c:\\"); }), 5);
}

TEST_F(KernelTest, FileTestsInsideTheDriveIgnoreLetterCase) {
    MakeFile(root + "/windows/system32/MFC40.DLL", "x");
    fs::create_directories(root + "/windows/system32/oc30.dll");  // a folder is no file
    MakeFile(dir + "/Outside.txt", "x");

    // Outside the drive the case of a name counts, so only the exact spelling is found.
    EXPECT_FALSE(win::DriveFileExists("outside.txt"));
    EXPECT_TRUE(win::DriveFileExists("Outside.txt"));
    win::DriveChDir("c:\\windows\\system32");
    EXPECT_TRUE(win::DriveFileExists("mfc40.dll"));
    EXPECT_FALSE(win::DriveFileExists("oc30.dll"));
    EXPECT_TRUE(win::DriveDirectoryExists("OC30.DLL"));
    EXPECT_FALSE(win::DriveDirectoryExists("mfc40.dll"));
    EXPECT_FALSE(win::DriveFileExists("msvcrt.dll"));

    // The first faulted call inside the test fails, and the test then answers false rather than
    // raising.
    rtl::faults::FailNth(1, rtl::faults::Error(EACCES));  // a test that fails reads as missing
    EXPECT_FALSE(win::DriveFileExists("mfc40.dll"));
}

// One copy scenario: what exists before the copy, the copy's options, and whether CopyFile should
// report success.
struct CopyCase {
    const char* name;
    bool sourceThere;
    const char* oldTarget;  // nullptr: no target yet
    fs::perms targetMode;
    bool targetIsFolder;
    bool failIfExists;
    bool faultOnSource;
    bool copied;
};

TEST_F(KernelTest, CopyReplacesOrLeavesTheTargetWhole) {
    const CopyCase cases[] = {
        {"new target", true, nullptr, fs::perms(0644), false, false, false, true},
        {"replaces", true, "old", fs::perms(0644), false, false, false, true},
        {"fail if exists", true, "old", fs::perms(0644), false, true, false, false},
        {"fail if exists, none yet", true, nullptr, fs::perms(0644), false, true, false, true},
        {"source missing", false, "old", fs::perms(0644), false, false, false, false},
        {"read-only target", true, "old", fs::perms(0444), false, false, false, false},
        {"target is a folder", true, nullptr, fs::perms(0755), true, false, false, false},
        {"source cannot be opened", true, "old", fs::perms(0644), false, false, true, false},
    };
    // Each case gets its own source and target folders, so nothing left by an earlier case can
    // change a later one.
    int n = 0;
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        rtl::faults::Reset();
        const std::string src = dir + "/src" + std::to_string(n);
        const std::string dst = dir + "/dst" + std::to_string(n);
        ++n;
        fs::create_directories(src);
        fs::create_directories(dst);
        if (c.sourceThere) MakeFile(src + "/prog", "new program", fs::perms(0755));
        if (c.oldTarget) MakeFile(dst + "/prog", c.oldTarget, c.targetMode);
        if (c.targetIsFolder) fs::create_directories(dst + "/prog");
        // Only opening the source fails; the old target must survive untouched.
        if (c.faultOnSource) rtl::faults::FailOpen(src + "/prog", EACCES);

        EXPECT_EQ(win::CopyFile(src + "/prog", dst + "/prog", c.failIfExists), c.copied);
        if (c.copied) {
            EXPECT_EQ(test::ReadFile(dst + "/prog"), "new program");
            // The program stays a program, and the copy can be replaced later.
            EXPECT_EQ(fs::status(dst + "/prog").permissions(), fs::perms(0755));
        } else if (c.oldTarget) {
            EXPECT_EQ(test::ReadFile(dst + "/prog"), c.oldTarget);
        } else if (!c.targetIsFolder) {
            EXPECT_FALSE(test::Exists(dst + "/prog"));
        }
        // The target folder must hold exactly prog, or nothing; any other name would be a leftover
        // scratch file of the copy.
        const bool targetThere = c.copied || c.oldTarget || c.targetIsFolder;
        EXPECT_EQ(Names(dst), targetThere ? std::vector<std::string>{"prog"} : std::vector<std::string>{})
            << "no temporary file is left behind";
    }
}

TEST_F(KernelTest, CopyKeepsThePermissionBitsSoAReadOnlyCopyStaysInPlace) {
    struct Case {
        fs::perms source;
        fs::perms copy;
    };
    const Case cases[] = {
        {fs::perms(0755), fs::perms(0755)},
        {fs::perms(0640), fs::perms(0640)},
        {fs::perms(0444), fs::perms(0444)},  // read-only stays read-only
        {fs::perms(0555), fs::perms(0555)},
        {fs::perms(04755), fs::perms(0755)},  // no set-user bit on a copy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.source));
        fs::remove_all(dir + "/to");
        fs::create_directories(dir + "/to");
        MakeFile(dir + "/from/prog", "v1", c.source);
        EXPECT_TRUE(win::CopyFile(dir + "/from/prog", dir + "/to/prog", false));
        EXPECT_EQ(fs::status(dir + "/to/prog").permissions(), c.copy);

        // A second copy replaces a writable copy and leaves a read-only one.
        fs::permissions(dir + "/from/prog", fs::perms(0644));
        test::WriteFile(dir + "/from/prog", "v2");
        // Whether the second copy should succeed follows from the first copy's owner write bit:
        // 0444 has none, so CopyFile returns false and "v1" stays; 0755 has it, so "v2" replaces
        // it.
        const bool writable = (c.copy & fs::perms::owner_write) != fs::perms::none;
        EXPECT_EQ(win::CopyFile(dir + "/from/prog", dir + "/to/prog", false), writable);
        EXPECT_EQ(test::ReadFile(dir + "/to/prog"), writable ? "v2" : "v1");
    }
}

TEST_F(KernelTest, CopyIntoTheDriveReplacesTheFileOfAnyLetterCase) {
    MakeFile(root + "/windows/system32/CFX32.OCX", "old control");
    MakeFile(dir + "/cfx32.ocx", "new control");

    // The source name is relative to dir, the current directory; the target is a drive path in
    // lower case.
    EXPECT_TRUE(win::CopyFile("cfx32.ocx", "c:\\windows\\system32\\cfx32.ocx", false));
    // The existing upper case file is replaced in place: no second, lower case file appears beside
    // it.
    EXPECT_EQ(Names(root + "/windows/system32"), std::vector<std::string>{"CFX32.OCX"});
    EXPECT_EQ(test::ReadFile(root + "/windows/system32/CFX32.OCX"), "new control");
}

TEST_F(KernelTest, CopyOfAFileOntoItselfKeepsIt) {
    MakeFile(dir + "/same", "bytes");
    // The same file is named once relatively and once absolutely; the copy must report success
    // without truncating it.
    EXPECT_TRUE(win::CopyFile("same", dir + "/same", false));
    EXPECT_EQ(test::ReadFile(dir + "/same"), "bytes");
}

TEST_F(KernelTest, DeleteReportsWhatItCouldNotDo) {
    MakeFile(root + "/dulo3vrt/SetsCfg.ini", "x");
    MakeFile(root + "/dulo3vrt/locked.ini", "x", fs::perms(0444));
    MakeFile(root + "/dulo3vrt/armed.ini", "x");
    MakeFile(dir + "/Outside.ini", "x");

    // Outside the drive the differently cased name matches nothing, so the delete fails and the
    // real file stays.
    EXPECT_FALSE(win::DriveDeleteFile("outside.ini"));  // outside the drive, case counts
    EXPECT_TRUE(test::Exists(dir + "/Outside.ini"));

    win::DriveChDir("c:\\dulo3vrt");
    EXPECT_TRUE(win::DriveDeleteFile("setscfg.ini"));
    EXPECT_FALSE(test::Exists(root + "/dulo3vrt/SetsCfg.ini"));
    EXPECT_FALSE(win::DriveDeleteFile("setscfg.ini"));  // gone already
    // A file without write permission is refused and kept.
    EXPECT_FALSE(win::DriveDeleteFile("locked.ini"));
    EXPECT_TRUE(test::Exists(root + "/dulo3vrt/locked.ini"));
    // The fault is armed by the file's relative name, as the delete is called with it.
    rtl::faults::FailOpen("armed.ini", EACCES);
    EXPECT_FALSE(win::DriveDeleteFile("armed.ini"));
    EXPECT_TRUE(test::Exists(root + "/dulo3vrt/armed.ini"));
}

TEST_F(KernelTest, ALibraryLoadsOnlyFromAModuleFile) {
    MakeFile(root + "/windows/system32/text.ocx", "no module at all");
    // A file whose bytes are no module does not load.
    EXPECT_EQ(win::LoadLibrary("c:\\windows\\system32\\text.ocx"), nullptr);
    EXPECT_EQ(win::LoadLibrary("c:\\windows\\system32\\missing.ocx"), nullptr);

    fs::copy_file(NOENTRY_MODULE, root + "/windows/system32/noentry.ocx");
    // The file is found despite the name's different case.
    win::HMODULE lib = win::LoadLibrary("c:\\windows\\system32\\NOENTRY.ocx");
    ASSERT_NE(lib, nullptr);
    // This module exports DllCanUnloadNow but no DllRegisterServer, so the lookup tells a present
    // entry from a missing one.
    EXPECT_NE(win::GetProcAddress(lib, "DllCanUnloadNow"), nullptr);
    EXPECT_EQ(win::GetProcAddress(lib, "DllRegisterServer"), nullptr);
    EXPECT_TRUE(win::FreeLibrary(lib));
    // Freeing a null handle reports failure.
    EXPECT_FALSE(win::FreeLibrary(nullptr));
}

TEST_F(KernelTest, TheChartControlRecordsItsRegistrationInTheWindowsFolder) {
    fs::create_directories(root + "/windows/system32");
    fs::copy_file(CFX32_MODULE, root + "/windows/system32/CFX32.OCX");
    const std::string record = root + "/windows/cfx32.reg";
    // The record names the control by its resolved host path with its spelling on disk.
    const std::string expected = "[cfx32.ocx]\r\nInprocServer32=" + Real(root) + "/windows/system32/CFX32.OCX\r\n";

    for (int time = 1; time <= 2; ++time) {  // registering again leaves one record
        SCOPED_TRACE(time);
        win::HMODULE lib = win::LoadLibrary("c:\\windows\\system32\\cfx32.ocx");
        ASSERT_NE(lib, nullptr);
        auto entry = reinterpret_cast<win::DllRegisterServerProc>(win::GetProcAddress(lib, "DllRegisterServer"));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry(), win::S_OK);
        EXPECT_TRUE(win::FreeLibrary(lib));
        EXPECT_EQ(test::ReadFile(record), expected);
    }

    // A record that cannot be written is a failed registration.
    fs::remove(record);
    // A folder in the record's place makes the write fail.
    fs::create_directories(record);
    win::HMODULE lib = win::LoadLibrary("c:\\windows\\system32\\cfx32.ocx");
    ASSERT_NE(lib, nullptr);
    auto entry = reinterpret_cast<win::DllRegisterServerProc>(win::GetProcAddress(lib, "DllRegisterServer"));
    ASSERT_NE(entry, nullptr);
    // A failed registration is a negative result, not S_OK.
    EXPECT_LT(entry(), 0);
    win::FreeLibrary(lib);
}

// The module works in the program's own state of the platform layers, not
// in a copy of its own: on the root the program settled, whatever the
// environment says afterwards, and under the program's fault hook.
TEST_F(KernelTest, TheChartControlWorksOnTheProgramsDriveAndHook) {
    MakeFile(root + "/windows/system32/cfx32.ocx", test::ReadFile(CFX32_MODULE));
    // The drive is settled before the environment changes below, so the module must keep to this
    // root.
    ASSERT_EQ(win::SettleRootFolder(), "");
    ::setenv("DULO3_ROOT", (dir + "/elsewhere").c_str(), 1);
    const std::string record = root + "/windows/cfx32.reg";
    // Loads the control, runs its registration entry and frees it, giving E_FAIL when the module
    // or its entry is missing.
    const auto registerControl = [] {
        win::HMODULE lib = win::LoadLibrary("c:\\windows\\system32\\cfx32.ocx");
        if (!lib) return win::E_FAIL;
        auto entry = reinterpret_cast<win::DllRegisterServerProc>(win::GetProcAddress(lib, "DllRegisterServer"));
        const win::HRESULT result = entry ? entry() : win::E_FAIL;
        win::FreeLibrary(lib);
        return result;
    };

    EXPECT_EQ(registerControl(), win::S_OK);
    EXPECT_EQ(test::ReadFile(record), "[cfx32.ocx]\r\nInprocServer32=" + Real(root) + "/windows/system32/cfx32.ocx\r\n");
    // Nothing appears at the later environment value, so the module never settled a root of its
    // own.
    EXPECT_FALSE(fs::exists(dir + "/elsewhere"));

    test::WriteFile(record, "old record");
    // A fault armed here in the test must reach the module's writes, so its registration fails and
    // the old record stays.
    rtl::faults::FailOpen("cfx32.reg", EACCES);
    EXPECT_LT(registerControl(), 0);
    EXPECT_EQ(test::ReadFile(record), "old record");
}

}  // namespace
