#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/battle/manager/battle_presentation.h"
#include "game/battle/manager/rpg_game_queue_manager.h"
#include "game/battle/sides/side_views.h"
#include "game/battle/units/damage_type.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/party_object.h"

#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CharacterInstance;
class StatusEffect;

/// Everything that belongs to one unit on the battlefield: the slot it was spawned from, the
/// battle unit, and the views its side made for it (model, portrait, widgets, effect players),
/// which it owns behind `UnitViews`. The entity manager of its side owns it; the rules reach a
/// unit's views only through it, and the views find their unit through it. Hero and enemy kinds
/// override the hooks they need. A group without views runs the rules alone.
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
    /// The unit's id on the battlefield: the slots carry no instance id of their own.
    const std::string& entityInstanceID() const { return rpgInstanceID; }

    CharacterInstance* characterInstance() const;
    void Register_CharacterInstance(CharacterInstance* unit);
    /// The unit's views; a group without views of its own answers with views that show nothing.
    UnitViews& views() const;
    void SetViews(std::unique_ptr<UnitViews> views);

    /// The action-queue entry last added per queue group.
    std::map<QueueGroup, RPGGameQueueManager::Entry> gameQueueDataDict;
    /// Finishes the entry stored under `queueGroup`; its finishing steps run.
    void OnAnimationFinish(QueueGroup queueGroup);

    virtual bool isPlayerGroup() const { return false; }

    // Life cycle.
    /// Sets the unit up, then its views.
    virtual void InitializeSubcomponents();
    /// Destroys the unit and the views the side's next spawn replaces; the others stay in the scene.
    void Clear();
    virtual glm::vec3 entityWorldPosition() const;
    bool isCharacterInfoActive() const { return views().isInfoShown(); }

    // Attack and countdown flow.
    virtual void Try_Animate_CharacterAttack();
    /// The attacker's blow has landed on `attacked` (the attack's visual hit).
    virtual void ShowAttackFX(EntityGroup_RPG* /*attacked*/) { views().OnAttackLanded(); }
    virtual void OnEntity_FinishedAttack() {}
    virtual void OnEntity_CountdownFinished() {}
    virtual void UpdateCountdown() {}
    virtual void ResetEntityCountdowns() {}

    // Notifications from the unit.
    /// The unit's life fell below 1: its widgets leave, the targeting forgets its picks and the
    /// views voice the fall. Only the change from standing to fallen counts; later hits on the
    /// fallen unit do nothing here.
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

    // Numbers, panels and widgets, shown by the views.
    void Show_DamageNumbers(int val, DamageType damageType) { views().ShowDamage(val, damageType); }
    void Show_CalculatedDamage(int newValue) { views().ShowPredictedDamage(newValue); }
    void Hide_CalculatedDamage() { views().HidePredictedDamage(); }
    void ResetDamageCalc() { views().ResetPredictedDamage(); }
    /// The HP bar moves to the unit's share of its life; a first reading snaps it.
    void ShowLifeOnBar(bool snap = false);
    void Show_HeroInfo() { views().ShowInfo(); }
    void Hide_HeroInfo() { views().HideInfo(); }
    void Hide_SkillInstance() { views().HideSkillBanner(); }
    /// The prompt of a skill that waits for its target; only heroes have one.
    void ShowTargetedSkillInterface();
    void HideTargetedSkillInterface() { views().HideTargetedSkillPrompt(); }
    void Show_Loot() { views().ShowLoot(); }
    /// Shows the unit's widgets when `val` and the unit lives (the level's boss keeps its own
    /// shown); the countdown follows `val` and the unit's life alone.
    void TryToggle_EntityUI(bool val);

    // Effects.
    virtual void CheckActiveEffects();
    virtual void Try_UpdateEffects();
    /// The effect icons show the unit's live effects in the order they were applied.
    void Show_EffectIconInstances() { views().ShowEffectIcons(); }
    void Try_ShowActiveEffects() { Show_EffectIconInstances(); }
    /// Queues the message and icon of an effect that has reached this unit.
    void Add_EffectInstance_ToShow(const StatusEffect& effect);
    /// Plays the queued status messages over the unit, in white, and shows the icons.
    void Show_EffectMessageEvents();
    /// Taps and holds that the unit's views forward.
    virtual void OnWorldInstance_Clicked() {}
    virtual void OnWorldInstance_Held() {}
    virtual void OnPortraitInstance_Clicked() {}
    virtual void OnPortraitInstance_Held() {}

protected:
    static void TryDestroy(engine::Component* toDestroy);

    const PartySlotCharacter* _characterData = nullptr;
    CharacterEnemyBehaviour _characterEnemyBehaviour;
    engine::Ref<CharacterInstance> _characterInstance;
    std::unique_ptr<UnitViews> _views;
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
    /// The skill-ready shine follows the unit's readiness; the listeners hear only changes.
    void OnEntity_SkillReady() override;
    void OnEntity_SkillNotReady() override;
    bool isSkillShownReady() const { return skillShownReady; }

    /// Hero set-up: the unit, then the portrait and the widgets hung on it.
    void InitializeSubcomponents() override;
    void OnPortraitInstance_Clicked() override;
    void OnPortraitInstance_Held() override;
    /// Plays a status effect's visual on the portrait; the skill-ready parent shows again after it
    /// only while the skill is ready.
    void ShowParticleVfx(const std::string& uiVfx) { views().ShowParticleVfx(uiVfx); }

private:
    void ShowSkillReady(bool ready);

    bool skillShownReady = false;
};

/// An enemy's group: its slot in the wave and its action countdown; its views hold the rest.
class EntityGroup_Enemy : public EntityGroup_RPG {
public:
    int spawnedPositionIndex() const { return _spawnedPositionIndex; }
    void SetSpawnedPositionIndex(int index) { _spawnedPositionIndex = index; }

    glm::vec3 entityWorldPosition() const override;
    void OnWorldInstance_Clicked() override;
    void OnWorldInstance_Held() override;
    void OnPortraitInstance_Held() override;

    void OnEntity_FinishedAttack() override { ResetEntityCountdowns(); }
    void OnEntity_CountdownFinished() override;
    /// The enemy's skill has played: its countdown shows again and its turn's action is done.
    void OnEntity_FinishedSkill() override;
    void OnEntity_Targeted() override;
    void ResetEntityCountdowns() override;
    /// Tells the countdown's listeners the unit's maximum and current turns.
    void UpdateCountdown() override;

private:
    int _spawnedPositionIndex = 0;
};
