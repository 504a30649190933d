#include "game/core/animation/ui_grayscaler.h"

#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void UIGrayscaler::Init()
{
    // The grey values live on each graphic, not on a shared material: there is nothing to copy.
    isInitialized = true;
}

void UIGrayscaler::SetGrayscaleEffect(float effectAmount)
{
    if (!isInitialized)
        Init();
    const float brightness = engine::mathf::Lerp(1, 0.25f, effectAmount);
    auto apply = [&](engine::ui::Graphic& graphic) {
        graphic.SetEffectAmount(effectAmount);
        graphic.SetBrightnessAmount(brightness);
    };
    for (const auto& image : targetImages)
        if (image)
            apply(*image);
    for (const auto& text : targetTexts)
        if (text)
            apply(*text);
}
