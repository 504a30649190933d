/*
 * Reduces a hero or a piece of gear to its tier and origin, then tests that pair against a list of
 * predicates, stopping at the first that rejects it.
 */
#include "game/heroes/card_filter.h"

#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"

#include <algorithm>

FilterSubject FilterSubject::Of(const SaveableCharacterData& hero)
{
    const auto* definition = hero.CharacterObject();
    return {hero.tier(), definition ? definition->character.displayStats.origin.Get() : nullptr};
}

FilterSubject FilterSubject::Of(const SaveableEquipableData& gear)
{
    const auto* definition = gear.EquipableObject();
    return {gear.tier(), definition ? definition->equipable.displayStats.origin.Get() : nullptr};
}

bool PassesFilters(const CardFilterList* list, const FilterSubject& subject)
{
    // Calling an empty std::function throws, so emptiness is tested first and counts as a pass.
    return !list || std::ranges::all_of(*list, [&](const CardFilter& filter) { return !filter || filter(subject); });
}
