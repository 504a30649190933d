#include "service/api/identity_calls.h"

#include "protocol/calls/identity.h"
#include "service/api/call_table.h"
#include "service/api/login.h"
#include "service/economy/ledger.h"

#include <boost/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace tavorin::service {

namespace json = boost::json;
using protocol::ErrorCode;
using protocol::Nothing;
using namespace protocol::calls;

namespace {

/// The identity an argument names: its kind and the text the account is found by.
struct Identity {
    std::string kind;
    std::string text;
};

std::string Hash(const std::string& pepper, const Identity& identity)
{
    return HashSecret(pepper, identity.kind + ":" + identity.text);
}

// An account holds one identity of each kind. ForceLink takes an identity away from the account that holds it,
// which can leave that account without a way to log in, and replaces the caller's own identity of that kind (a
// device that loads an account takes the place of the one before): the game asks the player before it forces.
// True when the identity was not the caller's before.
bool Link(Context& context, const std::string& pepper, const Identity& identity, bool force)
{
    auto hash = Hash(pepper, identity);
    auto owner = context.accounts.FindByIdentity(identity.kind, hash);
    if (owner == context.playerId)
        return false;
    if (context.accounts.HasIdentity(context.playerId, identity.kind)) {
        if (!force)
            Refuse(ErrorCode::IdentityKindAlreadyLinked,
                   "this account already has an id of this kind; unlink it first");
        context.accounts.RemoveIdentity(context.playerId, identity.kind);
    }
    if (owner && !force)
        Refuse(ErrorCode::IdentityOwnedByAnotherPlayer, "another account holds this id");
    if (owner)
        context.accounts.MoveIdentity(identity.kind, hash, context.playerId);
    else
        context.accounts.AddIdentity(identity.kind, hash, context.playerId);
    return true;
}

constexpr std::string_view linkedAccountsKey = "linkedAccounts";
constexpr std::int64_t firstLinkGems = 50;

// The reward of a network's first link: once per network and account, however often it is unlinked and linked.
void RewardFirstLink(Context& context, std::string_view origin)
{
    json::array linked;
    for (const auto& entry : context.data.PlayerData(context.playerId, {std::string(linkedAccountsKey)})) {
        boost::system::error_code error;
        auto stored = json::parse(entry.value, error);
        if (!error && stored.is_array())
            linked = stored.get_array();
    }
    for (const auto& name : linked)
        if (name.is_string() && name.get_string() == origin)
            return;
    linked.emplace_back(origin);
    context.data.SetPlayerData(context.playerId, std::string(linkedAccountsKey), json::serialize(linked), context.now,
                               "Private");
    Ledger(context).Change("GM", firstLinkGems);
}

constexpr std::string_view facebook = "facebook";
constexpr std::string_view google = "google";

/// The pairs of outside id and player id for the ids that an account holds.
template <class Pair>
std::vector<Pair> Lookup(Context& context, const IdentityKeys& keys, std::string_view kind, std::string_view list,
                         const std::vector<std::string>& ids)
{
    std::vector<Pair> pairs;
    for (const auto& id : args::Limit(list, ids))
        if (auto owner =
                context.accounts.FindByIdentity(std::string(kind), Hash(keys.pepper, Identity{std::string(kind), id})))
            pairs.push_back({id, *owner});
    return pairs;
}

// The last identity stays: without it nobody could log in to the account again.
Nothing Unlink(Context& context, const std::string& pepper, const Identity& identity)
{
    if (!identity.text.empty() &&
        context.accounts.FindByIdentity(identity.kind, Hash(pepper, identity)) != context.playerId)
        Refuse(ErrorCode::InvalidRequest, "this id is not linked to your account");
    if (!context.accounts.HasIdentity(context.playerId, identity.kind))
        Refuse(ErrorCode::InvalidRequest, "no id of this kind is linked to your account");
    if (context.accounts.IdentityCount(context.playerId) < 2)
        Refuse(ErrorCode::InvalidRequest, "the account's last login cannot be unlinked");
    context.accounts.RemoveIdentity(context.playerId, identity.kind);
    return {};
}

/// An identity that a link names; it must not be empty.
Identity Required(std::string kind, std::string_view field, const std::string& text)
{
    args::Limit(field, text, 128);
    if (text.empty())
        Refuse(ErrorCode::InvalidArguments, "the identity must not be empty");
    return {std::move(kind), text};
}

Nothing LinkCustomId(Context& context, const IdentityKeys& keys, const LinkCustomIdArguments& arguments)
{
    Link(context, keys.pepper, Required("custom", "CustomId", arguments.CustomId), arguments.ForceLink.value_or(false));
    return {};
}

Nothing LinkDeviceId(Context& context, const IdentityKeys& keys, const LinkDeviceIdArguments& arguments)
{
    auto kind = DeviceKind(arguments.Platform);
    Link(context, keys.pepper, Required(kind, "DeviceId", arguments.DeviceId), arguments.ForceLink.value_or(false));
    return {};
}

// The first link of a network pays its reward.
Nothing LinkNetwork(Context& context, const IdentityKeys& keys, std::string_view kind, std::string_view origin,
                    std::string_view field, const std::string& credential, std::optional<bool> force)
{
    auto user = SignedInUser(keys.signInKey, args::Limit(field, credential, 512));
    if (Link(context, keys.pepper, Identity{std::string(kind), user}, force.value_or(false)))
        RewardFirstLink(context, origin);
    return {};
}

Nothing LinkFacebookAccount(Context& context, const IdentityKeys& keys, const LinkFacebookAccountArguments& arguments)
{
    return LinkNetwork(context, keys, facebook, "Facebook", "AccessToken", arguments.AccessToken, arguments.ForceLink);
}

Nothing LinkGoogleAccount(Context& context, const IdentityKeys& keys, const LinkGoogleAccountArguments& arguments)
{
    return LinkNetwork(context, keys, google, "Google", "ServerAuthCode", arguments.ServerAuthCode,
                       arguments.ForceLink);
}

Nothing UnlinkCustomId(Context& context, const IdentityKeys& keys, const UnlinkCustomIdArguments& arguments)
{
    const auto id = args::Limit("CustomId", arguments.CustomId.value_or(""), 128);
    return Unlink(context, keys.pepper, Identity{"custom", id});
}

Nothing UnlinkDeviceId(Context& context, const IdentityKeys& keys, const UnlinkDeviceIdArguments& arguments)
{
    auto kind = DeviceKind(arguments.Platform);
    const auto id = args::Limit("DeviceId", arguments.DeviceId.value_or(""), 128);
    return Unlink(context, keys.pepper, Identity{kind, id});
}

Nothing UnlinkFacebookAccount(Context& context, const IdentityKeys& keys, const Nothing&)
{
    return Unlink(context, keys.pepper, Identity{std::string(facebook), ""});
}

Nothing UnlinkGoogleAccount(Context& context, const IdentityKeys& keys, const Nothing&)
{
    return Unlink(context, keys.pepper, Identity{std::string(google), ""});
}

GetPlayerIdsFromFacebookIdsResult GetPlayerIdsFromFacebookIds(Context& context, const IdentityKeys& keys,
                                                              const GetPlayerIdsFromFacebookIdsArguments& arguments)
{
    return {Lookup<FacebookPlayerId>(context, keys, facebook, "FacebookIds", arguments.FacebookIds)};
}

GetPlayerIdsFromGoogleIdsResult GetPlayerIdsFromGoogleIds(Context& context, const IdentityKeys& keys,
                                                          const GetPlayerIdsFromGoogleIdsArguments& arguments)
{
    return {Lookup<GooglePlayerId>(context, keys, google, "GoogleIds", arguments.GoogleIds)};
}

// The iOS games service cannot be checked here: its links are refused and no account holds its ids.
Nothing LinkGameCenterAccount(Context&, const IdentityKeys&, const LinkGameCenterAccountArguments&)
{
    RefuseSocialNetwork();
}

Nothing UnlinkGameCenterAccount(Context&, const IdentityKeys&, const Nothing&)
{
    RefuseSocialNetwork();
}

GetPlayerIdsFromGameCenterIdsResult
GetPlayerIdsFromGameCenterIds(Context&, const IdentityKeys&, const GetPlayerIdsFromGameCenterIdsArguments& arguments)
{
    args::Limit("GameCenterIds", arguments.GameCenterIds);
    return {};
}

} // namespace

