/*
 * Tests CheckWinners, which takes a draw's date and three digits and reads the picks of each
 * category file present. For every pick that holds the drawn digits in any order, it shows a box
 * and appends a line to the winners log. The fixture gives each test a temporary directory and a
 * data file name. Each test writes the category files, runs the check, then compares the boxes
 * recorded in messages and the log text. Fault hooks in rtl::faults and a swapped message backend
 * let tests fail single file steps and look at the disk while a box is up.
 */
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "store/Winners.h"
#include "support/TestSupport.h"

namespace {

using test::Lines;
using test::ReadFile;
using test::WriteFile;

// The log that CheckWinners appends to; tests read it back whole or check that it was never
// created.
const std::string kLog = "dulo3 winners.txt";

class WinnersTest : public test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // This name ends every log line, as "mydraws.d3d" in the expected lines below.
        DataFileName = "mydraws.d3d";
    }
    // The text of each box, in the order shown; caption and placement are checked separately.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages.shown) out.push_back(m.text);
        return out;
    }
};

// Whether this process holds a descriptor open on a file of that name.
bool HoldsOpen(const std::string& name) {
    // Relies on Linux's /proc; only the last path component of each link is compared, so a file of
    // that name in any folder counts.
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        // Links that cannot be read set ec and are skipped rather than thrown.
        auto target = std::filesystem::read_symlink(e.path(), ec);
        if (!ec && target.filename() == name) return true;
    }
    return false;
}

// The box text for a match: a spaced title, CRLF, then the category and the pick as its file gives
// it.
std::string Winner(const std::string& category, const std::string& pick) {
    return "W I N N E R\r\n" + category + " Category: " + pick;
}

