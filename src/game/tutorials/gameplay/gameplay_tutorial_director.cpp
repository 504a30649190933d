/*
 * Brings a battle tutorial to life and connects it to the battle scene. A loader or the level
 * starter loads the flow files and has a director made; the director announces itself in Awake,
 * and an enabled GameplayTutorialInitializer answers by handing over the scene's references. The
 * director then passes that data on to its maskers, fetcher and interface manager. The override
 * classes choose the board and tutorial through start hooks, and the level starter records a
 * lesson as done when it ends.
 */
#include "game/tutorials/gameplay/gameplay_tutorial_director.h"

#include "engine/assets/content.h"
#include "engine/audio/sound_system.h"
#include "engine/flow/template_library.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/backend/cloud_data_utility.h"
#include "game/board/match_grid_loader.h"
#include "game/board/timer_based_movement_action.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/tutorials/framework/simple_user_interface_manager.h"
#include "game/tutorials/gameplay/gameplay_instance_fetcher.h"
#include "game/tutorials/gameplay/gameplay_maskers.h"
#include "game/tutorials/scripted_sequence_progress.h"

#include <spdlog/spdlog.h>

namespace KTR::Tutorials {

namespace {

// Static state shared by all directors: the announcement event, and the director that woke last.
struct DirectorState {
    engine::Event<GameplayTutorialDirector&> instantiated;
    engine::Ref<GameplayTutorialDirector> current;
};

engine::Static<DirectorState> directors;

} // namespace

// An empty name or an already known template is skipped, so repeated calls are cheap. The name
// "intro" is read from flows/intro.json under the content root. Load errors are reported rather
// than thrown, so the caller carries on even if the template is still missing.
void EnsureFlowLoaded(const std::string& name)
{
    if (name.empty() || engine::flow::Templates().Find(name))
        return;
    const auto path = engine::assets::ContentRoot() / "flows" / (name + ".json");
    for (const std::string& error : engine::flow::Templates().LoadFile(path.string()))
        engine::ReportFault("tutorials", error);
}

engine::Event<GameplayTutorialDirector&>& GameplayTutorialDirector::OnInstantiated()
{
    return directors->instantiated;
}

GameplayTutorialDirector* GameplayTutorialDirector::Current()
{
    return directors->current.Get();
}

void GameplayTutorialDirector::Awake()
{
    // Set before the event is raised, so a listener that asks for Current() already gets this
    // director.
    directors->current = this;
    directors->instantiated.Raise(*this);
}

void GameplayTutorialDirector::OnDestroy()
{
    // However the tutorial ends (finished, the battle left half way), the move timer runs again.
    HalvernCore::Match::FlowdeckActions::TimerBasedMovementAction::IsPaused() = false;
    // and a mix the lesson set (music dimmed under its boxes) does not outlive it.
    if (auto* sound = engine::audio::SoundSystem::Find())
        sound->Mixer().Rest();
}

void GameplayTutorialDirector::Initialize(const GameplayTutorialDirectorInitData& data)
{
    // Stored before the parts are set up, so the director's own data is in place if one of them
    // throws.
    initData = data;
    gameplayVisualMasker->Initialize(GameplayVisualMaskerInitData(data));
    gameplayTouchMasker->Initialize(GameplayTouchMaskerInitData(data));
    // The fetcher keeps its first data. If the director is initialised again, the maskers and the
    // interface manager receive the new data but the fetcher does not.
    if (!gameplayInstanceFetcher->IsInitialized())
        gameplayInstanceFetcher->Initialize(GameplayInstanceFetcherInitData(data));
    simpleUserInterfaceManager->Initialize(SimpleUserInterfaceManagerInitData(data));
}

// Gathers the scene references into one record. A field left out here reaches the actions as an
// empty reference: without MatchGridTileSpawer, for instance, InsertTilesToSpawnQueue throws.
GameplayTutorialDirectorInitData GameplayTutorialInitializer::InitData() const
{
    GameplayTutorialDirectorInitData data;
    data.RpgCanvas = rpgCanvas;
    data.MainCanvas = mainCanvas;
    data.RpgGameManager = rpgGameManager;
    data.PlayerPartyDisplay = playerPartyDisplay;
    data.EnemyPartyDisplay = enemyPartyDisplay;
    data.AffinityChart = affinityChart;
    data.MatchGrid = matchGrid;
    data.MatchGridTouchHandlerSwipe = matchGridTouchHandlerSwipe;
    data.GridCamera = gridCamera;
    data.RpgCamera = rpgCamera;
    data.SystemCamera = systemCamera;
    data.MatchGridTileSpawer = matchGridTileSpawner;
    data.ManaPoolRect = manaPool;
    data.HintReceiver = hintReceiver;
    data.EnemyHpRoot = enemyHpRoot;
    data.EnemyAffinityRoot = enemyAffinityRoot;
    data.AutoToggle = autoToggle;
    data.PauseButton = pauseButton;
    return data;
}

void GameplayTutorialInitializer::HandleInitialization(GameplayTutorialDirector& director)
{
    director.Initialize(InitData());
}

// Must be enabled before a director wakes. The event is raised once, in Awake, and a listener
// added later is not told about a director that already exists.
void GameplayTutorialInitializer::OnEnable()
{
    GameplayTutorialDirector::OnInstantiated().Add(this, &GameplayTutorialInitializer::HandleInitialization);
}

void GameplayTutorialInitializer::OnDisable()
{
    GameplayTutorialDirector::OnInstantiated().Remove(this, &GameplayTutorialInitializer::HandleInitialization);
}

void GameplayTutorialLoader::Awake()
{
    SetTutorialDirectorTemplate(gameplayTutorialDirectorTemplate);
}

// The loader picks no tutorial by itself: without a listener on the hook, Start does nothing.
void GameplayTutorialLoader::Start()
{
    if (OnStartOverrideHook.HasListeners())
        OnStartOverrideHook.Raise(*this);
}

void GameplayTutorialLoader::LoadTutorial(const engine::flow::TemplateRef& tutorialTemplate)
{
    // An empty name means there is no tutorial for this battle, so the loader removes itself and
    // makes no director.
    if (tutorialTemplate.name.empty()) {
        Destroy();
        return;
    }
    // Both flows are loaded before the director is instantiated, so their templates can be found
    // by name when the new objects wake and when RunFsm starts.
    EnsureFlowLoaded(gameplayDirectorFlow);
    EnsureFlowLoaded(tutorialTemplate.name);
    engine::Node& made = engine::World::Current().Instantiate(gameplayTutorialDirectorTemplate);
    // The director may sit below the root of the instantiated template, so the children are
    // searched too. If there is none, nothing is run.
    if (auto* director = made.GetInChildren<GameplayTutorialDirector>(true))
        director->RunFsm(tutorialTemplate, nullptr);
}

// Looks up both loaders in the current world. This has to happen before OnEnable, which hooks only
// the loaders already found.
void GameplayTutorialOverride::Initialize()
{
    auto& world = engine::World::Current();
    matchGridLoader = world.FindObjectOfType<::MatchGridLoader>();
    gameplayTutorialLoader = world.FindObjectOfType<GameplayTutorialLoader>();
}

// Runs from the loader's start hook and gives it this object's grid data and tile bag.
void GameplayTutorialOverride::OverrideMatchGridLoader(::MatchGridLoader& loader)
{
    loader.InitComponents(gridData, tilebag);
}

void GameplayTutorialOverride::OverrideGameplayTutorialLoader(GameplayTutorialLoader& loader)
{
    loader.LoadTutorial(tutorialTemplate);
}

void GameplayTutorialOverride::OnEnable()
{
    // Each loader is hooked independently, so a scene with only one of them still gets that half
    // of the override.
    if (auto* loader = matchGridLoader.Get())
        loader->OnStartOverrideHook.Add(this, &GameplayTutorialOverride::OverrideMatchGridLoader);
    if (auto* loader = gameplayTutorialLoader.Get())
        loader->OnStartOverrideHook.Add(this, &GameplayTutorialOverride::OverrideGameplayTutorialLoader);
}

void GameplayTutorialOverride::OnDisable()
{
    // The references are tested again because a loader may have been destroyed since OnEnable.
    if (auto* loader = matchGridLoader.Get())
        loader->OnStartOverrideHook.Remove(this, &GameplayTutorialOverride::OverrideMatchGridLoader);
    if (auto* loader = gameplayTutorialLoader.Get())
        loader->OnStartOverrideHook.Remove(this, &GameplayTutorialOverride::OverrideGameplayTutorialLoader);
}

bool LevelTutorialStarter::IsDone(const TutorialData& tutorial)
{
    return ScriptedSequenceProgress::Of(RPGGameData::Instance().AccountData()).IsSkipped(tutorial.MasterId());
}

// The insert tells whether the id is new. A repeat returns early and causes no second save; a new
// id saves the whole progress, not just the added entry.
void LevelTutorialStarter::MarkDone(const TutorialData& tutorial)
{
    auto& progress = ScriptedSequenceProgress::Of(RPGGameData::Instance().AccountData());
    if (!progress.completed.insert(tutorial.MasterId()).second)
        return;
    HalvernCore::CloudDataUtility::CloudDataUtility::SaveCloud(progress.ToJSONString(),
                                                               AccountData::scriptedSequenceProgressKey, {}, {});
}

void LevelTutorialStarter::Start()
{
    const ::LevelData* level = RPGGameData::Instance().LevelData();
    // A level without tutorial data, or with a record of another kind, gives null and is treated
    // as having no tutorial.
    const auto* tutorial = level && level->TutorialData() ? level->TutorialData()->As<TutorialData>() : nullptr;
    // The null test must stay first, since IsDone dereferences the tutorial. The last test leaves
    // the battle alone when a director is already there, so two lessons do not run at once.
    if (!tutorial || !GlobalSettings::IsEnabled() || IsDone(*tutorial) || GameplayTutorialDirector::Current())
        return;
    EnsureFlowLoaded(gameplayDirectorFlow);
    EnsureFlowLoaded(tutorial->FsmTemplate().name);
    // The shared director template is replaced only if this tutorial names one; otherwise the one
    // set earlier stays in use.
    if (!tutorial->DirectorTemplate().empty())
        TutorialLoader::SetTutorialDirectorTemplate(tutorial->DirectorTemplate());
    // Definitions stay for the whole run, so the callback may keep the record itself.
    if (TutorialLoader::StartTutorial(tutorial->FsmTemplate(), [tutorial] { MarkDone(*tutorial); }))
        spdlog::info("[Tutorial] Playing {} in this battle", tutorial->MasterId());
}

} // namespace KTR::Tutorials
