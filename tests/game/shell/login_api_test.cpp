/*
 * Runs login, linking and account switching against a backend through the accounts fixture.
 * Requests are answered later, so a test settles on a condition before it reads the session, the
 * stored origin or the event log. A login changes the session's player and stores where it came
 * from, while a link adds an identity to the current player. Errors reach the caller's handler
 * before the network event, so `events` is read as an ordered log and cleared between phases.
 */
#include "accounts_fixture.h"
#include "engine/device/device_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/fault.h"
#include "game/backend/network_methods.h"
#include "game/backend/playfab_session_core.h"
#include "game/shell/account_details_api.h"
#include "game/shell/facebook_api.h"
#include "game/shell/linking_api.h"
#include "game/shell/login_api.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Brelvik::Social::Account;
using Brelvik::Social::FacebookAPI;
using Brelvik::Social::NetworkMethods;
using HalvernCore::Social::PlayfabSessionCore;

TEST_F(Accounts, LoginRunsTheCallerFirstThenStoresTheResultAndItsOrigin)
{
    EXPECT_FALSE(LoginAPI::LastOrigination());
    std::optional<int> seenLastLogin;
    // Starts as true, so the check below also fails if the callback never ran.
    bool sawDetails = true;
    std::string player;
    LoginAPI::Login(AccountType::Custom, [&](const backend::LoginResult& result) {
        // Read inside the callback to catch the moment: the fallback -1 and the missing details
        // show that the caller runs before LoginAPI stores anything.
        seenLastLogin = engine::Prefs().GetInt(LoginAPI::LAST_LOGIN_KEY, -1);
        sawDetails = LoginAPI::LoginDetails().has_value();
        player = result.PlayFabId;
    });
    ASSERT_TRUE(Settle([&] { return LoginAPI::LoginDetails().has_value(); }));
    EXPECT_EQ(seenLastLogin, -1);
    EXPECT_FALSE(sawDetails);
    EXPECT_TRUE(LoginAPI::LoginDetails()->NewlyCreated) << "the device id is a new custom id";
    EXPECT_EQ(PlayfabSessionCore::PlayfabId(), player);
    // Key and code are written out here, so a change to either stored value fails the test even if
    // the code's own constants still agree with each other.
    EXPECT_EQ(engine::Prefs().GetInt("lastLogin"), 13);

    for (auto [type, code] : {std::pair{AccountType::Google, 2}, {AccountType::Android, 10}}) {
        ASSERT_TRUE(LoggedInAs(type));
        EXPECT_EQ(engine::Prefs().GetInt("lastLogin"), code);
    }
    // An unsupported type throws from the call itself. No request is left waiting and no network
    // event follows, as the empty log confirms.
    EXPECT_THROW(LoginAPI::Login(AccountType::GameCenter, {}), PlatformNotSupported);
    EXPECT_THROW(LinkingAPI::Link(LinkRequest{}, AccountType::Ios, {}, {}), PlatformNotSupported);
    EXPECT_TRUE(events.empty());
}

TEST_F(Accounts, StoredOriginationDecidesTheCheck)
{
    struct Case {
        int stored;
        std::optional<UserOrigination> read;
        bool googleMatches;
        bool facebookMatches;
    };
    // No stored value (-1) and an unknown one (99) both read as no origin, and then every origin
    // checked here matches. A known value is strict: 4 reads as Facebook, so Google is refused.
    for (const auto& c : {Case{-1, std::nullopt, true, true}, Case{99, std::nullopt, true, true},
                          Case{4, UserOrigination::Facebook, false, true}}) {
        engine::Prefs().SetInt(LoginAPI::LAST_LOGIN_KEY, c.stored);
        EXPECT_EQ(LoginAPI::LastOrigination(), c.read) << c.stored;
        EXPECT_EQ(LoginAPI::CheckLastOrigination(UserOrigination::Google), c.googleMatches) << c.stored;
        EXPECT_EQ(LoginAPI::CheckLastOrigination(UserOrigination::Facebook), c.facebookMatches) << c.stored;
    }
    // Clearing the origin writes -1, the same value that reads back as no origin in the first case
    // above.
    LoginAPI::SetLastOrigination(std::nullopt);
    EXPECT_EQ(engine::Prefs().GetInt(LoginAPI::LAST_LOGIN_KEY), -1);
}

