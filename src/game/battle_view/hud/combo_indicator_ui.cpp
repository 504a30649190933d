/*
 * Fills the combo banner from one index: it picks the sprites, particle effect, tint and label,
 * then fires the animator's trigger. Array lookups go through Clamp, and a widget or array that is
 * missing is skipped.
 */
#include "game/battle_view/hud/combo_indicator_ui.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <fmt/format.h>

std::size_t ComboIndicatorUI::Clamp(int index, std::size_t count)
{
    // An empty array would give std::clamp an upper bound of -1, below its lower bound of 0, which
    // it does not allow.
    if (count == 0)
        return 0;
    // With 5 entries, index 7 gives 4 and index -1 gives 0.
    return static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(count) - 1));
}

std::string ComboIndicatorUI::LabelFor(int comboIndex)
{
    return fmt::format("{0}X COMBO", comboIndex + 2);
}

void ComboIndicatorUI::Show(int comboIndex)
{
    if (multiplierImage && !multiplierSprites.empty())
        multiplierImage->SetSprite(multiplierSprites[Clamp(comboIndex, multiplierSprites.size())]);
    if (multiplierComboImage && !multiplierComboSprites.empty())
        multiplierComboImage->SetSprite(multiplierComboSprites[Clamp(comboIndex, multiplierComboSprites.size())]);
    const std::size_t played = Clamp(comboIndex, vfxList.size());
    for (std::size_t i = 0; i < vfxList.size(); ++i) {
        auto* vfx = vfxList[i].Get();
        if (!vfx)
            continue;
        // Switching off the others keeps an earlier combo's effect from showing beside this one.
        vfx->Node().SetActive(i == played);
        if (i != played)
            continue;
        if (!vfxColor.empty())
            vfx->startColor = vfxColor[Clamp(comboIndex, vfxColor.size())];
        vfx->Play();
    }
    if (multiplierLabel)
        multiplierLabel->SetText(LabelFor(comboIndex));
    if (bg && !vfxColor.empty())
        bg->SetColor(vfxColor[Clamp(comboIndex, vfxColor.size())]);
    if (animator)
        animator->SetTrigger("Show");
}
