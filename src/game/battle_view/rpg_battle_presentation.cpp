#include "game/battle_view/rpg_battle_presentation.h"

#include "engine/animation/figure.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/wave_handler.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/hud/turn_indicator_ui.h"
#include "game/battle_view/hud/wave_counter_ui.h"
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"
#include "game/battle_view/stage/environment_manager.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/battle_view/stage/rpg_camera_handler.h"
#include "game/battle_view/stage/victory_sequence.h"
#include "game/battle_view/stage/wave_transition_handler.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/unit_sounds.h"
#include "game/board/timer_based_movement.h"
#include "game/core/audio/sfx_manager.h"
#include "game/core/audio/sound_type.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Ref<RPGBattlePresentation>> instance;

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

engine::Node* PointAt(const std::vector<engine::Ref<engine::Node>>& points, int index)
{
    if (index < 0 || index >= static_cast<int>(points.size()))
        return nullptr;
    return points[static_cast<std::size_t>(index)].Get();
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
    if (instance->Same(this))
        instance->Reset();
}

// Units' views --------------------------------------------------------------------------------------

const RPGBattlePresentation::UnitView* RPGBattlePresentation::ViewOf(const EntityGroup_RPG* group) const
{
    if (!group)
        return nullptr;
    for (const UnitView& view : views)
        if (view.group.Get() == group)
            return &view;
    return nullptr;
}

engine::Node* RPGBattlePresentation::WorldModelOf(const EntityGroup_RPG* group) const
{
    const UnitView* view = ViewOf(group);
    return view ? view->model.Get() : nullptr;
}

CharacterInstanceWorld* RPGBattlePresentation::EnemyViewOf(const EntityGroup_RPG* group) const
{
    engine::Node* model = WorldModelOf(group);
    return model ? model->Get<CharacterInstanceWorld>() : nullptr;
}

CharacterInstancePortrait* RPGBattlePresentation::PortraitOf(const EntityGroup_RPG* group) const
{
    const UnitView* view = ViewOf(group);
    engine::Node* portrait = view ? view->portrait.Get() : nullptr;
    return portrait ? portrait->Get<CharacterInstancePortrait>() : nullptr;
}

void RPGBattlePresentation::SyncViews()
{
    // Views of units whose side has been spawned again go with them.
    std::erase_if(views, [](UnitView& view) {
        if (view.group)
            return false;
        if (auto* model = view.model.Get())
            model->Destroy();
        if (auto* portrait = view.portrait.Get())
            portrait->Destroy();
        return true;
    });
    RPGGameManager* battle = RPGGameManager::Instance();
    EnvironmentManager* stage = EnvironmentManager::Instance();
    if (!battle || !battle->_playerEntityManager || !battle->_enemyEntityManager)
        return;
    auto& world = engine::World::Current();
    int heroIndex = 0;
    for (const auto& owned : battle->playerEntityManager().entityGroupInstances()) {
        EntityGroup_RPG* group = owned.get();
        const int slot = heroIndex++;
        CharacterInstance* unit = group->characterInstance();
        if (ViewOf(group) || !unit)
            continue;
        UnitView view{group, nullptr, nullptr};
        engine::Node* point = stage ? PointAt(stage->playerSpawnPoints(), slot) : nullptr;
        engine::Node& model = world.Instantiate(heroModelTemplate, point ? point : &Node());
        model.SetName("HeroModel_" + group->rpgInstanceID);
        view.model = &model;
        if (auto* row = portraitRow.Get()) {
            engine::Node& portrait = world.Instantiate(portraitTemplate, row);
            portrait.SetName("Portrait_" + std::to_string(slot));
            if (auto* renderer = portrait.Get<CharacterInstancePortrait>())
                renderer->Initialize(*unit);
            view.portrait = &portrait;
        }
        views.push_back(std::move(view));
    }
    for (const auto& owned : battle->enemyEntityManager().entityGroupInstances()) {
        auto* group = dynamic_cast<EntityGroup_Enemy*>(owned.get());
        CharacterInstance* unit = owned->characterInstance();
        if (!group || ViewOf(group) || !unit)
            continue;
        engine::Node* point = stage ? PointAt(stage->enemySpawnPoints(), group->spawnedPositionIndex) : nullptr;
        engine::Node& model = world.Instantiate(enemyTemplate, point ? point : &Node());
        model.SetName("Enemy_" + group->rpgInstanceID);
        if (auto* renderer = model.Get<CharacterInstanceWorld>())
            renderer->Initialize(*unit);
        views.push_back({group, &model, nullptr});
    }
}

