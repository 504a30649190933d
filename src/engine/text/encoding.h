#pragma once

#include "engine/math/color.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Standard Base64 with '=' padding.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);
/// Nullopt for text that is not Base64: a foreign character, a length that is not a multiple of four,
/// misplaced padding. Blanks and line breaks are skipped.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

/// A random (version 4) globally unique id, drawn from engine::Rng() so a seeded run repeats.
class Guid {
public:
    /// Needs a running world for its generator.
    static Guid New();

    /// Bytes in the conventional order: the first three groups little-endian, the rest as written.
    const std::array<std::uint8_t, 16>& Bytes() const { return bytes; }
    /// "N": 32 lower-case hex digits; "D" (the default): 8-4-4-4-12 with hyphens.
    std::string ToString(char form = 'D') const;
    /// The four little-endian 32-bit words of the bytes combined by exclusive or.
    std::int32_t HashCode() const;

    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes{};
};

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and the colour names a rich-text colour tag may use
/// (red, green, blue, white, black, yellow, cyan, magenta, grey/gray, clear, orange, purple, lightblue,
/// darkblue, brown, lime, maroon, navy, olive, silver, teal, aqua, fuchsia), in any case.
std::optional<Color> ParseHtmlColor(std::string_view text);

/// The first run of decimal digits in the text as an int: "Region 12" gives 12. Nullopt when there is
/// none or when it does not fit an int.
std::optional<int> FirstInteger(std::string_view text);

/// Compares texts character by character after invariant upper-casing (ASCII, Latin-1, Latin
/// Extended-A, Greek and Cyrillic letters): negative, zero or positive.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace engine