void RegisterIdentityCalls(CallTable& table)
{
    table.AddIdentityCall<protocol::calls::LinkCustomId>(LinkCustomId);
    table.AddIdentityCall<protocol::calls::LinkDeviceId>(LinkDeviceId);
    table.AddIdentityCall<protocol::calls::LinkFacebookAccount>(LinkFacebookAccount);
    table.AddIdentityCall<protocol::calls::LinkGoogleAccount>(LinkGoogleAccount);
    table.AddIdentityCall<protocol::calls::LinkGameCenterAccount>(LinkGameCenterAccount);
    table.AddIdentityCall<protocol::calls::UnlinkCustomId>(UnlinkCustomId);
    table.AddIdentityCall<protocol::calls::UnlinkDeviceId>(UnlinkDeviceId);
    table.AddIdentityCall<protocol::calls::UnlinkFacebookAccount>(UnlinkFacebookAccount);
    table.AddIdentityCall<protocol::calls::UnlinkGoogleAccount>(UnlinkGoogleAccount);
    table.AddIdentityCall<protocol::calls::UnlinkGameCenterAccount>(UnlinkGameCenterAccount);
    table.AddIdentityCall<protocol::calls::GetPlayerIdsFromFacebookIds>(GetPlayerIdsFromFacebookIds);
    table.AddIdentityCall<protocol::calls::GetPlayerIdsFromGoogleIds>(GetPlayerIdsFromGoogleIds);
    table.AddIdentityCall<protocol::calls::GetPlayerIdsFromGameCenterIds>(GetPlayerIdsFromGameCenterIds);
}

} // namespace tavorin::service
