/*
 * Turns a byte count into a short text by dividing it down in steps of 1024 and rounding. The sign
 * is split off first, so the scaling works on an unsigned value.
 */
#include "game/shell/int64_extension.h"

#include "engine/text/format.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr std::array<const char*, 9> SizeSuffixes = {"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

std::string Number(long double value, int decimalPlaces)
{
    // The format is built at run time: one decimal gives "{0:N1}".
    return engine::Format("{0:N" + std::to_string(decimalPlaces) + "}", static_cast<double>(value));
}

// The unsigned magnitude, so that the smallest 64-bit value has one too.
std::string Magnitude(std::uint64_t value, int decimalPlaces)
{
    if (value == 0)
        return Number(0, decimalPlaces) + " B";
    int magnitude = 0;
    // Counts whole steps of 1024: 1048576 becomes 1024, then 1, which gives magnitude 2, "MB".
    for (std::uint64_t rest = value; rest >= 1024; rest /= 1024)
        ++magnitude;
    long double adjusted = static_cast<long double>(value) / std::ldexp(1.0L, 10 * magnitude);
    long double scale = std::pow(10.0L, decimalPlaces);
    // Moves up a unit when the rounded number would reach four digits: 1000 bytes at one decimal
    // become 0.9765625 and print as "1.0 KB", while 999 stay "999.0 B".
    if (std::nearbyint(adjusted * scale) / scale >= 1000 && magnitude + 1 < static_cast<int>(SizeSuffixes.size())) {
        ++magnitude;
        adjusted /= 1024;
    }
    return Number(adjusted, decimalPlaces) + " " + SizeSuffixes[static_cast<std::size_t>(magnitude)];
}

} // namespace

std::string Int64Extension::ToSizeString(std::int64_t value, int decimalPlaces)
{
    if (decimalPlaces < 0)
        throw std::out_of_range("decimalPlaces");
    // Subtracting in unsigned arithmetic avoids the overflow of negating the smallest value: -2^63
    // gives 2^63 and prints "-8.0 EB".
    if (value < 0)
        return "-" + Magnitude(0 - static_cast<std::uint64_t>(value), 1);
    return Magnitude(static_cast<std::uint64_t>(value), decimalPlaces);
}
