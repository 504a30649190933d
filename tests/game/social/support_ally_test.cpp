/*
 * Exercises borrowed support heroes from end to end: packing a hero into one number, publishing it
 * to the player's profile, listing friends and strangers as lenders, and the result step that
 * thanks or befriends a lender. Requests are asynchronous, so the tests start one, run frames
 * until its callback has fired and then look at the outcome. The stub for the current lender and
 * the active ally are global, and the result step depends on both being set up before it is
 * initialized. Several checks read the count of pending requests before running a frame, while a
 * request that was sent would still be waiting.
 */
#include "../store/store_fixture.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/time/device_clock.h"
#include "engine/time/time_span.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/playfab_session_core.h"
#include "game/battle_view/results/mission_result_support.h"
#include "game/core/popups/loading_indicator.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_party_data.h"
#include "game/heroes/loadout_display.h"
#include "game/social/friends_api.h"
#include "game/social/support_character_api.h"
#include "game/social/support_character_config.h"
#include "game/social/support_character_set.h"
#include "game/social/support_character_stub.h"

#include <algorithm>
#include <tuple>

using namespace Brelvik::Tavorin::SupportCharacter;
using Brelvik::Social::Friends::FriendFetch;
using Brelvik::Social::Friends::FriendInfo;
using Brelvik::Social::Friends::FriendsAPI;
using HalvernCore::Social::PlayfabSessionCore;

