#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>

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
    rtl::faults::FailOpen("short.bin", EACCES);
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

// What the host gives back when a call fails is handled as the host
// means it: a failed or empty write is an error of the close, a short
// write goes on with the rest, an interrupted call is made again, a close
// that fails is an error; the file then holds what reached the disk.
TEST_F(FilesTest, TheHostsFailuresAreHandledAsTheHostMeansThem) {
    using rtl::faults::Error;
    using rtl::faults::Short;
    const std::string text = "one\r\ntwo\r\n";
    const struct {
        const char* entry;
        rtl::faults::Fault fault;
        int code;
        const char* left;  // what the file holds afterwards
    } cases[] = {
        {"pwrite", Error(ENOSPC), 101, ""},
        {"pwrite", Error(EIO), 5, ""},
        {"pwrite", Short(0), 101, ""},  // a write that moves nothing: the disk is full
        {"pwrite", Short(4), 0, "one\r\ntwo\r\n"},
        {"pwrite", Error(EINTR), 0, "one\r\ntwo\r\n"},
        {"close", Error(EIO), 5, "one\r\ntwo\r\n"},
        {"open", Error(EINTR), 0, "one\r\ntwo\r\n"},
        {"open", Error(ENOSPC), 101, "old"},
        {"fstat", Error(EIO), 5, ""},  // the open had emptied it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.fault.error) + "/" + std::to_string(c.fault.bytes));
        test::WriteFile("f.txt", "old");
        rtl::faults::Reset();
        rtl::faults::FailCall(c.entry, c.fault, 1);
        {
            rtl::TextFile t;
            t.Assign("f.txt");
            EXPECT_EQ(ErrorCodeOf([&] {
                          t.Rewrite();
                          t.WriteLn("one");
                          t.WriteLn("two");
                          t.Close();
                      }),
                      c.code);
            EXPECT_EQ(rtl::faults::LastFailed(), c.entry);
        }
        // Nothing is written again once the file is let go.
        EXPECT_EQ(test::ReadFile("f.txt"), c.left);
    }
}

// Reads the same way: an interrupted read is made again, a failed one is
// an error, and a short one is the end of the file.
TEST_F(FilesTest, ReadsTakeTheHostsAnswerAsItIsMeant) {
    using rtl::faults::Error;
    using rtl::faults::Short;
    const std::string bytes(5 * 24, 'r');
    const struct {
        const char* entry;
        rtl::faults::Fault fault;
        int code;
    } cases[] = {
        {"pread", Error(EINTR), 0}, {"pread", Error(EIO), 5},  {"pread", Short(0), 100},
        {"pread", Short(48), 100},  {"pread", Short(119), 100}, {"pread", Short(120), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fault.error) + "/" + std::to_string(c.fault.bytes));
        test::WriteFile("r.bin", bytes);
        rtl::faults::Reset();
        rtl::TFile f(24);
        f.Assign("r.bin");
        f.Reset();
        rtl::faults::FailCall(c.entry, c.fault, 1);
        std::string got(bytes.size(), '\0');
        EXPECT_EQ(ErrorCodeOf([&] { f.ReadRecords(got.data(), 5); }), c.code);
        if (c.code == 0) {
            EXPECT_EQ(got, bytes);
        }
        EXPECT_EQ(rtl::faults::LastFailed(), c.entry);
    }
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
    try {
        rtl::TFile f(24);
        f.Assign("r.bin");
        f.Rewrite();
        const std::string bytes = RecordBytes(2);
        f.Write(bytes.data());
        f.Write(bytes.data() + 24);
        rtl::RaiseInOut(106);  // the command fails before its close
    } catch (const rtl::EInOutError&) {
    }
    EXPECT_EQ(test::ReadFile("r.bin"), RecordBytes(2));
}

