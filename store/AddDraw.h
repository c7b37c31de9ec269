// Storing a new draw: the database part of "&Enter Entry". The draw becomes
// the last record; the first draw creates the file; a full database is cut
// back to its 90 latest draws plus the new one.
#pragma once
#include <cstdint>
#include <functional>

#include "store/Draws.h"

// The scratch file of the cut-back, in the current directory.
inline constexpr const char* TempFileName = "temp.dat";
// Draws a cut-back keeps: records CutBackFirst to MaxDraws - 1.
inline constexpr std::int64_t CutBackKept = 90;
inline constexpr std::int64_t CutBackFirst = MaxDraws - CutBackKept;

struct TStoreResult {
    TDraws Draws;          // the records of the database now, as stored
    bool CutBack = false;  // the full database was cut back
    std::int64_t Count() const { return static_cast<std::int64_t>(Draws.size()); }
    // The digit fields go back to 0 after an append or a new file; after a
    // cut-back they keep the digits just entered.
    bool ResetDigits() const { return !CutBack; }
};

// Stores DrawRec (its date a calendar date) as the new last record of the
// database DataFileName and sets panels 0 and 1 of the main window to the
// new count and the draw's date.
//
// At exactly MaxDraws records, "temp.dat" receives records 641 to 730 and
// then the new draw, is closed and replaces the database in one rename.
// Every step is checked: on failure the input/output error is raised, a
// half-written "temp.dat" is removed and the database holds its old
// records. A file of more than MaxDraws records, or one holding a date no
// calendar holds, is refused untouched. When something has the name
// "temp.dat" already (the database itself, say), it is left alone and the
// cut-back goes through "temp.dat" with a random suffix; a database that is
// a link is cut back in the file it points at. The first draw creates the
// file new: an existing file is never emptied.
//
// Two instances of the program may add to one database at once: each
// holds the database from its read to its close or rename, so the second
// waits and then stores after the first's draw. What is stored, the
// folder's entry included after a cut-back or a new file, is on the disk
// before the function returns.
TStoreResult StoreDraw(const TDrawRecord& DrawRec);

// What the entry window supplies for one draw.
struct TDrawEntry {
    int Year = 0, Month = 0, Day = 0;  // the calendar's date
    std::int32_t Digit1 = 0, Digit2 = 0, Digit3 = 0;
    bool Notify = false;  // compare with the computer choices first
};

// The store steps of "&Enter Entry" in order: the winner check when asked,
// the store, then the statistics rebuild from the records just stored.
// afterCheck, when given, runs right after a winner check (the window moves
// the focus there); afterStore runs between the store and the rebuild (the window resets its digit fields
// there, so they are reset even when the rebuild fails). Errors are not
// caught: one from the winner check leaves the database unchanged.
TStoreResult EnterDraw(const TDrawEntry& entry,
                       const std::function<void(const TStoreResult&)>& afterStore = {},
                       const std::function<void()>& afterCheck = {});
