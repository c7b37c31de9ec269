// The database the benchmarks work on: the bytes of n draws a day apart
// from 1 January 2001, with digits that differ from draw to draw.
#pragma once
#include <string>

#include "rtl/DateTime.h"
#include "store/Draws.h"

inline std::string MakeDatabase(int n) {
    std::string bytes;
    for (int i = 0; i < n; ++i) {
        TDrawRecord r;
        r.DrawDate = rtl::EncodeDate(2001, 1, 1) + i;
        r.Digit1 = i % 10;
        r.Digit2 = (i * 3 + 1) % 10;
        r.Digit3 = (i * 7 + 5) % 10;
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return bytes;
}
