#pragma once

#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::calls {

// The logged-in caller's identities. An account holds one identity of each kind; ForceLink takes an identity from
// the account that holds it and replaces the caller's own of that kind.

struct LinkCustomIdArguments {
    std::string CustomId;
    std::optional<bool> ForceLink;
};
BOOST_DESCRIBE_STRUCT(LinkCustomIdArguments, (), (CustomId, ForceLink))

struct LinkDeviceIdArguments {
    std::string DeviceId;
    /// "Android" or "IOS".
    std::string Platform;
    std::optional<bool> ForceLink;
};
BOOST_DESCRIBE_STRUCT(LinkDeviceIdArguments, (), (DeviceId, Platform, ForceLink))

struct LinkFacebookAccountArguments {
    std::string AccessToken;
    std::optional<bool> ForceLink;
};
BOOST_DESCRIBE_STRUCT(LinkFacebookAccountArguments, (), (AccessToken, ForceLink))

struct LinkGoogleAccountArguments {
    std::string ServerAuthCode;
    std::optional<bool> ForceLink;
};
BOOST_DESCRIBE_STRUCT(LinkGoogleAccountArguments, (), (ServerAuthCode, ForceLink))

struct LinkGameCenterAccountArguments {
    std::string GameCenterId;
    std::optional<bool> ForceLink;
};
BOOST_DESCRIBE_STRUCT(LinkGameCenterAccountArguments, (), (GameCenterId, ForceLink))

struct UnlinkCustomIdArguments {
    /// When given, it must be the id linked to the caller.
    std::optional<std::string> CustomId;
};
BOOST_DESCRIBE_STRUCT(UnlinkCustomIdArguments, (), (CustomId))

struct UnlinkDeviceIdArguments {
    std::optional<std::string> DeviceId;
    std::string Platform;
};
BOOST_DESCRIBE_STRUCT(UnlinkDeviceIdArguments, (), (DeviceId, Platform))

struct LinkCustomId : Call<LinkCustomIdArguments, Nothing> {
    static constexpr std::string_view name = "LinkCustomId";
};
struct LinkDeviceId : Call<LinkDeviceIdArguments, Nothing> {
    static constexpr std::string_view name = "LinkDeviceId";
};
/// The first link of each network grants 50 gems once and names the network in "linkedAccounts".
struct LinkFacebookAccount : Call<LinkFacebookAccountArguments, Nothing> {
    static constexpr std::string_view name = "LinkFacebookAccount";
};
struct LinkGoogleAccount : Call<LinkGoogleAccountArguments, Nothing> {
    static constexpr std::string_view name = "LinkGoogleAccount";
};
/// Always refused: this backend cannot check the iOS games service's identities.
struct LinkGameCenterAccount : Call<LinkGameCenterAccountArguments, Nothing> {
    static constexpr std::string_view name = "LinkGameCenterAccount";
};

// The account's last identity is never unlinked: nobody could log in to it again.
struct UnlinkCustomId : Call<UnlinkCustomIdArguments, Nothing> {
    static constexpr std::string_view name = "UnlinkCustomId";
};
struct UnlinkDeviceId : Call<UnlinkDeviceIdArguments, Nothing> {
    static constexpr std::string_view name = "UnlinkDeviceId";
};
struct UnlinkFacebookAccount : Call<Nothing, Nothing> {
    static constexpr std::string_view name = "UnlinkFacebookAccount";
};
struct UnlinkGoogleAccount : Call<Nothing, Nothing> {
    static constexpr std::string_view name = "UnlinkGoogleAccount";
};
struct UnlinkGameCenterAccount : Call<Nothing, Nothing> {
    static constexpr std::string_view name = "UnlinkGameCenterAccount";
};

// The player ids behind outside ids: only the ids that an account holds are listed.

struct GetPlayerIdsFromFacebookIdsArguments {
    std::vector<std::string> FacebookIds;
};
BOOST_DESCRIBE_STRUCT(GetPlayerIdsFromFacebookIdsArguments, (), (FacebookIds))

struct FacebookPlayerId {
    std::string FacebookId;
    std::string PlayFabId;
};
BOOST_DESCRIBE_STRUCT(FacebookPlayerId, (), (FacebookId, PlayFabId))

struct GetPlayerIdsFromFacebookIdsResult {
    std::vector<FacebookPlayerId> Data;
};
BOOST_DESCRIBE_STRUCT(GetPlayerIdsFromFacebookIdsResult, (), (Data))

struct GetPlayerIdsFromFacebookIds : Call<GetPlayerIdsFromFacebookIdsArguments, GetPlayerIdsFromFacebookIdsResult> {
    static constexpr std::string_view name = "GetPlayerIdsFromFacebookIds";
};

struct GetPlayerIdsFromGoogleIdsArguments {
    std::vector<std::string> GoogleIds;
};
BOOST_DESCRIBE_STRUCT(GetPlayerIdsFromGoogleIdsArguments, (), (GoogleIds))

struct GooglePlayerId {
    std::string GoogleId;
    std::string PlayFabId;
};
BOOST_DESCRIBE_STRUCT(GooglePlayerId, (), (GoogleId, PlayFabId))

struct GetPlayerIdsFromGoogleIdsResult {
    std::vector<GooglePlayerId> Data;
};
BOOST_DESCRIBE_STRUCT(GetPlayerIdsFromGoogleIdsResult, (), (Data))

struct GetPlayerIdsFromGoogleIds : Call<GetPlayerIdsFromGoogleIdsArguments, GetPlayerIdsFromGoogleIdsResult> {
    static constexpr std::string_view name = "GetPlayerIdsFromGoogleIds";
};

struct GetPlayerIdsFromGameCenterIdsArguments {
    std::vector<std::string> GameCenterIds;
};
BOOST_DESCRIBE_STRUCT(GetPlayerIdsFromGameCenterIdsArguments, (), (GameCenterIds))

struct GameCenterPlayerId {
    std::string GameCenterId;
    std::string PlayFabId;
};
BOOST_DESCRIBE_STRUCT(GameCenterPlayerId, (), (GameCenterId, PlayFabId))

struct GetPlayerIdsFromGameCenterIdsResult {
    /// Always empty: no account holds such an id here.
    std::vector<GameCenterPlayerId> Data;
};
BOOST_DESCRIBE_STRUCT(GetPlayerIdsFromGameCenterIdsResult, (), (Data))

struct GetPlayerIdsFromGameCenterIds
    : Call<GetPlayerIdsFromGameCenterIdsArguments, GetPlayerIdsFromGameCenterIdsResult> {
    static constexpr std::string_view name = "GetPlayerIdsFromGameCenterIds";
};

} // namespace tavorin::protocol::calls
