#pragma once

#include "game/battle/manager/manager_subcomponent.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/party_object.h"

#include <array>
#include <vector>

class CharacterObject;
class EntityManager_RPG;
class PartyDisplay;
class PartyMana;
struct PartySlotCharacter;

/// One side as the rules see it: its units (through its display) and its mana pool. Filled from
/// the side's entity manager after every spawn.
class PartyManager : public ManagerSubcomponent {
public:
    using ElementType = CharacterElement::ElementType;

    engine::Ref<PartyDisplay> partyDisplay;
    /// The enemy side may have none.
    engine::Ref<PartyMana> partyMana;

    const std::vector<const PartySlotCharacter*>& characterDataList() const { return _characterDataList; }
    const std::vector<const CharacterObject*>& characterObjects() const { return _characterObjects; }
    bool isPartyAlive() const;
    /// 0 without a mana pool.
    int currentMana() const;

    using ManagerSubcomponent::Initialize;
    void Initialize(EntityManager_RPG& entityManager);
    /// The display makes the units itself from the slots; the mana pool is set up as above.
    void Initialize(
        const std::array<const PartySlotCharacter*, PartyObject::SlotCount>& characterDataList,
        const std::array<int, PartyObject::SlotCount>& additionalAttackArray,
        const std::array<int, PartyObject::SlotCount>& additionalHpArray,
        const std::array<PartyObjectCharacterCombatStatsModMultiplier, PartyObject::SlotCount>& combatStatsModifiers);
    void IncrementMana(int chainCount);
    void OnMatchOfType(ElementType type, int matchCount);
    void OnManaUpdate();
    void HideValidSkillOverlay();
    void ForceSetPartyHP(float percent);

    virtual void OnPartyManaUpdate(int currentVal);
    virtual void OnTurnEnd();
    virtual void TurnStart();
    virtual void OnTurnEval();
    virtual void OnTurnExecute();

private:
    void InitializeMana();

    std::vector<const PartySlotCharacter*> _characterDataList;
    std::vector<const CharacterObject*> _characterObjects;
};