void RPGBattlePresentation::OnEnemyWaveSpawned(int /*waveIndex*/)
{
    SyncViews();
}

void RPGBattlePresentation::Update()
{
    SyncViews();
    UpdateMatchTimer();
}

// Stage and camera -----------------------------------------------------------------------------------

void RPGBattlePresentation::InitializeStage()
{
    SFXManager::TriggerPlaylistClip(SoundType::BGM, AudioNames::BGM_ADVENTURE, AudioPlaylists::INGAME_PLAYLIST_BGM);
    if (EnvironmentManager* stage = EnvironmentManager::Instance())
        stage->Initialize();
    RPGGameManager* battle = RPGGameManager::Instance();
    if (battle && !subscribed) {
        subscribed = true;
        battle->onFinishSpawnEnemyWave.Add(this, &RPGBattlePresentation::OnEnemyWaveSpawned);
    }
}

void RPGBattlePresentation::SetActiveWaypoint_EnemyWaves(int waveCount)
{
    if (EnvironmentManager* stage = EnvironmentManager::Instance())
        stage->SetActiveWaypoint_EnemyWaves(waveCount);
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
    // The heroes have spawned just before the first curtain; give them their portraits now.
    SyncViews();
    WaveTransitionHandler* curtain = WaveTransitionHandler::Instance();
    if (!curtain) {
        // Without a curtain the wave changes at once and the turn passes on the next frame.
        if (listener)
            listener(WaveTransitionEvent::CloseDone);
        StartRoutine(LaterRun([listener] {
            if (listener)
                listener(WaveTransitionEvent::OpenDone);
        }));
        return;
    }
    const engine::Ref<RPGBattlePresentation> self(this);
    curtain->Play(waveIndex, waveCount, playClose, closeDelay, openDelay,
                  [self, listener, waveIndex](WaveTransitionHandler::WaveTransitionHandlerState state) {
                      const WaveTransitionEvent event = EventOf(state);
                      if (event == WaveTransitionEvent::CloseDone)
                          if (WaveCounterUI* counter = WaveCounterUI::Instance())
                              counter->SetWave(waveIndex, 0.5f);
                      if (listener)
                          listener(event);
                      if (self && event == WaveTransitionEvent::CloseDone)
                          self->SyncViews();
                  });
}

void RPGBattlePresentation::ShowTurnIndicator(bool isPlayerTurn, std::function<void()> whenFinished)
{
    if (TurnIndicatorUI* banner = TurnIndicatorUI::Instance()) {
        banner->Show(isPlayerTurn, std::move(whenFinished));
        return;
    }
    if (whenFinished)
        StartRoutine(LaterRun(std::move(whenFinished)));
}

engine::Routine RPGBattlePresentation::LaterRun(std::function<void()> action)
{
    co_await engine::NextFrame{};
    if (action)
        action();
}

// Attacks -------------------------------------------------------------------------------------------

void RPGBattlePresentation::AnimateCharacterAttack(EntityGroup_RPG& attacker, EntityGroup_RPG* target, bool isPlayer)
{
    if (isPlayer) {
        StartRoutine(HeroAttack(&attacker, target));
        return;
    }
    CharacterInstanceWorld* view = EnemyViewOf(&attacker);
    if (!view || !view->figure) {
        spdlog::error("can't find CharacterInstanceWorld of {}", attacker.rpgInstanceID);
        StartRoutine(EnemyAttackWithoutFigure(&attacker));
        return;
    }
    view->OnCharacterAttack();
}

