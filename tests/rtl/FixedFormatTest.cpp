// Str(value:width:decimals): rounding, halves, padding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rtl/FixedFormat.h"

namespace {

struct Case {
    double value;
    int width, decimals;
    const char* text;
};

TEST(FixedFormatTest, RoundsAndPads) {
    const Case cases[] = {
        {53.333332f, 5, 1, " 53.3"},
        {46.666668f, 5, 1, " 46.7"},
        {100.0, 5, 1, "100.0"},
        {0.0, 6, 2, "  0.00"},
        {12.5, 6, 2, " 12.50"},
        {1.6f, 4, 2, "1.60"},
        {1.4f, 3, 1, "1.4"},
        // Exact halves go away from zero, not to even.
        {0.125, 4, 2, "0.13"},
        {0.375, 4, 2, "0.38"},
        {2.5, 1, 0, "3"},
        {-2.5, 1, 0, "-3"},
        // Just below a half, as the float 0.7 * 100 is.
        {0.7f * 100.0f, 6, 2, " 70.00"},
        {0.045f, 4, 1, " 0.0"},
        {9.96, 4, 1, "10.0"},
        {1.005, 4, 2, "1.00"},     // the double lies just below the half
        {99.995, 6, 2, "100.00"},  // and this one just above it
        {999.999, 6, 2, "1000.00"},  // longer than the width: not cut
        {-0.001, 5, 2, " 0.00"},
        // The longest expansion there is: all 309 whole digits of the largest double.
        {-std::numeric_limits<double>::max(), 1, 0,
         "-179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878"
         "171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075"
         "868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026"
         "184124858368"},
        {std::nan(""), 4, 1, " NAN"},
        {std::numeric_limits<double>::infinity(), 1, 1, "INF"},
    };
    for (const Case& c : cases) EXPECT_EQ(rtl::StrFixed(c.value, c.width, c.decimals), c.text) << c.value;
}

}  // namespace
