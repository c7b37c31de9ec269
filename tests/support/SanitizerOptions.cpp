// The sanitizers' options of every test program, built in, so that they hold
// however the program is started: by CTest, by hand or under a debugger. A
// *SAN_OPTIONS variable of the environment still comes after them and wins.
#define DEFAULT_OPTIONS(name, text) \
    extern "C" __attribute__((visibility("default"), used)) const char* name() { return text; }

DEFAULT_OPTIONS(__asan_default_options, "detect_leaks=1:abort_on_error=0")
DEFAULT_OPTIONS(__lsan_default_options, "suppressions=" DULO3_LSAN_SUPPRESSIONS ":print_suppressions=0")
DEFAULT_OPTIONS(__ubsan_default_options, "print_stacktrace=1:halt_on_error=1")