// One step of the hook is one host call: the Nth call fails alone, the
// layer's operation that made it raises, and the operations after it are
// not run. Sizes, seeks and reads from the cache cost no call.
TEST_F(HostTableTest, FaultHookFailsEachHostCall) {
    test::WriteFile("r.bin", RecordBytes(5));
    const struct {
        const char* call;
        const char* raisedBy;
    } steps[] = {{"open", "open"}, {"fstat", "open"}, {"pread", "read"}, {"pwrite", "close"}, {"close", "close"}};
    const std::size_t count = std::size(steps);
    for (std::size_t n = 1; n <= count + 1; ++n) {
        rtl::faults::Reset();
        std::vector<std::string> calls;
        rtl::faults::Log(&calls);
        rtl::faults::FailNth(static_cast<long>(n), rtl::faults::Error(EACCES));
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
        if (n > count) {
            EXPECT_EQ(failed, "") << "no call left to fail";
            ASSERT_EQ(calls.size(), count);
            for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(calls[i], steps[i].call) << i;
        } else {
            EXPECT_EQ(rtl::faults::LastFailed(), steps[n - 1].call) << "call " << n;
            EXPECT_EQ(failed, steps[n - 1].raisedBy) << "call " << n;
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

// Records read in a run come in one call, and a file that ends early
// fails as a single read does.
TEST_F(HostTableTest, RecordsReadInARunComeInOneCall) {
    const std::string bytes = RecordBytes(5);
    test::WriteFile("r.bin", bytes);
    rtl::TFile f(24);
    f.Assign("r.bin");
    f.Reset();
    const long start = rtl::faults::Count();
    std::string got(bytes.size(), '\0');
    f.ReadRecords(got.data(), 5);
    EXPECT_EQ(got, bytes);
    EXPECT_EQ(rtl::faults::Count() - start, 1);
    f.Close();
    test::WriteFile("short.bin", bytes.substr(0, 60));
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
    rtl::faults::FailNth(1, rtl::faults::Error(EACCES));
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

// A replace writes the whole new contents beside the file and renames it
// over the old one: any failing step leaves the old contents and no
// scratch file; a link stays a link and its target gets the contents.
TEST_F(HostTableTest, ReplaceContentsIsWholeOrNothing) {
    test::WriteFile("s.ini", "old");
    // probe, link test, stale scratch, create, write, close, open and look
    // to read back, read, close, rename
    const std::vector<std::string> calls = {"stat", "lstat", "unlink", "open", "pwrite", "close",
                                            "open", "fstat", "pread", "close", "rename"};
    for (std::size_t n = 1; n <= calls.size() + 1; ++n) {
        SCOPED_TRACE(n);
        rtl::faults::Reset();
        std::vector<std::string> made;
        rtl::faults::Log(&made);
        rtl::faults::FailNth(static_cast<long>(n), rtl::faults::Error(ENOSPC));
        const int code = ErrorCodeOf([] { rtl::ReplaceContents("s.ini", "new contents"); });
        rtl::faults::Reset();
        EXPECT_FALSE(test::Exists("s.ini.tmp"));
        if (n > calls.size()) {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(made, calls);
            break;
        }
        EXPECT_EQ(code, 101);
        EXPECT_EQ(test::ReadFile("s.ini"), "old");
    }
    EXPECT_EQ(test::ReadFile("s.ini"), "new contents");

    ASSERT_EQ(::mkdir("real", 0755), 0);
    test::WriteFile("real/t.ini", "old");
    ASSERT_EQ(::symlink("real/t.ini", "t.ini"), 0);
    rtl::ReplaceContents("t.ini", "new");
    struct stat st {};
    ASSERT_EQ(::lstat("t.ini", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(test::ReadFile("real/t.ini"), "new");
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
    rtl::faults::FailNth(1, rtl::faults::Error(EACCES));
    EXPECT_EQ(ErrorCodeOf([] { rtl::os::List("."); }), 5);
    rtl::faults::FailCall("readdir", rtl::faults::Error(EIO), 1);  // a folder that cannot be read to its end
    EXPECT_EQ(ErrorCodeOf([] { rtl::os::List("."); }), 5);
}

}  // namespace
