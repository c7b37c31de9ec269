#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "rtl/Os.h"
#include "store/AddDraw.h"
#include "store/Rebuild.h"
#include "store/Winners.h"
#include "support/TestSupport.h"

namespace {

using test::Exists;
using test::Lines;
using test::ReadFile;
using test::WriteFile;

std::string Bytes(const std::vector<TDrawRecord>& records) {
    std::string out(records.size() * sizeof(TDrawRecord), '\0');
    if (!records.empty()) std::memcpy(out.data(), records.data(), out.size());
    return out;
}

std::vector<TDrawRecord> Records(const std::vector<test::Draw>& draws) {
    std::vector<TDrawRecord> out;
    for (const auto& d : draws) out.push_back(test::MakeRecord(d));
    return out;
}

// A stored database as another writer may leave it: nonzero padding.
std::vector<TDrawRecord> StoredRecords(int n) {
    auto records = Records(test::SampleDraws(n));
    for (auto& r : records) r.Padding = 0x5a5a5a5a;
    return records;
}

TDrawRecord NewDraw() {
    TDrawRecord r = test::MakeRecord({2003, 3, 7, 1, 7, 4});
    r.Padding = 12345;  // never stored
    return r;
}

TDrawRecord Stored(TDrawRecord r) {
    r.Padding = 0;
    return r;
}

class AddDrawTest : public test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        DataFileName = "draws.d3d";
    }
    // Adds 400 draws from each of two processes at once, then checks what is stored.
    void AddFromTwoProcesses(int stored);
    test::FakeMainWindow main;
};

TEST_F(AddDrawTest, AppendsOrCreatesAndResetsTheDigits) {
    for (int stored : {-1, 0, 1, 89, 730}) {  // -1: no file yet
        ::unlink(DataFileName.c_str());
        main.panels.clear();
        std::vector<TDrawRecord> old;
        if (stored >= 0) {
            old = StoredRecords(stored);
            test::WriteRecords(DataFileName, old);
        }
        const TStoreResult r = StoreDraw(NewDraw());

        auto expected = old;
        expected.push_back(Stored(NewDraw()));
        EXPECT_EQ(ReadFile(DataFileName), Bytes(expected)) << stored;
        EXPECT_EQ(r.Count(), static_cast<std::int64_t>(expected.size())) << stored;
        EXPECT_FALSE(r.CutBack) << stored;
        EXPECT_TRUE(r.ResetDigits()) << stored;
        EXPECT_EQ(main.panels[0], "Total Draws: " + std::to_string(expected.size())) << stored;
        EXPECT_EQ(main.panels[1], "Last Draw Date: 3/7/2003") << stored;
        EXPECT_FALSE(Exists(TempFileName)) << stored;
    }
}

TEST_F(AddDrawTest, DateBeforeTheLatestIsStoredLastAllTheSame) {
    test::WriteDatabase(DataFileName, test::SampleDraws(5));  // from 1 January 2001
    rtl::ShortDateFormat = "dd.mm.yyyy";
    StoreDraw(test::MakeRecord({2000, 12, 31, 0, 0, 0}));
    const auto records = test::ReadRecords(DataFileName);
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records.back().DrawDate, rtl::EncodeDate(2000, 12, 31));
    EXPECT_EQ(main.panels[1], "Last Draw Date: 31.12.2000");
}

TEST_F(AddDrawTest, FiftyByteFileGetsTheNewDrawAtByte48) {
    const auto old = StoredRecords(2);
    WriteFile(DataFileName, Bytes(old) + "\x01\x02");
    const TStoreResult r = StoreDraw(NewDraw());
    EXPECT_EQ(r.Count(), 3);
    EXPECT_EQ(ReadFile(DataFileName), Bytes(old) + Bytes({Stored(NewDraw())}));
    EXPECT_EQ(main.panels[0], "Total Draws: 3");
}

