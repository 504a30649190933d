/*
 * Runs the instructions of a skill one after another, choosing for each the units it lands on and
 * passing those that meet its conditions to the status handler. Active and passive skills share
 * one dispatch, which leads to a method per application target, and these end in TryApply, mostly
 * by way of ApplyWithProc. The last effect target is state shared between instructions, so their
 * order matters: one can aim at the unit an earlier one reached. Random and optimal picks go
 * through the targeting handler and change its current targets, while the last attacker and
 * defender come from the damage handler's attack record.
 */
#include "game/battle/units/skill_manager.h"

#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/party_display.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/skill.h"
#include "game/battle/status/status_conditions.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/status_conditional_object.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/damage_handler.h"
#include "game/battle/units/targeting_handler.h"

#include <boost/describe/enum_to_string.hpp>
#include <spdlog/spdlog.h>

using Target = StatusEnums::StatusEffect_ApplicationTarget;

namespace {

// Throws when the manager is absent, so callers get a reference and need no null test of their
// own.
RPGGameManager& Manager()
{
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager)
        throw engine::MissingObject("RPGGameManager");
    return *manager;
}

// Gives "?" for a value that has no described enumerator, so logging never receives a null string.
template <class E> const char* Name(E value)
{
    return boost::describe::enum_to_string(value, "?");
}

bool IsPlayersTurn()
{
    return Manager().currentTurnState() == static_cast<int>(TurnManager::TurnManagerState::PlayerTurn);
}

} // namespace

// Lifts a block left by an unfinished skill animation and forgets the last target, so that a
// LastEffectTarget instruction cannot reach back to a unit recorded before this call.
void SkillManager::Initialize()
{
    _isSkillAnimating = false;
    _lastKnownEffectTarget.Reset();
}

// A null unit or one without an active skill is ignored silently.
void SkillManager::Player_Use_ActiveSkill(CharacterInstance* unit)
{
    if (unit && unit->activeSkill())
        Init_ActiveSkill(*unit->activeSkill(), unit);
}

void SkillManager::Player_Use_EnemySkill(CharacterInstance* unit)
{
    spdlog::info("Player_Use_EnemySkill");
    if (unit && unit->skills().enemySkill())
        Init_ActiveSkill(*unit->skills().enemySkill(), unit);
}

// Instructions run strictly in order, because a later one may depend on the target recorded by an
// earlier one.
void SkillManager::Init_ActiveSkill(const ActiveSkill& skill, CharacterInstance* caster)
{
    int index = 0;
    for (const auto& instruction : skill.effects()) {
        spdlog::info("[Init ActiveSkill] {} ON {}[ Which Will actiavte on ] {}", index++,
                     Name(instruction.applicationTarget), Name(instruction.activationTarget));
        Try_ApplyEffect_Contextually(instruction, caster, true);
    }
    // Shown once after the loop, for both sides, since the instructions of one skill may land on
    // either.
    RPGGameManager& manager = Manager();
    manager.enemyEntityManager().TryShow_EffectEvents();
    manager.playerEntityManager().TryShow_EffectEvents();
}

void SkillManager::Init_PassiveSkill(const PassiveSkill& skill, CharacterInstance* caster)
{
    for (const auto& instruction : skill.effects())
        Try_ApplyEffect_Contextually(instruction, caster, false);
}

