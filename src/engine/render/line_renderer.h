#pragma once

#include "engine/render/curves.h"
#include "engine/render/render_queue.h"

#include <vector>

namespace engine::render {

/// A strip through points, as wide as its width curve at each point and always facing the camera.
/// With no width curve the width runs from startWidth to endWidth; with no colour gradient the
/// colour runs from startColor to endColor.
class LineRenderer : public WorldRenderer {
public:
    enum class TextureMode : std::uint8_t { Stretch, Tile };

    std::vector<glm::vec3> points;
    /// Points are world positions; otherwise they are in the node's space.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Curve widthCurve;
    Color startColor = Color::White();
    Color endColor = Color::White();
    Gradient colorGradient;
    TextureId texture = whiteTexture;
    TextureMode textureMode = TextureMode::Stretch;
    /// Added to the texture coordinates; scroll x to make the line flow.
    glm::vec2 textureOffset{0, 0};
    Blend blend = Blend::Alpha;

    float WidthAt(float t) const;
    Color ColorAt(float t) const;
    void Emit(const Projector& camera, DrawList& out) const override;
    glm::vec3 SortPoint() const override;
};

} // namespace engine::render
