// "readme.1st", as the installer loads it for its window.
#include "FuzzSupport.h"

#include "vcl/Classes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnterScratchFolder();
    fuzz::WriteBytes("readme.1st", fuzz::Bytes(data, size));
    fuzz::Run([] { vcl::LoadStringsFromFile("readme.1st"); });
    return 0;
}
