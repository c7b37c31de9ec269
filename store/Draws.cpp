/*
 * Holds the database name and the digit and date arrays that the rest of the program shares, along
 * with TDrawDatabase, which opens the file of draw records. TDrawDatabase refuses a file of more
 * than MaxDraws records and checks every date it reads. Each one-step function opens DataFileName,
 * does one read, count or write, and closes it again.
 */
#include "store/Draws.h"

#include "rtl/Errors.h"

std::string DataFileName;
std::int32_t TotalDraws = 0;
// Each slot is indexed by record number and is filled by KeepDigits.
std::array<std::int32_t, MaxDraws> Digits1{}, Digits2{}, Digits3{};
std::array<rtl::TDateTime, MaxDraws> DrawDates{};

bool DatabaseExists() { return rtl::FileExists(DataFileName); }

// ---- TDrawDatabase ----

TDrawDatabase::TDrawDatabase() : TDrawDatabase(DataFileName, TOpen::Existing) {}

// A New file skips the size check, because count_ is taken only from an existing file. An
// oversized file raises before any record is read.
TDrawDatabase::TDrawDatabase(const std::string& name, TOpen how) {
    file_.Assign(name);
    if (how == TOpen::New) {
        file_.CreateNew();  // never empties a file that is there already
        return;
    }
    file_.Reset();
    count_ = file_.FileSize();
    // Every copy of a database holds MaxDraws entries; nothing is read past them.
    if (count_ > MaxDraws)
        throw rtl::EInOutError(0, "The database " + name + " holds " + std::to_string(count_) +
                                      " draws, more than the " + std::to_string(MaxDraws) +
                                      " a database can hold");
}

// Seeks only when the position differs, so reads or writes that follow one another go on without a
// seek.
void TDrawDatabase::PositionAt(std::int64_t index) {
    if (file_.FilePos() != index) file_.Seek(index);
}

TDrawRecord TDrawDatabase::Read(std::int64_t index) {
    PositionAt(index);
    return ReadNext(index);
}

void TDrawDatabase::CheckDate(const TDrawRecord& rec, std::int64_t index) const {
    // Only a file written by something else holds such a date; decoding it
    // would be undefined.
    if (!rtl::IsDecodableDate(rec.DrawDate))
        throw rtl::EInOutError(0, "The database " + Name() + " holds an invalid date in record " +
                                      std::to_string(index));
}

// Reads at the current position, which is why Read positions first. The index only names the
// record in the date error.
TDrawRecord TDrawDatabase::ReadNext(std::int64_t index) {
    TDrawRecord rec;
    file_.Read(rec);
    CheckDate(rec, index);
    return rec;
}

// Reads records first to count_ - 1 in one block and then checks every date. For example, 100
// records with first 10 give 90 draws, indices 10 to 99.
TDraws TDrawDatabase::ReadFrom(std::int64_t first) {
    if (first >= count_) return {};
    TDraws draws(static_cast<std::size_t>(count_ - first));
    PositionAt(first);
    file_.ReadRecords(draws.data(), draws.size());
    for (std::size_t k = 0; k < draws.size(); ++k) CheckDate(draws[k], first + static_cast<std::int64_t>(k));
    return draws;
}

// Writing at index count_ appends, so 5 records and index 5 make the count 6.
void TDrawDatabase::Write(std::int64_t index, const TDrawRecord& rec) {
    PositionAt(index);
    TDrawRecord whole = rec;
    whole.Padding = 0;
    file_.Write(whole);
    if (index >= count_) count_ = index + 1;
}

// ---- one step each ----

TDraws ReadDraws() {
    TDrawDatabase db;
    TDraws draws = db.ReadAll();
    db.Close();
    return draws;
}

TDrawRecord ReadDraw(std::int64_t index) {
    TDrawDatabase db;
    const TDrawRecord rec = db.Read(index);
    db.Close();
    return rec;
}

TDrawRecord ReadLastDraw() {
    TDrawDatabase db;
    const TDrawRecord rec = db.ReadLast();
    db.Close();
    return rec;
}

// The count was taken at the opening, so it stays valid after Close.
std::int64_t CountDraws() {
    TDrawDatabase db;
    db.Close();
    return db.Count();
}

void RewriteDraw(std::int64_t index, const TDrawRecord& rec) {
    TDrawDatabase db;
    db.Write(index, rec);
    db.Close();
}

// Copies by position, so draws must hold at most MaxDraws records. Slots past draws.size() keep
// their earlier values.
void KeepDigits(const TDraws& draws) {
    for (std::size_t i = 0; i < draws.size(); ++i) {
        Digits1[i] = draws[i].Digit1;
        Digits2[i] = draws[i].Digit2;
        Digits3[i] = draws[i].Digit3;
    }
}

// For example, digits 4, 12 and 7 with gap 2 give the date text, then " :  4   12   7".
std::string DrawLine(rtl::TDateTime date, std::int32_t d1, std::int32_t d2, std::int32_t d3,
                     std::size_t gap) {
    auto cut = [](std::string s, std::size_t n) { return s.size() > n ? s.substr(0, n) : s; };
    return cut(rtl::MdyText(date), 10) + " :" + std::string(gap, ' ') + cut(std::to_string(d1), 2) +
           "   " + cut(std::to_string(d2), 2) + "   " + cut(std::to_string(d3), 2);
}
