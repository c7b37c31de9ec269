#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "rtl/Files.h"
#include "support/TestSupport.h"

namespace {

class FilesTest : public test::TempDirTest {};

int ErrorCodeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rtl::EInOutError& e) {
        return e.ErrorCode;
    }
    return 0;
}

TEST_F(FilesTest, TypedFileCountsWholeRecordsAndAppendsAfterThem) {
    test::WriteFile("a.bin", std::string(50, 'x'));
    rtl::TFile f(24);
    f.Assign("a.bin");
    f.Reset();
    EXPECT_EQ(f.FileSize(), 2);
    char rec[24] = {1, 2, 3};
    f.Seek(f.FileSize());
    f.Write(rec);
    f.Close();
    std::string bytes = test::ReadFile("a.bin");
    ASSERT_EQ(bytes.size(), 72u);
    EXPECT_EQ(bytes[48], 1);
    EXPECT_EQ(bytes[50], 3);
}

TEST_F(FilesTest, ErrorsCarryTheRunTimeCodes) {
    rtl::TFile f(24);
    char rec[24] = {};
    f.Assign("missing.bin");
    EXPECT_EQ(ErrorCodeOf([&] { f.Reset(); }), 2);
    test::WriteFile("short.bin", std::string(30, 'x'));
    f.Assign("short.bin");
    f.Reset();
    f.Read(rec);
    EXPECT_EQ(ErrorCodeOf([&] { f.Read(rec); }), 100);  // the partial record is never read
    f.Seek(-1);
    EXPECT_EQ(ErrorCodeOf([&] { f.Read(rec); }), 100);
    f.Close();
    EXPECT_EQ(ErrorCodeOf([&] { f.Read(rec); }), 103);
    rtl::faults::FailOpen("short.bin", 5);
    EXPECT_EQ(ErrorCodeOf([&] { f.Reset(); }), 5);
}

TEST_F(FilesTest, MessagesByCode) {
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},   {3, "Invalid filename"},        {4, "Too many open files"},
        {5, "File access denied"}, {100, "Read beyond end of file"}, {101, "Disk full"},
        {106, "Invalid numeric input"}, {103, "I/O error 103"}};
    for (auto [code, text] : cases) EXPECT_EQ(rtl::EInOutError(code).what(), std::string(text));
}

TEST_F(FilesTest, TextFileLinesAndNumbers) {
    rtl::TextFile t;
    t.Assign("t.txt");
    t.Rewrite();
    t.WriteLn("one");
    t.WriteLn("  7 rest");
    t.Close();
    EXPECT_EQ(test::ReadFile("t.txt"), "one\r\n  7 rest\r\n");

    test::WriteFile("n.txt", "3\n\n  -4\r\nx9\n");
    t.Assign("n.txt");
    t.Reset();
    EXPECT_EQ(t.ReadLnInt(), 3);
    EXPECT_EQ(t.ReadLnInt(), -4);  // blank lines are skipped
    EXPECT_EQ(ErrorCodeOf([&] { t.ReadLnInt(); }), 106);
    EXPECT_EQ(t.ReadLnInt(), 0);  // at the end of the file
    EXPECT_EQ(t.ReadLn(), "");
    t.Close();

    t.Assign("t.txt");
    t.Append();
    t.WriteLn("two");
    t.Close();
    EXPECT_EQ(test::ReadFile("t.txt"), "one\r\n  7 rest\r\ntwo\r\n");
}

TEST_F(FilesTest, InjectedFaultFailsTheChosenOperationOnly) {
    rtl::faults::FailNth(2, 101);
    rtl::TextFile t;
    t.Assign("f.txt");
    t.Rewrite();  // operation 1
    t.WriteLn("x");
    EXPECT_EQ(ErrorCodeOf([&] { t.Close(); }), 101);  // the flush is operation 2
    EXPECT_EQ(test::ReadFile("f.txt"), "");
}

class HostTableTest : public test::TempDirTest {};

