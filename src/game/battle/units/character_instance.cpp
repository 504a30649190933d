/*
 * Runs one unit in battle: setup from its party slot, effect totals, damage and healing, skill use
 * and, for enemies, the countdown to their action. At the start of a turn the unit refreshes its
 * skill readiness and then rebuilds its effect totals, which the stats object keeps for later
 * queries. HP changes go through TryUpdateHP first and are reported to the game manager and the
 * unit's entity group afterwards, so those see the new HP. Most steps tolerate a missing manager
 * or group by skipping the notification.
 */
#include "game/battle/units/character_instance.h"

#include "engine/scene/statics.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/party_mana.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/skill.h"
#include "game/battle/skill_object.h"
#include "game/battle/status/status_conditions.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/status_conditional_object.h"
#include "game/battle/units/attack_manager.h"
#include "game/battle/units/damage_instance.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>
#include <spdlog/spdlog.h>

namespace {
// One event shared by all units; listeners tell them apart by the first argument, and the second
// is the damage amount.
engine::Static<engine::Event<CharacterInstance*, int>> onDamaged;
}

engine::Event<CharacterInstance*, int>& CharacterInstance::OnDamaged()
{
    return *onDamaged;
}

const CharacterObject* CharacterInstance::characterObject() const
{
    return _characterData ? _characterData->Character() : nullptr;
}

// Falls back to Generic when the unit has no character or the character has no element, so callers
// need no null check.
CharacterInstance::ElementType CharacterInstance::element() const
{
    const CharacterObject* object = characterObject();
    if (!object || !object->Element())
        return ElementType::Generic;
    return object->Element()->element;
}

std::string CharacterInstance::displayName() const
{
    const CharacterObject* object = characterObject();
    return object ? object->displayName() : std::string();
}

EntityGroup_RPG* CharacterInstance::entityGroup() const
{
    RPGGameManager* manager = RPGGameManager::Instance();
    return manager ? manager->GetEntityGroup_OfCharacterInstance(this) : nullptr;
}

void CharacterInstance::Initialize(const PartySlotCharacter* characterData, int additionalAttack, int additionalHp,
                                   const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier)
{
    // Must be stored first, since characterObject() reads it. Stats, skills and deathHandled are
    // reset before the character is checked, so reusing the instance with a slot that has no
    // character leaves it blank instead of keeping the former unit's values.
    _characterData = characterData;
    _instanceStats = {};
    _instanceSkills = {};
    deathHandled = false;
    const CharacterObject* object = characterObject();
    if (!object)
        return;
    Node().SetName(object->character.displayStats.displayName);
    characterInstanceRank = characterData->Tier();
    _instanceStats.Initialize(object->character.combatStats, characterData, additionalAttack, additionalHp,
                              &combatStatsModifier);
    RPGGameManager* manager = RPGGameManager::Instance();
    // The allied party is looked up only when both sides exist; a unit initialized earlier than
    // that gives its skills a null party.
    const bool sidesExist = manager && manager->_playerParty && manager->_enemyParty;
    _instanceSkills.Initialize(object->character.skills, characterData->awaken,
                               sidesExist ? &manager->GetAlliedParty(this) : nullptr);
}

void CharacterInstance::Try_Attack(bool isPlayer)
{
    if (RPGGameManager* manager = RPGGameManager::Instance())
        manager->CharacterAttack(this, isPlayer);
}

void CharacterInstance::OnTurnStarted()
{
    // Has to be cleared before the mana update, because the readiness test reads it; otherwise a
    // unit that used its skill last turn would be announced as not ready.
    hasUsedSkillThisTurn = false;
    RPGGameManager* manager = RPGGameManager::Instance();
    if (manager)
        OnManaUpdate(manager->GetAlliedParty(this).currentMana());
    CheckActiveEffects();
}

void CharacterInstance::OnManaUpdate(int currentMana)
{
    spdlog::debug("[OnManaUpdate] {}", currentMana);
    OnCharacterSkillUpdate(currentMana);
}

void CharacterInstance::OnPartyManaUpdate(int currentManaVal)
{
    OnCharacterSkillUpdate(currentManaVal);
}

