#pragma once

#include <array>
#include <cstdint>
#include <string>

/// Byte counts as short size texts for the download and memory displays.
namespace Int64Extension {

inline constexpr std::array<const char*, 9> SizeSuffixes{"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

/// "1.5 KB" for 1536 with one decimal: the value in the largest power of 1024 that keeps it below 1000
/// once rounded (halves to even). A negative value is "-" and its magnitude with one decimal. Throws
/// std::out_of_range naming "decimalPlaces" when that is below 0.
std::string ToSizeString(std::int64_t value, int decimalPlaces = 1);

} // namespace Int64Extension
