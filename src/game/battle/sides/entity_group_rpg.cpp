/*
 * Connects one battlefield unit with what reacts to it: changes in the unit become view calls and
 * event notices, while taps, attacks and skills are passed on to the battle manager. Hero attacks
 * and skills are queued as an execute step and a finish step; the entry is kept in
 * gameQueueDataDict, and OnAnimationFinish ends it. The unit, its views and the manager can each
 * be absent, so many hooks test for them first. Two flags, _killHandled and skillShownReady, hold
 * the last announced state so that repeated calls do not announce it again.
 */
#include "game/battle/sides/entity_group_rpg.h"

#include "engine/scene/node.h"
#include "game/battle/manager/battle_phase.h"
#include "game/battle/manager/battle_presentation.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/status_effect.h"
#include "game/battle/units/attack_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/skill_manager.h"
#include "game/battle/units/targeting_handler.h"

#include <spdlog/spdlog.h>

namespace {

// For hooks that cannot do their work without the manager: its absence throws. Hooks that may
// still run without one ask RPGGameManager::Instance() themselves and test the result.
RPGGameManager& Manager()
{
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager)
        throw engine::MissingObject("RPGGameManager");
    return *manager;
}

} // namespace

// Only stores the values; the unit receives them in InitializeSubcomponents, so this has to run
// first. The slot is kept as a plain pointer and must outlive its use by the group.
void EntityGroup_RPG::Initialize(const PartySlotCharacter* characterData, int attack, int hp,
                                 const PartyObjectCharacterCombatStatsModMultiplier& modifier,
                                 const CharacterEnemyBehaviour& behaviour)
{
    _characterData = characterData;
    additionalAttack = attack;
    additionalHp = hp;
    combatStatsModifier = modifier;
    _characterEnemyBehaviour = behaviour;
}

CharacterInstance* EntityGroup_RPG::characterInstance() const
{
    return _characterInstance.Get();
}

// Does not set the unit up. Register it before InitializeSubcomponents, which passes over a
// missing unit and goes on to the views.
void EntityGroup_RPG::Register_CharacterInstance(CharacterInstance* unit)
{
    _characterInstance = unit;
}

UnitViews& EntityGroup_RPG::views() const
{
    // One object serves all groups without views, and returning a reference spares callers a null
    // test.
    static UnitViews none;
    return _views ? *_views : none;
}

void EntityGroup_RPG::SetViews(std::unique_ptr<UnitViews> views)
{
    // The former views are destroyed here, so a reference taken from views() earlier must not be
    // used afterwards. Passing null returns the group to the shared empty views.
    _views = std::move(views);
}

const CharacterObject* EntityGroup_RPG::characterObject() const
{
    return _characterData ? _characterData->Character() : nullptr;
}

std::string EntityGroup_RPG::masterID() const
{
    return _characterData ? _characterData->masterID.MasterId() : std::string();
}

void EntityGroup_RPG::OnAnimationFinish(QueueGroup queueGroup)
{
    const auto it = gameQueueDataDict.find(queueGroup);
    if (it == gameQueueDataDict.end() || !it->second)
        return;
    // The entry is copied out and erased before it finishes, because its finishing steps may queue
    // a new entry under the same group. Erasing afterwards would remove that new entry, and a
    // nested call would finish the old one twice.
    const RPGGameQueueManager::Entry entry = it->second;
    gameQueueDataDict.erase(it);
    entry->Finish();
}

void EntityGroup_RPG::InitializeSubcomponents()
{
    if (CharacterInstance* unit = characterInstance())
        unit->Initialize(_characterData, additionalAttack, additionalHp, combatStatsModifier);
    views().Initialize();
}

void EntityGroup_Player::InitializeSubcomponents()
{
    if (!characterInstance())
        spdlog::error("[EG_P] No Character instance was spawned");
    EntityGroup_RPG::InitializeSubcomponents();
}

void EntityGroup_RPG::Clear()
{
    // The node has to be destroyed while the reference still leads to it, so the reset comes last.
    // The views object is cleared but stays owned by the group.
    TryDestroy(_characterInstance.Get());
    views().Clear();
    _characterInstance.Reset();
}

glm::vec3 EntityGroup_RPG::entityWorldPosition() const
{
    return {0, 0, 0};
}

glm::vec3 EntityGroup_Enemy::entityWorldPosition() const
{
    const CharacterInstance* unit = characterInstance();
    return unit ? unit->Node().Position() : glm::vec3(0, 0, 0);
}

// Plays at once, without the action queue; the hero override queues its attack instead. The
// countdown is refreshed first so that its listeners are up to date when the blow starts.
void EntityGroup_RPG::Try_Animate_CharacterAttack()
{
    UpdateCountdown();
    RPGGameManager& manager = Manager();
    manager.presentation().AnimateCharacterAttack(*this, manager.AttackManager().targetEntityGroup(), isPlayerGroup());
    views().OnAttackStarted();
}

void EntityGroup_RPG::CheckActiveEffects()
{
    if (CharacterInstance* unit = characterInstance())
        unit->CheckActiveEffects();
}

