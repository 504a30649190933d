/*
 * Emits one textured quad for each stored entry, in list order, after taking its four corners from
 * node space to world space.
 */
#include "game/world_map/combined_quad_renderer.h"

#include "engine/scene/node.h"

void CombinedQuadRenderer::Emit(const engine::render::Projector& camera, engine::render::DrawList& out) const
{
    for (const Quad& quad : quads) {
        std::array<glm::vec3, 4> world;
        for (std::size_t i = 0; i < 4; ++i)
            world[i] = Node().TransformPoint(quad.corners[i]);
        EmitQuad(camera, out, texture, blend, world, quad.uv, quad.color);
    }
}