// The flag becomes 1 when the pick is a rearrangement of the draw and 0 otherwise; repeated digits
// count, so 1 1 2 against 1 2 2 gives 0 though both hold only 1s and 2s.
TEST(MatchAnyOrder, ComparesTheTriplesAsMultisets) {
    struct Case {
        std::int32_t d[3], p[3];
        std::int32_t flag;
    };
    const Case cases[] = {
        {{1, 7, 4}, {4, 1, 7}, 1}, {{1, 7, 4}, {1, 7, 4}, 1}, {{1, 7, 4}, {1, 7, 5}, 0},
        {{1, 7, 4}, {7, 4, 1}, 1}, {{1, 7, 4}, {4, 7, 1}, 1}, {{1, 7, 4}, {7, 1, 4}, 1},
        {{1, 7, 4}, {1, 4, 4}, 0}, {{1, 1, 2}, {1, 2, 1}, 1}, {{1, 1, 2}, {2, 1, 1}, 1},
        {{1, 1, 2}, {1, 2, 2}, 0}, {{1, 1, 2}, {1, 1, 1}, 0}, {{5, 5, 5}, {5, 5, 5}, 1},
        {{5, 5, 5}, {5, 5, 6}, 0}, {{5, 5, 5}, {6, 5, 5}, 0}, {{0, 0, 0}, {0, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        // Starting from 0, 1 and 7 shows the flag is overwritten, never combined with what it
        // held.
        for (std::int32_t before : {0, 1, 7}) {
            std::int32_t flag = before;
            MatchAnyOrder(flag, c.d[0], c.d[1], c.d[2], c.p[0], c.p[1], c.p[2]);
            EXPECT_EQ(flag, c.flag) << c.d[0] << c.d[1] << c.d[2] << " against " << c.p[0] << c.p[1]
                                    << c.p[2] << ", flag before " << before;
        }
    }
}

// Draw 1 7 4 against every category file; no Cold pick holds those digits and Pairs' "1  1  4" has
// a 1 twice, so neither is announced.
TEST_F(WinnersTest, AnnouncesAndLogsEveryMatchInCategoryOrder) {
    // The sixth line, "1  7  4", would match but is neither shown nor logged: only the first five
    // lines of hot.dat are read.
    WriteFile("hot.dat", Lines({"4  1  7", "1  2  3", "7  4  1", "0  0  0", "9  9  9", "1  7  4"}));
    WriteFile("cold.dat", Lines({"9  8  7", "9  8  6", "8  7  6", "9  7  6", "9  8  5"}));
    // Digits are taken at characters 1, 4 and 7, so "1--7--4 and more" matches and is shown cut to
    // seven characters; the fifth line is not read.
    WriteFile("wm.dat", Lines({"0  4  5", "0  4  6", "0  5  6", "1--7--4 and more", "4  7  1"}));
    WriteFile("oddeven.dat", Lines({"1  3  5", "7  7  4", "4  7  1xyz", "1  7  5", "2  4  6"}));
    WriteFile("ordinal.dat",
              Lines({"4x", "2", "3", "5", "7", "6", "8", "9", "1", "0", "2", "3"}));
    WriteFile("pr.dat", Lines({"5  5  5", "6  6  6", "1  1  4", "2  2  2"}));
    WriteFile("repeats.dat", Lines({"1  7  4", "0  1  2", "0  1  3", "1  2  3", "0  2  3"}));
    // Files of the same stem that the check must not read.
    WriteFile("warm.dat", Lines({"1  7  4"}));
    WriteFile("pair.dat", Lines({"1  7  4"}));
    WriteFile("repeat.dat", Lines({"1  7  4"}));

    // The digits go in draw order, and the log's Actual field writes them side by side: 1, 7, 4
    // gives 174.
    CheckWinners(2003, 3, 7, 1, 7, 4);

    // Boxes follow the category order Hot, Warm, Odd/Even, Ordinal, % Repeats, and line order
    // within a file.
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           Winner("Hot", "4  1  7"), Winner("Hot", "7  4  1"),
                           Winner("Warm", "1--7--4"), Winner("Odd/Even", "4  7  1"),
                           Winner("Ordinal", "4  7  1"), Winner("% Repeats", "1  7  4")}));
    // Every box has the same caption, a fixed position, no icon and one OK button.
    for (const auto& m : messages.shown) {
        EXPECT_EQ(m.caption, "Dulo 3");
        EXPECT_TRUE(m.positioned);
        EXPECT_EQ(m.x, 375);
        EXPECT_EQ(m.y, 230);
        EXPECT_EQ(m.icon, win::MsgIcon::None);
        EXPECT_EQ(m.buttons, win::MsgButtons::Ok);
    }
    // A new log starts with a line dated with the draw as month/day/year. One line per match
    // follows, naming the pick, the draw, the category and the data file.
    EXPECT_EQ(ReadFile(kLog),
              Lines({"Log began on: 3/7/2003",
                     "3/7/2003[Dulo3 Picked: 4  1  7] [Actual: 174] Hot Category mydraws.d3d",
                     "3/7/2003[Dulo3 Picked: 7  4  1] [Actual: 174] Hot Category mydraws.d3d",
                     "3/7/2003[Dulo3 Picked: 1--7--4] [Actual: 174] Warm Category mydraws.d3d",
                     "3/7/2003[Dulo3 Picked: 4  7  1] [Actual: 174] Odd/Even Category mydraws.d3d",
                     "3/7/2003[Dulo3 Picked: 4  7  1] [Actual: 174] Ordinal Category mydraws.d3d",
                     "3/7/2003[Dulo3 Picked: 1  7  4] [Actual: 174] % Repeats Category mydraws.d3d"}));
}

TEST_F(WinnersTest, SamePickInTwoFilesCountsTwiceHotFirst) {
    WriteFile("repeats.dat", Lines({"2  9  2", "0  1  2", "0  1  3", "1  2  3", "0  2  3"}));
    WriteFile("hot.dat", Lines({"0  1  2", "0  1  3", "1  2  3", "0  2  3", "2  9  2"}));

    CheckWinners(2003, 3, 7, 2, 2, 9);

    EXPECT_EQ(Texts(), (std::vector<std::string>{Winner("Hot", "2  9  2"),
                                                 Winner("% Repeats", "2  9  2")}));
    EXPECT_EQ(ReadFile(kLog),
              Lines({"Log began on: 3/7/2003",
                     "3/7/2003[Dulo3 Picked: 2  9  2] [Actual: 229] Hot Category mydraws.d3d",
                     "3/7/2003[Dulo3 Picked: 2  9  2] [Actual: 229] % Repeats Category mydraws.d3d"}));
}

