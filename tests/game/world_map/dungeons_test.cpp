/*
 * Tests the dungeon screens, from reading dungeon data to the tap that starts a battle. The first
 * tests feed text and JSON straight to the data types; the others use a fixture that joins a
 * ticking world to an in-process backend through a transport that can fail a named call. Such a
 * test opens a screen, taps an entry and starts it, then compares the local account, the backend's
 * own balances and the scene names caught by the load hook. Backend answers are handed over inside
 * Pump and Tick, so one of them runs between an action and the checks that depend on its answer.
 */
#include "../backend/backend_fixture.h"
#include "engine/assets/content.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/server_time_utility.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/party_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_party_data.h"
#include "game/heroes/loadout_display.h"
#include "game/shell/scene_transition.h"
#include "game/world_map/dungeons/aerodome_manager.h"
#include "game/world_map/dungeons/daily_mission_manager.h"
#include "game/world_map/dungeons/dungeon_data.h"
#include "game/world_map/dungeons/dungeon_item.h"
#include "game/world_map/dungeons/dungeon_panel.h"
#include "game/world_map/level_select_enemy_panel.h"
#include "protocol/functions/shell.h"
#include "protocol/functions/world_map.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/popups/popup_templates.h"
#include "scenes/world_map/daily_missions_scene.h"
#include "scenes/world_map/older_map_scenes.h"
#include "test_content_dir.h"

#include <atomic>
#include <boost/json.hpp>
#include <map>
#include <mutex>

using HalvernCore::Social::PlayfabSessionCore;

