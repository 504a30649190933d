#pragma once

#include "engine/render/render_queue.h"

#include <optional>

namespace engine::render {

/// A sprite in the world, in the node's x-y plane or facing the camera.
class SpriteRenderer : public WorldRenderer {
public:
    /// World units per sprite pixel when no size is set.
    static constexpr float pixelsPerUnit = 100;

    render::Sprite sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    /// World size before the node's scale; unset: the sprite's pixels / pixelsPerUnit.
    std::optional<glm::vec2> size;
    /// The point of the sprite at the node's origin, 0..1 from the lower-left corner.
    glm::vec2 pivot{0.5f, 0.5f};
    /// Added over the picture (its alpha is the strength); clear for none.
    Color highlight = Color::Clear();
    /// Faces the camera whatever the node's rotation.
    bool billboard = false;
    Blend blend = Blend::Alpha;

    glm::vec2 WorldSize() const;
    void Emit(const Projector& camera, DrawList& out) const override;
};

/// The uv corners of a sprite (lower-left, lower-right, upper-right, upper-left), flipped as asked.
std::array<glm::vec2, 4> SpriteUv(const Sprite& sprite, bool flipX, bool flipY);

} // namespace engine::render