TEST_F(AddDrawTest, FullDatabaseIsCutBackToItsLatest90AndTheNewDraw) {
    const auto old = StoredRecords(MaxDraws);
    test::WriteRecords(DataFileName, old);
    const auto names = test::FolderNames();

    const TStoreResult r = StoreDraw(NewDraw());

    std::vector<TDrawRecord> expected;
    for (int i = 641; i <= 730; ++i) expected.push_back(Stored(old[i]));  // padding written as 0
    expected.push_back(Stored(NewDraw()));
    EXPECT_EQ(ReadFile(DataFileName), Bytes(expected));
    EXPECT_EQ(r.Count(), 91);
    EXPECT_TRUE(r.CutBack);
    EXPECT_FALSE(r.ResetDigits());
    EXPECT_EQ(main.panels[0], "Total Draws: 91");
    EXPECT_EQ(main.panels[1], "Last Draw Date: 3/7/2003");
    EXPECT_EQ(test::FolderNames(), names);  // "temp.dat" is gone with the rest

    // The next add appends the 92nd.
    const TDrawRecord next = test::MakeRecord({2003, 3, 8, 9, 0, 9});
    const TStoreResult r2 = StoreDraw(next);
    expected.push_back(next);
    EXPECT_EQ(ReadFile(DataFileName), Bytes(expected));
    EXPECT_EQ(r2.Count(), 92);
    EXPECT_TRUE(r2.ResetDigits());
    EXPECT_EQ(main.panels[0], "Total Draws: 92");
}

bool NameTaken(const std::string& name) {
    struct stat st {};
    return ::lstat(name.c_str(), &st) == 0;
}

// What a name holds: a link's target, or a file's bytes.
std::string HeldBy(const std::string& name) {
    if (!test::IsLink(name)) return ReadFile(name);
    char buf[4096];
    const ssize_t n = ::readlink(name.c_str(), buf, sizeof buf);
    return "link to " + std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::vector<TDrawRecord> CutBackOf(const std::vector<TDrawRecord>& old) {
    std::vector<TDrawRecord> kept;
    for (int i = 641; i <= 730; ++i) kept.push_back(Stored(old[i]));
    kept.push_back(Stored(NewDraw()));
    return kept;
}

// Whatever has the name "temp.dat" already is not the program's to remove
// or to write: the cut-back goes through a name of its own beside it and
// leaves it as it was, be it the database itself, a file left over or of
// the user's, or a symbolic or hard link to the database or another file.
TEST_F(AddDrawTest, ANameTakenByTheScratchFileIsLeftAlone) {
    const struct {
        const char* what;
        const char* database;
        int (*make)(const char* target, const char* name);  // makes "temp.dat", or null
        const char* target;
    } cases[] = {
        {"the database itself", TempFileName, nullptr, nullptr},
        {"a file of the user's", "draws.d3d", nullptr, "other.txt"},
        {"symbolic link to the database", "draws.d3d", ::symlink, "draws.d3d"},
        {"hard link to the database", "draws.d3d", ::link, "draws.d3d"},
        {"symbolic link to another file", "draws.d3d", ::symlink, "other.txt"},
        {"hard link to another file", "draws.d3d", ::link, "other.txt"},
        {"dangling symbolic link", "draws.d3d", ::symlink, "nowhere/new.txt"},
    };
    const auto old = StoredRecords(MaxDraws);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& n : test::FolderNames())
            if (n != "root") ::unlink(n.c_str());
        DataFileName = c.database;
        test::WriteRecords(DataFileName, old);
        WriteFile("other.txt", "keep");
        if (c.make) {
            ASSERT_EQ(c.make(c.target, TempFileName), 0);
        } else if (c.target) {
            WriteFile(TempFileName, "the user's");
        }
        const std::string before = HeldBy(TempFileName);
        const auto names = test::FolderNames();

        EXPECT_EQ(StoreDraw(NewDraw()).Count(), 91);
        EXPECT_EQ(ReadFile(DataFileName), Bytes(CutBackOf(old)));
        EXPECT_EQ(test::FolderNames(), names);
        if (DataFileName != TempFileName) {
            EXPECT_EQ(HeldBy(TempFileName), before);
        }
        EXPECT_EQ(ReadFile("other.txt"), "keep");
        EXPECT_FALSE(Exists("nowhere"));
    }
}

