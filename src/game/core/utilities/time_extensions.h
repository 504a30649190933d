#pragma once

#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Duration and clock texts for countdowns. Hours are not wrapped at 24; each number is at least
/// two digits; a negative span reads as zeros.
namespace TimeSpanExtension {

/// `format` with {0} hours, {1} minutes, {2} seconds, each cut to a whole number.
std::string ToHHMMSS(engine::TimeSpan span, std::string_view format = "{0}:{1}:{2}");
std::string ToHHMM(engine::TimeSpan span, std::string_view format = "{0}:{1}");

} // namespace TimeSpanExtension

namespace DateTimeExtension {

const engine::DateTime EPOCH_TIME = engine::DateTime::UnixEpoch();

/// The UTC date-time `unixTime` seconds after the epoch.
engine::DateTime FromUnixTime(std::int64_t unixTime);
/// Whole seconds since the epoch, of `date` in UTC, rounded half to even.
std::int64_t ToUnixTime(const engine::DateTime& date);
/// The time of day of `date` as "hh:mm:ss".
std::string ToHHMMSS(const engine::DateTime& date);

} // namespace DateTimeExtension

namespace HalvernCore::Utilities::HVUtilities {

/// The low 16 bits of a new random GUID's hash: the 16-bit ids of regions, chapters and layouts.
std::uint16_t GenerateUniqueGUID();
/// A new random GUID's 16 bytes in Base64 (24 characters ending in "==").
std::string GenerateUniqueBase64GUID();
/// `seconds` as "hh:mm:ss".
std::string ToHHMMSS(double seconds);

} // namespace HalvernCore::Utilities::HVUtilities