engine::Routine RPGBattlePresentation::HeroAttack(engine::Ref<EntityGroup_RPG> attacker,
                                                  engine::Ref<EntityGroup_RPG> target)
{
    if (CharacterInstancePortrait* portrait = PortraitOf(attacker.Get()))
        portrait->PlayAttackAnim();
    co_await engine::Seconds{heroHitDelay};
    if (!attacker)
        co_return;
    if (CharacterInstanceWorld* view = EnemyViewOf(target.Get()))
        view->ShowHit();
    if (RPGCamera* camera = RPGCamera::Instance())
        camera->ShakeCamera(0.1f);
    UnitSounds::PlayHeroAttack(attacker->characterObject());
    if (RPGGameManager* battle = RPGGameManager::Instance())
        battle->CharacterAttack_DealDamage(attacker->characterInstance());
    attacker->Hide_CalculatedDamage();
    co_await engine::Seconds{heroRecoverDelay};
    if (attacker)
        attacker->OnAnimationFinish(RPGGameQueueManager::QueueGroup::Attack);
}

void RPGBattlePresentation::AnimateCharacterSkill(EntityGroup_RPG& caster, bool shakeCam)
{
    StartRoutine(HeroSkill(&caster, shakeCam));
}

engine::Routine RPGBattlePresentation::HeroSkill(engine::Ref<EntityGroup_RPG> caster, bool shakeCam)
{
    if (CharacterInstancePortrait* portrait = PortraitOf(caster.Get()))
        portrait->PlayAttackAnim();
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

void RPGBattlePresentation::ShowSkillProc(EntityGroup_RPG&, EntityGroup_RPG& target)
{
    if (CharacterInstanceWorld* view = EnemyViewOf(&target))
        view->ShowHit();
    SFXManager::PlayAddressableSound(SoundType::IMPACT, "", true, 0);
}

void RPGBattlePresentation::ShowEffectNotices(EntityGroup_RPG& host, const std::vector<StatusEffectNotice>& notices)
{
    for (const auto& notice : notices)
        spdlog::debug("{} gains {}", host.rpgInstanceID, notice.displayName);
}

void RPGBattlePresentation::ShowPortraitVfx(EntityGroup_RPG& hero, const std::string& vfx)
{
    spdlog::debug("{} shows {}", hero.rpgInstanceID, vfx);
}

engine::Routine RPGBattlePresentation::EnemyAttackWithoutFigure(engine::Ref<EntityGroup_RPG> attacker)
{
    co_await engine::Seconds{0.5f};
    RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle || !attacker)
        co_return;
    CharacterInstance* unit = attacker->characterInstance();
    battle->CharacterAttack_DealDamage(unit);
    co_await engine::Seconds{0.3f};
    if (attacker)
        battle->CharacterAttack_Finished(attacker->characterInstance());
}

// Timer and end screens ----------------------------------------------------------------------------

void RPGBattlePresentation::ResetMatchTimer()
{
    if (auto* fill = matchTimerFill.Get())
        engine::ui::RectOf(*fill).SetAnchorMax({1, 1});
}

void RPGBattlePresentation::UpdateMatchTimer()
{
    auto* fill = matchTimerFill.Get();
    const auto* timer = HalvernCore::Match::TimerBasedMovementManager::Instance();
    if (!fill || !timer)
        return;
    const float left = timer->TurnRunning() ? std::clamp(timer->timerProgressRemaining(), 0.0f, 1.0f) : 1.0f;
    engine::ui::RectOf(*fill).SetAnchorMax({left, 1});
}

void RPGBattlePresentation::ShowVictorySplash()
{
    SFXManager::TriggerPlaylistClip(SoundType::BGM, AudioNames::BGM_WIN, AudioPlaylists::INGAME_PLAYLIST_BGM);
    VictorySequence* victory = VictorySequence::Instance();
    if (!victory) {
        OpenResultScreen(true);
        return;
    }
    const engine::Ref<RPGBattlePresentation> self(this);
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

void RPGBattlePresentation::OpenResultScreen(bool completed)
{
    RPGMissionResultCanvasManager* screen = RPGMissionResultCanvasManager::Instance();
    if (!screen) {
        spdlog::error("[RPGBattlePresentation] the battle scene has no result screen");
        return;
    }
    if (completed)
        screen->ShowMissionComplete();
    else
        screen->ShowMissionFailed();
}
