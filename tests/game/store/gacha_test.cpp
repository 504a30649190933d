/*
 * Sends store and gacha purchases through the client calls and checks which events come back, in
 * which order and with what text. The fixture signs a player in, grants the starter items, caches
 * the catalog and then turns each event into a short line in one shared list. A test makes a call,
 * runs frames until the answer has arrived and compares the whole list, so a missing, extra or
 * misplaced event shows up alike. Several tests also count the player events in the service's
 * database, which shows what the server recorded.
 */
#include "game/backend/backend_calls.h"
#include "game/backend/data_caches.h"
#include "game/backend/playfab_session_core.h"
#include "game/store/gacha_manager.h"
#include "game/store/playfab_store.h"
#include "protocol/functions/backend.h"
#include "protocol/functions/shell.h"
#include "protocol/transport.h"
#include "service/storage/database.h"
#include "service/storage/events.h"
#include "store_fixture.h"

#include <boost/json.hpp>
#include <fmt/format.h>

using HalvernCore::HVPlayFab::GachaManager;
using HalvernCore::HVPlayFab::PlayFabStore;
using HalvernCore::Models::Request::PurchaseLimitType;
using HalvernCore::Models::Request::PurchaseType;
namespace Result = HalvernCore::Models::Result;

namespace {

/// A signed-in player with the starter items and a cached catalog, and a record of every store and gacha
/// event, in the order raised.
struct ServerPurchasesClient : StoreFixture {
    engine::Trackable listener;
    // One line per event. Tests clear it between steps so that each comparison covers only the
    // calls made since.
    std::vector<std::string> heard;

