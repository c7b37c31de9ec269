// The draw database and the state every window of the program shares.
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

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

// Longest name DataFileName keeps, in characters.
inline constexpr std::size_t MaxFileNameLength = 25;

// Whether a file named DataFileName exists in the current directory.
bool DatabaseExists();

// The draws of a database in file order, index = record number.
using TDraws = std::vector<TDrawRecord>;

// An open draw file: every read and write of the database, and of the
// cut-back's scratch copy, goes through one. Each step is one checked file
// operation (open, size, position, one record read or written, close), so a
// fault injected at the n-th operation fails at the same step as ever.
// Opening an existing file refuses more than MaxDraws records with an
// input/output error naming the file and the limit; every record read has
// its date checked, a date no calendar holds raising an input/output error
// naming the file and the record number. The destructor closes the file
// without a check, so a failing command releases it.
class TDrawDatabase {
public:
    enum class TOpen {
        Existing,  // an existing file, for reading
        // An existing file held for this instance alone until it is closed,
        // as every change of a database is, so that a second instance
        // waits its turn. When the name was given to another file while
        // this one waited (a cut-back's rename), that file is opened and
        // held instead; the count is the one seen once it is held.
        Update,
        // A new file that nothing had the name of, held as Update holds
        // it: a second instance that found it first may have stored draws
        // in it, which the count then includes.
        New,
        // The cut-back's scratch file: new, under the name given when
        // nothing has it, else under that name with a random suffix.
        Scratch,
    };
    // The database DataFileName, existing, for reading.
    TDrawDatabase();
    // An existing file opened at record 0, or a new empty one; a file that
    // is there already is never taken for a new one.
    TDrawDatabase(const std::string& name, TOpen how);

    const std::string& Name() const { return file_.Name(); }
    std::int64_t Count() const { return count_; }

    // Record index; an index outside the file fails with "Read beyond end
    // of file".
    TDrawRecord Read(std::int64_t index);
    // Record Count() - 1: an empty file fails.
    TDrawRecord ReadLast() { return Read(count_ - 1); }
    // Records first to Count() - 1, in file order.
    TDraws ReadFrom(std::int64_t first);
    TDraws ReadAll() { return ReadFrom(0); }

    // Writes rec whole over record index (its padding as zero); an index
    // at Count() appends.
    void Write(std::int64_t index, const TDrawRecord& rec);
    void Append(const TDrawRecord& rec) { Write(count_, rec); }
    // A file opened for writing (all but Existing) is on the disk when the
    // close returns.
    void Close();

private:
    void Hold();
    void CheckCount() const;
    void PositionAt(std::int64_t index);
    TDrawRecord ReadNext(std::int64_t index);  // the record at the position, which is index
    void CheckDate(const TDrawRecord& rec, std::int64_t index) const;
    TDrawFile file_;
    std::int64_t count_ = 0;
    bool written_ = false;  // opened for writing: synced at the close
};

// One step on the database DataFileName, opened and closed around it.
TDraws ReadDraws();
TDrawRecord ReadDraw(std::int64_t index);
TDrawRecord ReadLastDraw();
std::int64_t CountDraws();
// Writes rec over record index; an index the file does not hold now is an
// input/output error naming the file, and nothing is written.
// Held as TOpen::Update holds the database, and on the disk when it returns.
void RewriteDraw(std::int64_t index, const TDrawRecord& rec);

// Digits1..Digits3 at the record numbers of draws.
void KeepDigits(const TDraws& draws);

// A date, " :", a gap of blanks and the three digits three blanks apart; the
// date is month/day/year cut to 10 characters, each digit cut to 2.
std::string DrawLine(rtl::TDateTime date, std::int32_t d1, std::int32_t d2, std::int32_t d3,
                     std::size_t gap);
// One line of the draw lists: "3/7/2003 :        4   1   7".
inline std::string DrawListLine(rtl::TDateTime date, std::int32_t d1, std::int32_t d2, std::int32_t d3) {
    return DrawLine(date, d1, d2, d3, 8);
}
inline std::string DrawListLine(const TDrawRecord& r) {
    return DrawListLine(r.DrawDate, r.Digit1, r.Digit2, r.Digit3);
}
