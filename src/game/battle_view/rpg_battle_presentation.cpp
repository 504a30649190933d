/*
 * Turns the battle's requests into what the player sees and hears: stage, curtain, turn banner,
 * attacks, skills, status notices and end screens. The attack and skill routines wait for the
 * animation, call RPGGameManager to apply the damage or effect, and then report the end so the
 * battle can go on. Scene pieces are looked up at the moment of use and may be absent; the step is
 * then skipped or replaced by a plain delay. Units can disappear during a wait, so the routines
 * hold them by Ref and check again.
 */
#include "game/battle_view/rpg_battle_presentation.h"

#include "engine/animation/figure.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/manager/wave_handler.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/skill.h"
#include "game/battle/status/live_status_effect.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/attack_fx_instance.h"
#include "game/battle_view/fx/background_dimmer_vfx.h"
#include "game/battle_view/fx/character_instance_fx_pref.h"
#include "game/battle_view/fx/line_effects.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/battle_view/fx/skill_cut_scene_manager.h"
#include "game/battle_view/hud/boss_hp_countdown_manager.h"
#include "game/battle_view/hud/damage_ui_calc.h"
#include "game/battle_view/hud/effect_display_group.h"
#include "game/battle_view/hud/match_timer_slider.h"
#include "game/battle_view/hud/number_ui_manager.h"
#include "game/battle_view/hud/skill_name_ui.h"
#include "game/battle_view/hud/status_event_ui_instance.h"
#include "game/battle_view/hud/turn_indicator_ui.h"
#include "game/battle_view/hud/unit_hud.h"
#include "game/battle_view/hud/wave_counter_ui.h"
#include "game/battle_view/hud/world_based_ui_object.h"
#include "game/battle_view/loot/loot_item.h"
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"
#include "game/battle_view/stage/entity_container.h"
#include "game/battle_view/stage/environment_manager.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/battle_view/stage/rpg_camera_handler.h"
#include "game/battle_view/stage/victory_sequence.h"
#include "game/battle_view/stage/wave_transition_handler.h"
#include "game/battle_view/units/char_event_linkage.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/character_instance_weapons.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/entity_group_views.h"
#include "game/battle_view/units/unit_sounds.h"
#include "game/board/timer_based_movement.h"
#include "game/core/audio/sfx_manager.h"
#include "game/core/audio/sound_type.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Ref<RPGBattlePresentation>> instance;

/// The stage's own attacker (the gong keeper) plays one of its plain clips. It is scenery: the
/// battle never waits for it.
void PlayStageAttacker(void (CharAnimController::*play)())
{
    // The caller picks the clip as a member pointer, for example PlayAnimState_Move. Without a
    // stage, an attacker on it or a clip controller, nothing plays.
    const EntityContainerActiveEntities* stage = EntityContainerActiveEntities::Instance();
    engine::Node* attacker = stage ? stage->activeAttacker.Get() : nullptr;
    if (CharAnimController* clips = attacker ? attacker->Get<CharAnimController>() : nullptr)
        (clips->*play)();
}

// Translates the curtain's states into the battle's own event type, so listeners need not know the
// curtain class. There is no default case: Idle, and a value outside the list, end at the return
// below the switch.
WaveTransitionEvent EventOf(WaveTransitionHandler::WaveTransitionHandlerState state)
{
    using S = WaveTransitionHandler::WaveTransitionHandlerState;
    switch (state) {
    case S::CloseStart:
        return WaveTransitionEvent::CloseStart;
    case S::CloseDone:
        return WaveTransitionEvent::CloseDone;
    case S::OpenStart:
        return WaveTransitionEvent::OpenStart;
    case S::OpenDone:
        return WaveTransitionEvent::OpenDone;
    case S::Idle:
        break;
    }
    return WaveTransitionEvent::Idle;
}

// Portraits belong to player groups, so other groups give null. The cast also gives null for a
// null group, which lets callers pass a Ref's pointer without checking it first.
CharacterInstancePortrait* PortraitOf(const EntityGroup_RPG* group)
{
    return dynamic_cast<const EntityGroup_Player*>(group) ? PortraitInstanceOf(group) : nullptr;
}

} // namespace