namespace {

namespace json = boost::json;
using Difficulty = DungeonData::Difficulty;
using Type = DungeonData::DungeonType;

TEST(DungeonData, SchedulesTypesAndLootKindsReadAsTheBackendWritesThem)
{
    // The mask has one bit a day, from Sunday = 1 to Saturday = 64, so Weekdays is 2+4+8+16+32 =
    // 62 and "Monday,Weekends" is 2+1+64 = 67. Names must match exactly: the space before Friday
    // and the small m of "monday" make those parts count for nothing. Empty parts are skipped, and
    // a repeated day is or-ed, not added, so Saturday twice stays 64.
    const std::pair<const char*, int> schedules[] = {{"Monday,Weekends", 67}, {"Monday, Friday", 2},    {"All", 127},
                                                     {"Weekdays", 62},        {"monday,Sunday", 1},     {"", 0},
                                                     {"Tuesday,,", 4},        {"Saturday,Saturday", 64}};
    for (auto [text, mask] : schedules)
        EXPECT_EQ(DungeonData::ParseSchedule(text), mask) << text;

    // GoldRush and RuridozoRush are two spellings of one type. A text that matches no type, such
    // as the lower-case "exp", falls back to Afinity instead of failing, and the game mode follows
    // that fallback.
    const std::tuple<const char*, Type, GameMode> types[] = {
        {"GoldRush", Type::GoldRush, GameMode::DailyMission_Ruridozo},
        {"RuridozoRush", Type::GoldRush, GameMode::DailyMission_Ruridozo},
        {"Exp", Type::Exp, GameMode::DailyMission_Exp},
        {"Affinity", Type::Afinity, GameMode::DailyMission_Affinty},
        {"exp", Type::Afinity, GameMode::DailyMission_Affinty}};
    for (auto [text, type, mode] : types) {
        DungeonData dungeon;
        dungeon.dungeonType = DungeonData::ParseType(text);
        EXPECT_EQ(dungeon.dungeonType, type) << text;
        EXPECT_EQ(dungeon.GameMode(), mode) << text;
    }
    EXPECT_EQ(DungeonData::ParseLootShowType("ChanceDrop"), DungeonLootShowType::ChanceDrop);
    EXPECT_EQ(DungeonData::ParseLootShowType("All"), DungeonLootShowType::All);
    // An unknown loot kind has a fallback too and reads as GuaranteedDrop.
    EXPECT_EQ(DungeonData::ParseLootShowType("Nothing"), DungeonLootShowType::GuaranteedDrop);
}

TEST(DungeonData, ARootListsEachTabAsAffinityThenRushThenExperience)
{
    auto record = [](const char* name, const char* type) {
        return json::object{{"DungeonName", name}, {"DungeonType", type}, {"KeyCost", 2}, {"ShowSchedule", true}};
    };
    // Builds the four difficulty records of one dungeon. The difficulty is added to the name, so a
    // list shows which record it took, such as "Ember Hard".
    auto kind = [&](const char* name, const char* type) {
        json::object four;
        for (const char* difficulty : {"Easy", "Normal", "Hard", "Extreme"})
            four[difficulty] = record((std::string(name) + " " + difficulty).c_str(), type);
        return four;
    };
    // Affinity is an array because it holds several dungeons, while RuridozoRush and Exp hold one
    // object each.
    json::object root{{"Affinity", json::array{kind("Ember", "Affinity"), kind("Tide", "Affinity")}},
                      {"RuridozoRush", kind("Rush", "GoldRush")},
                      {"Exp", kind("Trial", "Exp")}};
    JsonWrapperClass_DungeonData data;
    ASSERT_TRUE(JsonWrapperClass_DungeonData::Read(json::serialize(root), data));
    std::vector<std::string> names;
    for (const auto& dungeon : data.GetDungeonList(Difficulty::Hard))
        names.push_back(dungeon.dungeonName);
    EXPECT_EQ(names, (std::vector<std::string>{"Ember Hard", "Tide Hard", "Rush Hard", "Trial Hard"}));
    // Without a difficulty the list keeps the four records of a dungeon together: 4 dungeons times
    // 4 records make 16, and index 5 = 1 * 4 + 1 is the second dungeon at its second difficulty,
    // Tide Normal.
    const auto all = data.GetDungeonList();
    ASSERT_EQ(all.size(), 16u);
    EXPECT_EQ(all[5].dungeonName, "Tide Normal");
    EXPECT_EQ(all[15].dungeonName, "Trial Extreme");
    EXPECT_EQ(all[15].keyCost, 2);

    // Missing keys read as empty, zero and false; a root that is not an object reads as nothing.
    ASSERT_TRUE(JsonWrapperClass_DungeonData::Read(R"({"Exp": {"Easy": {"DungeonName": "Alone"}}})", data));
    const DungeonData lone = data.Exp.GetDungeon(Difficulty::Easy);
    EXPECT_EQ(lone.dungeonName, "Alone");
    EXPECT_EQ(lone.keyCost, 0);
    EXPECT_FALSE(lone.showSchedule);
    EXPECT_FALSE(lone.showEnemyIntel);
    // The same object held two Affinity dungeons from the read above, so the empty list shows that
    // a read replaces the old content instead of adding to it.
    EXPECT_TRUE(data.Affinity.empty());
    EXPECT_FALSE(JsonWrapperClass_DungeonData::Read("[1, 2]", data));
    // Text that breaks off in the middle of the JSON is reported through the return value, not by
    // an exception.
    EXPECT_FALSE(JsonWrapperClass_DungeonData::Read("{\"Affinity\":", data));
}

TEST(DungeonData, EntriesPickTheirPictureByTypeDifficultyAndFirstWeekday)
{
    auto make = [](Type type, int schedule) {
        DungeonData dungeon;
        dungeon.dungeonType = type;
        dungeon.schedule = schedule;
        return dungeon;
    };
    // For Exp and GoldRush the difficulty picks the picture, so GoldRush with an empty schedule
    // still gets one. For Afinity the first open day picks it: 62 starts on Monday and gives 6, 4
    // | 16 starts on Tuesday and gives 7, 32 | 64 starts on Friday and gives 10. The mask 65 holds
    // Sunday's low bit and yet gives 11, so the lowest bit alone does not decide.
    const std::tuple<DungeonData, Difficulty, int> cases[] = {
        {make(Type::Afinity, 62), Difficulty::Easy, 6},     {make(Type::Afinity, 65), Difficulty::Easy, 11},
        {make(Type::Afinity, 4 | 16), Difficulty::Hard, 7}, {make(Type::Afinity, 32 | 64), Difficulty::Easy, 10},
        {make(Type::Exp, 127), Difficulty::Extreme, 2},     {make(Type::Exp, 127), Difficulty::Easy, 0},
        {make(Type::GoldRush, 127), Difficulty::Normal, 4}, {make(Type::GoldRush, 0), Difficulty::Extreme, 5}};
    for (const auto& [dungeon, difficulty, index] : cases)
        EXPECT_EQ(DungeonItem::SpriteIndex(dungeon, difficulty), index)
            << static_cast<int>(dungeon.dungeonType) << " " << dungeon.schedule;
}

/// A logged-in player with a party of two heroes, on the dungeon screen of a Tuesday.
struct Dungeons : BackendFixture {
    // Scene names the load hook received, in order. The scenes themselves are not loaded, so an
    // empty list means that no battle was started.
    std::vector<std::string> loadedScenes;
    /// Functions that answer with a bare script error (no refusal line), as a failing script does, or
    /// whose call (or plain request, such as "GetInventory") fails outright.
    enum class Fault { Script, Call };
    // Faults by function or request name. The transport's handler shares this map, the lock and
    // the counter through shared_ptr and not through the fixture, so they stay valid for as long
    // as the handler lives.
    std::shared_ptr<std::map<std::string, Fault>> broken = std::make_shared<std::map<std::string, Fault>>();
    std::shared_ptr<std::mutex> brokenLock = std::make_shared<std::mutex>();
    /// How many inventory reads reached the service.
    std::shared_ptr<std::atomic<int>> inventoryReads = std::make_shared<std::atomic<int>>(0);

