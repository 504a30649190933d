#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"
#include "game/battle/manager/battle_presentation.h"
#include "game/battle/manager/rpg_game_queue_manager.h"
#include "game/battle/units/damage_type.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/party_object.h"

#include <map>
#include <string>
#include <vector>

class CharacterInstance;
class StatusEffect;

/// Everything that belongs to one unit on the battlefield: the slot it was spawned from, the
/// battle unit and (once the presentation adds them) its figure, portrait and widgets. The entity
/// manager of its side owns it. Hero and enemy kinds override the hooks they need.
class EntityGroup_RPG : public engine::Trackable {
public:
    using QueueGroup = RPGGameQueueManager::QueueGroup;

    EntityGroup_RPG() = default;
    ~EntityGroup_RPG() override = default;

    std::string rpgInstanceID;
    PartyObjectCharacterCombatStatsModMultiplier combatStatsModifier;

    // What the unit's views listen to. The rules raise them through the group's hooks below, so a
    // view never has to read the unit's life to tell a hit from a death.
    /// A hit left the unit standing.
    engine::Event<> onDamaged;
    /// The unit has fallen; raised once a death, however often the fallen unit is hit.
    engine::Event<> onKilled;
    /// The unit was healed by the amount given.
    engine::Event<int> onHealed;
    /// The unit stands again with the given share of its maximum life.
    engine::Event<float> onRevived;
    /// The unit's widgets are shown or hidden: (widgets shown, countdown shown).
    engine::Event<bool, bool> onEntityUIToggled;
    /// The unit's action countdown shows (maximum, current).
    engine::Event<int, int> onCountdownChanged;
    /// The hero's skill became ready (true) or stopped being ready (false).
    engine::Event<bool> onSkillReadyChanged;
    int additionalAttack = 0;
    int additionalHp = 0;

    void Initialize(const PartySlotCharacter* characterData, int additionalAttack, int additionalHp,
                    const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier,
                    const CharacterEnemyBehaviour& characterEnemyBehaviour);

    const PartySlotCharacter* characterData() const { return _characterData; }
    const CharacterEnemyBehaviour& characterEnemyBehaviour() const { return _characterEnemyBehaviour; }
    const CharacterObject* characterObject() const;
    std::string masterID() const;
    CharacterInstance* characterInstance() const;
    void Register_CharacterInstance(CharacterInstance* unit);

    /// The action-queue entry last added per queue group.
    std::map<QueueGroup, RPGGameQueueManager::Entry> gameQueueDataDict;
    /// Finishes the entry stored under `queueGroup`; its finishing steps run.
    void OnAnimationFinish(QueueGroup queueGroup);

    virtual bool isPlayerGroup() const { return false; }

    // Life cycle.
    virtual void InitializeSubcomponents();
    virtual void Clear();

    // Attack and countdown flow.
    virtual void Try_Animate_CharacterAttack();
    /// The attacker's blow has landed on `attacked` (the attack's visual hit).
    virtual void ShowAttackFX(EntityGroup_RPG* /*attacked*/) {}
    virtual void OnEntity_FinishedAttack() {}
    virtual void OnEntity_CountdownFinished() {}
    virtual void UpdateCountdown() {}
    virtual void ResetEntityCountdowns() {}

    // Notifications from the unit.
    /// The unit's life fell below 1: its widgets leave and the targeting forgets its picks. Only
    /// the change from standing to fallen counts; later hits on the fallen unit do nothing here.
    virtual void OnEntity_Killed();
    virtual void OnEntity_Damaged();
    virtual void OnEntity_Healed(int healAmount);
    /// The unit's life becomes `reviveValue` of its maximum and its widgets come back.
    virtual void Try_Revive(float reviveValue);
    virtual void OnEntity_Matched() {}
    virtual void OnEntity_SkillReady() {}
    virtual void OnEntity_SkillNotReady() {}
    virtual void OnEntity_SkillFailed() {}
    /// The unit fires its skill: the group plays it and then has the skill manager apply it.
    virtual void OnEntity_TryUseSkill(bool /*shakeCam*/) {}
    virtual void OnEntity_FinishedSkill() {}
    /// A skill of this unit has landed on `target`; the hit effect shows when `playVFX`.
    void OnEntity_SkillProcced(EntityGroup_RPG* target, bool playVFX);
    virtual void OnEntity_Targeted() {}
    /// The opposing side has fallen: the damage preview leaves.
    virtual void OnEnemyEntitiesKilled() { Hide_CalculatedDamage(); }
    virtual void OnGameOver() { TryToggle_EntityUI(false); }

