#pragma once

#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tavorin::protocol::calls {

// The logins need no session: each finds (or, with CreateAccount, creates) the account that holds an identity and
// opens a session, whose "SessionTicket" the game's client keeps for the calls after it.

struct LoginWithCustomIdArguments {
    std::string CustomId;
    std::optional<bool> CreateAccount;
};
BOOST_DESCRIBE_STRUCT(LoginWithCustomIdArguments, (), (CustomId, CreateAccount))

struct LoginWithDeviceIdArguments {
    std::string DeviceId;
    /// "Android" or "IOS".
    std::string Platform;
    std::optional<bool> CreateAccount;
};
BOOST_DESCRIBE_STRUCT(LoginWithDeviceIdArguments, (), (DeviceId, Platform, CreateAccount))

struct LoginWithFacebookArguments {
    /// The social network's signed access token.
    std::string AccessToken;
    std::optional<bool> CreateAccount;
};
BOOST_DESCRIBE_STRUCT(LoginWithFacebookArguments, (), (AccessToken, CreateAccount))

struct LoginWithGoogleAccountArguments {
    /// The games service's signed server auth code.
    std::string ServerAuthCode;
    std::optional<bool> CreateAccount;
};
BOOST_DESCRIBE_STRUCT(LoginWithGoogleAccountArguments, (), (ServerAuthCode, CreateAccount))

struct LoginWithGameCenterArguments {
    std::string GameCenterId;
    std::optional<bool> CreateAccount;
};
BOOST_DESCRIBE_STRUCT(LoginWithGameCenterArguments, (), (GameCenterId, CreateAccount))

struct EntityKeyRecord {
    std::string Id;
    std::string Type;
};
BOOST_DESCRIBE_STRUCT(EntityKeyRecord, (), (Id, Type))

struct EntityTokenRecord {
    std::string EntityToken;
    EntityKeyRecord Entity;
};
BOOST_DESCRIBE_STRUCT(EntityTokenRecord, (), (EntityToken, Entity))

/// The logged-in player as the login shows them; the name is left out while they have none.
struct LoginProfile {
    std::string PlayerId;
    std::string AvatarUrl;
    std::optional<std::string> DisplayName;
};
BOOST_DESCRIBE_STRUCT(LoginProfile, (), (PlayerId, AvatarUrl, DisplayName))

struct LoginResult {
    /// The session's bearer token: never logged.
    std::string SessionTicket;
    std::string PlayerId;
    bool NewlyCreated = false;
    EntityTokenRecord EntityToken;
    LoginProfile Profile;
};
BOOST_DESCRIBE_STRUCT(LoginResult, (), (SessionTicket, PlayerId, NewlyCreated, EntityToken, Profile))

struct LoginWithCustomId : Call<LoginWithCustomIdArguments, LoginResult> {
    static constexpr std::string_view name = "LoginWithCustomId";
};

struct LoginWithDeviceId : Call<LoginWithDeviceIdArguments, LoginResult> {
    static constexpr std::string_view name = "LoginWithDeviceId";
};

struct LoginWithFacebook : Call<LoginWithFacebookArguments, LoginResult> {
    static constexpr std::string_view name = "LoginWithFacebook";
};

struct LoginWithGoogleAccount : Call<LoginWithGoogleAccountArguments, LoginResult> {
    static constexpr std::string_view name = "LoginWithGoogleAccount";
};

/// Always refused: this backend cannot check the iOS games service's identities.
struct LoginWithGameCenter : Call<LoginWithGameCenterArguments, LoginResult> {
    static constexpr std::string_view name = "LoginWithGameCenter";
};

} // namespace tavorin::protocol::calls
