// The statistics rebuild: derives the thirteen statistics files of the
// current directory from the database DataFileName and refreshes panels 0
// to 3 of the main window. The caller shows the hourglass first; the normal
// end sets the arrow. Failing file operations are not caught.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "store/Draws.h"

void RebuildStatistics();
// The same from draws, the records the database holds, just read or written
// by the caller (their dates checked): the database is not read again.
void RebuildStatistics(const TDraws& draws);

// Sorts V into descending order, carrying D along: a selection of the first
// maximum of V[i..9] at each step, exchanged into place.
void RankSort(std::array<std::int32_t, 10>& V, std::array<std::int32_t, 10>& D);

// "a  b  c": the line of one pick.
std::string PickLine(std::int32_t a, std::int32_t b, std::int32_t c);

// A repeat ratio (a share, 0 to 1) as a whole percentage: the ratio times
// 100 kept as a 4-byte float, then the nearest whole number, halfway going
// to the even one.
std::int32_t RepeatPercent(float ratio);

// The one record of "repeat.dat". A ratio that is no share (not a number,
// infinite, below 0 or above 1: only a file written by something else holds
// one) raises an input/output error naming the file and the digit.
TDigitRatios ReadRepeatRatios();

// The warm digits last read back from "warm.dat"; they last from one
// rebuild to the next and are all 0 before the first.
extern std::array<std::int32_t, 4> WarmDigits;

// The files the rebuild writes, in phase order.
inline constexpr const char* StatisticsFiles[13] = {
    "freq.dat", "hottest.dat", "warm.dat", "wm.dat", "hot.dat", "cold.dat", "oddeven.dat",
    "order.dat", "ordinal.dat", "pair.dat", "pr.dat", "repeat.dat", "repeats.dat"};