void CharacterInstance::OnCharacterSkillUpdate(int manaVal)
{
    EntityGroup_RPG* group = entityGroup();
    if (!group)
        return;
    // A unit without an active skill is never ready.
    const ActiveSkill* skill = activeSkill();
    // Mana equal to the cost is enough: a skill needing 10 points is ready at 10 and not at 9. The
    // unit must also have at least 1 HP and an unused skill this turn.
    const bool ready =
        skill && manaVal >= skill->requiredPoints() && _instanceStats.currentHP() >= 1 && !hasUsedSkillThisTurn;
    if (ready)
        group->OnEntity_SkillReady();
    else
        group->OnEntity_SkillNotReady();
}

std::vector<std::shared_ptr<LiveStatusEffect>> CharacterInstance::activeEffects_chronological() const
{
    // Sorts a copy, so _activeEffects keeps the order the status handler gave. Effects with equal
    // order numbers stay in that order too.
    auto ordered = _activeEffects;
    std::ranges::stable_sort(ordered, {}, [](const auto& effect) { return effect->globalEffectOrder(); });
    return ordered;
}

void CharacterInstance::CheckActiveEffects()
{
    using Attribute = StatusEnums::TargetCharacterAttribute;
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager || !manager->_statusHandler)
        return;
    // The list must be replaced before the totals are taken, since both GetStatusValueOfType
    // overloads read it. Each total is summed from zero, so calling this repeatedly does not pile
    // effects up.
    _activeEffects = manager->statusHandler().GetAllEffectsOn(this);
    static constexpr Attribute summed[] = {
        Attribute::Attack,         Attribute::Defense,         Attribute::MaxHP,         Attribute::Bonus_VS_Blue,
        Attribute::Bonus_VS_Green, Attribute::Bonus_VS_Purple, Attribute::Bonus_VS_Red,  Attribute::Bonus_VS_Yellow,
        Attribute::Resist_Blue,    Attribute::Resist_Green,    Attribute::Resist_Purple, Attribute::Resist_Red,
        Attribute::Resist_Yellow};
    for (const Attribute attribute : summed) {
        const float sum = GetStatusValueOfType(attribute);
        // Defence and the element values are fractions; their effect values are hundredths.
        const bool fraction = attribute != Attribute::Attack && attribute != Attribute::MaxHP;
        // The cast drops the fraction towards zero: a Defense sum of 0.25 is stored as 25, an
        // Attack sum of 12.7 as 12 and one of -12.7 as -12.
        _instanceStats.SetActiveEffectValue(attribute, static_cast<int>(fraction ? sum * 100 : sum));
    }
    _instanceStats.SetActiveBinaryEffectValue(StatusEnums::TargetBinary::CanAttack,
                                              GetStatusValueOfType(StatusEnums::TargetBinary::CanAttack));
    _instanceStats.SetActiveBinaryEffectValue(StatusEnums::TargetBinary::CanUseSkill,
                                              GetStatusValueOfType(StatusEnums::TargetBinary::CanUseSkill));
}

// Adds up the effects on one attribute, so an Increase of 30 and a Decrease of 10 give 20. Effects
// with no attribute data or no caster are skipped before the conditions are tested, because that
// test needs both.
float CharacterInstance::GetStatusValueOfType(StatusEnums::TargetCharacterAttribute attribute) const
{
    float sum = 0;
    for (const auto& effect : _activeEffects) {
        const StatusEffect_TargetAttribute* data = effect->attribute();
        if (!data || !effect->caster() || data->_targetAttribute != attribute)
            continue;
        if (!StatusConditions::IsValidTargetForEffectApplication(data->attributeConditionalObject.Get(), this,
                                                                 effect->caster()))
            continue;
        switch (data->_intendedEffect) {
        case StatusEnums::AttributeChangeType::Increase:
            sum += effect->statusValue();
            break;
        case StatusEnums::AttributeChangeType::Decrease:
            sum -= effect->statusValue();
            break;
        case StatusEnums::AttributeChangeType::SetTo:
            spdlog::info("Not Implemented");
            break;
        }
    }
    return sum;
}

