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
    Refuse(ErrorCode::InvalidRequest, "this network's sign-in cannot be checked here; use another login");
}

std::string SignedInUser(const std::string& signInKey, const std::string& credential)
{
    if (signInKey.empty())
        Refuse(ErrorCode::InvalidRequest, "sign-in through outside networks is not set up on this server");
    auto last = credential.rfind('.');
    auto first = credential.find('.');
    if (first == std::string::npos || last == first || first == 0)
        Refuse(ErrorCode::InvalidArguments, "the sign-in credential is malformed");
    std::string signedPart = credential.substr(0, last);
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(signInKey.data()), signInKey.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size());
    crypto_auth_hmacsha256_final(&state, mac);
    char expected[sodium_base64_ENCODED_LEN(sizeof mac, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(expected, sizeof expected, mac, sizeof mac, sodium_base64_VARIANT_ORIGINAL);
    std::string_view given = std::string_view(credential).substr(last + 1);
    std::string_view wanted(expected);
    if (given.size() != wanted.size() || sodium_memcmp(given.data(), wanted.data(), wanted.size()) != 0)
        Refuse(ErrorCode::InvalidArguments, "the sign-in credential does not verify");
    return credential.substr(0, first);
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

std::optional<json::value> Login(Context& context, const std::string& pepper, const std::string& signInKey,
                                 const std::string& name, const json::object& arguments)
{
    std::string kind;
    std::string identity;
    if (name == "LoginWithCustomId") {
        kind = "custom";
        identity = args::Text(arguments, "CustomId", 128);
    } else if (name == "LoginWithDeviceId") {
        kind = DeviceKind(arguments);
        identity = args::Text(arguments, "DeviceId", 128);
    } else if (name == "LoginWithFacebook") {
        kind = "facebook";
        identity = SignedInUser(signInKey, args::Text(arguments, "AccessToken", 512));
    } else if (name == "LoginWithGoogleAccount") {
        kind = "google";
        identity = SignedInUser(signInKey, args::Text(arguments, "ServerAuthCode", 512));
    } else if (name == "LoginWithGameCenter") {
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
