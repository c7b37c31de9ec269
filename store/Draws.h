// The draw database and the state every window of the program shares.
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "rtl/DateTime.h"
#include "rtl/Files.h"

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

// One draw: 24 bytes as stored.
struct TDrawRecord {
    double DrawDate = 0;  // whole days from 30 December 1899
    std::int32_t Digit1 = 0;
    std::int32_t Digit2 = 0;
    std::int32_t Digit3 = 0;
    std::int32_t Padding = 0;  // written as zero, never read
};
static_assert(sizeof(TDrawRecord) == 24);

// The most draws a database holds, and the size of every copy of one.
inline constexpr int MaxDraws = 731;

// Ten counts, field d belonging to digit d ("freq.dat", "order.dat", "pair.dat").
using TDigitCounts = std::array<std::int32_t, 10>;
static_assert(sizeof(TDigitCounts) == 40);
// Ten ratios, field d belonging to digit d ("repeat.dat").
using TDigitRatios = std::array<float, 10>;
static_assert(sizeof(TDigitRatios) == 40);

using TDrawFile = rtl::TypedFile<TDrawRecord>;
using TDigitCountsFile = rtl::TypedFile<TDigitCounts>;
using TDigitRatiosFile = rtl::TypedFile<TDigitRatios>;

// ---- shared state ----
// The current database's name, without folder, resolved against the current
// directory at each use. Empty until the first Open; never cleared.
extern std::string DataFileName;
// Record count, valid only right after the routine that measured it.
extern std::int32_t TotalDraws;
// Scratch copies of a database, index = record number.
extern std::array<std::int32_t, MaxDraws> Digits1, Digits2, Digits3;
extern std::array<rtl::TDateTime, MaxDraws> DrawDates;

// Longest name DataFileName keeps.
inline constexpr std::size_t MaxFileNameLength = 25;

// Whether a file named DataFileName exists in the current directory.
bool DatabaseExists();

// Opens the database DataFileName for reading and writing at record 0 and
// returns its record count. A file of more than MaxDraws records is refused
// with an input/output error naming the file and the limit.
std::int64_t OpenDrawFile(TDrawFile& file);

// Refuses a record count above MaxDraws (for files opened another way).
void CheckDrawCount(const std::string& fileName, std::int64_t count);

// The date of a stored record; a date no calendar holds raises an
// input/output error naming the file and the record number.
rtl::TDateTime CheckedDrawDate(const TDrawRecord& rec, const std::string& fileName,
                               std::int64_t recordNumber);

// Reads every record of the database DataFileName in file order: the date
// of record i into dates[i], its digits into Digits1..3[i]. Returns the
// record count.
std::int64_t ReadDrawTables(std::array<rtl::TDateTime, MaxDraws>& dates);

// One line of the draw lists: "3/7/2003 :        4   1   7".
std::string DrawListLine(rtl::TDateTime date, std::int32_t d1, std::int32_t d2, std::int32_t d3);
