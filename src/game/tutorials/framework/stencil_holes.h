#pragma once

#include "engine/device/screen.h"
#include "engine/scene/trackable.h"
#include "engine/ui/graphic.h"

#include <optional>
#include <vector>

namespace engine {
class Node;
}
namespace engine::render {
class WorldRenderer;
}

namespace KTR::Tutorials {

/// Where the menu mask leaves the screen clear: over every enabled interface stencil and over every
/// world renderer whose "_Stencil" value is on. World renderers are kept here by the maskers that
/// switch the value, so the mask need not search the world.
class StencilHoles {
public:
    static void AddRenderer(engine::render::WorldRenderer& renderer);
    static void RemoveRenderer(engine::render::WorldRenderer& renderer);
    /// The holes in screen pixels (y up), for this frame.
    static std::vector<engine::Rect> Collect();
    /// Where `node` shows on screen: its stencilled world renderers on or under it, else the first one seen;
    /// none when no camera sees any.
    static std::optional<engine::Rect> ScreenBoundsOf(const engine::Node& node);
};

/// The mask's picture: its whole rectangle in its colour, less the stencils' holes. Pointers that land
/// on the dark part stop there, so only what shows through can be touched; a faded-out mask takes no
/// pointer at all.
class MenuMaskGraphic : public engine::ui::Graphic {
public:
    bool HitTest(glm::vec2 worldPoint) const override;
    const std::vector<engine::Rect>& Holes() const { return holes; }

protected:
    void LateUpdate() override;
    void BuildMesh(engine::ui::MeshBuilder& mesh) override;
    bool MeshOutdated() const override;

private:
    std::vector<engine::Rect> holes;
    std::vector<engine::Rect> builtHoles;
    engine::Rect builtPlace;
};

} // namespace KTR::Tutorials