RPGBattlePresentation* RPGBattlePresentation::Instance()
{
    return instance->Get();
}

void RPGBattlePresentation::Awake()
{
    *instance = this;
}

void RPGBattlePresentation::OnDestroy()
{
    // A new presentation may have registered itself before this one is destroyed. Clearing the
    // instance is therefore limited to the case where it still points here.
    if (instance->Same(this))
        instance->Reset();
}

void RPGBattlePresentation::Update()
{
    RPGGameManager* battle = RPGGameManager::Instance();
    // Both side managers are checked before the accessors are used, since those return references.
    // The status icons are then refreshed every frame, so a change in effects shows without a
    // separate notice.
    if (!battle || !battle->_playerEntityManager || !battle->_enemyEntityManager)
        return;
    battle->playerEntityManager().Show_EffectIconInstances();
    battle->enemyEntityManager().Show_EffectIconInstances();
}

// Stage and camera -----------------------------------------------------------------------------------

void RPGBattlePresentation::InitializeStage()
{
    SFXManager::TriggerPlaylistClip(SoundType::BGM, AudioNames::BGM_ADVENTURE, AudioPlaylists::INGAME_PLAYLIST_BGM);
    if (EnvironmentManager* stage = EnvironmentManager::Instance())
        stage->Initialize();
}

void RPGBattlePresentation::SetActiveWaypoint_EnemyWaves(int waveCount)
{
    if (EnvironmentManager* stage = EnvironmentManager::Instance())
        stage->SetActiveWaypoint_EnemyWaves(waveCount);
    // The counter is given the number of waves before the current index. Without a running battle
    // it keeps the count alone.
    if (WaveCounterUI* counter = WaveCounterUI::Instance()) {
        counter->InitWaveData(waveCount);
        if (const RPGGameManager* battle = RPGGameManager::Instance())
            counter->SetWave(battle->waveHandler().currentEnemyWaveIndex());
    }
}

void RPGBattlePresentation::AnimateEnvironment(int waveIndex)
{
    if (EnvironmentManager* stage = EnvironmentManager::Instance())
        stage->AnimateEnvironment(waveIndex);
    // The keeper marches on the spot while the scenery glides to the next wave.
    PlayStageAttacker(&CharAnimController::PlayAnimState_Move);
}

void RPGBattlePresentation::SetCam_Default_Snap()
{
    if (RPGCameraHandler* camera = RPGCameraHandler::Instance())
        camera->SetCam_Default_Snap();
}

// Curtain and banner --------------------------------------------------------------------------------

void RPGBattlePresentation::PlayWaveTransition(int waveIndex, int waveCount, bool playClose, float closeDelay,
                                               float openDelay, std::function<void(WaveTransitionEvent)> listener)
{
    // The gong sounds each wave in once the curtain is open.
    const std::function<void(WaveTransitionEvent)> heard = [listener](WaveTransitionEvent event) {
        // This wrapper is used with and without a curtain, so the gong sounds in both cases, and
        // it sounds before the listener hears the event. The listener is captured by value because
        // the events come after this method has returned.
        if (event == WaveTransitionEvent::OpenDone)
            PlayStageAttacker(&CharAnimController::PlayAnimState_Attack);
        if (listener)
            listener(event);
    };
    WaveTransitionHandler* curtain = WaveTransitionHandler::Instance();
    if (!curtain) {
        // Without a curtain the wave changes at once and the turn passes on the next frame.
        heard(WaveTransitionEvent::CloseDone);
        // OpenDone waits a frame so that the caller has returned from PlayWaveTransition before
        // its listener hears it. The two start events are not sent on this path.
        StartRoutine(LaterRun([heard] { heard(WaveTransitionEvent::OpenDone); }));
        return;
    }
    const engine::Ref<RPGBattlePresentation> self(this);
    curtain->Play(waveIndex, waveCount, playClose, closeDelay, openDelay,
                  [self, heard, waveIndex](WaveTransitionHandler::WaveTransitionHandlerState state) {
                      const WaveTransitionEvent event = EventOf(state);
                      // The counter changes while the curtain is closed, so the player does not
                      // see the number jump, and it does so before the battle hears of the event.
                      if (event == WaveTransitionEvent::CloseDone)
                          if (WaveCounterUI* counter = WaveCounterUI::Instance())
                              counter->SetWave(waveIndex, 0.5f);
                      heard(event);
                  });
}

