/*
 * Writes a support ally into labels, a portrait and a row of stars. Both the information card and
 * the list entry template keep a copy of the ally and leave the display to SupportAllyView, which
 * skips the parts that are not set. The entry also looks up its owning panel among its parents
 * when it awakes.
 */
#include "game/world_map/level_select_support_ally_card.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/definitions/character_object.h"
#include "game/data/save/saveable_character_data.h"
#include "game/world_map/level_select_preset_ally_panels.h"
#include "game/world_map/level_select_support_ally_panel.h"

void SupportAllyView::Show(const SupportAlly& ally)
{
    if (overlay)
        overlay->SetActive(false);
    if (nameLabel)
        nameLabel->SetText(ally.playerDisplayName());
    // An ally may come without character data: attack and life then read 0 and no stars are shown.
    const auto& hero = ally.saveableCharacterData();
    if (attackLabel)
        attackLabel->SetText(engine::Format(attackFormat, hero ? hero->GetAttackLeveledValue(true, 1.0f) : 0));
    if (healthLabel)
        healthLabel->SetText(engine::Format(healthFormat, hero ? hero->GetHpLeveledValue(true, 1.0f) : 0));
    // Without a definition the picture already on the avatar stays.
    if (const CharacterObject* definition = ally.characterObject(); avatar && definition)
        avatar->SetOverrideSprite(engine::render::Textures::Sprite(definition->displaySprite().key));
    SetStars(hero ? hero->tier() : 0);
}

void SupportAllyView::SetStars(int count)
{
    // Old stars go before the root is checked, and a count of 0 ends here with none left, which is
    // how DisposeStars empties the row.
    for (auto& star : stars)
        if (star)
            star->Destroy();
    stars.clear();
    if (!starRoot)
        return;
    for (int i = 0; i < count; ++i) {
        engine::Node& star = starRoot->AddChild("Star");
        engine::ui::RectOf(star).Place({0.5f, 0.5f}, {starSize, starSize});
        auto& image = star.Add<engine::ui::Image>();
        image.SetSprite(engine::render::Textures::Sprite(starPicture));
        image.SetColor(starColor);
        image.SetPreserveAspect(true);
        // Stars must not catch taps meant for what lies under them.
        image.SetRaycastTarget(false);
        stars.emplace_back(&star);
    }
}

void LevelSelectSupportAllyCard::Init(const SupportAlly& ally)
{
    supportAlly = ally;
    view.Show(ally);
}

void LevelSelectSupportAllyCard::SetPlayerName(const std::string& name)
{
    if (view.nameLabel)
        view.nameLabel->SetText(name);
}

void LevelSelectSupportAllyCard::SetOverlayEnabled(bool enabled)
{
    if (view.overlay)
        view.overlay->SetActive(enabled);
}

template <class Panel> void LevelSelectSupportEntry<Panel>::Awake()
{
    panel = Node().template GetInParent<Panel>(true);
    if (m_Button)
        m_Button->onClick.Add(this, &LevelSelectSupportEntry::OnButtonClick);
}

// Awake is defined only in this source file, so each panel type needs its instantiation here,
// matched by the extern declaration in the header. An entry for a new panel type would not link
// without one.
template class LevelSelectSupportEntry<LevelSelectAgentPanel>;
template class LevelSelectSupportEntry<LevelSelectSupportPanel>;
template class LevelSelectSupportEntry<LevelSelectAllyPanel>;
