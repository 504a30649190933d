#pragma once

#include "game/battle/manager/manager_subcomponent.h"

class CharacterInstance;
struct ActiveSkill;
struct PassiveSkill;
struct StatusEffectInstance_Executable;

/// Applies skills: a hero's active skill, an enemy's skill and passive skills, instruction by
/// instruction on the targets each names.
class SkillManager : public ManagerSubcomponent {
public:
    /// No skill animation is playing.
    bool canUseSkill() const { return !_isSkillAnimating; }
    void OnSkillAnimationStart() { _isSkillAnimating = true; }
    void OnSkillAnimationFinish() { _isSkillAnimating = false; }
    /// The last unit an instruction was applied to.
    CharacterInstance* lastKnownEffectTarget() const { return _lastKnownEffectTarget.Get(); }

    void Player_Use_ActiveSkill(CharacterInstance* unit);
    void Player_Use_EnemySkill(CharacterInstance* unit);
    void Init_ActiveSkill(const ActiveSkill& skill, CharacterInstance* caster);
    void Init_PassiveSkill(const PassiveSkill& skill, CharacterInstance* caster);
    void Try_ApplyEffect_Contextually(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster,
                                      bool playVFX);

private:
    bool _isSkillAnimating = false;
    engine::Ref<CharacterInstance> _lastKnownEffectTarget;
};
