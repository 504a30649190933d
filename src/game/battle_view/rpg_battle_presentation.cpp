#include "game/battle_view/rpg_battle_presentation.h"

#include "engine/animation/figure.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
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
#include "game/battle_view/fx/character_instance_fx_pref.h"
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
#include "game/battle_view/stage/environment_manager.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/battle_view/stage/rpg_camera_handler.h"
#include "game/battle_view/stage/victory_sequence.h"
#include "game/battle_view/stage/wave_transition_handler.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/character_instance_weapons.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/unit_sounds.h"
#include "game/board/timer_based_movement.h"
#include "game/core/audio/sfx_manager.h"
#include "game/core/audio/sound_type.h"
#include "game/data/definitions/character_object.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>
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
        if (auto* hud = view.hud.Get())
            hud->Destroy();
        if (auto* marker = view.lootMarker.Get())
            marker->Destroy();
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
        UnitView view;
        view.group = group;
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
            AddHeroWidgets(view, *unit);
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
        // Authored enemies carry no gear: each holds its own default weapon.
        if (auto* weapons = model.Get<CharacterInstanceWeapons>(); weapons && unit->characterObject())
            weapons->TrySpawn_Weapon("", *unit->characterObject());
        UnitView view;
        view.group = group;
        view.model = &model;
        AddEnemyHud(view, *unit);
        views.push_back(std::move(view));
    }
}

void RPGBattlePresentation::AddEnemyHud(UnitView& view, CharacterInstance& unit)
{
    // The level's boss shows its widgets in the boss panel instead of over its head.
    if (BossHpCountdownManager* boss = BossHpCountdownManager::Instance(); boss && unit.isEnemyBoss) {
        boss->Initialize(unit);
        return;
    }
    engine::Node* root = enemyHudRoot.Get();
    if (!root)
        return;
    engine::Node& hud = engine::World::Current().Instantiate(enemyHudTemplate, root);
    hud.SetName("Hud_" + view.group->rpgInstanceID);
    if (auto* widgets = hud.Get<UnitHud>()) {
        engine::Node* anchor = view.model ? view.model->Find("UIAnchor") : nullptr;
        widgets->Bind(unit, anchor ? anchor : view.model.Get(), view.group.Get());
    }
    view.hud = &hud;
}

void RPGBattlePresentation::AddHeroWidgets(UnitView& view, CharacterInstance& unit)
{
    engine::Node* portrait = view.portrait.Get();
    auto& world = engine::World::Current();
    if (engine::Node* parent = portrait->Find("DamageCalcParent")) {
        engine::Node& bubble = world.Instantiate(damageBubbleTemplate, parent);
        bubble.SetActive(false);
        view.bubble = bubble.Get<DamageUICalc>();
    }
    if (engine::Node* parent = portrait->Find("EffectGroupParent")) {
        engine::Node& hud = world.Instantiate(heroHudTemplate, parent);
        if (auto* widgets = hud.Get<UnitHud>())
            widgets->Bind(unit, parent, view.group.Get());
        view.hud = &hud;
    }
    if (ParticleWorldManager* particles = ParticleWorldManager::Instance())
        particles->SetHeroTarget(unit, *portrait, view.bubble.Get());
    // The portrait's ready glow follows the group's word on the hero's skill.
    if (auto* face = portrait->Get<CharacterInstancePortrait>(); face && view.group) {
        view.group->onSkillReadyChanged.Add(face, [face](bool ready) {
            if (ready)
                face->OnSkillReady();
            else
                face->OnSkillDepleted();
        });
        if (const auto* hero = dynamic_cast<const EntityGroup_Player*>(view.group.Get());
            hero && hero->isSkillShownReady())
            face->OnSkillReady();
    }
}

UnitHud* RPGBattlePresentation::HudOf(const EntityGroup_RPG* group) const
{
    const UnitView* view = ViewOf(group);
    engine::Node* hud = view ? view->hud.Get() : nullptr;
    if (hud)
        return hud->Get<UnitHud>();
    const BossHpCountdownManager* boss = BossHpCountdownManager::Instance();
    if (boss && group && boss->characterInstance() && boss->characterInstance() == group->characterInstance())
        return boss->hud.Get();
    return nullptr;
}