// whenFinished is what lets the turn continue, so it has to run even without a banner. In that
// case it runs on the next frame and not inside this call, as a real banner would also finish
// later.
void RPGBattlePresentation::ShowTurnIndicator(bool isPlayerTurn, std::function<void()> whenFinished)
{
    if (TurnIndicatorUI* banner = TurnIndicatorUI::Instance()) {
        banner->Show(isPlayerTurn, std::move(whenFinished));
        return;
    }
    if (whenFinished)
        StartRoutine(LaterRun(std::move(whenFinished)));
}

// The action is taken by value so that the routine owns it while suspended; a reference could
// point to a caller's variable that is gone by the next frame.
engine::Routine RPGBattlePresentation::LaterRun(std::function<void()> action)
{
    co_await engine::NextFrame{};
    if (action)
        action();
}

// Attacks -------------------------------------------------------------------------------------------

void RPGBattlePresentation::AnimateCharacterAttack(EntityGroup_RPG& attacker, EntityGroup_RPG* target, bool isPlayer)
{
    // A hero's attack is timed by the routine here, while an enemy's is handed to its figure in
    // the scene.
    if (isPlayer) {
        StartRoutine(HeroAttack(&attacker, target));
        return;
    }
    CharacterInstanceWorld* view = FigureInstanceOf(&attacker);
    // An enemy without a figure has nothing to play the attack, so a timed routine deals the
    // damage in its place and its turn can still end.
    if (!view) {
        spdlog::error("can't find CharacterInstanceWorld of {}", attacker.rpgInstanceID);
        StartRoutine(EnemyAttackWithoutFigure(&attacker));
        return;
    }
    view->OnCharacterAttack();
}

// Plays a hero's attack in three stages: portrait and flying effect at once, the hit after
// heroHitDelay, and the report after a further heroRecoverDelay. Both units are held by Ref, since
// either can be destroyed while the routine waits.
engine::Routine RPGBattlePresentation::HeroAttack(engine::Ref<EntityGroup_RPG> attacker,
                                                  engine::Ref<EntityGroup_RPG> target)
{
    if (CharacterInstancePortrait* portrait = PortraitOf(attacker.Get()))
        portrait->PlayAttackAnim();
    // Started before the wait, because the effect needs that time to travel and should arrive when
    // the hit lands.
    if (attacker && target)
        ShowAttackFX(*attacker, *target);
    co_await engine::Seconds{heroHitDelay};
    if (!attacker)
        co_return;
    // From here to the damage there is no further wait. The hit, strike effect, camera shake and
    // sound therefore belong to the same frame and still see the target as it stood before the
    // damage.
    if (CharacterInstanceWorld* view = FigureInstanceOf(target.Get()))
        view->ShowHit();
    if (target)
        ShowElementStrike(*attacker, *target);
    if (RPGCamera* camera = RPGCamera::Instance())
        camera->ShakeCamera(0.1f);
    UnitSounds::PlayHeroAttack(attacker->characterObject());
    if (RPGGameManager* battle = RPGGameManager::Instance())
        battle->CharacterAttack_DealDamage(attacker->characterInstance());
    attacker->Hide_CalculatedDamage();
    co_await engine::Seconds{heroRecoverDelay};
    // Reports the end under the queue's Attack group; HeroSkill uses the Skill group for the same
    // call, and the two must not be mixed up.
    if (attacker)
        attacker->OnAnimationFinish(RPGGameQueueManager::QueueGroup::Attack);
}

void RPGBattlePresentation::AnimateCharacterSkill(EntityGroup_RPG& caster, bool shakeCam)
{
    StartRoutine(HeroSkill(&caster, shakeCam));
}

