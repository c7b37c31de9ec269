// The start-up call of the units that show the chart control: COM for the
// control, before any window exists. Each such unit holds one TComStartup
// at namespace scope, so its initialisation makes the call once; the result
// does not matter, as a later call only counts.
#pragma once
#include "win/Host.h"

struct TComStartup {
    TComStartup() noexcept { win::CoInitialize(nullptr); }
};
