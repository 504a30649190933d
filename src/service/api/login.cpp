#include "service/api/login.h"

#include "service/economy/ledger.h"
#include "service/social/seeded_players.h"

#include <boost/json.hpp>
#include <sodium.h>

namespace tavorin::service {

namespace json = boost::json;
using protocol::ErrorCode;

std::string HashSecret(const std::string& pepper, const std::string& secret)
{
    std::string hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       reinterpret_cast<const unsigned char*>(pepper.data()), pepper.size());
    return hash;
}

std::string DeviceKind(const json::object& arguments)
{
    auto platform = args::Text(arguments, "Platform", 16);
    if (platform != "Android" && platform != "IOS")
        Refuse(ErrorCode::InvalidArguments, "argument Platform must be Android or IOS");
    return platform == "Android" ? "android" : "ios";
}

void RefuseSocialNetwork()
{
    Refuse(ErrorCode::InvalidRequest, "there is no outside social network here; use a device id or a custom id");
}

namespace {

std::string NewToken()
{
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

json::object Profile(Context& context, const std::string& playerId)
{
    json::object profile{{"PlayerId", playerId}, {"AvatarUrl", context.accounts.AvatarUrl(playerId)}};
    if (auto name = context.accounts.DisplayName(playerId))
        profile["DisplayName"] = *name;
    return profile;
}

} // namespace

std::optional<json::value> Login(Context& context, const std::string& pepper, const std::string& name,
                                 const json::object& arguments)
{
    std::string kind;
    std::string identity;
    if (name == "LoginWithCustomId") {
        kind = "custom";
        identity = args::Text(arguments, "CustomId", 128);
    } else if (name == "LoginWithDeviceId") {
        kind = DeviceKind(arguments);
        identity = args::Text(arguments, "DeviceId", 128);
    } else if (name == "LoginWithFacebook" || name == "LoginWithGoogleAccount" || name == "LoginWithGameCenter") {
        RefuseSocialNetwork();
    } else {
        return std::nullopt;
    }
    if (identity.empty())
        Refuse(ErrorCode::InvalidArguments, "the identity must not be empty");
    bool create = args::OptionalBool(arguments, "CreateAccount", false);

    std::string identityHash = HashSecret(pepper, kind + ":" + identity);
    auto playerId = context.accounts.FindByIdentity(kind, identityHash);
    bool created = false;
    if (!playerId) {
        if (!create)
            Refuse(ErrorCode::AccountNotFound, "no account has this identity");
        playerId = NewId();
        context.accounts.Create(*playerId, context.now);
        context.accounts.AddIdentity(kind, identityHash, *playerId);
        BefriendSeededPlayers(context, *playerId);
        created = true;
    }
    context.accounts.DropExpiredSessions(context.now);
    std::string token = NewToken();
    context.accounts.CreateSession(HashSecret(pepper, token), *playerId,
                                   context.now + context.content.settings.sessionSeconds);
    // One bearer token serves both the calls and the entity-scoped calls of later features.
    return json::object{{"SessionTicket", token},
                        {"PlayerId", *playerId},
                        {"NewlyCreated", created},
                        {"EntityToken", json::object{{"EntityToken", token},
                                                     {"Entity", json::object{{"Id", *playerId}, {"Type", "player"}}}}},
                        {"Profile", Profile(context, *playerId)}};
}

} // namespace tavorin::service
