#include "rtl/FixedFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace rtl {
namespace {

// Enough places to hold the exact expansion of every double the program
// formats; printf would round an exact half to even, so the rounding is
// done here on the digits.
constexpr int kExactPlaces = 60;
// The longest expansion: every whole digit of the largest double, the point
// and the places.
constexpr std::size_t kLongest = std::numeric_limits<double>::max_exponent10 + 1 + 1 + kExactPlaces;

std::string Digits(double magnitude, int decimals) {
    // to_chars rather than printf: it ignores the C locale's decimal
    // separator, which the toolkit sets from the user's environment.
    std::array<char, kLongest> buf;
    const auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::fixed, kExactPlaces);
    if (ec != std::errc()) throw std::length_error("fixed-point text longer than the largest double's");
    const std::string exact(buf.data(), end);

    const std::size_t point = exact.find('.');
    const bool roundUp = exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    std::string kept = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
    if (roundUp) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    const std::size_t whole = kept.size() - static_cast<std::size_t>(decimals);
    return decimals > 0 ? kept.substr(0, whole) + "." + kept.substr(whole) : kept;
}

}  // namespace

std::string StrFixed(double value, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    std::string text;
    if (std::isnan(value))
        text = "NAN";
    else if (std::isinf(value))
        text = value < 0 ? "-INF" : "INF";
    else {
        text = Digits(std::fabs(value), decimals);
        // A negative value that rounds to zero keeps no sign.
        if (std::signbit(value) && text.find_first_not_of("0.") != std::string::npos)
            text.insert(text.begin(), '-');
    }
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace rtl
