#include "../store/store_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/social/profile_main.h"

using Brelvik::Tavorin::Profile::ProfileMain;

namespace {

struct Profile : StoreFixture {};

TEST_F(Profile, AnotherPlayersProfileIsKeptApartFromTheOwnAccount)
{
    Connect();
    LogIn("profile-viewer");
    engine::RegisterScene("ProfileBase", [](engine::Scene& scene) { scene.AddRoot("Root").Add<ProfileMain>(); });
    world->LoadScene("ProfileBase");
    ASSERT_TRUE(Frames([] { return ProfileMain::Instance() != nullptr; }));
    auto& own = RPGGameData::Instance().AccountData();
    own.accountStats.displayName = "Viewer";
    auto* main = ProfileMain::Instance();
    ASSERT_TRUE(main->ShowsOwnAccount());

    // The second seeded player is a friend of every new account.
    main->OpenProfile_OtherPlayer("5EED000000000002");
    ASSERT_TRUE(Frames([&] { return !main->ShowsOwnAccount(); }));
    ASSERT_TRUE(Frames());
    EXPECT_EQ(main->ShownPlayerId(), "5EED000000000002");
    EXPECT_NE(&main->loadedAccountData(), &own);
    EXPECT_EQ(main->loadedAccountData().accountStats.displayName, "Kestrin");
    EXPECT_GT(main->loadedAccountData().accountStats.currentXP, 0);
    EXPECT_EQ(own.accountStats.displayName, "Viewer") << "the player's own record is untouched";

    main->OpenProfile_Mine();
    EXPECT_TRUE(main->ShowsOwnAccount());
    EXPECT_EQ(&main->loadedAccountData(), &own);
}

} // namespace
