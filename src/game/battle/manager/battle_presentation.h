#pragma once

#include "engine/assets/data_asset.h"
#include "engine/scene/component.h"
#include "game/battle/units/damage_type.h"

#include <functional>
#include <string>
#include <vector>

class CharacterInstance;
class EntityGroup_RPG;

/// A status effect that has just reached a unit, as its message and icon show it.
struct StatusEffectNotice {
    std::string displayName;
    engine::assets::PictureKey displaySprite;
    /// Whether the effect's message shows; the icon shows either way.
    bool showMessage = true;
};

/// What the wave curtain reports while it plays, in the order it reports them.
enum class WaveTransitionEvent { CloseStart, CloseDone, OpenStart, OpenDone, Idle };

/// The part of the battle's presentation that the rules drive or wait on: the stage, the camera,
/// the wave curtain, the turn banner, the unit animations and the end screens. The presentation
/// implements it on one component of the battle scene; the rules call it and continue only when
/// it reports back through the callbacks named below. What each side shows of its units is the
/// side's `SideViews` (sides/side_views.h).
class BattlePresentation : public engine::Component {
public:
    /// The stage is set up for the level.
    virtual void InitializeStage() = 0;
    /// The stage learns how many enemy waves it has to show.
    virtual void SetActiveWaypoint_EnemyWaves(int waveCount) = 0;
    /// The stage starts moving toward the waypoint of an enemy wave.
    virtual void AnimateEnvironment(int waveIndex) = 0;
    /// The camera takes its default view at once.
    virtual void SetCam_Default_Snap() = 0;

    /// Plays the wave curtain; `listener` hears each event. Without the closing half CloseDone is
    /// reported at once, inside this call.
    virtual void PlayWaveTransition(int waveIndex, int waveCount, bool playClose, float closeDelay, float openDelay,
                                    std::function<void(WaveTransitionEvent)> listener) = 0;
    /// Shows the turn banner; `whenFinished`, when given, runs once the banner has played.
    virtual void ShowTurnIndicator(bool isPlayerTurn, std::function<void()> whenFinished) = 0;

    /// Plays a unit's attack. A hero's attack runs as its group's queued Attack entry: the
    /// presentation calls RPGGameManager::CharacterAttack_DealDamage at the hit and then
    /// EntityGroup_RPG::OnAnimationFinish(Attack) at its end. An enemy's clip calls
    /// CharacterAttack_DealDamage on its connect event and CharacterAttack_Finished at its end.
    /// The attack's end comes on a later frame, never inside this call.
    virtual void AnimateCharacterAttack(EntityGroup_RPG& attacker, EntityGroup_RPG* target, bool isPlayer) = 0;

    /// Plays a hero's active skill (cast clip and cut-scene). It runs as the group's queued Skill
    /// entry: the presentation calls RPGGameManager::CharacterSkill_ProcEffect at the effect step
    /// and then EntityGroup_RPG::OnAnimationFinish(Skill) at its end, both on later frames.
    virtual void AnimateCharacterSkill(EntityGroup_RPG& caster, bool shakeCam) = 0;
    /// A skill's effect has landed on `target`: the hit effect plays at the target.
    virtual void ShowSkillProc(EntityGroup_RPG& caster, EntityGroup_RPG& target) = 0;
    /// Status effects have reached a unit: their messages and icons show. The unit's current
    /// effects and their counters can be read from the status handler at any time.
    virtual void ShowEffectNotices(EntityGroup_RPG& host, const std::vector<StatusEffectNotice>& notices) = 0;

    /// The battlefield darkens for a moment while an attack shows; a scene without a dimming
    /// layer shows nothing.
    virtual void DimBackground() {}

    /// The board-side move timer under the board is reset.
    virtual void ResetMatchTimer() = 0;
    /// Victory: the victory sequence plays and then opens the complete screen.
    virtual void ShowVictorySplash() = 0;
    /// Defeat: the result screen opens with its failed canvas.
    virtual void ShowMissionFailed() = 0;
    /// The end of a battle that is scored rather than lost: the result screen opens with its
    /// complete canvas. A presentation without one shows the defeat.
    virtual void ShowScoreEnd() { ShowMissionFailed(); }
    /// A revive takes the result screen away again.
    virtual void HideResultScreen() {}
};