// Plays a skill in order: portrait and name banner, cut-scene, cast effect, then the skill's own
// effect after heroHitDelay and the report after heroRecoverDelay. The cut-scene has no fixed
// length, so the delays start counting when it is over.
engine::Routine RPGBattlePresentation::HeroSkill(engine::Ref<EntityGroup_RPG> caster, bool shakeCam)
{
    CharacterInstance* unit = caster ? caster->characterInstance() : nullptr;
    if (CharacterInstancePortrait* portrait = PortraitOf(caster.Get()))
        portrait->PlayAttackAnim();
    if (SkillNameUIManager* banners = skillBanners.Get(); banners && unit)
        banners->SpawnNewSkill(*unit, true);
    // The cut-scene holds the queue; its callback runs once, also when another replaces it.
    SkillCutSceneManager* cutscene = SkillCutSceneManager::Instance();
    const CharacterObject* object = unit ? unit->characterObject() : nullptr;
    if (cutscene && object) {
        // The flag lives on the heap and is shared with the callback, so the callback can still
        // write to it if this routine has ended first. The routine looks at it once a frame.
        // Without a cut-scene manager or a character object the whole wait is skipped.
        auto finished = std::make_shared<bool>(false);
        cutscene->StartCutScene(*object, unit->characterInstanceRank, [finished] { *finished = true; });
        while (!*finished)
            co_await engine::NextFrame{};
    }
    // The caster may have gone during the cut-scene. From here on its unit is fetched again
    // through the Ref, since the pointer taken before the wait could be stale.
    if (!caster)
        co_return;
    // The cast gathers over the hero's portrait; the skill lands as it fades.
    CharacterInstancePortrait* face = PortraitOf(caster.Get());
    engine::Node* portraitNode = face ? &face->Node() : nullptr;
    ParticleWorldManager* particles = ParticleWorldManager::Instance();
    if (particles && portraitNode)
        particles->SpawnParticle(skillCastEffect, portraitNode->Position(), ParticleWorldManager::CameraType::SystemUI);
    // The wait is the same whether or not a cast effect could be shown, so missing visuals do not
    // change the battle's timing.
    co_await engine::Seconds{heroHitDelay};
    if (!caster)
        co_return;
    if (shakeCam)
        if (RPGCamera* camera = RPGCamera::Instance())
            camera->ShakeCamera(0.2f);
    if (RPGGameManager* battle = RPGGameManager::Instance())
        battle->CharacterSkill_ProcEffect(caster->characterInstance());
    co_await engine::Seconds{heroRecoverDelay};
    if (caster)
        caster->OnAnimationFinish(RPGGameQueueManager::QueueGroup::Skill);
}

// Sends the attacker's own effect from its unit to the target. It is pure decoration: when a piece
// is missing it returns, and HeroAttack deals the damage all the same.
void RPGBattlePresentation::ShowAttackFX(EntityGroup_RPG& attacker, EntityGroup_RPG& target)
{
    const EntityGroupViews* views = ViewsOf(&attacker);
    AttackFXInstance* effect = views ? views->attackFXInstance() : nullptr;
    CharacterInstance* from = attacker.characterInstance();
    CharacterInstance* to = target.characterInstance();
    // The hero is seen by its portrait: its model stands just over it, and the effect leaves from there.
    if (!effect || !from || !to || !StrikeTargetOf(&attacker) || !FigureInstanceOf(&target))
        return;
    // The head of a beam reaches its target at half time.
    effect->_attackAnimData.duration = 2 * heroHitDelay;
    effect->Node().SetActive(true);
    // The effect object is kept and used again for the next attack, so it is hidden at the end
    // instead of destroyed. The callback is set before PlayAttack so that the end cannot be
    // missed, and its Ref covers an attacker removed in the meantime.
    const engine::Ref<engine::Node> shown(&effect->Node());
    effect->onAttackFinished = [shown](CharacterInstance*) {
        if (shown)
            shown->SetActive(false);
    };
    effect->PlayAttack(*from, *to);
}

