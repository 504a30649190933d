#pragma once

#include "game/battle/manager/manager_subcomponent.h"
#include "game/battle/units/damage_instance.h"

#include <optional>
#include <vector>

/// Applies hits: direct damage (board tile effects), normal attacks and skill damage, and keeps
/// the last attack and skill records for the status conditions.
class DamageHandler : public ManagerSubcomponent {
public:
    using ElementType = CharacterElement::ElementType;

    void ApplyDamage(int damageVal, const std::vector<CharacterInstance*>& toDamage, ElementType element);
    void ApplyDamage(int damageVal, CharacterInstance* toDamage, ElementType element);
    void Apply_AttackDamage(CharacterInstance* damageSource, CharacterInstance* toDamage);
    void Apply_SkillDamage(DamageInstance damageInstance);
    void TryUpdate_LastKnownAttackDamageInstance(CharacterInstance* damageSource, CharacterInstance* toDamage);
    void TryUpdate_LastKnownSkillDamageInstance(const DamageInstance& damageInstance);

    /// One record, updated in place for every attack.
    const std::optional<DamageInstance>& lastKnownAttackDamageInstance() const { return _lastAttack; }
    const std::optional<DamageInstance>& lastKnownSkillDamageInstance() const { return _lastSkill; }

private:
    std::optional<DamageInstance> _lastAttack;
    std::optional<DamageInstance> _lastSkill;
};