// Expects a caster that suits the target kind: Self applies to the caster, and the party cases use
// it to tell the two sides apart. A value without a case applies nothing.
void SkillManager::Try_ApplyEffect_Contextually(const StatusEffectInstance_Executable& instruction,
                                                CharacterInstance* caster, bool playVFX)
{
    spdlog::info("[Try_ApplyEffect_Contextually] {}", Name(instruction.applicationTarget));
    switch (instruction.applicationTarget) {
    case Target::Self:
        ApplyStatusEffect_Self(instruction, caster);
        break;
    case Target::SingleRandom:
        ApplyStatusEffect_Single_Random(instruction, caster);
        break;
    case Target::PrioritizeTarget:
        ApplyStatusEffect_Single_Optimal(instruction, caster);
        break;
    case Target::Party:
        ApplyStatusEffect_Party(instruction, caster, playVFX);
        break;
    // The opposing side goes first, so if any unit of the caster's own side accepts the effect,
    // the last of them ends up as the last effect target.
    case Target::All:
        ApplyStatusEffect_EnemyParty(instruction, caster);
        ApplyStatusEffect_PlayerParty(instruction, caster, true);
        break;
    case Target::LastEffectTarget:
        ApplyStatusEffect_LastKnownTarget(instruction, caster);
        break;
    case Target::LastAttacker:
        ApplyStatusEffect_LastAttacker(instruction, caster);
        break;
    case Target::LastAttacked:
        ApplyStatusEffect_LastAttacked(instruction, caster);
        break;
    }
}

// Every application passes through here, which makes it the one place where the conditions are
// enforced.
bool SkillManager::TryApply(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster,
                            CharacterInstance* target)
{
    // The null test stands first so that the condition check is never asked about a missing
    // target. Callers rely on this and pass on pointers of units that may be gone.
    if (!target ||
        !StatusConditions::IsValidTargetForEffectApplication(instruction.applicationConditions.Get(), target, caster))
        return false;
    Manager().statusHandler().AddNewStatusEffect(instruction, caster, target);
    return true;
}

void SkillManager::ApplyWithProc(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster,
                                 CharacterInstance* target, bool playVFX, bool recordTarget)
{
    // A refused application leaves the previous last effect target in place and shows nothing.
    // Past this point the target is known to be non-null, which the group call below needs.
    if (!TryApply(instruction, caster, target))
        return;
    // Recorded before the caster's group is looked up, so a caster without a group still sets the
    // target for later instructions.
    if (recordTarget)
        _lastKnownEffectTarget = target;
    // A unit without a group (the support ally) shows nothing.
    if (EntityGroup_RPG* group = caster ? caster->entityGroup() : nullptr)
        group->OnEntity_SkillProcced(target->entityGroup(), playVFX);
}

// Calls TryApply directly, so the caster is recorded as the last target but no proc effect is
// shown.
void SkillManager::ApplyStatusEffect_Self(const StatusEffectInstance_Executable& instruction, CharacterInstance* caster)
{
    if (TryApply(instruction, caster, caster))
        _lastKnownEffectTarget = caster;
}

void SkillManager::ApplyStatusEffect_Single_Random(const StatusEffectInstance_Executable& instruction,
                                                   CharacterInstance* caster)
{
    ::TargetingHandler& targeting = Manager().TargetingHandler();
    CharacterInstance* target = nullptr;
    if (IsPlayersTurn()) {
        targeting.SetTarget_Random_EnemyCharacter();
        target = targeting.playerTarget();
    } else {
        targeting.SetTarget_Random_PlayerCharacter();
        target = targeting.enemyTarget();
    }
    // The target is null when the handler has nothing to offer, and TryApply then drops the
    // instruction.
    ApplyWithProc(instruction, caster, target, true, true);
}

void SkillManager::ApplyStatusEffect_Single_Optimal(const StatusEffectInstance_Executable& instruction,
                                                    CharacterInstance* caster)
{
    ::TargetingHandler& targeting = Manager().TargetingHandler();
    // Picks afresh for this instruction, so a friendly instruction following a hostile one does
    // not inherit its target.
    targeting.ForceOptimalTarget(caster, instruction.isHostile);
    targeting.VerifyTarget(caster, instruction.isHostile);
    // The two accessors differ: playerTarget puts a friendly choice and the locked enemy ahead of
    // the list, while enemyTarget reads the list alone.
    CharacterInstance* target = IsPlayersTurn() ? targeting.playerTarget() : targeting.enemyTarget();
    if (!target) {
        spdlog::error("[ApplyStatusEffect_Single_Optimal] Could not find a Skill Target.");
        return;
    }
    // TryApply makes the same check again; doing it here first lets the refusal be logged with the
    // unit's name.
    if (!StatusConditions::IsValidTargetForEffectApplication(instruction.applicationConditions.Get(), target, caster)) {
        spdlog::info("[Target Being applied was invalid] {}", target->Node().Name());
        return;
    }
    ApplyWithProc(instruction, caster, target, true, true);
    spdlog::info("[ApplyTarget Optimal] COmpleted");
}