// Shows the attacker's elemental strike on the target's figure, with a line drawn through it when
// the effect has one. A hero without an element, or an element without an effect, strikes without
// it.
void RPGBattlePresentation::ShowElementStrike(EntityGroup_RPG& attacker, EntityGroup_RPG& target)
{
    const CharacterInstance* unit = attacker.characterInstance();
    const CharacterObject* object = unit ? unit->characterObject() : nullptr;
    const CharacterElement* element = object ? object->Element() : nullptr;
    ParticleWorldManager* particles = ParticleWorldManager::Instance();
    const CharacterInstanceWorld* view = FigureInstanceOf(&target);
    if (!element || element->playerAttackVfx.empty() || !particles || !view)
        return;
    // Repeated strikes are scattered so they do not cover each other. A draw of (0.5, -0.2) on a
    // figure at (3, 0, 0) puts the effect at (3.5, 0.8, 0): the draw is added sideways and
    // upwards, then one unit of height.
    const glm::vec2 aside = strikeDraws.InsideUnitCircle();
    const glm::vec3 at = view->Node().Position() + glm::vec3(aside.x, aside.y, 0) + glm::vec3(0, 1, 0);
    engine::Node* effect =
        particles->SpawnParticle(element->playerAttackVfx, at, ParticleWorldManager::CameraType::World);
    // The line is optional: an effect without a LineRendererAnimator shows its particles alone.
    auto* stroke = effect ? effect->GetInChildren<LineRendererAnimator>() : nullptr;
    if (!stroke)
        return;
    const glm::vec3 centre = effect->Position();
    const engine::Color tint = element->baseColor.ToColor();
    // Moves each colour channel towards 1 by the share w. With w at 0.5 a channel of 0.2 becomes
    // 0.2 + 0.8 * 0.5 = 0.6, while a channel already at 1 stays there. Alpha is passed on
    // unchanged, so the line keeps its transparency.
    const auto whiten = [w = strikeStrokeWhiten](float c) { return c + (1 - c) * w; };
    const engine::Color hot{whiten(tint.r), whiten(tint.g), whiten(tint.b), tint.a};
    // The ends lie on opposite sides of the effect's centre, so the line crosses it and is twice
    // as long as the offset.
    stroke->Init(centre + strikeStrokeOffset, centre - strikeStrokeOffset, 0, hot);
    stroke->AnimateLerpVal(strikeStrokeSeconds);
}

// Shows a skill landing on one target. The caster is not needed, because the effect depends on the
// target: one with a figure in the scene is hit there, and a hero without one is marked on its
// portrait.
void RPGBattlePresentation::ShowSkillProc(EntityGroup_RPG&, EntityGroup_RPG& target)
{
    CharacterInstance* unit = target.characterInstance();
    ParticleWorldManager* particles = ParticleWorldManager::Instance();
    if (CharacterInstanceWorld* view = FigureInstanceOf(&target)) {
        view->ShowHit();
        if (particles && unit) {
            // The effect's name is the prefix followed by the name of the unit's element, so
            // renaming an enumerator also changes which effect is looked for. A value without a
            // name falls back to "Generic".
            const std::string element = boost::describe::enum_to_string(unit->element(), "Generic");
            particles->SpawnParticle(hitEffectPrefix + element, view->hitFXPosition(),
                                     ParticleWorldManager::CameraType::World);
        }
    } else if (CharacterInstancePortrait* face = PortraitOf(&target); face && particles) {
        // A skill on a hero (a heal, a buff) sparkles on its portrait.
        particles->SpawnParticle(skillProcEffect, face->Node().Position(), ParticleWorldManager::CameraType::SystemUI);
    }
    // The impact sound plays after either branch, and also when the target has neither a figure
    // nor a portrait.
    SFXManager::PlayAddressableSound(SoundType::IMPACT, "", true, 0);
}

