#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "rtl/DateTime.h"
#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "rtl/Os.h"
#include "store/Draws.h"
#include "store/Rebuild.h"
#include "support/TestSupport.h"
#include "win/Host.h"

namespace {

using test::Lines;

using Digits10 = std::array<std::int32_t, 10>;

TDigitCounts Counts(std::initializer_list<std::pair<int, int>> fields) {
    TDigitCounts r{};
    for (auto [d, v] : fields) r[d] = v;
    return r;
}

std::string Ratios(const TDigitRatios& r) {
    return std::string(reinterpret_cast<const char*>(r.data()), sizeof r);
}

std::vector<std::string> Picks(std::initializer_list<std::array<int, 3>> triples) {
    std::vector<std::string> out;
    for (const auto& t : triples) out.push_back(PickLine(t[0], t[1], t[2]));
    return out;
}

std::vector<std::string> DigitLines(std::initializer_list<int> digits) {
    std::vector<std::string> out;
    for (int d : digits) out.push_back(std::to_string(d));
    return out;
}

class RebuildTest : public test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        DataFileName = "draws.d3d";
        WarmDigits = {};
        cursors.clear();
        previousCursor_ = win::SetCursorBackend([this](win::TCursor c) { cursors.push_back(c); });
    }
    void TearDown() override {
        win::SetCursorBackend(previousCursor_);
        TempDirTest::TearDown();
    }
    // Runs the rebuild as a caller does: hourglass first.
    void Rebuild() {
        win::SetScreenCursor(win::TCursor::crHourGlass);
        RebuildStatistics();
    }
    // Runs the rebuild and returns the message of the error it raised.
    std::string RebuildError() {
        try {
            Rebuild();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    test::FakeMainWindow main;
    std::vector<win::TCursor> cursors;

private:
    win::CursorBackend previousCursor_;
};

TEST(RankSortTest, SelectsTheFirstMaximumAndCarriesDigits) {
    const struct {
        Digits10 values, digits;
    } cases[] = {
        {{0, 0, 0, 2, 0, 0, 0, 1, 0, 0}, {3, 7, 2, 0, 4, 5, 6, 1, 8, 9}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, {9, 1, 2, 3, 4, 5, 6, 7, 8, 0}},
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        Digits10 v = c.values, d = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        RankSort(v, d);
        EXPECT_EQ(d, c.digits);
        EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
    }
}

TEST(RepeatPercentTest, RoundsTheFloatProductHalfToEven) {
    const struct {
        float ratio;
        int percent;
    } cases[] = {{1.0f / 8, 12}, {3.0f / 8, 38}, {5.0f / 8, 62}, {1.0f / 40, 2},
                 {1.0f / 3, 33}, {2.0f / 3, 67}, {0.0f, 0},      {1.0f, 100}};
    for (const auto& c : cases) EXPECT_EQ(RepeatPercent(c.ratio), c.percent) << c.ratio;
}

// Without a database the rebuild still ranks a "repeat.dat" left in the
// folder; one that holds no share stops it before any pick is written.
TEST_F(RebuildTest, AForeignRepeatFileWithoutAShareIsRefused) {
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 2e9f}) {
        TDigitRatios r{};
        r[7] = bad;
        test::WriteFile("repeat.dat", Ratios(r));
        test::WriteFile("repeats.dat", "old");
        EXPECT_EQ(RebuildError(), "The file repeat.dat holds an invalid ratio for digit 7") << bad;
        EXPECT_EQ(test::ReadFile("repeats.dat"), "old");
    }
}