TEST_F(Accounts, LinksRouteTheirKindsAndFailuresEndInTheNetworkEvent)
{
    ASSERT_TRUE(LoggedInAs(AccountType::Android));
    int linked = 0;
    auto count = [&](const LinkResult&) { ++linked; };
    auto record = [&](const backend::BackendError& e) { events.push_back("error " + std::to_string(e.code)); };

    LinkingAPI::Link(LinkRequest{}, count, record);        // the device id as an unforced custom id
    LinkingAPI::Link(AccountType::Android, count, record); // a forced re-link of this device
    LinkingAPI::Link(LinkRequest{}, AccountType::Google, count, record);
    // Three links were sent but only two may count: the Google route ends without calling `count`
    // or `record`.
    ASSERT_TRUE(Settle([&] { return linked == 2; }));
    EXPECT_TRUE(events.empty()) << "Google through this route calls nothing back";

    // The social identity of another account: the caller hears 1012 first, then the network event.
    std::string first = PlayfabSessionCore::PlayfabId();
    SignInSocial("user-mira-stone");
    bool ok = false;
    Brelvik::Social::Account::Send(
        LinkRequest{FacebookAPI::AccessTokenText(), false}.ToFacebook(), [&](const auto&) { ok = true; }, record);
    ASSERT_TRUE(Settle([&] { return ok; }));
    LoginAPI::Login(LoginRequest{"a second player", true}, {});
    // The login has no callback, so the change of player id is the sign that the session has moved
    // to the second account.
    ASSERT_TRUE(Settle([&] { return PlayfabSessionCore::PlayfabId() != first; }));
    // Linking an identity that the account already has ends as a success: `linked` goes from 2 to
    // 3 and nothing is logged.
    LinkingAPI::Link(LinkRequest{"a second player", false}, count, record);
    ASSERT_TRUE(Settle([&] { return linked == 3; })) << "already this account's own";
    LinkingAPI::Link(LinkRequest{}, count, record); // a second custom id for this account
    ASSERT_TRUE(Settle([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"error 1011", "network 1011"}));
    events.clear();

    bool claimed = false;
    // The social identity was linked to the first account, and the second one is playing now.
    // HandleLinkError therefore has to pick its last callback, the one for an identity owned
    // elsewhere, and leave the "already linked" one alone.
    Brelvik::Social::Account::Send(LinkRequest{FacebookAPI::AccessTokenText(), false}.ToFacebook(), {},
                                   [&](const backend::BackendError& e) {
                                       LinkingAPI::HandleLinkError(
                                           e, [&] { events.push_back("already linked"); }, [&] { claimed = true; });
                                   });
    ASSERT_TRUE(Settle([&] { return claimed; }));
    EXPECT_TRUE(events.empty()) << "a handled conflict is not routed";

    // An error that is not a link conflict goes on to the network event. Both handlers are empty
    // here, so the one logged entry can come only from that event.
    LinkingAPI::HandleLinkError(backend::BackendError::Make(tavorin::protocol::ErrorCode::AccountNotFound, "x"), {},
                                {});
    EXPECT_EQ(events, std::vector<std::string>{"network 1001"});
}

TEST_F(Accounts, LoadFromAccountSwitchesToTheOwnerAndMovesThisDevice)
{
    ASSERT_TRUE(LoggedInAs(AccountType::Android));
    std::string owner = PlayfabSessionCore::PlayfabId();
    SignInSocial("user-mira-stone");
    bool linked = false;
    Brelvik::Social::Account::Send(LinkRequest{FacebookAPI::AccessTokenText(), false}.ToFacebook(),
                                   [&](const auto&) { linked = true; }, {});
    ASSERT_TRUE(Settle([&] { return linked; }));

    // This device plays another account now; loading brings it back to the one that owns the identity.
    LoginAPI::Login(LoginRequest{"somebody else", true}, {});
    ASSERT_TRUE(Settle([&] { return PlayfabSessionCore::PlayfabId() != owner; }));
    bool loaded = false;
    LinkingAPI::LoadFromAccount(AccountType::Facebook, [&] { loaded = true; });
    ASSERT_TRUE(Settle([&] { return loaded; }));
    // `loaded` can turn true while further requests are still out, so the test waits for an empty
    // queue before it reads the player id and the stored origin.
    ASSERT_TRUE(Settle([] { return backend::BackendClient::Pending() == 0; }));
    EXPECT_EQ(PlayfabSessionCore::PlayfabId(), owner);
    EXPECT_EQ(LoginAPI::LastOrigination(), UserOrigination::Facebook);

    std::optional<UserAccountInfo> info;
    AccountDetailsAPI::GetAccountInfo([&](const UserAccountInfo& got) { info = got; });
    ASSERT_TRUE(Settle([&] { return info.has_value(); }));
    EXPECT_TRUE(info->FacebookInfo.has_value());
    // Only the Facebook identity was linked to this account, so the Google part has to stay absent
    // rather than come back as an empty record.
    EXPECT_FALSE(info->GoogleInfo.has_value());
    // The fetched details are also kept by the API itself, so later readers can get them without
    // another request.
    EXPECT_EQ(AccountDetailsAPI::AccountInfo()->PlayFabId, owner);
    EXPECT_TRUE(events.empty());
}

} // namespace
