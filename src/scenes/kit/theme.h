#pragma once

#include "engine/math/color.h"

/// The look of the game in one place: colours, fonts and type sizes (canvas units of the
/// 1080 x 1920 reference layout).
namespace theme {

using engine::Color;

inline constexpr Color background = Color::Hex(0x1B1E3C);
inline constexpr Color panel = Color::Hex(0x2A2F5B);
inline constexpr Color well = Color::Hex(0x171A35);
inline constexpr Color gold = Color::Hex(0xE8B04A);
inline constexpr Color highlight = Color::Hex(0xFFD06A);
inline constexpr Color text = Color::Hex(0xFFF6E5);
inline constexpr Color textMuted = Color::Hex(0xA7A9C9);
inline constexpr Color textDark = Color::Hex(0x3A220A);
inline constexpr Color success = Color::Hex(0x2BB673);
inline constexpr Color danger = Color::Hex(0xE0524A);
inline constexpr Color dim = Color::Hex(0x05060F, 0.72f);
inline constexpr Color outline = Color::Hex(0x0D0F22, 0.9f);

/// The five elements of heroes and tiles.
inline constexpr Color fire = Color::Hex(0xF0623E);
inline constexpr Color water = Color::Hex(0x3FA9F5);
inline constexpr Color wood = Color::Hex(0x5CC45A);
inline constexpr Color light = Color::Hex(0xFFD84A);
inline constexpr Color dark = Color::Hex(0x9A5BE0);

/// Rarities, common to legendary.
inline constexpr Color common = Color::Hex(0xB8BCD8);
inline constexpr Color rare = Color::Hex(0x4C9BFF);
inline constexpr Color epic = Color::Hex(0xB26BFF);
inline constexpr Color legendary = Color::Hex(0xFFB534);

inline constexpr const char* displayFont = "display";
inline constexpr const char* textFont = "text";

namespace size {
inline constexpr float title = 76;
inline constexpr float header = 56;
inline constexpr float button = 46;
inline constexpr float body = 40;
inline constexpr float small = 32;
inline constexpr float caption = 32;
/// The least size of text a player must read: 16 pixels on a 540 x 960 phone, where the canvas is
/// drawn at half its size.
inline constexpr float least = 32;
} // namespace size

/// Spacing steps of layouts.
namespace space {
inline constexpr float tight = 12;
inline constexpr float normal = 24;
inline constexpr float wide = 48;
} // namespace space

} // namespace theme
