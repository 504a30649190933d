/*
 * Turns a byte count into text: it picks a power of 1024, rounds to whole units of the last
 * decimal place, and sets the decimal point by cutting the digit string.
 */
#include "game/shell/size_text.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Int64Extension {

namespace {

/// `scaled` (a whole number of 10^-decimals units) with group separators and fixed decimals.
std::string Number(long double scaled, int decimals)
{
    std::string digits = fmt::format("{:.0f}", scaled);
    // Pads until a digit stands before the point: 5 with two decimals becomes "005" and comes out
    // as "0.05".
    while (static_cast<int>(digits.size()) <= decimals)
        digits.insert(digits.begin(), '0');
    std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += ',';
        grouped += whole[i];
    }
    if (decimals > 0)
        grouped += "." + digits.substr(whole.size());
    return grouped;
}

long double RoundedUnits(long double value, int decimals)
{
    // Follows the current rounding mode, by default halves to even: 0.25 at one decimal is 2.5
    // units and becomes 2.
    return std::nearbyint(value * std::pow(10.0L, decimals));
}

} // namespace

std::string ToSizeString(std::int64_t value, int decimalPlaces)
{
    if (decimalPlaces < 0)
        throw std::out_of_range("decimalPlaces");
    if (value < 0) {
        // The magnitude of the smallest value does not fit a signed count; the unsigned one does.
        const auto magnitude = static_cast<std::uint64_t>(-(value + 1)) + 1;
        // Only INT64_MIN gets here: its magnitude, 2^63, is one above INT64_MAX, a difference that
        // one decimal can't show.
        if (magnitude > static_cast<std::uint64_t>(INT64_MAX))
            return "-" + ToSizeString(INT64_MAX, 1);
        return "-" + ToSizeString(static_cast<std::int64_t>(magnitude), 1);
    }
    if (value == 0)
        return Number(0, decimalPlaces) + " B";
    int magnitude = 0;
    for (std::uint64_t rest = static_cast<std::uint64_t>(value); rest >= 1024; rest /= 1024)
        ++magnitude;
    long double adjusted = std::ldexp(static_cast<long double>(value), -10 * magnitude);
    // 1023 bytes would show four digits, so it moves up a suffix: 1023 / 1024 rounds to "1.0 KB"
    // at one decimal.
    if (RoundedUnits(adjusted, decimalPlaces) >= 1000.0L * std::pow(10.0L, decimalPlaces) &&
        magnitude + 1 < static_cast<int>(SizeSuffixes.size())) {
        ++magnitude;
        adjusted /= 1024;
    }
    return Number(RoundedUnits(adjusted, decimalPlaces), decimalPlaces) + " " +
           SizeSuffixes[static_cast<std::size_t>(magnitude)];
}

} // namespace Int64Extension
