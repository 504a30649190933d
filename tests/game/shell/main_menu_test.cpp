/*
 * Builds the shell's screens from bare nodes and checks how they react to clicks, stored state and
 * time. ShellScreens gives each test its own data folder and world; Hub adds a menu with two tabs,
 * and Lobby adds a party and its leader's figure. Screens are wired by setting their fields,
 * mostly before the first tick, and then driven by direct calls, raised button events or ticks.
 * Player data, initial panels, hooks and default tabs are static, so tests set them before the
 * screen that reads them exists. The fault count is checked once the world is gone.
 */
#include "engine/device/preferences.h"
#include "engine/scene/fault.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/battle_view/expression_controller.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_party_data.h"
#include "game/shell/base_scene_canvas.h"
#include "game/shell/battle_handler.h"
#include "game/shell/header_prefab_canvas.h"
#include "game/shell/lobby_arena_panel.h"
#include "game/shell/lobby_base_canvas.h"
#include "game/shell/lobby_character_spawner.h"
#include "game/shell/lobby_console.h"
#include "game/shell/lobby_environment_controller.h"
#include "game/shell/main_menu_canvas.h"
#include "game/shell/main_menu_scene_prefab.h"
#include "game/shell/rotate_character.h"
#include "game/shell/settings_panel.h"
#include "game/social/friends_api.h"
#include "game/store/research_center_handler.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>

namespace {

class ShellScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        std::filesystem::remove_all(folder);
        // The data path is set before the world is made, so whatever the world's components read
        // or write goes to this test's empty folder.
        engine::SetDataPath(folder);
        world.emplace();
    }
    void TearDown() override
    {
        // The world goes first: nothing in it can write to the folder after its removal, and
        // faults raised while it is torn down are still in the count read below.
        world.reset();
        std::filesystem::remove_all(folder);
        EXPECT_EQ(engine::FaultCount(), 0);
    }
    void Run(float seconds)
    {
        // Steps in whole ticks until the time is reached, so a run is rounded to frames: Run(0.1f)
        // makes about six ticks.
        for (float t = 0; t < seconds; t += 1.0f / 60)
            world->Tick(1.0f / 60);
    }

    /// A header and a lobby canvas whose every panel is an empty node, named as the switch tables name them.
    struct LobbyPanels {
        engine::Node& header;
        LobbyBaseCanvas& lobby;
        // Each name is paired with the address of the lobby's own field, so a test can go through
        // the panels by name and still see the node the canvas is using.
        std::vector<std::pair<std::string, engine::Ref<engine::Node>*>> panels;
    };
    LobbyPanels LobbyWithPanels()
    {
        engine::Node& header = world->CreateNode("Header");
        header.Add<HeaderPrefabCanvas>();
        engine::Node& root = world->CreateNode("Lobby");
        auto& lobby = root.Add<LobbyBaseCanvas>();
        LobbyPanels made{header,
                         lobby,
                         {{"base", &lobby.basePanel},
                          {"baseHeader", &lobby.basePanelHeader},
                          {"lobby", &lobby.lobbyPanel},
                          {"challenges", &lobby.challengesPanel},
                          {"command", &lobby.commandCenterPanel},
                          {"training", &lobby.trainingCenterPanel},
                          {"research", &lobby.researchcenterPanel},
                          {"arena", &lobby.arenaPanel},
                          {"environment", &lobby.lobbyEnvironment}}};
        // Writes through the stored addresses, which fills the canvas's fields with new children.
        // The canvas was added before, but the fields are set before the world ticks.
        for (auto& [name, field] : made.panels)
            *field = &root.AddChild(name);
        return made;
    }

    // A folder of its own: the suite runs its tests side by side.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("tavorin-shell-screens-{}", std::random_device{}());
    // Optional, so that SetUp decides when the world starts and TearDown can end it before the
    // folder is removed.
    std::optional<engine::World> world;
};

// A menu with two tabs and a header. Both tabs use the same root template and the same parent
// node, so the child count of `tabs` is the number of tab roots alive at that moment.
struct Hub : ShellScreens {
    MainMenuCanvas* hub = nullptr;
    HeaderPrefabCanvas* header = nullptr;
    engine::Node* tabs = nullptr;
    engine::Node* sideBar = nullptr;
    engine::Node* profile = nullptr;
    engine::Node* currencies = nullptr;

