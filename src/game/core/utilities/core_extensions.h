#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DateTime;
struct Color;
} // namespace engine

/// Packing of small unsigned values into one 32-bit integer, the form compound values take in
/// single backend statistics. Field 0 sits in the lowest bits; each later field starts after the
/// one before. A field of width w holds 0 to 2^w - 1; fields reaching bit 31 make the result
/// negative.
namespace Brelvik::CoreExtensions {

/// One field to pack: {value, width}.
using PackRow = std::array<int, 2>;

/// The packed fields. Throws std::invalid_argument ("16 > 15") for a value above its field, and
/// also for a negative value, a width outside 1..32 or widths totalling more than 32 bits, which
/// would corrupt the other fields.
std::int32_t Pack(std::span<const PackRow> values);
/// The fields of `value` under `bitSizes`, each non-negative except a single 32-bit field, which
/// is `value` itself. Throws std::invalid_argument for the layouts Pack refuses.
std::vector<std::int32_t> Unpack(std::int32_t value, std::span<const int> bitSizes);

/// 2^expo, the count of values of an expo-bit field (expo 0 to 30).
std::int32_t GetMax(int expo);
/// The low `expo` bits set (32: all), shifted left by `shift` modulo 32.
std::int32_t GetMask(int expo, int shift);

/// `b` in the high half, `a` in the low one.
std::uint64_t Pack(std::uint32_t a, std::uint32_t b);
void Unpack(std::uint64_t value, std::uint32_t& x, std::uint32_t& y);
/// The low and high halves of the ticks of `time`.
void Unpack(const engine::DateTime& time, std::uint32_t& a, std::uint32_t& b);

/// Exactly 20 decimal digits, zero-padded.
std::string Stringify(std::uint64_t value);
/// Decimal text to a 64-bit integer; anything else, or a number out of range, throws
/// std::invalid_argument.
std::int64_t ToLong(std::string_view text);
std::uint64_t ToUlong(std::string_view text);

/// Logs `json` (a JSON text) as an information line, coloured for the rich-text log view.
void Print(std::string_view json);
void Print(std::string_view json, const engine::Color& color);

template <class C> bool IsEmpty(const C* collection)
{
    return collection == nullptr || collection->empty();
}

} // namespace Brelvik::CoreExtensions
