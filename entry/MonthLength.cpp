/*
 * Looks a month's length up in a fixed table, lengthening February whenever the year divides by 4.
 */
#include "entry/MonthLength.h"

int MonthLength(int year, int month) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && year % 4 == 0) return 29;
    return kLengths[month - 1];
}
