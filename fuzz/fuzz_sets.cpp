// The sets configuration file, as the sets graph and its settings dialog
// read it.
#include "FuzzSupport.h"

#include "analysis/Sets.h"
#include "analysis/setscfg.h"
#include "store/Draws.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnterScratchFolder();
    DataFileName = "sample.d3d";
    fuzz::WriteSampleDatabase(DataFileName);
    fuzz::WriteBytes(SetsConfigFile(), fuzz::Bytes(data, size));

    fuzz::Run([] {
        TSetsLabelArray labels;
        FirstSetsDrawing(labels);
    });
    fuzz::Run([] {
        TSetsLabelArray labels;
        SavedSetsDrawing(labels);
    });
    fuzz::EnsureApplication();
    TForm20 dialog;  // reads the file when it is created
    return 0;
}
