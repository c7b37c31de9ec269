#include "store/AddDraw.h"

#include <string>

#include "rtl/DateTime.h"
#include "rtl/Files.h"
#include "rtl/Os.h"
#include "rtl/SysUtils.h"
#include "store/MainPort.h"
#include "store/Rebuild.h"
#include "store/Winners.h"

namespace {

// Removes the scratch file when the cut-back does not get as far as the
// rename. Declared before the file it guards, so the file is closed first.
class ScratchRemover {
public:
    explicit ScratchRemover(std::string name) : name_(std::move(name)) {}
    ~ScratchRemover() {
        if (armed_) rtl::DeleteFile(name_);
    }
    ScratchRemover(const ScratchRemover&) = delete;
    ScratchRemover& operator=(const ScratchRemover&) = delete;
    void Arm() { armed_ = true; }
    void Disarm() { armed_ = false; }

private:
    std::string name_;
    bool armed_ = false;
};

// The scratch file lies beside the file the database stands for: a
// database that is a link is cut back where the link points, and the link
// stays. A database that is itself named "temp.dat" would be removed as a
// stale scratch file, so its cut-back goes through another name.
std::string ScratchName(const std::string& target) {
    const std::string folder = rtl::ExtractFileDir(target);
    std::string name = (folder.empty() ? std::string() : folder + "/") + TempFileName;
    if (rtl::ExtractFileName(target) == TempFileName) name += ".tmp";
    return name;
}

// Writes the 90 latest stored draws and the new one to the scratch file and
// renames it over the database. Returns the records of the new database.
TDraws CutBack(TDrawDatabase& db, const TDrawRecord& DrawRec) {
    const std::string target = rtl::FinalName(DataFileName);
    const std::string scratch = ScratchName(target);
    ScratchRemover remover(scratch);
    // A stale "temp.dat" (from a crash, or a link to any file) is removed,
    // never written through; the scratch file is made new.
    rtl::os::Remove(scratch);
    TDrawDatabase TempFile(scratch, TDrawDatabase::TOpen::New);
    remover.Arm();
    TDraws kept = db.ReadFrom(CutBackFirst);
    for (TDrawRecord& TempRec : kept) {
        TempRec.Padding = 0;  // as written
        TempFile.Append(TempRec);
    }
    TempFile.Append(DrawRec);
    TempFile.Close();
    db.Close();

    // One rename: the database is the old file or the new one, never gone.
    rtl::ReplaceFile(scratch, target);
    remover.Disarm();
    return kept;
}

}  // namespace

TStoreResult StoreDraw(const TDrawRecord& DrawRec) {
    TStoreResult result;
    if (DatabaseExists()) {
        TDrawDatabase db;  // refuses more than MaxDraws
        if (db.Count() == MaxDraws) {
            result.Draws = CutBack(db, DrawRec);
            result.CutBack = true;
        } else {
            // Read in the same opening, so the rebuild that follows needs
            // no second look at the disk.
            result.Draws = db.ReadAll();
            db.Append(DrawRec);
            db.Close();
        }
    } else {
        TDrawDatabase db(DataFileName, TDrawDatabase::TOpen::New);
        db.Append(DrawRec);
        db.Close();
    }
    result.Draws.push_back(DrawRec);
    result.Draws.back().Padding = 0;  // as written
    // Only once the draw is safely stored, so a failed add never shows the
    // count it did not reach.
    SetStatusPanel(0, "Total Draws: " + rtl::IntToStr(result.Count()));
    SetStatusPanel(1, "Last Draw Date: " + rtl::DateToStr(DrawRec.DrawDate));
    return result;
}

TStoreResult EnterDraw(const TDrawEntry& entry,
                       const std::function<void(const TStoreResult&)>& afterStore,
                       const std::function<void()>& afterCheck) {
    TDrawRecord DrawRec;
    DrawRec.DrawDate = rtl::EncodeDate(entry.Year, entry.Month, entry.Day);
    DrawRec.Digit1 = entry.Digit1;
    DrawRec.Digit2 = entry.Digit2;
    DrawRec.Digit3 = entry.Digit3;
    if (entry.Notify) {
        CheckWinners(entry.Year, entry.Month, entry.Day, entry.Digit1, entry.Digit2, entry.Digit3);
        if (afterCheck) afterCheck();
    }
    const TStoreResult result = StoreDraw(DrawRec);
    if (afterStore) afterStore(result);
    RebuildStatistics(result.Draws);
    return result;
}
