#pragma once

#include "engine/device/screen.h"
#include "engine/math/color.h"
#include "engine/render/draw_list.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
/// What happens to text that does not fit its box.
enum class Overflow { Overflow, Truncate };

struct LayoutSettings {
    std::string font = "text";
    /// Canvas units.
    float size = 36;
    Color color = Color::White();
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    bool richText = true;
    /// Shrinks (never grows beyond `size`) until the text fits, down to `minSize`.
    bool shrinkToFit = false;
    float minSize = 12;
    float lineSpacing = 1;
    float characterSpacing = 0;
    Overflow overflow = Overflow::Overflow;
    /// Canvas units of outline around each glyph; 0 for none.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    /// Screen pixels per canvas unit: glyphs are rasterised at the size they are shown.
    float pixelsPerUnit = 1;
    /// Records where a caret may stand after each character.
    bool caretStops = false;
};

struct GlyphQuad {
    render::TextureId texture = render::whiteTexture;
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::vec2 uvMin{0};
    glm::vec2 uvMax{1};
    Color color;
    /// Outline quads come first and draw behind the glyphs.
    bool outline = false;
    /// Coloured by the text's own colour (no colour tag), so a new colour can be applied without laying out.
    bool ownColor = false;
    /// Set for inline pictures: the picture key (the caller resolves it).
    std::string sprite;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    /// The laid out text's extent, in canvas units.
    glm::vec2 size{0};
    float fontSize = 0;
    int lineCount = 0;
    bool fits = true;
    /// With LayoutSettings::caretStops: the caret position before each character and after the
    /// last, as x of the line and y of its baseline, in the box's space.
    std::vector<glm::vec2> carets;
};

/// Lays text out in `box` (the rectangle in the caller's local space, y up). A width or height
/// of 0 or less leaves that direction unbounded. Glyphs are made at `pixelsPerUnit` and sent to
/// their atlas before this returns.
TextLayout LayOut(std::string_view text, const LayoutSettings& settings, const Rect& box);

/// The size the text wants: its widest line and its height, wrapping at `maxWidth` when above 0.
glm::vec2 PreferredSize(std::string_view text, const LayoutSettings& settings, float maxWidth = 0);

/// Texts laid out or measured since the engine started; for tests and benches.
std::uint64_t LayoutsDone();

} // namespace engine::text