    void SetUp() override
    {
        BackendFixture::SetUp();
        // The fault count is shared by the whole process, so it is set back here for TearDown's
        // check to speak of this test alone.
        engine::ResetFaultCount();
        scenes::RegisterPopupTemplates();
        scenes::RegisterCardTemplates();
        scenes::RegisterDailyMissionsScenes();
        scenes::RegisterOlderMapScenes();
        engine::RegisterScene("DungeonBase", [](engine::Scene& scene) { scene.AddRoot("Root"); });
        engine::ui::UISystem::Of(*world);
        world->LoadScene("DungeonBase");
        world->Tick(1.0f / 60);
        // The transport has to be in place before the login, so that the login and the calls after
        // it reach this service.
        ConnectWithBrokenFunctions();
        PlayfabSessionCore::LoginCustom("dungeon-player", true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        Run<tavorin::protocol::functions::GrantInitialItems>();
        auto& account = RPGGameData::Instance().AccountData();
        // Heroes, party and passes are written straight into the local account and not sent to the
        // backend. The ids given here are the ones the party's slots refer to below.
        for (const char* id : {"angel", "aster"})
            account.inventorySaveData.ownedCharacters.AddNewCharacter({std::make_shared<SaveableCharacterData>(
                id == std::string("angel") ? "Character_Angel_Mechanic" : "Hero_Aster", 900, 1, 0, id)});
        auto party = std::make_shared<SaveablePartyData>(0, "Delvers");
        // Five slots, of which the empty ids are free places, so this party counts two heroes.
        party->saveableCharacters.idList = {"angel", "aster", "", "", ""};
        account.partySaveData.savedParties = {party};
        account.partySaveData.SetCurrentPartyIndex(0);
        // A pass is added, with a count of 5, just where the account has none, so one that is
        // already held is neither doubled nor reset.
        for (const char* pass : {"AffinityMissionPass", "ExpMissionPass", "RuridozoRushMissionPass"})
            if (!account.GetSaveableCurrencyData(pass))
                account.inventorySaveData.ownedMaterials.AddNewMaterial(SaveableCurrencyData::NewCurrency(pass, 5, ""));
        // 14 November 2023 is a Tuesday, and the countdown and the local schedule work from this
        // time.
        ServerTimeUtility::Instance().OnGetServerTime(engine::DateTime(2023, 11, 14, 10, 0, 0));
        // The hook captures this, so it must be removed before the fixture goes away, which is the
        // first thing TearDown does.
        SceneTransition::SetLoadSceneHook(
            [this](const std::string& scene, SceneTransition::Continuation) { loadedScenes.push_back(scene); });
    }
    void TearDown() override
    {
        SceneTransition::SetLoadSceneHook({});
        // The flag belongs to the class and not to an instance, so without the reset the next test
        // would start from the value this one left behind.
        DailyMissionManager::_isInitialized() = false;
        // A fault counted at any point of the test fails it here, even when its own expectations
        // have passed.
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }

    void ConnectWithBrokenFunctions()
    {
        // The service asks for the time through the shared clock, so a test that adds to now moves
        // the backend's time as well.
        auto clock = now;
        auto service = std::make_shared<tavorin::service::Service>(
            tavorin::service::Service::Options{dir, TAVORIN_CONTENT_DIR, [clock] { return clock->load(); }, signInKey});
        auto failing = broken;
        auto lock = brokenLock;
        auto reads = inventoryReads;
        backend::BackendClient::SetTransport(std::make_shared<tavorin::protocol::InProcessTransport>(
            [service, failing, lock, reads](const tavorin::protocol::Request& request) -> tavorin::protocol::Answer {
                std::string name = request.name;
                // Counted ahead of the fault lookup, so a read that is set to fail counts too.
                if (name == "GetInventory")
                    ++*reads;
                // A backend function travels as an ExecuteFunction request with its own name among
                // the arguments. Unwrapping that name lets one map break functions and plain
                // requests alike.
                if (name == "ExecuteFunction")
                    name = request.arguments.at("FunctionName").as_string();
                // The lock is held until the handler returns, the service call included, so
                // requests are worked off one at a time.
                std::scoped_lock guard(*lock);
                if (auto fault = failing->find(name); fault != failing->end()) {
                    if (fault->second == Fault::Call)
                        return tavorin::protocol::Error::Make(tavorin::protocol::ErrorCode::StorageError,
                                                              "storage fault");
                    // A script error travels as a successful answer with ScriptError inside and no
                    // log line, so the game has to look into the value to notice it. The Call
                    // fault above is an error answer instead.
                    return json::value(
                        json::object{{"ScriptError", json::object{{"Name", "Error"}, {"Message", "script fault"}}},
                                     {"Logs", json::array{}}});
                }
                return service->Call(request);
            }));
    }
    // A second Break on the same name replaces the kind of fault, for example Script by Call.
    void Break(const std::string& name, Fault fault = Fault::Script)
    {
        std::scoped_lock guard(*brokenLock);
        (*broken)[name] = fault;
    }
    // Takes the name from the function's declaration. A plain request such as GetInventory is
    // broken through the overload above, by its string.
    template <tavorin::protocol::FunctionDeclaration F> void Break(Fault fault = Fault::Script)
    {
        Break(std::string(F::name), fault);
    }
    // The callbacks are empty, so the answer is dropped; what matters to the tests is the
    // backend's state once Pump has let the call finish.
    template <tavorin::protocol::FunctionDeclaration F> void Run(const typename F::Arguments& arguments = {})
    {
        backend::Execute<F>(arguments, true, {}, {});
        Pump();
    }
    // Asks the backend and not the local account, so a test can tell whether a pass was really
    // spent. The result stays -1 when no answer arrives, which no expected balance matches. The
    // request is a GetInventory and therefore raises inventoryReads too.
    std::int64_t Balance(const std::string& code)
    {
        std::int64_t balance = -1;
        backend::BackendClient::Send("GetInventory", json::object{}, [&](tavorin::protocol::Answer answer) {
            balance = answer.Value().at("VirtualCurrency").at(code).as_int64();
        });
        Pump();
        return balance;
    }
    // Runs game time in steps of 1/30 second and hands over waiting backend answers before each
    // frame; 0.2 seconds is about six frames. The backend's clock stands still meanwhile.
    void Tick(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            backend::BackendClient::Deliver();
            world->Tick(1.0f / 30);
        }
    }
    /// Opens the screen and waits for its entries.
    DailyMissionManager& Open()
    {
        world->LoadScene(DailyMissionManager::sceneName, engine::LoadMode::Additive);
        // Stops at the first entries or at a box titled "ERROR", so a test with a failing fetch
        // gets its screen back, still empty, without using up all 200 rounds.
        for (int i = 0; i < 200 && (!Screen() || Screen()->Entries().empty()) && ShownBox("ERROR") == nullptr; ++i) {
            Pump();
            Tick(1.0f / 30);
        }
        return *Screen();
    }
    DailyMissionManager* Screen() const { return DailyMissionManager::Instance(); }
    MessageBoxPopup* ShownBox(std::string_view title)
    {
        // The search may also find boxes that are closed, so IsShown decides. Titles are compared
        // exactly: "ERROR" after a failed fetch and "Error" after a failed start are two different
        // titles here.
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
            if (box->IsShown() && box->titleLabel && box->titleLabel->GetText() == title)
                return box;
        return nullptr;
    }
    // Counts shown boxes whatever their title, which reveals a waiting box left open behind the
    // one a test looks for.
    int ShownBoxCount()
    {
        int shown = 0;
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
            shown += box->IsShown() ? 1 : 0;
        return shown;
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        // The label brings its own leading space and brackets, so the joined text reads "Tide
        // Caverns (Easy)".
        for (auto* item : Screen()->Entries())
            names.push_back(item->dungeonData().dungeonName + item->dangeonDifficultyLabel->GetText());
        return names;
    }
    DungeonItem& Entry(std::string_view name)
    {
        for (auto* item : Screen()->Entries())
            if (item->dungeonData().dungeonName == name)
                return *item;
        // Throwing ends the test with the missing name in the message, since there is no entry a
        // reference could be returned to.
        throw std::runtime_error("no entry " + std::string(name));
    }
    /// Taps an entry and waits for its details.
    DungeonPanel& Details(std::string_view name)
    {
        Entry(name).OnClick();
        // The wait is bounded to 20 frames and the panel is returned even if it is still hidden,
        // so the tests check what it shows.
        for (int i = 0; i < 20 && !Screen()->dungeonPanel->Node().ActiveSelf(); ++i)
            Tick(1.0f / 30);
        return *Screen()->dungeonPanel;
    }
};

TEST_F(Dungeons, TabsListTodaysDungeonsAndReusedEntriesOpenWhatTheyShowNow)
{
    auto& screen = Open();
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"Tide Caverns (Easy)", "Rerozode Rush (Easy)", "Trial of Growth (Easy)"}));
    EXPECT_EQ(Entry("Tide Caverns").keyCost->GetText(), "<size=35>5</size>/5");
    EXPECT_EQ(ShownBox("LOADING"), nullptr);
    // Three changes with no frame between them: the last tab must win, and the entries of the
    // earlier ones must not pile up.
    for (Difficulty tab : {Difficulty::Hard, Difficulty::Normal, Difficulty::Extreme})
        screen.DifficultyTabChange(tab);
    EXPECT_EQ(Names().back(), "Trial of Growth (Extreme)");
    EXPECT_EQ(screen.Entries().size(), 3u) << "the pool reuses its entries";

    auto& panel = Details("Trial of Growth");
    EXPECT_FALSE(screen.mainPanel->ActiveSelf());
    // The entry may have shown another difficulty before, so the click has to follow the data it
    // holds now, the Extreme record.
    EXPECT_EQ(screen.selectedDungeonData.levelDataID, "level.dungeon.trial.extreme");
    EXPECT_EQ(panel.dungeonName->GetText(), "Trial of Growth");
    EXPECT_EQ(panel.keyCostLabel->GetText(), "Start 5/5");
    ASSERT_TRUE(panel.schedule);
    // The covers mark closed days: the trial is open every day.
    for (const auto& cover : panel.schedule->scheduleCheckList)
        EXPECT_FALSE(cover->ActiveSelf());
    // The details show the level's enemies as cards, one a kind, with their power.
    ASSERT_TRUE(panel.enemyIntel->Node().ActiveSelf());
    const LevelData* level = screen.selectedDungeonData.levelData();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(panel.enemyIntel->Level(), level);
    EXPECT_EQ(panel.enemyIntel->m_EnemyPanelObjects.size(), level->GetAllUniqueEnemySaveableData().size());
    EXPECT_FALSE(panel.enemyIntel->m_EnemyPanelObjects.empty());
    EXPECT_NE(panel.enemyIntel->m_EnemyTeamPowerLabel->GetText(), "0");
    screen.UI_BackDungeon();
    EXPECT_TRUE(screen.mainPanel->ActiveSelf());
    EXPECT_FALSE(panel.Node().ActiveSelf());

    // Tide Caverns opens on Tuesday, Friday and Sunday: the other four days are covered.
    Details("Tide Caverns");
    std::vector<bool> covered;
    for (const auto& cover : panel.schedule->scheduleCheckList)
        covered.push_back(cover->ActiveSelf());
    // The covers run from Sunday to Saturday, so the uncovered places 0, 2 and 5 are Sunday,
    // Tuesday and Friday.
    EXPECT_EQ(covered, (std::vector<bool>{false, true, false, true, true, false, true}));
}

