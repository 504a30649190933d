/*
 * Pushes a grey amount into the materials of a portrait's pictures and texts, but only when the
 * amount differs from the one last applied.
 */
#include "game/battle_view/units/character_instance_grayscale_settings.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <glm/common.hpp>

void CharacterInstanceRendererUI_GrayscaleSettings::Update()
{
    if (effectAmount == _currentEffectAmount)
        return;
    Apply(effectAmount);
    _currentEffectAmount = effectAmount;
}

void CharacterInstanceRendererUI_GrayscaleSettings::ForceUpdateEffectAmount(float amount)
{
    // Recorded as applied, so Update leaves it alone while effectAmount holds the same value and
    // otherwise goes back to effectAmount.
    _currentEffectAmount = amount;
    Apply(amount);
}

void CharacterInstanceRendererUI_GrayscaleSettings::Apply(float amount)
{
    auto shade = [&](engine::ui::Graphic& graphic) {
        graphic.SetMaterialFloat("_EffectAmount", amount);
        // Runs from 1 at no grey to brigthnessEffect at full grey: with 0.25 and an amount of 0.5
        // it is 0.625.
        graphic.SetMaterialFloat("_BrightnessAmount", glm::mix(1.0f, brigthnessEffect, amount));
        graphic.SetEnabled(false);
        graphic.SetEnabled(true);
    };
    for (const auto& image : targetImages)
        if (image)
            shade(*image);
    for (const auto& text : targetTexts)
        if (text)
            shade(*text);
    for (const auto& mask : masks)
        if (auto* node = mask.Get()) {
            node->SetActive(false);
            node->SetActive(true);
        }
}
