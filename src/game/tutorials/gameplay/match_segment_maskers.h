#pragma once

#include "engine/animation/tween.h"
#include "engine/events/multicast.h"
#include "engine/grid/point.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/tutorials/gameplay/comparers.h"
#include "game/tutorials/gameplay/init_data.h"
#include "game/tutorials/gameplay/segment_visual_masker.h"

#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine::ui {
class Graphic;
}

namespace KTR::Tutorials {

class CutoutMaskRenderer;

using PointSet = std::unordered_set<engine::grid::Point, RectPointComparer, RectPointComparer>;

/// Which board tiles take touches during a battle tutorial: no set lets every tile through, an
/// empty one none, otherwise the listed points only.
class MatchSegmentTouchMasker : public engine::Component {
public:
    bool IsInitialized() const { return initData.has_value(); }
    bool IsStenciled() const { return touchStencil.has_value(); }
    const std::optional<PointSet>& TouchStencil() const { return touchStencil; }

    /// Joins the swipe handler's pick gate; a second call fails.
    void Initialize(const MatchSegmentTouchMaskerInitData& data);
    bool PassesStencil(engine::grid::Point point);
    /// Adds the points (x the column, y the row) to the set, making one when there is none.
    void ApplyStencil(std::span<const glm::ivec2> points);
    void ApplyStencil(std::span<const engine::grid::Point> points);
    /// No tile passes.
    void EmptyStencil();
    /// Every tile passes.
    void ClearStencil() { touchStencil.reset(); }

protected:
    void OnDisable() override;

private:
    std::optional<PointSet> touchStencil;
    std::optional<MatchSegmentTouchMaskerInitData> initData;
};

/// The dark mask over the board and its cut-outs over chosen tiles, faded in and out by a tween.
class MatchSegmentVisualMasker : public SegmentVisualMasker<MatchSegmentVisualMasker, engine::grid::Point,
                                                            RectPointComparer, MatchSegmentVisualMaskerInitData> {
public:
    static engine::Event<>& OnMaskShown();
    static engine::Event<>& OnMaskHidden();

    void SpawnMask();
    /// Forgets the mask's renderer with the mask.
    void ClearMask();
    void SpawnStencils(std::span<const glm::ivec2> points);
    void SpawnStencils(std::span<const engine::grid::Point> points);
    /// A cut-out on the tile at `point`, which it moves with; one a point.
    void SpawnStencil(engine::grid::Point point);
    /// The board's fade checks that the masker is set up.
    void Play();
    void PlayReverse();
    void ApplyControlValue(float value);
    void ResetMaterialColor();

private:
    engine::Ref<CutoutMaskRenderer> maskSpriteRenderer;
};

} // namespace KTR::Tutorials
