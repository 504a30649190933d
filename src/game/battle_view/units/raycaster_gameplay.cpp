/*
 * Finds the unit view that owns the node under the ray and passes it the tap or hold. The search
 * climbs from the hit node through its parents, so a hit on a child picture still reaches its
 * unit. The running battle is only a condition here; the views themselves act on the input.
 */
#include "game/battle_view/units/raycaster_gameplay.h"

#include "engine/scene/node.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/character_instance_world.h"

#include <spdlog/spdlog.h>

namespace {

template <class T> T* Above(engine::Node* node)
{
    // Starts at the node itself, so the nearest match wins; a null node gives nullptr.
    for (; node; node = node->Parent())
        if (auto* found = node->Get<T>())
            return found;
    return nullptr;
}

} // namespace

CharacterInstanceWorld* Raycaster_Gameplay::WorldViewAt(engine::Node* node)
{
    return Above<CharacterInstanceWorld>(node);
}

CharacterInstancePortrait* Raycaster_Gameplay::PortraitAt(engine::Node* node)
{
    return Above<CharacterInstancePortrait>(node);
}

void Raycaster_Gameplay::Trigger_OnClick()
{
    RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle)
        return;
    // A view without a unit does not take the tap, and the portrait is tried next.
    if (CharacterInstanceWorld* view = WorldViewAt(ActiveObject()); view && view->unit) {
        view->OnClicked();
        return;
    }
    if (CharacterInstancePortrait* portrait = PortraitAt(ActiveObject()); portrait && portrait->unit) {
        portrait->OnClicked();
        return;
    }
    spdlog::error("[Could not find Clickable CharacterInstance component]");
}

void Raycaster_Gameplay::Trigger_OnHeld()
{
    RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle)
        return;
    // Unlike a tap, a hold tries both kinds of view, and finding neither is not logged.
    if (CharacterInstanceWorld* view = WorldViewAt(ActiveObject()); view && view->unit)
        view->OnHeld();
    if (CharacterInstancePortrait* portrait = PortraitAt(ActiveObject()); portrait && portrait->unit)
        portrait->OnHeld();
}
