/*
 * Picks the hero that a finished training yields by walking the slot's drop table. The guaranteed
 * entries are searched first; otherwise one weighted draw is made over the random entries. Each
 * call draws anew, so a caller that needs the same hero twice must keep the result.
 */
#include "game/base/training_slot_hero.h"

#include "engine/scene/world.h"
#include "game/base/training_slot_object.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/drop_table.h"

#include <vector>

namespace {

// Null for a missing drop and for a drop whose definition is not a character, so both loops in
// TrainedHero pass over such entries.
const CharacterObject* HeroOf(const DroppableItemObject* drop)
{
    return drop ? dynamic_cast<const CharacterObject*>(drop->masterID.Get()) : nullptr;
}

} // namespace

const CharacterObject* TrainedHero(const TrainingSlotData& slot)
{
    const DropTable* table = slot.dropTable();
    if (table == nullptr)
        return nullptr;
    for (const auto& guaranteed : table->entries_Guaranteed)
        if (const CharacterObject* hero = HeroOf(guaranteed.Get()))
            return hero;

    // Chances are weights here: a training always ends with a hero, unlike a battle's drop.
    std::vector<std::pair<const CharacterObject*, float>> heroes;
    float total = 0;
    // Entries with a chance of zero or less are left out, so total is positive once the list has
    // an entry.
    for (const DropTableEntry& entry : table->entries_Random)
        if (const CharacterObject* hero = HeroOf(entry.droppable.Get()); hero && entry.dropChance > 0) {
            heroes.emplace_back(hero, entry.dropChance);
            total += entry.dropChance;
        }
    if (heroes.empty())
        return nullptr;
    float draw = engine::Rng().Value() * total;
    // With weights 30 and 10 the total is 40; a draw of 35 fails against 30, becomes 5, and 5 < 10
    // picks the second hero.
    for (const auto& [hero, weight] : heroes) {
        if (draw < weight)
            return hero;
        draw -= weight;
    }
    // Reached when rounding, or a draw equal to the total, leaves no weight above the remainder.
    return heroes.back().first;
}