TEST_F(RebuildTest, OneDrawThreeThreeSeven) {
    test::WriteDatabase("draws.d3d", {{2003, 3, 7, 3, 3, 7}});
    Rebuild();

    EXPECT_EQ(test::ReadFile("freq.dat"), test::CountRecords({Counts({{3, 2}, {7, 1}})}));
    EXPECT_EQ(test::ReadFile("hottest.dat"), Lines(DigitLines({3, 7, 2, 0, 4})));
    EXPECT_EQ(test::ReadFile("warm.dat"), Lines(DigitLines({0, 4, 5, 6})));
    EXPECT_EQ(test::ReadFile("wm.dat"), Lines(Picks({{0, 4, 5}, {0, 4, 6}, {0, 5, 6}, {4, 5, 6}})));
    EXPECT_EQ(test::ReadFile("hot.dat"),
              Lines(Picks({{3, 7, 2}, {3, 7, 0}, {7, 2, 0}, {3, 2, 0}, {3, 7, 4}})));
    EXPECT_EQ(test::ReadFile("cold.dat"),
              Lines(Picks({{9, 8, 1}, {9, 8, 6}, {8, 1, 6}, {9, 1, 6}, {9, 8, 5}})));
    EXPECT_EQ(test::ReadFile("order.dat"),
              test::CountRecords({Counts({{3, 1}}), Counts({{3, 1}}), Counts({{7, 1}})}));
    EXPECT_EQ(test::ReadFile("ordinal.dat"), Lines(DigitLines({3, 1, 2, 0, 3, 1, 2, 0, 7, 1, 2, 3})));
    std::vector<TDigitCounts> pairs(10);
    pairs[3] = Counts({{3, 1}, {7, 2}});
    pairs[7] = Counts({{3, 2}});
    EXPECT_EQ(test::ReadFile("pair.dat"), test::CountRecords(pairs));
    EXPECT_EQ(test::ReadFile("pr.dat"), Lines(Picks({{0, 1, 0}, {0, 1, 4}, {0, 1, 5}, {0, 1, 6}})));
    EXPECT_EQ(test::ReadFile("repeat.dat"), Ratios({}));
    EXPECT_EQ(test::ReadFile("repeats.dat"),
              Lines(Picks({{0, 1, 2}, {0, 1, 3}, {1, 2, 3}, {0, 2, 3}, {0, 1, 4}})));

    EXPECT_EQ(main.panels[0], "Total Draws: 1");
    EXPECT_EQ(main.panels[1], "Last Draw Date: 3/7/2003");
    EXPECT_EQ(main.panels[2], "Hottest Number: 3");
    EXPECT_EQ(main.panels[3], "Coldest Number: 9");
    EXPECT_EQ(TotalDraws, 1);
    EXPECT_EQ((std::array{Digits1[0], Digits2[0], Digits3[0]}), (std::array{3, 3, 7}));
    EXPECT_EQ(WarmDigits, (std::array<std::int32_t, 4>{0, 4, 5, 6}));
    ASSERT_FALSE(cursors.empty());
    EXPECT_EQ(cursors.back(), win::TCursor::crArrow);
}

TEST_F(RebuildTest, OneDrawNineNineNine) {
    test::WriteDatabase("draws.d3d", {{2003, 3, 7, 9, 9, 9}});
    Rebuild();
    EXPECT_EQ(test::ReadFile("hottest.dat"), Lines(DigitLines({9, 1, 2, 3, 4})));
    EXPECT_EQ(main.panels[3], "Coldest Number: 0");
    EXPECT_EQ(test::ReadFile("cold.dat").substr(0, 9), "0  8  7\r\n");
}

TEST_F(RebuildTest, TwoDrawsRepeatAndPairs) {
    test::WriteDatabase("draws.d3d", {{2003, 3, 7, 1, 2, 3}, {2003, 3, 8, 3, 4, 5}});
    Rebuild();
    EXPECT_EQ(test::ReadFile("ordinal.dat"), Lines(DigitLines({1, 3, 2, 0, 2, 4, 0, 3, 3, 5, 2, 0})));
    EXPECT_EQ(test::ReadFile("warm.dat"), Lines(DigitLines({4, 5, 0, 6})));
    EXPECT_EQ(test::ReadFile("pr.dat"), Lines(Picks({{3, 5, 4}, {3, 4, 5}, {0, 1, 0}, {0, 1, 6}})));
    TDigitRatios ratios{};
    ratios[3] = 1.0f;
    EXPECT_EQ(test::ReadFile("repeat.dat"), Ratios(ratios));
    EXPECT_EQ(test::ReadFile("repeats.dat"),
              Lines(Picks({{3, 1, 2}, {3, 1, 0}, {1, 2, 0}, {3, 2, 0}, {3, 1, 4}})));
    EXPECT_EQ(main.panels[1], "Last Draw Date: 3/8/2003");
}