void SkillManager::ApplyStatusEffect_Party(const StatusEffectInstance_Executable& instruction,
                                           CharacterInstance* caster, bool playVFX)
{
    // The side is relative to the caster: a hostile instruction cast by an enemy lands on the
    // player's party.
    if (instruction.isHostile)
        ApplyStatusEffect_EnemyParty(instruction, caster);
    else
        ApplyStatusEffect_PlayerParty(instruction, caster, playVFX);
}

void SkillManager::ApplyStatusEffect_EnemyParty(const StatusEffectInstance_Executable& instruction,
                                                CharacterInstance* caster)
{
    const PartyManager& party = StatusConditions::OpposingParty(caster);
    // A party without a display has no units to walk, so the instruction ends without effect.
    if (!party.partyDisplay)
        return;
    // A copy: applying may change the list.
    const auto units = party.partyDisplay->allInstances();
    // Each accepted unit overwrites the last effect target. With units A, B and C where C fails
    // the conditions, B is what a following LastEffectTarget instruction gets.
    for (const auto& unit : units)
        ApplyWithProc(instruction, caster, unit.Get(), true, true);
}

void SkillManager::ApplyStatusEffect_PlayerParty(const StatusEffectInstance_Executable& instruction,
                                                 CharacterInstance* caster, bool playVFX)
{
    const PartyManager& party = Manager().GetAlliedParty(caster);
    if (!party.partyDisplay)
        return;
    // Copied for the same reason as in ApplyStatusEffect_EnemyParty.
    const auto units = party.partyDisplay->allInstances();
    for (const auto& unit : units)
        ApplyWithProc(instruction, caster, unit.Get(), playVFX, true);
}

// Conditions are tested anew for this instruction, so a unit that accepted the earlier effect may
// refuse this one. With no recorded unit the target is null and nothing is applied.
void SkillManager::ApplyStatusEffect_LastKnownTarget(const StatusEffectInstance_Executable& instruction,
                                                     CharacterInstance* caster)
{
    ApplyWithProc(instruction, caster, lastKnownEffectTarget(), true, false);
}

void SkillManager::ApplyStatusEffect_LastAttacker(const StatusEffectInstance_Executable& instruction,
                                                  CharacterInstance* caster)
{
    const auto& record = Manager().DamageHandler().lastKnownAttackDamageInstance();
    // The record may exist while its attacker is no longer there, so both are tested.
    if (!record || !record->attacker) {
        spdlog::error("[ApplyStatusEffect_LastAttacker] No Character was recorded as an attacker yet, cannot execute "
                      "Status effect");
        return;
    }
    // Does not record the target, so a later LastEffectTarget instruction still means the unit
    // reached by an earlier one.
    ApplyWithProc(instruction, caster, record->attacker.Get(), true, false);
}

// Mirrors ApplyStatusEffect_LastAttacker with the defender of the same record; skill hits are kept
// in a separate record that is not consulted here.
void SkillManager::ApplyStatusEffect_LastAttacked(const StatusEffectInstance_Executable& instruction,
                                                  CharacterInstance* caster)
{
    const auto& record = Manager().DamageHandler().lastKnownAttackDamageInstance();
    if (!record || !record->defender) {
        spdlog::error("[ApplyStatusEffect_LastAttacked] No Character was recorded as a defender yet, cannot execute "
                      "Status effect");
        return;
    }
    ApplyWithProc(instruction, caster, record->defender.Get(), true, false);
}
