#pragma once

#include "engine/scene/component.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/party_object.h"

#include <array>
#include <string>
#include <vector>

class CharacterInstance;
namespace engine::ui {
class Slider;
}

/// A side's ordered list of units, living and dead, and the fan-out of turn phases, matches and
/// mana to them.
class PartyDisplay : public engine::Component {
public:
    using ElementType = CharacterElement::ElementType;
    template <class T> using SlotArray = std::array<T, PartyObject::SlotCount>;

    // Scene data for the display's own spawning.
    /// The template of one unit.
    std::string prefabCharDisplay;
    /// Where the units of the display's own spawning stand.
    engine::Ref<engine::Node> _instanceParent;

    /// The list itself, living and dead.
    const std::vector<engine::Ref<CharacterInstance>>& allInstances() const { return _instances; }
    bool Contains(const CharacterInstance* ci) const;
    std::vector<CharacterInstance*> livingInstances() const;
    std::vector<CharacterInstance*> deadInstances() const;
    std::vector<CharacterInstance*> livingInstances_OfType(ElementType element) const;
    CharacterInstance* randomInstance() const;
    CharacterInstance* randomLivingInstance() const;
    CharacterInstance* randomDeadInstance() const;
    int totalIndexes() const { return static_cast<int>(_instances.size()); }
    int indexOfInstance(const CharacterInstance* ci) const;
    bool isPartyAlive() const;
    /// The number of (unit, tag) pairs whose unit's character carries the tag: a unit with two of
    /// the tags counts twice.
    int CharactersWithTags_Count(const std::vector<CharacterTags::CharacterTag>& tags) const;

    /// The list becomes exactly these units, in order.
    virtual void Initialize(const std::vector<CharacterInstance*>& characterInstances);
    /// The display's own spawning: the list is cleared and one unit is made from the template for
    /// every occupied slot; an empty slot still takes its place.
    virtual void Initialize(const SlotArray<const PartySlotCharacter*>& characterData,
                            const SlotArray<int>& additionalAttackArray, const SlotArray<int>& additionalHpArray,
                            const SlotArray<PartyObjectCharacterCombatStatsModMultiplier>& combatStatsModifiers);
    /// One unit from the template under `_instanceParent`; none without a saved character.
    virtual CharacterInstance*
    NewDisplayInstance(const PartySlotCharacter* characterData, int additionalAttack, int additionalHp,
                       const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier);
    virtual void OnPartyManaUpdate(int currentVal);
    virtual void OnTakeDamage(int damage);
    virtual void OnDamageResolved(float /*hpRemaining*/) {}
    virtual void OnTurnEnd();
    virtual void OnTurnStarted();
    virtual void OnTurnEval() {}
    virtual void OnTurnExecute() {}
    void OnManaUpdate(int currentVal);
    void OnMatchOfType(ElementType type, int matchCount);
    void ResolveValidTargetSkill();
    void Clear();

protected:
    /// Makes one unit under `parent`; none without a template or a unit on it.
    CharacterInstance* Spawn(engine::Node* parent, const PartySlotCharacter& characterData, int additionalAttack,
                             int additionalHp, const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier);

    std::vector<engine::Ref<CharacterInstance>> _instances;
    /// The slot the display's own spawning stands at.
    int _spawnIndex = 0;

private:
    template <class Keep> std::vector<CharacterInstance*> Where(Keep keep) const;
    template <class Visit> void ForEachUnit(Visit visit) const;
};

/// A display whose own units stand on the stage, one spawn location a slot.
class PartyDisplay_World : public PartyDisplay {
public:
    std::vector<engine::Ref<engine::Node>> _spawnLocations;

    using PartyDisplay::Initialize;
    /// The spawn locations become the stage's enemy spawn points, then the base spawning.
    void Initialize(const SlotArray<const PartySlotCharacter*>& characterData,
                    const SlotArray<int>& additionalAttackArray, const SlotArray<int>& additionalHpArray,
                    const SlotArray<PartyObjectCharacterCombatStatsModMultiplier>& combatStatsModifiers) override;
    /// The unit stands on the spawn location of the current slot; every call moves to the next slot.
    CharacterInstance*
    NewDisplayInstance(const PartySlotCharacter* characterData, int additionalAttack, int additionalHp,
                       const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier) override;
};

class PartyDisplay3D : public PartyDisplay_World {};

/// The enemy side: in the enemy turn's evaluation every living enemy becomes an actor.
class EnemyPartyDisplay : public PartyDisplay3D {
public:
    void OnTurnStarted() override {}
    void OnTurnEval() override;
};

/// The heroes' side, with an optional bar of the party's life.
class PlayerPartyDisplay : public PartyDisplay {
public:
    engine::Ref<engine::ui::Slider> partyHPSlider;

    using PartyDisplay::Initialize;
    /// The base spawning, then a full party bar.
    void Initialize(const SlotArray<const PartySlotCharacter*>& characterData,
                    const SlotArray<int>& additionalAttackArray, const SlotArray<int>& additionalHpArray,
                    const SlotArray<PartyObjectCharacterCombatStatsModMultiplier>& combatStatsModifiers) override;
    void OnDamageResolved(float hpRemaining) override;
};