TEST_F(Dungeons, AStartSpendsThePassOnceAndLoadsTheBattleWithTheParty)
{
    auto& screen = Open();
    Details("Trial of Growth");
    screen.UI_StartDungeon();
    // The second tap comes while the first attempt is still under way and has to be dropped, or
    // two passes would be spent.
    screen.UI_StartDungeon();
    EXPECT_TRUE(screen._attemptStartAction);
    // If pumping alone does not bring the scene load, the comma expression runs half a second of
    // frames and then looks again.
    ASSERT_TRUE(Pump([&] { return !loadedScenes.empty(); }) || (Tick(0.5f), !loadedScenes.empty()));
    Tick(0.5f);
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"RPGCombatScene_Zel"});
    // Both balances are the backend's: the pass for this dungeon fell from 5 to 4, once for two
    // taps, and the other pass was not touched.
    EXPECT_EQ(Balance("EP"), 4);
    EXPECT_EQ(Balance("AP"), 5);

    // The chosen level, reward, pass and party are left in the hub and not handed to the load
    // hook, so they have to be there once the battle scene is asked for.
    auto& hub = RPGGameData::Instance();
    ASSERT_NE(hub.LevelData(), nullptr);
    EXPECT_EQ(hub.LevelData()->MasterId(), "level.dungeon.trial.easy");
    EXPECT_EQ(hub.LevelData()->LevelGameMode(), GameMode::DailyMission_Exp);
    EXPECT_EQ(hub.rewardID, "Reward_Dungeon_Exp_Easy");
    EXPECT_EQ(hub.rewardType, RewardType::DailyMissions);
    ASSERT_NE(hub.playKeyObject, nullptr);
    EXPECT_EQ(hub.playKeyObject->MasterId(), "ExpMissionPass");
    EXPECT_EQ(hub.playKeyCost, 1);
    ASSERT_NE(hub.ActivePlayerParty(), nullptr);
    EXPECT_EQ(hub.ActivePlayerParty()->ActiveHeroCount(), 2);
    EXPECT_EQ(hub.AccountData().GetSaveableCurrencyCurrentValue("ExpMissionPass"), 4);
    EXPECT_EQ(ShownBoxCount(), 0);
}

