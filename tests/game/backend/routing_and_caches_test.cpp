/*
 * Runs the error routing, the inventory and player-data caches, the server clock, retries and the
 * one-second timer against the test service or a ticking world. A backend test connects, logs in,
 * sends calls and then pumps; answers arrive during the pump, except where a fresh cache answers
 * at once. Network and maintenance events land in one shared list, so a test sees both which event
 * came and that the other stayed silent.
 */
#include "backend_fixture.h"
#include "engine/scene/node.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/network_methods.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/retry_action.h"
#include "game/backend/server_time_utility.h"
#include "game/backend/time_manager.h"

using Brelvik::Social::ErrorAction;
using Brelvik::Social::InventoryAPI;
using Brelvik::Social::NetworkMethods;
using Brelvik::Social::PlayFabExtensions;
using HalvernCore::CloudDataUtility::CloudDataUtility;
using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;
using HalvernCore::Social::PlayfabSessionCore;

namespace {

struct Routed : BackendFixture {
    engine::Trackable sensor;
    std::vector<std::string> heard;

    void Listen()
    {
        NetworkMethods::OnNetworkError().Add(
            &sensor, [this](const backend::BackendError& e) { heard.push_back("network " + std::to_string(e.code)); });
        NetworkMethods::OnMaintenanceState().Add(&sensor, [this](const backend::BackendError& e) {
            heard.push_back("maintenance " + std::to_string(e.code));
        });
    }
    // Pumps just until the profile has arrived, so it cannot be used where the profile fetch is
    // refused. A failed ASSERT here ends this helper but not the calling test.
    void LogIn()
    {
        PlayfabSessionCore::LoginCustom("routing-player", true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
    }
};

TEST_F(Routed, CodesReachTheirEventsAndNothingElse)
{
    Listen();
    // A null expectation means that neither event may be raised, as for 1001.
    struct Case {
        int code;
        const char* heard;
    } cases[] = {{2, "network 2"}, {1123, "network 1123"}, {1191, "maintenance 1191"}, {1001, nullptr}};
    for (const auto& c : cases) {
        heard.clear();
        NetworkMethods::CheckNetworkError(backend::BackendError{c.code, "Name", "message"});
        if (c.heard)
            EXPECT_EQ(heard, std::vector<std::string>{c.heard}) << c.code;
        else
            EXPECT_TRUE(heard.empty()) << c.code;
    }
    EXPECT_EQ(PlayFabExtensions::GenerateMessage(backend::BackendError{1001, "AccountNotFound", "gone"}),
              "AccountNotFound (1001): gone");

    // The first matching handler wins and nothing is routed; no match routes, then runs onUnhandled.
    heard.clear();
    std::vector<std::string> ran;
    PlayFabExtensions::HandleError(
        backend::BackendError{1011, "", ""}, [&] { ran.push_back("unhandled"); },
        {ErrorAction(1011, [&] { ran.push_back("first"); }), ErrorAction(1011, [&] { ran.push_back("second"); })});
    PlayFabExtensions::HandleError(backend::BackendError{2, "", ""}, [&] { ran.push_back("unhandled"); }, {});
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "unhandled"}));
    EXPECT_EQ(heard, std::vector<std::string>{"network 2"});

    // Without a name, the first six characters of the id are used; a shorter id, such as A1B, is
    // used whole.
    EXPECT_EQ(PlayFabExtensions::DisplayName("", "A1B2C3D4E5F6"), "Agent A1B2C3");
    EXPECT_EQ(PlayFabExtensions::DisplayName("", "A1B"), "Agent A1B");
    EXPECT_EQ(PlayFabExtensions::DisplayName("Mira", "A1B2C3D4E5F6"), "Mira");
}

TEST_F(Routed, ALostConnectionRaisesTheNetworkEventOnceAndFailsTheCaller)
{
    Connect();
    LogIn();
    Listen();
    backend::BackendClient::SetTransport(nullptr);
    int failed = 0;
    CloudDataUtility::LoadInternalCloudData("accountStatsKey", {}, [&](const backend::BackendError& error) {
        EXPECT_TRUE(error.IsNetwork());
        ++failed;
    });
    // The event is not raised from inside the call; it comes with the pump, together with the
    // caller's error callback.
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(Pump());
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"network 2"});
}