    void SetUp() override
    {
        ShellScreens::SetUp();
        engine::RegisterTemplate("TestTabRoot", [](engine::Node& root) { root.Add<MainMenuScenePrefab>(); });
        engine::Node& headerNode = world->CreateNode("Header");
        header = &headerNode.Add<HeaderPrefabCanvas>();
        sideBar = &headerNode.AddChild("SideBar");
        header->_rightSideBar = sideBar;
        profile = &headerNode.AddChild("Profile");
        header->_profileDisplaySimple = profile;
        currencies = &headerNode.AddChild("Currencies");
        engine::ui::RectOf(*currencies);
        header->_currencyDisplayGroup = &currencies->Add<CurrencyDisplayGroup>();

        engine::Node& canvas = world->CreateNode("Menu");
        tabs = &canvas.AddChild("Tabs");
        hub = &canvas.Add<MainMenuCanvas>();
        hub->fadeInOutAnimator = &canvas.AddChild("Fade").Add<engine::ui::CanvasGroup>();
        // A tab needs two entries: sceneList finds its data by button name, and sceneList_NMS
        // leads from a navigation state to that name. A state without an entry has no tab to open.
        for (auto [key, state] : {std::pair{"LobbyButton", NavigationMenuState::Lobby},
                                  std::pair{"BattleButton", NavigationMenuState::Battle}}) {
            hub->sceneList[key]._parent = tabs;
            hub->sceneList[key].scenePrefab = "TestTabRoot";
            hub->sceneList_NMS.push_back({state, key});
        }
        Run(0.1f);
    }
    int Roots() const { return tabs->ChildCount(); }
};

TEST_F(Hub, OpeningKeepsExactlyOneRootAndIgnoresClicksWhileLoading)
{
    // The stored state has no tab here, nor has "BaseButton": the menu opens the first tab it has.
    RPGGameData::Instance().navigationMenuState = NavigationMenuState::LevelSelect;
    hub->InitNavigation();
    EXPECT_EQ(RPGGameData::Instance().navigationMenuState, NavigationMenuState::Lobby);
    // Two seconds are enough for the load and the fade. The fade's alpha of 0 below shows that the
    // cover is gone again, not just that the tab is in place.
    Run(2);
    ASSERT_EQ(Roots(), 1);
    EXPECT_TRUE(hub->sceneList["LobbyButton"].isLoaded);
    EXPECT_TRUE(sideBar->ActiveSelf());
    EXPECT_TRUE(profile->ActiveSelf());
    EXPECT_EQ(engine::ui::RectOf(*currencies).AnchoredPosition(), glm::vec2(193.41f, -13.54f));
    EXPECT_FLOAT_EQ(hub->fadeInOutAnimator->Alpha(), 0);

    hub->OnNamedButtonClick("BattleButton");
    EXPECT_TRUE(hub->IsTabLoading());
    // No tick has passed since the Battle click, so its load is still running. This click is
    // dropped rather than queued: after the run below the open tab is still Battle.
    hub->OnNamedButtonClick("LobbyButton");
    EXPECT_EQ(RPGGameData::Instance().navigationMenuState, NavigationMenuState::Battle) << "ignored while loading";
    Run(1);
    ASSERT_EQ(Roots(), 1);
    EXPECT_FALSE(hub->sceneList["LobbyButton"].isLoaded);
    EXPECT_FALSE(sideBar->ActiveSelf()) << "the battle page hides the side bars";
    EXPECT_FALSE(profile->ActiveSelf()) << "and the player's card, the currencies taking its place";
    EXPECT_EQ(engine::ui::RectOf(*currencies).AnchoredPosition(), glm::vec2(45, -13.54f));
    // Kept to compare addresses later: an equal child count alone would not tell a kept root from
    // one that was replaced.
    engine::Node* battleRoot = hub->sceneList["BattleButton"].sceneObj.Get();

    // Reselecting the open tab keeps its root rather than orphaning it under a second one.
    hub->OnNamedButtonClick("BattleButton");
    Run(1);
    EXPECT_EQ(Roots(), 1);
    EXPECT_EQ(hub->sceneList["BattleButton"].sceneObj.Get(), battleRoot);

    hub->OnNamedButtonClick("NotATab");
    EXPECT_FALSE(hub->IsTabLoading());

    // The load has ended for whoever hears that it finished: a click made then opens its tab.
    std::vector<bool> loadingWhenFinished;
    hub->OnLoadTabFinished.Add(hub, [this, &loadingWhenFinished] {
        loadingWhenFinished.push_back(hub->IsTabLoading());
        // Only the first finish clicks again, otherwise the listener would keep starting loads.
        // The Battle click below gives the first entry and the Lobby click made here gives the
        // second, so two entries are expected.
        if (loadingWhenFinished.size() == 1)
            hub->OnNamedButtonClick("LobbyButton");
    });
    hub->OnNamedButtonClick("BattleButton");
    Run(2);
    EXPECT_EQ(loadingWhenFinished, (std::vector<bool>{false, false}));
    EXPECT_EQ(RPGGameData::Instance().navigationMenuState, NavigationMenuState::Lobby);
    EXPECT_TRUE(hub->sceneList["LobbyButton"].isLoaded);
}

