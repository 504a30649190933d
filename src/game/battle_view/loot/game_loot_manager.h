#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "game/battle_view/loot/loot_death_event.h"

#include <optional>
#include <vector>

class CharacterInstance;
class DropTable;
class DroppableItemObject;

/// The battle's in-battle drops: rolls the current wave's table when an enemy dies and announces
/// the drop so the enemy shows its loot marker. The drops are shown only; nothing is granted.
class GameLootManager : public engine::Component {
public:
    engine::Event<const DroppableItemObject&> onGetNewItem;
    engine::Event<const LootDeathEvent&> onLootDeathEvent;

    /// The live loot manager, or nullptr.
    static GameLootManager* Instance();

    const DropTable* dropTable() const { return _dropTable; }
    /// The current wave's table; none drops nothing.
    void SetDropTable(const DropTable* table) { _dropTable = table; }
    const std::vector<const DroppableItemObject*>& CurrentLoots() const { return _allLoot; }

    /// Rolls for a unit that died; the event when it dropped something.
    std::optional<LootDeathEvent> RequestLootDeathEvent(CharacterInstance* unit);
    void RequestRandomDrops();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const DroppableItemObject* NewDrop();

    const DropTable* _dropTable = nullptr;
    std::vector<const DroppableItemObject*> _allLoot;
    std::vector<const DroppableItemObject*> _nonstackableLoot;
};
