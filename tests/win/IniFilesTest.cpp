// The settings file: read with the profile semantics, written whole in the
// host's profile format, and never emptied by a failing disk.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "support/TestSupport.h"
#include "win/Drive.h"
#include "win/IniFiles.h"

namespace {

class IniFilesTest : public test::TempDirTest {
protected:
    std::string Path() const { return win::WindowsFolder() + "/dulo3.ini"; }
    static std::string WriteError(win::TIniFile& ini) {
        try {
            ini.WriteInteger("Sums Analysis", "Days", 9);
        } catch (const rtl::EIniFileException& e) {
            return e.what();
        }
        return {};
    }
};

TEST_F(IniFilesTest, WritesTheProfileFormatAndReadsEitherForm) {
    test::WriteFile(Path(), "[Cumulative Totals]\nCumulative Days = 20\n[other]\r\nkey=kept\r\n");
    win::TIniFile ini("dulo3.ini");
    EXPECT_EQ(ini.ReadInteger("cumulative totals", "CUMULATIVE DAYS", 0), 20);
    EXPECT_EQ(ini.ReadString("Other", "Key", ""), "kept");
    ini.WriteInteger("Cumulative Totals", "Cumulative Days", 30);
    ini.WriteInteger("Sums Analysis", "Days", 7);
    EXPECT_EQ(test::ReadFile(Path()),
              "[Cumulative Totals]\r\nCumulative Days=30\r\n\r\n[other]\r\nkey=kept\r\n\r\n"
              "[Sums Analysis]\r\nDays=7\r\n");
    EXPECT_EQ(ini.ReadInteger("Sums Analysis", "Days", 0), 7);
}

// A full disk, or any other failing step of a write: the old file stays
// whole, no scratch file is left, and the message is the write error.
TEST_F(IniFilesTest, FailingWriteLeavesTheOldFile) {
    const std::string old = "[Cumulative Totals]\r\nCumulative Days=20\r\n";
    test::WriteFile(Path(), old);
    win::TIniFile ini("dulo3.ini");
    int failures = 0;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 100);
        rtl::faults::Reset();
        rtl::faults::FailNth(n, rtl::faults::Error(ENOSPC));
        const std::string error = WriteError(ini);
        rtl::faults::Disarm();
        EXPECT_FALSE(test::Exists(Path() + ".tmp")) << "step " << n;
        if (error.empty()) break;
        ++failures;
        EXPECT_EQ(error, "Unable to write to dulo3.ini") << "step " << n;
        EXPECT_EQ(test::ReadFile(Path()), old) << "step " << n;
    }
    // the load's five calls and the replace's eleven
    EXPECT_EQ(failures, 16);
    EXPECT_EQ(ini.ReadInteger("Cumulative Totals", "Cumulative Days", 0), 20);
    EXPECT_EQ(ini.ReadInteger("Sums Analysis", "Days", 0), 9);
}

// Each step of a read fails in turn: the read reports nothing and gives the
// default, as for a missing file, and the file is left as it is.
TEST_F(IniFilesTest, FailingReadGivesTheDefault) {
    const std::string stored = "[a]\r\nb=1\r\n";
    test::WriteFile(Path(), stored);
    win::TIniFile ini("dulo3.ini");
    for (int n = 1; n <= 5; ++n) {  // probe, open and look, read, close
        rtl::faults::Reset();
        rtl::faults::FailNth(n, rtl::faults::Error(EACCES));
        EXPECT_EQ(ini.ReadInteger("a", "b", 7), 7) << "step " << n;
    }
    rtl::faults::Reset();
    EXPECT_EQ(ini.ReadInteger("a", "b", 7), 1);
    EXPECT_EQ(test::ReadFile(Path()), stored);
}

// Something that is no file under the settings file's name is refused
// before the parser sees it: it reads as the defaults, a write to it is
// the write error, and it stays as it was.
TEST_F(IniFilesTest, FolderOrFifoNamedLikeTheFileIsRefused) {
    for (bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFO" : "folder");
        std::filesystem::remove_all(Path());
        ASSERT_EQ(fifo ? ::mkfifo(Path().c_str(), 0644) : ::mkdir(Path().c_str(), 0755), 0);
        win::TIniFile ini("dulo3.ini");
        EXPECT_EQ(ini.ReadString("a", "b", "default"), "default");
        EXPECT_EQ(WriteError(ini), "Unable to write to dulo3.ini");
        struct stat st {};
        ASSERT_EQ(::lstat(Path().c_str(), &st), 0);
        EXPECT_EQ(fifo ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode), true);
    }
}

// Without a file every key reads as its default, and the first write
// makes the file.
TEST_F(IniFilesTest, MissingFileReadsAsDefaults) {
    win::TIniFile ini("dulo3.ini");
    EXPECT_EQ(ini.ReadString("a", "b", "x"), "x");
    EXPECT_EQ(WriteError(ini), "");
    EXPECT_EQ(test::ReadFile(Path()), "[Sums Analysis]\r\nDays=9\r\n");
}

}  // namespace