    // Presentation steps; the presentation fills them in.
    virtual void Show_DamageNumbers(int val, DamageType damageType);
    virtual void Show_CalculatedDamage(int newValue);
    virtual void Hide_CalculatedDamage();
    virtual void ResetDamageCalc() {}
    virtual void Show_HeroInfo() {}
    virtual void Hide_HeroInfo() {}
    virtual void Show_Loot() {}
    /// Shows the unit's widgets when `val` and the unit lives (the level's boss keeps its own
    /// shown); the countdown follows `val` and the unit's life alone.
    virtual void TryToggle_EntityUI(bool val);

    // Effects.
    virtual void CheckActiveEffects();
    virtual void Try_UpdateEffects();
    /// Queues the message and icon of an effect that has reached this unit.
    void Add_EffectInstance_ToShow(const StatusEffect& effect);
    /// Shows the queued messages and icons, then refreshes the unit's effects.
    void Show_EffectMessageEvents();

protected:
    const PartySlotCharacter* _characterData = nullptr;
    CharacterEnemyBehaviour _characterEnemyBehaviour;
    engine::Ref<CharacterInstance> _characterInstance;
    std::vector<StatusEffectNotice> _pendingEffectNotices;
    /// Whether the fall of the unit has been handled since it last stood.
    bool _killHandled = false;
};

/// A hero's group: attacks and skills play as entries of the action queue.
class EntityGroup_Player : public EntityGroup_RPG {
public:
    bool isPlayerGroup() const override { return true; }
    void Try_Animate_CharacterAttack() override;
    /// Queues the skill: the presentation plays it, the skill manager applies it at its effect
    /// step, and portraits stay blocked until it has finished.
    void OnEntity_TryUseSkill(bool shakeCam) override;
    /// A hero's life is set twice, as its portrait's respawn expects a second heal notice.
    void Try_Revive(float reviveValue) override;
    /// The heroes' full info panel shows this hero.
    void Show_HeroInfo() override;
    void Hide_HeroInfo() override;
    /// The skill-ready shine follows the unit's readiness; the listeners hear only changes.
    void OnEntity_SkillReady() override;
    void OnEntity_SkillNotReady() override;
    bool isSkillShownReady() const { return skillShownReady; }

private:
    void ShowSkillReady(bool ready);

    bool skillShownReady = false;
};

/// An enemy's group: its slot in the wave and its countdown.
class EntityGroup_Enemy : public EntityGroup_RPG {
public:
    int spawnedPositionIndex = 0;

    void OnEntity_FinishedAttack() override { ResetEntityCountdowns(); }
    void OnEntity_CountdownFinished() override;
    /// The enemy's skill has played: its countdown shows again and its turn's action is done.
    void OnEntity_FinishedSkill() override;
    void OnEntity_Targeted() override;
    void ResetEntityCountdowns() override;
    /// Tells the countdown's listeners the unit's maximum and current turns.
    void UpdateCountdown() override;
    /// The generic attack, then the enemy's own attack clip.
    void Try_Animate_CharacterAttack() override;
    /// The impact sound of the blow.
    void ShowAttackFX(EntityGroup_RPG* attacked) override;
    /// The enemy's hit clip.
    void OnEntity_Damaged() override;
    /// The generic fall, then the enemy's death clip, once: later hits on the dead unit stay silent.
    void OnEntity_Killed() override;
    /// The enemies' full info panel shows this enemy and turns the camera to its figure.
    void Show_HeroInfo() override;
    void Hide_HeroInfo() override;
    /// The loot marker over the dying enemy.
    void Show_Loot() override;
};
