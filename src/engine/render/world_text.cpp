/*
 * Lays out a text around its node's origin and emits one quad per glyph. Setters that affect the
 * layout only mark it dirty; Size and Emit go through LaidOut, which rebuilds when the text is
 * dirty or the glyph size has moved to another step. Colour and alpha stay out of the cached
 * layout and are mixed in by Emit.
 */
#include "engine/render/world_text.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"

#include <cmath>

namespace engine::render {
namespace {

// Glyph sizes in quarter octaves: a camera that moves a little redoes no layout.
float Quantised(float pixelsPerUnit)
{
    // The clamp keeps log2 away from zero and negative input. 100 pixels per unit has log2 6.64,
    // times 4 is 26.58, rounded 27, so the result is 2^6.75, about 107.6; 105 lands on the same
    // step.
    const float clamped = std::clamp(pixelsPerUnit, 1.0f / 64, 4096.0f);
    return std::exp2(std::round(std::log2(clamped) * 4) / 4);
}

} // namespace

text::LayoutSettings WorldText::DefaultSettings()
{
    text::LayoutSettings s;
    s.size = 0.5f;
    s.horizontal = text::HorizontalAlign::Center;
    s.vertical = text::VerticalAlign::Middle;
    s.wrap = false;
    return s;
}

void WorldText::SetText(std::string value)
{
    if (value == text)
        return;
    text = std::move(value);
    Changed();
}

void WorldText::SetFont(std::string value)
{
    settings.font = std::move(value);
    Changed();
}

void WorldText::SetFontSize(float value)
{
    settings.size = std::max(value, 0.0f);
    Changed();
}

void WorldText::SetAlignment(text::HorizontalAlign horizontal, text::VerticalAlign vertical)
{
    settings.horizontal = horizontal;
    settings.vertical = vertical;
    Changed();
}

void WorldText::SetWrapWidth(float value)
{
    wrapWidth = std::max(value, 0.0f);
    Changed();
}

void WorldText::SetOutline(Color outlineColor, float width)
{
    settings.outlineColor = outlineColor;
    settings.outlineWidth = std::max(width, 0.0f);
    Changed();
}

void WorldText::SetRichText(bool value)
{
    settings.richText = value;
    Changed();
}

const text::TextLayout& WorldText::LaidOut(float pixelsPerUnit) const
{
    const float ppu = Quantised(pixelsPerUnit);
    if (!dirty && ppu == builtPixelsPerUnit)
        return layout;
    text::LayoutSettings s = settings;
    s.pixelsPerUnit = ppu;
    // Colour is applied when drawing, so fades and tints keep the layout.
    s.color = Color::White();
    // The wrap width alone decides wrapping here, whatever the stored settings say.
    s.wrap = wrapWidth > 0;
    const glm::vec2 size = text::PreferredSize(text, s, wrapWidth);
    const float w = wrapWidth > 0 ? wrapWidth : size.x;
    const float h = size.y;
    // The box is placed so that the origin falls on the aligned edge or centre. With w 2 and h 1,
    // Center and Middle put its corner at (-1, -0.5); Left and Bottom leave it at (0, 0).
    engine::Rect box{0, 0, w, h};
    if (s.horizontal == text::HorizontalAlign::Center)
        box.x = -w / 2;
    else if (s.horizontal == text::HorizontalAlign::Right)
        box.x = -w;
    if (s.vertical == text::VerticalAlign::Top)
        box.y = -h;
    else if (s.vertical == text::VerticalAlign::Middle)
        box.y = -h / 2;
    layout = text::LayOut(text, s, box);
    builtPixelsPerUnit = ppu;
    dirty = false;
    return layout;
}

glm::vec2 WorldText::Size() const
{
    // A step already built quantises to itself, so a clean layout is reused; 100 serves only
    // before the first layout.
    return LaidOut(builtPixelsPerUnit > 0 ? builtPixelsPerUnit : 100).size;
}

void WorldText::Emit(const Projector& camera, DrawList& out) const
{
    if (text.empty() || color.a <= 0)
        return;
    const engine::Node& n = Node();
    const float z = camera.ToCamera(n.Position()).z;
    // A perspective camera skips the whole text once the node's origin is nearer than the near
    // plane.
    if (!camera.orthographic && z < camera.nearClip)
        return;
    const glm::vec3 scale = n.LossyScale();
    // The absolute value lets a mirrored node keep a positive glyph size, and the floor covers a
    // scale of zero.
    const float ppu = camera.PixelsPerUnit(z) * std::max(std::abs(scale.y), 1e-4f);
    const text::TextLayout& laid = LaidOut(ppu);

    auto place = [&](glm::vec2 p) {
        // Uses the camera's axes in place of the node's rotation, but keeps its position and
        // scale.
        if (billboard)
            return n.Position() + camera.Right() * (p.x * scale.x) + camera.Up() * (p.y * scale.y);
        return n.TransformPoint({p, 0});
    };
    for (const text::GlyphQuad& q : laid.quads) {
        TextureId texture = q.texture;
        glm::vec2 uvMin = q.uvMin, uvMax = q.uvMax;
        // An outline keeps its own colour and takes only the text's alpha: 0.8 under a text alpha
        // of 0.5 gives 0.4.
        Color c = q.outline ? q.color.WithAlpha(q.color.a * color.a) : q.color * color;
        if (!q.sprite.empty()) {
            const Sprite s = Textures::Sprite(q.sprite);
            texture = s.texture;
            uvMin = s.uvMin;
            uvMax = s.uvMax;
            c = Color::White().WithAlpha(color.a);
        }
        // Corners run bottom left, bottom right, top right, top left. Texture rows are stored top
        // first, so the bottom corners take uvMax.y.
        const std::array<glm::vec3, 4> corners{place(q.min), place({q.max.x, q.min.y}), place(q.max),
                                               place({q.min.x, q.max.y})};
        const std::array<glm::vec2, 4> uv{
            glm::vec2{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
        EmitQuad(camera, out, texture, Blend::Alpha, corners, uv, c);
    }
}

} // namespace engine::render
