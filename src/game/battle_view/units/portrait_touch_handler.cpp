/*
 * Turns pointer events on a hero's portrait into either one tap or one hold for the battle. A
 * press starts a timer that Update advances, and whichever comes first, the release or the hold
 * time, clears the press and decides the outcome.
 */
#include "game/battle_view/units/portrait_touch_handler.h"

#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/units/character_instance_portrait.h"

namespace {

CharacterInstance* UnitOf(const engine::Ref<CharacterInstancePortrait>& portrait)
{
    return portrait ? portrait->unit.Get() : nullptr;
}

} // namespace

void PortraitTouchHandler::OnPointerDown(engine::ui::PointerEventData& /*data*/)
{
    pressed = true;
    heldFor = 0;
}

void PortraitTouchHandler::OnPointerUp(engine::ui::PointerEventData& data)
{
    // The press is already gone when a hold has fired or the component was disabled, so this
    // release does nothing.
    if (!pressed)
        return;
    pressed = false;
    // Released elsewhere, the press is dropped.
    const bool over = data.hovered && (data.hovered.Get() == &Node() || data.hovered->IsChildOf(Node()));
    RPGGameManager* battle = RPGGameManager::Instance();
    if (over && battle && heldFor < holdSeconds)
        if (CharacterInstance* unit = UnitOf(portrait))
            battle->OnCharacterPortraitClicked(unit);
}

void PortraitTouchHandler::Update()
{
    if (!pressed)
        return;
    heldFor += engine::Time().DeltaTime();
    if (heldFor < holdSeconds)
        return;
    // Cleared before the battle is told, so the hold fires once and the later release is not taken
    // as a tap.
    pressed = false;
    if (RPGGameManager* battle = RPGGameManager::Instance())
        if (CharacterInstance* unit = UnitOf(portrait))
            battle->OnCharacterPortraitHeld(unit);
}

void PortraitTouchHandler::OnDisable()
{
    pressed = false;
}
