#include "service/api/identity_calls.h"

#include "service/api/login.h"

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
// which can leave that account without a way to log in: the game asks the player before it forces.
json::value Link(Context& context, const std::string& pepper, const Identity& identity, bool force)
{
    auto hash = Hash(pepper, identity);
    auto owner = context.accounts.FindByIdentity(identity.kind, hash);
    if (owner == context.playerId)
        return json::object{};
    if (context.accounts.HasIdentity(context.playerId, identity.kind))
        Refuse(ErrorCode::IdentityKindAlreadyLinked, "this account already has an id of this kind; unlink it first");
    if (owner && !force)
        Refuse(ErrorCode::IdentityOwnedByAnotherPlayer, "another account holds this id");
    if (owner)
        context.accounts.MoveIdentity(identity.kind, hash, context.playerId);
    else
        context.accounts.AddIdentity(identity.kind, hash, context.playerId);
    return json::object{};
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

struct Lookup {
    std::string_view call;
    std::string_view list;
};

constexpr std::array lookups = {Lookup{"GetPlayerIdsFromFacebookIds", "FacebookIds"},
                                Lookup{"GetPlayerIdsFromGoogleIds", "GoogleIds"},
                                Lookup{"GetPlayerIdsFromGameCenterIds", "GameCenterIds"}};

constexpr std::array<std::string_view, 3> socialLinks = {"LinkFacebookAccount", "LinkGoogleAccount",
                                                         "LinkGameCenterAccount"};

} // namespace

std::optional<json::value> IdentityCall(Context& context, const std::string& pepper, const std::string& name,
                                        const json::object& arguments)
{
    if (name == "LinkCustomId" || name == "LinkDeviceId")
        return Link(context, pepper, Named(name, arguments, true), args::OptionalBool(arguments, "ForceLink", false));
    if (name == "UnlinkCustomId" || name == "UnlinkDeviceId")
        return Unlink(context, pepper, Named(name, arguments, false));
    if (std::ranges::find(socialLinks, name) != socialLinks.end())
        RefuseSocialNetwork();
    // No account holds an outside network's id, since those logins and links are refused: every lookup is empty.
    for (const auto& lookup : lookups)
        if (name == lookup.call) {
            args::TextList(arguments, lookup.list);
            return json::object{{"Data", json::array{}}};
        }
    return std::nullopt;
}

} // namespace tavorin::service
