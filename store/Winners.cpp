/*
 * Reads each category file, turns its lines into three-digit picks and compares every pick with
 * the drawn digits. CheckWinners drives the rest: for each category file present, CategoryPicks
 * takes the lines through ReadCategoryLines, building five ordinal picks from twelve one-character
 * lines for the ordinal category. PickDigit reads the digits at characters 1, 4 and 7 of each "a
 * b  c" pick. MatchAnyOrder sets the flag, and each match leads to a message and one LogWinner
 * call.
 */
#include "store/Winners.h"

#include <vector>

#include "rtl/DateTime.h"
#include "rtl/Files.h"
#include "rtl/SysUtils.h"
#include "store/Draws.h"
#include "win/Host.h"

void MatchAnyOrder(std::int32_t& flag, std::int32_t d1, std::int32_t d2, std::int32_t d3,
                   std::int32_t p1, std::int32_t p2, std::int32_t p3) {
    flag = 0;
    // The six orders of the drawn digits. A pick matches only when it equals one of them exactly,
    // so a draw of 1, 1, 7 matches the pick 7, 1, 1 but not 7, 7, 1.
    const std::int32_t orders[6][3] = {{d1, d2, d3}, {d1, d3, d2}, {d2, d1, d3},
                                       {d2, d3, d1}, {d3, d1, d2}, {d3, d2, d1}};
    for (const auto& o : orders)
        if (p1 == o[0] && p2 == o[1] && p3 == o[2]) flag = 1;
}

std::array<std::string, 5> BuildOrdinalPicks(const std::array<std::string, 12>& items) {
    std::array<std::string, 5> picks;
    for (std::size_t k = 0; k < picks.size(); ++k) {
        const auto& l = OrdinalPickLines[k];
        // Each item is the first character of its line, so pick {0, 4, 8} reads "a  b  c" from the
        // top digit of each position.
        picks[k] = items[l[0]] + "  " + items[l[1]] + "  " + items[l[2]];
    }
    return picks;
}

std::int32_t PickDigit(const std::string& pick, std::size_t position) {
    // Position is 1-based, so the character is at position - 1. A pick too short yields an empty
    // string, which makes StrToInt raise rather than read out of range.
    return rtl::StrToInt(position <= pick.size() ? pick.substr(position - 1, 1) : std::string());
}

std::string WinnerLogLine(int year, int month, int day, std::int32_t d1, std::int32_t d2,
                          std::int32_t d3, const std::string& pick, const TWinnerCategory& category,
                          const std::string& databaseName) {
    return rtl::MdyText(year, month, day) + "[Dulo3 Picked: " + pick + "] " + "[Actual: " +
           rtl::IntToStr(d1) + rtl::IntToStr(d2) + rtl::IntToStr(d3) + "] " + category.LogText +
           databaseName;
}

namespace {

// The lines of a category file, each cut to the characters the category
// takes. The file is read whole and closed before anything is compared.
std::vector<std::string> ReadCategoryLines(const TWinnerCategory& c) {
    std::vector<std::string> lines;
    rtl::TextFile f;
    f.Assign(c.FileName);
    f.Reset();
    for (int i = 0; i < c.LinesRead; ++i) {
        std::string line = f.ReadLn();  // empty past the end of the file
        if (line.size() > c.CharsTaken) line.resize(c.CharsTaken);
        lines.push_back(std::move(line));
    }
    f.Close();
    return lines;
}

std::vector<std::string> CategoryPicks(const TWinnerCategory& c) {
    std::vector<std::string> lines = ReadCategoryLines(c);
    if (!c.OrdinalPicks) return lines;
    std::array<std::string, 12> items;
    // The ordinal category reads twelve lines, so every index here exists even when the file is
    // shorter.
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = lines[i];
    auto picks = BuildOrdinalPicks(items);
    return {picks.begin(), picks.end()};
}

void LogWinner(int year, int month, int day, const std::string& line) {
    rtl::TextFile log;
    log.Assign(WinnersLogName);
    if (rtl::FileExists(WinnersLogName)) {
        log.Append();
    } else {
        log.CreateNew();  // never empties a log that appeared meanwhile
        log.WriteLn("Log began on: " + rtl::MdyText(year, month, day));
    }
    log.WriteLn(line);
    log.Close();
}

}  // namespace

void CheckWinners(int year, int month, int day, std::int32_t d1, std::int32_t d2, std::int32_t d3) {
    for (const auto& category : WinnerCategories) {
        if (!rtl::FileExists(category.FileName)) continue;
        // Categories whose file is missing are skipped without being created.
        for (const std::string& pick : CategoryPicks(category)) {
            // In this order, so a bad pick reports its first bad character.
            const std::int32_t p1 = PickDigit(pick, 1);
            const std::int32_t p2 = PickDigit(pick, 4);
            const std::int32_t p3 = PickDigit(pick, 7);
            std::int32_t flag = 0;
            MatchAnyOrder(flag, d1, d2, d3, p1, p2, p3);
            if (flag != 1) continue;
            win::ShowMessagePos(std::string("W I N N E R\r\n") + category.MessageText + pick, 375, 230);
            LogWinner(year, month, day,
                      WinnerLogLine(year, month, day, d1, d2, d3, pick, category, DataFileName));
        }
    }
}