TEST_F(RebuildTest, ThreeDrawsPairMatrixAndRepeatRatio) {
    test::WriteDatabase("draws.d3d",
                        {{2003, 3, 7, 5, 5, 1}, {2003, 3, 8, 5, 2, 2}, {2003, 3, 9, 0, 0, 0}});
    Rebuild();
    std::vector<TDigitCounts> pairs(10);
    pairs[0] = Counts({{0, 3}});
    pairs[1] = Counts({{5, 2}});
    pairs[2] = Counts({{2, 1}, {5, 2}});
    pairs[5] = Counts({{5, 1}, {1, 2}, {2, 2}});
    EXPECT_EQ(test::ReadFile("pair.dat"), test::CountRecords(pairs));
    TDigitRatios ratios{};
    ratios[5] = 2.0f / 3.0f;
    EXPECT_EQ(test::ReadFile("repeat.dat"), Ratios(ratios));
    EXPECT_EQ(test::ReadFile("repeats.dat").substr(0, 9), "5  1  2\r\n");
    EXPECT_EQ(test::ReadFile("warm.dat"), Lines(DigitLines({1, 4, 3, 6})));
    EXPECT_EQ(test::ReadFile("pr.dat").substr(0, 9), "5  1  1\r\n");
}

TEST_F(RebuildTest, FrequencyWindowFollowsTheDrawCount) {
    const struct {
        int draws, records, first;
    } cases[] = {{14, 14, 0}, {15, 15, 0}, {16, 16, 0},  {89, 89, 0},
                 {90, 89, 1}, {91, 90, 1}, {731, 90, 641}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draws);
        auto draws = test::SampleDraws(c.draws);
        test::WriteDatabase("draws.d3d", draws);
        Rebuild();
        std::vector<TDigitCounts> expected;
        for (int i = c.first; i < c.first + c.records; ++i) {
            TDigitCounts r{};
            for (int v : {draws[i].d1, draws[i].d2, draws[i].d3}) ++r[v];
            expected.push_back(r);
        }
        EXPECT_EQ(test::ReadFile("freq.dat"), test::CountRecords(expected));
        EXPECT_EQ(main.panels[0], "Total Draws: " + std::to_string(c.draws));

        // The hot window is the last 15 records of "freq.dat".
        Digits10 hot{}, order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (std::size_t i = expected.size() > 15 ? expected.size() - 15 : 0; i < expected.size(); ++i)
            for (int d = 0; d < 10; ++d) hot[d] += expected[i][d];
        RankSort(hot, order);
        EXPECT_EQ(main.panels[2], "Hottest Number: " + std::to_string(order[0]));
        EXPECT_EQ(main.panels[3], "Coldest Number: " + std::to_string(order[9]));
    }
}

TEST_F(RebuildTest, OddEvenPicksFollowTheParityAndTheHotDigits) {
    const struct {
        std::vector<test::Draw> draws;
        int parity;
    } cases[] = {
        {{{2003, 3, 7, 3, 3, 7}}, 1},                        // all odd
        {{{2003, 3, 7, 1, 2, 3}, {2003, 3, 8, 4, 5, 6}}, 0},  // equal counts give even
        {{{2003, 3, 7, 12, -1, 3}}, 0},                      // values outside 0-9 count as even
    };
    for (const auto& c : cases) {
        test::WriteDatabase("draws.d3d", c.draws);
        for (int run = 0; run < 3; ++run) {
            Rebuild();
            std::string hottest = test::ReadFile("hottest.dat");
            std::string odd = test::ReadFile("oddeven.dat");
            ASSERT_EQ(odd.size(), 5u * 9u);
            for (int k = 0; k < 5; ++k) {
                std::string line = odd.substr(k * 9, 9);
                EXPECT_EQ(line.substr(1, 2), "  ");
                EXPECT_EQ(line.substr(4, 2), "  ");
                EXPECT_EQ((line[0] - '0') % 2, c.parity) << line;
                EXPECT_EQ((line[3] - '0') % 2, c.parity) << line;
                EXPECT_EQ(line.substr(6, 3), hottest.substr(k * 3, 3));
            }
        }
    }
}

TEST_F(RebuildTest, DigitsOutsideTheRangeAddToNoCount) {
    test::WriteDatabase("draws.d3d", {{2003, 3, 7, 12, -1, 3}});
    Rebuild();
    EXPECT_EQ(test::ReadFile("freq.dat"), test::CountRecords({Counts({{3, 1}})}));
    EXPECT_EQ(test::ReadFile("order.dat"),
              test::CountRecords({Counts({}), Counts({}), Counts({{3, 1}})}));
    EXPECT_EQ(test::ReadFile("pair.dat"), test::CountRecords(std::vector<TDigitCounts>(10)));
}

