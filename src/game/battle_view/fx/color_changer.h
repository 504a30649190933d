#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/data/definitions/character_element.h"

#include <optional>
#include <vector>

namespace engine::render {
class LineRenderer;
class ParticleSystem;
} // namespace engine::render

/// Tints an effect's particle systems and line with an element's colour.
class ColorChanger : public engine::Component {
public:
    std::vector<engine::Ref<engine::render::ParticleSystem>> particles;
    engine::Ref<engine::render::LineRenderer> lineRenderer;

    /// The tint of an element; none for Rainbow and Generic, which keep the effect's own colours.
    static std::optional<engine::Color> ElementColor(CharacterElement::ElementType element);

    void SetColor(CharacterElement::ElementType element);
    void SetColor_LineRenderer(CharacterElement::ElementType element);
    void PlayParticle();
    void StopParticle();
};