std::string RecordBytes(int n) {
    std::string bytes;
    for (int i = 0; i < n; ++i) bytes += std::string(24, static_cast<char>('a' + i % 26));
    return bytes;
}

// A file of records read or written in order reaches the disk in one or a
// few calls, whatever the number of records.
TEST_F(HostTableTest, RecordFilesGoToTheDiskInFewCalls) {
    const long writes = rtl::os::DiskWrites();
    rtl::TFile out(24);
    out.Assign("r.bin");
    out.Rewrite();
    const std::string bytes = RecordBytes(731);
    for (int i = 0; i < 731; ++i) out.Write(bytes.data() + i * 24);
    EXPECT_EQ(out.FileSize(), 731);  // what is gathered counts before it is written
    out.Close();
    EXPECT_EQ(rtl::os::DiskWrites() - writes, 1);
    EXPECT_EQ(test::ReadFile("r.bin"), bytes);

    const long reads = rtl::os::DiskReads();
    rtl::TFile in(24);
    in.Assign("r.bin");
    in.Reset();
    char rec[24];
    for (int i = 0; i < 731; ++i) {
        in.Read(rec);
        ASSERT_EQ(std::string(rec, 24), bytes.substr(i * 24, 24)) << i;
    }
    EXPECT_EQ(ErrorCodeOf([&] { in.Read(rec); }), 100);
    in.Close();
    EXPECT_LE(rtl::os::DiskReads() - reads, 2);
}

// Reads after writes through one file see what was written; a record
// rewritten in place, an append after a trailing partial record, a seek back.
TEST_F(HostTableTest, ReadsSeeTheWritesBeforeThem) {
    test::WriteFile("r.bin", RecordBytes(3) + "xy");
    rtl::TFile f(24);
    f.Assign("r.bin");
    f.Reset();
    char rec[24];
    f.Read(rec);  // fills the cache
    const std::string z(24, 'z');
    f.Seek(1);
    f.Write(z.data());
    f.Seek(1);
    f.Read(rec);
    EXPECT_EQ(std::string(rec, 24), z);
    f.Seek(f.FileSize());
    f.Write(z.data());
    EXPECT_EQ(f.FileSize(), 4);
    f.Seek(3);
    f.Read(rec);
    EXPECT_EQ(std::string(rec, 24), z);
    EXPECT_EQ(ErrorCodeOf([&] { f.Read(rec); }), 100);
    f.Close();
    const std::string three = RecordBytes(3);
    EXPECT_EQ(test::ReadFile("r.bin"), three.substr(0, 24) + z + three.substr(48) + z);
}

// A command that fails leaves written what it had written: a file let go
// without Close still writes out what it gathered.
TEST_F(HostTableTest, WrittenRecordsStayWrittenWhenACommandFails) {
    {
        rtl::TFile f(24);
        f.Assign("r.bin");
        f.Rewrite();
        const std::string bytes = RecordBytes(2);
        f.Write(bytes.data());
        f.Write(bytes.data() + 24);
        rtl::faults::FailNth(1, 101);
        EXPECT_EQ(ErrorCodeOf([&] { f.Close(); }), 101);
    }
    EXPECT_EQ(test::ReadFile("r.bin"), RecordBytes(2));
}

// Every call of a file counts as one step, buffered or not: the Nth fails
// alone, and the steps after it are not run.
TEST_F(HostTableTest, FaultHookFailsEachLogicalStep) {
    test::WriteFile("r.bin", RecordBytes(5));
    const std::vector<std::string> steps = {"open", "size", "seek", "read", "read", "write", "close"};
    for (std::size_t n = 1; n <= steps.size() + 1; ++n) {
        rtl::faults::Reset();
        rtl::faults::FailNth(static_cast<int>(n), 5);
        std::string failed;
        std::string at;
        try {
            rtl::TFile f(24);
            char rec[24];
            at = "open", f.Assign("r.bin"), f.Reset();
            at = "size", f.FileSize();
            at = "seek", f.Seek(3);
            at = "read", f.Read(rec);
            f.Read(rec);
            at = "write", f.Write(rec);
            at = "close", f.Close();
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, 5);
            failed = at;
        }
        if (n > steps.size()) {
            EXPECT_EQ(failed, "") << "no step left to fail";
            EXPECT_EQ(rtl::faults::Count(), static_cast<long>(steps.size()));
        } else {
            EXPECT_EQ(failed, steps[n - 1]) << "step " << n;
        }
    }
}

