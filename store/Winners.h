// The winner check: compares a newly entered draw with the computer choices
// the last rebuild wrote, announces every matching pick and records it in
// the winners log of the current directory.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Sets flag to 1 when the pick (p1, p2, p3) holds the drawn digits
// (d1, d2, d3) in any order, else to 0. A digit drawn twice must appear
// twice in the pick.
void MatchAnyOrder(std::int32_t& flag, std::int32_t d1, std::int32_t d2, std::int32_t d3,
                   std::int32_t p1, std::int32_t p2, std::int32_t p3);

// One category of computer choices, as the check reads it.
struct TWinnerCategory {
    const char* FileName;
    int LinesRead;         // lines taken from the file; a missing one reads as empty
    std::size_t CharsTaken;  // characters kept from the start of each line
    const char* MessageText;  // after "W I N N E R" and the line break, before the pick
    const char* LogText;      // in the log line, before the database name
    bool OrdinalPicks;        // the picks are built from the lines, not the lines themselves
};

// In the order of the check. "wm.dat", "pr.dat" and "repeats.dat" are the
// pick files; "warm.dat", "pair.dat" and "repeat.dat" hold other things.
inline constexpr TWinnerCategory WinnerCategories[7] = {
    {"hot.dat", 5, 7, "Hot Category: ", "Hot Category ", false},
    {"cold.dat", 5, 7, "Cold Category: ", "Cold Category ", false},
    {"wm.dat", 4, 7, "Warm Category: ", "Warm Category ", false},
    {"oddeven.dat", 5, 7, "Odd/Even Category: ", "Odd/Even Category ", false},
    {"ordinal.dat", 12, 1, "Ordinal Category: ", "Ordinal Category ", true},
    {"pr.dat", 4, 7, "Pairs Category: ", "Pairs Category ", false},
    {"repeats.dat", 5, 7, "% Repeats Category: ", "% Repeats Category ", false},
};

// The five ordinal picks as 0-based line numbers of "ordinal.dat" (lines
// 0-3 first position, 4-7 second, 8-11 third, most frequent first): the
// first to fourth most frequent digit of each position, then the diagonal.
inline constexpr std::array<std::array<int, 3>, 5> OrdinalPickLines = {{
    {0, 4, 8},
    {1, 5, 9},
    {2, 6, 10},
    {3, 7, 11},
    {0, 5, 10},
}};

inline constexpr const char* WinnersLogName = "dulo3 winners.txt";

// The five ordinal picks, "a  b  c", from the first characters of the
// twelve lines of "ordinal.dat".
std::array<std::string, 5> BuildOrdinalPicks(const std::array<std::string, 12>& items);

// The digit at character position (1-based) of a pick. Raises EConvertError
// "'%s' is not a valid integer value" with that character, or with nothing
// when the pick ends before it.
std::int32_t PickDigit(const std::string& pick, std::size_t position);

// The match line of the winners log:
// "3/7/2003[Dulo3 Picked: 4  1  7] [Actual: 174] Hot Category mydraws.d3d".
std::string WinnerLogLine(int year, int month, int day, std::int32_t d1, std::int32_t d2,
                          std::int32_t d3, const std::string& pick, const TWinnerCategory& category,
                          const std::string& databaseName);

// Checks the draw of year/month/day with digits d1, d2, d3 against every
// category file present in the current directory. Each match shows a
// "W I N N E R" box at 375, 230 and then appends its line to the winners
// log (created with "Log began on: " and the draw date when missing), the
// log opened and closed once per match; the log names DataFileName.
// Errors (a malformed pick, a file that cannot be read, a log that cannot
// be written) are not caught; what was shown and logged before stays.
void CheckWinners(int year, int month, int day, std::int32_t d1, std::int32_t d2, std::int32_t d3);
