#pragma once

#include "engine/render/render_queue.h"

#include <array>
#include <vector>

/// Many quads of one picture drawn as one piece: what merging a 3D map's backdrop leaves behind.
/// Corners are in the object's own space, so moving the object moves them all.
class CombinedQuadRenderer : public engine::render::WorldRenderer {
public:
    struct Quad {
        std::array<glm::vec3, 4> corners{};
        std::array<glm::vec2, 4> uv{};
        engine::Color color = engine::Color::White();
    };

    engine::render::TextureId texture = engine::render::whiteTexture;
    engine::render::Blend blend = engine::render::Blend::Alpha;
    std::vector<Quad> quads;

    void Emit(const engine::render::Projector& camera, engine::render::DrawList& out) const override;
};
