#pragma once

#include "engine/math/random.h"
#include "engine/scene/routine.h"
#include "game/battle/manager/battle_presentation.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

class BackgroundDimmerVFX;
class MatchTimerSlider;
class SkillNameUIManager;

/// The battle scene's presentation: it places the stage, plays the curtain, the turn banner, the
/// attacks and skills, the victory splash and the result screen the rules ask for, and reports
/// back to the rules as the interface requires. A unit's views belong to its entity group; the
/// presentation reaches them only through it.
class RPGBattlePresentation : public BattlePresentation {
public:
    /// The board's move timer; the rules reset it.
    engine::Ref<MatchTimerSlider> matchTimer;
    /// The layer that darkens the battlefield while attacks show; found in the scene when not set.
    engine::Ref<BackgroundDimmerVFX> _bgDimmer;
    /// Shows the name of a skill as it is cast.
    engine::Ref<SkillNameUIManager> skillBanners;
    /// A skill's effects, played over the caster's portrait and at each unit it lands on.
    std::string skillCastEffect = "SkillCastFX";
    std::string skillProcEffect = "SkillProcFX";
    /// An element's hit effect is this prefix and the element's name ("HitFX_Red").
    std::string hitEffectPrefix = "HitFX_";

    /// Seconds from a hero's lunge to its hit, and from the hit to the attack's end.
    float heroHitDelay = 0.28f;
    float heroRecoverDelay = 0.42f;
    /// The stroke that a hero's element attack effect draws through the point it strikes, in the
    /// particle camera's units: from the point plus this offset to the point minus it, over
    /// `strikeStrokeSeconds`, in the element's colour lightened by `strikeStrokeWhiten` so it stands
    /// out from the beam. Effects without a line draw nothing.
    glm::vec3 strikeStrokeOffset{-1, 0.8f, 0};
    float strikeStrokeSeconds = 0.16f;
    float strikeStrokeWhiten = 0.35f;

    static RPGBattlePresentation* Instance();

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
    void DimBackground() override;
    void ResetMatchTimer() override;
    void ShowVictorySplash() override;
    void ShowMissionFailed() override;
    void ShowScoreEnd() override;
    void HideResultScreen() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    /// Keeps every unit's status icons in step with the effects live on it.
    void Update() override;

private:
    /// A hero's attack effect (its beam) from over its portrait to the enemy it strikes, its head
    /// reaching the enemy as the blow lands; nothing when the hero holds none.
    void ShowAttackFX(EntityGroup_RPG& attacker, EntityGroup_RPG& target);
    /// The attacker's element attack effect over the enemy it strikes, a little off its middle;
    /// its line, when it has one, is drawn through that point.
    void ShowElementStrike(EntityGroup_RPG& attacker, EntityGroup_RPG& target);
    engine::Routine HeroAttack(engine::Ref<EntityGroup_RPG> attacker, engine::Ref<EntityGroup_RPG> target);
    engine::Routine HeroSkill(engine::Ref<EntityGroup_RPG> caster, bool shakeCam);
    engine::Routine EnemyAttackWithoutFigure(engine::Ref<EntityGroup_RPG> attacker);
    engine::Routine LaterRun(std::function<void()> action);
    void OpenResultScreen(bool completed);

    // The strike's offsets come from a generator of their own, so they never change a seeded battle.
    engine::Random strikeDraws{0x5EED57121CEull};
};
