#pragma once

#include "game/world_map/level_select_support_ally_panel.h"

#include <string>
#include <vector>

namespace Brelvik::Tavorin::SupportCharacter {
class SupportCharacterSetPreset;
}
class LevelSelectSupportAllyCard;

/// Support cards of a preset's fixed allies, each under a made-up player name, filled whenever
/// the panel is shown. A tap chooses the ally for the popup, like a live list's card; nothing is
/// chosen by itself, and the fill is no part of the shared count of fills under way.
class LevelSelectSupportPanel : public LevelSelectSupportAllyPanel {
public:
    /// The master id of the preset, held loaded with its heroes while the panel is enabled.
    std::string m_DebugSupportPresetRef;

    void PopulateSupportAllies(bool canRefresh) override;
    /// The cards of the last fill, in preset order.
    const std::vector<engine::Ref<CharacterCardSupport>>& PresetCards() const { return presetCards; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPreset(const Brelvik::Tavorin::SupportCharacter::SupportCharacterSetPreset& preset);
    void ClearPresetCards();

    std::vector<std::string> heldIds;
    std::vector<engine::Ref<CharacterCardSupport>> presetCards;
};

/// Information cards of a preset's fixed allies under made-up names: who lends what, with its
/// attack, life and rank. They take no taps. The heroes are held loaded while the panel is
/// enabled, so their stats and portraits can be read; the cards come each time it is shown.
class LevelSelectAllyPanel : public LevelSelectSupportAllyPanel {
public:
    const Brelvik::Tavorin::SupportCharacter::SupportCharacterSetPreset* m_DebugSupportPreset = nullptr;

    void PopulateSupportAllies(bool canRefresh) override;
    const std::vector<engine::Ref<LevelSelectSupportAllyCard>>& AllyCards() const { return allyCards; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPreset();
    void ClearAllyCards();

    std::vector<std::string> heldIds;
    std::vector<engine::Ref<LevelSelectSupportAllyCard>> allyCards;
};