TEST_F(Dungeons, RefusalsAndFailuresCloseTheirBoxesCostNothingAndFreeTheStart)
{
    auto& screen = Open();
    // Each call spends one pass at the backend, so after five of them the start's own consume call
    // finds none left.
    for (int i = 0; i < 5; ++i)
        Run<tavorin::protocol::functions::ConsumeDungeonPasses>({"RuridozoRushMissionPass"});
    Details("Rerozode Rush");
    screen.UI_StartDungeon();
    // A box titled "Notice" whose loading button is active is still waiting for the backend, so
    // the title alone does not prove that the refusal has come.
    ASSERT_TRUE(Pump([&] { return ShownBox("Notice") && !ShownBox("Notice")->loadingBtn->ActiveSelf(); }));
    Tick(0.2f);
    EXPECT_EQ(ShownBox("Notice")->bodyLabel->GetText(), "You do not have enough passes.");
    EXPECT_EQ(ShownBoxCount(), 1);
    EXPECT_FALSE(screen._attemptStartAction);
    // The box has to be closed before the next part, since ShownBox and ShownBoxCount would go on
    // finding it.
    ShownBox("Notice")->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);
    Tick(0.2f);

    // A script error that logged no refusal is a refusal too.
    Break<tavorin::protocol::functions::ConsumeDungeonPasses>();
    screen.UI_BackDungeon();
    Details("Trial of Growth");
    screen.UI_StartDungeon();
    Pump();
    Tick(0.2f);
    ASSERT_NE(ShownBox("Notice"), nullptr);
    // The Message of the script error reaches the player unchanged.
    EXPECT_EQ(ShownBox("Notice")->bodyLabel->GetText(), "script fault");
    EXPECT_EQ(ShownBoxCount(), 1);
    EXPECT_FALSE(screen._attemptStartAction);
    ShownBox("Notice")->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);

    // A failed call: the error, and the start is free again.
    Break<tavorin::protocol::functions::ConsumeDungeonPasses>(Fault::Call);
    // The details are still open from the attempt before, so this start goes for the same dungeon
    // and needs no new tap on an entry.
    screen.UI_StartDungeon();
    Pump();
    Tick(0.2f);
    ASSERT_NE(ShownBox("Error"), nullptr);
    EXPECT_EQ(ShownBox("Notice"), nullptr);
    EXPECT_FALSE(screen._attemptStartAction);
    EXPECT_TRUE(loadedScenes.empty());
    // The local count must not fall before the backend has agreed, so the refused start and the
    // failed one both leave it at 5.
    EXPECT_EQ(RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue("ExpMissionPass"), 5);

    // Without a hero nothing is asked of the backend.
    EXPECT_EQ(ShownBox("Error")->bodyLabel->GetText(), "Storage fault.");
    ShownBox("Error")->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);
    broken->clear();
    RPGGameData::Instance().AccountData().partySaveData.savedParties[0]->saveableCharacters.idList = {"", "", "", "",
                                                                                                      ""};
    // The saved party was emptied behind the screen's back, so the screen has to read its parties
    // again before the start.
    screen.ShowAndRefreshParties();
    screen.UI_StartDungeon();
    Tick(0.2f);
    EXPECT_NE(ShownBox("UNABLE TO START"), nullptr);
    EXPECT_FALSE(screen._attemptStartAction);
    // Three starts of this dungeon came to nothing, by refusal, by failure and for want of a hero,
    // and the backend still holds all five passes.
    EXPECT_EQ(Balance("EP"), 5);
}

