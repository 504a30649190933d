/*
 * Runs the guild, applicant and raid controllers against an in-process service and checks both
 * their state and the requests they send. The fixture's transport records each request before
 * passing it on, so a test can act, settle and then read what was sent. Signing in as another
 * player keeps the same controllers, which lets one test play both founder and applicant. The last
 * test swaps the service for a transport with a fixed answer to measure the times between repeated
 * requests.
 */
#include "../heroes/heroes_fixture.h"
#include "game/competitive/guild/applicant_controller.h"
#include "game/competitive/guild/guild_controller.h"
#include "game/competitive/guild/guild_raid_controller.h"

#include <boost/json.hpp>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

namespace json = boost::json;
using namespace HalvernCore::Social::Guild;
using HalvernCore::Social::PlayfabSessionCore;
using tavorin::protocol::Answer;
using tavorin::protocol::Request;

/// The guild clients on one scene object, against the real service, with every request the game sends kept.
struct GuildClient : heroes_testing::HeroesTest {
    // Guards the list of sent requests, which the transport's handler fills and the tests read.
    std::mutex mutex;
    std::vector<Request> sent;
    GuildController* guild = nullptr;
    ApplicantController* applicant = nullptr;
    GuildRaidController* raid = nullptr;
    std::vector<std::string> errors;
    int results = 0;

    void SetUp() override
    {
        HeroesTest::SetUp();
        OpenCanvas("GuildClientTest");
        auto service = std::make_shared<tavorin::service::Service>(tavorin::service::Service::Options{
            dir, TAVORIN_CONTENT_DIR, [clock = now] { return clock->load(); }, signInKey, {}, storeKey});
        // This replaces the transport after the base set-up and before the login, so the founder's
        // sign-in already goes through the recording service.
        backend::BackendClient::SetTransport(
            std::make_shared<tavorin::protocol::InProcessTransport>([this, service](const Request& request) {
                // The lock is held through the service call as well, so Sent waits for a request
                // that is still being answered.
                std::lock_guard lock(mutex);
                sent.push_back(request);
                return service->Call(request);
            }));
        engine::Node& node = canvas->AddChild("Guild");
        guild = &node.Add<GuildController>();
        applicant = &node.Add<ApplicantController>();
        raid = &node.Add<GuildRaidController>();
        GuildCore::OnGenericError().Add(
            &listener, [this](const backend::BackendError& error) { errors.push_back(error.message); });
        GuildCore::OnGenericResult().Add(&listener, [this](const std::string&, const std::string&) { ++results; });
        Login("guild-founder");
    }
    void Login(const std::string& player)
    {
        PlayfabSessionCore::LoginCustom(player, true);
        // On a second login the profile and entity of the previous player may still be there, so
        // it is not enough that they exist: both must carry the new id.
        ASSERT_TRUE(Pump([&] {
            return PlayfabSessionCore::PlayerProfile() &&
                   PlayfabSessionCore::PlayerProfile()->PlayerId == PlayfabSessionCore::PlayfabId() &&
                   PlayfabSessionCore::EntityKey().Id == PlayfabSessionCore::PlayfabId();
        }));
        ASSERT_TRUE(Pump());
    }
    /// Delivers answers and runs frames until the backend has answered everything.
    void Settle()
    {
        // At least three frames run even when nothing is pending, which gives a request that
        // starts a frame later the chance to go out. The limit of 2000 rounds ends the wait
        // without reporting a failure.
        for (int i = 0; i < 2000 && (i < 3 || backend::BackendClient::Pending() > 0); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Run(1.0f / 60);
        }
    }
    /// The arguments of the requests of that name sent so far.
    std::vector<json::value> Sent(const std::string& name)
    {
        // The arguments are copied out under the lock, so the result stays valid while further
        // requests are recorded.
        std::lock_guard lock(mutex);
        std::vector<json::value> found;
        for (const auto& request : sent)
            if (request.name == name)
                found.push_back(request.arguments);
        return found;
    }
    // Player events travel as WritePlayerEvent requests. This picks those with the given event
    // name and returns their bodies in the order sent.
    std::vector<json::value> Events(const std::string& name)
    {
        std::vector<json::value> bodies;
        for (const auto& event : Sent("WritePlayerEvent"))
            if (event.at("EventName").as_string() == name)
                bodies.push_back(event.at("Body"));
        return bodies;
    }
    json::value Self() const
    {
        return {{"Id", PlayfabSessionCore::EntityKey().Id}, {"Type", PlayfabSessionCore::EntityKey().Type}};
    }
};