// A flag is true unless some effect switches it off. With no effects it is true, and a single
// effect setting it to false outweighs any number setting it to true.
bool CharacterInstance::GetStatusValueOfType(StatusEnums::TargetBinary binary) const
{
    return std::ranges::none_of(_activeEffects, [binary](const auto& effect) {
        const StatusEffect_Binary* data = effect->binary();
        return data && data->_targetAttribute == binary && !data->_targetValue;
    });
}

// Unlike the flag query above, this matches an effect whichever value it sets, and ignores expired
// ones. It reads the list last fetched by CheckActiveEffects, so newer effects do not count until
// the next refresh.
bool CharacterInstance::IsEffectOfTypeActive(StatusEnums::TargetBinary binary) const
{
    const bool active = std::ranges::any_of(_activeEffects, [binary](const auto& effect) {
        const StatusEffect_Binary* data = effect->binary();
        return data && data->_targetAttribute == binary && !effect->isExpired();
    });
    if (!active)
        spdlog::info("[Do I have an effect of type {} Active on me? False",
                     boost::describe::enum_to_string(binary, "?"));
    return active;
}

bool CharacterInstance::isValidTargetForEffectApplication(const StatusConditionalObject* conditions,
                                                          const CharacterInstance* caster) const
{
    return StatusConditions::IsValidTargetForEffectApplication(conditions, this, caster);
}

// Dead units do not react to a match.
void CharacterInstance::OnCharacterMatched(int /*matchCount*/)
{
    if (!isAlive())
        return;
    if (EntityGroup_RPG* group = entityGroup())
        group->OnEntity_Matched();
}

void CharacterInstance::OnCharacterDamaged(DamageInstance& damageInstance)
{
    const int amount = damageInstance.totalDamage();
    const ElementType damageElement = damageInstance.damageElement;
    // Ignoring affinity only fixes the reported type to Normal here; the amount is totalDamage()
    // in either case.
    const DamageType type = damageInstance.ignoreAffinity ? DamageType::Normal : DamageTypeAgainst(damageElement);
    TakeDamage(amount, type);
}

void CharacterInstance::OnCharacterDamaged(int rawVal, ElementType element)
{
    TakeDamage(rawVal, DamageTypeAgainst(element));
}

void CharacterInstance::OnCharacterDamaged(int rawVal, ElementType element, bool /*ignoreAffinity*/,
                                           bool /*ignoreDamageModifier*/)
{
    TakeDamage(rawVal, DamageTypeAgainst(element));
}

// Classifies a hit for reporting and does not change its amount. A modifier of 1.5 gives
// Effective, 0.5 gives Weak and exactly 1 gives Normal, which is also the answer for a unit
// without a character.
DamageType CharacterInstance::DamageTypeAgainst(ElementType damageElement) const
{
    const CharacterObject* object = characterObject();
    const float m = object ? object->character.elementModifierVS(damageElement) : 1.0f;
    if (m > 1)
        return DamageType::Effective;
    if (m < 1)
        return DamageType::Weak;
    return DamageType::Normal;
}

// The HP is lowered first because the choice between the killed and damaged reactions depends on
// the result: 30 HP hit for 30 counts as killed. The amount reported is the whole hit, even when
// it exceeds the HP that was left.
void CharacterInstance::TakeDamage(int amount, DamageType damageType)
{
    TryUpdateHP(_instanceStats.currentHP() - amount);
    OnDamageApplied(amount, damageType);
    EntityGroup_RPG* group = entityGroup();
    if (group) {
        if (_instanceStats.currentHP() < 1)
            group->OnEntity_Killed();
        else
            group->OnEntity_Damaged();
    }
    if (OnDamaged().HasListeners())
        OnDamaged().Raise(this, amount);
    // An enemy killed during its own attack (a counter effect) plays its death instead of the rest
    // of its attack clip, so the clip's end never comes: its attack ends here. A hero's attack ends
    // on its portrait's animation either way.
    RPGGameManager* manager = RPGGameManager::Instance();
    // FinishCharacterAttack clears the attacker, so a unit whose attack has already been finished
    // no longer matches and is not finished twice.
    if (!isAlive() && group && !group->isPlayerGroup() && manager && manager->_attackManager &&
        manager->AttackManager().attacker() == this)
        manager->CharacterAttack_Finished(this);
}