// Each match is shown before it is logged, and logged before the next pick
// is taken; the category file is closed by then.
TEST_F(WinnersTest, AnnouncesThenLogsEachMatchWithTheFileClosed) {
    WriteFile("hot.dat", Lines({"1  2  3", "3  2  1", "0  0  0", "0  0  0", "0  0  0"}));
    std::vector<std::string> logAtBox;
    std::vector<bool> hotOpenAtBox;
    // Runs while each box is up: it records the log as it stands and whether hot.dat is open, then
    // deletes hot.dat.
    auto previous = win::SetMessageBackend([&](const win::MessageRequest&) {
        logAtBox.push_back(test::Exists(kLog) ? ReadFile(kLog) : "(none)");
        hotOpenAtBox.push_back(HoldsOpen("hot.dat"));
        ::unlink("hot.dat");  // what was read before the comparison still counts
        return int(win::mrOk);
    });
    CheckWinners(2010, 11, 12, 3, 1, 2);
    win::SetMessageBackend(previous);

    const std::string began = "Log began on: 11/12/2010";
    const std::string first = "11/12/2010[Dulo3 Picked: 1  2  3] [Actual: 312] Hot Category mydraws.d3d";
    const std::string second = "11/12/2010[Dulo3 Picked: 3  2  1] [Actual: 312] Hot Category mydraws.d3d";
    // At the first box no log exists yet; at the second it holds the header and the first match,
    // so each match is logged after its box closes.
    EXPECT_EQ(logAtBox, (std::vector<std::string>{"(none)", Lines({began, first})}));
    EXPECT_EQ(hotOpenAtBox, (std::vector<bool>{false, false}));
    EXPECT_EQ(ReadFile(kLog), Lines({began, first, second}));
}

