#pragma once

#include "engine/render/render_queue.h"
#include "engine/text/text_layout.h"

#include <string>

namespace engine::render {

/// Text in the world: board point labels, damage numbers. Laid out around the node's origin in its
/// x-y plane (or facing the camera), in world units, and sorted with the sprites by sorting layer
/// and order. Glyphs are made at the size the camera shows them; a change of colour or alpha
/// redoes no layout, so fading numbers stay cheap.
class WorldText : public WorldRenderer {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    const std::string& Font() const { return settings.font; }
    void SetFont(std::string value);
    /// The font's size in world units.
    float FontSize() const { return settings.size; }
    void SetFontSize(float value);

    /// Tints every glyph; rich-text colours are multiplied by it.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Where the node's origin sits on the text block: Left/Center/Right, Top/Middle/Bottom.
    void SetAlignment(text::HorizontalAlign horizontal, text::VerticalAlign vertical);
    text::HorizontalAlign HorizontalAlignment() const { return settings.horizontal; }
    text::VerticalAlign VerticalAlignment() const { return settings.vertical; }

    /// Width in world units at which lines wrap; 0 keeps each line whole.
    float WrapWidth() const { return wrapWidth; }
    void SetWrapWidth(float value);

    /// Outline around each glyph, `width` in world units; 0 for none.
    void SetOutline(Color outlineColor, float width);
    Color OutlineColor() const { return settings.outlineColor; }
    float OutlineWidth() const { return settings.outlineWidth; }

    void SetRichText(bool value);

    /// Faces the camera whatever the node's rotation.
    bool billboard = false;

    /// The extent of the laid-out text in world units (before the node's scale), laying it out now
    /// if it must.
    glm::vec2 Size() const;

    void Emit(const Projector& camera, DrawList& out) const override;

private:
    void Changed() { dirty = true; }
    const text::TextLayout& LaidOut(float pixelsPerUnit) const;

    std::string text;
    text::LayoutSettings settings = DefaultSettings();
    Color color = Color::White();
    float wrapWidth = 0;

    static text::LayoutSettings DefaultSettings();

    // Emit is const: the layout is a cache of the text at the last glyph size drawn.
    mutable text::TextLayout layout;
    mutable float builtPixelsPerUnit = 0;
    mutable bool dirty = true;
};

} // namespace engine::render