    void SetUp() override
    {
        StoreFixture::SetUp();
        Connect();
        LogIn("gacha-client-player");
        backend::Execute<tavorin::protocol::functions::GrantInitialItems>({}, false, {}, {});
        ASSERT_TRUE(Frames());
        Brelvik::Social::CatalogAPI::FetchCatalog({});
        ASSERT_TRUE(Frames());
        // The listeners are added after the setup calls have been answered, so nothing raised by
        // signing in or granting items ends up in the list.
        GachaManager::OpenPackResultListener().Add(&listener, [this](const Result::PurchaseGacha& result) {
            heard.push_back(fmt::format("pack {}", result.GachaItems.size()));
        });
        GachaManager::OnPurchaseGachaItem().Add(&listener,
                                                [this](const std::string& id) { heard.push_back("item " + id); });
        GachaManager::OpenPackResultFailed().Add(&listener, [this](const backend::BackendError& error) {
            heard.push_back(fmt::format("failed {} {}", error.code, error.message));
        });
        GachaManager::OnContainerOpenSuccess().Add(&listener, [this](const GachaManager::ContainerResult& result) {
            heard.push_back(fmt::format("opened {}", result.GrantedItems.size()));
        });
        PlayFabStore::OnVCPurchaseFail().Add(&listener, [this](const std::string& message, const std::string&) {
            heard.push_back("vc failed " + message);
        });
        PlayFabStore::OnRewardHub().Add(&listener, [this] { heard.push_back("reward hub"); });
    }
    void Call(const std::string& function, boost::json::object parameter)
    {
        backend::BackendClient::ExecuteFunction(function, boost::json::value(std::move(parameter)), false, {}, {});
        ASSERT_TRUE(Frames());
    }
    // The wait is part of the helper: the item has to be owned before the test tries to spend or
    // open it.
    void AddItem(const std::string& itemId)
    {
        backend::Execute<tavorin::protocol::functions::AddItem>({{itemId}}, false, {}, {});
        ASSERT_TRUE(Frames());
    }
    // Kept apart from SetUp because having no bulk listener is a case of its own: the purchase is
    // then announced to the rewards hub instead.
    void ListenToBulk()
    {
        PlayFabStore::OnBulkPurchaseSuccess().Add(&listener, [this](const Result::BulkPurchase& bought) {
            heard.push_back(fmt::format("bulk {} {}", bought.ItemInstances.size(), bought.Data.size()));
        });
    }
    /// How many player events of that name the service holds.
    std::int64_t Events(const std::string& name)
    {
        // Opens the service's own database file, so the count reflects what the server stored for
        // this player, not what the client heard.
        tavorin::service::storage::Database database(dir / "tavorin.db");
        return tavorin::service::storage::Events(database).Count(
            HalvernCore::Social::PlayfabSessionCore::PlayerProfile()->PlayerId, name);
    }
};

TEST_F(ServerPurchasesClient, ATicketPullRaisesTheResultBeforeTheItemAndIsSentAsATicketPurchase)
{
    AddItem("Ticket_Hero_Recruit");
    PlayFabStore::PurchaseGacha("Ticket_Hero_Recruit", PurchaseType::Ticket);
    ASSERT_TRUE(Frames());
    // Comparing the whole vector fixes the order too: the screen can hold the result by the time
    // it hears which item was bought.
    EXPECT_EQ(heard, (std::vector<std::string>{"pack 1", "item Ticket_Hero_Recruit"}));
    EXPECT_EQ(Events("SHOP_PURCHASED_RC_RECRUIT_TICKET"), 1);

    heard.clear();
    // One ticket was granted and the first pull used it, so this one is refused with the server's
    // code and message and raises no pack or item event.
    PlayFabStore::PurchaseGacha("Ticket_Hero_Recruit", PurchaseType::Ticket);
    ASSERT_TRUE(Frames());
    EXPECT_EQ(heard, (std::vector<std::string>{"failed 1071 You have no Recruit Ticket left."}));

    heard.clear();
    // Without a transport the call cannot leave the client, yet the failure arrives through the
    // same event, here with code 2 instead of the server's 1071.
    backend::BackendClient::SetTransport(nullptr);
    PlayFabStore::PurchaseGacha("Gacha_Hero_Single", PurchaseType::Currency);
    ASSERT_TRUE(Frames());
    ASSERT_EQ(heard.size(), 1u) << "a lost connection reaches the failure list too";
    EXPECT_TRUE(heard[0].starts_with("failed 2 "));
}

/// Answers every call at once with the same server function answer.
class FixedAnswer final : public tavorin::protocol::Transport {
public:
    explicit FixedAnswer(boost::json::value answer) : answer(std::move(answer)) {}
    // The request is ignored and only its callback kept; the answer goes out when Deliver is next
    // called, not inside Send.
    void Send(tavorin::protocol::Request, Callback done) override { waiting.push_back(std::move(done)); }
    int Deliver() override
    {
        // The queue is emptied before any callback runs. A callback that sends another call then
        // appends to the fresh queue instead of changing the vector being looped over, and its
        // answer waits for the next Deliver.
        const auto done = std::exchange(waiting, {});
        for (const auto& callback : done)
            callback(tavorin::protocol::Answer(answer));
        // Counts the callbacks answered in this round; calls queued meanwhile are left to Pending.
        return static_cast<int>(done.size());
    }
    int Pending() const override { return static_cast<int>(waiting.size()); }

private:
    boost::json::value answer;
    std::vector<Callback> waiting;
};

TEST_F(ServerPurchasesClient, AResultThatDoesNotReadIsOneRefusalSoTheWaitEnds)
{
    // A result of the wrong shape and no "Error" line: the screens waiting on the pull hear one failure.
    backend::BackendClient::SetTransport(std::make_shared<FixedAnswer>(
        boost::json::parse(R"({"Result": {"GachaItems": 5, "GachaFragments": {}}, "Logs": []})")));
    // GachaItems is the number 5 where a list is expected, so the answer arrives but cannot be
    // read. It is reported under 1071, the same code as a refusal by the server, and exactly once.
    PlayFabStore::PurchaseGacha("Gacha_Hero_Single", PurchaseType::Currency);
    ASSERT_TRUE(Frames());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].starts_with("failed 1071 ")) << heard[0];
    heard.clear();
    // The fixed answer is still in place, so the bulk purchase gets the same unreadable result. It
    // reports through the store's own failure event, not the gacha one.
    PlayFabStore::BulkPurchase("Material_PowerUpChip_S", 5);
    ASSERT_TRUE(Frames());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].starts_with("vc failed ")) << heard[0];
}