int MakeFifo(const char* name) { return ::mkfifo(name, 0644); }

// Only a regular file is ever opened: anything else is refused at once with
// "File access denied", for every way of opening, and nothing blocks. A
// FIFO keeps what it holds: the opens that empty a file neither empty nor
// write it.
TEST_F(HostTableTest, OnlyRegularFilesOpen) {
    ASSERT_EQ(MakeFifo("fifo.dat"), 0);
    ASSERT_EQ(::mkdir("dir.dat", 0755), 0);
    const int fifo = ::open("fifo.dat", O_RDWR | O_NONBLOCK);
    ASSERT_GE(fifo, 0);
    ASSERT_EQ(::write(fifo, "kept", 4), 4);
    for (const char* name : {"fifo.dat", "dir.dat", "/dev/null"}) {
        SCOPED_TRACE(name);
        for (auto mode : {rtl::os::Mode::Read, rtl::os::Mode::ReadWrite, rtl::os::Mode::Replace,
                          rtl::os::Mode::Append, rtl::os::Mode::CreateNew}) {
            rtl::os::File f;
            EXPECT_EQ(ErrorCodeOf([&] { rtl::os::Open(f, name, mode); }), 5);
            EXPECT_FALSE(f.IsOpen());
        }
        EXPECT_EQ(ErrorCodeOf([&] { rtl::FileExists(name); }), 5);
    }
    EXPECT_TRUE(test::Exists("dir.dat"));
    char held[8] = {};
    EXPECT_EQ(::read(fifo, held, sizeof held), 4);
    EXPECT_EQ(std::string(held), "kept");
    ::close(fifo);
}

// Records read in a run are each one step: a fault armed for any of them
// fails that record, after the ones before it came whole, as when they are
// read one by one; a file that ends early fails as a single read does.
TEST_F(HostTableTest, RecordsReadInARunFailAtTheArmedRecord) {
    const std::string bytes = RecordBytes(5);
    test::WriteFile("r.bin", bytes);
    for (int armed = 1; armed <= 6; ++armed) {
        SCOPED_TRACE(armed);
        rtl::TFile f(24);
        f.Assign("r.bin");
        f.Reset();
        const long start = rtl::faults::Count();
        rtl::faults::FailNth(armed, 5);
        std::string got(bytes.size(), '\0');
        std::size_t read = 0;
        int code = 0;
        try {
            while (read < 5) read += f.ReadRecords(got.data() + read * 24, 5 - read);
        } catch (const rtl::EInOutError& e) {
            code = e.ErrorCode;
        }
        rtl::faults::Disarm();
        EXPECT_EQ(read, armed <= 5 ? static_cast<std::size_t>(armed - 1) : 5u);
        EXPECT_EQ(code, armed <= 5 ? 5 : 0);
        EXPECT_EQ(rtl::faults::Count() - start, std::min(armed, 5));
        EXPECT_EQ(got.substr(0, read * 24), bytes.substr(0, read * 24));
    }
    test::WriteFile("short.bin", bytes.substr(0, 60));
    rtl::TFile f(24);
    f.Assign("short.bin");
    f.Reset();
    char recs[72];
    EXPECT_EQ(ErrorCodeOf([&] { f.ReadRecords(recs, 3); }), 100);
}

