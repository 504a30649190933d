#pragma once

#include "engine/render/curves.h"
#include "engine/render/textures.h"
#include "engine/scene/component.h"

#include <array>
#include <glm/vec3.hpp>
#include <vector>

namespace engine::render {
class ParticleSystem;
}

/// Sparks that chase each other round a rectangular frame, a corner apart: the four particle
/// systems beneath the frame run along the edges of its unit square, at one on-screen speed on the
/// long and the short sides alike. The frame needs exactly four particle systems beneath it.
class PortraitScript : public engine::Component {
public:
    float duration = 1;
    float startLifetime = 1;
    /// Local units a second along the frame's long side.
    float speed = 1;
    float emissionRate = 10;
    engine::render::Gradient colorOverLifetime;
    float sizeMultiplier = 1;
    engine::render::Curve sizeOverLifetime;
    engine::render::Sprite material;

    /// The corners of the unit square, in the order the sparks visit them.
    std::array<glm::vec3, 4> vertices{};
    std::vector<engine::Ref<engine::render::ParticleSystem>> effects;
    /// The corner the first spark heads for.
    int target = 1;
    float ratio = 1;
    float step = 0;
    bool longerY = false;

private:
    void Start() override;
    void LateUpdate() override;
    void SetUp(engine::render::ParticleSystem& system) const;
    void ComputeRatio();
    void ComputeStep();
};