TEST_F(Routed, MaintenanceRaisesTheMaintenanceEvent)
{
    Connect(true);
    // Logins stay open during maintenance; the profile fetch after it is already refused.
    PlayfabSessionCore::LoginCustom("routing-player", true);
    ASSERT_TRUE(Pump());
    ASSERT_TRUE(backend::BackendClient::IsClientLoggedIn());
    // Subscribed after the pump, so the refused profile fetch adds no entry and the list holds
    // just the refusal of the save.
    Listen();
    bool saved = false;
    CloudDataUtility::SaveCloud("{}", "campaignDataKey", [&] { saved = true; }, {});
    ASSERT_TRUE(Pump());
    EXPECT_FALSE(saved);
    EXPECT_EQ(heard, std::vector<std::string>{"maintenance 1191"});
}

TEST_F(Routed, InventoryGatewayGrantsStarterItemsAndMovesCurrency)
{
    Connect();
    LogIn();
    // The calls below all go out before the single Pump, so their order matters: the first read
    // has to find nothing, and the later one has to see the grant and the added gold. The -1 tells
    // an unanswered call from an empty inventory's 0.
    int empty = -1;
    CloudInventoryUtility::RetrieveCloudInventory({}, [&](int count) { empty = count; });
    std::size_t granted = 0;
    CloudInventoryUtility::GrantInitialItems([&](const auto& items) { granted = items.size(); });
    HalvernCore::Models::Response::Currency added;
    CloudInventoryUtility::AddCurrency("GO", 25, [&](const auto& answer) { added = answer; });
    tavorin::protocol::calls::GetInventoryResult inventory;
    CloudInventoryUtility::RetrieveCloudInventory([&](const auto& answer) { inventory = answer; }, {});
    boost::json::object catalog;
    CloudInventoryUtility::RetrieveCatalog([&](const auto& map) { catalog = map; });
    ASSERT_TRUE(Pump());
    EXPECT_EQ(empty, 0);
    EXPECT_GT(granted, 0u);
    EXPECT_EQ(added.VirtualCurrency, "GO");
    EXPECT_EQ(added.BalanceChange, 25);
    EXPECT_EQ(inventory.Inventory.size(), granted);
    ASSERT_NE(inventory.VirtualCurrency.Find("GO"), nullptr);
    EXPECT_EQ(*inventory.VirtualCurrency.Find("GO"), added.Balance);
    EXPECT_FALSE(catalog.empty());
}

TEST_F(Routed, TwoReadersOfAStaleInventoryShareOneFetch)
{
    Connect();
    LogIn();
    std::vector<std::string> order;
    InventoryAPI::GetInventory([&](const InventoryAPI::Items&) { order.push_back("first"); });
    InventoryAPI::GetInventory([&](const InventoryAPI::Items&) { order.push_back("second"); });
    // The second reader joined the request already under way instead of sending another.
    EXPECT_EQ(backend::BackendClient::Pending(), 1);
    ASSERT_TRUE(Pump());
    // The waiting reader hears the update event, which comes before the starter's callback.
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    InventoryAPI::GetInventory([&](const InventoryAPI::Items&) { order.push_back("fresh"); });
    EXPECT_EQ(order.back(), "fresh") << "a fresh copy answers at once";
    // Marks the copy stale although it was fetched just now, so the next read has to send a
    // request.
    InventoryAPI::SetShouldRefresh(true);
    InventoryAPI::GetInventory({[&](const InventoryAPI::Items&) { order.push_back("refetched"); }});
    EXPECT_EQ(backend::BackendClient::Pending(), 1);
    ASSERT_TRUE(Pump());
    EXPECT_EQ(order.back(), "refetched");
}

TEST_F(Routed, PlayerDataCacheAnswersAbsentKeysAndRefusesRebinding)
{
    Connect();
    LogIn();
    int answers = 0;
    bool absent = false;
    // Nothing was stored under this key, so the answer is an empty optional rather than an error
    // or silence. That absence is itself cached: the second read raises the count to 2 with no
    // pump in between.
    Brelvik::Social::PlayerDataAPI::GetData("survey", [&](const std::optional<boost::json::value>& value) {
        ++answers;
        absent = !value;
    });
    ASSERT_TRUE(Pump());
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(absent);
    Brelvik::Social::PlayerDataAPI::GetData("survey", [&](const std::optional<boost::json::value>&) { ++answers; });
    EXPECT_EQ(answers, 2) << "fresh within 60 s: no request";
    // Refused on the client: the call returns false and the pending count shows that nothing was
    // sent.
    EXPECT_FALSE(Brelvik::Social::PlayerDataAPI::UpdateData("survey", boost::json::object{}, false, true));
    EXPECT_EQ(backend::BackendClient::Pending(), 0);
}

