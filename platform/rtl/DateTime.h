// Dates as day counts from 30 December 1899 (day 0), whole days only.
#pragma once
#include <string>

namespace rtl {

using TDateTime = double;

bool IsLeapYear(int year);  // Gregorian
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Raises EConvertError "Invalid argument to date encode" for a date the
// calendar does not have (years 1 to 9999).
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);

// Whether a stored day count can be decoded: finite and within the years
// 1 to 9999.
bool IsDecodableDate(TDateTime date);
// The date must be decodable; the time of day is dropped.
void DecodeDate(TDateTime date, int& year, int& month, int& day);

TDateTime Date();  // today

// Month/day/year without leading zeros, whatever the locale: 3/7/2003.
std::string MdyText(TDateTime date);
std::string MdyText(int year, int month, int day);

// The system's short date format, in the run-time library's notation
// (d, dd, m, mm, yy, yyyy; anything else stands as it is).
extern std::string ShortDateFormat;
// Sets ShortDateFormat from the process's locale (LC_TIME).
void LoadLocaleFormats();
std::string FormatDate(const std::string& format, TDateTime date);
std::string DateToStr(TDateTime date);  // in ShortDateFormat

}  // namespace rtl
