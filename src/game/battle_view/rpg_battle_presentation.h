#pragma once

#include "engine/scene/routine.h"
#include "game/battle/manager/battle_presentation.h"

#include <string>
#include <vector>

class CharacterInstancePortrait;
class CharacterInstanceWorld;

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
    /// The board's move-timer bar; the rules reset it.
    engine::Ref<engine::Node> matchTimerFill;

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
    void UpdateMatchTimer();

    std::vector<UnitView> views;
    bool subscribed = false;
};
