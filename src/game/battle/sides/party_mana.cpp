/*
 * Keeps one side's mana total and tells listeners when it changes. Gains and spends share one
 * path: the mana state scales the amount, the total is clamped to the maximum, the gain or spend
 * event is raised, then OnManaUpdate passes the new total on. The setters skip both the scaling
 * and the clamp.
 */
#include "game/battle/sides/party_mana.h"

#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/party_manager.h"
#include "game/data/definitions/character_object.h"

#include <algorithm>

int PartyMana::manaState_Gain_Multiplier() const
{
    // Infinite and Locked freeze the pool: the gain is 0, but the events still go out. Leaking
    // gains like Normal.
    switch (_manaState) {
    case ManaState::Infinite:
    case ManaState::Locked:
        return 0;
    case ManaState::Doubled:
        return 2;
    case ManaState::Normal:
    case ManaState::Leaking:
        break;
    }
    return 1;
}

int PartyMana::manaState_Loss_Multiplier() const
{
    return _manaState == ManaState::Infinite || _manaState == ManaState::Locked ? 0 : 1;
}

void PartyMana::Initialize(const PartyManager& partyInstance)
{
    _manaState = ManaState::Normal;
    SetPartyMaxMana(partyInstance.characterObjects());
}

void PartyMana::SetPartyMaxMana(const std::vector<const CharacterObject*>& characterObjects)
{
    for (const CharacterObject* hero : characterObjects)
        if (hero)
            _partyMaxMana += hero->character.combatStats.GetManaContribution(hero->Element());
}

// Not a plain query: a shortfall raises onManaInsuffcient. Nothing is spent either way.
bool PartyMana::HasEnoughMana(int howMuch)
{
    if (_currentMana >= howMuch)
        return true;
    onManaInsuffcient.Raise();
    return false;
}

void PartyMana::IncrementMana(int value)
{
    _currentMana += manaState_Gain_Multiplier() * value;
    ClampCurrentMana();
    CheckManaIncrease();
    OnManaUpdate();
}

void PartyMana::Decrementmana(int value)
{
    if (manaState_Loss_Multiplier() != 0)
        _currentMana -= value;
    ClampCurrentMana();
    CheckManaDecrease();
    OnManaUpdate();
}

void PartyMana::Decrementmana()
{
    _currentMana -= manaState_Loss_Multiplier() * MANA_LOSS_RATE;
    ClampCurrentMana();
    CheckManaDecrease();
    OnManaUpdate();
}

void PartyMana::OnMatchMade(int matchCount)
{
    // The chain's length only decides pass or fail: 2 fails, while 3 and 8 both add 1, or 2 when
    // Doubled.
    if (matchCount < MIN_MATCH_COUNT)
        onIncreaseManaFailed.Raise(matchCount);
    else
        IncrementMana();
    OnManaUpdate();
}

void PartyMana::SetCurrentMana_Full()
{
    _currentMana = _currentMaxMana();
    OnManaUpdate();
}

void PartyMana::SetCurrentMana(int val)
{
    _currentMana = val;
    OnManaUpdate();
}

void PartyMana::ForceManaValue(int val)
{
    _currentMana = val;
    // Goes first, so the party's display hears of the forced value before the general update.
    onManaForceChanged.Raise(val);
    OnManaUpdate();
}

void PartyMana::SetManaState(ManaState state)
{
    _manaState = state;
    onManaStateChanged.Raise(state);
}

void PartyMana::ClampCurrentMana()
{
    // The inner max keeps the bounds in order, because std::clamp is undefined when the upper
    // bound is below the lower.
    _currentMana = std::clamp(_currentMana, 0, std::max(0, _currentMaxMana()));
}

void PartyMana::OnManaUpdate()
{
    onManaUpdate.Raise(_currentMana, _currentMaxMana());
    // The heroes' readiness follows every pool's change, the enemy's too.
    if (RPGGameManager* manager = RPGGameManager::Instance(); manager && manager->_playerEntityManager)
        manager->playerEntityManager().Check_IsSkillReady(_currentMana);
}