struct Lobby : ShellScreens {
    engine::Node* container = nullptr;
    LobbyCharacterSpawner* spawner = nullptr;

    // Makes the player own one character, a Hero_Aster with the id "leader", and saves one party
    // with the given slots. Slots hold such ids, not character names, and may be blank or name a
    // character that is not owned.
    void GiveParty(std::vector<std::string> slots)
    {
        auto& account = RPGGameData::Instance().AccountData();
        account.inventorySaveData.ownedCharacters.AddNewCharacter(
            {std::make_shared<SaveableCharacterData>("Hero_Aster", 0, 1, 0, "leader")});
        auto party = std::make_shared<SaveablePartyData>(0, "Party");
        party->saveableCharacters.idList = std::move(slots);
        account.partySaveData.savedParties = {party};
        // The index is set after the list it points into has been replaced; 0 is its only entry.
        account.partySaveData.SetCurrentPartyIndex(0);
    }
    // Builds the spawner and lets it start. A party has to be given before this call to be shown
    // by it; one given later appears only after SetLobbyCharacterSprite.
    void Spawn()
    {
        engine::Node& root = world->CreateNode("Lobby");
        engine::ui::RectOf(root);
        container = &root.AddChild("Container");
        engine::ui::RectOf(*container);
        spawner = &root.Add<LobbyCharacterSpawner>();
        spawner->characterSpineContainer = container;
        Run(0.1f);
    }
};

TEST_F(Lobby, TheLeaderIsTheFirstOwnedHeroAndACallReplacesIt)
{
    // The slots are tried in order: the blank one is passed over, "not-owned" matches no owned
    // character, and the third gives Hero_Aster.
    GiveParty({" ", "not-owned", "leader"});
    Spawn();
    ASSERT_EQ(container->ChildCount(), 1);
    EXPECT_EQ(spawner->characterId, "Hero_Aster");
    EXPECT_NE(container->Children().front()->Get<ExpressionController>(), nullptr);

    spawner->SetLobbyCharacterSprite();
    // The old figure is counted after a few ticks, which leaves time for its removal: one child
    // means that the call replaced the figure and did not add a second.
    Run(0.1f);
    EXPECT_EQ(container->ChildCount(), 1) << "the second figure replaced the first";
}

TEST_F(Lobby, NoPartyOrNoOwnedHeroShowsNoLeader)
{
    Spawn();
    EXPECT_EQ(container->ChildCount(), 0);
    // A party now exists, but neither of its slots leads to an owned character. Together with the
    // start without a party this covers both ways of having no leader, and the container stays
    // empty in each.
    GiveParty({" ", "not-owned"});
    spawner->SetLobbyCharacterSprite();
    Run(0.1f);
    EXPECT_EQ(container->ChildCount(), 0);
}

