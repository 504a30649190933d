/*
 * Links a side's entity manager, display and mana pool. Set-up records the slots and hero
 * definitions, fills the display, then prepares the pool, which reads the definitions back from
 * here. After that, turn phases, matches and mana values are forwarded to the display. The turn
 * calls and isPartyAlive accept a missing display; set-up and the remaining forwards need one.
 */
#include "game/battle/sides/party_manager.h"

#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/party_display.h"
#include "game/battle/sides/party_mana.h"
#include "game/battle/units/character_instance.h"

bool PartyManager::isPartyAlive() const
{
    return partyDisplay && partyDisplay->isPartyAlive();
}

int PartyManager::currentMana() const
{
    return partyMana ? partyMana->currentMana() : 0;
}

void PartyManager::Initialize(EntityManager_RPG& entityManager)
{
    _characterDataList = entityManager.allCharacterData();
    _characterObjects = entityManager.allCharacterObjects();
    partyDisplay->Initialize(entityManager.allCharacterInstances());
    // Must follow the assignment of _characterObjects, since the pool's maximum is summed from
    // that list.
    InitializeMana();
}

void PartyManager::Initialize(
    const std::array<const PartySlotCharacter*, PartyObject::SlotCount>& characterDataList,
    const std::array<int, PartyObject::SlotCount>& additionalAttackArray,
    const std::array<int, PartyObject::SlotCount>& additionalHpArray,
    const std::array<PartyObjectCharacterCombatStatsModMultiplier, PartyObject::SlotCount>& combatStatsModifiers)
{
    // Empty slots stay as null here, so an index is still a slot number; _characterObjects drops
    // them. Slots of hero, empty, hero begin this list with hero, null, hero, but give two
    // definitions.
    _characterDataList.assign(characterDataList.begin(), characterDataList.end());
    // The pool's maximum is made of the heroes' definitions, so this path takes them from the slots.
    _characterObjects.clear();
    for (const PartySlotCharacter* slot : characterDataList)
        if (slot && slot->Character())
            _characterObjects.push_back(slot->Character());
    partyDisplay->Initialize(characterDataList, additionalAttackArray, additionalHpArray, combatStatsModifiers);
    InitializeMana();
}

void PartyManager::InitializeMana()
{
    if (!partyMana)
        return;
    partyMana->Initialize(*this);
    // One listener however often the party is set up again.
    partyMana->onManaForceChanged.Remove(this, &PartyManager::OnPartyManaUpdate);
    // Among the pool's own methods only ForceManaValue raises this event, so ordinary gains and
    // spends do not reach OnPartyManaUpdate through it.
    partyMana->onManaForceChanged.Add(this, &PartyManager::OnPartyManaUpdate);
}

void PartyManager::IncrementMana(int chainCount)
{
    partyMana->IncrementMana(chainCount);
}

void PartyManager::OnMatchOfType(ElementType type, int matchCount)
{
    partyDisplay->OnMatchOfType(type, matchCount);
}

void PartyManager::OnManaUpdate()
{
    // Goes through currentMana, so a side without a pool reports 0.
    partyDisplay->OnManaUpdate(currentMana());
}

void PartyManager::HideValidSkillOverlay()
{
    partyDisplay->ResolveValidTargetSkill();
}

void PartyManager::ForceSetPartyHP(float percent)
{
    // This is the display's full list, so dead units are set as well as living ones.
    for (const auto& unit : partyDisplay->allInstances())
        if (unit)
            unit->ForceSetHPPercentage(percent);
}

void PartyManager::OnPartyManaUpdate(int currentVal)
{
    partyDisplay->OnPartyManaUpdate(currentVal);
}

void PartyManager::OnTurnEnd()
{
    if (partyDisplay)
        partyDisplay->OnTurnEnd();
}

void PartyManager::TurnStart()
{
    if (partyDisplay)
        partyDisplay->OnTurnStarted();
}

void PartyManager::OnTurnEval()
{
    if (partyDisplay)
        partyDisplay->OnTurnEval();
}

void PartyManager::OnTurnExecute()
{
    if (partyDisplay)
        partyDisplay->OnTurnExecute();
}
