// "dulo3.ini": the notify option, the two graphs' day counts, and a write
// that must keep what it read.
#include "FuzzSupport.h"

#include <sys/stat.h>

#include "analysis/BarGraph.h"
#include "entry/Addrec.h"
#include "win/IniFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnterScratchFolder();
    // The ini file is read from "windows" under the drive root; mkdir fails harmlessly on later
    // inputs, once the folder exists.
    const std::string windows = fuzz::Root() + "/windows";
    ::mkdir(windows.c_str(), 0777);
    fuzz::WriteBytes(windows + "/dulo3.ini", fuzz::Bytes(data, size));

    fuzz::Run([] { ReadQCheck(); });
    fuzz::Run([] {
        bars::TDrawCountSetting sums("Sum Analysis Days");
        sums.LastIndex = 100;
        sums.Load();
        bars::TDrawCountSetting totals("Cumulative Days");
        totals.Load();
    });
    fuzz::Run([] {
        const win::TIniFile ini("dulo3.ini");
        // Section and key names are given in differing letter case, so the reader is tried with
        // both.
        ini.ReadString("Config", "QCheck", "");
        ini.ReadInteger("config", "cumulative days", 7);
    });
    // Runs after the reads, so the write meets the fuzzed file, and the read after it takes
    // whatever that write left behind.
    fuzz::Run([] { WriteQCheck(true); });
    fuzz::Run([] { ReadQCheck(); });
    return 0;
}