TEST_F(ServerPurchasesClient, QuantityAndLimitedPurchasesReachOnlyTheirListeners)
{
    // Nobody listens to the purchase event: a bulk purchase goes to the rewards hub's, a real-money one nowhere.
    PlayFabStore::BulkPurchase("Material_PowerUpChip_S", 5);
    ASSERT_TRUE(Frames());
    EXPECT_EQ(heard, (std::vector<std::string>{"reward hub"}));
    heard.clear();
    // A purchase sent as a real-money one is refused when the item has no such price; the message
    // names the item.
    PlayFabStore::PurchaseWithLimits("Pack_PowerUpChips_5", PurchaseLimitType::RealWorld);
    ASSERT_TRUE(Frames());
    EXPECT_EQ(heard, (std::vector<std::string>{"vc failed Pack_PowerUpChips_5 is not sold for real money"}));

    // From here on a bulk listener exists, so the same purchase of 5 chips now gives a "bulk" line
    // and no "reward hub".
    ListenToBulk();
    heard.clear();
    PlayFabStore::BulkPurchase("Material_PowerUpChip_S", 5);
    // Both calls are made before any wait, and the expected list also requires their answers to be
    // heard in the order of the calls.
    PlayFabStore::PurchaseWithLimits("Pack_PowerUpChips_5", PurchaseLimitType::VirtualCurrency);
    ASSERT_TRUE(Frames());
    EXPECT_EQ(heard, (std::vector<std::string>{"bulk 1 1", "bulk 6 1"})) << "chips count against their daily limit";
    EXPECT_EQ(Events("SHOP_PURCHASED_VC_POWERUP_CHIP_S"), 1);
    EXPECT_EQ(Events("SHOP_PURCHASED_VC_CHIP_PACK"), 1);
}

TEST_F(ServerPurchasesClient, AnEnergyRefillReportsTheGemsSpentAndTheEnergyAdded)
{
    // Starts empty, so a refill that never reports fails the comparison below.
    std::map<std::string, int> refill;
    PlayFabStore::OnEnergyPurchaseSuccess().Add(
        &listener, [&refill](const std::map<std::string, int>& amounts, const HalvernCore::HVPlayFab::CatalogItem&) {
            refill = amounts;
        });
    // The item is put together by hand instead of taken from the catalog; the id and the display
    // name are the only fields set.
    HalvernCore::HVPlayFab::CatalogItem drink;
    drink.ItemId = "Energy_Refill_10";
    drink.DisplayName = "Energy Drink";
    PlayFabStore::PurchaseEnergy(drink);
    ASSERT_TRUE(Frames());
    // One map carries both sides of the purchase: 30 under "Cost" for the gems paid and 10 under
    // "EN" for the energy gained.
    EXPECT_EQ(refill, (std::map<std::string, int>{{"Cost", 30}, {"EN", 10}}));
    EXPECT_EQ(Events("SHOP_PURCHASED_VC_ENERGY_DRINK"), 1);
}

TEST_F(ServerPurchasesClient, AContainerOpensForTheListenersOfTheCallAndNeedsALogin)
{
    AddItem("Container_SupplyCrate");
    GachaManager::OpenContainer("Container_SupplyCrate");
    // Added between the call and its answer. The listeners that will hear the answer are settled
    // when OpenContainer is called, so this one stays silent although the event it joined is
    // raised later.
    engine::Trackable late;
    bool lateHeard = false;
    GachaManager::OnContainerOpenSuccess().Add(&late, [&lateHeard](const auto&) { lateHeard = true; });
    ASSERT_TRUE(Frames());
    EXPECT_EQ(heard, (std::vector<std::string>{"opened 4"}));
    EXPECT_FALSE(lateHeard) << "a listener added after the call does not hear its answer";

    heard.clear();
    // The only crate was used up by the first call, so the server's answer is a failure this time.
    GachaManager::OpenContainer("Container_SupplyCrate");
    ASSERT_TRUE(Frames());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].starts_with("failed ")) << "none left to open";

    heard.clear();
    // No frames run after this call: the refusal is raised inside OpenContainer, before anything
    // is queued, which is why the list can be compared straight away.
    backend::BackendClient::ForgetSession();
    GachaManager::OpenContainer("Container_SupplyCrate");
    EXPECT_EQ(heard, (std::vector<std::string>{"failed 0 User Not Logged In!"})) << "at once, with nothing sent";
    EXPECT_EQ(backend::BackendClient::Pending(), 0);
}

} // namespace
