/*
 * Buys inventory slots through the backend and checks that the caller's callbacks and the store's
 * failure event each report the outcome. SetUp connects, logs in and grants the initial items
 * before a test starts. Buy then makes one purchase, pumps frames until it is answered and returns
 * what the callbacks received.
 */
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/store/playfab_store.h"
#include "protocol/functions/backend.h"
#include "protocol/functions/shell.h"
#include "store_fixture.h"

using HalvernCore::HVPlayFab::PlayFabStore;
using HalvernCore::Models::Request::LimitType;
using HalvernCore::Models::Response::ItemInstanceData;

namespace {

struct SlotPurchase : StoreFixture {
    engine::Trackable listener;
    std::vector<std::string> announced;

    void SetUp() override
    {
        StoreFixture::SetUp();
        Connect();
        LogIn("slot-purchase-player");
        backend::Execute<tavorin::protocol::functions::GrantInitialItems>({}, false, {}, {});
        ASSERT_TRUE(Frames());
    }
    // Kept out of SetUp so that a test can leave the failure event without this listener.
    void Listen()
    {
        PlayFabStore::OnVCPurchaseFail().Add(
            &listener, [this](const std::string& message, const std::string&) { announced.push_back(message); });
    }
    struct Outcome {
        std::optional<ItemInstanceData> item;
        std::vector<std::string> failures;
    };
    Outcome Buy(LimitType type)
    {
        Outcome outcome;
        PlayFabStore::PurchaseInventorySlot(
            type, [&outcome](const ItemInstanceData& item) { outcome.item = item; },
            [&outcome](const backend::BackendError& error) { outcome.failures.push_back(error.message); });
        // The callbacks write into the local outcome by reference, so they have to be answered
        // before this function returns.
        EXPECT_TRUE(Frames());
        return outcome;
    }
};

TEST_F(SlotPurchase, ABoughtSlotComesBackAsTheNewLimitAndARefusalReachesBothFailurePaths)
{
    Listen();
    const auto bought = Buy(LimitType::Gear);
    ASSERT_TRUE(bought.item);
    EXPECT_TRUE(bought.failures.empty());
    EXPECT_EQ(bought.item->ItemId, "Limit_GearCap");
    // The item reports the new limit, not the number bought: 50 slots plus the 5 just added make
    // 55.
    EXPECT_EQ(bought.item->RemainingUses, 55);
    EXPECT_EQ(bought.item->UsesIncrementedBy, 5);

    // Takes away enough currency that the next purchase is refused by the backend, and waits for
    // that to be applied before buying.
    backend::Execute<tavorin::protocol::functions::RemoveCurrency>({85, "GM"}, false, {}, {});
    ASSERT_TRUE(Frames());
    const auto refused = Buy(LimitType::Character);
    EXPECT_FALSE(refused.item);
    const std::vector<std::string> message{"Insufficient funds"};
    EXPECT_EQ(refused.failures, message);
    EXPECT_EQ(announced, message);
}

TEST_F(SlotPurchase, ALostConnectionAlwaysReachesTheCaller)
{
    // Removed only after SetUp, since the login and the initial grant need the connection.
    backend::BackendClient::SetTransport(nullptr);
    const auto lost = Buy(LimitType::Material);
    EXPECT_FALSE(lost.item);
    EXPECT_EQ(lost.failures.size(), 1u) << "nobody listens to the store's event, the caller hears it all the same";
    EXPECT_TRUE(announced.empty());
}

} // namespace
