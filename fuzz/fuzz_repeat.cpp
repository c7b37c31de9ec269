// "repeat.dat": the % repeats window's reader and texts, and the rebuild's
// repeat picks, which read a "repeat.dat" left in a folder without database.
#include "FuzzSupport.h"

#include "analysis/Rep.h"
#include "store/Draws.h"
#include "store/Rebuild.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnterScratchFolder();
    fuzz::WriteBytes("repeat.dat", fuzz::Bytes(data, size));

    DataFileName = "sample.d3d";
    fuzz::WriteSampleDatabase(DataFileName);
    fuzz::Run([] {
        if (const auto ratios = RepeatRatios()) RepeatPercentTexts(*ratios);
    });
    DataFileName = "absent.d3d";
    fuzz::Run([] { RebuildStatistics(); });
    return 0;
}
