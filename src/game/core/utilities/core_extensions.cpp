#include "game/core/utilities/core_extensions.h"

#include "engine/math/color.h"
#include "engine/time/date_time.h"
#include "game/core/utilities/text_extensions.h"

#include <charconv>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace Brelvik::CoreExtensions {
namespace {

constexpr int wordBits = 32;

std::int64_t FieldMax(int width)
{
    return (std::int64_t{1} << width) - 1;
}

void CheckLayout(std::span<const int> widths)
{
    int total = 0;
    for (const int width : widths) {
        if (width < 1 || width > wordBits)
            throw std::invalid_argument(fmt::format("a field width of {} is outside 1 to 32", width));
        total += width;
    }
    if (total > wordBits)
        throw std::invalid_argument(fmt::format("fields of {} bits do not fit 32", total));
}

template <class T> T ParseWhole(std::string_view text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end)
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number in range", text));
    return value;
}

} // namespace

std::int32_t Pack(std::span<const PackRow> values)
{
    std::vector<int> widths;
    for (const auto& row : values)
        widths.push_back(row[1]);
    CheckLayout(widths);
    std::uint32_t result = 0;
    int offset = 0;
    for (const auto& [value, width] : values) {
        if (value < 0)
            throw std::invalid_argument(fmt::format("{} < 0", value));
        if (value > FieldMax(width))
            throw std::invalid_argument(fmt::format("{} > {}", value, FieldMax(width)));
        result |= static_cast<std::uint32_t>(value) << offset;
        offset += width;
    }
    return static_cast<std::int32_t>(result);
}

std::vector<std::int32_t> Unpack(std::int32_t value, std::span<const int> bitSizes)
{
    CheckLayout(bitSizes);
    const auto bits = static_cast<std::uint32_t>(value);
    std::vector<std::int32_t> fields;
    int offset = 0;
    for (const int width : bitSizes) {
        const auto mask = static_cast<std::uint32_t>(FieldMax(width));
        fields.push_back(static_cast<std::int32_t>((bits >> offset) & mask));
        offset += width;
    }
    return fields;
}

std::int32_t GetMax(int expo)
{
    return static_cast<std::int32_t>(std::int64_t{1} << expo);
}

std::int32_t GetMask(int expo, int shift)
{
    const auto mask = static_cast<std::uint32_t>(FieldMax(expo));
    return static_cast<std::int32_t>(mask << (((shift % wordBits) + wordBits) % wordBits));
}

std::uint64_t Pack(std::uint32_t a, std::uint32_t b)
{
    return (std::uint64_t{b} << 32) | a;
}

void Unpack(std::uint64_t value, std::uint32_t& x, std::uint32_t& y)
{
    x = static_cast<std::uint32_t>(value);
    y = static_cast<std::uint32_t>(value >> 32);
}

void Unpack(const engine::DateTime& time, std::uint32_t& a, std::uint32_t& b)
{
    Unpack(static_cast<std::uint64_t>(time.Ticks()), a, b);
}

std::string Stringify(std::uint64_t value)
{
    return fmt::format("{:020}", value);
}

std::int64_t ToLong(std::string_view text)
{
    return ParseWhole<std::int64_t>(text);
}

std::uint64_t ToUlong(std::string_view text)
{
    return ParseWhole<std::uint64_t>(text);
}

void Print(std::string_view json)
{
    Print(json, engine::Color{0, 0, 1, 1});
}

void Print(std::string_view json, const engine::Color& color)
{
    spdlog::info("{}", Brelvik::Extensions::Text::Color(json, color));
}

} // namespace Brelvik::CoreExtensions
