/*
 * Keeps the lock marker over the player's explicit target and switches the world widgets on and
 * off together. UpdateLockUI derives the marker's state afresh from the battle, the target and the
 * hidden flag, so SetWorldUIShown writes the flag before calling it. Widget sets are looked up in
 * a shared list that UnitHud objects fill.
 */
#include "game/battle_view/hud/lock_marker_control.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/targeting_handler.h"
#include "game/battle_view/hud/character_countdown_bar.h"
#include "game/battle_view/hud/unit_hud.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/entity_group_views.h"

#include <vector>

namespace unit_hud_registry {
// Filled by UnitHud as it wakes and dies.
engine::Static<std::vector<engine::Ref<UnitHud>>> huds;
} // namespace unit_hud_registry

namespace {
engine::Static<engine::Ref<LockUI>> marker;
// Keeps the marker hidden when UpdateLockUI runs for a new target while the widgets are hidden.
engine::Static<bool> worldUIHidden;
} // namespace

namespace LockMarkerControl {

void SetMarker(LockUI* value)
{
    *marker = value;
}

LockUI* Marker()
{
    return marker->Get();
}

UnitHud* HudOf(const CharacterInstance* unit)
{
    if (!unit)
        return nullptr;
    for (const auto& hud : *unit_hud_registry::huds)
        if (hud && hud->unit() == unit)
            return hud.Get();
    return nullptr;
}

void ForceLockUIState(bool shown)
{
    if (shown) {
        // Asking for the marker does not force it: it stays hidden without a living target or
        // while the world widgets are off.
        UpdateLockUI();
        return;
    }
    if (LockUI* lock = Marker())
        lock->HideLockUI();
}

void UpdateLockUI()
{
    LockUI* lock = Marker();
    if (!lock)
        return;
    const RPGGameManager* battle = RPGGameManager::Instance();
    CharacterInstance* target =
        battle && battle->_targetingHandler ? battle->_targetingHandler->explicitTarget() : nullptr;
    // The target was read through the battle, so a target that is set also means battle is not
    // null.
    const EntityGroup_RPG* group = target ? battle->GetEntityGroup_OfCharacterInstance(target) : nullptr;
    CharacterInstanceWorld* model = WorldInstanceOf(group);
    if (!target || !target->isAlive() || !model || *worldUIHidden) {
        lock->HideLockUI();
        return;
    }
    lock->ShowLockUI();
    lock->MatchToWorldTransform(&model->worldUIOffset());
}

void SetWorldUIShown(bool shown)
{
    *worldUIHidden = !shown;
    // The units' widgets follow their groups; the boss panel's set follows its own unit.
    if (RPGGameManager* battle = RPGGameManager::Instance();
        battle && battle->_playerEntityManager && battle->_enemyEntityManager) {
        battle->enemyEntityManager().TryToggle_EntityUI(shown);
        battle->playerEntityManager().TryToggle_EntityUI(shown);
    }
    // Hiding covers all the registered sets, but showing skips those without a unit or whose unit
    // has died.
    for (const auto& hud : *unit_hud_registry::huds)
        if (hud && (!shown || (hud->unit() && hud->unit()->isAlive())))
            hud->Node().SetActive(shown);
    UpdateLockUI();
}

} // namespace LockMarkerControl
