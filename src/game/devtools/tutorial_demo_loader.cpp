/*
 * Plays a level's battle tutorial in a demo scene, and pages through cut-scene scenes for a
 * tester. The loader waits in a routine until the board's layout exists, then Init picks the
 * tutorial, loads its flows, makes the director and runs it. The viewer keeps _sceneID as the
 * place shown and lastScene as the one to unload. Its buttons update them and start a routine that
 * unloads, pauses and loads again, and presses during that routine are ignored.
 */
#include "game/devtools/tutorial_demo_loader.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/board/match_grid_loader.h"
#include "game/data/definitions/board_layout.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/gameplay/gameplay_tutorial_director.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace {

namespace T = KTR::Tutorials;

/// The tutorial the board's layout names, else the one of the level being played.
const T::TutorialData* DemoTutorial(const HalvernCore::Match::MatchGridEditorSavedLevelData& layout)
{
    // An asset of another type makes As give null, so the search falls through to the level's
    // tutorial instead of ending here.
    if (const auto* asset = layout.tutorialData.Get())
        if (const auto* tutorial = asset->As<T::TutorialData>())
            return tutorial;
    const ::LevelData* level = RPGGameData::Instance().LevelData();
    return level && level->TutorialData() ? level->TutorialData()->As<T::TutorialData>() : nullptr;
}

/// Seconds between unloading a cut-scene and loading the next.
constexpr float switchPause = 0.2f;

} // namespace

void TutorialDemoLoader::Start()
{
    waiting.Restart(this, WaitForLevelData());
}

engine::Routine TutorialDemoLoader::WaitForLevelData()
{
    // Init dereferences both the container and its layout without a check, so both are awaited
    // here, tested once a frame.
    while (!levelDataContainer || !levelDataContainer->LevelData())
        co_await engine::EndOfFrame{};
    Init();
}

void TutorialDemoLoader::Init()
{
    const T::TutorialData* tutorial = DemoTutorial(*levelDataContainer->LevelData());
    if (!tutorial) {
        // Opened on a level without a lesson, the demo is a plain battle.
        spdlog::warn("[TutorialDemo] The level has no battle tutorial: the battle plays without one");
        return;
    }
    // One branch is a temporary, so the expression yields a new string, and the const reference
    // keeps it alive to the end of Init.
    const std::string& directorTemplate =
        tutorial->DirectorTemplate().empty() ? std::string("GameplayTutorialDirector") : tutorial->DirectorTemplate();
    // Both flows are requested before the director exists, so they are there when RunFsm starts.
    T::EnsureFlowLoaded(T::gameplayDirectorFlow);
    T::EnsureFlowLoaded(tutorial->FsmTemplate().name);
    engine::Node& made = engine::World::Current().Instantiate(directorTemplate);
    auto* director = made.GetInChildren<T::GameplayTutorialDirector>(true);
    // A missing tutorial only warns, but a template without a director is a setup error and stops
    // here.
    if (!director)
        throw std::logic_error("the template \"" + directorTemplate + "\" makes no battle tutorial director");
    director->Initialize(sceneObjects);
    // A demo plays the lesson as often as it is opened: nothing is stored when it ends.
    director->RunFsm(tutorial->FsmTemplate(), nullptr);
    spdlog::info("[TutorialDemo] Playing {}", tutorial->MasterId());
}

// Cut-scene viewer -----------------------------------------------------------------------------

int CutscenesViewer::Clamped(float index) const
{
    // Taking at least 1 before subtracting keeps an empty list from wrapping the unsigned size.
    // With three scenes, 2.7 gives 2, 1.9 gives 1 and -1 gives 0. An empty list also gives 0,
    // which is no valid place, so callers that index test for emptiness first.
    const float last = static_cast<float>(std::max<std::size_t>(cutscenes.size(), 1) - 1);
    return static_cast<int>(std::trunc(std::clamp(index, 0.0f, last)));
}

std::string CutscenesViewer::Shown() const
{
    return cutscenes.empty() ? std::string() : cutscenes[static_cast<std::size_t>(Clamped(_sceneID))];
}

void CutscenesViewer::Start()
{
    if (cutscenes.empty())
        return;
    auto& world = engine::World::Current();
    _sceneID = static_cast<float>(Clamped(_sceneID));
    world.LoadScene(Shown(), engine::LoadMode::Additive);
    world.LoadScene(companionScene, engine::LoadMode::Additive);
    lastScene = Clamped(_sceneID);
}

void CutscenesViewer::NextCutscene()
{
    const int next = Clamped(_sceneID + 1);
    // At the end of the list the shown cut-scene stays as it is.
    if (next == Clamped(_sceneID) || switching.Running())
        return;
    // Set before the routine runs, so Shown() already names the new cut-scene during the pause.
    _sceneID = static_cast<float>(next);
    lastScene = next - 1;
    switching.Restart(this, SwitchTo(next));
}

void CutscenesViewer::PrevCutscene()
{
    const int previous = Clamped(_sceneID - 1);
    if (previous == Clamped(_sceneID) || switching.Running())
        return;
    _sceneID = static_cast<float>(previous);
    lastScene = previous + 1;
    switching.Restart(this, SwitchTo(previous));
}

void CutscenesViewer::RestartCutscene()
{
    if (cutscenes.empty() || switching.Running())
        return;
    switching.Restart(this, Reload());
}

engine::Routine CutscenesViewer::SwitchTo(int index)
{
    auto& world = engine::World::Current();
    // lastScene is a public field, so it is brought into range before it indexes the list.
    lastScene = Clamped(static_cast<float>(lastScene));
    if (lastScene != index) {
        world.UnloadScene(cutscenes[static_cast<std::size_t>(lastScene)]);
        world.UnloadScene(companionScene);
    }
    co_await engine::RealSeconds{switchPause};
    world.LoadScene(cutscenes[static_cast<std::size_t>(index)], engine::LoadMode::Additive);
    world.LoadSceneAsync(companionScene, engine::LoadMode::Additive);
}

engine::Routine CutscenesViewer::Reload()
{
    auto& world = engine::World::Current();
    // The name is copied before the pause, so the scene loaded is the one unloaded even if
    // _sceneID changes meanwhile.
    const std::string shown = Shown();
    world.UnloadScene(shown);
    world.UnloadScene(companionScene);
    co_await engine::RealSeconds{switchPause};
    world.LoadScene(shown, engine::LoadMode::Additive);
    world.LoadSceneAsync(companionScene, engine::LoadMode::Additive);
}