TEST_F(Lobby, TheConsoleLightsThePartysElementsAndTheSpinnerStopsOnceTheLeaderShows)
{
    GiveParty({" ", "leader"});
    engine::Node& root = world->CreateNode("Console");
    engine::ui::RectOf(root);
    auto& console = root.Add<LobbyConsole>();
    console.elementRow = &root.AddChild("Lights");
    engine::ui::RectOf(*console.elementRow);
    auto& indicator = root.AddChild("Spinner").Add<Brelvik::LoadingIndicator>();
    engine::Node& figureRoot = world->CreateNode("Lobby");
    engine::ui::RectOf(figureRoot);
    auto& leader = figureRoot.Add<LobbyCharacterSpawner>();
    leader.characterSpineContainer = &figureRoot.AddChild("Container");
    // The spinner lives in the console's tree and the spawner in another, so this field is their
    // only link. The spinner has to be hidden by the time the figure is there.
    leader.loadingIndicator = &indicator;
    Run(0.1f);
    // The party's one owned hero accounts for the single lit element. The row still holds five
    // lights, because unlit elements keep theirs.
    EXPECT_EQ(console.LitElements(), std::vector<std::string>{"Element_Red"});
    EXPECT_EQ(console.elementRow->ChildCount(), 5) << "one light an element";
    EXPECT_FALSE(indicator.IsVisible());

    console.Refresh();
    Run(0.1f);
    EXPECT_EQ(console.elementRow->ChildCount(), 5) << "a refresh replaces the lights";
}

TEST_F(ShellScreens, TheBattlePageLocksFriendshipQuestsUntilTheFriendsListHasAFriend)
{
    engine::Node& page = world->CreateNode("BattlePage");
    auto& handler = page.Add<BattleHandler>();
    auto& button = page.AddChild("FriendshipQuestButton").Add<engine::ui::Button>();
    engine::Node& lock = page.AddChild("LockPanel");
    handler.friendshipQuestButton = &button;
    handler.friendshipQuestLockPanel = &lock;
    // Switching the page off and on makes a fresh visit with both fields set; the handler was
    // added while they were still empty.
    page.SetActive(false);
    page.SetActive(true);
    Run(0.1f);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(lock.ActiveSelf());

    // The answer is handed in directly, so no backend is needed. An empty list leaves the lock as
    // it was, and the single friend in the next call is enough to open it.
    handler.OnFriendsFetched({});
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(lock.ActiveSelf());

    handler.OnFriendsFetched({Brelvik::Social::Friends::FriendInfo{"wren", "Wren", std::nullopt, std::nullopt}});
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_FALSE(lock.ActiveSelf());

    // Each visit of the page asks again: a friend removed since locks it once more.
    page.SetActive(false);
    page.SetActive(true);
    // Checked without a tick or a new answer: the visit itself locks the button, and only the next
    // fetched list may open it again.
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(lock.ActiveSelf());
}

TEST_F(ShellScreens, BackFromABlitzBattleTheBattlePageOpensTheRaidOnceItsMenuLives)
{
    // Statics, because the scene builder and the hooks below are kept in static places and capture
    // nothing. They also keep their values if the test is run again in one process, hence the
    // reset.
    static int screens = 0;
    static int shown = 0;
    static bool menuLives = false;
    screens = shown = 0;
    menuLives = false;
    engine::RegisterScene(std::string(BattleHandler::blitzRaidScene), [](engine::Scene&) { ++screens; });
    BattleHandler::SetBlitzRaidHooks({.menuReady = [] { return menuLives; }, .showMenu = [] { ++shown; }});
    engine::RegisterScene("TestMenu", [](engine::Scene&) {});
    world->LoadScene("TestMenu");
    Run(0.1f);

    // Both levels have the same game mode and differ only in their title, so the title is what
    // keeps the raid from opening after "Prologue 1".
    LevelData prologue;
    prologue.m_GameMode = GameMode::BlitzRaid;
    prologue.SetTitle("Prologue 1");
    LevelData raid;
    raid.m_GameMode = GameMode::BlitzRaid;
    raid.SetTitle("Fire Raid");
    // The level just played is left in the shared game data before the page is made, since the
    // page looks there when it starts.
    RPGGameData::Instance().SetLevelData(&prologue);
    engine::Node& prologuePage = world->CreateNode("ProloguePage");
    prologuePage.Add<BattleHandler>();
    Run(0.2f);
    EXPECT_EQ(screens, 0) << "nothing opens after a prologue battle";
    prologuePage.Destroy();
    Run(0.05f);

    RPGGameData::Instance().SetLevelData(&raid);
    engine::Node& page = world->CreateNode("BattlePage");
    page.Add<BattleHandler>();
    Run(0.2f);
    // The scene is opened at once, but showMenu waits until menuReady says yes. The ready check is
    // repeated over frames, so the switch to true further down is noticed without another call.
    EXPECT_EQ(screens, 1);
    EXPECT_EQ(shown, 0) << "the raid waits for its menu";
    menuLives = true;
    Run(0.1f);
    EXPECT_EQ(shown, 1);
    // The level data is used up once the raid is shown. That is why the page made afterwards finds
    // nothing to open and both counters stay at 1.
    EXPECT_EQ(RPGGameData::Instance().LevelData(), nullptr);

    // Coming back to the page later opens nothing again.
    page.Destroy();
    Run(0.05f);
    world->CreateNode("BattlePageAgain").Add<BattleHandler>();
    Run(0.2f);
    EXPECT_EQ(screens, 1);
    EXPECT_EQ(shown, 1);
    // The hooks are static and would otherwise still be in place for whatever runs next in this
    // process.
    BattleHandler::SetBlitzRaidHooks({});
}