TEST_F(Dungeons, OnlyAffinityDungeonsRefuseAFullMaterialInventory)
{
    auto& account = RPGGameData::Instance().AccountData();
    // Every chip gets an id of its own, chip-0 to chip-1999. The chips exist in the local account,
    // while the limit they are measured against is fetched from the backend when a start is tried.
    for (int i = 0; i < 2000; ++i)
        account.inventorySaveData.ownedMaterials.AddNewMaterial(
            SaveableCurrencyData::NewCurrency("Material_PowerUpChip_S", 1, "chip-" + std::to_string(i)));
    auto& screen = Open();
    Details("Tide Caverns");

    // A failed limit fetch shows its error and frees the start.
    Break("GetInventory", Fault::Call);
    screen.UI_StartDungeon();
    Pump();
    Tick(0.2f);
    ASSERT_NE(ShownBox("Error"), nullptr);
    EXPECT_EQ(ShownBoxCount(), 1) << "the waiting box is closed";
    EXPECT_FALSE(screen._attemptStartAction);
    ShownBox("Error")->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);
    Tick(0.2f);
    broken->clear();

    screen.UI_StartDungeon();
    ASSERT_TRUE(Pump([&] { return ShownBox("Inventory is Full") != nullptr; }) ||
                (Tick(0.3f), ShownBox("Inventory is Full") != nullptr));
    Tick(0.2f);
    EXPECT_EQ(ShownBoxCount(), 1);
    // The attempt stays marked while the question is open, so another tap cannot start a second
    // one behind it. The Cancel below is what clears the mark.
    EXPECT_TRUE(screen._attemptStartAction) << "the question ends the attempt";
    ShownBox("Inventory is Full")->OnButtonClick(MessageBoxPopup::ButtonType::Cancel);
    Tick(0.2f);
    EXPECT_FALSE(screen._attemptStartAction);
    // The question comes before the spending, so a cancelled start leaves the backend's count at
    // 5.
    EXPECT_EQ(Balance("AP"), 5);

    screen.UI_BackDungeon();
    // The inventory is as full as before, but this dungeon is of another type: it starts without
    // the question and costs its pass.
    Details("Trial of Growth");
    screen.UI_StartDungeon();
    ASSERT_TRUE(Pump([&] { return !loadedScenes.empty(); }) || (Tick(0.5f), !loadedScenes.empty()));
    EXPECT_EQ(Balance("EP"), 4);
}

TEST_F(Dungeons, AFailedFetchTakesTheErrorPathAndListsNothing)
{
    Break<tavorin::protocol::functions::RetrieveDungeonData>();
    // Open returns through its "ERROR" condition here, as there are no entries to wait for.
    auto& screen = Open();
    Tick(0.2f);
    ASSERT_NE(ShownBox("ERROR"), nullptr);
    EXPECT_EQ(ShownBox("ERROR")->bodyLabel->GetText(), "script fault");
    EXPECT_EQ(ShownBox("LOADING"), nullptr);
    EXPECT_TRUE(screen.Entries().empty());
    // There is no dungeon data behind the tabs, so the change must list nothing and cause no
    // fault.
    screen.DifficultyTabChange(Difficulty::Hard);
    EXPECT_TRUE(screen.Entries().empty());

    // The game's own schedule still lists today's dungeons, Tuesday's here, once the passes are in.
    screen.Init_Local();
    Tick(0.2f);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"Tide Caverns (Easy)", "Rerozode Rush (Easy)", "Trial of Growth (Easy)"}));
    EXPECT_NE(Entry("Tide Caverns").dungeonData().keyObject(), nullptr);

    // The close button leaves the screen, and the screen's instance reads as absent once it is gone.
    EXPECT_TRUE(screen.m_BackButton->Click());
    Tick(0.1f);
    EXPECT_EQ(world->FindScene(DailyMissionManager::sceneName), nullptr);
    EXPECT_EQ(DailyMissionManager::Instance(), nullptr);
}

TEST_F(Dungeons, TheCountdownRunsToTheServerMidnightAndThenEntriesRefuse)
{
    ServerTimeUtility::Instance().OnGetServerTime(engine::DateTime(2023, 11, 30, 23, 0, 0));
    auto& screen = Open();
    // The time is set again because the frames run by Open move it on, and the label below needs
    // exactly one hour to be left.
    ServerTimeUtility::Instance().OnGetServerTime(engine::DateTime(2023, 11, 30, 23, 0, 0));
    // Called directly, so that no frame passes between setting the time and reading the label.
    screen.UpdateExpiration();
    EXPECT_EQ(screen.expirationLabel->GetText(), "Ends in 1h 0m 0s");
    // Two seconds are left, so 3.1 seconds of frames pass midnight with a second to spare. The day
    // is the last of November, so the end has to roll over into December.
    ServerTimeUtility::Instance().OnGetServerTime(engine::DateTime(2023, 11, 30, 23, 59, 58));
    Tick(3.1f);
    EXPECT_TRUE(screen.ended);
    EXPECT_EQ(screen.expirationLabel->GetText(), "Ended");
    // The entry is clicked without Details, which would wait for a panel that must stay closed
    // here.
    Entry("Trial of Growth").OnClick();
    Tick(0.1f);
    EXPECT_NE(ShownBox("DUNGEON ENDED"), nullptr);
    EXPECT_FALSE(screen.dungeonPanel->Node().ActiveSelf());
}