void CharacterInstance::OnDamageApplied(int value, DamageType damageType)
{
    if (RPGGameManager* manager = RPGGameManager::Instance())
        manager->OnDamageDealt(this, value, damageType);
}

// The percentage is a fraction, with 1 meaning full HP, and the result is cut to a whole number:
// 0.33 of 250 is 82.5 and becomes 82. Unlike a heal, this also works on a dead unit, and
// deathHandled is cleared if the unit ends up alive. The manager is told the resulting HP, not the
// difference.
void CharacterInstance::ForceSetHPPercentage(float percent)
{
    const int life = static_cast<int>(std::trunc(static_cast<float>(_instanceStats.maxHP()) * percent));
    TryUpdateHP(life);
    if (isAlive())
        deathHandled = false;
    if (RPGGameManager* manager = RPGGameManager::Instance())
        manager->OnHPRestored(this, life);
}

void CharacterInstance::OnCharacterHealed(int healVal)
{
    if (!isAlive()) {
        spdlog::info("[Cannot heal dead character]");
        return;
    }
    // Capped at the maximum: a unit at 90 of 100 healed by 30 ends at 100, not 120.
    TryUpdateHP(std::min(_instanceStats.currentHP() + healVal, _instanceStats.maxHP()));
    // The restored amount reported is the heal as cast, not what fitted under the maximum.
    if (RPGGameManager* manager = RPGGameManager::Instance())
        manager->OnHPRestored(this, healVal);
    if (EntityGroup_RPG* group = entityGroup())
        group->OnEntity_Healed(healVal);
}

// Skills ------------------------------------------------------------------------------------------

bool CharacterInstance::isSkillUsable() const
{
    const ActiveSkill* skill = activeSkill();
    if (!skill)
        return false;
    if (hasUsedSkillThisTurn) {
        spdlog::info("[Skill] Cannot Use Skill. Already activated this turn.");
        return false;
    }
    if (!_instanceStats.canUseSkill()) {
        spdlog::error("[Skill] Cannot Use skill, Binary Status");
        return false;
    }
    RPGGameManager* manager = RPGGameManager::Instance();
    // The party lookup is made only when both sides exist. With either one missing, mana stays
    // null and the next check refuses the skill just as if points were lacking.
    PartyMana* mana = manager && manager->_playerParty && manager->_enemyParty
                          ? manager->GetAlliedParty(this).partyMana.Get()
                          : nullptr;
    // Past this check the manager is known to exist, because mana can only have come from it; the
    // portrait check below dereferences it on that basis.
    if (!mana || !mana->HasEnoughMana(skill->requiredPoints())) {
        spdlog::error("[Skill] Cannot Use skill, Need more points");
        return false;
    }
    // Outside the player's own input window (another side's turn, a combo under way, a skill
    // still playing) a skill waits, whoever asks for it.
    if (!manager->canInteractWithPortraits()) {
        spdlog::error("[Skill] Not in a state that allows portraits to be inetracted with.");
        return false;
    }
    return true;
}

// Enemy skills are checked only for having a skill, not having used it this turn and the
// CanUseSkill status. Neither mana nor the portrait input window plays a part, unlike
// isSkillUsable.
bool CharacterInstance::isEnemySkillUsable() const
{
    if (!_instanceSkills.enemySkill())
        return false;
    spdlog::info("IsSkillUsable {}", displayName());
    if (hasUsedSkillThisTurn) {
        spdlog::info("[Skill] Cannot Use Skill. Already activated this turn.");
        return false;
    }
    if (!_instanceStats.canUseSkill()) {
        spdlog::error("[Skill] Cannot Use skill, Binary Status");
        return false;
    }
    return true;
}

