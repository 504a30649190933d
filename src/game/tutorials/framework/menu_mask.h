#pragma once

#include "engine/animation/tween.h"
#include "engine/events/multicast.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

namespace engine::ui {
class Graphic;
}

namespace KTR::Tutorials {

/// How the menu mask darkens the screen: the tint it fades to, the picture whose colour the fade
/// sets, how long the fade lasts and how far it goes (1 gives the full tint).
struct MaskSettings {
    engine::Color Tint{0, 0, 0, 0.75f};
    engine::Ref<engine::ui::Graphic> MaskMaterial;
    float Duration = 0.33f;
    float Intensity = 1.0f;
};

/// The one full-screen mask that darkens a menu during a tutorial and fades in and out. The holes
/// over chosen elements are the stencils drawn above it.
class MenuMask : public engine::Component {
public:
    MaskSettings maskSettings;

    /// Raised when a forward fade completes and when a backward fade is back at its start.
    static engine::Event<>& OnMaskShown();
    static engine::Event<>& OnMaskHidden();

    const engine::anim::Tween& Tweener() const { return tweener; }
    void SetTweener(engine::anim::Tween value) { tweener = std::move(value); }

    void Play();
    void PlayReverse();
    /// From a forward fade until the next backward one: the mask is there to stay.
    bool IsShowing() const { return showing; }
    /// Sets the mask's colour between fully transparent black and the tint, by `value` clamped to 0..1.
    void ApplyControlValue(float value);
    void ResetMaterialColor();
    float ControlValue() const { return controlValue; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Updated();
    void Completed();
    void Rewound();
    void Killed();
    void BuildTween();

    engine::anim::Tween tweener;
    float controlValue = 0;
    bool showing = false;
    bool tweenBuilt = false;
};

} // namespace KTR::Tutorials