TEST_F(ShellScreens, LobbyPanelsSwitchByTheirTableAndOnlyTheTrainingCentreKeepsTheHeader)
{
    auto [headerNode, lobby, panels] = LobbyWithPanels();
    // The wish is left in static state before the canvas starts. The canvas takes it on its first
    // ticks and puts None back, so a later lobby does not open on it again.
    LobbyBaseCanvas::SetInitialPanel(LobbyBaseCanvas::PanelType::CommandCenter);
    Run(0.1f);
    EXPECT_EQ(LobbyBaseCanvas::InitialPanel(), LobbyBaseCanvas::PanelType::None);
    EXPECT_TRUE(lobby.commandCenterPanel->ActiveSelf()) << "SetPanel opens no command centre";

    const auto shown = [&] {
        std::set<std::string> names;
        for (auto& [name, field] : panels)
            if ((*field)->ActiveSelf())
                names.insert(name);
        return names;
    };
    // Everything is switched on before each click, so that a panel missing afterwards was hidden
    // by that click and not by the one before.
    const auto reset = [&] {
        for (auto& [name, field] : panels)
            (*field)->SetActive(true);
        headerNode.SetActive(true);
    };
    using Set = std::set<std::string>;
    const Set all{"base",     "baseHeader", "lobby", "challenges", "command",
                  "training", "research",   "arena", "environment"};
    const auto without = [&](Set gone) {
        Set left;
        // set_difference needs both inputs sorted, which std::set guarantees.
        std::ranges::set_difference(all, gone, std::inserter(left, left.end()));
        return left;
    };
    // Each row lists what a click takes away from a fully visible lobby. ReturnToLobbyButton hides
    // three of the nine panels, so six have to remain; the header node is outside the set and has
    // its own column.
    const struct {
        std::string button;
        Set hidden;
        bool headerShown;
    } clicks[] = {
        {"BaseSceneButton", {"lobby", "environment"}, false},
        {"ChallengesButton", {"lobby", "environment"}, false},
        {"CommandCenterButton", {"base", "baseHeader", "training", "research"}, true},
        {"TrainingButton", {"command", "base", "baseHeader", "lobby", "research"}, true},
        {"RecruitButton", {"command", "base", "baseHeader", "lobby", "research"}, true},
        {"ResearchButton", {"command", "base", "baseHeader", "lobby", "training"}, true},
        {"ReturnToLobbyButton", {"base", "baseHeader", "challenges"}, true},
    };
    for (const auto& click : clicks) {
        reset();
        // A click travels as a button name and an event id through one shared event, so the test
        // needs no real button.
        UIListenerHandler::executeButtonClickEvt->Raise(click.button, "default");
        EXPECT_EQ(shown(), without(click.hidden)) << click.button;
        EXPECT_EQ(headerNode.ActiveSelf(), click.headerShown) << click.button;
    }
    reset();
    lobby.TrainingCenterSpecial(true);
    EXPECT_EQ(shown(), without({"lobby", "environment"}));
    EXPECT_TRUE(headerNode.ActiveSelf()) << "the training centre's own screen decides the header";
    reset();
    lobby.ResearchCenterSpecial(true);
    EXPECT_EQ(shown(), without({"lobby", "environment"}));
    EXPECT_FALSE(headerNode.ActiveSelf()) << "the research centre covers the header";
    reset();
    lobby.ArenaActivate(true);
    EXPECT_EQ(shown(), without({"base", "baseHeader"}));
}

