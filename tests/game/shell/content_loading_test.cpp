/*
 * Exercises content that is loaded by id, held and released, using three small definitions parsed
 * from text. One fixture serves the tests: it makes its parsed registry the static MasterIDManager
 * instance, hands the definitions to the asset store and advances a world by hand. A real load
 * ends on a later tick, so a test starts it, checks that nothing has arrived, ticks and checks
 * again. From the registry the ids go through reference lists, an unloader bound to a scene, a
 * flow action and a screen's root. GetObject and the store's hold counts then show whether an
 * asset is still kept.
 */
#include "engine/assets/asset_store.h"
#include "engine/assets/content.h"
#include "engine/assets/definition_loader.h"
#include "engine/flow/action_factory.h"
#include "engine/flow/state_machine.h"
#include "engine/flow/template_library.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/shell/addressable_asset_scriptable_object.h"
#include "game/shell/addressable_asset_utility.h"
#include "game/shell/asset_reference_tracker.h"
#include "game/shell/asset_reference_unloader.h"
#include "game/shell/load_asset_bundles.h"
#include "game/shell/singleton.h"
#include "scenes/shell/screen_content.h"
#include "test_content_dir.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using CDN::AddressableAssetHelper::AddressableAssetUtility;
using CDN::AddressableAssetHelper::AssetReferenceRPGObject;
using engine::assets::LoadStatus;

class ContentLoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fault count outlives a single test, so it starts from zero here and TearDown judges
        // this test alone.
        engine::ResetFaultCount();
        engine::assets::DefinitionLoader loader(definitions);
        GameDefinitions::RegisterTypes(loader);
        loader.LoadText("test.json", R"([
          {"type": "MasterIDManager", "id": "registry"},
          {"type": "CurrencyObject", "id": "Gem"},
          {"type": "WeaponObject", "id": "sword"}
        ])");
        // Ok() is read after both parsing and resolving, so an error from either step ends the
        // setup here. A fatal failure in SetUp also keeps the test body from running without a
        // registry.
        loader.ResolveReferences();
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
        // The registry is one of the parsed definitions, borrowed from the set rather than made
        // here. The set is a fixture member, so the pointer holds for the whole test.
        registry = const_cast<MasterIDManager*>(definitions.Find<MasterIDManager>("registry"));
        registry->AddReferences(definitions);
        // The instance is static and is replaced for each test. FindAssetReference and GetObject
        // are called without an object, so they see this registry only after this line.
        MasterIDManager::SetInstance(registry);
        engine::assets::Assets().AddDefinitions(definitions);
    }
    // A test whose own expectations hold still fails if the engine counted a fault since SetUp.
    // That is how steps with no direct assertion are covered.
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // Time moves only through this call, one sixtieth of a second a tick. Expectations placed
    // before the first tick therefore see the state a request leaves behind at once.
    void Frame() { world.Tick(1.0f / 60); }

    // Declared before the world and so destroyed after it: whatever the world tears down can still
    // reach the definitions.
    engine::assets::DefinitionSet definitions;
    engine::World world;
    MasterIDManager* registry = nullptr;
};

TEST_F(ContentLoadingTest, AListCompletesOnceOnALaterFrameAfterItsRealLoads)
{
    const AssetReferenceRPGObject* sword = MasterIDManager::FindAssetReference("sword");
    ASSERT_NE(sword, nullptr);
    // The null entries surround the real one to show that they are skipped: they neither fail the
    // list nor add reports, so three entries give a single Succeeded.
    const AssetReferenceRPGObject* list[] = {nullptr, sword, nullptr};
    std::vector<LoadStatus> reports;
    // The null second argument means that no owner is watched, so the callback runs in any case.
    // It writes to `reports` by reference, which has to live until the load is done.
    AddressableAssetUtility::LoadAddressableAssets(AddressableAssetUtility::References(list), nullptr,
                                                   [&reports](LoadStatus status) { reports.push_back(status); });
    EXPECT_TRUE(reports.empty()) << "the real load finishes on a later frame";
    EXPECT_EQ(sword->Asset(), nullptr);
    Frame();
    Frame();
    EXPECT_EQ(reports, std::vector<LoadStatus>{LoadStatus::Succeeded});
    EXPECT_NE(sword->Asset(), nullptr);

    // No list reports None at once; an empty list has nothing to wait for and succeeds at once.
    reports.clear();
    AddressableAssetUtility::LoadAddressableAssets(std::nullopt, nullptr,
                                                   [&reports](LoadStatus status) { reports.push_back(status); });
    // The braces make a list that is present but has no entries, which differs from the
    // std::nullopt above. Both callbacks run inside their calls, so the order of the two reports
    // is fixed without a tick.
    AddressableAssetUtility::LoadAddressableAssets(AddressableAssetUtility::References{}, nullptr,
                                                   [&reports](LoadStatus status) { reports.push_back(status); });
    EXPECT_EQ(reports, (std::vector<LoadStatus>{LoadStatus::None, LoadStatus::Succeeded}));
    Frame();
    Frame();
    EXPECT_EQ(reports.size(), 2u) << "each list reports once";

    // A caller that went away is not called back.
    bool called = false;
    {
        // The owner dies at the closing brace, before the first tick, while the load is still
        // under way. `called` sits outside the block so that it can still be read after the
        // frames.
        engine::Trackable screen;
        AddressableAssetUtility::LoadAddressableAssets(AddressableAssetUtility::References(list), &screen,
                                                       [&called](LoadStatus) { called = true; });
    }
    Frame();
    Frame();
    EXPECT_FALSE(called);
}

