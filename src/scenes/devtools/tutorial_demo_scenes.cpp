/*
 * Registers three demo scenes and puts two of them, the lesson picker and the cut-scene viewer,
 * into the debug console's options. The third is reached from the picker: choosing a lesson stores
 * the party and level in the shared hub, then loads the demo battle by name. That battle reuses
 * the registered battle scene's builder and swaps how its tutorial starts. The viewer steps
 * through cut-scenes that are scenes of their own, so closing it has to unload them as well.
 */
#include "scenes/devtools/tutorial_demo_scenes.h"

#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/board/match_grid_loader.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/party_save_data.h"
#include "game/devtools/debug_console.h"
#include "game/devtools/debug_options_panel.h"
#include "game/devtools/tutorial_demo_loader.h"
#include "game/heroes/loaded_party.h"
#include "game/shell/scene_transition.h"
#include "game/tutorials/gameplay/gameplay_tutorial_director.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/tutorials/sequence_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;

constexpr const char* pickerScene = "TutorialDemo";
constexpr const char* demoBattleScene = "TutorialDemoBattle";
constexpr const char* viewerScene = "CutscenesViewer";
constexpr const char* battleScene = "RPGCombatScene_Zel";
constexpr const char* cutscenePlayerScene = "AnimatedCutscenePlayer";
constexpr std::string_view events = "tutorialdemo";
// Over the debug options they are opened from, and over the cut-scenes the viewer shows.
constexpr int demoOrder = 67;

/// The levels whose battle teaches a lesson, in the order of their definitions.
std::vector<const ::LevelData*> LessonLevels()
{
    // The pointers are borrowed from the loaded definitions, and the picker's buttons keep them,
    // so the definitions must outlive the picker scene.
    std::vector<const ::LevelData*> levels;
    for (const ::LevelData* level : GameDefinitions::Set().All<::LevelData>())
        if (level->TutorialData())
            levels.push_back(level);
    return levels;
}

/// Plays `level`'s battle with the player's selected party, its lesson started by the demo loader.
void StartLessonBattle(const ::LevelData& level)
{
    auto& hub = RPGGameData::Instance();
    auto& account = hub.AccountData();
    // With no selected party saved, the hub keeps whatever active party it already had and the
    // battle still loads.
    if (auto saved = account.partySaveData.CurrentSelectedParty())
        hub.SetActivePlayerParty(
            std::shared_ptr<const PartyObject>(LoadedParty::FromSaved(*saved, account).ToPartyObject()));
    // The load below is given only a scene name, so party, level and the cleared reward must all
    // be in the hub before it is requested.
    hub.SetLevelData(&level);
    // A demo battle grants nothing.
    hub.rewardID.clear();
    SceneTransition::LoadScene(demoBattleScene, engine::LoadMode::Single, 0.5f);
}

void BuildPicker(engine::Scene& scene)
{
    // Definitions have to be loaded before LessonLevels() reads them.
    GameDefinitions::Load();
    Node& canvas = kit::ScreenCanvas(scene, "TutorialDemoCanvas", demoOrder);
    const auto levels = LessonLevels();
    // Each lesson adds 156 to a base of 340: three lessons give 808. An empty list counts as one
    // row, giving 496, which leaves space for the "NoLessons" label.
    const float height = 340 + 156 * static_cast<float>(std::max<std::size_t>(levels.size(), 1));
    Node& content = kit::Dialog(canvas, "TutorialDemoDialog", "Battle lessons", {880, height});
    // The returned node is the inner content. The close button goes on its parent, where it can be
    // placed against the top right corner instead of joining the lesson entries.
    Node& dialog = *content.Parent();
    auto& close = kit::IconButton(dialog, "CloseButton", "close", events, 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});
    kit::UnloadsScene(close, pickerScene);

    auto& intro = kit::Label(content, "Intro", "Each battle plays its lesson from the start, done or not.",
                             kit::TextStyle::Small);
    intro.SetShrinkToFit(true, theme::size::least);
    kit::PreferSize(intro.Node(), {760, 100});
    for (const ::LevelData* level : levels) {
        auto& button = kit::Button(content, "Lesson_" + level->MasterId(), level->Title(), events,
                                   kit::ButtonStyle::Secondary, {700, 132});
        // Captures the pointer by value, so each button keeps its own level after the loop
        // variable is gone.
        button.onClick.Add(&button, [level] { StartLessonBattle(*level); });
    }
    if (levels.empty())
        kit::Label(content, "NoLessons", "No level teaches a lesson.", kit::TextStyle::Body);
}

