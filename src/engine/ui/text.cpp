/*
 * Stores a label's string and layout settings and turns them into textured quads when a mesh is
 * asked for. The setters only record a value and mark the layout stale through Changed; the work
 * waits for BuildMesh, which either lays the text out again or recolours the quads it already has.
 * BuildMesh also records the screen scale it built at, and MeshOutdated compares the present scale
 * with that record. Size queries work on a copy of the settings, so measuring never disturbs the
 * stored layout.
 */
#include "engine/ui/text.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/text/rich_text.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Text::Changed()
{
    layoutStale = true;
    SetDirty();
}

void Text::SetText(std::string value)
{
    // Assigning the same string again costs no relayout. The other setters do not compare, so they
    // mark the layout stale even for an unchanged value.
    if (value == text)
        return;
    text = std::move(value);
    Changed();
}

std::string Text::VisibleText() const
{
    return settings.richText ? text::StripTags(text) : text;
}

void Text::SetFont(std::string value)
{
    settings.font = std::move(value);
    Changed();
}

void Text::SetFontSize(float value)
{
    settings.size = value;
    Changed();
}

void Text::SetAlignment(text::HorizontalAlign horizontal, text::VerticalAlign vertical)
{
    settings.horizontal = horizontal;
    settings.vertical = vertical;
    Changed();
}

void Text::SetWrap(bool value)
{
    settings.wrap = value;
    Changed();
}

void Text::SetRichText(bool value)
{
    settings.richText = value;
    Changed();
}

void Text::SetShrinkToFit(bool value, float minSize)
{
    settings.shrinkToFit = value;
    settings.minSize = minSize;
    Changed();
}

void Text::SetLineSpacing(float value)
{
    settings.lineSpacing = value;
    Changed();
}

void Text::SetOverflow(text::Overflow value)
{
    settings.overflow = value;
    Changed();
}

void Text::SetOutline(Color color, float width)
{
    settings.outlineColor = color;
    settings.outlineWidth = width;
    Changed();
}

void Text::SetCaretStops(bool value)
{
    settings.caretStops = value;
    Changed();
}

// Screen pixels per canvas unit. An overlay canvas's world space is screen pixels, so this is the
// node's scale in the world: the canvas scale times any scale below it. A text scaled apart from its
// tree's top (a number that grows and shrinks) takes the nearest of a few fixed steps, a quarter octave
// apart, so an animation draws from a handful of glyph sizes instead of a new one each frame.
float Text::PixelsPerUnit() const
{
    const engine::Node* top = &Node();
    while (top->Parent())
        top = top->Parent();
    // The floor of 0.05 keeps the division and the logarithm below finite for a node scaled to
    // zero, and the absolute value does the same for a flipped one.
    const float raw = std::max(0.05f, std::abs(Node().LossyScale().y));
    const float base = std::max(0.05f, std::abs(top->LocalScale().y));
    const float relative = raw / base;
    if (std::abs(relative - 1) < 1e-3f)
        return raw;
    constexpr float stepsPerOctave = 4;
    // Only the scale relative to the top is rounded. With a base of 2 and a raw scale of 2.2,
    // relative is 1.1, its log2 is about 0.14, four steps per octave round that to 0.25, and the
    // result is 2 * 1.19, about 2.38.
    const float step = std::round(std::log2(relative) * stepsPerOctave) / stepsPerOctave;
    return std::max(0.05f, base * std::exp2(step));
}

bool Text::MeshOutdated() const
{
    // The built scale starts at 0 and PixelsPerUnit is at least 0.05, so this is true until the
    // first build.
    return std::abs(PixelsPerUnit() - builtPixelsPerUnit) > 1e-3f;
}

glm::vec2 Text::PreferredSize(float maxWidth) const
{
    text::LayoutSettings s = settings;
    s.pixelsPerUnit = PixelsPerUnit();
    return text::PreferredSize(text, s, maxWidth);
}

glm::vec2 Text::CaretPosition(int index) const
{
    if (layout.carets.empty() || !settings.caretStops) {
        // The copy asks for caret stops without turning them on for the label. Its layout is not
        // kept, so each call that comes this way lays the text out again.
        text::LayoutSettings s = settings;
        s.caretStops = true;
        s.pixelsPerUnit = PixelsPerUnit();
        const auto fresh = text::LayOut(text, s, Rect().LocalRect());
        if (fresh.carets.empty())
            return {Rect().LocalRect().x, 0};
        return fresh.carets[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(fresh.carets.size()) - 1))];
    }
    // An index outside the range takes the nearest stop: with 4 stops, 9 gives the last and -1 the
    // first.
    return layout.carets[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(layout.carets.size()) - 1))];
}

float Text::PreferredWidth() const
{
    return PreferredSize(0).x;
}

float Text::PreferredHeight() const
{
    // A width of 0 means no wrapping, so a wrapped label whose rectangle has no width yet is
    // measured as unwrapped.
    return PreferredSize(settings.wrap ? Rect().Size().x : 0).y;
}

void Text::Recolour()
{
    const Color color = GetColor();
    if (color == settings.color)
        return;
    settings.color = color;
    // Quads with a colour of their own are left alone. An outline keeps its hue and fades with the
    // text: outline alpha 0.5 under text alpha 0.5 gives 0.25.
    for (auto& q : layout.quads)
        if (q.ownColor)
            q.color = q.outline ? settings.outlineColor.WithAlpha(settings.outlineColor.a * color.a) : color;
}

void Text::BuildMesh(MeshBuilder& mesh)
{
    const float pixelsPerUnit = PixelsPerUnit();
    const engine::Rect box = Rect().LocalRect();
    if (layoutStale || box != laidBox || pixelsPerUnit != builtPixelsPerUnit) {
        // The colour goes into the settings before the layout, so that Recolour later compares
        // against the colour these quads were made with.
        settings.color = GetColor();
        settings.pixelsPerUnit = pixelsPerUnit;
        builtPixelsPerUnit = pixelsPerUnit;
        laidBox = box;
        layoutStale = false;
        layout = text::LayOut(text, settings, box);
    } else {
        Recolour();
    }
    for (const auto& q : layout.quads) {
        if (!q.sprite.empty()) {
            const render::Sprite sprite = render::Textures::Sprite(q.sprite);
            mesh.SetTexture(sprite.texture);
            // White keeps an inline sprite's own colours; only the text's alpha reaches it.
            mesh.AddQuad(q.min, q.max, sprite.uvMin, sprite.uvMax, Color::White().WithAlpha(GetColor().a));
            continue;
        }
        mesh.SetTexture(q.texture);
        mesh.AddQuad(q.min, q.max, q.uvMin, q.uvMax, q.color);
    }
}

} // namespace engine::ui