// The size seen at the open only saves calls: a file that another program
// makes longer after the open is still read to its new end.
TEST_F(HostTableTest, AFileGrownAfterItsOpenIsReadToItsEnd) {
    test::WriteFile("r.bin", RecordBytes(2));
    rtl::TFile records(24);
    records.Assign("r.bin");
    records.Reset();
    rtl::os::File text;
    rtl::os::Open(text, "r.bin", rtl::os::Mode::Read);
    const std::string grown = RecordBytes(4000);  // more than one cache fill
    test::WriteFile("r.bin", grown);
    EXPECT_EQ(rtl::os::ReadRest(text), grown);
    rtl::os::Close(text);
    char rec[24];
    for (int i = 0; i < 4000; ++i) {
        records.Read(rec);
        ASSERT_EQ(std::string(rec, 24), grown.substr(i * 24, 24)) << i;
    }
    EXPECT_EQ(ErrorCodeOf([&] { records.Read(rec); }), 100);
    records.Close();
}

// The existence test tells "absent" from "cannot tell"; a file created as
// new never empties one that exists.
TEST_F(HostTableTest, ExistenceAndCreationNeverGuess) {
    EXPECT_FALSE(rtl::FileExists("none.d3d"));
    EXPECT_FALSE(rtl::FileExists("nodir/none.d3d"));
    test::WriteFile("a.d3d", "old");
    EXPECT_TRUE(rtl::FileExists("a.d3d"));
    rtl::faults::FailNth(1, 5);
    EXPECT_EQ(ErrorCodeOf([] { rtl::FileExists("a.d3d"); }), 5);

    ASSERT_EQ(::symlink("a.d3d", "link.d3d"), 0);
    rtl::TFile f(24);
    for (const char* name : {"a.d3d", "link.d3d"}) {
        f.Assign(name);
        EXPECT_EQ(ErrorCodeOf([&] { f.CreateNew(); }), 5) << name;
    }
    rtl::TextFile t;
    t.Assign("a.d3d");
    EXPECT_EQ(ErrorCodeOf([&] { t.CreateNew(); }), 5);
    EXPECT_EQ(test::ReadFile("a.d3d"), "old");
}

// A replace writes the whole new contents to a scratch file of its own and
// renames it over the old one: any failing step before the rename leaves
// the old contents, and a failing sync of the folder after it the new
// ones; no step leaves a scratch file or touches a file that only looks
// like one ("s.ini.tmp" is the user's).
TEST_F(HostTableTest, ReplaceContentsIsWholeOrNothing) {
    test::WriteFile("s.ini", "old");
    test::WriteFile("s.ini.tmp", "the user's");
    const auto names = test::FolderNames();
    const long syncs = rtl::os::DiskSyncs();
    rtl::ReplaceContents("s.ini", "new contents");
    EXPECT_EQ(rtl::os::DiskSyncs() - syncs, 2);  // the file, then the folder
    const long steps = rtl::faults::Count();
    EXPECT_EQ(names, test::FolderNames());
    test::WriteFile("s.ini", "old");

    int failures = 0;
    for (int n = 1;; ++n) {
        rtl::faults::Reset();
        rtl::faults::FailNth(n, 101);
        const int code = ErrorCodeOf([] { rtl::ReplaceContents("s.ini", "new contents"); });
        rtl::faults::Disarm();
        EXPECT_EQ(names, test::FolderNames()) << "step " << n;
        EXPECT_EQ(test::ReadFile("s.ini.tmp"), "the user's");
        if (code == 0) break;
        ++failures;
        EXPECT_EQ(code, 101);
        EXPECT_EQ(test::ReadFile("s.ini"), n < steps ? "old" : "new contents") << "step " << n;
        test::WriteFile("s.ini", "old");
    }
    // Probe, create, write, sync, close, open, read back, close, rename,
    // sync the folder.
    EXPECT_EQ(failures, 10);
    EXPECT_EQ(failures, steps);
    EXPECT_EQ(test::ReadFile("s.ini"), "new contents");
}

