#pragma once

#include "engine/scene/trackable.h"
#include "game/battle/manager/manager_subcomponent.h"
#include "game/battle/units/character_instance.h"

struct ActiveSkill;
struct PassiveSkill;
struct StatusEffectInstance_Executable;

/// Applies skills: a hero's active skill, an enemy's skill and passive (leader) skills,
/// instruction by instruction on the targets each names.
class SkillManager : public ManagerSubcomponent {
public:
    /// No skill animation is playing.
    bool canUseSkill() const { return !_isSkillAnimating; }
    void OnSkillAnimationStart() { _isSkillAnimating = true; }
    void OnSkillAnimationFinish() { _isSkillAnimating = false; }
    /// The last unit an instruction was applied to; nullptr before the first or once it is gone.
    CharacterInstance* lastKnownEffectTarget() const { return _lastKnownEffectTarget.Get(); }

    void Initialize() override;
    /// Applies the unit's own active skill; the mana is spent by the caller.
    void Player_Use_ActiveSkill(CharacterInstance* unit);
    void Player_Use_EnemySkill(CharacterInstance* unit);
    /// Applies each instruction in order, then shows the effect events of both sides.
    void Init_ActiveSkill(const ActiveSkill& skill, CharacterInstance* caster);
    /// Applies each instruction in order, without effect events or proc effects' logs.
    void Init_PassiveSkill(const PassiveSkill& skill, CharacterInstance* caster);
    /// Applies one instruction to the units its application target names.
    void Try_ApplyEffect_Contextually(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster,
                                      bool playVFX);

    void ApplyStatusEffect_Self(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster);
    void ApplyStatusEffect_Single_Random(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster);
    void ApplyStatusEffect_Single_Optimal(const StatusEffectInstance_Executable& instruction,
                                          CharacterInstance* caster);
    void ApplyStatusEffect_Party(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster,
                                 bool playVFX);
    /// Every unit of the side opposing the caster, living or dead.
    void ApplyStatusEffect_EnemyParty(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster);
    /// Every unit of the caster's own side, living or dead.
    void ApplyStatusEffect_PlayerParty(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster,
                                       bool playVFX);
    void ApplyStatusEffect_LastKnownTarget(const StatusEffectInstance_Executable& instruction,
                                           CharacterInstance* caster);
    void ApplyStatusEffect_LastAttacker(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster);
    void ApplyStatusEffect_LastAttacked(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster);

private:
    /// Applies to one unit when it passes the application conditions; true when applied.
    bool TryApply(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster,
                  CharacterInstance* target);
    /// Applies to `target`, records it as the last effect target and shows the proc effect.
    void ApplyWithProc(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster,
                       CharacterInstance* target, bool playVFX, bool recordTarget);

    bool _isSkillAnimating = false;
    engine::Ref<CharacterInstance> _lastKnownEffectTarget;
};