void EntityGroup_RPG::Try_UpdateEffects()
{
    CheckActiveEffects();
}

// Life and widgets ---------------------------------------------------------------------------------

void EntityGroup_RPG::OnEntity_Damaged()
{
    onDamaged.Raise();
    views().OnHurt();
}

void EntityGroup_RPG::OnEntity_Killed()
{
    if (_killHandled)
        return;
    // Set before any call leaves this method, so a listener that strikes the fallen unit again
    // ends at the test above instead of announcing a second fall.
    _killHandled = true;
    TryToggle_EntityUI(false);
    if (RPGGameManager* manager = RPGGameManager::Instance(); manager && manager->_targetingHandler)
        manager->TargetingHandler().Clear();
    onKilled.Raise();
    views().OnFallen();
}

void EntityGroup_RPG::Try_Revive(float reviveValue)
{
    CharacterInstance* unit = characterInstance();
    if (!unit)
        return;
    unit->ForceSetHPPercentage(reviveValue);
    views().ShowLife(reviveValue, false);
    // The flag is released only if the unit really stands. A revive value that leaves it fallen
    // keeps the flag, so later hits still raise no new fall.
    if (unit->isAlive())
        _killHandled = false;
    onRevived.Raise(reviveValue);
    // Reads whether the unit is alive, so it has to follow the life change; called earlier, it
    // would still see a fallen unit.
    TryToggle_EntityUI(true);
}

void EntityGroup_Player::Try_Revive(float reviveValue)
{
    // The base call already sets the life and raises onRevived, so a revive to 0.5 reaches the
    // listeners twice with 0.5. They have to accept the repeat.
    EntityGroup_RPG::Try_Revive(reviveValue);
    if (CharacterInstance* unit = characterInstance()) {
        unit->ForceSetHPPercentage(reviveValue);
        onRevived.Raise(reviveValue);
    }
}

void EntityGroup_RPG::OnEntity_SkillProcced(EntityGroup_RPG* target, bool playVFX)
{
    RPGGameManager* manager = RPGGameManager::Instance();
    if (target && playVFX && manager && manager->_presentation)
        manager->presentation().ShowSkillProc(*this, *target);
}

void EntityGroup_RPG::ShowTargetedSkillInterface()
{
    if (CharacterInstance* unit = characterInstance())
        views().ShowTargetedSkillPrompt(*unit);
}

void EntityGroup_RPG::OnEntity_Healed(int healAmount)
{
    views().ShowHealing(healAmount);
    onHealed.Raise(healAmount);
}

// Nothing is shown yet. Notices collect here until Show_EffectMessageEvents, so several effects
// applied together are handed to the presentation in one call.
void EntityGroup_RPG::Add_EffectInstance_ToShow(const StatusEffect& effect)
{
    _pendingEffectNotices.push_back({effect.displayName, effect.displaySprite, effect.showEventMessageOnApply});
}

void EntityGroup_RPG::Show_EffectMessageEvents()
{
    if (!_pendingEffectNotices.empty()) {
        // The list is taken over and emptied before it is shown, so a notice added during the
        // showing waits for the next call. Without a presentation the taken notices are dropped.
        const std::vector<StatusEffectNotice> notices = std::move(_pendingEffectNotices);
        _pendingEffectNotices.clear();
        RPGGameManager* manager = RPGGameManager::Instance();
        if (manager && manager->_presentation)
            manager->presentation().ShowEffectNotices(*this, notices);
    }
    Try_UpdateEffects();
}

void EntityGroup_Player::OnEntity_TryUseSkill(bool shakeCam)
{
    RPGGameManager& manager = Manager();
    // Runs when the skill is queued, not when it starts to play; its counterpart is
    // OnSkillAnimationFinish in the finish step.
    manager.skillManager().OnSkillAnimationStart();
    const engine::Ref<EntityGroup_RPG> self(this);
    // Timed modes stop their clock while the skill plays, from its first frame to its finish.
    auto execute = [self, shakeCam] {
        // Raised before the group is tested, so the start notice goes out even if the group is
        // gone by the time the entry plays.
        BattlePhaseNotices().Raise(BattlePhase::PLAYER_USE_SKILL_START);
        if (self)
            Manager().presentation().AnimateCharacterSkill(*self, shakeCam);
    };
    // The battle-wide steps need only the manager and run even if this group is gone; hiding the
    // damage preview is the one step that needs the group. The end notice comes last, after both
    // sides and the skill manager have been told.
    auto finish = [self] {
        RPGGameManager* live = RPGGameManager::Instance();
        if (!live)
            return;
        live->CheckTargetCondition();
        live->enemyEntityManager().OnSkillUsed();
        live->playerEntityManager().OnSkillUsed();
        live->skillManager().OnSkillAnimationFinish();
        if (self)
            self->Hide_CalculatedDamage();
        BattlePhaseNotices().Raise(BattlePhase::PLAYER_USE_SKILL_END);
    };
    auto& queue = RPGGameQueueManager::Instance();
    // Storing the entry replaces an older one under the same key, so OnAnimationFinish ends the
    // skill queued last.
    gameQueueDataDict[QueueGroup::Skill] = queue.TryAddToQueue(QueueGroup::Skill, execute, finish, nullptr, false);
}

