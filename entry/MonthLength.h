// The month lengths the entry and correction windows count by.
#pragma once

// February has 29 days in every year divisible by 4, century years
// included; April, June, September and November 30; every other month 31.
// 0 for a month outside 1 to 12.
int MonthLength(int year, int month);
