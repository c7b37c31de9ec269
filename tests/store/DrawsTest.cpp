#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "rtl/Errors.h"
#include "store/Draws.h"
#include "support/TestSupport.h"

namespace {

std::string Bytes(const std::vector<TDrawRecord>& records) {
    std::string out(records.size() * sizeof(TDrawRecord), '\0');
    if (!records.empty()) std::memcpy(out.data(), records.data(), out.size());
    return out;
}

std::vector<TDrawRecord> Sample(int n) {
    std::vector<TDrawRecord> out;
    for (const auto& d : test::SampleDraws(n)) out.push_back(test::MakeRecord(d));
    return out;
}

bool SameDraws(const TDraws& a, const std::vector<TDrawRecord>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].DrawDate != b[i].DrawDate || a[i].Digit1 != b[i].Digit1 || a[i].Digit2 != b[i].Digit2 ||
            a[i].Digit3 != b[i].Digit3)
            return false;
    return true;
}

// The message of the error a step raises, empty when it succeeds.
std::string ErrorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const rtl::Exception& e) {
        return e.what();
    }
    return {};
}

class DrawsTest : public test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        DataFileName = "draws.d3d";
    }
};

TEST_F(DrawsTest, ReadsWholeRecordsInFileOrderAndRefusesWhatNoCopyCanHold) {
    auto badDate = Sample(3);
    badDate[1].DrawDate = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        std::string bytes;
        std::size_t records;   // read when no error is expected
        const char* error[2];  // parts of the message
    } cases[] = {
        {"empty file", "", 0, {}},
        {"trailing partial record", Bytes(Sample(2)) + "xy", 2, {}},
        {"full database", Bytes(Sample(MaxDraws)), MaxDraws, {}},
        {"one record too many", Bytes(Sample(MaxDraws + 1)), 0, {"draws.d3d", "731"}},
        {"date outside the calendar", Bytes(badDate), 0, {"draws.d3d", "record 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteFile(DataFileName, c.bytes);
        TDraws draws;
        const std::string error = ErrorOf([&] { draws = ReadDraws(); });
        if (c.error[0] == nullptr) {
            EXPECT_EQ(error, "");
            EXPECT_TRUE(SameDraws(draws, test::ReadRecords(DataFileName)));
            EXPECT_EQ(draws.size(), c.records);
        } else {
            for (const char* part : c.error) EXPECT_NE(error.find(part), std::string::npos) << error;
        }
        EXPECT_EQ(test::ReadFile(DataFileName), c.bytes);
    }
}

TEST_F(DrawsTest, OneRecordTheLastAndTheCount) {
    const auto stored = Sample(5);
    test::WriteRecords(DataFileName, stored);
    EXPECT_EQ(CountDraws(), 5);
    EXPECT_TRUE(SameDraws({ReadDraw(0), ReadDraw(3), ReadLastDraw()}, {stored[0], stored[3], stored[4]}));
    TDrawDatabase db;
    EXPECT_TRUE(SameDraws(db.ReadFrom(2), {stored[2], stored[3], stored[4]}));
    EXPECT_TRUE(db.ReadFrom(5).empty());
    db.Close();

    const struct {
        const char* name;
        std::function<void()> step;
    } beyond[] = {
        {"record at the count", [] { ReadDraw(5); }},
        {"last of an empty file", [this] {
             test::WriteFile(DataFileName, "");
             ReadLastDraw();
         }},
    };
    for (const auto& c : beyond) EXPECT_EQ(ErrorOf(c.step), "Read beyond end of file") << c.name;
}

TEST_F(DrawsTest, WritesWholeRecordsInPlaceWithZeroPadding) {
    TDrawRecord written = test::MakeRecord({2004, 2, 29, 9, 0, 9});
    written.Padding = 0x5a5a5a5a;
    TDrawRecord stored = written;
    stored.Padding = 0;
    const auto old = Sample(3);

    // A rewrite keeps the count and every other byte.
    test::WriteRecords(DataFileName, old);
    RewriteDraw(1, written);
    EXPECT_EQ(test::ReadFile(DataFileName), Bytes({old[0], stored, old[2]}));

    // An append after a partial record writes over it, at byte 48.
    test::WriteFile(DataFileName, Bytes({old[0], old[1]}) + "xy");
    {
        TDrawDatabase db;
        db.Append(written);
        EXPECT_EQ(db.Count(), 3);
        db.Close();
    }
    EXPECT_EQ(test::ReadFile(DataFileName), Bytes({old[0], old[1], stored}));

    // A new file starts empty; a name that is taken is refused, its bytes kept.
    {
        TDrawDatabase db("new.d3d", TDrawDatabase::TOpen::New);
        EXPECT_EQ(db.Count(), 0);
        db.Append(written);
        db.Close();
    }
    EXPECT_EQ(test::ReadFile("new.d3d"), Bytes({stored}));
    test::WriteRecords("taken.d3d", old);
    EXPECT_THROW(TDrawDatabase("taken.d3d", TDrawDatabase::TOpen::New), rtl::EInOutError);
    EXPECT_EQ(test::ReadFile("taken.d3d"), Bytes(old));
}

TEST_F(DrawsTest, ARewriteOnlyReplacesARecordTheFileHoldsNow) {
    // The index comes from a listing made before the file changed: another
    // program may have cut it back (731 to 91) or emptied it since.
    const TDrawRecord written = test::MakeRecord({2004, 2, 29, 9, 0, 9});
    const struct {
        int records;
        std::int64_t index;
        bool written;
    } cases[] = {
        {91, 90, true}, {91, 0, true}, {91, 91, false}, {91, 639, false}, {0, 0, false}, {3, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " records, index " + std::to_string(c.index));
        const auto old = Sample(c.records);
        test::WriteRecords(DataFileName, old);
        const std::string error = ErrorOf([&] { RewriteDraw(c.index, written); });
        if (c.written) {
            EXPECT_EQ(error, "");
            auto now = old;
            now[static_cast<std::size_t>(c.index)] = written;
            EXPECT_EQ(test::ReadFile(DataFileName), Bytes(now));
            continue;
        }
        EXPECT_EQ(error, "The database draws.d3d holds " + std::to_string(c.records) +
                             " draws and has no record " + std::to_string(c.index));
        EXPECT_EQ(test::ReadFile(DataFileName), Bytes(old)) << "nothing is written";
    }
}

}  // namespace