// The backend recharges a spent pass: the open screen reads the inventory again once that pass's recharge time has
// passed, not sooner, and shows the backend's count on the entry and on the open details; a full pass waits for none.
TEST_F(Dungeons, AnOpenScreenShowsASpentPassBackOnceItsRechargeTimeHasPassed)
{
    // Moves both clocks together: the backend's, by which a pass recharges, and the game's, by
    // which the screen knows when to ask. With 0 it just brings the game's time into line with the
    // backend's.
    auto serverNow = [this](std::int64_t later) {
        *now += later;
        ServerTimeUtility::Instance().OnGetServerTime(engine::DateTime::FromUnixSeconds(now->load()));
    };
    serverNow(0);
    auto& screen = Open();
    // What a start does: the backend spends the pass, and so does the local count.
    Run<tavorin::protocol::functions::ConsumeDungeonPasses>({"ExpMissionPass"});
    RPGGameData::Instance().AccountData().ConsumeResource("ExpMissionPass", 1, false);
    auto& panel = Details("Trial of Growth");
    Tick(8);
    Pump();
    Tick(0.1f);
    using Shown = std::pair<std::string, std::string>;
    const auto shown = [&] {
        return Shown(Entry("Trial of Growth").keyCost->GetText(), panel.keyCostLabel->GetText());
    };
    EXPECT_EQ(shown(), Shown("<size=35>4</size>/5", "Start 4/5"));

    // Taken once the screen has settled, so that later reads are due to the recharge alone.
    // Balance is not used in this test, because its own request would add to the count.
    const int reads = *inventoryReads;
    // 4 * 3600 - 60 is one minute short of four hours. The minute leaves room for the seconds that
    // the Tick calls themselves add to the game's time.
    serverNow(4 * 3600 - 60);
    Tick(10);
    EXPECT_EQ(*inventoryReads, reads) << "the inventory is read again before the recharge time";
    EXPECT_EQ(shown().second, "Start 4/5");
    // Two more minutes bring the total to four hours and one minute, past the recharge time.
    serverNow(120);
    Tick(2);
    Pump();
    Tick(0.1f);
    // Exactly one read is allowed: a screen that kept asking on every frame until the pass was
    // back would fail here.
    EXPECT_EQ(*inventoryReads, reads + 1);
    EXPECT_EQ(shown(), Shown("<size=35>5</size>/5", "Start 5/5"));
    EXPECT_EQ(RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue("ExpMissionPass"), 5);
    EXPECT_FALSE(screen._attemptStartAction);

    // Eight hours would be time enough for two more recharges, but the pass is already at 5 of 5.
    serverNow(8 * 3600);
    Tick(10);
    EXPECT_EQ(*inventoryReads, reads + 1) << "full passes wait for no recharge";
    EXPECT_EQ(ShownBoxCount(), 0);
}

TEST_F(Dungeons, TheBaseWindowListsEveryDifficultyAndSpendsPassesFromTheInventory)
{
    world->LoadScene(scenes::baseDungeonWindowName, engine::LoadMode::Additive);
    Tick(0.1f);
    auto* window = world->FindObjectOfType<AerodomeManager>(true);
    ASSERT_NE(window, nullptr);
    // What the base does for its dungeon building.
    window->Initialize();
    // The entries come with the backend's answer, not with the opening, hence the bounded wait
    // that follows.
    window->OpenPopup();
    for (int i = 0; i < 200 && window->Entries().empty(); ++i) {
        Pump();
        Tick(1.0f / 30);
    }
    std::vector<std::string> names;
    for (auto* item : window->Entries())
        names.push_back(item->dungeonData().dungeonName + item->dangeonDifficultyLabel->GetText());
    // Three dungeons are open today and each is listed at its four difficulties, 3 * 4 = 12, where
    // the tabbed screen shows three entries at a time.
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"Tide Caverns (Easy)", "Tide Caverns (Normal)", "Tide Caverns (Hard)",
                                        "Tide Caverns (Extreme)"}));
    EXPECT_EQ(ShownBox("LOADING"), nullptr);
    EXPECT_EQ(AerodomeManager::Instance(), window);

    // Takes the first entry of that name, which is the Easy one, because a dungeon's difficulties
    // are listed from Easy to Extreme.
    DungeonItem* trial = nullptr;
    for (auto* item : window->Entries())
        if (item->dungeonData().dungeonName == "Trial of Growth" && !trial)
            trial = item;
    ASSERT_NE(trial, nullptr);
    trial->OnClick();
    for (int i = 0; i < 20 && !window->dungeonPanel->Node().ActiveSelf(); ++i)
        Tick(1.0f / 30);
    EXPECT_FALSE(window->mainPanel->ActiveSelf());

    // One start at a time: the battle loads once, with the party.
    auto& account = RPGGameData::Instance().AccountData();
    window->UI_StartDungeon();
    window->UI_StartDungeon();
    Pump();
    Tick(0.5f);
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"RPGCombatScene_Zel"});
    EXPECT_EQ(RPGGameData::Instance().rewardType, RewardType::DailyMissions);
    ASSERT_NE(RPGGameData::Instance().ActivePlayerParty(), nullptr);

    // Without passes nothing is spent and the box says which pass is missing.
    window->_attemptStartAction = false;
    // Uses up the local count, which is what this window goes by: the box is expected right after
    // the tap, with no Pump or Tick in which an answer could come in.
    account.ConsumeResource("ExpMissionPass", account.GetSaveableCurrencyCurrentValue("ExpMissionPass"), false);
    window->UI_StartDungeon();
    ASSERT_NE(ShownBox("Isufficient Pass"), nullptr);
    EXPECT_EQ(loadedScenes.size(), 1u);
    EXPECT_EQ(account.GetSaveableCurrencyCurrentValue("ExpMissionPass"), 0);

    // A party without heroes cannot start at all.
    account.partySaveData.savedParties.front()->saveableCharacters.idList = {"", "", "", "", ""};
    // The display has to load the party again to see the emptied slots. The passes are still at 0,
    // so the box about the heroes also shows that the party is checked ahead of them.
    window->playerLoadoutDisplay->LoadData();
    window->UI_StartDungeon();
    ASSERT_NE(ShownBox("UNABLE TO START"), nullptr);
    EXPECT_EQ(ShownBox("UNABLE TO START")->bodyLabel->GetText(), "No hero in your team.");
    EXPECT_EQ(loadedScenes.size(), 1u);

    window->ClosePopup();
    EXPECT_FALSE(window->Node().ActiveSelf());
}

