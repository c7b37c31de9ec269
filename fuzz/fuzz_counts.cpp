// The three files of digit counts: the input is written as "freq.dat",
// "order.dat" and "pair.dat" beside a good database, and each window reads
// its own.
#include "FuzzSupport.h"

#include "analysis/Freq.h"
#include "analysis/Ordinal.h"
#include "analysis/Pairs.h"
#include "analysis/Pick.h"
#include "store/Draws.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnterScratchFolder();
    DataFileName = "sample.d3d";
    fuzz::WriteSampleDatabase(DataFileName);
    for (const char* f : {"freq.dat", "order.dat", "pair.dat"}) fuzz::WriteBytes(f, fuzz::Bytes(data, size));

    fuzz::Run([] { ReadChartRecords(); });
    fuzz::Run([] { BuildSkipTraceChart(); });
    fuzz::Run([] { FirstHotColdListing(); });
    for (const char* days : {"1", "15", "90", "0", "-3", "x"}) fuzz::Run([days] { HotColdListing(days); });
    fuzz::Run([] { PositionCounts(); });
    fuzz::Run([] { PairCounts(); });
    return 0;
}
