/*
 * Rolls the wave's drop table, records what comes out and announces it. RequestLootDeathEvent and
 * RequestRandomDrops both go through NewDrop, which appends the item to the loot lists before an
 * event is raised, so a listener reading CurrentLoots already finds it there. A missing table and
 * a roll that yields nothing both end as a null item, and then nothing is recorded or raised.
 */
#include "game/battle_view/loot/game_loot_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "game/data/definitions/droppable_item_object.h"
#include "game/battle/units/character_instance.h"
#include "game/data/definitions/drop_table.h"
#include "game/battle_view/loot/loot_death_event.h"
#include "game/data/definitions/drop_table.h"
#include "game/data/definitions/droppable_item_object.h"

#include <spdlog/spdlog.h>

LootDeathEvent::LootDeathEvent(CharacterInstance* characterInstance, const DroppableItemObject* lootItemObject)
    : _lootItemObject(lootItemObject), _characterInstance(characterInstance)
{
    // Copied at construction, so the position stays readable when the unit itself is gone. With a
    // null unit it stays at the origin.
    if (characterInstance)
        _characterDeathPosition = characterInstance->Node().Position();
}

namespace {

engine::Ref<GameLootManager>& Current()
{
    static engine::Static<engine::Ref<GameLootManager>> current;
    return *current;
}

} // namespace

GameLootManager* GameLootManager::Instance()
{
    return Current().Get();
}

void GameLootManager::Awake()
{
    Current() = this;
}

void GameLootManager::OnDestroy()
{
    // Another manager may have taken the slot in its own Awake. Clearing it unchecked would drop
    // that one's registration.
    if (Current().Get() == this)
        Current() = nullptr;
}

const DroppableItemObject* GameLootManager::NewDrop()
{
    if (!_dropTable)
        return nullptr;
    const DroppableItemObject* item = _dropTable->RollForRandomItem();
    if (!item)
        return nullptr;
    // No in-battle drop stacks.
    _allLoot.push_back(item);
    _nonstackableLoot.push_back(item);
    return item;
}

std::optional<LootDeathEvent> GameLootManager::RequestLootDeathEvent(CharacterInstance* unit)
{
    const DroppableItemObject* item = NewDrop();
    if (!item)
        return std::nullopt;
    LootDeathEvent event(unit, item);
    if (onLootDeathEvent.HasListeners())
        onLootDeathEvent.Raise(event);
    return event;
}

void GameLootManager::RequestRandomDrops()
{
    const DroppableItemObject* item = NewDrop();
    if (!item) {
        spdlog::info("No Random Drop Acquired");
        return;
    }
    onGetNewItem.Raise(*item);
    spdlog::info("Random Drop Acquired : {}", item->MasterId());
}
