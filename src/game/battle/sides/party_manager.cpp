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
    if (partyMana) {
        partyMana->Initialize(*this);
        partyMana->onManaForceChanged.Add(this, &PartyManager::OnPartyManaUpdate);
    }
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
    partyDisplay->OnManaUpdate(currentMana());
}

void PartyManager::HideValidSkillOverlay()
{
    partyDisplay->ResolveValidTargetSkill();
}

void PartyManager::ForceSetPartyHP(float percent)
{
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