TEST_F(WinnersTest, ShortPairsFileComparesItsLinesThenFailsToConvert) {
    // Three lines where Pairs reads at least four. The empty fourth pick fails at character 1,
    // after two matches are already shown and logged.
    WriteFile("pr.dat", Lines({"1  7  4", "0  0  0", "4  7  1"}));
    // repeats.dat would match five times, but the error stops the check before % Repeats is read.
    WriteFile("repeats.dat", Lines({"1  7  4", "1  7  4", "1  7  4", "1  7  4", "1  7  4"}));

    try {
        CheckWinners(2003, 3, 7, 1, 7, 4);
        FAIL() << "no conversion error";
    } catch (const rtl::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
    EXPECT_EQ(Texts(), (std::vector<std::string>{Winner("Pairs", "1  7  4"), Winner("Pairs", "4  7  1")}));
    EXPECT_EQ(ReadFile(kLog),
              Lines({"Log began on: 3/7/2003",
                     "3/7/2003[Dulo3 Picked: 1  7  4] [Actual: 174] Pairs Category mydraws.d3d",
                     "3/7/2003[Dulo3 Picked: 4  7  1] [Actual: 174] Pairs Category mydraws.d3d"}));
    // pr.dat is closed even though the conversion error ended the check.
    EXPECT_FALSE(HoldsOpen("pr.dat"));
}

TEST_F(WinnersTest, PickWithoutADigitAtOneFourOrSevenRaisesTheConversionError) {
    struct Case {
        const char* file;
        std::string content;
        const char* message;
    };
    // Four zero picks that fill out the file after each case's first line.
    const std::string rest = Lines({"0  0  0", "0  0  0", "0  0  0", "0  0  0"});
    const Case cases[] = {
        {"hot.dat", Lines({"1  x  4"}) + rest, "'x' is not a valid integer value"},
        {"hot.dat", Lines({"a  b  c"}) + rest, "'a' is not a valid integer value"},
        {"hot.dat", Lines({" 1  7  4"}) + rest, "' ' is not a valid integer value"},
        {"hot.dat", Lines({"1  7"}) + rest, "'' is not a valid integer value"},
        {"hot.dat", Lines({"1  -  4"}) + rest, "'-' is not a valid integer value"},
        {"cold.dat", "", "'' is not a valid integer value"},
        {"oddeven.dat", Lines({""}) + rest, "'' is not a valid integer value"},
        // An empty fifth line of "ordinal.dat" leaves a blank at character 4.
        {"ordinal.dat", Lines({"4", "2", "3", "5", "", "6", "8", "9", "1", "0", "2", "3"}),
         "' ' is not a valid integer value"},
        {"ordinal.dat", Lines({"x", "2", "3", "5", "7", "6", "8", "9", "1", "0", "2", "3"}),
         "'x' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        // Each case starts from no category files, so only the file under test is read.
        for (const auto& cat : WinnerCategories) ::unlink(cat.FileName);
        WriteFile(c.file, c.content);
        try {
            CheckWinners(2003, 3, 7, 1, 7, 4);
            ADD_FAILURE() << c.file << " " << c.content << ": no error";
        } catch (const rtl::EConvertError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.file << " " << c.content;
        }
    }
    // An error raised before any match leaves no box and no log.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(test::Exists(kLog));
}

TEST_F(WinnersTest, NoChoiceFilesMeansNothingShownAndNoLog) {
    // Missing category files are skipped without error.
    CheckWinners(2003, 3, 7, 1, 7, 4);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(test::Exists(kLog));
}

TEST_F(WinnersTest, NoMatchCreatesNoLog) {
    WriteFile("hot.dat", Lines({"0  1  2", "0  1  3", "1  2  3", "0  2  3", "0  1  4"}));
    // No pick in hot.dat holds 9 9 9, so the log is never created.
    CheckWinners(2003, 3, 7, 9, 9, 9);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(test::Exists(kLog));
}

TEST_F(WinnersTest, ExistingLogGetsOneLineAppended) {
    const std::string old = Lines({"Log began on: 1/2/2001", "some earlier line"});
    WriteFile(kLog, old);
    WriteFile("cold.dat", Lines({"9  8  7", "9  8  6", "8  7  6", "9  7  6", "9  8  5"}));
    // The name in force when CheckWinners runs is the one written, so other.d3d ends the new line.
    DataFileName = "other.d3d";

    CheckWinners(2004, 1, 5, 6, 8, 7);

    EXPECT_EQ(Texts(), (std::vector<std::string>{Winner("Cold", "8  7  6")}));
    // An existing log gets only the match line, with no new "Log began" header.
    EXPECT_EQ(ReadFile(kLog),
              old + Lines({"1/5/2004[Dulo3 Picked: 8  7  6] [Actual: 687] Cold Category other.d3d"}));
}

// Whichever step fails (the test whether the log exists among them), the
// log keeps its history: it is never begun again over an existing one.
TEST_F(WinnersTest, ExistingLogIsNeverBegunAgain) {
    const std::string old = Lines({"Log began on: 1/2/2001", "some earlier line"});
    const std::string line = Lines({"1/5/2004[Dulo3 Picked: 8  7  6] [Actual: 687] Cold Category mydraws.d3d"});
    WriteFile("cold.dat", Lines({"9  8  7", "9  8  6", "8  7  6", "9  7  6", "9  8  5"}));
    int failures = 0;
    // Fails step 1, then step 2 and so on, until a run gets through; the assert bounds the loop at
    // 49 runs.
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 50);
        WriteFile(kLog, old);
        rtl::faults::Reset();
        // The n-th faultable step fails with EACCES, which the check reports as EInOutError.
        rtl::faults::FailNth(n, rtl::faults::Error(EACCES));
        bool failed = false;
        try {
            CheckWinners(2004, 1, 5, 6, 8, 7);
        } catch (const rtl::EInOutError& e) {
            failed = true;
            EXPECT_STREQ(e.what(), "File access denied");
        }
        rtl::faults::Disarm();
        const std::string now = ReadFile(kLog);
        if (!failed) {
            EXPECT_EQ(now, old + line);
            break;
        }
        ++failures;
        // A failed run may or may not leave the match line written, but never a rewritten header.
        EXPECT_TRUE(now == old || now == old + line) << "step " << n << ": " << now;
    }
    EXPECT_GE(failures, 5);  // the tests for the pick files and the log, the open, the write, the close
}

