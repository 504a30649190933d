/*
 * Registers the engine's own named setters and getters, through which animation data reaches
 * components without knowing their types. Most of them are built by two small wrappers that look
 * the component up on the node at each call and cope with its absence. Setting a sprite key is the
 * exception, as it creates the renderer that the other sprite bindings need to find.
 */
#include "engine/animation/clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace engine::anim::detail {
namespace {

// A binding on a node without the component does nothing: a clip shared by many screens may
// drive a group some of them lack.
template <class C, class F> auto On(F f)
{
    // The value is generic so that one wrapper serves float, vector and colour setters. Looking
    // the component up per call means one added after registration is found too.
    return [f](Node& n, auto value) {
        if (C* c = n.Get<C>())
            f(*c, value);
    };
}

template <class C, class T, class F> auto Read(F f, T fallback)
{
    return [f, fallback](Node& n) {
        const C* c = n.Get<C>();
        return c ? f(*c) : fallback;
    };
}

void RegisterUi()
{
    bindings::RegisterFloat("CanvasGroup.alpha",
                            On<ui::CanvasGroup>([](ui::CanvasGroup& g, float a) { g.SetAlpha(a); }));
    // Two names for the same setter and getter, both working on the node's Graphic.
    for (const char* name : {"Graphic.color", "Image.color"})
        bindings::RegisterColor(name, On<ui::Graphic>([](ui::Graphic& g, Color c) { g.SetColor(c); }),
                                Read<ui::Graphic>([](const ui::Graphic& g) { return g.GetColor(); }, Color::White()));
    bindings::RegisterFloat("Graphic.alpha", On<ui::Graphic>([](ui::Graphic& g, float a) { g.SetAlpha(a); }));
    bindings::RegisterFloat("Node.active", [](Node& n, float v) {
        // Curves give floats, so 0.5 is the switching point: 0.49 is off, 0.5 is on. SetActive is
        // called only on a change, not on every frame a curve holds its value.
        if (const bool on = v >= 0.5f; n.ActiveSelf() != on)
            n.SetActive(on);
    });
    bindings::RegisterVector2(
        "RectTransform.anchoredPosition",
        On<ui::RectTransform>([](ui::RectTransform& r, glm::vec2 v) { r.SetAnchoredPosition(v); }),
        Read<ui::RectTransform>([](const ui::RectTransform& r) { return r.AnchoredPosition(); }, glm::vec2(0)));
    bindings::RegisterVector2(
        "RectTransform.sizeDelta", On<ui::RectTransform>([](ui::RectTransform& r, glm::vec2 v) { r.SetSizeDelta(v); }),
        Read<ui::RectTransform>([](const ui::RectTransform& r) { return r.SizeDelta(); }, glm::vec2(0)));
}

// The parts of figures are world sprites.
void RegisterSprites()
{
    // Naming a picture is enough to show it: the renderer is added when the node has none.
    bindings::RegisterSprite("Sprite.key", [](Node& n, std::string_view key) {
        // Set the key before colour, pivot or order on a fresh node: those bindings do nothing
        // until this one has added the renderer.
        auto* r = n.Get<render::SpriteRenderer>();
        if (!r)
            r = &n.Add<render::SpriteRenderer>();
        r->sprite = render::Textures::Sprite(key);
    });
    bindings::RegisterColor(
        "Sprite.color", On<render::SpriteRenderer>([](render::SpriteRenderer& r, Color c) { r.color = c; }),
        Read<render::SpriteRenderer>([](const render::SpriteRenderer& r) { return r.color; }, Color::White()));
    bindings::RegisterVector2(
        "Sprite.pivot", On<render::SpriteRenderer>([](render::SpriteRenderer& r, glm::vec2 p) { r.pivot = p; }),
        Read<render::SpriteRenderer>([](const render::SpriteRenderer& r) { return r.pivot; }, glm::vec2(0.5f)));
    bindings::RegisterFloat("Sprite.order", On<render::SpriteRenderer>([](render::SpriteRenderer& r, float order) {
                                // Rounds to the nearest layer order instead of cutting off, so 2.6
                                // becomes 3; halves go away from zero.
                                r.orderInLayer = static_cast<int>(std::lround(order));
                            }));
}

} // namespace

void RegisterDefaultBindings()
{
    RegisterUi();
    RegisterSprites();
}

} // namespace engine::anim::detail