TEST_F(ContentLoadingTest, ReferencesKnowTheirTypeChain)
{
    const AssetReferenceRPGObject* sword = MasterIDManager::FindAssetReference("sword");
    ASSERT_NE(sword, nullptr);
    // The definition text names only WeaponObject; the two broader types are accepted because the
    // check follows the chain upwards. CurrencyObject is in the same registry but not on that
    // chain, so it is refused.
    EXPECT_TRUE(sword->IsTypeOf("WeaponObject"));
    EXPECT_TRUE(sword->IsTypeOf("EquipableObject"));
    EXPECT_TRUE(sword->IsTypeOf("RPGObjectData"));
    EXPECT_FALSE(sword->IsTypeOf("CurrencyObject"));
}

TEST_F(ContentLoadingTest, AnUnloaderReleasesItsIdsOnceWhenItsSceneUnloads)
{
    engine::RegisterScene("MainMenu", [](engine::Scene&) {});
    engine::RegisterScene("AchievementsScreen", [](engine::Scene&) {});
    world.LoadScene("MainMenu");
    Frame();
    // Additive, so that MainMenu stays loaded beside it. The last scene of a world is never
    // unloaded, and the unload further down needs AchievementsScreen not to be the last.
    world.LoadScene("AchievementsScreen", engine::LoadMode::Additive);
    Frame();
    engine::Scene* screen = world.FindScene("AchievementsScreen");
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> ids{"Gem", "sword"};
    // This load takes the holds that the unloader is to give back, which is why both calls get the
    // same id list.
    MasterIDManager::LoadAddressableReferences(ids, nullptr, [] {});
    Frame();
    ASSERT_NE(MasterIDManager::GetObject("Gem"), nullptr);

    auto& unloader = world.CreateNode("Unloader").Add<CDN::Utility::AssetReferenceUnloader>();
    unloader.Initialize(ids, "AchievementsScreen");
    // After Initialize the unloader's node belongs to the named scene, so the scene's end is also
    // the end of the unloader. That is what times the release.
    EXPECT_EQ(&unloader.Node().Scene(), screen);
    Frame();
    EXPECT_NE(MasterIDManager::GetObject("sword"), nullptr) << "released only when the scene goes";

    world.UnloadScene("AchievementsScreen");
    Frame();
    Frame();
    EXPECT_EQ(MasterIDManager::GetObject("Gem"), nullptr);
    EXPECT_EQ(MasterIDManager::GetObject("sword"), nullptr);
    // One load and one release bring the count to exactly zero, so nothing else is keeping the
    // sword alive.
    EXPECT_EQ(engine::assets::Assets().HoldCount("sword"), 0);
}

// A minimal singleton for the test below: it claims the instance by calling Initialize as soon as
// it awakes.
class Clock : public CDN::Utility::Singleton<Clock> {
protected:
    void Awake() override { Initialize(); }
};

