#include "engine/render/quad_renderer.h"

#include "engine/scene/node.h"

namespace engine::render {

std::array<glm::vec3, 4> QuadRenderer::WorldCorners() const
{
    const glm::vec2 lo = -pivot * size;
    const glm::vec2 hi = lo + size;
    const std::array<glm::vec2, 4> local{glm::vec2{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    std::array<glm::vec3, 4> corners;
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec3 p = plane == Plane::XY ? glm::vec3{local[i], 0} : glm::vec3{local[i].x, 0, local[i].y};
        corners[i] = Node().TransformPoint(p);
    }
    return corners;
}

std::array<glm::vec2, 4> QuadRenderer::CornerUVs() const
{
    // Texture coordinates: u along x, v downwards as stored; tiling beyond 1 wraps only for
    // whole textures, so the rectangle of a packed sprite is scaled, not repeated.
    const glm::vec2 span = sprite.uvMax - sprite.uvMin;
    auto uvAt = [&](glm::vec2 t) {
        const glm::vec2 q = t * tiling + offset;
        return glm::vec2{sprite.uvMin.x + q.x * span.x, sprite.uvMax.y - q.y * span.y};
    };
    return {uvAt({0, 0}), uvAt({1, 0}), uvAt({1, 1}), uvAt({0, 1})};
}

void QuadRenderer::Emit(const Projector& camera, DrawList& out) const
{
    EmitQuad(camera, out, sprite.texture, blend, WorldCorners(), CornerUVs(), color);
}

} // namespace engine::render
