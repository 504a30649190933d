/*
 * Decides which items a table yields by comparing each random entry's chance with a draw from the
 * world's generator. The table methods differ in what they do with the hits: keep one, collect
 * them with the guaranteed items, or skip the chances and pick an entry outright. The number and
 * order of draws matter, because later rolls in the same world continue from them.
 */
#include "game/data/definitions/drop_table.h"

#include "engine/scene/world.h"

float DropTableEntry::rng()
{
    return engine::Rng().Value();
}

bool DropTableEntry::rng_IsValid() const
{
    // A chance of 1 passes on every draw, since a draw never exceeds 1; a chance of 0 still passes
    // on a draw of exactly 0.
    return dropChance >= rng();
}

const DroppableItemObject* DropTableEntry::RollForItem() const
{
    return rng_IsValid() ? droppable.Get() : nullptr;
}

const DroppableItemObject* DropTable::RollForRandomItem() const
{
    const DroppableItemObject* result = nullptr;
    // There is no early exit, so every entry uses up a draw and later entries have the edge: with
    // two entries at 0.5, the second wins 50 % of the time, the first 25 %, and 25 % give nothing.
    for (const DropTableEntry& entry : entries_Random)
        if (const DroppableItemObject* item = entry.RollForItem())
            result = item;
    return result;
}

std::vector<const DroppableItemObject*> DropTable::RollForRandomItems() const
{
    std::vector<const DroppableItemObject*> items;
    for (const auto& guaranteed : entries_Guaranteed)
        if (guaranteed)
            items.push_back(guaranteed.Get());
    for (const DropTableEntry& entry : entries_Random)
        if (const DroppableItemObject* item = entry.RollForItem())
            items.push_back(item);
    return items;
}

const DroppableItemObject* DropTable::GetForcedRandomItem() const
{
    // An empty table returns before the draw and leaves the generator where it was.
    if (entries_Random.empty())
        return nullptr;
    const int index = engine::Rng().Range(0, static_cast<int>(entries_Random.size()));
    return entries_Random[static_cast<std::size_t>(index)].droppable.Get();
}

void DropTable::Debug_GenerateSampleLoot()
{
    DEBUG_Sample_Loot = RollForRandomItems();
}

void DropTable::Debug_GenerateSampleLoot(int rolls)
{
    // Misses leave no gap, so the sample can hold fewer items than rolls.
    DEBUG_Sample_Loot.clear();
    for (int i = 0; i < rolls; ++i)
        if (const DroppableItemObject* item = RollForRandomItem())
            DEBUG_Sample_Loot.push_back(item);
}