void CharacterInstance::Try_UseSkill(bool shakeCam)
{
    EntityGroup_RPG* group = entityGroup();
    if (!isSkillUsable()) {
        if (group)
            group->OnEntity_SkillFailed();
        return;
    }
    ActiveSkill::OnSkillUsed();
    // Set before the group starts the skill, so a usability check made while the group reacts
    // already finds the skill spent.
    hasUsedSkillThisTurn = true;
    if (group)
        group->OnEntity_TryUseSkill(shakeCam);
}

// A refusal ends here without telling the group, whereas Try_UseSkill has it show the failure.
void CharacterInstance::Try_UseEnemySkill(bool shakeCam)
{
    if (!isEnemySkillUsable())
        return;
    ActiveSkill::OnSkillUsed();
    hasUsedSkillThisTurn = true;
    if (EntityGroup_RPG* group = entityGroup())
        group->OnEntity_TryUseSkill(shakeCam);
}

void PlayerCharacterInstance::OnTurnExecute()
{
    Try_Attack(true);
    OnCharacterAttacked();
}

// Enemy countdown ---------------------------------------------------------------------------------

int EnemyCharacterInstance::_turnsUntilAction_Max() const
{
    // The lower bound turns an authored delay of 0 or less into 1, so a restarted countdown is
    // always above zero.
    return std::clamp(characterEnemyBehaviour.turnDelayUntilAttack, 1, 99999);
}

void EnemyCharacterInstance::Initialize_TurnsUntilAction(const CharacterEnemyBehaviour& behaviour)
{
    // Stored before the countdown is set, because the maximum is derived from it.
    characterEnemyBehaviour = behaviour;
    _turnsUntilAction_Current = _turnsUntilAction_Max();
    ReportCountdown();
}

// Takes the value as given, without the clamp applied to an authored delay.
void EnemyCharacterInstance::SetTurnsUntilAction(int val)
{
    _turnsUntilAction_Current = val;
    ReportCountdown();
}

// With allowTurnToProceed false the countdown restarts without being reported, which lets a caller
// reset it without signalling the manager that this unit's countdown is done.
void EnemyCharacterInstance::SetTurnsUntilAction_Max(bool allowTurnToProceed)
{
    _turnsUntilAction_Current = _turnsUntilAction_Max();
    if (allowTurnToProceed)
        ReportCountdown();
}

void EnemyCharacterInstance::ReportCountdown()
{
    if (RPGGameManager* manager = RPGGameManager::Instance())
        manager->CharacterCountdown_Finished(this);
}

// Advances the countdown by one turn and acts when it reaches zero. With a delay of 2, the first
// call goes from 2 to 1 and only reports; the second goes from 1 to 0 and tries to attack. A count
// already at 0 drops to -1, so it restarts at the maximum and is reported without an attack.
void EnemyCharacterInstance::Try_EvalTurnsUnilAction()
{
    if (_instanceStats.canAttack()) {
        --_turnsUntilAction_Current;
        if (_turnsUntilAction_Current < 0) {
            SetTurnsUntilAction_Max(true);
            return;
        }
    } else {
        spdlog::warn("[EnemyCharacter] Cannot Countdown, Status Prevents Countdown and Attack");
    }
    // A unit whose status blocks attacking keeps its count, and while that is above zero it is
    // still reported, so its blocked countdown does not hold up the enemy turn.
    if (_turnsUntilAction_Current > 0) {
        ReportCountdown();
        return;
    }
    OnCharacterMatched(3);
    // The behaviour makes at most one pass over its pattern. When no attack started (no normal
    // attack in the pattern, or moving on is switched off) the countdown restarts and is reported,
    // so the enemy turn goes on.
    const bool attacked = characterEnemyBehaviour.TryAttack([](CharacterEnemyBehaviour::AttackType type) {
        return type == CharacterEnemyBehaviour::AttackType::NormalAttack;
    });
    if (attacked) {
        // No countdown report is made on this path, and the count is not restarted here; the
        // attack request goes to the manager instead.
        Try_Attack(false);
        return;
    }
    SetTurnsUntilAction_Max(true);
}