/// The battle scene with its tutorial start replaced: the demo loader plays the level's lesson.
void BuildDemoBattle(engine::Scene& scene)
{
    // The lookup runs when the demo is built, not when it is registered, so the battle scene may
    // be registered later than this one.
    const engine::SceneBuilder* battle = engine::FindSceneBuilder(battleScene);
    if (!battle)
        throw std::logic_error("no battle scene is registered");
    (*battle)(scene);
    Node* tutorials = scene.Find("GameplayTutorials");
    // A missing node and a missing component both end as null here and raise the same error below.
    auto* refs = tutorials ? tutorials->Get<KTR::Tutorials::GameplayTutorialInitializer>() : nullptr;
    if (!refs)
        throw std::logic_error("the battle scene has no tutorial references");
    // The normal start (the player's record, the tutorial switch) stays out of the demo.
    tutorials->SetActive(false);

    auto& loader = scene.AddRoot("TutorialDemoLoader").Add<TutorialDemoLoader>();
    // The board is optional, unlike the tutorial references: without it the loader simply keeps
    // its default container.
    if (Node* board = scene.Find("MatchGridManager"))
        loader.levelDataContainer = board->GetInChildren<HalvernCore::Match::MatchGridLevelDataContainer>(true);
    loader.sceneObjects = refs->InitData();
}

/// Shows the viewer's cut-scene by name.
class CutsceneNameLabel : public engine::Component {
public:
    engine::Ref<CutscenesViewer> viewer;
    engine::Ref<ui::Text> label;

protected:
    void Update() override
    {
        // Both references are assigned after the component is added, hence the check. The name is
        // polled on every update, so stepping needs no notification to this label.
        if (viewer && label)
            label->SetText(viewer->Shown());
    }
};

void BuildViewer(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "CutscenesViewerCanvas", demoOrder);
    auto& viewer = canvas.Add<CutscenesViewer>();
    viewer.cutscenes.assign(cutsceneScenes.begin(), cutsceneScenes.end());
    viewer.companionScene = cutscenePlayerScene;

    Node& bar = kit::Panel(canvas, "CutscenesViewerBar", {1000, 300}, kit::PanelStyle::Well);
    // Under the cut-scene player's skip button.
    ui::RectOf(bar).Place({0.5f, 1}, {1000, 300}, {0, -190}, {0.5f, 1});
    auto& name = kit::Label(bar, "CutsceneName", "", kit::TextStyle::Header);
    ui::RectOf(name.Node()).Place({0.5f, 1}, {760, 90}, {-40, -16}, {0.5f, 1});
    name.SetShrinkToFit(true, theme::size::least);
    auto& label = canvas.Add<CutsceneNameLabel>();
    label.viewer = &viewer;
    label.label = &name;
    auto& close = kit::IconButton(bar, "CloseButton", "close", events, 96);
    ui::RectOf(close.Node()).Place({1, 1}, {96, 96}, {-16, -12}, {1, 1});
    // The cut-scene and its player are separate scenes and would stay loaded if only the viewer
    // closed. The viewer's own scene goes last because the viewer supplies the cut-scene's name.
    close.onClick.Add(&viewer, [&viewer] {
        auto& world = engine::World::Current();
        world.UnloadScene(viewer.Shown());
        world.UnloadScene(cutscenePlayerScene);
        world.UnloadScene(viewerScene);
    });

    Node& row = kit::Row(bar, "Buttons", 20);
    ui::RectOf(row).Place({0.5f, 0}, {960, 120}, {0, 30}, {0.5f, 0});
    // Each text serves as both node name and caption, paired with the viewer method its button
    // runs.
    const std::pair<const char*, void (CutscenesViewer::*)()> buttons[] = {
        {"Prev Cutscene", &CutscenesViewer::PrevCutscene},
        {"Restart Cutscene", &CutscenesViewer::RestartCutscene},
        {"Next Cutscene", &CutscenesViewer::NextCutscene},
    };
    for (const auto& [text, step] : buttons) {
        auto& button = kit::Button(row, text, text, events, kit::ButtonStyle::Secondary, {300, 110});
        // The method pointer is copied into the handler because the table is local to this
        // function; the viewer is held by reference and lives in the same scene as the button.
        button.onClick.Add(&viewer, [&viewer, step] { (viewer.*step)(); });
    }
}

} // namespace

void RegisterTutorialDemoScenes()
{
    engine::RegisterScene(pickerScene, BuildPicker);
    engine::RegisterScene(demoBattleScene, BuildDemoBattle);
    engine::RegisterScene(viewerScene, BuildViewer);
    // Makes a click handler for a scene name. The name is kept as a bare pointer, so it must refer
    // to a lasting string such as the constants above.
    auto open = [](const char* name) {
        return [name] {
            auto& world = engine::World::Current();
            // Additive loading would otherwise put a second copy on top when the button is pressed
            // again.
            if (world.FindScene(name) == nullptr)
                world.LoadScene(name, engine::LoadMode::Additive);
        };
    };
    // The cut-scenes play under the menus' canvases: the debug options close to show them.
    auto openViewer = [open] {
        auto& world = engine::World::Current();
        if (world.FindScene(DebugOptionsPanel::SCENE_NAME))
            world.UnloadScene(DebugOptionsPanel::SCENE_NAME);
        // Builds the handler and runs it at once, so the viewer gets the same already-loaded
        // check.
        open(viewerScene)();
    };
    // Beside the core library's demos, under the same heading.
    DebugConsole::AddOptions({"Tutorial demo scenes",
                              {DebugOption::Button("TutorialDemo", "Demo scenes", open(pickerScene)),
                               DebugOption::Button("CutscenesViewer", "Demo scenes", openViewer)}});
}

} // namespace scenes
