#include "service/api/identity_calls.h"

#include "service/api/login.h"
#include "service/economy/ledger.h"

#include <array>
#include <boost/json.hpp>

namespace tavorin::service {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

/// The identity an argument names: its kind and the text the account is found by.
struct Identity {
    std::string kind;
    std::string text;
};

Identity Named(const std::string& name, const json::object& arguments, bool required)
{
    bool custom = name.ends_with("CustomId");
    Identity identity{custom ? "custom" : DeviceKind(arguments), ""};
    std::string_view field = custom ? "CustomId" : "DeviceId";
    identity.text = required ? args::Text(arguments, field, 128) : args::OptionalText(arguments, field, 128);
    if (required && identity.text.empty())
        Refuse(ErrorCode::InvalidArguments, "the identity must not be empty");
    return identity;
}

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

/// An outside network: its identity kind, its credential, its name in "linkedAccounts" and its calls.
struct Network {
    std::string_view kind;
    std::string_view credential;
    std::string_view origin;
    std::string_view link;
    std::string_view unlink;
    std::string_view lookup;
    std::string_view list;
    std::string_view idField;
};

constexpr std::array networks = {
    Network{"facebook", "AccessToken", "Facebook", "LinkFacebookAccount", "UnlinkFacebookAccount",
            "GetPlayerIdsFromFacebookIds", "FacebookIds", "FacebookId"},
    Network{"google", "ServerAuthCode", "Google", "LinkGoogleAccount", "UnlinkGoogleAccount",
            "GetPlayerIdsFromGoogleIds", "GoogleIds", "GoogleId"},
};

json::value Lookup(Context& context, const std::string& pepper, const Network& network, const json::object& arguments)
{
    json::array pairs;
    for (const auto& id : args::TextList(arguments, network.list)) {
        auto owner = context.accounts.FindByIdentity(std::string(network.kind),
                                                     Hash(pepper, Identity{std::string(network.kind), id}));
        if (owner)
            pairs.push_back(json::object{{network.idField, id}, {"PlayFabId", *owner}});
    }
    return json::object{{"Data", pairs}};
}

// The last identity stays: without it nobody could log in to the account again.
json::value Unlink(Context& context, const std::string& pepper, const Identity& identity)
{
    if (!identity.text.empty() &&
        context.accounts.FindByIdentity(identity.kind, Hash(pepper, identity)) != context.playerId)
        Refuse(ErrorCode::InvalidRequest, "this id is not linked to your account");
    if (!context.accounts.HasIdentity(context.playerId, identity.kind))
        Refuse(ErrorCode::InvalidRequest, "no id of this kind is linked to your account");
    if (context.accounts.IdentityCount(context.playerId) < 2)
        Refuse(ErrorCode::InvalidRequest, "the account's last login cannot be unlinked");
    context.accounts.RemoveIdentity(context.playerId, identity.kind);
    return json::object{};
}

} // namespace

std::optional<json::value> IdentityCall(Context& context, const std::string& pepper, const std::string& signInKey,
                                        const std::string& name, const json::object& arguments)
{
    if (name == "LinkCustomId" || name == "LinkDeviceId") {
        Link(context, pepper, Named(name, arguments, true), args::OptionalBool(arguments, "ForceLink", false));
        return json::object{};
    }
    if (name == "UnlinkCustomId" || name == "UnlinkDeviceId")
        return Unlink(context, pepper, Named(name, arguments, false));
    for (const auto& network : networks) {
        if (name == network.link) {
            auto user = SignedInUser(signInKey, args::Text(arguments, network.credential, 512));
            bool force = args::OptionalBool(arguments, "ForceLink", false);
            if (Link(context, pepper, Identity{std::string(network.kind), user}, force))
                RewardFirstLink(context, network.origin);
            return json::object{};
        }
        if (name == network.unlink)
            return Unlink(context, pepper, Identity{std::string(network.kind), ""});
        if (name == network.lookup)
            return Lookup(context, pepper, network, arguments);
    }
    // The iOS games service cannot be checked here: its links are refused and no account holds its ids.
    if (name == "LinkGameCenterAccount" || name == "UnlinkGameCenterAccount")
        RefuseSocialNetwork();
    if (name == "GetPlayerIdsFromGameCenterIds") {
        args::TextList(arguments, "GameCenterIds");
        return json::object{{"Data", json::array{}}};
    }
    return std::nullopt;
}

} // namespace tavorin::service
