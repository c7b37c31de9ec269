// Number conversions and the random generator of the run-time library.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace rtl {

std::string IntToStr(std::int64_t value);
// Raises EConvertError "'%s' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);
std::int32_t StrToIntDef(const std::string& text, std::int32_t fallback);
bool TryStrToInt(const std::string& text, std::int32_t& value);

// The characters of a UTF-8 text, as a user counts them (a byte that is
// no part of a valid sequence counts as one).
std::size_t CharacterCount(const std::string& text);

// Seeds the generator from the clock.
void Randomize();
// A uniform whole number 0 to range - 1.
std::int32_t Random(std::int32_t range);

}  // namespace rtl
