/*
 * Drives account identity through the service's named calls: linking and unlinking device, custom
 * and social ids, logging in by them, and the life of a session. Each test builds its own Backend,
 * gets session tokens by logging in, passes them to further calls, and then logs in by the linked
 * id again to see which player it reaches. That last step proves a link moved or stayed, beyond
 * the answer of the call itself. Social sign-in needs a key shared between the Backend and the
 * credentials the tests sign; a Backend built without one refuses it. Time moves only when a test
 * changes the backend's clock.
 */
#include "backend_fixture.h"

#include <sodium.h>

namespace {

namespace json = boost::json;
using tavorin::protocol::ErrorCode;
using tavorin::test::Backend;

json::object Device(std::string id, bool force = false)
{
    return {{"DeviceId", std::move(id)}, {"Platform", "Android"}, {"ForceLink", force}};
}

/// The player a device login reaches, or "" when none does.
std::string DevicePlayer(Backend& backend, const std::string& id)
{
    // CreateAccount is left out, so this asks where an id leads and does not ask for a new
    // account.
    auto answer = backend.Call("LoginWithDeviceId", {{"DeviceId", id}, {"Platform", "Android"}});
    // A failed login becomes "", so a comparison with a real player id fails as an ordinary
    // expectation and the value of a failed answer is never read.
    return answer.Ok() ? std::string(answer.Value().at("PlayerId").as_string()) : "";
}

TEST(Identity, LinkedIdsLogInToTheAccountAndForceLinkTakesThemOver)
{
    Backend backend;
    auto alice = backend.Login("alice");
    auto bob = backend.Login("bob");
    ASSERT_TRUE(backend.Call("LinkDeviceId", Device("phone-1"), alice).Ok());
    ASSERT_TRUE(backend.Call("LinkDeviceId", Device("phone-1"), alice).Ok()); // linking again changes nothing
    EXPECT_EQ(DevicePlayer(backend, "phone-1"), backend.PlayerId(alice));

    // Alice already holds phone-1, and without ForceLink an account keeps one device id of a
    // platform, so a second one is refused even though nobody owns it.
    EXPECT_TRUE(
        backend.Call("LinkDeviceId", Device("phone-2"), alice).Error().Is(ErrorCode::IdentityKindAlreadyLinked));
    // Bob has no device yet, so here the refusal comes from the id's owner and not from his own
    // links.
    EXPECT_TRUE(
        backend.Call("LinkDeviceId", Device("phone-1"), bob).Error().Is(ErrorCode::IdentityOwnedByAnotherPlayer));
    // Both conflicts hold at once: bob has the custom id he logged in with, and "alice" belongs to
    // alice. The expected error fixes which one is reported.
    EXPECT_TRUE(
        backend.Call("LinkCustomId", {{"CustomId", "alice"}}, bob).Error().Is(ErrorCode::IdentityKindAlreadyLinked));
    EXPECT_EQ(DevicePlayer(backend, "phone-1"), backend.PlayerId(alice));

    // ForceLink moves the id: phone-1 now leads to bob, and alice keeps only her custom id.
    ASSERT_TRUE(backend.Call("LinkDeviceId", Device("phone-1", true), bob).Ok());
    EXPECT_EQ(DevicePlayer(backend, "phone-1"), backend.PlayerId(bob));
}

TEST(Identity, UnlinkRemovesOnlyTheCallersIdAndNeverTheLastLogin)
{
    Backend backend;
    auto alice = backend.Login("alice");
    auto bob = backend.Login("bob");
    ASSERT_TRUE(backend.Call("LinkDeviceId", Device("phone-1"), alice).Ok());

    // Naming the id is not enough: it must be linked to the caller, and phone-1 is alice's.
    EXPECT_EQ(backend.Call("UnlinkDeviceId", {{"Platform", "Android"}, {"DeviceId", "phone-1"}}, bob).Error().message,
              "this id is not linked to your account");
    // Without a DeviceId the platform alone selects the link. Alice's device is an Android one, so
    // nothing is found for IOS.
    EXPECT_EQ(backend.Call("UnlinkDeviceId", {{"Platform", "IOS"}}, alice).Error().message,
              "no id of this kind is linked to your account");
    // Alice has two logins here, so one may go. The order matters: afterwards phone-1 is her last
    // login, which the refusal below depends on.
    ASSERT_TRUE(backend.Call("UnlinkCustomId", {{"CustomId", "alice"}}, alice).Ok());
    EXPECT_TRUE(backend.Call("LoginWithCustomId", {{"CustomId", "alice"}}).Error().Is(ErrorCode::AccountNotFound));
    EXPECT_EQ(DevicePlayer(backend, "phone-1"), backend.PlayerId(alice));
    EXPECT_EQ(backend.Call("UnlinkDeviceId", {{"Platform", "Android"}}, alice).Error().message,
              "the account's last login cannot be unlinked");
    EXPECT_EQ(DevicePlayer(backend, "phone-1"), backend.PlayerId(alice));
}

TEST(Identity, HostileArgumentsAndOutsideNetworksAreRefused)
{
    Backend backend;
    // A valid session, so that the refusals in the table come from the arguments or the missing
    // network setup and not from authentication.
    auto token = backend.Login("mallory");
    struct Case {
        std::string call;
        json::object arguments;
        ErrorCode expected;
    };
    std::vector<Case> cases = {
        {"LinkCustomId", {}, ErrorCode::InvalidArguments},
        {"LinkCustomId", {{"CustomId", 42}}, ErrorCode::InvalidArguments},
        {"LinkCustomId", {{"CustomId", ""}}, ErrorCode::InvalidArguments},
        {"LinkCustomId", {{"CustomId", std::string(129, 'x')}}, ErrorCode::InvalidArguments},
        {"LinkDeviceId", {{"DeviceId", "pc"}, {"Platform", "Windows"}}, ErrorCode::InvalidArguments},
        {"LinkDeviceId", {{"DeviceId", "pc"}, {"Platform", "IOS"}, {"ForceLink", "yes"}}, ErrorCode::InvalidArguments},
        {"UnlinkDeviceId", {}, ErrorCode::InvalidArguments},
        {"LinkFacebookAccount", {{"AccessToken", "t"}}, ErrorCode::InvalidRequest},
        {"LinkGoogleAccount", {{"ServerAuthCode", "c"}}, ErrorCode::InvalidRequest},
        {"LinkGameCenterAccount", {{"GameCenterId", "g"}}, ErrorCode::InvalidRequest},
        {"GetPlayerIdsFromFacebookIds", {{"FacebookIds", "123"}}, ErrorCode::InvalidArguments},
    };
    for (const auto& c : cases) {
        auto answer = backend.Call(c.call, c.arguments, token);
        // Asserted first because the next check reads the error, which only a refused answer has.
        ASSERT_FALSE(answer.Ok()) << c.call << json::serialize(c.arguments);
        EXPECT_TRUE(answer.Error().Is(c.expected))
            << c.call << json::serialize(c.arguments) << " gave " << answer.Error().name;
    }
    EXPECT_TRUE(backend.Call("LinkCustomId", {{"CustomId", "x"}}).Error().Is(ErrorCode::NotAuthenticated));
    for (const auto& [login, field] :
         {std::pair{"LoginWithFacebook", "AccessToken"}, {"LoginWithGoogleAccount", "ServerAuthCode"}}) {
        // The token has the three dotted parts of a credential and an account may be created, so
        // the message can be pinned to the missing setup.
        auto refused = backend.Call(login, {{field, "user-a.nonce.c2ln"}, {"CreateAccount", true}});
        EXPECT_EQ(refused.Error().message, "sign-in through outside networks is not set up on this server");
    }
    for (const auto& [call, list] : {std::pair{"GetPlayerIdsFromFacebookIds", "FacebookIds"},
                                     {"GetPlayerIdsFromGoogleIds", "GoogleIds"},
                                     {"GetPlayerIdsFromGameCenterIds", "GameCenterIds"}}) {
        // Looking up players by social id works without the network setup: an unknown id gives an
        // empty list, not an error.
        auto found = backend.Call(call, {{list, json::array{"123"}}}, token);
        ASSERT_TRUE(found.Ok()) << call;
        EXPECT_EQ(found.Value(), (json::value{{"Data", json::array{}}}));
    }
}

/// A credential as the device's sign-in stand-ins make it: "<user>.<nonce>.<base64 HMAC-SHA256>".
std::string Credential(const std::string& user, const std::string& key, const std::string& nonce = "n1")
{
    // The signature covers user and nonce together, so changing either one makes it invalid, and a
    // new nonce gives the same user a different token.
    std::string text = user + "." + nonce;
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state;
    // The init, update and final calls accept a key of any length, while libsodium's one-shot
    // function expects exactly 32 bytes.
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    crypto_auth_hmacsha256_final(&state, mac);
    // The length macro counts the closing zero byte: a 32-byte MAC takes 44 characters plus 1, so
    // 45. The append below relies on that zero.
    char encoded[sodium_base64_ENCODED_LEN(sizeof mac, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(encoded, sizeof encoded, mac, sizeof mac, sodium_base64_VARIANT_ORIGINAL);
    return text + "." + encoded;
}

std::int64_t Gems(Backend& backend, const std::string& token)
{
    return backend.Call("GetInventory", json::object{}, token).Value().at("VirtualCurrency").at("GM").as_int64();
}

std::string LinkedAccounts(Backend& backend, const std::string& token)
{
    // The auto copies the data out of the answer, which is a temporary that ends with this
    // statement; entry below would otherwise point into a dead object.
    auto data = backend.Call("GetPlayerData", {{"Keys", json::array{"linkedAccounts"}}}, token).Value().at("Data");
    const auto* entry = data.as_object().if_contains("linkedAccounts");
    return entry ? std::string(entry->at("Value").as_string()) : "";
}

TEST(Identity, SignedSocialIdsLinkOnceRewardOnceAndLoadOnASecondDevice)
{
    const std::string key = "shared-sign-in-key";
    Backend backend(key);
    // Created through the device login and not backend.Login, so the account starts with phone-1
    // as its only login.
    auto first =
        backend.Call("LoginWithDeviceId", {{"DeviceId", "phone-1"}, {"Platform", "Android"}, {"CreateAccount", true}});
    ASSERT_TRUE(first.Ok());
    auto alice = std::string(first.Value().at("PlayerId").as_string());
    auto aliceToken = std::string(first.Value().at("SessionTicket").as_string());
    auto gems = Gems(backend, aliceToken);
    auto linkMira = [&](const std::string& token, bool force = false, const std::string& nonce = "n1") {
        return backend.Call("LinkFacebookAccount",
                            {{"AccessToken", Credential("user-mira", key, nonce)}, {"ForceLink", force}}, token);
    };

    ASSERT_TRUE(linkMira(aliceToken).Ok());
    EXPECT_EQ(Gems(backend, aliceToken), gems + 50);
    EXPECT_EQ(LinkedAccounts(backend, aliceToken), R"(["Facebook"])");
    EXPECT_TRUE(backend.Call("GetAccountInfo", json::object{}, aliceToken)
                    .Value()
                    .at("AccountInfo")
                    .as_object()
                    .contains("FacebookInfo"));
    ASSERT_TRUE(linkMira(aliceToken, false, "n2").Ok()); // a fresh token of the same user: already linked
    // Allowed because phone-1 remains as a login. The link that follows is a real new one, yet the
    // balance must stay at 50 above the start.
    ASSERT_TRUE(backend.Call("UnlinkFacebookAccount", json::object{}, aliceToken).Ok());
    ASSERT_TRUE(linkMira(aliceToken).Ok());
    EXPECT_EQ(Gems(backend, aliceToken), gems + 50) << "the first-link reward is paid once";
    EXPECT_EQ(LinkedAccounts(backend, aliceToken), R"(["Facebook"])");

    auto found =
        backend.Call("GetPlayerIdsFromFacebookIds", {{"FacebookIds", json::array{"user-mira", "nobody"}}}, aliceToken);
    // The unknown "nobody" is left out of the list and does not fail the lookup. The outer
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(found.Value(), (json::value{{"Data", json::array{{{"FacebookId", "user-mira"}, {"PlayFabId", alice}}}}}));

    // A second device: its own new account first, then the social login reaches the linked account and a forced
    // device link moves this device there, replacing the device that account had.
    auto carol =
        backend.Call("LoginWithDeviceId", {{"DeviceId", "phone-2"}, {"Platform", "Android"}, {"CreateAccount", true}});
    ASSERT_TRUE(carol.Ok());
    auto carolToken = std::string(carol.Value().at("SessionTicket").as_string());
    EXPECT_TRUE(linkMira(carolToken).Error().Is(ErrorCode::IdentityOwnedByAnotherPlayer));
    auto loaded = backend.Call("LoginWithFacebook", {{"AccessToken", Credential("user-mira", key, "n3")}});
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.Value().at("PlayerId").as_string(), alice);
    auto loadedToken = std::string(loaded.Value().at("SessionTicket").as_string());
    // This session is alice's, so the force settles two conflicts: phone-2 belongs to the second
    // account, and alice's own Android device is still phone-1.
    ASSERT_TRUE(backend.Call("LinkDeviceId", Device("phone-2", true), loadedToken).Ok());
    ASSERT_TRUE(backend.Call("LinkDeviceId", Device("phone-2", true), loadedToken).Ok()) << "a forced re-link";
    EXPECT_EQ(DevicePlayer(backend, "phone-2"), alice);

    // Credentials that do not verify: another key, a changed user, no signature.
    for (const auto& forged :
         {Credential("user-mira", "another-key"), "user-tomas.n1." + Credential("x", key).substr(5),
          std::string("user-mira.n1"), std::string("")}) {
        // The second credential is a real signature under the wrong user: "x.n1." is 5 characters,
        // so substr(5) leaves only the signature made for "x". CreateAccount is set so that a
        // missing account cannot be the cause of a refusal.
        auto refused = backend.Call("LoginWithFacebook", {{"AccessToken", forged}, {"CreateAccount", true}});
        ASSERT_FALSE(refused.Ok()) << forged;
        EXPECT_TRUE(refused.Error().Is(ErrorCode::InvalidArguments)) << forged;
    }
    auto google = backend.Call("LoginWithGoogleAccount",
                               {{"ServerAuthCode", Credential("player-9", key)}, {"CreateAccount", true}});
    ASSERT_TRUE(google.Ok());
    EXPECT_TRUE(google.Value().at("NewlyCreated").as_bool());
}

// A session answers until its day is over, also once the service has seen it; the next login's works, and also
// after a restart.
TEST(Identity, ASessionEndsWithItsDayAndANewLoginWorks)
{
    Backend backend;
    const auto first = backend.Login("day-player");
    const auto Inventory = [&](const std::string& token) {
        return backend.Call("GetInventory", json::object{}, token);
    };
    ASSERT_TRUE(Inventory(first).Ok());
    // One second before the end, at age 86399, the session still answers.
    backend.now += 86400 - 1;
    ASSERT_TRUE(Inventory(first).Ok());
    // At age 86400 exactly it is over, so the end is exclusive, and the call made a second earlier
    // did not extend it.
    backend.now += 1;
    EXPECT_TRUE(Inventory(first).Error().Is(ErrorCode::NotAuthenticated));
    const auto second = backend.Login("day-player");
    ASSERT_TRUE(Inventory(second).Ok());
    backend.Open();
    EXPECT_TRUE(Inventory(second).Ok());
    // Reopening the service must not bring the ended session back.
    EXPECT_TRUE(Inventory(first).Error().Is(ErrorCode::NotAuthenticated));
}

} // namespace