TEST_F(ShellScreens, EveryLobbyPanelClosesBackToWhereItWasOpened)
{
    auto [headerNode, lobby, panels] = LobbyWithPanels();
    // The lobby listens to its own event id and the research panel gets another one below. A
    // BackButton raised for "research" is thus meant for the research handler, even though both
    // share the same event.
    lobby.listenEventIDList = {std::string(LobbyBaseCanvas::events)};
    // Another screen may send the player to the lobby on its base panel.
    LobbyBaseCanvas::SetInitialPanel(LobbyBaseCanvas::PanelType::Base);
    Run(0.1f);
    EXPECT_EQ(LobbyBaseCanvas::InitialPanel(), LobbyBaseCanvas::PanelType::None);
    EXPECT_FALSE(headerNode.ActiveSelf());
    EXPECT_FALSE(lobby.lobbyPanel->ActiveSelf());
    EXPECT_TRUE(lobby.basePanel->ActiveSelf());
    lobby.researchcenterPanel->Add<ResearchCenterHandler>().listenEventIDList = {"research"};

    using Set = std::set<std::string>;
    const auto shown = [&] {
        Set names;
        for (auto& [name, field] : panels)
            if ((*field)->ActiveSelf())
                names.insert(name);
        return names;
    };
    const auto click = [](std::string button, std::string events = std::string(LobbyBaseCanvas::events)) {
        // The step runs later, when the parameters of `click` are gone, so it keeps copies of both
        // strings.
        return [button, events] { UIListenerHandler::executeButtonClickEvt->Raise(button, events); };
    };
    const auto call = [&](void (LobbyBaseCanvas::*action)()) { return [&lobby, action] { (lobby.*action)(); }; };
    const Set lobbyShown{"lobby", "environment"};
    const Set baseShown{"base", "baseHeader"};
    // Each path opens panels and closes them again, and the opener decides where it ends. Training
    // opened from the lobby closes to the lobby; after BaseSceneButton the same close leads to the
    // base, with the header hidden. Training opened through SetPanel has no opener and falls back
    // to the lobby.
    const struct {
        std::string path;
        std::vector<std::function<void()>> steps;
        Set shown;
        bool headerShown;
    } cases[] = {
        {"training from the lobby",
         {click("TrainingButton"), call(&LobbyBaseCanvas::CloseTrainingCenter)},
         lobbyShown,
         true},
        {"training from the base",
         {click("BaseSceneButton"), click("TrainingButton"), call(&LobbyBaseCanvas::CloseTrainingCenter)},
         baseShown,
         false},
        {"training sent to, then its close",
         {[&] { lobby.SetPanel(LobbyBaseCanvas::PanelType::TrainingCenter); },
          call(&LobbyBaseCanvas::CloseTrainingCenter)},
         lobbyShown,
         true},
        {"command centre",
         {click("BaseSceneButton"), click("CommandCenterButton"), call(&LobbyBaseCanvas::CloseCommandCenter)},
         baseShown,
         false},
        {"arena",
         {click("BaseSceneButton"), [&] { lobby.ArenaActivate(true); }, [&] { lobby.ArenaActivate(false); }},
         baseShown,
         false},
        {"research's back",
         {click("BaseSceneButton"), click("ResearchButton"), click("BackButton", "research")},
         baseShown,
         false},
        {"research sent to, its back, then the base's",
         {[&] { lobby.SetPanel(LobbyBaseCanvas::PanelType::ResearchCenter); }, click("BackButton", "research"),
          click("ReturnToLobbyButton")},
         lobbyShown,
         true},
        {"challenges", {click("ChallengesButton"), click("ReturnToLobbyButton")}, lobbyShown, true},
    };
    for (const auto& c : cases) {
        // Each path starts from the plain lobby, but the canvas itself is shared by the cases. An
        // opener remembered from an earlier path would therefore show up here as a wrong return.
        for (auto& [name, field] : panels)
            (*field)->SetActive(name == "lobby" || name == "environment");
        headerNode.SetActive(true);
        for (const auto& step : c.steps)
            step();
        EXPECT_EQ(shown(), c.shown) << c.path;
        EXPECT_EQ(headerNode.ActiveSelf(), c.headerShown) << c.path;
    }
}

