#pragma once

#include "engine/render/render_queue.h"

namespace engine::render {

/// A textured quad on a plane of its node: ground planes (XZ), backdrops and cut-out figure parts
/// (XY). The texture may repeat (tiling) and scroll (offset) within the picture's rectangle.
class QuadRenderer : public WorldRenderer {
public:
    enum class Plane : std::uint8_t { XY, XZ };

    render::Sprite sprite;
    Color color = Color::White();
    /// Size in the node's units.
    glm::vec2 size{1, 1};
    /// The point of the quad at the node's origin, 0..1 from the lower-left corner.
    glm::vec2 pivot{0.5f, 0.5f};
    Plane plane = Plane::XY;
    /// Repeats of the picture across the quad; the picture should be a texture of its own to tile.
    glm::vec2 tiling{1, 1};
    glm::vec2 offset{0, 0};
    Blend blend = Blend::Alpha;

    void Emit(const Projector& camera, DrawList& out) const override;
    /// The quad's corners in world space: lower-left, lower-right, upper-right, upper-left.
    std::array<glm::vec3, 4> WorldCorners() const;
    /// The texture coordinates of those corners.
    std::array<glm::vec2, 4> CornerUVs() const;
};

} // namespace engine::render
