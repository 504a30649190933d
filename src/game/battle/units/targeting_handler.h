#pragma once

#include "game/battle/manager/manager_subcomponent.h"
#include "game/battle/units/character_instance.h"

#include <vector>

class PartyManager;

/// The current targets of attacks and skills, and the enemy the player locked by tapping it.
class TargetingHandler : public ManagerSubcomponent {
public:
    const std::vector<engine::Ref<CharacterInstance>>& targetingCharacters() const { return _targetCharacters; }
    CharacterInstance* explicitTarget() const { return _explicitTarget.Get(); }
    bool hasTargets() const { return !_targetCharacters.empty(); }
    /// The acting unit after a friendly choice, else the explicit target, else the first listed one.
    CharacterInstance* playerTarget() const;
    /// The first listed target.
    CharacterInstance* enemyTarget() const;

    /// Empties the list; the explicit target stays.
    void Clear();
    void SetTargetCharacter(CharacterInstance* unit, bool showFX);
    void SetTargetCharacters(const std::vector<CharacterInstance*>& units);
    void SetTargetParty(PartyManager& party);
    void SetTargetParty_PlayerParty();
    void SetTargetParty_EnemyParty();
    void SetExplicitTargetCharacter(CharacterInstance* unit);
    void SetTarget_Random_OfParty(PartyManager& party);
    void SetTarget_Random_EnemyCharacter();
    void SetTarget_Random_PlayerCharacter();
    void SetTarget_Random_OpposingCharacter(CharacterInstance* unit);
    void SetTarget_RandomCharacter_Contextual(CharacterInstance* unit, bool isHostile);
    void ForceRandomizeTarget(CharacterInstance* caster, bool isHostile);
    void ForceOptimalTarget(CharacterInstance* caster, bool isHostile);
    void SetTarget_Optimized_Contextual_AsPlayer(CharacterInstance* unit, bool isHostile);
    void SetTarget_Optimized_Contextual_AsEnemy(CharacterInstance* unit, bool isHostile);
    bool IsTargetValid(CharacterInstance* caster, CharacterInstance* target, bool isHostile) const;
    void VerifyTarget(CharacterInstance* caster, bool isHostile);
    void ValidateTargets();
    void CheckTargetCondition();

private:
    std::vector<engine::Ref<CharacterInstance>> _targetCharacters;
    engine::Ref<CharacterInstance> _explicitTarget;
    /// The acting unit after a friendly choice on the player's turn; it outranks the lock until the
    /// next Clear, so a heal never lands on the tapped enemy.
    engine::Ref<CharacterInstance> _friendlyChoice;
};