TEST_F(ShellScreens, TheBasesArenaHolderOpensTheArenaSceneEachTimeAndHidesOnceItIsLeft)
{
    static int builds = 0;
    builds = 0;
    // Counts how often the arena scene is built, which is separate from the holder node: the
    // holder is made once, the scene anew for each opening.
    engine::RegisterScene(std::string(BattleHandler::arenaScene), [](engine::Scene&) { ++builds; });
    engine::RegisterTemplate(std::string(LobbyArenaPanel::templateName),
                             [](engine::Node& root) { root.Add<LobbyArenaPanel>(); });
    // The last scene of a world is never unloaded: the arena opens over one.
    engine::RegisterScene("TestBase", [](engine::Scene&) {});
    world->LoadScene("TestBase");
    Run(0.1f);
    auto& canvas = world->CreateNode("BaseMenu").Add<BaseSceneCanvas>();
    canvas.arenaScenePrefab = LobbyArenaPanel::templateName;
    canvas.ArenaUI();
    Run(0.1f);
    ASSERT_TRUE(canvas.arenaCanvas);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(canvas.arenaCanvas->ActiveSelf()) << "the holder stays while the arena is open";
    // Leaving the arena is played by unloading its scene. Nobody tells the canvas, yet the holder
    // has to notice and hide within the next ticks.
    world->UnloadScene(BattleHandler::arenaScene);
    Run(0.1f);
    EXPECT_FALSE(canvas.arenaCanvas->ActiveSelf());
    // The raw address is kept to prove that the second opening shows the same holder again and
    // does not make another.
    engine::Node* holder = canvas.arenaCanvas.Get();
    canvas.ArenaUI();
    Run(0.1f);
    EXPECT_EQ(canvas.arenaCanvas.Get(), holder) << "the holder is made once";
    EXPECT_EQ(builds, 2);
    EXPECT_NE(world->FindScene(BattleHandler::arenaScene), nullptr);
}

TEST_F(ShellScreens, TheLeaderTurnsWithADragAgainstItAndFacesThePlayerAgain)
{
    engine::Node& node = world->CreateNode("Figure");
    auto& turn = node.Add<RotateCharacter>();
    Run(0.1f);
    engine::ui::PointerEventData drag;
    turn.OnBeginDrag(drag);
    // A thirty-sixth of the screen's width counts as one unit of movement. It is taken from the
    // world's screen, so the expected angle does not depend on that size.
    drag.delta = {static_cast<float>(world->Screen().width) / 36, 0};
    turn.OnDrag(drag);
    // No tick lies between the drag and this check, so the turn is applied directly. A movement to
    // positive x gives a negative angle, here -5 degrees.
    EXPECT_NEAR(node.LocalEulerAngles().y, -5.0f, 0.01f) << "one unit of movement turns rotSpeed degrees against it";
    turn.OnEndDrag(drag);
    // The way back takes returnSeconds of ticks; the extra tenth of a second covers the rounding
    // to whole frames.
    Run(RotateCharacter::returnSeconds + 0.1f);
    EXPECT_NEAR(node.LocalEulerAngles().y, 0.0f, 0.01f);
}

TEST_F(ShellScreens, TheBattlePageTakesNoTapsWhileTheLevelSelectCoversIt)
{
    // Without a battle page the level select changes nothing.
    engine::Node& early = world->CreateNode("EarlyLevelSelect");
    // There is nothing to assert for this part directly: a level select that stumbled over the
    // missing battle page would be caught by the fault count in TearDown.
    early.Add<LevelScenePrefab>();
    Run(0.05f);
    early.Destroy();
    Run(0.05f);

    engine::Node& page = world->CreateNode("BattlePage");
    auto& taps = page.Add<engine::ui::CanvasGroup>();
    // The page's tap blocker is wired before the level select exists, because the level select
    // reaches for it when it appears.
    page.Add<BattleHandlerSingleton>().battleHandlerGraphicRaycaster = &taps;
    engine::Node& map = world->CreateNode("LevelSelect");
    auto& level = map.Add<LevelScenePrefab>();
    Run(0.05f);
    EXPECT_EQ(LevelScenePrefab::Instance(), &level);
    EXPECT_FALSE(taps.BlocksRaycasts());
    map.SetActive(false);
    // Hiding and showing the level select takes effect at once, without a tick. Destroying it
    // further down is given a few frames, and has to clear the instance as well.
    EXPECT_TRUE(taps.BlocksRaycasts());
    map.SetActive(true);
    EXPECT_FALSE(taps.BlocksRaycasts());
    map.Destroy();
    Run(0.05f);
    EXPECT_TRUE(taps.BlocksRaycasts()) << "the closed level select gives the page its taps back";
    EXPECT_EQ(LevelScenePrefab::Instance(), nullptr);
}