engine::Node* RPGBattlePresentation::NumberAnchorOf(const UnitView& view, bool hero) const
{
    if (hero) {
        engine::Node* portrait = view.portrait.Get();
        engine::Node* anchor = portrait ? portrait->Find("DamageNumberParent") : nullptr;
        return anchor ? anchor : portrait;
    }
    engine::Node* model = view.model.Get();
    engine::Node* anchor = model ? model->Find("UIAnchor") : nullptr;
    return anchor ? anchor : model;
}

void RPGBattlePresentation::SyncEffectIcons()
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle || !battle->_statusHandler)
        return;
    for (UnitView& view : views) {
        UnitHud* hud = HudOf(view.group.Get());
        CharacterInstance* unit = view.group ? view.group->characterInstance() : nullptr;
        if (!hud || !hud->effects || !unit)
            continue;
        // Icons line up in order of application.
        auto live = battle->statusHandler().GetAllEffectsOn(unit);
        std::ranges::stable_sort(live, {}, [](const auto& effect) { return effect->globalEffectOrder(); });
        std::vector<int> ids;
        for (const auto& effect : live)
            if (effect && !effect->hasExpired() && !effect->data().displaySprite.key.empty())
                ids.push_back(effect->instanceID());
        if (ids == view.shownEffects)
            continue;
        view.shownEffects = ids;
        std::vector<engine::Ref<DisplayedStatusEffect>> shown;
        for (const auto& effect : live)
            if (std::ranges::find(ids, effect->instanceID()) != ids.end())
                shown.emplace_back(effect.get());
        hud->effects->SetEffects(std::move(shown));
    }
}

void RPGBattlePresentation::OnEnemyWaveSpawned(int /*waveIndex*/)
{
    SyncViews();
}

void RPGBattlePresentation::Update()
{
    SyncViews();
    SyncEffectIcons();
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
    CharacterInstance* unit = caster ? caster->characterInstance() : nullptr;
    if (CharacterInstancePortrait* portrait = PortraitOf(caster.Get()))
        portrait->PlayAttackAnim();
    if (SkillNameUIManager* banners = skillBanners.Get(); banners && unit)
        banners->SpawnNewSkill(*unit, true);
    // The cut-scene holds the queue; its callback runs once, also when another replaces it.
    SkillCutSceneManager* cutscene = SkillCutSceneManager::Instance();
    const CharacterObject* object = unit ? unit->characterObject() : nullptr;
    if (cutscene && object) {
        auto finished = std::make_shared<bool>(false);
        cutscene->StartCutScene(*object, unit->characterInstanceRank, [finished] { *finished = true; });
        while (!*finished)
            co_await engine::NextFrame{};
    }
    if (!caster)
        co_return;
    // The cast gathers over the hero's portrait; the skill lands as it fades.
    engine::Node* portraitNode = ViewOf(caster.Get()) ? ViewOf(caster.Get())->portrait.Get() : nullptr;
    ParticleWorldManager* particles = ParticleWorldManager::Instance();
    if (particles && portraitNode)
        particles->SpawnParticle(skillCastEffect, portraitNode->Position(), ParticleWorldManager::CameraType::SystemUI);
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
    CharacterInstance* unit = target.characterInstance();
    ParticleWorldManager* particles = ParticleWorldManager::Instance();
    if (CharacterInstanceWorld* view = EnemyViewOf(&target)) {
        view->ShowHit();
        if (particles && unit) {
            const std::string element = boost::describe::enum_to_string(unit->element(), "Generic");
            particles->SpawnParticle(hitEffectPrefix + element, view->hitFXPosition(),
                                     ParticleWorldManager::CameraType::World);
        }
    } else if (const UnitView* view = ViewOf(&target); view && view->portrait && particles) {
        // A skill on a hero (a heal, a buff) sparkles on its portrait.
        particles->SpawnParticle(skillProcEffect, view->portrait->Position(),
                                 ParticleWorldManager::CameraType::SystemUI);
    }
    SFXManager::PlayAddressableSound(SoundType::IMPACT, "", true, 0);
}