// A link in a written file's place: the files the program rewrites whole
// (the statistics files, "frequent.txt") replace it by a file of their own;
// an append (the winners log) refuses it; a settings file follows it only
// to a file in the link's folder or below. Nothing is ever written, emptied
// or made where a link leads out of the folder, nor where it leads to
// another file of the folder.
TEST_F(HostTableTest, WrittenFilesNeverGoThroughALinkThatLeadsOut) {
    enum class After { OwnFile, Refused, LinkFollowed };
    auto rewriteText = [](const std::string& name) {
        rtl::TextFile t;
        t.Assign(name);
        t.Rewrite();
        t.WriteLn("new");
        t.Close();
    };
    auto rewriteRecords = [](const std::string& name) {
        rtl::TFile f(5);
        f.Assign(name);
        f.Rewrite();
        f.Write("new\r\n");
        f.Close();
    };
    auto append = [](const std::string& name) {
        rtl::TextFile t;
        t.Assign(name);
        t.Append();
        t.WriteLn("new");
        t.Close();
    };
    auto replace = [](const std::string& name) { rtl::ReplaceContents(name, "new\r\n"); };
    const struct {
        const char* what;
        std::function<void(const std::string&)> write;
        const char* target;  // what the link "work/f" names
        After after;
    } cases[] = {
        {"text rewrite, link out", rewriteText, "../elsewhere/mine.txt", After::OwnFile},
        {"text rewrite, absolute link out", rewriteText, "", After::OwnFile},
        {"text rewrite, dangling link out", rewriteText, "../elsewhere/new.txt", After::OwnFile},
        {"record rewrite, link to the folder's database", rewriteRecords, "draws.d3d", After::OwnFile},
        {"record rewrite, link out", rewriteRecords, "../elsewhere/mine.txt", After::OwnFile},
        {"append, link out", append, "../elsewhere/mine.txt", After::Refused},
        {"append, link in the folder", append, "draws.d3d", After::Refused},
        {"settings, link out", replace, "../elsewhere/mine.txt", After::OwnFile},
        {"settings, dangling link out", replace, "../elsewhere/new.txt", After::OwnFile},
        {"settings, link in the folder", replace, "draws.d3d", After::LinkFollowed},
        {"settings, link below the folder", replace, "sub/real.ini", After::LinkFollowed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all("work");
        std::filesystem::remove_all("elsewhere");
        ASSERT_EQ(::mkdir("work", 0755), 0);
        ASSERT_EQ(::mkdir("work/sub", 0755), 0);
        ASSERT_EQ(::mkdir("elsewhere", 0755), 0);
        test::WriteFile("elsewhere/mine.txt", "keep");
        test::WriteFile("work/draws.d3d", "keep");
        test::WriteFile("work/sub/real.ini", "keep");
        const std::string target = *c.target ? std::string(c.target) : dir + "/elsewhere/mine.txt";
        ASSERT_EQ(::symlink(target.c_str(), "work/f"), 0);
        const std::string through = "work/" + target;

        const int code = ErrorCodeOf([&] { c.write("work/f"); });
        EXPECT_EQ(code, c.after == After::Refused ? 5 : 0);
        EXPECT_EQ(test::IsLink("work/f"), c.after != After::OwnFile);
        if (c.after == After::LinkFollowed) {
            EXPECT_EQ(test::ReadFile(through), "new\r\n");
        } else {
            if (c.after == After::OwnFile) {
                EXPECT_EQ(test::ReadFile("work/f"), "new\r\n");
            }
            EXPECT_EQ(test::ReadFile("elsewhere/mine.txt"), "keep");
            EXPECT_EQ(test::ReadFile("work/draws.d3d"), "keep");
        }
        EXPECT_EQ(test::FolderNames("elsewhere"), std::vector<std::string>{"mine.txt"});
        EXPECT_EQ(test::FolderNames("work"), (std::vector<std::string>{"draws.d3d", "f", "sub"}));
    }
}

// A scratch file is always a new file of its own: the exact name only when
// nothing has it, else a fresh suffix, and whatever held the name (a file,
// a link, a dangling link) is left as it was.
TEST_F(HostTableTest, ScratchFilesTakeNoNameThatIsThere) {
    const struct {
        const char* what;
        std::function<void()> make;  // what has the name "t.dat" beforehand
        bool exact;
    } cases[] = {
        {"free, exact", [] {}, true},
        {"free, suffixed", [] {}, false},
        {"a file", [] { test::WriteFile("t.dat", "keep"); }, true},
        {"a link", [] { ASSERT_EQ(::symlink("other.txt", "t.dat"), 0); }, true},
        {"a dangling link", [] { ASSERT_EQ(::symlink("nowhere/x", "t.dat"), 0); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& n : test::FolderNames())
            if (n != "root") std::filesystem::remove_all(n);
        test::WriteFile("other.txt", "keep");
        c.make();
        struct stat st {};
        const bool taken = ::lstat("t.dat", &st) == 0;
        const bool wasLink = test::IsLink("t.dat");
        std::set<std::string> made;
        for (int i = 0; i < 3; ++i) {
            rtl::os::File f;
            const std::string name = rtl::os::CreateUnique(f, "t.dat", c.exact);
            rtl::os::Write(f, "x", 1);
            rtl::os::Close(f);
            EXPECT_EQ(name == "t.dat", c.exact && !taken && i == 0) << name;
            EXPECT_EQ(name.rfind("t.dat", 0), 0u) << name;
            EXPECT_EQ(name.size(), name == "t.dat" ? 5u : 12u) << name;
            EXPECT_FALSE(test::IsLink(name));
            EXPECT_EQ(test::ReadFile(name), "x");
            made.insert(name);
        }
        EXPECT_EQ(made.size(), 3u);
        EXPECT_EQ(test::ReadFile("other.txt"), "keep");
        EXPECT_EQ(test::IsLink("t.dat"), wasLink);
        if (taken && !wasLink) {
            EXPECT_EQ(test::ReadFile("t.dat"), "keep");
        }
        EXPECT_FALSE(test::Exists("nowhere"));
    }
}

// A lock is held on the file the name stood for at the open: once it is
// held, the name must still stand for that file, else the caller is told.
TEST_F(HostTableTest, ALockTellsWhenTheNameHasMovedOn) {
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        bool held;
    } cases[] = {
        {"nothing", [] {}, true},
        {"written to", [] { test::WriteFile("d.d3d", "longer now"); }, true},
        {"replaced by a rename", [] {
             test::WriteFile("new.d3d", "new");
             ASSERT_EQ(::rename("new.d3d", "d.d3d"), 0);
         }, false},
        {"deleted", [] { ASSERT_EQ(::unlink("d.d3d"), 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteFile("d.d3d", "old");
        rtl::os::File f;
        rtl::os::Open(f, "d.d3d", rtl::os::Mode::ReadWrite);
        c.meanwhile();
        EXPECT_EQ(rtl::os::Lock(f), c.held);
        // A size asked right after the lock is the one seen once it is held.
        if (c.held) {
            EXPECT_EQ(rtl::os::Size(f), static_cast<std::int64_t>(test::ReadFile("d.d3d").size()));
        }
        rtl::os::Close(f);
    }
}

// The listing of a folder goes through the table like every file step.
TEST_F(HostTableTest, FolderListingNamesKinds) {
    test::WriteFile("a.d3d", "");
    ASSERT_EQ(::mkdir("sub", 0755), 0);
    std::map<std::string, rtl::os::Kind> kinds;
    for (const auto& e : rtl::os::List(".")) kinds[e.name] = e.kind;
    kinds.erase("root");  // the test's virtual drive, when it was made
    EXPECT_EQ(kinds, (std::map<std::string, rtl::os::Kind>{{"a.d3d", rtl::os::Kind::File},
                                                             {"sub", rtl::os::Kind::Directory}}));
    rtl::faults::FailNth(1, 5);
    EXPECT_EQ(ErrorCodeOf([] { rtl::os::List("."); }), 5);
}

}  // namespace
