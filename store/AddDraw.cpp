#include "store/AddDraw.h"

#include <optional>
#include <string>

#include "rtl/DateTime.h"
#include "rtl/Errors.h"
#include "rtl/Files.h"
#include "rtl/Os.h"
#include "rtl/SysUtils.h"
#include "store/MainPort.h"
#include "store/Rebuild.h"
#include "store/Winners.h"

namespace {

// Removes the scratch file when the cut-back does not get as far as the
// rename. Declared before the file it guards, so the file is closed first;
// it removes only a file that the cut-back itself made.
class ScratchRemover {
public:
    ScratchRemover() = default;
    ~ScratchRemover() {
        if (!name_.empty()) rtl::DeleteFile(name_);
    }
    ScratchRemover(const ScratchRemover&) = delete;
    ScratchRemover& operator=(const ScratchRemover&) = delete;
    void Arm(const std::string& name) { name_ = name; }
    void Disarm() { name_.clear(); }

private:
    std::string name_;
};

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

// Writes the 90 latest stored draws and the new one to the scratch file and
// renames it over the database, which db holds until then. Returns the
// records of the new database.
//
// The scratch file lies beside the file the database stands for: a
// database that is a link is cut back where the link points, and the link
// stays. It is "temp.dat" when nothing has that name; a file that has it
// (a copy left by a crash, a file of the user's, a link, the database
// itself) is not the program's to remove or to write, so the scratch file
// then takes that name with a random suffix.
TDraws CutBack(TDrawDatabase& db, const TDrawRecord& DrawRec) {
    const std::string target = rtl::FinalName(DataFileName);
    const std::string folder = rtl::ExtractFileDir(target);
    ScratchRemover remover;
    TDrawDatabase TempFile(InFolder(folder, TempFileName), TDrawDatabase::TOpen::Scratch);
    remover.Arm(TempFile.Name());
    TDraws kept = db.ReadFrom(CutBackFirst);
    for (TDrawRecord& TempRec : kept) {
        TempRec.Padding = 0;  // as written
        TempFile.Append(TempRec);
    }
    TempFile.Append(DrawRec);
    TempFile.Close();

    // One rename: the database is the old file or the new one, never gone.
    // The old one stays held until the new one has its name, so a second
    // instance waiting for it finds, once it holds it, that the name has
    // moved on.
    rtl::ReplaceFile(TempFile.Name(), target);
    remover.Disarm();
    rtl::os::SyncFolder(folder);
    return kept;
}

}  // namespace

namespace {

// The database held from the read to the close or the rename; refuses more
// than MaxDraws. created tells whether this call made the file.
void HoldDatabase(std::optional<TDrawDatabase>& db, bool& created) {
    created = false;
    if (!DatabaseExists()) {
        try {
            db.emplace(DataFileName, TDrawDatabase::TOpen::New);
            created = true;
            return;
        } catch (const rtl::EInOutError&) {
            // A second instance may have made it since the test: then its
            // draws are added to, as for any existing database.
            if (!DatabaseExists()) throw;
        }
    }
    db.emplace(DataFileName, TDrawDatabase::TOpen::Update);
}

}  // namespace

TStoreResult StoreDraw(const TDrawRecord& DrawRec) {
    TStoreResult result;
    std::optional<TDrawDatabase> db;
    bool created = false;
    HoldDatabase(db, created);
    if (db->Count() == MaxDraws) {
        result.Draws = CutBack(*db, DrawRec);
        result.CutBack = true;
    } else {
        // Read in the same opening, so the rebuild that follows needs no
        // second look at the disk; a new file holds nothing to read unless
        // a second instance stored a draw in it first.
        result.Draws = db->ReadAll();
        db->Append(DrawRec);
        db->Close();
        if (created) rtl::os::SyncFolder(rtl::ExtractFileDir(DataFileName));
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
