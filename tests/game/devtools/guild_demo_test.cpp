/*
 * Drives the guild demo's scene through its driver object and checks the buttons, the log and the
 * list rows that follow. The fixture signs in a founder before the scene loads, then lets the
 * requests settle. Tests switch accounts by logging in again within the same world, so the driver
 * keeps its guild key and names from one account to the next and must be pointed at the right
 * guild by hand.
 */
#include "../heroes/heroes_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/devtools/guild_demo.h"
#include "scenes/devtools/guild_demo_scene.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

namespace demo = HalvernCore::Social::Guild::Demo;
using HalvernCore::Social::PlayfabSessionCore;

/// The guild demo scene as the game builds it, against the real service.
struct GuildDemoScene : heroes_testing::HeroesTest {
    demo::GuildDemo* driver = nullptr;

    void SetUp() override
    {
        HeroesTest::SetUp();
        engine::ui::UISystem::Of(*world);
        scenes::RegisterGuildDemoScene();
        SignIn("demo-founder");
        world->LoadScene("GuildDemo");
        Settle();
        driver = world->FindObjectOfType<demo::GuildDemo>();
        ASSERT_NE(driver, nullptr);
    }
    void Settle()
    {
        // Runs at least three frames even when nothing is pending, then goes on until no request
        // is. The sleep gives the service real time to answer. After 2000 rounds it returns
        // without failing, so a request that hangs shows up in the checks that follow.
        for (int i = 0; i < 2000 && (i < 3 || backend::BackendClient::Pending() > 0); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Run(1.0f / 60);
        }
    }
    void Login(const char* player)
    {
        PlayfabSessionCore::LoginCustom(player, true);
        // A profile alone is not enough: the previous account's may still be there, so its id must
        // match the new login.
        ASSERT_TRUE(Pump([&] {
            return PlayfabSessionCore::PlayerProfile() &&
                   PlayfabSessionCore::PlayerProfile()->PlayerId == PlayfabSessionCore::PlayfabId();
        }));
        Settle();
    }
    static std::vector<std::string> Rows(const demo::GuildDemoListDisplay& list)
    {
        std::vector<std::string> rows;
        for (const auto& row : list.ListDisplayElements())
            if (row)
                rows.push_back(row->Text());
        return rows;
    }
};

TEST_F(GuildDemoScene, TheGuildButtonsWaitForTheGuildAndListsShowEachMemberOnce)
{
    auto& screen = *driver->guildScreen;
    EXPECT_FALSE(screen.inviteToGuild->Interactable());
    EXPECT_FALSE(screen.listGuildInvites->Interactable());
    EXPECT_TRUE(screen.getGuild->Interactable());
    EXPECT_TRUE(screen.createGuild->Interactable());
    EXPECT_FALSE(driver->applicantScreen->leaveGuild->Interactable());

    driver->CreateGuild();
    // Read before any frame has run, so the line must be written by the call itself and not by the
    // answer.
    EXPECT_EQ(screen.logContainer->GetText(), "Creating Guild with name: \"proto_guild\" ...");
    Settle();
    EXPECT_TRUE(screen.inviteToGuild->Interactable());
    EXPECT_TRUE(driver->applicantScreen->leaveGuild->Interactable());
    EXPECT_FALSE(driver->raidScreen->buttons.front()->Interactable()) << "no boss has been read";

    // Two requests are under way at once, and both answers fill the same list: the founder must
    // still appear once.
    driver->ListGuildMembers();
    driver->ListGuildMembers();
    Settle();
    EXPECT_EQ(Rows(*screen.listDisplay),
              std::vector<std::string>{"Guild member: " + PlayfabSessionCore::EntityKey().Id});
    EXPECT_EQ(screen.listDisplay->ListDisplayElements().front()->PrimaryButtonText(), "Kick");
}

TEST_F(GuildDemoScene, OpportunitiesListTheApplicationsThenTheInvitations)
{
    // The founder's guild invites the seeker, who applies to a second guild.
    driver->CreateGuild();
    Settle();
    Login("demo-seeker");
    // Kept now, since the next login changes what `PlayfabId()` returns.
    const auto seeker = PlayfabSessionCore::PlayfabId();
    Login("demo-other");
    driver->guildName = "other_guild";
    // Drops the first guild's key, so that the key read below is that of the guild created here.
    driver->guildController->GuildEntityKey.reset();
    driver->CreateGuild();
    Settle();
    const auto other = driver->guildController->GuildEntityKey->Id;
    Login("demo-founder");
    driver->guildName = "proto_guild";
    // Brings the founder's own guild back as the current one, which the invitation is then sent
    // from.
    driver->GetGuild();
    Settle();
    const auto founded = driver->guildController->GuildEntityKey->Id;
    driver->playerEntity = {seeker, "player"};
    driver->InviteToGuild();
    Settle();
    Login("demo-seeker");
    // The application is made after the invitation, yet it is listed first: the rows go by kind,
    // not by time.
    driver->ApplicantController().ApplyToGuild({other, "group"});
    driver->GetMembershipOpportunities();
    Settle();
    EXPECT_EQ(Rows(*driver->applicantScreen->listDisplay),
              (std::vector<std::string>{"Applied to Guild: " + other, "Invited by Guild: " + founded}));
}

} // namespace
