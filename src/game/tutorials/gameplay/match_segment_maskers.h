#pragma once

#include "engine/animation/tween.h"
#include "engine/events/multicast.h"
#include "engine/grid/point.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/tutorials/gameplay/comparers.h"
#include "game/tutorials/gameplay/init_data.h"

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
class MatchSegmentVisualMasker : public engine::Component {
public:
    struct MaskSettings {
        engine::Color Tint{0.02f, 0.03f, 0.08f, 0.78f};
        /// A picture whose colour follows the fade from white towards the tint; optional.
        engine::Ref<engine::ui::Graphic> UIMaterial;
        float Duration = 0.33f;
        float Intensity = 1.0f;
        std::string MaskTemplate;
        std::string StencilTemplate;
    };

    MaskSettings maskSettings;

    static engine::Event<>& OnMaskShown();
    static engine::Event<>& OnMaskHidden();

    bool IsInitialized() const { return initData.has_value() && stencilObjects.has_value(); }
    const engine::anim::Tween& Tweener() const { return tweener; }
    void SetTweener(engine::anim::Tween value) { tweener = std::move(value); }
    float ControlValue() const { return controlValue; }
    engine::Node* Mask() const { return mask.Get(); }
    int StencilCount() const { return stencilObjects ? static_cast<int>(stencilObjects->size()) : 0; }

    /// Quiet when already initialised; otherwise keeps the data and makes the mask.
    void Initialize(const MatchSegmentVisualMaskerInitData& data);
    void SpawnMask();
    void ClearMask();
    void SpawnStencils(std::span<const glm::ivec2> points);
    void SpawnStencils(std::span<const engine::grid::Point> points);
    /// A cut-out on the tile at `point`, which it moves with; one a point.
    void SpawnStencil(engine::grid::Point point);
    void ClearStencils();
    void Play();
    void PlayReverse();
    void ApplyControlValue(float value);
    void ResetMaterialColor();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CheckInitialized() const;
    void Updated();
    void Completed();
    void Rewound();

    std::optional<
        std::unordered_map<engine::grid::Point, engine::Ref<engine::Node>, RectPointComparer, RectPointComparer>>
        stencilObjects;
    engine::Ref<engine::Node> mask;
    engine::Ref<CutoutMaskRenderer> maskSpriteRenderer;
    engine::anim::Tween tweener;
    float controlValue = 0;
    std::optional<MatchSegmentVisualMaskerInitData> initData;
};

} // namespace KTR::Tutorials
