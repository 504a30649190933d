#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"
#include "game/battle/manager/battle_presentation.h"
#include "game/battle/manager/rpg_game_queue_manager.h"
#include "game/battle/units/damage_type.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/party_object.h"

#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

class AttackFXInstance;
class CharacterAffinityIndicator;
class CharacterCountdownBar;
class CharacterGameInfoUI;
class CharacterInstance;
class CharacterInstancePortrait;
class CharacterInstanceSkillState;
class CharacterInstanceSkillUIState;
class CharacterInstanceWeapons;
class CharacterInstanceWorld;
class CharacterSlider;
class DamageFXInstance;
class DamageUICalc;
class EffectDisplayGroup;
class HealingUINumber;
class LootItem3D;
class SkillNameUIInstance;
class StatusEffect;
class StatusEventUIInstance;
class UIBasedParticleObject;

/// Everything that belongs to one unit on the battlefield: the slot it was spawned from, the
/// battle unit and the objects its side's spawners made for it (model, portrait, widgets, effect
/// players). The entity manager of its side owns it; the rest of the battle reaches a unit's views
/// only through it. Hero and enemy kinds override the hooks they need. Any object may be missing:
/// an operation skips what the group does not hold.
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
    CharacterInstanceWorld* worldInstance() const;
    /// The world model when it has a figure to play (an enemy's); a hero's hidden model has none.
    CharacterInstanceWorld* figureInstance() const;
    CharacterSlider* hpSliderinstance() const;
    CharacterAffinityIndicator* affinityIndicatorInstance() const;
    EffectDisplayGroup* activeEffectsDisplayGroup() const;
    SkillNameUIInstance* skillUIInstance() const;
    StatusEventUIInstance* statusEventUIInstance() const;
    DamageFXInstance* damageFXInstance() const;
    DamageFXInstance* preAttackFXInstance() const;
    DamageFXInstance* skillCastFXInstance() const;
    DamageFXInstance* skillProcFXInstance() const;
    CharacterGameInfoUI* characterInfoInstance() const;
    AttackFXInstance* attackFXInstance() const;

    void Register_CharacterInstance(CharacterInstance* unit);
    void Register_WorldInstance(CharacterInstanceWorld* instance);
    void Register_HPSlider(CharacterSlider* instance);
    void Register_AffinityIndicator(CharacterAffinityIndicator* instance);
    void Register_EffectsDisplayGroup(EffectDisplayGroup* instance);
    void Register_SkillUIInstance(SkillNameUIInstance* instance);
    void Register_HealingUINumberInstance(HealingUINumber* instance);
    void Register_StatusEventUIInstance(StatusEventUIInstance* instance);
    void Register_DamageHitFXInstance(DamageFXInstance* instance);
    void Register_PreAttackFXInstance(DamageFXInstance* instance);
    void Register_SkillCastFXInstance(DamageFXInstance* instance);
    void Register_SkillProcFXInstance(DamageFXInstance* instance);
    void Register_AttackFXInstance(AttackFXInstance* instance);
    /// Keeps the small info panel and hides it (half a second).
    void Register_HeroInfoInstance(CharacterGameInfoUI* instance);

    /// The action-queue entry last added per queue group.
    std::map<QueueGroup, RPGGameQueueManager::Entry> gameQueueDataDict;
    /// Finishes the entry stored under `queueGroup`; its finishing steps run.
    void OnAnimationFinish(QueueGroup queueGroup);

    virtual bool isPlayerGroup() const { return false; }

    // Life cycle.
    virtual void InitializeSubcomponents();
    /// Destroys the objects the side's next spawn replaces; the others stay in the scene.
    virtual void Clear();
    virtual glm::vec3 entityWorldPosition() const;
    virtual bool isCharacterInfoActive() const;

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

    // Numbers, panels and widgets.
    virtual void Show_DamageNumbers(int /*val*/, DamageType /*damageType*/) {}
    virtual void Show_CalculatedDamage(int /*newValue*/) {}
    virtual void Hide_CalculatedDamage() {}
    virtual void ResetDamageCalc() {}
    /// The HP bar moves to the unit's share of its life; a first reading snaps it.
    void ShowLifeOnBar(bool snap = false);
    virtual void Show_HeroInfo();
    virtual void Hide_HeroInfo();
    void Hide_SkillInstance();
    virtual void Show_Loot() {}
    /// Shows the unit's widgets when `val` and the unit lives (the level's boss keeps its own
    /// shown); the countdown follows `val` and the unit's life alone.
    virtual void TryToggle_EntityUI(bool val);

    // Effects.
    virtual void CheckActiveEffects();
    virtual void Try_UpdateEffects();
    /// The effect icons show the unit's live effects in the order they were applied.
    void Show_EffectIconInstances();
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
    /// Where numbers and messages over the unit hang.
    virtual engine::Node* numberAnchor() const;
    /// Re-parents `target` under `parent` at its origin at scale one.
    static void InitUI(engine::Node* target, engine::Node* parent);
    static void TryDestroy_EntityGroupSubcomponent(engine::Component* toDestroy);

    const PartySlotCharacter* _characterData = nullptr;
    CharacterEnemyBehaviour _characterEnemyBehaviour;
    engine::Ref<CharacterInstance> _characterInstance;
    engine::Ref<CharacterInstanceWorld> _worldInstance;
    engine::Ref<CharacterSlider> _hpSliderInstance;
    engine::Ref<CharacterAffinityIndicator> _affinityIndicatorInstance;
    engine::Ref<EffectDisplayGroup> _activeEffectsDisplayGroup;
    engine::Ref<SkillNameUIInstance> _skillUIInstance;
    engine::Ref<HealingUINumber> _healingUINumberInstance;
    engine::Ref<StatusEventUIInstance> _statusEventUIInstance;
    engine::Ref<DamageFXInstance> _damageHitFXInstance;
    engine::Ref<DamageFXInstance> _preAttackFXInstance;
    engine::Ref<DamageFXInstance> _skillCastFXInstance;
    engine::Ref<DamageFXInstance> _skillProcFXInstance;
    engine::Ref<CharacterGameInfoUI> _characterInfoInstance;
    engine::Ref<AttackFXInstance> _attackFXInstance;
    std::vector<StatusEffectNotice> _pendingEffectNotices;
    /// The instance ids of the effects the icons show; none before the first showing.
    std::optional<std::vector<int>> _shownEffects;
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

    CharacterInstancePortrait* portraitInstance() const;
    CharacterInstanceSkillState* SkillReadyFXInstance() const;
    DamageUICalc* DamageCalcInstance() const;
    void Register_PortraitInstance(CharacterInstancePortrait* instance);
    void Register_DamageCalcInstance(DamageUICalc* instance);
    void Register_SkillReadyFXInstance(CharacterInstanceSkillState* instance);
    void Register_SkillReadyFXInstanceUI(CharacterInstanceSkillUIState* instance);
    void Register_SkillReadyWorldFXInstance(UIBasedParticleObject* instance);

    /// Hero set-up: the unit, then the portrait and the widgets hung on it.
    void InitializeSubcomponents() override;
    void Clear() override;
    void Show_DamageNumbers(int val, DamageType damageType) override;
    void OnEntity_Healed(int healAmount) override;
    void Show_CalculatedDamage(int newValue) override;
    void Hide_CalculatedDamage() override;
    void ResetDamageCalc() override;
    bool isCharacterInfoActive() const override;
    void OnPortraitInstance_Clicked() override;
    void OnPortraitInstance_Held() override;
    /// A status effect's visual plays on the portrait; the ready shine comes back after it.
    /// Plays a status effect's visual on the portrait; the skill-ready parent shows again after it
    /// only while the skill is ready.
    void ShowParticleVfx(const std::string& uiVfx);