void RPGBattlePresentation::ShowEffectNotices(EntityGroup_RPG& host, const std::vector<StatusEffectNotice>& notices)
{
    const EntityGroupViews* views = ViewsOf(&host);
    StatusEventUIInstance* message = views ? views->statusEventUIInstance() : nullptr;
    // Without a message display this returns before the icon refresh as well. Update refreshes the
    // icons every frame in any case.
    if (!message)
        return;
    // Messages show in white over the unit, one a second; an icon without a message still shows
    // in the unit's row of status icons.
    for (const auto& notice : notices)
        if (notice.showMessage && !notice.displayName.empty())
            message->AddEventUIData(
                StatusEventUIData(notice.displayName, notice.displaySprite, engine::Color::White(), true));
    // Started once all messages have been added, so they run as one sequence in the order of the
    // notices.
    message->ExecuteEventUIData();
    host.Show_EffectIconInstances();
}

// Stands in for an enemy's attack animation: the damage falls after 0.5 s and the end is reported
// 0.3 s later, 0.8 s in all. It reports straight to the battle through CharacterAttack_Finished,
// not through the group's OnAnimationFinish as heroes do.
engine::Routine RPGBattlePresentation::EnemyAttackWithoutFigure(engine::Ref<EntityGroup_RPG> attacker)
{
    co_await engine::Seconds{0.5f};
    RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle || !attacker)
        co_return;
    CharacterInstance* unit = attacker->characterInstance();
    battle->CharacterAttack_DealDamage(unit);
    co_await engine::Seconds{0.3f};
    // The damage may have removed the attacker, so the Ref is checked again and the unit is
    // fetched anew.
    if (attacker)
        battle->CharacterAttack_Finished(attacker->characterInstance());
}

// Timer and end screens ----------------------------------------------------------------------------

void RPGBattlePresentation::DimBackground()
{
    // The scene is searched on first use and the result kept. An empty Ref leads to a new search
    // on the next call.
    if (!_bgDimmer)
        _bgDimmer = engine::World::Current().FindObjectOfType<BackgroundDimmerVFX>(true);
    if (_bgDimmer)
        _bgDimmer->DimBackground();
}

void RPGBattlePresentation::ResetMatchTimer()
{
    if (auto* timer = matchTimer.Get())
        timer->ResetTimer();
}

void RPGBattlePresentation::ShowVictorySplash()
{
    SFXManager::TriggerPlaylistClip(SoundType::BGM, AudioNames::BGM_WIN, AudioPlaylists::INGAME_PLAYLIST_BGM);
    VictorySequence* victory = VictorySequence::Instance();
    // Without a victory sequence there is no input to wait for, so the result screen opens at
    // once.
    if (!victory) {
        OpenResultScreen(true);
        return;
    }
    const engine::Ref<RPGBattlePresentation> self(this);
    // The handler is set before the sequence starts, so early input is not lost. The result screen
    // opens on the player's input, which may come after this object is gone, hence the Ref.
    victory->onAnyInput = [self] {
        if (self)
            self->OpenResultScreen(true);
    };
    victory->PlaySequence();
}

void RPGBattlePresentation::ShowMissionFailed()
{
    SFXManager::TriggerPlaylistClip(SoundType::BGM, AudioNames::BGM_LOSE, AudioPlaylists::INGAME_PLAYLIST_BGM);
    OpenResultScreen(false);
}

// Without a result screen this falls back to ShowMissionFailed, which plays the defeat music and
// leaves an error in the log through OpenResultScreen.
void RPGBattlePresentation::ShowScoreEnd()
{
    // A blitz raid's end is its score, not a defeat: it shows the raid's complete canvas.
    if (RPGMissionResultCanvasManager* screen = RPGMissionResultCanvasManager::Instance())
        screen->ShowMissionComplete();
    else
        ShowMissionFailed();
}

void RPGBattlePresentation::HideResultScreen()
{
    if (RPGMissionResultCanvasManager* screen = RPGMissionResultCanvasManager::Instance())
        screen->Hide();
}

void RPGBattlePresentation::OpenResultScreen(bool completed)
{
    RPGMissionResultCanvasManager* screen = RPGMissionResultCanvasManager::Instance();
    // A scene without a result screen is logged and not treated as fatal.
    if (!screen) {
        spdlog::error("[RPGBattlePresentation] the battle scene has no result screen");
        return;
    }
    if (completed)
        screen->ShowMissionComplete();
    else
        screen->ShowMissionFailed();
}
