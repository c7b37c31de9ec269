#include "rtl/SysUtils.h"

#include <chrono>

#include "rtl/Errors.h"

namespace rtl {
namespace {
// The class library's generator: a 32-bit linear congruential sequence.
// Seeding it is one store, where a Mersenne twister fills 624 words at
// every Randomize (once per statistics rebuild).
std::uint32_t g_randSeed = 0;
}  // namespace

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
        std::size_t k = 1;
        while (k < length && i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80) ++k;
        i += k == length ? length : 1;
    }
    return count;
}

bool TryStrToInt(const std::string& text, std::int32_t& value) {
    // Leading blanks, an optional sign, decimal digits or $hex / 0x hex.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size()) return false;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') digit = (c | 0x20) - 'a' + 10;
        else return false;
        v = v * base + digit;
        if (v > 0x100000000LL) return false;
    }
    if (negative) v = -v;
    if (base == 10 && (v < INT32_MIN || v > INT32_MAX)) return false;
    if (base == 16) {
        if (v < -0xFFFFFFFFLL || v > 0xFFFFFFFFLL) return false;
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
    value = static_cast<std::int32_t>(v);
    return true;
}

std::int32_t StrToInt(const std::string& text) {
    std::int32_t v = 0;
    if (!TryStrToInt(text, v)) throw EConvertError("'" + text + "' is not a valid integer value");
    return v;
}

std::int32_t StrToIntDef(const std::string& text, std::int32_t fallback) {
    std::int32_t v = 0;
    return TryStrToInt(text, v) ? v : fallback;
}

void Randomize() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    g_randSeed = static_cast<std::uint32_t>(now ^ (now >> 32));
}

std::int32_t Random(std::int32_t range) {
    if (range <= 0) return 0;
    g_randSeed = g_randSeed * 0x08088405u + 1u;
    // The seed's high bits, scaled to the range: the low bits of such a
    // sequence repeat with short periods.
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(g_randSeed) * static_cast<std::uint32_t>(range)) >> 32);
}

}  // namespace rtl
