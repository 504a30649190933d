#pragma once

#include "engine/scene/routine.h"
#include "game/battle/manager/battle_presentation.h"

#include <optional>
#include <string>
#include <vector>

class CharacterInstance;
class CharacterInstancePortrait;
class CharacterInstanceWorld;
class DamageUICalc;
class MatchTimerSlider;
class SkillNameUIManager;
class UnitHud;

/// The battle scene's presentation: it places the stage, gives every unit its view (an enemy's
/// figure on its spawn point, a hero's hidden world model and portrait), plays the curtain, the
/// turn banner, the attacks, the victory splash and the result screen the rules ask for, and
/// reports back to the rules as the interface requires.
class RPGBattlePresentation : public BattlePresentation {
public:
    /// Templates instantiated for each unit, registered by the scene.
    std::string enemyTemplate = "BattleEnemyUnit";
    std::string portraitTemplate = "BattleHeroPortrait";
    std::string heroModelTemplate = "BattleHeroModel";
    /// The row the hero portraits are placed in, left to right in party order.
    engine::Ref<engine::Node> portraitRow;
    /// The board's move timer; the rules reset it.
    engine::Ref<MatchTimerSlider> matchTimer;
    /// The layer the enemies' widget sets ("EnemyUnitHud") are placed in, over the stage.
    engine::Ref<engine::Node> enemyHudRoot;
    std::string enemyHudTemplate = "EnemyUnitHud";
    /// A hero's status icons and messages, hung under its portrait.
    std::string heroHudTemplate = "HeroStatusHud";
    /// Pops over an enemy that dropped loot, on the enemies' widget layer.
    std::string lootMarkerTemplate = "LootMarker";
    /// Shows the name of a skill as it is cast.
    engine::Ref<SkillNameUIManager> skillBanners;
    /// The predicted-damage bubble hung over each hero portrait.
    std::string damageBubbleTemplate = "DamageBubble";
    /// A skill's effects, played over the caster's portrait and at each unit it lands on.
    std::string skillCastEffect = "SkillCastFX";
    std::string skillProcEffect = "SkillProcFX";
    /// An element's hit effect is this prefix and the element's name ("HitFX_Red").
    std::string hitEffectPrefix = "HitFX_";

    /// Seconds from a hero's lunge to its hit, and from the hit to the attack's end.
    float heroHitDelay = 0.28f;
    float heroRecoverDelay = 0.42f;

    static RPGBattlePresentation* Instance();

    /// The node an attack aims at for `group`: an enemy's figure or a hero's hidden world model.
    engine::Node* WorldModelOf(const EntityGroup_RPG* group) const;
    CharacterInstanceWorld* EnemyViewOf(const EntityGroup_RPG* group) const;
    CharacterInstancePortrait* PortraitOf(const EntityGroup_RPG* group) const;

    void InitializeStage() override;
    void SetActiveWaypoint_EnemyWaves(int waveCount) override;
    void AnimateEnvironment(int waveIndex) override;
    void SetCam_Default_Snap() override;
    void PlayWaveTransition(int waveIndex, int waveCount, bool playClose, float closeDelay, float openDelay,
                            std::function<void(WaveTransitionEvent)> listener) override;
    void ShowTurnIndicator(bool isPlayerTurn, std::function<void()> whenFinished) override;
    void AnimateCharacterAttack(EntityGroup_RPG& attacker, EntityGroup_RPG* target, bool isPlayer) override;
    void AnimateCharacterSkill(EntityGroup_RPG& caster, bool shakeCam) override;
    void ShowSkillProc(EntityGroup_RPG& caster, EntityGroup_RPG& target) override;
    void ShowEffectNotices(EntityGroup_RPG& host, const std::vector<StatusEffectNotice>& notices) override;
    void ShowPortraitVfx(EntityGroup_RPG& hero, const std::string& vfx) override;
    void ShowDamageNumber(EntityGroup_RPG& host, int amount, DamageType type) override;
    void ShowHealingNumber(EntityGroup_RPG& host, int amount) override;
    void ShowLoot(EntityGroup_RPG& enemy) override;
    void ShowPredictedDamage(EntityGroup_RPG& hero, int value) override;
    void HidePredictedDamage(EntityGroup_RPG& hero) override;
    /// The widget set bound over an enemy, or nullptr.
    UnitHud* HudOf(const EntityGroup_RPG* group) const;
    void ResetMatchTimer() override;
    void ShowVictorySplash() override;
    void ShowMissionFailed() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct UnitView {
        engine::Ref<EntityGroup_RPG> group;
        engine::Ref<engine::Node> model;
        engine::Ref<engine::Node> portrait;
        engine::Ref<engine::Node> hud;
        engine::Ref<DamageUICalc> bubble;
        engine::Ref<engine::Node> lootMarker;
        /// The instance ids of the status effects the unit's icons show; none read yet at first.
        std::optional<std::vector<int>> shownEffects;
    };

    /// Gives each listed unit its views and retires the views of units that are gone.
    void SyncViews();
    void OnEnemyWaveSpawned(int waveIndex);
    const UnitView* ViewOf(const EntityGroup_RPG* group) const;
    engine::Routine HeroAttack(engine::Ref<EntityGroup_RPG> attacker, engine::Ref<EntityGroup_RPG> target);
    engine::Routine HeroSkill(engine::Ref<EntityGroup_RPG> caster, bool shakeCam);
    engine::Routine EnemyAttackWithoutFigure(engine::Ref<EntityGroup_RPG> attacker);
    engine::Routine LaterRun(std::function<void()> action);
    void OpenResultScreen(bool completed);
    void AddEnemyHud(UnitView& view, CharacterInstance& unit);
    void AddHeroWidgets(UnitView& view, CharacterInstance& unit);
    /// Keeps each unit's status icons in step with the effects live on it.
    void SyncEffectIcons();
    /// Where numbers and messages over a unit hang: an enemy's head, a hero's portrait.
    engine::Node* NumberAnchorOf(const UnitView& view, bool hero) const;

    std::vector<UnitView> views;
    bool subscribed = false;
};