TEST_F(RebuildTest, TrailingPartialRecordIsNotCounted) {
    test::WriteDatabase("draws.d3d", {{2003, 3, 7, 1, 2, 3}, {2003, 3, 8, 3, 4, 5}});
    test::WriteFile("draws.d3d", test::ReadFile("draws.d3d") + std::string(2, '\x7f'));
    Rebuild();
    EXPECT_EQ(main.panels[0], "Total Draws: 2");
    EXPECT_EQ(main.panels[1], "Last Draw Date: 3/8/2003");
    EXPECT_EQ(test::ReadFile("ordinal.dat"), Lines(DigitLines({1, 3, 2, 0, 2, 4, 0, 3, 3, 5, 2, 0})));
}

TEST_F(RebuildTest, StatusDatesUseTheShortDateFormat) {
    rtl::ShortDateFormat = "dd.mm.yyyy";
    test::WriteDatabase("draws.d3d", {{2004, 1, 5, 1, 2, 3}});
    Rebuild();
    EXPECT_EQ(main.panels[1], "Last Draw Date: 05.01.2004");
}

// Files of an earlier rebuild that a failing one must leave alone.
void WriteOldStatistics() {
    for (const char* f : StatisticsFiles) test::WriteFile(f, std::string("old ") + f);
}

TEST_F(RebuildTest, EmptyDatabaseFailsAfterTruncatingFreq) {
    test::WriteFile("draws.d3d", "");
    WriteOldStatistics();
    EXPECT_EQ(RebuildError(), "Read beyond end of file");
    EXPECT_EQ(main.panels[0], "Total Draws: 0");
    EXPECT_EQ(main.panels.count(1), 0u);
    EXPECT_EQ(test::ReadFile("freq.dat"), "");
    for (const char* f : StatisticsFiles) {
        if (std::string(f) == "freq.dat") continue;
        EXPECT_EQ(test::ReadFile(f), std::string("old ") + f);
    }
    EXPECT_EQ(win::ScreenCursor(), win::TCursor::crHourGlass);
}

TEST_F(RebuildTest, OversizedDatabaseIsRefusedAndNothingWritten) {
    test::WriteDatabase("draws.d3d", test::SampleDraws(MaxDraws + 1));
    WriteOldStatistics();
    std::string error = RebuildError();
    EXPECT_NE(error.find("draws.d3d"), std::string::npos) << error;
    EXPECT_NE(error.find("731"), std::string::npos) << error;
    for (const char* f : StatisticsFiles) EXPECT_EQ(test::ReadFile(f), std::string("old ") + f);
    EXPECT_TRUE(main.panels.empty());
}

// The database is read from the disk in one read, and nothing the rebuild
// writes is read back: each phase works from what the earlier ones read or
// wrote.
TEST_F(RebuildTest, AFullRebuildReadsTheDiskOnce) {
    for (int n : {1, 90, MaxDraws}) {
        test::WriteDatabase("draws.d3d", test::SampleDraws(n));
        const long before = rtl::os::DiskReads();
        Rebuild();
        EXPECT_EQ(rtl::os::DiskReads() - before, 1) << n << " draws";
    }
}

TEST_F(RebuildTest, StoredDateOutsideTheCalendarIsAClearError) {
    std::vector<TDrawRecord> records = {test::MakeRecord({2003, 3, 7, 1, 2, 3})};
    records.push_back(records[0]);
    records[1].DrawDate = 1e300;
    test::WriteRecords("draws.d3d", records);
    std::string error = RebuildError();
    EXPECT_NE(error.find("draws.d3d"), std::string::npos) << error;
    EXPECT_NE(error.find("record 1"), std::string::npos) << error;
}

