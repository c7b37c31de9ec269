/*
 * Converts calendar dates to day counts and back, formats them as text, and takes the short date
 * format from the locale. DaysFromCivil counts days from 1970-01-01, and encoding shifts that
 * count by kEpochOffset so that day 0 is 1899-12-30. Decoding floors the count, shifts it back and
 * passes it to CivilFromDays. FormatDate and DateToStr read the shared ShortDateFormat, which
 * holds "m/d/yyyy" until LoadLocaleFormats replaces it.
 */
#include "rtl/DateTime.h"

#include <langinfo.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "rtl/Errors.h"

namespace rtl {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long DaysFromCivil(long y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at a year's end; 146097 is the days of 400 years (400*365+97). Example 1970-01-01:
    // y is 1969, era 4, yoe 369, doy 306 and doe 135080, and 4*146097+135080 is 719468, so the
    // result is 0.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

// Inverse of DaysFromCivil: doy 0 is 1 March, mp counts months from March, and months 1 and 2 move
// to the next year. Example z 0: doe is 135080, yoe 369, doy 306 and mp 10, giving day 1, month 1,
// year 1970.
void CivilFromDays(long z, int& year, int& month, int& day) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// 1899-12-30 counted from 1970-01-01.
constexpr long kEpochOffset = -25569;
constexpr double kFirstDay = -693593;  // 1 January 0001
constexpr double kLastDay = 2958465;   // 31 December 9999

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
    if (!IsValidDate(year, month, day)) return false;
    // Subtracting the negative offset adds 25569: 1970-01-01 encodes as 25569 and 1899-12-30 as 0.
    out = static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month),
                                            static_cast<unsigned>(day)) -
                              kEpochOffset);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime d = 0;
    if (!TryEncodeDate(year, month, day, d)) throw EConvertError("Invalid argument to date encode");
    return d;
}

bool IsDecodableDate(TDateTime date) {
    // The bound is kLastDay + 1 so that any time of day on the last day still decodes.
    return std::isfinite(date) && date >= kFirstDay && date < kLastDay + 1;
}

void DecodeDate(TDateTime date, int& year, int& month, int& day) {
    // floor rather than truncation keeps negative counts right: -0.5 becomes day -1, 29 December
    // 1899, not day 0. The range is not checked here.
    CivilFromDays(static_cast<long>(std::floor(date)) + kEpochOffset, year, month, day);
}

TDateTime Date() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string MdyText(int year, int month, int day) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::string MdyText(TDateTime date) {
    int y, m, d;
    DecodeDate(date, y, m, d);
    return MdyText(y, m, d);
}

std::string ShortDateFormat = "m/d/yyyy";

void LoadLocaleFormats() {
    // The empty name takes LC_TIME from the environment, which nl_langinfo reads; LC_TIME is set
    // back to "C" at the end.
    const char* loc = std::setlocale(LC_TIME, "");
    std::string name = loc ? loc : "C";
    std::string fmt;
    // The C locale's "%m/%d/%y" is no user's choice: keep the default there.
    const bool plainC = name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
    if (!plainC) {
        // Translate the locale's strftime date format into our notation.
        std::string dfmt = nl_langinfo(D_FMT);
        for (std::size_t i = 0; i < dfmt.size(); ++i) {
            if (dfmt[i] != '%' || i + 1 >= dfmt.size()) {
                fmt += dfmt[i];
                continue;
            }
            char c = dfmt[++i];
            // Example: "%d.%m.%Y" becomes "dd.mm.yyyy"; a lone '%' at the end is copied as it is.
            if (c == 'd') fmt += "dd";
            else if (c == 'e') fmt += "d";
            else if (c == 'm') fmt += "mm";
            else if (c == 'y') fmt += "yy";
            else if (c == 'Y') fmt += "yyyy";
            else if (c == 'D') fmt += "mm/dd/yy";
            else if (c == 'F') fmt += "yyyy-mm-dd";
            else fmt.clear(), i = dfmt.size();  // unknown: keep the default
        }
    }
    std::setlocale(LC_TIME, "C");
    if (!fmt.empty()) ShortDateFormat = fmt;
}

std::string FormatDate(const std::string& format, TDateTime date) {
    int y, m, d;
    DecodeDate(date, y, m, d);
    auto two = [](int v) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", v);
        return std::string(buf);
    };
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        auto run = [&](char c) {
            std::size_t n = 0;
            while (i + n < format.size() && (format[i + n] | 0x20) == c) ++n;
            return n;
        };
        char c = static_cast<char>(format[i] | 0x20);
        if (c == 'd') {
            std::size_t n = run('d');
            out += n >= 2 ? two(d) : std::to_string(d);
            i += n;
        } else if (c == 'm') {
            std::size_t n = run('m');
            out += n >= 2 ? two(m) : std::to_string(m);
            i += n;
        } else if (c == 'y') {
            std::size_t n = run('y');
            // One or two y give two digits, three or more the whole year: 2003-03-07 in "dd.mm.yy"
            // is "07.03.03", and in "m/d/yyyy" it is "3/7/2003".
            out += n <= 2 ? two(y % 100) : std::to_string(y);
            i += n;
        } else {
            out += format[i++];
        }
    }
    return out;
}

std::string DateToStr(TDateTime date) { return FormatDate(ShortDateFormat, date); }

}  // namespace rtl