TEST_F(GuildClient, TheGuildSideFollowsItsGuildFromCreationToDisbanding)
{
    // This name is refused by the service, which leaves the guild key empty and one error in the
    // list.
    guild->CreateGuild("x");
    Settle();
    EXPECT_FALSE(guild->GuildEntityKey);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Events("guild_created").empty()) << "a failed creation reports no guild";

    guild->CreateGuild("Ashen Crows");
    Settle();
    ASSERT_TRUE(guild->GuildEntityKey);
    // The id is copied because disbanding empties the key, while the checks at the end still need
    // it.
    const auto id = guild->GuildEntityKey->Id;
    ASSERT_EQ(Events("guild_created").size(), 1u);
    EXPECT_EQ(
        Events("guild_created")[0],
        json::parse(R"({"GuildId":")" + id + R"(","GuildName":"Ashen Crows","GuildMessage":"","CountryCode":"PH"})"));

    // Reading the members before any fetch throws instead of giving an empty list, so a caller can
    // tell an unread guild from one without members.
    EXPECT_THROW(guild->GetMembers(), NoFetchException);
    guild->FetchMembers();
    Settle();
    ASSERT_EQ(guild->GetMembers().size(), 1u);
    EXPECT_EQ(guild->GetMembersOfRole("Admins").at(0).Key.Id, PlayfabSessionCore::EntityKey().Id);
    EXPECT_TRUE(guild->GetMembersOfRole("Members").empty());

    // The player's roles are kept for his guild; asked about another, they stay and the answer still comes.
    int answered = 0;
    // The founder's own role arrives as admins here, whereas the member lookup above takes the
    // title Admins.
    applicant->FetchMembership(*guild->GuildEntityKey, [&](const MembershipResult&) { ++answered; });
    Settle();
    ASSERT_EQ(applicant->guildRoles.size(), 1u);
    EXPECT_EQ(applicant->guildRoles[0].RoleId, "admins");
    applicant->FetchMembership({"elsewhere", "group"}, [&](const MembershipResult&) { ++answered; });
    Settle();
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(applicant->guildRoles.size(), 1u);

    // Kicking and leaving send one removal of a one-entry list; the last admin is refused either way.
    errors.clear();
    guild->KickMember({PlayfabSessionCore::EntityKey().Id, "player"});
    applicant->LeaveGuild(*guild->GuildEntityKey);
    Settle();
    const auto removals = Sent("RemoveMembers");
    ASSERT_EQ(removals.size(), 2u);
    for (const auto& removal : removals)
        EXPECT_EQ(removal.at("Members"), json::array{Self()});
    EXPECT_EQ(errors.size(), 2u);

    // Only the growth is compared, since the steps before have already raised the counter.
    const int before = results;
    guild->DisbandGuild();
    Settle();
    EXPECT_FALSE(guild->GuildEntityKey);
    EXPECT_EQ(Sent("DeleteGroup").at(0).at("Group"), json::parse(R"({"Id":")" + id + R"(","Type":""})"));
    ASSERT_EQ(Events("guild_disbanded").size(), 1u);
    EXPECT_EQ(Events("guild_disbanded")[0], json::parse(R"({"GuildId":")" + id + R"("})"));
    EXPECT_EQ(results, before + 2) << "the deletion and its event";
}

