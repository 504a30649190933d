#pragma once

#include "engine/events/multicast.h"
#include "game/data/definitions/character_element.h"

#include <vector>

class CharacterObject;
struct Character;

/// A party with one shared life pool, as a plain record: the sum of its heroes' base life, taken
/// down by each hit on the party. The battle keeps its sides in party managers; this is for
/// modes that fight a party as a whole.
class Party {
public:
    using ElementType = CharacterElement::ElementType;

    engine::Event<ElementType, int> onPartyAttack;
    engine::Event<int> onPartyDamaged;
    /// Raised with the share of the life pool that is left.
    engine::Event<float> onDamageResolved;

    int _currentLife = 0;
    std::vector<const CharacterObject*> characters;

    bool isAlive() const { return _currentLife > 0; }
    /// The sum of the heroes' base life (their curves at the first level).
    int lifeTotal() const;
    /// The sum of the heroes' base attack (likewise).
    int damageTotal() const;
    /// 0 for a party without life.
    float lifePercent() const;
    /// The party attacks as one, so every element deals the whole party's attack.
    int GetDamageTotal_OfType(ElementType /*type*/) const { return damageTotal(); }
    int characterCount() const { return static_cast<int>(characters.size()); }
    std::vector<const Character*> characterData() const;
    /// The first hero's element; Generic for an empty party.
    ElementType element() const;
    /// A uniformly chosen hero; nullptr for an empty party.
    const Character* getRandomCharacter() const;
    /// nullptr outside the party.
    const Character* GetCharacter_ByIndex(int index) const;
    std::vector<const Character*> GetCharactersOftype(ElementType type) const;

    void AddCharacter(const CharacterObject* character) { characters.push_back(character); }
    void UseSkill(int /*characterIndex*/) {}
    void OnMatchOfType(ElementType type, int matchCount);
    void OnPartyDamaged(int damageValue);
};
