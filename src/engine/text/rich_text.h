#pragma once

#include "engine/math/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

/// The style of a stretch of text, as rich-text tags change it.
struct RunStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    /// Font size in canvas units.
    float size = 36;
    std::optional<Color> color;
    /// A font name of the library ("display", "text"); empty: the text's own font.
    std::string font;
    bool operator==(const RunStyle&) const = default;
};

/// A stretch of text in one style, or an inline picture.
struct Run {
    std::string text;
    RunStyle style;
    /// Set for an inline picture (`<sprite name="gem"/>` or `<sprite index=0/>`): its picture key.
    std::string sprite;
};

/// Splits tagged text into styled runs. Tags: <b>, <i>, <u>, <s>, <size=N>, <size=N%>,
/// <color=#RRGGBB[AA]> or a colour name, <font="name">, <sprite name="key"/> and
/// <sprite index=N/>, each closed by its </tag>. A tag that is not understood stays in the text
/// as it was written, so player names with angle brackets print as typed.
std::vector<Run> ParseRichText(std::string_view text, const RunStyle& base);

/// The same text with every understood tag removed.
std::string StripTags(std::string_view text);

/// Pictures that <sprite index=N/> names, in order.
void SetSpriteSheet(std::vector<std::string> keys);

} // namespace engine::text
