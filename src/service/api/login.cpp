/*
 * Turns a login identity into an account and an open session. The login handlers reduce their
 * arguments to a kind and an identity string and pass both to Open, which looks the account up by
 * a keyed hash, creates it if allowed, and stores a session under the hash of a fresh token.
 * Facebook and Google logins go through SignedInUser first, so Open receives a user whose
 * signature has already been checked. Lookup depends on hashing the same text with the same pepper
 * as when the identity was added.
 */
#include "service/api/login.h"

#include "protocol/calls/login.h"
#include "service/api/call_table.h"
#include "service/economy/ledger.h"
#include "service/economy/starter_buildings.h"
#include "service/social/seeded_players.h"

#include <optional>
#include <sodium.h>

namespace tavorin::service {

using protocol::ErrorCode;
using namespace protocol::calls;

// Returns raw hash bytes rather than hex, so the string may contain zero bytes. The result depends
// on nothing but pepper and secret, which is what makes lookup by hash possible; with another
// pepper, identities and sessions already stored would no longer be found.
std::string HashSecret(const std::string& pepper, const std::string& secret)
{
    std::string hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       reinterpret_cast<const unsigned char*>(pepper.data()), pepper.size());
    return hash;
}

std::string DeviceKind(const std::string& platform)
{
    args::Limit("Platform", platform, 16);
    // The match is case-sensitive: "IOS" becomes "ios", while "iOS" is refused.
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
    // HMAC also accepts an empty key, and anyone could then compute a matching signature, so this
    // refusal has to come before the check.
    if (signInKey.empty())
        Refuse(ErrorCode::InvalidRequest, "sign-in through outside networks is not set up on this server");
    // For "ann.7.SIG" first is 3 and last is 5: "ann.7" is the signed part, "SIG" the signature
    // and "ann" the user. A single dot makes first equal last and is refused, as is a leading dot,
    // which would mean an empty user.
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
    // The sizes are compared first because sodium_memcmp reads wanted.size() bytes from both
    // sides. It takes the same time wherever the bytes differ, so timing does not tell how much of
    // a guess was right.
    if (given.size() != wanted.size() || sodium_memcmp(given.data(), wanted.data(), wanted.size()) != 0)
        Refuse(ErrorCode::InvalidArguments, "the sign-in credential does not verify");
    return credential.substr(0, first);
}

namespace {

std::string NewToken()
{
    // 32 random bytes become 64 hex characters; the extra place in the buffer holds the
    // terminating zero.
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

LoginProfile Profile(Context& context, const std::string& playerId)
{
    return {playerId, context.accounts.AvatarUrl(playerId), context.accounts.DisplayName(playerId)};
}

// Finds the account that holds the identity, or creates it when asked to, and opens a session for it.
LoginResult Open(Context& context, const IdentityKeys& keys, const std::string& kind, const std::string& identity,
                 std::optional<bool> createAccount)
{
    if (identity.empty())
        Refuse(ErrorCode::InvalidArguments, "the identity must not be empty");
    // The kind is part of the hashed text, so the same id under two kinds, such as "custom:abc"
    // and "android:abc", gives unrelated hashes.
    std::string identityHash = HashSecret(keys.pepper, kind + ":" + identity);
    auto playerId = context.accounts.FindByIdentity(kind, identityHash);
    bool created = false;
    if (!playerId) {
        // A missing CreateAccount counts as false, so an unknown identity is refused unless the
        // caller explicitly asks for an account.
        if (!createAccount.value_or(false))
            Refuse(ErrorCode::AccountNotFound, "no account has this identity");
        playerId = NewId();
        context.accounts.Create(*playerId, context.now);
        context.accounts.AddIdentity(kind, identityHash, *playerId);
        BefriendSeededPlayers(context, *playerId);
        created = true;
    } else {
        RestoreStarterBuildings(context, *playerId);
    }
    context.accounts.DropExpiredSessions(context.now);
    std::string token = NewToken();
    // The store receives the token's hash, while the clear token leaves in the result below. With
    // now at 1000 and sessionSeconds at 3600, the session's end is passed as 4600.
    context.accounts.CreateSession(HashSecret(keys.pepper, token), *playerId,
                                   context.now + context.content.settings.sessionSeconds);
    // One bearer token serves both the calls and the entity-scoped calls of later features.
    return {token, *playerId, created, {token, {*playerId, "player"}}, Profile(context, *playerId)};
}

LoginResult LoginWithCustomId(Context& context, const IdentityKeys& keys, const LoginWithCustomIdArguments& arguments)
{
    return Open(context, keys, "custom", args::Limit("CustomId", arguments.CustomId, 128), arguments.CreateAccount);
}

LoginResult LoginWithDeviceId(Context& context, const IdentityKeys& keys, const LoginWithDeviceIdArguments& arguments)
{
    auto kind = DeviceKind(arguments.Platform);
    return Open(context, keys, kind, args::Limit("DeviceId", arguments.DeviceId, 128), arguments.CreateAccount);
}

LoginResult LoginWithFacebook(Context& context, const IdentityKeys& keys, const LoginWithFacebookArguments& arguments)
{
    // The identity is the user inside the credential, not the credential itself, so a later token
    // with another nonce still reaches the same account.
    auto user = SignedInUser(keys.signInKey, args::Limit("AccessToken", arguments.AccessToken, 512));
    return Open(context, keys, "facebook", user, arguments.CreateAccount);
}

LoginResult LoginWithGoogleAccount(Context& context, const IdentityKeys& keys,
                                   const LoginWithGoogleAccountArguments& arguments)
{
    auto user = SignedInUser(keys.signInKey, args::Limit("ServerAuthCode", arguments.ServerAuthCode, 512));
    return Open(context, keys, "google", user, arguments.CreateAccount);
}

LoginResult LoginWithGameCenter(Context&, const IdentityKeys&, const LoginWithGameCenterArguments&)
{
    RefuseSocialNetwork();
}

} // namespace

void RegisterLogins(CallTable& table)
{
    // The template argument is the call type from protocol::calls; the function argument is the
    // handler of the same name above.
    table.AddLogin<protocol::calls::LoginWithCustomId>(LoginWithCustomId);
    table.AddLogin<protocol::calls::LoginWithDeviceId>(LoginWithDeviceId);
    table.AddLogin<protocol::calls::LoginWithFacebook>(LoginWithFacebook);
    table.AddLogin<protocol::calls::LoginWithGoogleAccount>(LoginWithGoogleAccount);
    table.AddLogin<protocol::calls::LoginWithGameCenter>(LoginWithGameCenter);
}

} // namespace tavorin::service
