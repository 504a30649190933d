#pragma once

#include "engine/animation/tween.h"
#include "engine/events/multicast.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/tutorials/framework/constants.h"
#include "game/tutorials/framework/mask_fade.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine::ui {
class Graphic;
}

namespace KTR::Tutorials {

/// How a battle segment's dark mask looks and fades.
struct SegmentMaskSettings {
    engine::Color Tint{0.02f, 0.03f, 0.08f, 0.78f};
    /// A picture whose colour follows the fade; optional. The board's goes from white towards the
    /// tint; without one the interface colours its own mask.
    engine::Ref<engine::ui::Graphic> UIMaterial;
    float Duration = 0.33f;
    float Intensity = 1.0f;
    std::string MaskTemplate;
    std::string StencilTemplate;
};

/// What the visual maskers of the battle's two segments share: the mask object and the cut-outs it
/// keeps by `Key`, the init data, and the fade whose ends raise the segment's `OnMaskShown` and
/// `OnMaskHidden`. `Segment` makes and colours the mask: `SpawnMask`, `ApplyControlValue`,
/// `ResetMaterialColor` and, where it keeps more of the mask, `ClearMask`.
template <class Segment, class Key, class Comparer, class InitData>
class SegmentVisualMasker : public engine::Component {
public:
    using MaskSettings = SegmentMaskSettings;

    MaskSettings maskSettings;

    bool IsInitialized() const { return initData.has_value() && stencilObjects.has_value(); }
    const engine::anim::Tween& Tweener() const { return tweener; }
    void SetTweener(engine::anim::Tween value) { tweener = std::move(value); }
    float ControlValue() const { return controlValue; }
    engine::Node* Mask() const { return mask.Get(); }
    int StencilCount() const { return stencilObjects ? static_cast<int>(stencilObjects->size()) : 0; }

    /// Quiet when already initialised; otherwise keeps the data and makes the mask.
    void Initialize(const InitData& data)
    {
        if (IsInitialized())
            return;
        stencilObjects.emplace();
        initData = data;
        Self().SpawnMask();
    }

    void ClearMask()
    {
        if (engine::Node* present = mask.Get())
            present->Destroy();
        mask = nullptr;
    }

    void ClearStencils()
    {
        if (!stencilObjects)
            return;
        for (auto& [key, stencil] : *stencilObjects)
            if (engine::Node* node = stencil.Get())
                node->Destroy();
        stencilObjects->clear();
    }

    void Play() { tweener.PlayForward(); }
    void PlayReverse() { tweener.PlayBackwards(); }

protected:
    void Start() override
    {
        tweener =
            MaskFade(*this, controlValue, maskSettings.Intensity, maskSettings.Duration, &SegmentVisualMasker::Updated,
                     &SegmentVisualMasker::Completed, &SegmentVisualMasker::Rewound, &SegmentVisualMasker::Killed);
    }

    void OnDestroy() override
    {
        tweener.Pause();
        tweener.Kill(false);
        Self().ResetMaterialColor();
        ClearStencils();
        Self().ClearMask();
    }

    void CheckInitialized() const
    {
        if (!IsInitialized())
            throw std::logic_error(std::string(Constants::UninitializedExceptionMessage));
    }

    std::optional<std::unordered_map<Key, engine::Ref<engine::Node>, Comparer, Comparer>> stencilObjects;
    engine::Ref<engine::Node> mask;
    engine::anim::Tween tweener;
    float controlValue = 0;
    std::optional<InitData> initData;

private:
    Segment& Self() { return static_cast<Segment&>(*this); }
    void Updated() { Self().ApplyControlValue(controlValue); }
    void Completed() { Segment::OnMaskShown().Raise(); }
    void Rewound() { Segment::OnMaskHidden().Raise(); }
    void Killed() { Self().ResetMaterialColor(); }
};

} // namespace KTR::Tutorials
