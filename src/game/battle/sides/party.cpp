/*
 * Keeps one life pool for a whole party and reports attacks and hits through events. The totals
 * are summed afresh from the hero definitions on each call, while `_currentLife` is a separate
 * counter that `OnPartyDamaged` lowers and that adding a hero leaves unchanged. Null entries in
 * `characters` are tolerated throughout.
 */
#include "game/battle/sides/party.h"

#include "engine/scene/world.h"
#include "game/data/definitions/character_object.h"

#include <spdlog/spdlog.h>

namespace {

template <class F> int SumOf(const std::vector<const CharacterObject*>& characters, F stat)
{
    int total = 0;
    for (const CharacterObject* hero : characters)
        if (hero)
            total += stat(hero->character.combatStats);
    return total;
}

} // namespace

int Party::lifeTotal() const
{
    return SumOf(characters, [](const CharacterCombatStats& stats) { return stats.lifeTotal.PeekValue(1, 1, 0); });
}

int Party::damageTotal() const
{
    return SumOf(characters, [](const CharacterCombatStats& stats) { return stats.offensePower.PeekValue(1, 1, 0); });
}

float Party::lifePercent() const
{
    const int total = lifeTotal();
    // The share is not clamped: -20 life of 100 gives -0.2. The test on the total keeps a party
    // without life from dividing by zero.
    return total > 0 ? static_cast<float>(_currentLife) / static_cast<float>(total) : 0.0f;
}

// Drops null entries, so positions can differ from `GetCharacter_ByIndex`: for [A, null, B], B is
// at 1 here but at 2 there.
std::vector<const Character*> Party::characterData() const
{
    std::vector<const Character*> out;
    for (const CharacterObject* hero : characters)
        if (hero)
            out.push_back(&hero->character);
    return out;
}

Party::ElementType Party::element() const
{
    // Only the first entry counts: a null there gives Generic even when later heroes have an
    // element.
    const CharacterObject* first = characters.empty() ? nullptr : characters.front();
    const CharacterElement* ce = first ? first->Element() : nullptr;
    return ce ? ce->element : ElementType::Generic;
}

const Character* Party::getRandomCharacter() const
{
    const auto all = characterData();
    if (all.empty())
        return nullptr;
    // Using the size as the limit relies on `Range` leaving out its upper bound.
    return all[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(all.size())))];
}

const Character* Party::GetCharacter_ByIndex(int index) const
{
    if (index < 0 || index >= characterCount() || !characters[static_cast<std::size_t>(index)])
        return nullptr;
    return &characters[static_cast<std::size_t>(index)]->character;
}

std::vector<const Character*> Party::GetCharactersOftype(ElementType type) const
{
    std::vector<const Character*> out;
    for (const CharacterObject* hero : characters) {
        const CharacterElement* ce = hero ? hero->Element() : nullptr;
        if (ce && ce->element == type)
            out.push_back(&hero->character);
    }
    return out;
}

void Party::OnMatchOfType(ElementType type, int /*matchCount*/)
{
    onPartyAttack.Raise(type, GetDamageTotal_OfType(type));
}

void Party::OnPartyDamaged(int damageValue)
{
    spdlog::info("[Party] OnPartyDamaged {}", damageValue);
    _currentLife -= damageValue;
    onPartyDamaged.Raise(damageValue);
    // Computed after the `onPartyDamaged` handlers have run, so a life change they make is
    // included in the share sent next.
    const float left = lifePercent();
    onDamageResolved.Raise(left);
    if (left <= 0)
        spdlog::info("[Party] Died. Udpate Game State.");
}