TEST_F(GuildClient, ThePlayerSideKeepsItsOpportunitiesAndTheGuildSideItsLists)
{
    guild->CreateGuild("Ashen Crows");
    Settle();
    ASSERT_TRUE(guild->GuildEntityKey);
    const auto crows = *guild->GuildEntityKey;
    // Each player's key is taken while that player is signed in, because the call gives the key of
    // the current one.
    const auto founder = GuildCore::PlayerEntityKey();

    // A second player on the device applies.
    Login("guild-seeker");
    const auto seeker = GuildCore::PlayerEntityKey();
    // The application is sent before the opportunities are fetched, so the fetched list can
    // already contain it.
    applicant->ApplyToGuild(crows);
    applicant->FetchMembershipOpportunities();
    Settle();
    ASSERT_EQ(applicant->guildApplication.size(), 1u);
    EXPECT_EQ(applicant->guildApplication[0].Group.Id, crows.Id);
    EXPECT_TRUE(applicant->guildInvitations.empty());

    // The founder sees the application, takes the seeker in and lists both.
    Login("guild-founder");
    // The guild key from the creation is still held by the controller after two logins, so the
    // founder can fetch without choosing the guild again.
    guild->FetchApplications();
    Settle();
    ASSERT_EQ(guild->guildApplications.size(), 1u);
    EXPECT_EQ(guild->guildApplications[0].Entity.Id, seeker.Id);
    guild->AcceptApplication(seeker);
    // Both fetches go out without settling after the acceptance, so the lists expected below count
    // on the service handling it first.
    guild->FetchApplications();
    guild->FetchMembers();
    Settle();
    EXPECT_TRUE(guild->guildApplications.empty());
    ASSERT_EQ(guild->GetMembersOfRole("Members").size(), 1u);
    EXPECT_EQ(guild->GetMembersOfRole("Members")[0].Key.Id, seeker.Id);
    EXPECT_EQ(guild->GetMembers()[0].Key.Id, founder.Id);
    // The first error is read only when the check fails, that is, when the list has one.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GuildClient, TheRaidBossIsKnownOnlyOnceReadAndEveryBlowIsAHundred)
{
    guild->CreateGuild("Ashen Crows");
    Settle();
    raid->SummonRaidBoss();
    Settle();
    EXPECT_FALSE(raid->HasRaidBoss()) << "summoning does not read the boss";
    // The three calls are settled together, and the boss that is read must already show the blow
    // and the challenge.
    raid->ChallengeRaidBoss();
    raid->DamageRaidBoss();
    raid->GetRaidBossData();
    Settle();
    // The last entity function sent is the blow, although the boss is read after it, so the
    // reading goes out as a different request.
    const auto damage = Sent("ExecuteEntityFunction").back();
    EXPECT_EQ(damage.at("FunctionName").as_string(), "DamageRaidBoss");
    EXPECT_EQ(damage.at("FunctionParameter").at("Damage").to_number<int>(), 100);
    // The function runs on the guild's entity, which is also passed to it as a parameter.
    EXPECT_EQ(damage.at("Entity"), damage.at("FunctionParameter").at("GuildEntity"));
    ASSERT_TRUE(raid->HasRaidBoss());
    const auto& boss = *raid->RaidBoss();
    EXPECT_EQ(boss.Level, 1u);
    // One blow takes 100 from full health, whatever the maximum is.
    EXPECT_EQ(boss.CurrentHealth, boss.MaxHealth - 100);
    ASSERT_EQ(boss.Damagers.size(), 1u);
    EXPECT_EQ(boss.Damagers[0].DisplayName, PlayfabSessionCore::PlayerProfile()->DisplayName);
    EXPECT_EQ(boss.Challengers.size(), 1u);
}

/// Answers every entity function with the given result, and counts the requests with the time they left.
class BusyBoss final : public tavorin::protocol::Transport {
public:
    BusyBoss(json::value result, const float& clock) : result(std::move(result)), clock(clock) {}
    // Nothing is answered here: the time is noted and the callback waits for the next Deliver.
    void Send(Request, Callback done) override
    {
        sentAt.push_back(clock);
        waiting.push_back(std::move(done));
    }
    int Deliver() override
    {
        // The waiting list is emptied before the callbacks run, because a callback may send again.
        // Such a request then waits for the next delivery instead of changing the list being
        // walked.
        const auto done = std::exchange(waiting, {});
        for (const auto& callback : done)
            callback(Answer(json::object{{"Result", result}, {"Logs", json::array{}}}));
        return static_cast<int>(done.size());
    }
    int Pending() const override { return static_cast<int>(waiting.size()); }

    std::vector<float> sentAt;

private:
    json::value result;
    // A reference to the test's running time, so each request is stamped with the moment it is
    // sent.
    const float& clock;
    std::vector<Callback> waiting;
};

TEST_F(GuildClient, ABusyBossIsAskedAgainAfterThreeFifteenAndSixtySeconds)
{
    struct Case {
        const char* result;
        std::vector<float> sentAt;
    };
    // The expected times add up the waits: 3, then 3 + 15 = 18, then 18 + 60 = 78. The two busy
    // codes are asked again, while another error or a real boss ends it after one request.
    const Case cases[] = {
        {R"({"errorCode": 1133, "errorMessage": "busy"})", {0, 3, 18, 78}},
        {R"({"errorCode": 1352, "errorMessage": "busy"})", {0, 3, 18, 78}},
        {R"({"errorCode": 1000, "errorMessage": "refused"})", {0}},
        {R"({"Level": 1, "MaxHealth": 1000, "CurrentHealth": 1000, "Damagers": [], "Challengers": []})", {0}},
    };
    for (const auto& c : cases) {
        float clock = 0;
        auto transport = std::make_shared<BusyBoss>(json::parse(c.result), clock);
        backend::BackendClient::SetTransport(transport);
        GuildRaidCore::SummonRaidBoss(*raid, {"crows", "group"});
        // Ninety simulated seconds go past the last retry at 78, so a fifth request within the
        // following 12 seconds would be noticed.
        for (int frame = 0; frame < 60 * 90; ++frame) {
            backend::BackendClient::Deliver();
            world->Tick(1.0f / 60);
            clock += 1.0f / 60;
        }
        // The sizes must agree before the times are compared by index.
        ASSERT_EQ(transport->sentAt.size(), c.sentAt.size()) << c.result;
        for (std::size_t i = 0; i < c.sentAt.size(); ++i)
            EXPECT_NEAR(transport->sentAt[i], c.sentAt[i], 0.1f) << c.result << " request " << i;
    }
}

} // namespace