namespace {

const SupportCharacterConfig& Config()
{
    const auto* config = SupportCharacterConfig::Load();
    EXPECT_NE(config, nullptr);
    return *config;
}

// Adds hero definitions and waiting helpers to the store fixture. A test that talks to the backend
// calls Start first; the others can do without a login.
struct SupportAllies : StoreFixture {
    void SetUp() override
    {
        StoreFixture::SetUp();
        // Saved hero records find their definitions through the registry.
        std::vector<std::string> heroes;
        for (const auto& hero : Config().supportCharacters)
            heroes.push_back(hero->MasterId());
        // Loading finishes over later frames, which is why SetUp runs frames before a test may
        // create a hero record.
        MasterIDManager::LoadAddressableReferences(heroes, nullptr, [] {});
        ASSERT_TRUE(Frames());
    }
    void TearDown() override
    {
        // The stub and the active ally live outside the world, so they are dropped here or the
        // next test would start with a lender already set.
        SupportCharacterStub::DestroyInstance();
        RPGGameData::Instance().activeSupportAlly.reset();
        StoreFixture::TearDown();
    }
    void Start()
    {
        Connect();
        LogIn("support-test-player");
    }
    std::vector<SupportAlly> Allies(bool friends, engine::DateTime time)
    {
        // The optional tells an answer with no allies from no answer at all: an empty list still
        // ends the wait, while a missing callback fails the expectation and yields an empty list.
        std::optional<std::vector<SupportAlly>> got;
        auto keep = [&got](std::vector<SupportAlly> allies) { got = std::move(allies); };

        if (friends)
            SupportCharacterAPI::GetFriendAllies(time, Config(), keep);
        else
            SupportCharacterAPI::GetRandomAllies(time, Config(), keep);
        EXPECT_TRUE(Frames([&] { return got.has_value(); }));
        return got.value_or(std::vector<SupportAlly>{});
    }
    static bool Lists(const std::vector<SupportAlly>& allies, const std::string& id)
    {
        return std::ranges::any_of(allies, [&id](const SupportAlly& a) { return a.playerID() == id; });
    }
    std::vector<FriendInfo> Sent()
    {
        std::optional<std::vector<FriendInfo>> got;
        // The callback fills a local by reference, so the wait below has to come before the
        // return.
        FriendsAPI::FetchFriends(FriendFetch::Requestees,
                                 [&](std::vector<FriendInfo> links) { got = std::move(links); });
        EXPECT_TRUE(Frames([&] { return got.has_value(); }));
        return got.value_or(std::vector<FriendInfo>{});
    }
};

TEST_F(SupportAllies, PackingCooldownAndTheHeroOfAnId)
{
    // The xp fills the low 28 bits and awaken sits above them: 5 + 2 * 268435456 = 536870917.
    EXPECT_EQ(SupportCharacterAPI::Pack(5, 2), 5 + 2 * (1 << 28));
    // Values too large for their field are clamped, never spilled into the next field or the sign bit.
    const std::tuple<int, int, std::pair<int, int>> packs[] = {{5, 2, {5, 2}},
                                                               {(1 << 28) - 1, 5, {(1 << 28) - 1, 5}},
                                                               {1 << 28, 1, {(1 << 28) - 1, 1}},
                                                               {1 << 30, 0, {(1 << 28) - 1, 0}},
                                                               {7, 16, {7, 15}},
                                                               {-3, -1, {0, 0}}};
    // Each pair is packed and unpacked again. An xp of 1 << 28 comes back as 268435455, an awaken
    // of 16 as 15, and negative values as 0, while pairs in range return unchanged.
    for (const auto& [xp, awaken, back] : packs)
        EXPECT_EQ(SupportCharacterAPI::Unpack(SupportCharacterAPI::Pack(xp, awaken)), back) << xp << " " << awaken;

    // A fixed time keeps the differences exact to one tick, which the half hour boundary below
    // needs.
    const engine::DateTime now(engine::DateTime::unixEpochTicks + 1'700'000'000LL * engine::TimeSpan::ticksPerSecond);
    const auto ago = [&now](std::int64_t ticks) { return std::to_string(now.Ticks() - ticks); };
    const std::int64_t halfHour = 30 * engine::TimeSpan::ticksPerMinute;
    // The record maps a player id to the time of borrowing, written as ticks in decimal text.
    const SupportCharacterAPI::TrackedPlayers tracked{{"exactly", ago(halfHour)},
                                                      {"later", ago(halfHour + 1)},
                                                      {"recent", ago(1)},
                                                      {"garbled", "12ab"},
                                                      {"empty", ""}};
    // A lender rests up to and including the half hour and is offered one tick later. Text that is
    // no number, or an id without a record, counts as not resting, so a damaged record cannot lock
    // a lender out.
    const std::pair<const char*, bool> cases[] = {{"exactly", false}, {"later", true}, {"recent", false},
                                                  {"garbled", true},  {"empty", true}, {"unknown", true}};
    for (const auto& [id, offered] : cases)
        EXPECT_EQ(SupportCharacterAPI::IsOffered(tracked, id, now), offered) << id;

    const auto& config = Config();
    ASSERT_EQ(config.supportCharacters.size(), 3u);
    EXPECT_EQ(config.GetCharacter(1), config.supportCharacters[1].Get());
    // With three heroes the valid ids are 0 to 2, so 3 is the first one past the end. Ids out of
    // range give the default hero and not null.
    for (int id : {-1, 3, 7})
        EXPECT_EQ(config.GetCharacter(id), config.DefaultCharacter()) << id;
    // A search without a match returns 0, the same index as a match on the first hero, so a caller
    // cannot tell the two apart.
    EXPECT_EQ(config.FindCharacterIndex([](const CharacterObject&) { return false; }), 0);
    EXPECT_EQ(config.FindCharacter([](const CharacterObject&) { return false; }), config.DefaultCharacter());

    // A profile without statistics or name: the first hero, xp 0, awaken 1, a made-up name.
    backend::PlayerProfileModel bare;
    bare.PlayerId = "ABCDEF123456";
    // The last argument becomes the friend flag. The made-up name takes the first six characters
    // of the player id, and isAlly stays false because this lender is a player.
    const SupportAlly ally = SupportCharacterAPI::CreateSupportAlly(config, bare, true);
    ASSERT_NE(ally.saveableCharacterData(), nullptr);
    EXPECT_EQ(ally.characterObject(), config.supportCharacters[0].Get());
    EXPECT_EQ(ally.saveableCharacterData()->awaken, 1);
    EXPECT_EQ(ally.playerDisplayName(), "Agent ABCDEF");
    EXPECT_EQ(ally.playerLevel(), 1);
    EXPECT_TRUE(ally.isFriend());
    EXPECT_FALSE(ally.isAlly());
}

TEST_F(SupportAllies, APublishedHeroComesBackFromTheProfileAsPacked)
{
    Start();
    auto hero = std::make_shared<SaveableCharacterData>(Config().supportCharacters[1]->MasterId(), 5, 0, 2, "h1");
    hero->xpTotal = 5; // below level 1's experience, which the record would raise it to
    std::optional<int> sent;
    // The callback reads the number back from the function's result, which shows what was stored:
    // 536870917 for xp 5 and awaken 2.
    SupportCharacterAPI::UpdateSupportCharacter(1, hero, [&](const backend::ExecuteFunctionResult& result) {
        sent = static_cast<int>(result.FunctionResult->at("SupportCharacterData").to_number<std::int64_t>());
    });
    ASSERT_TRUE(Frames([&] { return sent.has_value(); }));
    EXPECT_EQ(*sent, 5 + 2 * (1 << 28));

    std::optional<backend::PlayerProfileModel> profile;
    FriendsAPI::FindProfile(PlayfabSessionCore::PlayfabId(),
                            [&](const backend::GetPlayerProfileResult& r) { profile = r.PlayerProfile; });
    ASSERT_TRUE(Frames([&] { return profile.has_value(); }));
    // Rebuilding the ally from the fetched profile closes the circle: index 1 selects the same
    // hero again and the upper bits give awaken 2.
    const SupportAlly ally = SupportCharacterAPI::CreateSupportAlly(Config(), *profile, false);
    EXPECT_EQ(ally.characterObject(), Config().supportCharacters[1].Get());
    EXPECT_EQ(ally.saveableCharacterData()->awaken, 2);

    // Without a record nothing is sent.
    SupportCharacterAPI::UpdateSupportCharacter(0, nullptr, {});
    // No frame has run since the call, so a request would still be counted here.
    EXPECT_EQ(backend::BackendClient::Pending(), 0);
}

TEST_F(SupportAllies, ABorrowedLenderRestsForHalfAnHourUntilTheRecordIsCleared)
{
    Start();
    const auto now = engine::DeviceClock::UtcNow();
    // Allies takes the time as an argument, which lets the cooldown checks below look into the
    // future without touching the device clock.
    const auto friends = Allies(true, now);
    ASSERT_FALSE(friends.empty()) << "a new account starts with friends";
    EXPECT_TRUE(std::ranges::all_of(friends, [](const SupportAlly& a) { return a.isFriend() && a.characterObject(); }));
    const auto strangers = Allies(false, now);
    ASSERT_FALSE(strangers.empty());
    // Strangers come in a list of at most nine, and none of them may also be a friend.
    EXPECT_LE(strangers.size(), 9u);
    for (const auto& stranger : strangers) {
        EXPECT_FALSE(stranger.isFriend());
        EXPECT_FALSE(Lists(friends, stranger.playerID())) << "friends are not offered as strangers";
    }

    const std::string lender = friends.front().playerID();
    // Tracking is written asynchronously; the frames after it let the record arrive before the
    // next listing reads it.
    SupportCharacterAPI::TrackPlayer(lender, now);
    ASSERT_TRUE(Frames());
    // Exactly 30 minutes later the lender still rests, matching the inclusive limit of IsOffered;
    // at 31 minutes it is listed again.
    EXPECT_FALSE(Lists(Allies(true, now.Add(engine::TimeSpan::FromMinutes(30))), lender));
    EXPECT_TRUE(Lists(Allies(true, now.Add(engine::TimeSpan::FromMinutes(31))), lender));
    SupportCharacterAPI::ResetTrackedPlayers();
    ASSERT_TRUE(Frames());
    // The same time as at the borrowing is used, so it is the cleared record and not elapsed time
    // that brings the lender back.
    EXPECT_TRUE(Lists(Allies(true, now), lender));
}

TEST_F(SupportAllies, TheResultStepThanksOrBefriendsTheNewestLenderOnce)
{
    Start();
    const auto strangers = Allies(false, engine::DeviceClock::UtcNow());
    ASSERT_GE(strangers.size(), 2u);
    // A second start before the first is acknowledged leaves one stub, for the second lender.
    SupportCharacterStubGenerator::CreateStub(strangers[0]);
    // Creating a stub does two things: it replaces the current one and records the lender's
    // cooldown, so the second lender is missing from the listing below.
    SupportCharacterStubGenerator::CreateStub(strangers[1]);
    ASSERT_TRUE(Frames());
    ASSERT_NE(SupportCharacterStub::Instance(), nullptr);
    EXPECT_EQ(SupportCharacterStub::Instance()->PlayFabId, strangers[1].playerID());
    EXPECT_FALSE(Lists(Allies(false, engine::DeviceClock::UtcNow()), strangers[1].playerID()))
        << "the cooldown starts with the battle";
    RPGGameData::Instance().activeSupportAlly = strangers[1];

    engine::Node& node = world->CreateNode("Support");
    auto& step = node.Add<MissionResultSupport>();
    engine::Node& spinner = node.AddChild("Spinner");
    step.loadingIndicator = &spinner.Add<Brelvik::LoadingIndicator>();
    // The lender and the active ally are in place before Initialize, which prepares the step for
    // them.
    step.Initialize({});
    step.UI_SupportActionButton();
    EXPECT_TRUE(step.loadingIndicator->IsVisible());
    // The stub is gone as soon as the press returns, before the request has finished. That is what
    // keeps a second press from sending another one.
    EXPECT_EQ(SupportCharacterStub::Instance(), nullptr) << "a stub acts once";
    ASSERT_TRUE(Frames([&] { return !step.loadingIndicator->IsVisible(); }));
    const auto sent = Sent();
    // One link for the second lender and none for the first shows that the replaced stub never
    // acted.
    EXPECT_EQ(std::ranges::count(sent, strangers[1].playerID(), &FriendInfo::FriendPlayerId), 1);
    EXPECT_EQ(std::ranges::count(sent, strangers[0].playerID(), &FriendInfo::FriendPlayerId), 0);

    // A second press, or a battle not started from the loadout: nothing is sent, nothing spins.
    step.UI_SupportActionButton();
    EXPECT_FALSE(step.loadingIndicator->IsVisible());
    EXPECT_EQ(backend::BackendClient::Pending(), 0);

    // A friend is thanked; when the request fails the indicator stops all the same.
    const auto friends = Allies(true, engine::DeviceClock::UtcNow());
    ASSERT_FALSE(friends.empty());
    RPGGameData::Instance().activeSupportAlly = friends.front();
    SupportCharacterStub::Create(friends.front().playerID(), true);
    step.Initialize({});
    // Dropping the transport makes the coming request fail. The wait then proves that the failure
    // path hides the indicator too, which otherwise would spin on.
    backend::BackendClient::SetTransport(nullptr);
    step.UI_SupportActionButton();
    EXPECT_TRUE(step.loadingIndicator->IsVisible());
    ASSERT_TRUE(Frames([&] { return !step.loadingIndicator->IsVisible(); }, 600));

    // The connection was taken away above, so the test connects and logs in again before it can
    // see a thank-you succeed.
    Connect();
    LogIn("support-test-player");
    bool thanked = false;
    // Acknowledging the stub directly, without the step, exposes the completion callback that the
    // step would otherwise take for itself.
    SupportCharacterStub::Create(friends.front().playerID(), true).AcknowledgeSupportAlly(true, [&] {
        thanked = true;
    });
    ASSERT_TRUE(Frames([&] { return thanked; }));
}

// The guild's fixed allies are lent by no player: the step shows the hero and its leader skill, but
// offers neither thanks nor a friend request, and a press that reaches it anyway asks the backend nothing.
TEST_F(SupportAllies, TheResultStepOffersNoActionForAFixedAlly)
{
    Start();
    const auto* preset = GameDefinitions::Set().Find<SupportAllyPreset>("SupportAlly_Guild_Solenne");
    ASSERT_NE(preset, nullptr);
    const SupportAlly fixed = preset->supportAlly.Ally();
    ASSERT_TRUE(fixed.isAlly());
    // SetUp loaded the configured heroes; the preset names its own, which has to be resolvable
    // before the step shows it.
    MasterIDManager::LoadAddressableReference(fixed.saveableCharacterData()->masterID, nullptr, [] {});
    ASSERT_TRUE(Frames());
    const auto strangers = Allies(false, engine::DeviceClock::UtcNow());
    ASSERT_FALSE(strangers.empty());

    engine::Node& node = world->CreateNode("Support");
    auto& step = node.Add<MissionResultSupport>();
    step.loadingIndicator = &node.AddChild("Spinner").Add<Brelvik::LoadingIndicator>();
    engine::Node& button = node.AddChild("SupportActionButton");
    button.Add<engine::ui::Button>();
    step._supportActionButton = &button;
    auto& skill = node.AddChild("SkillName").Add<engine::ui::Text>();
    step._supportCharacter_SkillNameLabel = &skill;

    // The fixed ally comes before and after a stranger, so Initialize has to switch the button
    // both off and on again. Ending on the fixed ally also leaves the step in the state that the
    // press below needs.
    const std::pair<const SupportAlly*, bool> cases[] = {{&fixed, false}, {&strangers.front(), true}, {&fixed, false}};
    for (const auto& [ally, offered] : cases) {
        SupportCharacterStubGenerator::CreateStub(*ally);
        RPGGameData::Instance().activeSupportAlly = *ally;
        step.Initialize({});
        EXPECT_EQ(button.ActiveSelf(), offered) << ally->playerID();
        EXPECT_EQ(step.IsFixedAlly(), !offered) << ally->playerID();
    }
    EXPECT_TRUE(skill.Node().ActiveSelf()) << "the fixed ally still shows the leader skill it lends";
    EXPECT_FALSE(skill.GetText().empty());

    // The battle starts record their lenders' cooldowns; the press adds nothing to them.
    ASSERT_TRUE(Frames());
    // With a player's stub a press uses it up. For a fixed ally the press stops earlier, so the
    // stub is still there afterwards and no request is pending.
    step.UI_SupportActionButton();
    EXPECT_FALSE(step.loadingIndicator->IsVisible());
    EXPECT_EQ(backend::BackendClient::Pending(), 0) << "nobody to thank";
    EXPECT_NE(SupportCharacterStub::Instance(), nullptr);
}

TEST_F(SupportAllies, LeavingTheEditorPublishesTheLeaderOnlyAfterAChange)
{
    Start();
    auto& account = RPGGameData::Instance().AccountData();
    const std::string leaderHero = Config().supportCharacters[2]->MasterId();
    account.inventorySaveData.AddNewSaveableCharacter(
        std::make_shared<SaveableCharacterData>(leaderHero, 0, 0, 1, "support-leader"), false);
    auto party = std::make_shared<SaveablePartyData>(0, "Support");
    // The first id in the list is the leader, and its hero is the one expected in the profile at
    // the end.
    party->saveableCharacters.idList = {"support-leader", ""};
    account.partySaveData.savedParties = {party};
    account.partySaveData.SetCurrentPartyIndex(0);

    engine::Node& node = world->CreateNode("Editor");
    auto& listener = node.Add<SupportCharacterLoadoutListener>();
    // Closing the editor is the moment of publishing: deactivating the node sends the leader if a
    // change was noted, and nothing otherwise.
    node.SetActive(false);
    EXPECT_EQ(backend::BackendClient::Pending(), 0) << "no change, nothing published";
    // A change made while the editor is closed is not the editor's to publish.
    LoadoutDisplayEditableDraggable::onPartyChanges->Raise();
    // The listener hears the static event only while its node is active, so this raise leaves no
    // mark to be published at the next close.
    EXPECT_FALSE(listener.hasChanges);
    node.SetActive(true);
    LoadoutDisplayEditableDraggable::onPartyChanges->Raise();
    node.SetActive(false);
    // The flag is cleared at the close itself, before the answer arrives, so closing again without
    // a new change has nothing to send.
    EXPECT_FALSE(listener.hasChanges);
    EXPECT_EQ(backend::BackendClient::Pending(), 1);
    ASSERT_TRUE(Frames());

    std::optional<backend::PlayerProfileModel> profile;
    FriendsAPI::FindProfile(PlayfabSessionCore::PlayfabId(),
                            [&](const backend::GetPlayerProfileResult& r) { profile = r.PlayerProfile; });
    ASSERT_TRUE(Frames([&] { return profile.has_value(); }));
    // Hero index 2 was never passed in by the test: the listener derived it from the party's
    // leader.
    EXPECT_EQ(SupportCharacterAPI::CreateSupportAlly(Config(), *profile, false).characterObject()->MasterId(),
              leaderHero);
    account.partySaveData.savedParties.clear();
}

} // namespace
