// Fixed-point number text as the run-time library's Str(value:width:decimals)
// writes it: rounded to the nearest `decimals` places, a value exactly
// halfway going away from zero, then padded with blanks on the left to
// `width` characters (a longer text is not cut).
#pragma once
#include <string>

namespace rtl {

std::string StrFixed(double value, int width, int decimals);

}  // namespace rtl