TEST_F(Routed, ServerTimeFollowsTheServersClockPlusFrames)
{
    Connect();
    LogIn();
    *now += 3600;
    auto& clock = ServerTimeUtility::Instance();
    clock.Try_UpdateServerTime();
    ASSERT_TRUE(Pump([&] { return clock.DidFetchServerTime(); }));
    auto fetched = clock.currentServerTime();
    EXPECT_EQ(fetched.ToUnixSeconds(), now->load());
    // 60 frames of a sixth of a second make 10 seconds. The service's clock is not moved
    // meanwhile, so the advance comes from the frames; the tolerance absorbs floating-point
    // summing.
    for (int i = 0; i < 60; ++i)
        world->Tick(1.0f / 6);
    EXPECT_NEAR((clock.currentServerTime() - fetched).TotalSeconds(), 10.0, 1e-3);
}

TEST_F(Routed, RetriesUseUpTheirDelaysAndStop)
{
    auto& host = world->CreateNode("RetryHost").Add<engine::Component>();
    int attempts = 0;
    // The delays add up to 3 seconds and the loop below runs for 5, so a fourth attempt would have
    // time to show. The condition accepts every result, which leaves the used-up delays to stop
    // the retries.
    auto retry = HalvernCore::Social::RetryAction<int>::Make(host, {1, 2});
    auto onEnd = retry->OnEnd();
    retry->SetOnBegin([&] {
        ++attempts;
        onEnd(attempts);
    });
    retry->SetRetryCondition([](const int&) { return true; });
    retry->Invoke();
    for (int i = 0; i < 60 * 5; ++i)
        world->Tick(1.0f / 60);
    EXPECT_EQ(attempts, 3) << "one first attempt and one per delay";
}

} // namespace

namespace {

using HalvernCore::TimeManagement::IntervalType;
using HalvernCore::TimeManagement::IntervalUtility;
using HalvernCore::TimeManagement::TimeManager;

TEST_F(Routed, ClockTicksOncePerSecondAndIntervalsRoundDown)
{
    auto& manager = world->CreateNode("Clock").Add<TimeManager>();
    TimeManager::SyncTime(engine::DateTime(2026, 3, 2, 10, 0, 0));
    std::vector<int> seconds;
    engine::Trackable owner;
    // Subscribed before EnableTimer, which raises the event at once; a later subscriber would miss
    // second 0.
    TimeManager::OnUpdate().Add(&owner, [&](const engine::DateTime& t) { seconds.push_back(t.Second()); });
    manager.EnableTimer();
    EXPECT_EQ(seconds, std::vector<int>{0}) << "raised at once";
    // 125 frames are about 2.08 seconds, enough for seconds 1 and 2; the five frames past the mark
    // leave room for rounding.
    for (int i = 0; i < 125; ++i)
        world->Tick(1.0f / 60);
    EXPECT_EQ(seconds, (std::vector<int>{0, 1, 2}));
    manager.DisableTimer();

    // A time exactly on the hour goes to the previous hour, 10:00 to 9:00, while 10:30 goes to
    // 10:00.
    EXPECT_EQ(IntervalUtility::RoundedDateTime(engine::DateTime(2026, 3, 2, 10, 0, 0), IntervalType::Hour),
              engine::DateTime(2026, 3, 2, 9, 0, 0));
    EXPECT_EQ(IntervalUtility::RoundedDateTime(engine::DateTime(2026, 3, 2, 10, 30, 0), IntervalType::Hour),
              engine::DateTime(2026, 3, 2, 10, 0, 0));
    EXPECT_EQ(IntervalUtility::IntervalValue(engine::TimeSpan::FromSeconds(14 * 86400), IntervalType::Week), 2.0);
    EXPECT_EQ(IntervalUtility::CacheValue("never"), engine::DateTime::MinValue());
    // Asked after CacheValue on purpose: by then the key counts as present, although the read gave
    // back just the minimum date.
    EXPECT_TRUE(IntervalUtility::HasKey("never"));
}

} // namespace
