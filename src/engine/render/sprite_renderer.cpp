/*
 * Works out a sprite's four corners around its pivot, in its node's plane or along the camera's
 * axes, and hands them to EmitQuad with the texture corners in the same order.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/node.h"

namespace engine::render {

std::array<glm::vec2, 4> SpriteUv(const Sprite& s, bool flipX, bool flipY)
{
    // Stored v grows downwards, so the lower corners take uvMax.y. A flip swaps the two ends and
    // leaves the corner order alone.
    const float left = flipX ? s.uvMax.x : s.uvMin.x;
    const float right = flipX ? s.uvMin.x : s.uvMax.x;
    const float bottom = flipY ? s.uvMin.y : s.uvMax.y;
    const float top = flipY ? s.uvMax.y : s.uvMin.y;
    return {glm::vec2{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

glm::vec2 SpriteRenderer::WorldSize() const
{
    return size.value_or(sprite.size / pixelsPerUnit);
}

void SpriteRenderer::Emit(const Projector& camera, DrawList& out) const
{
    // A 200x100 pixel sprite with no size set is 2x1 units; a centred pivot puts its corners at -1
    // to 1 and -0.5 to 0.5.
    const glm::vec2 s = WorldSize();
    const glm::vec2 lo = -pivot * s;
    const glm::vec2 hi = lo + s;
    const std::array<glm::vec2, 4> local{glm::vec2{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    std::array<glm::vec3, 4> corners;
    const engine::Node& n = Node();
    if (billboard) {
        // TransformPoint would bring in the node's rotation, so position and scale are applied by
        // hand.
        const glm::vec3 origin = n.Position();
        const glm::vec3 scale = n.LossyScale();
        for (std::size_t i = 0; i < 4; ++i)
            corners[i] = origin + camera.Right() * (local[i].x * scale.x) + camera.Up() * (local[i].y * scale.y);
    } else {
        for (std::size_t i = 0; i < 4; ++i)
            corners[i] = n.TransformPoint({local[i], 0});
    }
    EmitQuad(camera, out, sprite.texture, blend, corners, SpriteUv(sprite, flipX, flipY), color, highlight);
}

} // namespace engine::render
