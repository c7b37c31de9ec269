// The seven pick files, cut from the input at NUL bytes: the computer
// choices window reads them all, the winner check compares a draw with them.
#include "FuzzSupport.h"

#include "analysis/computer.h"
#include "store/Draws.h"
#include "store/Winners.h"

namespace {
constexpr const char* kPickFiles[] = {"hot.dat", "cold.dat", "wm.dat", "oddeven.dat",
                                      "ordinal.dat", "pr.dat", "repeats.dat"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnterScratchFolder();
    DataFileName = "sample.d3d";
    fuzz::WriteSampleDatabase(DataFileName);
    const auto parts = fuzz::Split(fuzz::Bytes(data, size), std::size(kPickFiles));
    for (std::size_t i = 0; i < parts.size(); ++i) fuzz::WriteBytes(kPickFiles[i], parts[i]);
    fuzz::RemoveFile(WinnersLogName);

    fuzz::Run([] { ReadComputerChoices(); });
    fuzz::Run([] { CheckWinners(2004, 1, 5, 1, 2, 3); });
    fuzz::Run([] { CheckWinners(2004, 1, 6, 7, 7, 7); });
    return 0;
}
