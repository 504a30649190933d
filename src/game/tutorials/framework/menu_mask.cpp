/*
 * Moves one fade value between its start and the set intensity and paints it onto a picture's
 * colour. Awake builds the tween once; Play and PlayReverse record the wanted state and set the
 * direction. Steps reach ApplyControlValue through Updated, and the two ends raise events held
 * outside the instances, so listeners can subscribe without having a mask.
 */
#include "game/tutorials/framework/menu_mask.h"

#include "engine/scene/statics.h"
#include "engine/ui/graphic.h"
#include "game/tutorials/framework/mask_fade.h"

#include <algorithm>

namespace KTR::Tutorials {

namespace {

struct MaskEvents {
    engine::Event<> shown;
    engine::Event<> hidden;
};

engine::Static<MaskEvents> maskEvents;

} // namespace

engine::Event<>& MenuMask::OnMaskShown()
{
    return maskEvents->shown;
}

engine::Event<>& MenuMask::OnMaskHidden()
{
    return maskEvents->hidden;
}

void MenuMask::Awake()
{
    BuildTween();
    // A mask asked for while its template was still being built plays once it is awake.
    if (showing)
        tweener.PlayForward();
}

void MenuMask::BuildTween()
{
    if (tweenBuilt)
        return;
    tweenBuilt = true;
    // Built once, paused, and kept after it completes so that it plays either way again.
    tweener = MaskFade(*this, controlValue, maskSettings.Intensity, maskSettings.Duration, &MenuMask::Updated,
                       &MenuMask::Completed, &MenuMask::Rewound, &MenuMask::Killed);
}

void MenuMask::OnDestroy()
{
    tweener.Pause();
    // Killing the tween calls Killed, which clears the picture's colour, so the tint does not
    // outlive the mask.
    tweener.Kill(false);
}

void MenuMask::Play()
{
    showing = true;
    if (tweenBuilt)
        tweener.PlayForward();
}

void MenuMask::PlayReverse()
{
    showing = false;
    if (tweenBuilt)
        tweener.PlayBackwards();
}

void MenuMask::ApplyControlValue(float value)
{
    // With the default tint, alpha 0.75, a value of 0.5 gives alpha 0.375, and 1.4 is held to 1
    // and gives 0.75.
    const float t = std::clamp(value, 0.0f, 1.0f);
    const engine::Color& tint = maskSettings.Tint;
    if (maskSettings.MaskMaterial)
        maskSettings.MaskMaterial->SetColor({tint.r * t, tint.g * t, tint.b * t, tint.a * t});
}

void MenuMask::ResetMaterialColor()
{
    if (maskSettings.MaskMaterial)
        maskSettings.MaskMaterial->SetColor({0, 0, 0, 0});
}

void MenuMask::Updated()
{
    ApplyControlValue(controlValue);
}

void MenuMask::Completed()
{
    maskEvents->shown.Raise();
}

void MenuMask::Rewound()
{
    maskEvents->hidden.Raise();
}

void MenuMask::Killed()
{
    ResetMaterialColor();
}

} // namespace KTR::Tutorials
