#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace HalvernCore::Utilities {

/// A tool for trying bit layouts: packs testValues under bitSizes and logs each field it reads.
/// Unlike the plain packing helpers it keeps the sign bit free.
class Bitpacker : public engine::Component {
public:
    // INT_MAX is a macro of the C library, hence the name.
    static constexpr std::int32_t intMax = 2147483647;

    std::vector<int> bitSizes;
    std::vector<int> testValues;

    /// At most 31 bits in all.
    bool CanFit32() const;

    /// Throws std::out_of_range with more values than widths, std::invalid_argument past 31 bits
    /// or for a value that does not fit its field. Missing values pack as 0.
    std::int32_t Pack(const std::vector<int>& values) const;
    std::vector<std::int32_t> Unpack(std::int32_t value) const;
    /// The largest value of every field.
    std::vector<std::int32_t> GetMaxPerBit() const { return Unpack(intMax); }
    void Test() const;
};

} // namespace HalvernCore::Utilities
