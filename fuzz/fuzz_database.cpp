// The database file, through the statistics rebuild and every window's
// reader of it, then the rebuild's own files read back by the windows.
#include "FuzzSupport.h"

#include "analysis/Freq.h"
#include "analysis/Oe.h"
#include "analysis/Ordinal.h"
#include "analysis/Pairs.h"
#include "analysis/Pick.h"
#include "analysis/Rep.h"
#include "analysis/Search.h"
#include "analysis/Sets.h"
#include "analysis/Totals.h"
#include "analysis/Totgrph.h"
#include "analysis/computer.h"
#include "analysis/sums.h"
#include "entry/Add.h"
#include "entry/Addrec.h"
#include "entry/Update.h"
#include "store/Draws.h"
#include "store/Rebuild.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnterScratchFolder();
    DataFileName = "fuzz.d3d";
    fuzz::WriteBytes(DataFileName, fuzz::Bytes(data, size));
    for (const char* f : StatisticsFiles) fuzz::RemoveFile(f);

    // The one reader of the draw file, then everything built on it.
    fuzz::Run([] { ReadDraws(); });
    fuzz::Run([] { ReadDraw(0); });
    fuzz::Run([] { ReadLastDraw(); });
    fuzz::Run([] { CountDraws(); });
    fuzz::Run([] { RebuildStatistics(); });
    fuzz::Run([] { DigitTotals(); });
    fuzz::Run([] { CountOddEven(); });
    fuzz::Run([] { DrawListNewestFirst(); });
    fuzz::Run([] { DrawListInFileOrder(); });
    fuzz::Run([] { ReadDrawRecord(0); });
    for (int kind = 0; kind < int(SearchKinds.size()); ++kind)
        fuzz::Run([kind] { SearchDatabase(kind, {1, 2, 3}); });
    fuzz::Run([] { EntriesCountText(); });
    fuzz::Run([] { sums::ComputeSumsGraph(); });
    fuzz::Run([] { Totgrph::ComputeTotalsGraph(); });
    fuzz::Run([] {
        TSetsLabelArray labels;
        FirstSetsDrawing(labels);
    });
    // The entry window reads the last draw when it is shown.
    fuzz::EnsureApplication();
    {
        TForm13 entry;
        entry.show();
    }

    // What the rebuild wrote, as the windows read it.
    fuzz::Run([] { PositionCounts(); });
    fuzz::Run([] { PairCounts(); });
    fuzz::Run([] { RepeatRatios(); });
    fuzz::Run([] { ReadChartRecords(); });
    fuzz::Run([] { FirstHotColdListing(); });
    fuzz::Run([] { ReadComputerChoices(); });
    return 0;
}
