#pragma once

#include "engine/scene/trackable.h"
#include "game/battle/sides/side_views.h"
#include "game/battle/units/damage_type.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AttackFXInstance;
class CharacterAffinityIndicator;
class CharacterAllInfoUI;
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
class EntityGroup_Enemy;
class EntityGroup_Player;
class EntityGroup_RPG;
class EntityManager_RPG;
class HealingUINumber;
class LootItem3D;
class SkillNameUIInstance;
class StatusEventUIInstance;
class TargetedSkillPrompt;
class UIBasedParticleObject;

namespace engine {
class Component;
class Node;
} // namespace engine

/// The objects a side's spawners made for one unit: its model, widgets and effect players, set up
/// and shown as the unit's group tells them. The group owns them; any object may be missing, and
/// an operation skips what the views do not hold. Hero and enemy kinds add their own.
class EntityGroupViews : public UnitViews {
public:
    explicit EntityGroupViews(EntityGroup_RPG& group) : group(group) {}

    EntityGroup_RPG& Group() const { return group; }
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

    void Clear() override;
    void ShowLife(float share, bool snap) override;
    void ShowWidgets(bool shown, bool standing) override;
    void HideSkillBanner() override;
    void ShowEffectIcons() override;
    bool isInfoShown() const override;
    void ShowInfo() override;
    void HideInfo() override;

protected:
    /// Where numbers and messages over the unit hang.
    virtual engine::Node* numberAnchor() const;
    /// Re-parents `target` under `parent` at its origin at scale one.
    static void InitUI(engine::Node* target, engine::Node* parent);
    static void TryDestroy(engine::Component* toDestroy);
    /// Lists the unit's live effects on a full info panel and shows it.
    void ShowFullPanel(CharacterAllInfoUI& panel) const;
    /// Whether the level's boss holds these widgets: those of the boss panel stay with it.
    bool isBorrowed() const;

    EntityGroup_RPG& group;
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
    /// The instance ids of the effects the icons show; none before the first showing.
    std::optional<std::vector<int>> _shownEffects;
};

/// A hero's views: the portrait in the party row with the widgets hung on its anchors, the
/// predicted-damage bubble and the skill-ready shine; the hidden model only marks where enemies strike.
class HeroViews : public EntityGroupViews {
public:
    using EntityGroupViews::EntityGroupViews;

    CharacterInstancePortrait* portraitInstance() const;
    CharacterInstanceSkillState* SkillReadyFXInstance() const;
    DamageUICalc* DamageCalcInstance() const;
    void Register_PortraitInstance(CharacterInstancePortrait* instance);
    void Register_DamageCalcInstance(DamageUICalc* instance);
    void Register_SkillReadyFXInstance(CharacterInstanceSkillState* instance);
    void Register_SkillReadyFXInstanceUI(CharacterInstanceSkillUIState* instance);
    void Register_SkillReadyWorldFXInstance(UIBasedParticleObject* instance);
    void Register_TargetedSkillPrompInstance(TargetedSkillPrompt* instance);
    TargetedSkillPrompt* targetedSkillPrompInstance() const;
    /// Moves the hidden model to where the stage camera shows it just above the portrait, so that
    /// what strikes the hero lands where the player sees the hero.
    void StandModelOverPortrait();

    void Initialize() override;
    void Clear() override;
    void ShowTargetedSkillPrompt(CharacterInstance& caster) override;
    void HideTargetedSkillPrompt() override;
    void ShowDamage(int value, DamageType damageType) override;
    void ShowHealing(int amount) override;
    void ShowPredictedDamage(int value) override;
    void HidePredictedDamage() override;
    void ResetPredictedDamage() override;
    void ShowSkillReady(bool ready) override;
    /// The portrait hides its skill-ready parent while the effect plays.
    void ShowParticleVfx(const std::string& uiVfx) override;
    /// The heroes' full info panel.
    bool isInfoShown() const override;
    void ShowInfo() override;
    void HideInfo() override;

protected:
    engine::Node* numberAnchor() const override;

private:
    void ShowSkillReadyParent();

    engine::Ref<DamageUICalc> _damageCalcInstance;
    engine::Ref<CharacterInstancePortrait> _portraitInstance;
    engine::Ref<CharacterInstanceSkillState> _skillReadyFXInstance;
    engine::Ref<CharacterInstanceSkillUIState> _skillReadyFXInstanceUI;
    engine::Ref<UIBasedParticleObject> _skillReadyWorldFXInstance;
    engine::Ref<TargetedSkillPrompt> _targetedSkillPrompInstance;
};

/// An enemy's views: its figure on its slot's point, the widgets over its head (the level's boss
/// borrows the boss panel's), its loot marker, its weapon and its voice.
class EnemyViews : public EntityGroupViews {
public:
    using EntityGroupViews::EntityGroupViews;

    CharacterCountdownBar* countdownBarInstance() const;
    LootItem3D* lootNodeInstance() const;
    void Register_CountdownBarInstance(CharacterCountdownBar* instance);
    void Register_LootInstance(LootItem3D* instance);

    /// The widgets follow the model's head, the model plays the unit, the unit holds its weapon.
    void Initialize() override;
    void OnListed() override;
    void Clear() override;
    void ShowWidgets(bool shown, bool standing) override;
    void ShowDamage(int value, DamageType damageType) override;
    void ShowHealing(int amount) override;
    void ShowLoot() override;
    /// The enemies' full info panel, with the camera turned to the figure.
    bool isInfoShown() const override;
    void ShowInfo() override;
    void HideInfo() override;
    void ShowInfoInPlace() override;
    /// The figures have one attack clip, so the first attack sound goes with it.
    void OnAttackStarted() override;
    void OnAttackLanded() override;
    void OnHurt() override;
    void OnFallen() override;

private:
    engine::Ref<LootItem3D> _lootNodeInstance;
    engine::Ref<CharacterCountdownBar> _countdownBarInstance;
    engine::Ref<CharacterInstanceWeapons> _worldInstanceWeapons;
};

/// The views of `group` when it has views of that kind, else nullptr.
EntityGroupViews* ViewsOf(const EntityGroup_RPG* group);
HeroViews* HeroViewsOf(const EntityGroup_RPG* group);
EnemyViews* EnemyViewsOf(const EntityGroup_RPG* group);
/// The group's world model, or nullptr.
CharacterInstanceWorld* WorldInstanceOf(const EntityGroup_RPG* group);
/// The group's world model when it has a figure to play, or nullptr.
CharacterInstanceWorld* FigureInstanceOf(const EntityGroup_RPG* group);
/// Where a blow at the group lands: an enemy's figure, or a hero's hidden model stood over its
/// portrait first; nullptr without either.
engine::Node* StrikeTargetOf(const EntityGroup_RPG* group);
/// A hero group's portrait, or nullptr.
CharacterInstancePortrait* PortraitInstanceOf(const EntityGroup_RPG* group);

/// The group, of either side of the live battle, whose views hold that object; a miss is logged.
EntityGroup_RPG* GetEntityGroup_OfAttackFXInstance(const AttackFXInstance* aFX);
EntityGroup_RPG* GetEntityGroup_OfWorldInstance(const CharacterInstanceWorld* ciw);
EntityGroup_Player* GetEntityGroup_OfPortraitInstance(const CharacterInstancePortrait* cip);
/// The portrait of the hero at `index` of the live battle's heroes; none past the party. Battle
/// tutorials point at portraits through it.
CharacterInstancePortrait* GetPortraitByIndex(int index);
