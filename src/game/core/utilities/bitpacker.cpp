#include "game/core/utilities/bitpacker.h"

#include "game/core/utilities/core_extensions.h"

#include <fmt/format.h>
#include <numeric>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace HalvernCore::Utilities {

bool Bitpacker::CanFit32() const
{
    return std::accumulate(bitSizes.begin(), bitSizes.end(), 0) < 32;
}

std::int32_t Bitpacker::Pack(const std::vector<int>& values) const
{
    if (values.size() > bitSizes.size())
        throw std::out_of_range(
            fmt::format("Attempted to pack {} values into an array of {}.", values.size(), bitSizes.size()));
    if (!CanFit32())
        throw std::invalid_argument("Attempted to pack more than 31 bits in a 32-bit signed integer.");
    std::vector<Brelvik::CoreExtensions::PackRow> rows;
    for (std::size_t i = 0; i < bitSizes.size(); ++i)
        rows.push_back({i < values.size() ? values[i] : 0, bitSizes[i]});
    return Brelvik::CoreExtensions::Pack(rows);
}

std::vector<std::int32_t> Bitpacker::Unpack(std::int32_t value) const
{
    auto fields = Brelvik::CoreExtensions::Unpack(value, bitSizes);
    for (const auto field : fields)
        spdlog::info("{}", field);
    return fields;
}

void Bitpacker::Test() const
{
    spdlog::info("Value: {}", Pack(testValues));
}

} // namespace HalvernCore::Utilities
