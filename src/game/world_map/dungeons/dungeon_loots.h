#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>

namespace engine {
class Pool;
}
class DropTable;
class DroppableItemObject;

/// A row of cards for what a dungeon can drop: its guaranteed items, its chance items, or both.
class DungeonUI_Loots : public engine::Component {
public:
    enum class ShowType { None = 0, GuaranteedDrop = 1, ChanceDrop = 2, All = 3 };

    engine::Ref<engine::Pool> spawnPool;
    /// The registered card templates, one per kind of item.
    std::string characterCardPref;
    std::string gadgetCardPref;
    std::string currencyCardPref;
    engine::Ref<engine::Node> cardParent;

    void InitValues(const DropTable* dropTable, ShowType showType);
    /// A card for the item by the kind of its definition; nothing for other kinds.
    void InstantiateCard(const DroppableItemObject& droppableItem);

protected:
    void Awake() override;
};
