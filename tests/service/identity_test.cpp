#include "backend_fixture.h"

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
    auto answer = backend.Call("LoginWithDeviceId", {{"DeviceId", id}, {"Platform", "Android"}});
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

    EXPECT_TRUE(
        backend.Call("LinkDeviceId", Device("phone-2"), alice).Error().Is(ErrorCode::IdentityKindAlreadyLinked));
    EXPECT_TRUE(
        backend.Call("LinkDeviceId", Device("phone-1"), bob).Error().Is(ErrorCode::IdentityOwnedByAnotherPlayer));
    EXPECT_TRUE(
        backend.Call("LinkCustomId", {{"CustomId", "alice"}}, bob).Error().Is(ErrorCode::IdentityKindAlreadyLinked));
    EXPECT_EQ(DevicePlayer(backend, "phone-1"), backend.PlayerId(alice));

    ASSERT_TRUE(backend.Call("LinkDeviceId", Device("phone-1", true), bob).Ok());
    EXPECT_EQ(DevicePlayer(backend, "phone-1"), backend.PlayerId(bob));
}

TEST(Identity, UnlinkRemovesOnlyTheCallersIdAndNeverTheLastLogin)
{
    Backend backend;
    auto alice = backend.Login("alice");
    auto bob = backend.Login("bob");
    ASSERT_TRUE(backend.Call("LinkDeviceId", Device("phone-1"), alice).Ok());

    EXPECT_EQ(backend.Call("UnlinkDeviceId", {{"Platform", "Android"}, {"DeviceId", "phone-1"}}, bob).Error().message,
              "this id is not linked to your account");
    EXPECT_EQ(backend.Call("UnlinkDeviceId", {{"Platform", "IOS"}}, alice).Error().message,
              "no id of this kind is linked to your account");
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
        ASSERT_FALSE(answer.Ok()) << c.call << json::serialize(c.arguments);
        EXPECT_TRUE(answer.Error().Is(c.expected))
            << c.call << json::serialize(c.arguments) << " gave " << answer.Error().name;
    }
    EXPECT_TRUE(backend.Call("LinkCustomId", {{"CustomId", "x"}}).Error().Is(ErrorCode::NotAuthenticated));
    for (const auto* login : {"LoginWithFacebook", "LoginWithGoogleAccount"}) {
        auto refused = backend.Call(login, {{"CreateAccount", true}});
        EXPECT_EQ(refused.Error().message, "there is no outside social network here; use a device id or a custom id");
    }
    for (const auto& [call, list] : {std::pair{"GetPlayerIdsFromFacebookIds", "FacebookIds"},
                                     {"GetPlayerIdsFromGoogleIds", "GoogleIds"},
                                     {"GetPlayerIdsFromGameCenterIds", "GameCenterIds"}}) {
        auto found = backend.Call(call, {{list, json::array{"123"}}}, token);
        ASSERT_TRUE(found.Ok()) << call;
        EXPECT_EQ(found.Value(), (json::value{{"Data", json::array{}}}));
    }
}

} // namespace
