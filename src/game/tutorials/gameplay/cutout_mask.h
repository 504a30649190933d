#pragma once

#include "engine/device/screen.h"
#include "engine/render/render_queue.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <optional>
#include <span>
#include <vector>

namespace KTR::Tutorials {

/// `bounds` less the union of `holes`, as rectangles that do not overlap.
std::vector<engine::Rect> SubtractRects(engine::Rect bounds, std::span<const engine::Rect> holes);

/// A hole in the battle tutorial's dark masks. On an interface element it takes the element's
/// rectangle; on a world object (a board tile) it is `worldSize` wide and high around the object.
class MaskCutout : public engine::Component {
public:
    std::optional<glm::vec2> worldSize;

    /// The live, enabled cut-outs.
    static std::vector<MaskCutout*> All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The dark mask over an interface canvas, drawn everywhere in its rectangle but over the interface
/// cut-outs. It takes no pointer: which elements take input is the touch maskers' business.
class CutoutMaskGraphic : public engine::ui::Graphic {
protected:
    void Awake() override;
    void LateUpdate() override;
    void BuildMesh(engine::ui::MeshBuilder& mesh) override;

private:
    std::vector<engine::Rect> holes;
};

/// The dark mask over the board, a rectangle of `size` around its node in the node's plane,
/// drawn everywhere but over the board's cut-outs.
class CutoutMaskRenderer : public engine::render::WorldRenderer {
public:
    glm::vec2 size{1, 1};
    engine::Color color = engine::Color::Clear();

    void Emit(const engine::render::Projector& camera, engine::render::DrawList& out) const override;
};

} // namespace KTR::Tutorials