TEST_F(ContentLoadingTest, ASecondSingletonOrTrackerDestroysItsOwnObject)
{
    auto& first = world.CreateNode("First").Add<Clock>();
    auto& second = world.CreateNode("Second").Add<Clock>();
    // The duplicate may mark either itself or its whole node, and both count. The mark is set
    // while it is being added, so no tick is needed to see it.
    EXPECT_TRUE(second.Destroying() || second.Node().Destroying());
    EXPECT_EQ(&Clock::Instance(), &first);

    auto& tracker = world.CreateNode("Tracker").Add<CDN::AssetReferenceTracker>();
    auto& other = world.CreateNode("Other").Add<CDN::AssetReferenceTracker>();
    EXPECT_TRUE(other.Node().Destroying());
    Frame();
    // Read after a frame, so that the end of the duplicate is covered too: it must not clear the
    // instance that the first tracker holds.
    EXPECT_EQ(CDN::AssetReferenceTracker::Instance(), &tracker);
}

} // namespace

namespace {

/// A screen that needs two definitions before it shows.
class DeckView : public engine::Component, public CDN::AddressableAssetHelper::IAddressableAssetMasterIDs {
public:
    // The loading code gets the ids by asking the screen through this interface. Both are among
    // the fixture's definitions, so the whole list can succeed.
    std::vector<std::string> AddressableAssetMasterIDs() const override { return {"Gem", "sword"}; }
};

TEST_F(ContentLoadingTest, TheScreenLoadActionFinishesOnceItsContentIsLoaded)
{
    // The template below names LoadAssetBundles as text, so the action is registered before that
    // text is loaded.
    CDN::AddressableAssetHelper::FlowdeckActions::RegisterContentActions(engine::flow::Actions());
    // FINISHED is the only way out of Load, so reaching Shown proves that the action ended. The
    // `screen` variable is declared here and filled for the machine further down.
    const auto errors = engine::flow::Templates().LoadText(R"({
        "name": "DeckFlow",
        "variables": {"screen": {"type": "object"}},
        "states": {
            "Load": {"actions": [{"action": "LoadAssetBundles", "behaviour": {"var": "screen"}}],
                     "transitions": {"FINISHED": "Shown"}},
            "Shown": {}
        }
    })",
                                                           "deck.json");
    ASSERT_TRUE(errors.empty()) << errors.front();
    engine::Node& screen = world.CreateNode("Deck");
    screen.Add<DeckView>();
    engine::Node& flow = world.CreateNode("Flow");
    engine::flow::StateMachine* machine = nullptr;
    {
        // The machine gets its `screen` in the same build scope that adds it, so the variable is
        // in place once the scope closes and the Load state has to know whose content to load.
        engine::World::BuildScope scope;
        machine = &flow.Add<engine::flow::StateMachine>("DeckFlow");
        machine->Variables().Set<engine::Ref<engine::Node>>("screen", &screen);
    }
    EXPECT_EQ(machine->ActiveStateName(), "Load") << "the content arrives on a later frame";
    EXPECT_EQ(MasterIDManager::GetObject("sword"), nullptr);
    Frame();
    Frame();
    EXPECT_EQ(machine->ActiveStateName(), "Shown");
    EXPECT_NE(MasterIDManager::GetObject("sword"), nullptr);
    EXPECT_EQ(engine::assets::Assets().HoldCount("Gem"), 1);
}

TEST_F(ContentLoadingTest, AScreenWaitsForItsContentAndItsRootReleasesIt)
{
    CDN::AddressableAssetHelper::FlowdeckActions::RegisterContentActions(engine::flow::Actions());
    engine::assets::SetContentRoot(TAVORIN_CONTENT_DIR);
    engine::Node& root = world.CreateNode("Tab");
    engine::Node* screen = nullptr;
    {
        engine::World::BuildScope scope;
        // The screen sits two levels below the root that is passed along with it. The content is
        // tied to that root, not to the screen's direct parent, as the destroy at the end shows.
        screen = &root.AddChild("Pages").AddChild("Deck");
        screen->Add<DeckView>();
        // Called inside the scope, so the screen is already switched off when building ends and is
        // not seen without its content.
        scenes::LoadScreenContent(root, *screen);
    }
    EXPECT_FALSE(screen->ActiveSelf()) << "held back while its content loads";
    Frame();
    Frame();
    EXPECT_TRUE(screen->ActiveSelf());
    EXPECT_NE(MasterIDManager::GetObject("sword"), nullptr);
    EXPECT_EQ(engine::assets::Assets().HoldCount("sword"), 1);

    root.Destroy();
    Frame();
    EXPECT_EQ(engine::assets::Assets().HoldCount("sword"), 0) << "the tab's content goes with the tab";
}

} // namespace
