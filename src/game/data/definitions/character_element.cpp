/*
 * Answers which elements a group lists, the damage multiplier against an element, and the mana a
 * hero adds. The mana table is one shared pointer, looked up on first use or set from outside, and
 * not owned here.
 */
#include "game/data/definitions/character_element.h"

#include "engine/scene/statics.h"
#include "game/data/definitions/game_definitions.h"

#include <algorithm>

namespace {
engine::Static<const CharacterManaContributionInterpreter*> manaTable;
}

bool CharacterElement::ElementModifierGroup::Contains(ElementType type) const
{
    // Compares element types, not object identity, and skips references that resolve to nothing.
    return std::ranges::any_of(values, [type](const auto& e) { return e && e->element == type; });
}

float CharacterElement::GetModifierVS(ElementType type) const
{
    if (weakAgainst.Contains(type))
        return weakAgainst.damageMultiplier;
    if (strongAgainst.Contains(type))
        return strongAgainst.damageMultiplier;
    return 1;
}

const CharacterManaContributionInterpreter* CharacterManaContributionInterpreter::Instance()
{
    // A failed lookup leaves the pointer null, so the next call searches again;
    // SetInstance(nullptr) also brings the search back.
    if (!*manaTable)
        *manaTable = GameDefinitions::First<CharacterManaContributionInterpreter>();
    return *manaTable;
}

void CharacterManaContributionInterpreter::SetInstance(const CharacterManaContributionInterpreter* table)
{
    *manaTable = table;
}

int CharacterManaContributionInterpreter::GetManaContribution(const CharacterElement* characterElement) const
{
    // A null element skips the search and gets the default.
    if (characterElement)
        for (const Entry& entry : manaContributionDict)
            if (entry.element && entry.element->element == characterElement->element)
                return entry.mana;
    return defaultManaContribution;
}