TEST_F(WinnersTest, NewLogIsDatedWithTheDrawWithoutLeadingZeros) {
    WriteFile("wm.dat", Lines({"0  4  5", "0  4  6", "0  5  6", "4  5  6"}));
    // The date (2004, 1, 5) gives 1/5/2004 with no leading zeros, while the digits 0, 5, 4 keep
    // their zero as "054".
    CheckWinners(2004, 1, 5, 0, 5, 4);
    EXPECT_EQ(ReadFile(kLog),
              Lines({"Log began on: 1/5/2004",
                     "1/5/2004[Dulo3 Picked: 0  4  5] [Actual: 054] Warm Category mydraws.d3d"}));
}

TEST_F(WinnersTest, OrdinalPicksOneAndFiveBothMatch) {
    // o5 = o11 = 3 and o9 = o6 = 8: pick 1 is 1 3 8, pick 5 is 1 8 3.
    WriteFile("ordinal.dat", Lines({"1x", "2", "4", "5", "3", "8", "6", "7", "8", "9", "3", "0"}));

    // Draw 8 1 3, logged as 813, matches ordinal picks 1 and 5 and no other.
    CheckWinners(2003, 3, 7, 8, 1, 3);

    EXPECT_EQ(Texts(), (std::vector<std::string>{Winner("Ordinal", "1  3  8"),
                                                 Winner("Ordinal", "1  8  3")}));
    EXPECT_EQ(ReadFile(kLog),
              Lines({"Log began on: 3/7/2003",
                     "3/7/2003[Dulo3 Picked: 1  3  8] [Actual: 813] Ordinal Category mydraws.d3d",
                     "3/7/2003[Dulo3 Picked: 1  8  3] [Actual: 813] Ordinal Category mydraws.d3d"}));
}

TEST(OrdinalPicks, TakeTheItemsOfEachPositionAndTheDiagonal) {
    const std::array<std::string, 12> items = {"a", "b", "c", "d", "e", "f",
                                               "g", "h", "i", "j", "k", "l"};
    // Picks 1 to 4 take items i, i+4 and i+8; pick 5 takes items 1, 6 and 11. Each pick is joined
    // by two spaces.
    EXPECT_EQ(BuildOrdinalPicks(items),
              (std::array<std::string, 5>{"a  e  i", "b  f  j", "c  g  k", "d  h  l", "a  f  k"}));
}

TEST_F(WinnersTest, FilesThatCannotBeOpenedRaiseTheInOutError) {
    struct Case {
        const char* failing;
        bool logExists;
        std::size_t boxes;  // shown before the failure
    };
    // The log failing after one box shows that each box comes before the log is opened.
    const Case cases[] = {
        {"dulo3 winners.txt", false, 1},
        {"dulo3 winners.txt", true, 1},
        {"hot.dat", false, 0},
    };
    const std::string old = Lines({"Log began on: 1/2/2001"});
    for (const auto& c : cases) {
        ::unlink(kLog.c_str());
        if (c.logExists) WriteFile(kLog, old);
        WriteFile("hot.dat", Lines({"1  7  4", "4  7  1", "0  0  0", "0  0  0", "0  0  0"}));
        messages.shown.clear();
        rtl::faults::Reset();
        // Only an open of the named file fails, with EACCES.
        rtl::faults::FailOpen(c.failing, EACCES);
        try {
            CheckWinners(2003, 3, 7, 1, 7, 4);
            ADD_FAILURE() << c.failing << ": no error";
        } catch (const rtl::EInOutError& e) {
            // The EACCES open failure is reported with error code 5.
            EXPECT_EQ(e.ErrorCode, 5) << c.failing;
            EXPECT_STREQ(e.what(), "File access denied");
        }
        // A failing hot.dat stops the check before any box. A failing log ends it after the first
        // of hot.dat's two matches.
        EXPECT_EQ(messages.shown.size(), c.boxes) << c.failing;
        if (c.logExists) {
            EXPECT_EQ(ReadFile(kLog), old) << c.failing;
        } else {
            EXPECT_FALSE(test::Exists(kLog)) << c.failing;
        }
    }
}

}  // namespace
