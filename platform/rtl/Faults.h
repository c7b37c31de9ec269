// Test hook: makes the Nth checked file operation from now fail with a given
// error code, so every failure path can be shown without a broken disk.
#pragma once
#include <string>

namespace rtl::faults {

// Arms the hook: operation number n (1 = the next one) fails with code.
// n <= 0 disarms it.
void FailNth(int n, int code);
void Disarm();
// Every open of the named file (and every other operation on that name but
// the existence test) fails with code until Reset: a file that is
// read-only, locked or vanished, whoever runs the test. A name without a
// folder stands for that name in any folder and letter case.
void FailOpen(const std::string& name, int code);
// Raises the armed error when name was armed with FailOpen.
void CheckOpen(const std::string& name);

// Number of checked operations since the last Reset (or program start).
long Count();
void Reset();

// Called by every operation of the host table (rtl/Os.h) before it touches
// the disk; raises the armed error when this operation is the chosen one.
void Check();

// For one call that stands for many steps (records read in a row): how
// many steps from now pass before the armed one (a very large number when
// none is armed), and Pass(n) counts n such steps without failing.
long Passable();
void Pass(long n);

}  // namespace rtl::faults
