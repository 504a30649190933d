#pragma once

#include <cstdint>
#include <string>

/// Byte counts as the game shows them.
class Int64Extension {
public:
    /// "0.0 B", "1.5 KB", "1.0 MB": binary steps, `decimalPlaces` fixed decimals, half to even. A negative
    /// count is "-" and its magnitude with one decimal. Throws std::out_of_range for a negative
    /// `decimalPlaces`.
    static std::string ToSizeString(std::int64_t value, int decimalPlaces);
};