void EntityGroup_Player::Try_Animate_CharacterAttack()
{
    const engine::Ref<EntityGroup_RPG> self(this);
    // Captured on its own so that finish reports the unit that was registered when the attack was
    // queued, even if the group has taken another since.
    const engine::Ref<CharacterInstance> unit = _characterInstance;
    auto execute = [self] {
        if (!self)
            return;
        // The target is read when the entry plays, not when it is queued, so a change of target in
        // between counts.
        RPGGameManager& manager = Manager();
        manager.presentation().AnimateCharacterAttack(*self, manager.AttackManager().targetEntityGroup(), true);
    };
    auto finish = [unit] {
        if (RPGGameManager* manager = RPGGameManager::Instance())
            manager->CharacterAttack_Finished(unit.Get());
    };
    auto& queue = RPGGameQueueManager::Instance();
    gameQueueDataDict[QueueGroup::Attack] = queue.TryAddToQueue(QueueGroup::Attack, execute, finish, nullptr, false);
}

void EntityGroup_Enemy::OnEntity_CountdownFinished()
{
    // The listeners get the countdown before the manager is told, since the manager's reaction may
    // change it.
    UpdateCountdown();
    Manager().OnCharacterCountdownFinished(characterInstance());
}

void EntityGroup_Enemy::OnEntity_FinishedSkill()
{
    spdlog::info("[EntityGroup_Enemy] OnEntity_FinishedSill()");
    UpdateCountdown();
    Manager().CharacterSkill_Finished(characterInstance());
}

void EntityGroup_Enemy::OnEntity_Targeted()
{
    spdlog::info("[OnEntity_Targeted] {}", rpgInstanceID);
}

void EntityGroup_Player::OnEntity_SkillReady()
{
    spdlog::info("[OnEntity_SkilLReady");
    ShowSkillReady(true);
}

void EntityGroup_Player::OnEntity_SkillNotReady()
{
    ShowSkillReady(false);
}

void EntityGroup_Player::ShowSkillReady(bool ready)
{
    // Drops repeats: ready, ready, not ready gives two notices. The flag starts as false, so a
    // first "not ready" is silent.
    if (ready == skillShownReady)
        return;
    skillShownReady = ready;
    views().ShowSkillReady(ready);
    onSkillReadyChanged.Raise(ready);
}

void EntityGroup_Player::OnPortraitInstance_Clicked()
{
    Manager().OnCharacterPortraitClicked(characterInstance());
}

void EntityGroup_Player::OnPortraitInstance_Held()
{
    Manager().OnCharacterPortraitHeld(characterInstance());
}

void EntityGroup_Enemy::OnWorldInstance_Clicked()
{
    Manager().OnEnemyPortraitClicked(characterInstance());
    spdlog::info("[EntityEnemyGroup] OnWorldInstance Clicked");
}

void EntityGroup_Enemy::OnWorldInstance_Held()
{
    Manager().OnEnemyPortraitHeld(characterInstance());
    spdlog::info("[EntityEnemyGroup] OnWorldInstance Held");
}

// Handled by the views alone, whereas holding the enemy in the world goes to the manager.
void EntityGroup_Enemy::OnPortraitInstance_Held()
{
    views().ShowInfoInPlace();
}

void EntityGroup_Enemy::ResetEntityCountdowns()
{
    // The cast gives null both for a missing unit and for one of another kind, and then no turns
    // are reset. UpdateCountdown makes the same test, so no notice is raised either.
    if (auto* enemy = dynamic_cast<EnemyCharacterInstance*>(characterInstance()))
        enemy->SetTurnsUntilAction_Max(false);
    UpdateCountdown();
}

void EntityGroup_Enemy::UpdateCountdown()
{
    if (const auto* enemy = dynamic_cast<const EnemyCharacterInstance*>(characterInstance()))
        onCountdownChanged.Raise(enemy->_turnsUntilAction_Max(), enemy->turnsUntilAction_Current());
}

// Widgets ---------------------------------------------------------------------------------------

void EntityGroup_RPG::ShowLifeOnBar(bool snap)
{
    if (const CharacterInstance* unit = characterInstance())
        views().ShowLife(unit->stats().currentHPPercent(), snap);
}

void EntityGroup_RPG::TryToggle_EntityUI(bool val)
{
    const CharacterInstance* unit = characterInstance();
    // Fallen units lose both parts even when val is true. A living boss with val false gives shown
    // true and standing false: its widgets stay while the countdown goes. Without a unit both are
    // false.
    const bool standing = val && unit && unit->isAlive();
    const bool shown = standing || (unit && unit->isEnemyBoss);
    views().ShowWidgets(shown, standing);
    onEntityUIToggled.Raise(shown, standing);
}

void EntityGroup_RPG::TryDestroy(engine::Component* toDestroy)
{
    // Removes the whole node the component sits on, not just the component. Null is accepted, so
    // Clear can run on a group that has no unit.
    if (toDestroy)
        toDestroy->Node().Destroy();
}