// Something that is no file under the name of the database or of a
// statistics file ends the rebuild with the error at once: a FIFO is never
// waited on, a folder never read.
TEST_F(RebuildTest, FifoOrFolderUnderAFileNameIsAnError) {
    const struct {
        const char* name;
        bool fifo;
    } cases[] = {{"hottest.dat", true}, {"freq.dat", false}, {"draws.d3d", true}, {"repeat.dat", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(c.name);
        if (std::string(c.name) != "draws.d3d") test::WriteDatabase("draws.d3d", test::SampleDraws(20));
        ASSERT_EQ(c.fifo ? ::mkfifo(c.name, 0644) : ::mkdir(c.name, 0755), 0);
        EXPECT_EQ(RebuildError(), "File access denied");
        EXPECT_EQ(std::filesystem::status(c.name).type(),
                  c.fifo ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
        std::filesystem::remove_all(c.name);
    }
}

TEST_F(RebuildTest, OpenFailuresGiveTheirMessages) {
    const struct {
        const char* file;
        int error;
        const char* message;
        const char* firstUntouched;
    } cases[] = {
        {"draws.d3d", ENOENT, "File not found", "freq.dat"},       // vanished after the test
        {"draws.d3d", EACCES, "File access denied", "freq.dat"},   // read-only database
        {"ordinal.dat", EACCES, "File access denied", "ordinal.dat"},
        {"repeats.dat", EACCES, "File access denied", "repeats.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        test::WriteDatabase("draws.d3d", test::SampleDraws(20));
        WriteOldStatistics();
        rtl::faults::Reset();
        rtl::faults::FailOpen(c.file, c.error);
        EXPECT_EQ(RebuildError(), c.message);
        bool untouched = false;
        for (const char* f : StatisticsFiles) {
            untouched = untouched || std::string(f) == c.firstUntouched;
            bool old = test::ReadFile(f) == std::string("old ") + f;
            EXPECT_EQ(old, untouched) << f;
        }
        EXPECT_EQ(win::ScreenCursor(), win::TCursor::crHourGlass);
    }
}

// Whatever operation fails, the files before it hold the new statistics,
// the files after it the old ones, and only the one being written can be
// incomplete.
TEST_F(RebuildTest, AnyFailingOperationLeavesEarlierFilesNewAndLaterOnesOld) {
    test::WriteDatabase("draws.d3d", test::SampleDraws(40));
    Rebuild();
    std::map<std::string, std::string> fresh;
    for (const char* f : StatisticsFiles) fresh[f] = test::ReadFile(f);

    auto isNew = [&](const std::string& f) {
        std::string now = test::ReadFile(f);
        if (f != "oddeven.dat") return now == fresh[f];
        return now.size() == fresh[f].size();  // random digits, same layout
    };
    int failures = 0;
    for (int n = 1;; ++n) {
        WriteOldStatistics();
        rtl::faults::Reset();
        rtl::faults::FailNth(n, rtl::faults::Error(ENOSPC));
        std::string error = RebuildError();
        if (error.empty()) break;
        ++failures;
        EXPECT_EQ(error, "Disk full");
        std::size_t k = 0;
        while (k < 13 && isNew(StatisticsFiles[k])) ++k;
        for (std::size_t j = k + 1; j < 13; ++j)
            EXPECT_EQ(test::ReadFile(StatisticsFiles[j]), std::string("old ") + StatisticsFiles[j])
                << "operation " << n << " file " << StatisticsFiles[j];
    }
    EXPECT_GT(failures, 50);
}

TEST_F(RebuildTest, WithoutADatabaseOnlyRepeatsFollowsAnExistingRepeatFile) {
    TDigitRatios ratios{};
    ratios[0] = 0.12f;
    ratios[1] = 1.0f / 8;  // 12.5 rounds to the even 12, so 0 stays first
    ratios[2] = 0.38f;
    ratios[3] = 3.0f / 8;
    test::WriteFile("repeat.dat", Ratios(ratios));
    test::WriteFile("freq.dat", "old");
    Rebuild();
    EXPECT_EQ(test::ReadFile("repeats.dat"),
              Lines(Picks({{2, 3, 0}, {2, 3, 1}, {3, 0, 1}, {2, 0, 1}, {2, 3, 4}})));
    EXPECT_EQ(test::ReadFile("freq.dat"), "old");
    EXPECT_TRUE(main.panels.empty());
}

TEST_F(RebuildTest, RepeatFileWithoutARecordFailsBeforeRepeatsIsTouched) {
    DataFileName = "none.d3d";
    test::WriteFile("repeat.dat", "short");
    test::WriteFile("repeats.dat", "old");
    EXPECT_EQ(RebuildError(), "Read beyond end of file");
    EXPECT_EQ(test::ReadFile("repeats.dat"), "old");
}

}  // namespace