// A database that is a symbolic link is cut back in the file it points at:
// the link stays a link, and no copy of the old draws is left behind.
TEST_F(AddDrawTest, LinkedDatabaseIsCutBackInItsTarget) {
    const auto old = StoredRecords(MaxDraws);
    ASSERT_EQ(::mkdir("store", 0755), 0);
    test::WriteRecords("store/real.d3d", old);
    ASSERT_EQ(::symlink("store/real.d3d", DataFileName.c_str()), 0);
    EXPECT_EQ(StoreDraw(NewDraw()).Count(), 91);
    struct stat st {};
    ASSERT_EQ(::lstat(DataFileName.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadFile("store/real.d3d"), Bytes(CutBackOf(old)));
    EXPECT_FALSE(NameTaken(TempFileName));
    EXPECT_FALSE(NameTaken("store/temp.dat"));
}

// When the test whether the database exists cannot tell, the add stops
// with the error: it never takes the database for a new one.
TEST_F(AddDrawTest, ExistenceTestThatCannotTellStoresNothing) {
    const auto old = StoredRecords(MaxDraws);
    test::WriteRecords(DataFileName, old);
    rtl::faults::FailNth(1, rtl::faults::Error(EACCES));
    try {
        StoreDraw(NewDraw());
        ADD_FAILURE() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
    EXPECT_EQ(ReadFile(DataFileName), Bytes(old));
    EXPECT_TRUE(main.panels.empty());
}

// A database no add may grow is refused before anything is written: more
// than MaxDraws records, or a stored date no calendar holds (in an append,
// and in the records a cut-back keeps).
TEST_F(AddDrawTest, DatabaseNoAddMayGrowIsRefusedAndLeftAlone) {
    const struct {
        int stored;
        int badDate;  // record with an undecodable date, or -1
        const char* said[2];
    } cases[] = {
        {MaxDraws + 1, -1, {"holds 732 draws", "731"}},
        {20, 7, {"invalid date", "record 7"}},
        {MaxDraws - 1, MaxDraws - 2, {"invalid date", "record 729"}},
        {MaxDraws, 700, {"invalid date", "record 700"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto old = StoredRecords(c.stored);
        if (c.badDate >= 0) old[c.badDate].DrawDate = 1e300;
        test::WriteRecords(DataFileName, old);
        main.panels.clear();
        try {
            EnterDraw({2003, 3, 7, 1, 7, 4, false});
            ADD_FAILURE() << "no error";
        } catch (const rtl::EInOutError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(DataFileName), std::string::npos) << what;
            for (const char* s : c.said) EXPECT_NE(what.find(s), std::string::npos) << what;
        }
        EXPECT_EQ(ReadFile(DataFileName), Bytes(old));
        EXPECT_FALSE(Exists(TempFileName));
        EXPECT_FALSE(Exists("freq.dat"));
        EXPECT_TRUE(main.panels.empty());
    }
}

// The rebuild after a store works from the records just stored: it reads
// the disk only in the store's own opening, and writes what a rebuild from
// the disk writes.
TEST_F(AddDrawTest, EnterDrawReadsTheDatabaseOnceAndRebuildsFromWhatItStored) {
    for (int stored : {0, 1, 20, MaxDraws - 1, MaxDraws}) {
        SCOPED_TRACE(stored);
        ::unlink(DataFileName.c_str());
        if (stored > 0) test::WriteRecords(DataFileName, StoredRecords(stored));
        const long before = rtl::os::DiskReads();
        const TStoreResult r = EnterDraw({2003, 3, 7, 1, 7, 4, false});
        EXPECT_EQ(rtl::os::DiskReads() - before, stored > 0 ? 1 : 0);
        EXPECT_EQ(r.Count(), stored == MaxDraws ? 91 : stored + 1);
        EXPECT_EQ(Bytes(r.Draws), ReadFile(DataFileName));
        const auto panels = main.panels;

        std::map<std::string, std::string> fromStore;
        for (const char* f : StatisticsFiles) fromStore[f] = ReadFile(f);
        RebuildStatistics();
        for (const char* f : StatisticsFiles) {
            // Random digits: only the layout repeats.
            const bool random = std::string(f) == "oddeven.dat";
            EXPECT_EQ(random ? fromStore[f].size() : 0, random ? ReadFile(f).size() : 0);
            EXPECT_EQ(random ? "" : fromStore[f], random ? "" : ReadFile(f)) << f;
        }
        EXPECT_EQ(panels, main.panels);
        EXPECT_EQ(TotalDraws, r.Count());
    }
}

// Whether a call of the entry went through in the run just made.
bool WentThrough(const char* entry) {
    return rtl::faults::CountOf(entry) > (rtl::faults::LastFailed() == entry ? 1 : 0);
}

// Every host call of an add is made to fail in turn: the database is then
// the old file or the new one, whole, and never missing. It is the new one
// exactly when the call that puts the draw on the disk went through (the
// append's write; the cut-back's rename, which only the folder's sync
// follows), so a cut-back failing before it leaves the old 731 records,
// and no scratch file stays.
TEST_F(AddDrawTest, FailureAtAnyStepLeavesTheOldOrTheNewDatabase) {
    for (int stored : {MaxDraws, MaxDraws - 1, 0}) {
        SCOPED_TRACE(std::to_string(stored) + " records");
        const auto old = StoredRecords(stored);
        auto expectedNew = std::vector<TDrawRecord>();
        if (stored == MaxDraws)
            for (int i = 641; i <= 730; ++i) expectedNew.push_back(Stored(old[i]));
        else
            expectedNew = old;
        expectedNew.push_back(Stored(NewDraw()));
        const char* storing = stored == MaxDraws ? "rename" : "pwrite";

        auto prepare = [&] {
            test::WriteRecords(DataFileName, old);
            ::unlink(TempFileName);
            main.panels.clear();
            rtl::faults::Reset();
        };
        prepare();
        std::vector<std::string> calls;
        rtl::faults::Log(&calls);
        StoreDraw(NewDraw());
        if (stored == MaxDraws) {
            // Existence test, the database opened and looked at, held and
            // its name checked, its own name looked up, scratch file made,
            // the 90 records read in one call and the 91 written in one and
            // synced, closed, renamed over the database, the folder synced,
            // the old database let go.
            EXPECT_EQ(calls, (std::vector<std::string>{"stat", "open", "fstat", "flock", "fstat", "stat", "stat",
                                                       "lstat", "open", "pread", "pwrite", "fsync", "close",
                                                       "rename", "open", "fsync", "close", "close"}));
        }

        std::size_t failures = 0;
        for (std::size_t n = 1; n <= calls.size(); ++n) {
            SCOPED_TRACE("call " + std::to_string(n) + " (" + calls[n - 1] + ")");
            prepare();
            const rtl::faults::Fault fault = rtl::faults::Error(n % 2 ? ENOSPC : EACCES);
            rtl::faults::FailNth(static_cast<long>(n), fault);
            bool failed = false;
            try {
                StoreDraw(NewDraw());
            } catch (const rtl::EInOutError& e) {
                failed = true;
                EXPECT_EQ(e.ErrorCode, n % 2 ? 101 : 5);
            }
            ASSERT_TRUE(Exists(DataFileName));
            EXPECT_FALSE(Exists(TempFileName));
            const bool stores = !failed || WentThrough(storing);
            EXPECT_EQ(ReadFile(DataFileName), Bytes(stores ? expectedNew : old));
            EXPECT_EQ(main.panels.empty(), failed);
            failures += failed;
        }
        if (stored == MaxDraws) {
            // All but the two closes after the rename, which report
            // nothing: the folder's, and the old database's.
            EXPECT_EQ(failures, calls.size() - 2);
        }
    }
}

TEST_F(AddDrawTest, ScratchFileThatCannotBeCreatedLeavesTheDatabase) {
    const auto old = StoredRecords(MaxDraws);
    test::WriteRecords(DataFileName, old);
    rtl::faults::FailOpen(TempFileName, EACCES);
    EXPECT_THROW(StoreDraw(NewDraw()), rtl::EInOutError);
    EXPECT_EQ(ReadFile(DataFileName), Bytes(old));
}

TEST_F(AddDrawTest, EnterDrawChecksStoresThenRebuilds) {
    test::WriteDatabase(DataFileName, test::SampleDraws(20));
    WriteFile("hot.dat", Lines({"4  1  7", "0  0  0", "0  0  0", "0  0  0", "0  0  0"}));
    win::SetScreenCursor(win::TCursor::crHourGlass);
    int calls = 0;
    bool rebuiltBefore = true;
    const TStoreResult r = EnterDraw({2003, 3, 7, 1, 7, 4, true}, [&](const TStoreResult& s) {
        ++calls;
        rebuiltBefore = Exists("freq.dat");
        EXPECT_EQ(s.Count(), 21);
        EXPECT_EQ(test::ReadRecords(DataFileName).size(), 21u);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(rebuiltBefore);
    EXPECT_EQ(r.Count(), 21);
    EXPECT_TRUE(r.ResetDigits());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "W I N N E R\r\nHot Category: 4  1  7");
    EXPECT_EQ(ReadFile(WinnersLogName),
              Lines({"Log began on: 3/7/2003",
                     "3/7/2003[Dulo3 Picked: 4  1  7] [Actual: 174] Hot Category draws.d3d"}));
    // The rebuild ran over the 21 draws now stored.
    EXPECT_TRUE(Exists("freq.dat"));
    EXPECT_EQ(TotalDraws, 21);
    EXPECT_NE(ReadFile("hot.dat"), Lines({"4  1  7", "0  0  0", "0  0  0", "0  0  0", "0  0  0"}));
    EXPECT_EQ(win::ScreenCursor(), win::TCursor::crArrow);
    const auto records = test::ReadRecords(DataFileName);
    ASSERT_EQ(records.size(), 21u);
    EXPECT_EQ(records.back().DrawDate, rtl::EncodeDate(2003, 3, 7));
    EXPECT_EQ(records.back().Digit1, 1);
    EXPECT_EQ(records.back().Digit2, 7);
    EXPECT_EQ(records.back().Digit3, 4);
}

TEST_F(AddDrawTest, EnterDrawWithoutNotifyComparesNothing) {
    WriteFile("hot.dat", Lines({"4  1  7", "0  0  0", "0  0  0", "0  0  0", "0  0  0"}));
    const TStoreResult r = EnterDraw({2003, 3, 7, 1, 7, 4, false});
    EXPECT_EQ(r.Count(), 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(Exists(WinnersLogName));
    EXPECT_EQ(main.panels[0], "Total Draws: 1");
}

TEST_F(AddDrawTest, WinnerCheckErrorStoresNothing) {
    const auto old = StoredRecords(30);
    test::WriteRecords(DataFileName, old);
    WriteFile("pr.dat", Lines({"1  7  4", "0  0  0", "0  0  0"}));
    bool stored = false;
    EXPECT_THROW(EnterDraw({2003, 3, 7, 1, 7, 4, true}, [&](const TStoreResult&) { stored = true; }),
                 rtl::EConvertError);
    EXPECT_FALSE(stored);
    EXPECT_EQ(ReadFile(DataFileName), Bytes(old));
    EXPECT_FALSE(Exists("freq.dat"));
    EXPECT_EQ(messages.shown.size(), 1u);  // the pick before the bad one
    EXPECT_TRUE(main.panels.empty());
}

// What is stored is on the disk before the store returns: the database
// after an append or a correction, the new file and its folder entry for
// a first draw, the scratch copy and the folder after a cut-back, and a
// failing sync is the store's failure. The statistics files are not synced.
TEST_F(AddDrawTest, WhatIsStoredIsSyncedBeforeTheStoreReturns) {
    const struct {
        const char* what;
        int stored;  // -1: no database yet
        std::function<void()> run;
        long syncs;
    } cases[] = {
        {"append", 20, [] { StoreDraw(NewDraw()); }, 1},
        {"first draw", -1, [] { StoreDraw(NewDraw()); }, 2},
        {"cut-back", MaxDraws, [] { StoreDraw(NewDraw()); }, 2},
        {"correction", 20, [] { RewriteDraw(3, NewDraw()); }, 1},
        {"rebuild", 20, [] { RebuildStatistics(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(DataFileName.c_str());
        if (c.stored >= 0) test::WriteRecords(DataFileName, StoredRecords(c.stored));
        rtl::faults::Reset();
        c.run();
        EXPECT_EQ(rtl::faults::CountOf("fsync"), c.syncs);
    }
}

// Two processes add 400 draws each to one database at once, across
// cut-backs, from a database of 700 draws or from none (both may then make
// it). Every draw of each ends up stored once, in its order: the database
// is what one process adding the 800 draws in some interleaving would leave.
TEST_F(AddDrawTest, TwoInstancesAddingAtOnceLoseNoDraw) {
    for (int stored : {700, -1}) {
        SCOPED_TRACE(stored);
        ::unlink(DataFileName.c_str());
        if (stored >= 0) test::WriteRecords(DataFileName, StoredRecords(stored));
        AddFromTwoProcesses(stored);
    }
}

void AddDrawTest::AddFromTwoProcesses(int stored) {
    constexpr int kEach = 400;
    const int have = std::max(stored, 0);
    const auto initial = stored >= 0 ? test::ReadRecords(DataFileName) : std::vector<TDrawRecord>();
    const double base = rtl::EncodeDate(2010, 1, 1);
    auto draw = [base](int who, int i) {
        TDrawRecord r;
        r.DrawDate = base + who * 1000 + i;
        r.Digit1 = who;
        r.Digit2 = i % 10;
        return r;
    };
    pid_t kids[2];
    for (int who = 0; who < 2; ++who) {
        kids[who] = ::fork();
        ASSERT_GE(kids[who], 0);
        if (kids[who] == 0) {
            int code = 0;
            try {
                for (int i = 0; i < kEach; ++i) StoreDraw(draw(who, i));
            } catch (...) {
                code = 1;
            }
            ::_exit(code);
        }
    }
    for (pid_t kid : kids) {
        int status = 0;
        ASSERT_EQ(::waitpid(kid, &status, 0), kid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    std::int64_t count = have;
    for (int n = 0; n < 2 * kEach; ++n) count = count == MaxDraws ? CutBackKept + 1 : count + 1;
    const auto now = test::ReadRecords(DataFileName);
    ASSERT_EQ(static_cast<std::int64_t>(now.size()), count);
    // The stored draws that are left come first, the latest of them last.
    std::size_t k = 0;
    while (k < now.size() && now[k].DrawDate < base) ++k;
    for (std::size_t j = 0; j < k; ++j)
        EXPECT_EQ(now[j].DrawDate, initial[have - k + j].DrawDate) << j;
    // Then each process's draws, its latest ones, each once and in its
    // order, with no gap.
    int next[2] = {-1, -1};
    for (std::size_t j = k; j < now.size(); ++j) {
        const int who = now[j].Digit1;
        ASSERT_TRUE(who == 0 || who == 1) << j;
        const int i = static_cast<int>(now[j].DrawDate - base) - who * 1000;
        if (next[who] >= 0) {
            EXPECT_EQ(i, next[who]) << "record " << j;
        }
        next[who] = i + 1;
    }
    // A process whose draws all came before the last cut-back's window has
    // none left; any other has its latest.
    for (int who : {0, 1}) EXPECT_TRUE(next[who] == kEach || next[who] == -1) << who << ": " << next[who];
    EXPECT_NE(next[0] + next[1], -2);
}

// Whether process pid waits for a lock (the kernel's table of locks shows
// its waiters behind "->").
bool WaitsForALock(pid_t pid) {
    std::ifstream locks("/proc/locks");
    std::string line;
    const std::string id = std::string(" ").append(std::to_string(pid)).append(" ");
    while (std::getline(locks, line))
        if (line.find("->") != std::string::npos && line.find(id) != std::string::npos) return true;
    return false;
}

// A change of the database waits while another process holds it; when
// that process has meanwhile renamed a new file over the database (as a
// cut-back does), the change is made to the new file, and the old one,
// which no name stands for any more, is left as it was.
TEST_F(AddDrawTest, AChangeWaitsItsTurnAndActsOnTheFileTheNameHoldsThen) {
    const auto old = StoredRecords(50);
    auto replacement = [](int n) {
        auto r = Records(test::SampleDraws(n));
        for (auto& rec : r) rec.Digit3 = 9;
        return r;
    };
    auto corrected = replacement(20);
    corrected[3] = Stored(NewDraw());
    auto appended = replacement(20);
    appended.push_back(Stored(NewDraw()));
    const struct {
        const char* what;
        std::vector<TDrawRecord> renamedOver;
        std::function<void()> change;
        std::vector<TDrawRecord> expected;
    } cases[] = {
        {"append", replacement(20), [] { StoreDraw(NewDraw()); }, appended},
        {"cut-back", replacement(MaxDraws), [] { StoreDraw(NewDraw()); }, CutBackOf(replacement(MaxDraws))},
        {"correction", replacement(20), [] { RewriteDraw(3, NewDraw()); }, corrected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteRecords(DataFileName, old);
        const int held = ::open(DataFileName.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        const pid_t kid = ::fork();
        ASSERT_GE(kid, 0);
        if (kid == 0) {
            ::close(held);  // the lock goes with the parent's descriptor only
            int code = 0;
            try {
                c.change();
            } catch (...) {
                code = 1;
            }
            ::_exit(code);
        }
        bool waits = false;
        for (int i = 0; i < 10000 && !(waits = WaitsForALock(kid)); ++i) ::usleep(1000);
        EXPECT_TRUE(waits);
        EXPECT_EQ(ReadFile(DataFileName), Bytes(old));

        test::WriteRecords("new.d3d", c.renamedOver);
        ASSERT_EQ(::rename("new.d3d", DataFileName.c_str()), 0);
        ASSERT_EQ(::flock(held, LOCK_UN), 0);  // lets the waiting process go on
        int status = 0;
        ASSERT_EQ(::waitpid(kid, &status, 0), kid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(ReadFile(DataFileName), Bytes(c.expected));
        std::string stillOld(old.size() * sizeof(TDrawRecord) + 1, '\0');
        stillOld.resize(static_cast<std::size_t>(std::max<ssize_t>(::pread(held, stillOld.data(), stillOld.size(), 0), 0)));
        EXPECT_EQ(stillOld, Bytes(old));
        ::close(held);
        EXPECT_EQ(test::FolderNames(), (std::vector<std::string>{DataFileName, "root"}));
    }
}

}  // namespace