TEST_F(ShellScreens, TheLobbyLookFollowsTheDarkModePreference)
{
    // -1 stands for a preference that was never stored: nothing is written and the light look is
    // expected. It has to come first, because the 1 of the second pass stays stored.
    for (int dark : {-1, 1}) {
        if (dark >= 0)
            engine::Prefs().SetInt(LobbyEnvironmentController::DARK_MODE_ON, dark);
        engine::Node& root = world->CreateNode("Environment");
        auto& background = root.AddChild("Background").Add<engine::ui::Image>();
        engine::Node& stars = root.AddChild("Stars");
        engine::Node& flare = root.AddChild("Flare");
        auto& look = root.Add<LobbyEnvironmentController>();
        look.m_BackgroundImage = &background;
        look.m_StarsObject = &stars;
        look.m_FlareObject = &flare;
        // The three fields are set before the first tick, and the controller applies the look in
        // this run. Stars and flare exclude each other, so exactly one of them is active in either
        // pass.
        Run(0.05f);
        EXPECT_EQ(stars.ActiveSelf(), dark == 1);
        EXPECT_EQ(flare.ActiveSelf(), dark != 1);
        EXPECT_EQ(background.GetColor(), dark == 1 ? engine::Color::Hex(0x11005B) : engine::Color::White());
        root.Destroy();
        Run(0.05f);
    }
    // Malformed colours give no value instead of a partly read one: the first has five digits, the
    // second has letters that are not hexadecimal.
    EXPECT_FALSE(LobbyEnvironmentController::ParseHtmlColor("#12345").has_value());
    EXPECT_FALSE(LobbyEnvironmentController::ParseHtmlColor("#GG0000").has_value());
}

TEST_F(ShellScreens, SettingsOpenOnTheClampedTabAndResetIt)
{
    using Brelvik::Tavorin::Settings::SettingsPanel;
    // Three tabs allow the indices 0 to 2, so 7 is pulled down to 2, -2 is raised to 0 and 1 is
    // kept.
    for (auto [asked, opened] : {std::pair{7, 2}, std::pair{-2, 0}, std::pair{1, 1}}) {
        SettingsPanel::SetDefaultTabIndex(asked);
        engine::Node& root = world->CreateNode("Settings");
        std::vector<engine::Ref<engine::ui::Toggle>> tabs;
        for (int i = 0; i < 3; ++i)
            tabs.emplace_back(&root.AddChild("Tab" + std::to_string(i)).Add<engine::ui::Toggle>());
        auto& panel = root.Add<SettingsPanel>();
        panel.tabs = tabs;
        Run(0.05f);
        EXPECT_EQ(panel.CurrentTab(), opened) << asked;
        // The wish counts for one opening only: whichever tab was asked for, the default is 0
        // again once the panel has started.
        EXPECT_EQ(SettingsPanel::DefaultTabIndex(), 0);
        root.Destroy();
        Run(0.05f);
    }
}

TEST_F(ShellScreens, ExpressionsComeInShuffledRoundsWithoutTheMainOne)
{
    engine::Node& node = world->CreateNode("Figure");
    engine::ui::RectOf(node);
    auto& face = node.Add<ExpressionController>();
    for (int round = 0; round < 3; ++round) {
        std::multiset<int> seen;
        // Starting at 1 draws one index fewer than there are expressions, because the main one is
        // left out. Three draws make a full round and have to give 1, 2 and 3 once each, in
        // whatever order; a repeat before the round is over fails the comparison.
        for (std::size_t i = 1; i < face.m_ExpressionAnim.size(); ++i)
            seen.insert(face.GetRandomIndex());
        EXPECT_EQ(seen, (std::multiset<int>{1, 2, 3}));
    }
    // A tap locks the figure for the time-out.
    Run(2.1f);
    ASSERT_TRUE(face.IsInteractable());
    face.OnButtonPressed();
    EXPECT_FALSE(face.IsInteractable());
    // The press swaps the expression within the call itself. One second of ticks is then enough
    // for the figure to return to its main one without another tap.
    EXPECT_NE(face.CurrentExpression(), face.m_MainAnim);
    Run(1);
    EXPECT_EQ(face.CurrentExpression(), face.m_MainAnim);
}

} // namespace
