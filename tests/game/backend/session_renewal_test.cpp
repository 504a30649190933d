#include "backend_fixture.h"
#include "game/backend/backend_calls.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/session_renewal.h"
#include "protocol/calls/inventory.h"

#include <string>
#include <vector>

using backend::BackendClient;
using HalvernCore::Social::PlayfabSessionCore;

namespace {

/// A player logged in over the real service, whose session the clock can run out.
struct SessionRenewal : BackendFixture {
    engine::Trackable listener;
    int lost = 0;

    void SetUp() override
    {
        BackendFixture::SetUp();
        Connect();
        PlayfabSessionCore::LoginCustom("session-renewal-player", true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        ASSERT_TRUE(Pump());
        backend::OnSessionLost().Add(&listener, [this](const backend::BackendError&) { ++lost; });
    }
    void TearDown() override
    {
        backend::OnSessionLost().RemoveAll(&listener);
        BackendFixture::TearDown();
    }

    /// Sends `count` inventory calls at once; each outcome ("ok" or the error code) in the order heard.
    std::vector<std::string> Inventories(int count)
    {
        std::vector<std::string> heard;
        for (int i = 0; i < count; ++i)
            backend::Call<tavorin::protocol::calls::GetInventory>(
                {}, [&heard, i](const auto&) { heard.push_back(std::to_string(i) + " ok"); },
                [&heard, i](const backend::BackendError& error) {
                    heard.push_back(std::to_string(i) + " " + std::to_string(error.code));
                });
        EXPECT_TRUE(Pump());
        return heard;
    }
};

TEST_F(SessionRenewal, AnExpiredSessionIsRenewedUnseenAndEachRefusedCallGoesOnceMoreInOrder)
{
    const std::string player = PlayfabSessionCore::PlayfabId();
    const std::string ticket = BackendClient::SessionTicket();
    *now += 2 * 86400;
    EXPECT_EQ(Inventories(3), (std::vector<std::string>{"0 ok", "1 ok", "2 ok"}));
    EXPECT_NE(BackendClient::SessionTicket(), ticket);
    EXPECT_EQ(PlayfabSessionCore::PlayfabId(), player) << "the same account, logged in again";
    EXPECT_EQ(lost, 0);

    // A later expiry is renewed again: the route is the last login, not a one-off.
    *now += 2 * 86400;
    EXPECT_EQ(Inventories(1), (std::vector<std::string>{"0 ok"}));
    EXPECT_EQ(lost, 0);
}

TEST_F(SessionRenewal, AFailedRenewalHandsEachCallerItsRefusalAndTellsTheGameOnce)
{
    *now += 2 * 86400;
    *refuseLogins = true;
    EXPECT_EQ(Inventories(2), (std::vector<std::string>{"0 1002", "1 1002"}));
    EXPECT_EQ(lost, 1);

    // Once the login works again, the next call renews the session after all.
    *refuseLogins = false;
    EXPECT_EQ(Inventories(1), (std::vector<std::string>{"0 ok"}));
    EXPECT_EQ(lost, 1);
}

TEST_F(SessionRenewal, ACallMadeWithoutASessionIsNotRenewed)
{
    // An account switch forgets the session and the login that renews it.
    BackendClient::ForgetSession();
    *now += 2 * 86400;
    int refused = 0;
    BackendClient::Send("GetInventory", nullptr, [&](tavorin::protocol::Answer answer) {
        refused += !answer.Ok() && answer.Error().Is(tavorin::protocol::ErrorCode::NotAuthenticated);
    });
    ASSERT_TRUE(Pump());
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(lost, 0) << "a call made with no session is not a lost one";
}

} // namespace
