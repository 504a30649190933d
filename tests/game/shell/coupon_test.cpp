/*
 * Redeems coupon codes against a test backend and logs which callback answers each one. Redeem
 * pumps the backend before it returns, so `outcomes` follows the order of the calls. With the
 * connection gone, the network error event is the only answer.
 */
#include "../backend/backend_fixture.h"
#include "game/backend/network_methods.h"
#include "game/backend/playfab_session_core.h"
#include "game/shell/settings_api.h"

using Brelvik::Tavorin::Settings::CouponGrantedItem;
using Brelvik::Tavorin::Settings::SettingsAPI;
using HalvernCore::Social::PlayfabSessionCore;

namespace {

struct Coupons : BackendFixture {
    /// Which callback ran, and what a success granted.
    std::vector<std::string> outcomes;
    std::vector<CouponGrantedItem> granted;

    void Redeem(const std::string& code)
    {
        SettingsAPI::CollectCoupon(
            code,
            [this](const std::vector<CouponGrantedItem>& items) {
                granted = items;
                outcomes.push_back("granted");
            },
            [this] { outcomes.push_back("unknown"); }, [this] { outcomes.push_back("used"); });
        ASSERT_TRUE(Pump());
    }
};

TEST_F(Coupons, EachCodeReachesExactlyOneCallback)
{
    Connect();
    PlayfabSessionCore::LoginCustom("coupon-player", true);
    ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));

    Redeem("NOT-A-CODE");
    Redeem("TAVORIN2027");
    // The same code a second time: the call before has used it up for this player, so the answer
    // is "used" and `granted` still holds that call's two items.
    Redeem("TAVORIN2027");
    EXPECT_EQ(outcomes, (std::vector<std::string>{"unknown", "granted", "used"}));
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[0].ItemId, "Material_PowerUpChip_S");
    EXPECT_FALSE(granted[0].DisplayName.empty());
    EXPECT_TRUE(granted[0].RemainingUses.has_value());
}

TEST_F(Coupons, ALostConnectionRaisesTheNetworkEventAndNoCouponCallback)
{
    Connect();
    backend::BackendClient::ForgetSession();
    // Without a transport the request cannot reach the backend, so the failure arises on the
    // client and is reported through the event, once.
    backend::BackendClient::SetTransport(nullptr);
    int networkErrors = 0;
    engine::Trackable listener;
    Brelvik::Social::NetworkMethods::OnNetworkError().Add(&listener,
                                                          [&](const backend::BackendError&) { ++networkErrors; });
    Redeem("TAVORIN2027");
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(networkErrors, 1);
}

} // namespace