void RPGBattlePresentation::ShowEffectNotices(EntityGroup_RPG& host, const std::vector<StatusEffectNotice>& notices)
{
    UnitHud* hud = HudOf(&host);
    if (!hud || !hud->message)
        return;
    // Messages show in white over the unit, one a second; an icon without a message still shows
    // in the unit's row of status icons.
    for (const auto& notice : notices)
        if (notice.showMessage && !notice.displayName.empty())
            hud->message->AddEventUIData(
                StatusEventUIData(notice.displayName, notice.displaySprite, engine::Color::White(), true));
    hud->message->ExecuteEventUIData();
    SyncEffectIcons();
}

void RPGBattlePresentation::ShowPortraitVfx(EntityGroup_RPG& hero, const std::string& vfx)
{
    const UnitView* view = ViewOf(&hero);
    engine::Node* portrait = view ? view->portrait.Get() : nullptr;
    ParticleWorldManager* particles = ParticleWorldManager::Instance();
    engine::Pool* pool = particles ? particles->spawnPool.Get() : nullptr;
    if (!portrait || !pool || vfx.empty())
        return;
    engine::Node* parent = portrait->Find("ParticleVfxParent");
    engine::Node& effect = pool->Spawn(vfx, parent ? parent : portrait);
    effect.SetLocalPosition({0, 0, 0});
    const engine::Ref<engine::Pool> owner(pool);
    const engine::Ref<engine::Node> spawned(&effect);
    const auto giveBack = [owner, spawned] {
        if (owner && spawned)
            owner->Despawn(*spawned);
    };
    if (auto* fx = effect.Get<CharacterInstanceFxPref>())
        fx->Init(giveBack);
    else
        StartRoutine(LaterRun(giveBack));
}

void RPGBattlePresentation::ShowDamageNumber(EntityGroup_RPG& host, int amount, DamageType type)
{
    const UnitView* view = ViewOf(&host);
    NumberUIManager* numbers = NumberUIManager::Instance();
    if (!view || !numbers)
        return;
    const bool hero = host.isPlayerGroup();
    if (engine::Node* anchor = NumberAnchorOf(*view, hero))
        numbers->ShowDamage(type, amount, anchor, hero);
}

void RPGBattlePresentation::ShowHealingNumber(EntityGroup_RPG& host, int amount)
{
    const UnitView* view = ViewOf(&host);
    NumberUIManager* numbers = NumberUIManager::Instance();
    if (!view || !numbers)
        return;
    const bool hero = host.isPlayerGroup();
    if (engine::Node* anchor = NumberAnchorOf(*view, hero))
        numbers->ShowHealing(amount, anchor, hero);
}

void RPGBattlePresentation::ShowLoot(EntityGroup_RPG& enemy)
{
    auto found = std::ranges::find_if(views, [&](const UnitView& v) { return v.group.Get() == &enemy; });
    UnitView* view = found != views.end() ? &*found : nullptr;
    engine::Node* root = enemyHudRoot.Get();
    if (!view || !root || view->lootMarker)
        return;
    engine::Node& marker = engine::World::Current().Instantiate(lootMarkerTemplate, root);
    marker.SetName("Loot_" + enemy.rpgInstanceID);
    if (auto* follower = marker.Get<WorldBasedUIObject>()) {
        engine::Node* anchor = view->model ? view->model->Find("UIAnchor") : nullptr;
        follower->MatchToWorldTransform(anchor ? anchor : view->model.Get());
    }
    if (auto* loot = marker.Get<LootItem3D>())
        loot->Show();
    view->lootMarker = &marker;
}

void RPGBattlePresentation::ShowPredictedDamage(EntityGroup_RPG& hero, int value)
{
    const UnitView* view = ViewOf(&hero);
    DamageUICalc* bubble = view ? view->bubble.Get() : nullptr;
    if (!bubble)
        return;
    bubble->Node().SetActive(true);
    bubble->UpdatNextValue(value);
}

void RPGBattlePresentation::HidePredictedDamage(EntityGroup_RPG& hero)
{
    const UnitView* view = ViewOf(&hero);
    if (DamageUICalc* bubble = view ? view->bubble.Get() : nullptr; bubble && bubble->Node().ActiveSelf()) {
        bubble->Hide();
        // The next turn's prediction counts up from nothing.
        bubble->ResetValues();
    }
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
    if (auto* timer = matchTimer.Get())
        timer->ResetTimer();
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
