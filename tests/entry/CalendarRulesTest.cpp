// The entry window's date rules without widgets.
#include <gtest/gtest.h>

#include <cstddef>

#include "entry/Addrec.h"
#include "entry/EntryFixture.h"
#include "entry/MonthLength.h"

namespace {

struct Step {
    CalendarDate from, to;
};

// Each step's date goes to its expected one under the rule.
template <std::size_t N>
void ExpectSteps(CalendarDate (*rule)(const CalendarDate&), const Step (&steps)[N]) {
    for (const auto& s : steps) EXPECT_EQ(rule(s.from), s.to) << "from " << s.from;
}

TEST(CalendarRules, NextDayFollowsTheWindowsMonthLengths) {
    const Step cases[] = {
        {{2003, 3, 12}, {2003, 3, 13}},
        {{2003, 3, 30}, {2003, 3, 31}},
        {{2003, 3, 31}, {2003, 4, 1}},
        {{2003, 4, 30}, {2003, 5, 1}},
        {{2003, 12, 31}, {2004, 1, 1}},
        {{2004, 2, 28}, {2004, 2, 29}},
        {{2003, 2, 28}, {2003, 3, 1}},
        {{2004, 2, 29}, {2004, 3, 1}},
        {{2000, 2, 28}, {2000, 2, 29}},
        // Divisible by 4 but no leap year: the missing 29 February is passed over.
        {{2100, 2, 28}, {2100, 3, 1}},
        {{1900, 2, 28}, {1900, 3, 1}},
    };
    ExpectSteps(NextCalendarDay, cases);
}

TEST(CalendarRules, MonthStepForwardGoesToTheFirst) {
    const Step cases[] = {
        {{2004, 1, 31}, {2004, 2, 1}},
        {{2003, 12, 15}, {2004, 1, 1}},
        {{2003, 3, 1}, {2003, 4, 1}},
    };
    ExpectSteps(MonthStepForward, cases);
}

TEST(CalendarRules, MonthStepBackGoesToTheLastDayWithFebruaryAt28) {
    const Step cases[] = {
        {{2004, 3, 15}, {2004, 2, 28}},  // leap year: still 28
        {{2003, 3, 15}, {2003, 2, 28}},
        {{2003, 4, 10}, {2003, 3, 31}},
        {{2003, 5, 1}, {2003, 4, 30}},
        {{2003, 12, 31}, {2003, 11, 30}},
        {{2004, 1, 20}, {2003, 12, 20}},  // January keeps the day
        {{2004, 1, 31}, {2003, 12, 31}},
    };
    ExpectSteps(MonthStepBack, cases);
}

// The lengths both the calendar and the correction window's day limit take.
TEST(CalendarRules, MonthLengthsWithEveryFourthFebruaryLong) {
    struct Case {
        int year, month, length;
    };
    const Case cases[] = {
        {2003, 2, 28}, {2004, 2, 29}, {2000, 2, 29}, {1900, 2, 29}, {2100, 2, 29}, {1901, 2, 28},
        {2003, 4, 30}, {2003, 6, 30}, {2003, 9, 30}, {2003, 11, 30}, {2003, 1, 31}, {2003, 3, 31},
        {2003, 5, 31}, {2003, 7, 31}, {2003, 8, 31}, {2003, 10, 31}, {2003, 12, 31},
    };
    for (const auto& c : cases) EXPECT_EQ(MonthLength(c.year, c.month), c.length) << c.year << "-" << c.month;
}

TEST(CalendarRules, MonthNames) {
    EXPECT_STREQ(MonthName(1), "January");
    EXPECT_STREQ(MonthName(9), "September");
    EXPECT_STREQ(MonthName(12), "December");
}

}  // namespace