TEST_F(Dungeons, TheLocalScheduleListsTheDaysDungeonsOnce)
{
    // The week is the one the backend serves too; each of its dungeons starts a level the game has.
    const DungeonScheduleObject* schedule = DungeonScheduleObject::Load();
    ASSERT_NE(schedule, nullptr);
    ASSERT_EQ(schedule->_scheduleEntries.size(), 5u);
    // An entry refers to its definition and is resolved with Get. A level id that no level has
    // would list a dungeon that cannot be started.
    for (const auto& entry : schedule->_scheduleEntries) {
        ASSERT_NE(entry.Get(), nullptr);
        EXPECT_NE(GameDefinitions::Set().Find<LevelData>(entry.Get()->dungeonData.levelDataID), nullptr)
            << entry.Get()->dungeonData.dungeonID;
    }

    // A day's bit picks the dungeons open on it; a mask of several days asks for all of them.
    auto names = [](const std::vector<DungeonData>& dungeons) {
        std::vector<std::string> out;
        for (const auto& dungeon : dungeons)
            out.push_back(dungeon.dungeonName);
        return out;
    };
    using Day = DungeonData::Schedule;
    EXPECT_EQ(names(schedule->GetDungeonsAvailableOn(static_cast<int>(Day::Sunday))),
              (std::vector<std::string>{"Ember Hollow", "Tide Caverns", "Whispering Grove", "Rerozode Rush",
                                        "Trial of Growth"}));
    // 2 | 4 = 6 asks for both days at once. Tide Caverns is open on Tuesday but not on Monday, so
    // it is left out.
    EXPECT_EQ(names(schedule->GetDungeonsAvailableOn(static_cast<int>(Day::Monday) | static_cast<int>(Day::Tuesday))),
              (std::vector<std::string>{"Rerozode Rush", "Trial of Growth"}));

    // The base window lists the server day's dungeons (a Wednesday) as Easy entries, once.
    ServerTimeUtility::Instance().OnGetServerTime(engine::DateTime(2023, 11, 15, 10, 0, 0));
    world->LoadScene(scenes::baseDungeonWindowName, engine::LoadMode::Additive);
    Tick(0.1f);
    auto* window = world->FindObjectOfType<AerodomeManager>(true);
    ASSERT_NE(window, nullptr);
    // With the fetch broken, the entries can come from nowhere but the local schedule.
    Break<tavorin::protocol::functions::RetrieveDungeonData>(Fault::Call);
    window->Init_Local();
    // The second call finds the window filled and must not list the same dungeons again.
    window->Init_Local();
    Tick(0.2f);
    std::vector<std::string> listed;
    for (auto* item : window->Entries())
        listed.push_back(item->dungeonData().dungeonName + item->dangeonDifficultyLabel->GetText());
    EXPECT_EQ(listed,
              (std::vector<std::string>{"Whispering Grove (Easy)", "Rerozode Rush (Easy)", "Trial of Growth (Easy)"}));
    EXPECT_EQ(AerodomeManager::Instance(), window);
    // The passes' definitions are held, so a start knows to spend them as currencies.
    ASSERT_FALSE(window->Entries().empty());
    EXPECT_NE(window->Entries().front()->dungeonData().keyObject(), nullptr);
    // The fetch is still broken, so a request made by this call would show itself as an "ERROR"
    // box.
    window->Initialize();
    Pump();
    Tick(0.2f);
    EXPECT_EQ(ShownBox("LOADING"), nullptr) << "a filled window asks the backend no more";
    EXPECT_EQ(ShownBox("ERROR"), nullptr);
}

} // namespace
