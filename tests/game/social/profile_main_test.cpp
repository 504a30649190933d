/*
 * Opens the profile screen on the player's own account and on seeded other players, and checks
 * that loading the others leaves the own record alone. ProfileMain holds the account being shown
 * and hands it to its displays; the building display then turns a fixed list of ids into rows. The
 * scenes are built in code and must be registered before they are loaded. Frames run after
 * loading, so the screen's own first opening is over before a test opens a profile.
 */
#include "../store/store_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/base_building_save_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/social/profile_main.h"

#include <memory>
#include <tuple>

using Brelvik::Tavorin::Profile::ProfileBuildingDisplay;
using Brelvik::Tavorin::Profile::ProfileDataDisplayMain;
using Brelvik::Tavorin::Profile::ProfileDataEntry;
using Brelvik::Tavorin::Profile::ProfileMain;

namespace {

// Adds nothing to the base; it gives these tests their own suite name.
struct Profile : StoreFixture {};

TEST_F(Profile, AnotherPlayersProfileIsKeptApartFromTheOwnAccount)
{
    Connect();
    LogIn("profile-viewer");
    engine::RegisterScene("ProfileBase", [](engine::Scene& scene) { scene.AddRoot("Root").Add<ProfileMain>(); });
    world->LoadScene("ProfileBase");
    ASSERT_TRUE(Frames([] { return ProfileMain::Instance() != nullptr; }));
    ASSERT_TRUE(Frames()) << "the screen opens on the own account by itself first";
    auto& own = RPGGameData::Instance().AccountData();
    // A name set only on the device, so the later check would notice if loading another profile
    // overwrote the record.
    own.accountStats.displayName = "Viewer";
    auto* main = ProfileMain::Instance();
    ASSERT_TRUE(main->ShowsOwnAccount());

    // The second seeded player is a friend of every new account.
    main->OpenProfile_OtherPlayer("5EED000000000002");
    // Another player's profile takes frames to arrive, whereas the return to the own account below
    // shows at once.
    ASSERT_TRUE(Frames([&] { return !main->ShowsOwnAccount(); }));
    ASSERT_TRUE(Frames());
    EXPECT_EQ(main->ShownPlayerId(), "5EED000000000002");
    // Addresses are compared, as differing contents alone would not show that the two accounts are
    // separate objects.
    EXPECT_NE(&main->loadedAccountData(), &own);
    EXPECT_EQ(main->loadedAccountData().accountStats.displayName, "Kestrin");
    EXPECT_GT(main->loadedAccountData().accountStats.currentXP, 0);
    EXPECT_EQ(own.accountStats.displayName, "Viewer") << "the player's own record is untouched";

    main->OpenProfile_Mine();
    EXPECT_TRUE(main->ShowsOwnAccount());
    EXPECT_EQ(&main->loadedAccountData(), &own);
}

// The base panel lists the shown account's buildings by id: the player's own from his record, another player's once
// the backend has told them, and an id nobody has as its "NULL VALUE FOR" row.
TEST_F(Profile, TheBasePanelShowsTheBuildingsOfTheShownAccount)
{
    Connect();
    LogIn("profile-builder");
    // The panel makes its rows from this template by name, so the image and the two labels a row
    // writes to must be set here.
    engine::RegisterTemplate("TestDataRow", [](engine::Node& root) {
        auto& row = root.Add<ProfileDataEntry>();
        row._dataEntryBG = &root.Add<engine::ui::Image>();
        row._dataNameLabel = &root.AddChild("Name").Add<engine::ui::Text>();
        row._dataValueLabel = &root.AddChild("Value").Add<engine::ui::Text>();
    });
    engine::RegisterScene("ProfileWithBase", [](engine::Scene& scene) {
        auto& root = scene.AddRoot("Root");
        auto& main = root.Add<ProfileMain>();
        auto& displays = root.Add<ProfileDataDisplayMain>();
        auto& rows = root.AddChild("Rows");
        auto& base = root.Add<ProfileBuildingDisplay>();
        base._dataEntryTemplate = "TestDataRow";
        base._parent = &rows;
        // One known id, one nobody has, and one without a number, which is taken as barracks.0.
        base._buildingInstanceIDs = {"goldMine.0", "nowhere.0", "barracks"};
        displays._subcomponents.emplace_back(&base);
        main._dataDisplays = &displays;
    });
    auto& own = BaseBuildingSaveData::Of(RPGGameData::Instance().AccountData());
    // Cleared so that the list holds just the two buildings added here, which the last check
    // counts on.
    own.ownedBuildings.clear();
    for (auto [masterId, instanceId, level] :
         {std::tuple{"Building_GoldMine", "goldMine.0", 3}, std::tuple{"Building_Barracks", "barracks.0", 0}}) {
        auto building = std::make_shared<SaveableBuilding>();
        building->masterID = masterId;
        building->instanceID = instanceId;
        building->upgradeLevel = level;
        own.ownedBuildings.push_back(std::move(building));
    }
    world->LoadScene("ProfileWithBase");
    ASSERT_TRUE(Frames([] { return ProfileMain::Instance() != nullptr; }));
    // The screen has opened on the player's own account by itself before the test opens anything.
    ASSERT_TRUE(Frames());
    auto* main = ProfileMain::Instance();
    auto* base = main->Node().Get<ProfileBuildingDisplay>();
    // The at call throws for a missing row, so the number of rows is asserted before this is used.
    auto row = [&](std::size_t i) {
        const auto& entry = *base->_instances.at(i);
        return std::make_pair(entry._dataNameLabel->GetText(), entry._dataValueLabel->GetText());
    };

    main->OpenProfile_Mine();
    ASSERT_EQ(base->_instances.size(), 3u);
    EXPECT_EQ(row(0), std::make_pair(std::string("Gold Mine"), std::string("Lv.3")));
    EXPECT_EQ(row(1), std::make_pair(std::string("NULL VALUE FOR nowhere.0"), std::string()));
    EXPECT_EQ(row(2).second, "Lv.0") << "an id without a number is the building's first";
    // Row colours alternate: _colB at even positions and _colA at odd ones.
    EXPECT_EQ(base->_instances[0]->_dataEntryBG->GetColor(), base->_instances[0]->_colB);
    EXPECT_EQ(base->_instances[1]->_dataEntryBG->GetColor(), base->_instances[1]->_colA);
    EXPECT_EQ(base->_instances[2]->_dataEntryBG->GetColor(), base->_instances[2]->_colB);
    // Kept to show that the next profile refills this row object and does not make a new one.
    auto* first = base->_instances[0].Get();

    // Wenna's base stands at level 3; her rows wait hidden until it is read, and the same rows are refilled.
    main->OpenProfile_OtherPlayer("5EED000000000009");
    // Both conditions are awaited: the account shown must have changed and its buildings must be
    // known before the rows are read.
    ASSERT_TRUE(Frames([&] { return main->ShownBaseKnown() && !main->ShowsOwnAccount(); }));
    ASSERT_EQ(base->_instances.size(), 3u);
    EXPECT_EQ(base->_instances[0].Get(), first);
    EXPECT_TRUE(base->_parent->ActiveSelf());
    EXPECT_EQ(row(0), std::make_pair(std::string("Gold Mine"), std::string("Lv.3")));
    // The same id showed Lv.0 for the own account, so a row left over from it would fail here.
    EXPECT_EQ(row(2).second, "Lv.3");
    EXPECT_EQ(own.ownedBuildings.size(), 2u) << "the player's own base is untouched";
}

} // namespace