protected:
    engine::Node* numberAnchor() const override;

private:
    void ShowSkillReady(bool ready);
    void ShowSkillReadyParent();

    bool skillShownReady = false;
    engine::Ref<DamageUICalc> _damageCalcInstance;
    engine::Ref<CharacterInstancePortrait> _portraitInstance;
    engine::Ref<CharacterInstanceSkillState> _skillReadyFXInstance;
    engine::Ref<CharacterInstanceSkillUIState> _skillReadyFXInstanceUI;
    engine::Ref<UIBasedParticleObject> _skillReadyWorldFXInstance;
};

/// An enemy's group: its slot in the wave, its countdown, its loot marker and its weapon.
class EntityGroup_Enemy : public EntityGroup_RPG {
public:
    int spawnedPositionIndex() const { return _spawnedPositionIndex; }
    void SetSpawnedPositionIndex(int index) { _spawnedPositionIndex = index; }
    CharacterCountdownBar* countdownBarInstance() const;
    LootItem3D* lootNodeInstance() const;
    void Register_CountdownBarInstance(CharacterCountdownBar* instance);
    void Register_LootInstance(LootItem3D* instance);

    /// Enemy set-up: the widgets follow the model's head, the model plays the unit.
    void InitializeSubcomponents() override;
    void Clear() override;
    glm::vec3 entityWorldPosition() const override;
    bool isCharacterInfoActive() const override;
    void Show_DamageNumbers(int val, DamageType damageType) override;
    void OnEntity_Healed(int healAmount) override;
    void TryToggle_EntityUI(bool val) override;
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

private:
    engine::Ref<LootItem3D> _lootNodeInstance;
    int _spawnedPositionIndex = 0;
    engine::Ref<CharacterCountdownBar> _countdownBarInstance;
    engine::Ref<CharacterInstanceWeapons> _worldInstanceWeapons;
};
