#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/droppable_item_object.h"

#include <vector>

/// One random entry of a drop table: the item and its chance from 0 to 1.
struct DropTableEntry {
    engine::assets::DefinitionRef<DroppableItemObject> droppable;
    float dropChance = 0;

    /// The item when the chance holds against a fresh draw in [0, 1], else nullptr.
    const DroppableItemObject* RollForItem() const;
    /// A fresh draw in [0, 1], both ends included.
    static float rng();
    /// Whether the chance holds against a fresh draw.
    bool rng_IsValid() const;

    BOOST_DESCRIBE_CLASS(DropTableEntry, (), (droppable, dropChance), (), ())
};

/// What a wave can drop: items always given and items given by chance. Rolls draw from the
/// world's random generator, so a seed replays them.
class DropTable : public engine::assets::DataAsset {
public:
    std::vector<engine::assets::DefinitionRef<DroppableItemObject>> entries_Guaranteed;
    std::vector<DropTableEntry> entries_Random;
    /// Filled by the sample operations, for inspecting a table.
    std::vector<const DroppableItemObject*> DEBUG_Sample_Loot;

    /// One in-battle drop: every random entry is rolled, and the last one that succeeds wins
    /// (nullptr when none does). Guaranteed entries play no part.
    const DroppableItemObject* RollForRandomItem() const;
    /// Every guaranteed entry, then each random entry that succeeds, in order.
    std::vector<const DroppableItemObject*> RollForRandomItems() const;
    /// The item of one random entry, each equally likely; nullptr for no entries.
    const DroppableItemObject* GetForcedRandomItem() const;
    /// Sample loot = RollForRandomItems.
    void Debug_GenerateSampleLoot();
    /// Sample loot = the hits of `rolls` single rolls.
    void Debug_GenerateSampleLoot(int rolls);

    BOOST_DESCRIBE_CLASS(DropTable, (engine::assets::DataAsset), (entries_Guaranteed, entries_Random), (), ())
};
