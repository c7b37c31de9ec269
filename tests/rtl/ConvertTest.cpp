/*
 * Checks the run-time library's date serials and their decoding, its date texts, the range and
 * spread of its random numbers, and which texts its integer parsing accepts or refuses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rtl/DateTime.h"
#include "rtl/Errors.h"
#include "rtl/SysUtils.h"

namespace {

TEST(DateTimeTest, EncodesDayCountsFrom1899) {
    // Each date is paired with its day count from 1899-12-30: 1899-12-31 is day 1, so 1900-01-01
    // is day 2, and each count must decode back to the same date.
    const struct {
        int y, m, d;
        double serial;
    } cases[] = {{1899, 12, 30, 0}, {1900, 1, 1, 2}, {2003, 3, 7, 37687}, {2004, 2, 29, 38046},
                 {1, 1, 1, -693593}, {9999, 12, 31, 2958465}};
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
        int y, m, d;
        rtl::DecodeDate(c.serial, y, m, d);
        EXPECT_EQ(std::tie(y, m, d), std::tie(c.y, c.m, c.d));
    }
}

TEST(DateTimeTest, RefusesDatesTheCalendarLacks) {
    // 1900 and 2100 are centuries not divisible by 400, so they have no February 29, whereas 2000,
    // divisible by 400, must be accepted below.
    const int bad[][3] = {{2003, 2, 30}, {1900, 2, 29}, {2100, 2, 29}, {2003, 13, 1}, {2003, 4, 31}, {0, 1, 1}};
    for (const auto& b : bad) {
        try {
            rtl::EncodeDate(b[0], b[1], b[2]);
            ADD_FAILURE() << b[0] << "-" << b[1] << "-" << b[2];
        } catch (const rtl::EConvertError& e) {
            EXPECT_STREQ(e.what(), "Invalid argument to date encode");
        }
    }
    EXPECT_NO_THROW(rtl::EncodeDate(2000, 2, 29));
}

TEST(DateTimeTest, TextsOfDates) {
    EXPECT_EQ(rtl::MdyText(rtl::EncodeDate(2003, 3, 7)), "3/7/2003");
    EXPECT_EQ(rtl::MdyText(rtl::EncodeDate(2003, 12, 31)), "12/31/2003");
    EXPECT_EQ(rtl::FormatDate("dd.mm.yy", rtl::EncodeDate(2004, 1, 5)), "05.01.04");
    EXPECT_EQ(rtl::FormatDate("m/d/yyyy", rtl::EncodeDate(2004, 1, 5)), "1/5/2004");
    EXPECT_FALSE(rtl::IsDecodableDate(1e300));
    // Zero divided by zero gives NaN, which must be refused just as a huge serial is.
    EXPECT_FALSE(rtl::IsDecodableDate(0.0 / 0.0));
}

// Random(n) gives every whole number from 0 to n - 1 and nothing else,
// whatever the seed; a range of none gives 0.
TEST(RandomTest, StaysInItsRangeAndReachesEveryValue) {
    rtl::Randomize();
    for (std::int32_t range : {1, 2, 10, 1000}) {
        std::vector<int> seen(static_cast<std::size_t>(range));
        // With a range of 1000, 20000 draws give about 20 of each value, so a value never seen
        // shows one the generator cannot reach.
        for (int i = 0; i < 20000; ++i) {
            const std::int32_t v = rtl::Random(range);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, range);
            ++seen[static_cast<std::size_t>(v)];
        }
        for (std::int32_t v = 0; v < range; ++v) EXPECT_GT(seen[static_cast<std::size_t>(v)], 0) << v << " of " << range;
    }
    // Parity is spread too: the rebuild draws digits of one parity by
    // drawing again until one comes.
    int odd = 0;
    for (int i = 0; i < 10000; ++i) odd += rtl::Random(10) % 2;
    EXPECT_GT(odd, 4500);
    EXPECT_LT(odd, 5500);
    EXPECT_EQ(rtl::Random(0), 0);
    EXPECT_EQ(rtl::Random(-5), 0);
}

TEST(ConvertTest, StrToIntAcceptsWhatTheRunTimeAccepts) {
    EXPECT_EQ(rtl::StrToInt("42"), 42);
    EXPECT_EQ(rtl::StrToInt("-7"), -7);
    EXPECT_EQ(rtl::StrToInt(" 12"), 12);
    // A leading dollar sign reads the rest as hexadecimal: 1F is 16 + 15 = 31.
    EXPECT_EQ(rtl::StrToInt("$1F"), 31);
    EXPECT_EQ(rtl::StrToIntDef("abc", 1), 1);
    EXPECT_EQ(rtl::StrToIntDef("", 1), 1);
    // A leading blank is skipped but a trailing one is refused, and a number beyond the 32-bit
    // range also gives the default.
    EXPECT_EQ(rtl::StrToIntDef("12 ", 1), 1);
    EXPECT_EQ(rtl::StrToIntDef("99999999999", 1), 1);
    try {
        rtl::StrToInt(" ");
        ADD_FAILURE();
    } catch (const rtl::EConvertError& e) {
        EXPECT_STREQ(e.what(), "' ' is not a valid integer value");
    }
}

}  // namespace
