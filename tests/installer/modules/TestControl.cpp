// Stand-ins for a chart control module that the installer cannot register:
// built once without a registration entry, and once with an entry that
// reports a failure after leaving a mark in the current directory.
#include <cstdint>
#include <cstdio>

extern "C" __attribute__((visibility("default"))) std::int32_t DllCanUnloadNow() { return 0; }

#ifdef TEST_CONTROL_FAILING
extern "C" __attribute__((visibility("default"))) std::int32_t DllRegisterServer() {
    if (std::FILE* f = std::fopen("failing-control-called", "wb")) std::fclose(f);
    return static_cast<std::int32_t>(0x80004005u);  // E_FAIL
}
#endif
