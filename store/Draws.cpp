#include "store/Draws.h"

#include "rtl/Errors.h"

std::string DataFileName;
std::int32_t TotalDraws = 0;
std::array<std::int32_t, MaxDraws> Digits1{}, Digits2{}, Digits3{};
std::array<rtl::TDateTime, MaxDraws> DrawDates{};

bool DatabaseExists() { return rtl::FileExists(DataFileName); }

void CheckDrawCount(const std::string& fileName, std::int64_t count) {
    if (count > MaxDraws)
        throw rtl::EInOutError(0, "The database " + fileName + " holds " + std::to_string(count) +
                                      " draws, more than the " + std::to_string(MaxDraws) +
                                      " a database can hold");
}

std::int64_t OpenDrawFile(TDrawFile& file) {
    file.Assign(DataFileName);
    file.Reset();
    std::int64_t n = file.FileSize();
    CheckDrawCount(DataFileName, n);
    return n;
}

rtl::TDateTime CheckedDrawDate(const TDrawRecord& rec, const std::string& fileName,
                               std::int64_t recordNumber) {
    if (!rtl::IsDecodableDate(rec.DrawDate))
        throw rtl::EInOutError(0, "The database " + fileName + " holds an invalid date in record " +
                                      std::to_string(recordNumber));
    return rec.DrawDate;
}

std::string DrawListLine(rtl::TDateTime date, std::int32_t d1, std::int32_t d2, std::int32_t d3) {
    auto cut = [](std::string s, std::size_t n) { return s.size() > n ? s.substr(0, n) : s; };
    return cut(rtl::MdyText(date), 10) + " :        " + cut(std::to_string(d1), 2) + "   " +
           cut(std::to_string(d2), 2) + "   " + cut(std::to_string(d3), 2);
}

std::int64_t ReadDrawTables(std::array<rtl::TDateTime, MaxDraws>& dates) {
    TDrawFile DrawFile;
    TDrawRecord DrawRec;
    // OpenDrawFile refuses more records than the tables hold.
    const std::int64_t n = OpenDrawFile(DrawFile);
    for (std::int64_t i = 0; i < n; ++i) {
        DrawFile.Read(DrawRec);
        dates[i] = CheckedDrawDate(DrawRec, DataFileName, i);
        Digits1[i] = DrawRec.Digit1;
        Digits2[i] = DrawRec.Digit2;
        Digits3[i] = DrawRec.Digit3;
    }
    DrawFile.Close();
    return n;
}
