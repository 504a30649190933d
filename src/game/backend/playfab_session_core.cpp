/*
 * Logs the player in, links outside accounts and keeps the session's identity. A successful login
 * raises OnLoginSuccess, whose preset handler stores the player id and asks for the entity token;
 * that answer raises OnAuthenticate, whose handler reads the player's profile into the session.
 * The steps share one static session record, and each relies on what the step before it stored, so
 * the order of assignments and raised events matters. Link requests and account lookups stand
 * apart from this chain.
 */
#include "game/backend/playfab_session_core.h"

#include "engine/device/device_services.h"
#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"
#include "game/backend/data_caches.h"
#include "game/backend/network_utility.h"
#include "game/backend/preset_event.h"
#include "protocol/calls/identity.h"
#include "protocol/calls/login.h"
#include "protocol/calls/social.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace backend {

namespace {

// Value and version are cast to int explicitly, as braces would reject an implicit narrowing; the
// order follows StatisticModel.
std::vector<Brelvik::Social::StatisticModel>
ReadStatistics(const std::vector<tavorin::protocol::calls::ProfileStatistic>& statistics)
{
    std::vector<Brelvik::Social::StatisticModel> read;
    for (const auto& statistic : statistics)
        read.push_back({statistic.Name, static_cast<int>(statistic.Value), static_cast<int>(statistic.Version)});
    return read;
}

} // namespace

// The display name is optional in this record, and a missing one becomes an empty string. The
// listed form below has a plain name and needs no fallback.
PlayerProfileModel PlayerProfileModel::From(const tavorin::protocol::calls::PlayerProfileRecord& record)
{
    return {record.PlayerId, record.DisplayName.value_or(""), record.AvatarUrl, ReadStatistics(record.Statistics)};
}

PlayerProfileModel PlayerProfileModel::From(const tavorin::protocol::calls::ListedProfile& record)
{
    return {record.PlayerId, record.DisplayName, record.AvatarUrl, ReadStatistics(record.Statistics)};
}

LoginResult LoginResult::From(const tavorin::protocol::calls::LoginResult& record)
{
    return {record.PlayerId, record.NewlyCreated, record.SessionTicket};
}

} // namespace backend

namespace HalvernCore::Social {

namespace json = boost::json;
using backend::BackendClient;
using backend::BackendError;
using HalvernCore::Utilities::NetworkUtility;
using tavorin::protocol::Answer;
using tavorin::protocol::Nothing;
namespace calls = tavorin::protocol::calls;

namespace {

// What is known about the logged-in player, filled in step by step: the id at login, the entity
// fields with the token, the profile last. Until the chain has finished, some fields can still
// belong to an earlier login.
struct Session {
    std::string playfabId;
    std::string entityToken;
    GenericEntityKey entityKey;
    // Tells a key that was received from one that is merely default-constructed.
    bool hasEntityKey = false;
    std::optional<backend::PlayerProfileModel> profile;
    bool loggingIn = false;
};

engine::Static<Session> session;

void LoginChain(const backend::LoginResult& result)
{
    session->loggingIn = false;
    // Another player's copies must not be served or posted back under the new account.
    if (result.PlayFabId != session->playfabId) {
        Brelvik::Social::PlayerDataAPI::ClearData();
        Brelvik::Social::InventoryAPI::Clear();
    }
    // Assigned after the comparison above, which needs the old id, and before the token request,
    // because the profile read at the end of the chain uses the new one.
    session->playfabId = result.PlayFabId;
    // Copied out because the token callback runs on a later frame, when the referenced result may
    // no longer exist.
    bool created = result.NewlyCreated;
    PlayfabSessionCore::GetEntityToken([created](const GetEntityTokenResponse& token) {
        // A new account is named only now because the name is built from the entity id. That id is
        // taken from the argument, since the session's own entity key is written after this
        // callback returns.
        if (created)
            PlayfabSessionCore::UpdatePlayerDisplayName(PlayfabSessionCore::GivenDisplayName(token.Entity.Id));
    });
}

// Clears only the flag; the id and the profile of an earlier login stay in the session.
void LoginFailed(const BackendError& error)
{
    session->loggingIn = false;
    spdlog::warn("{}", error.message);
}

void Authenticated(const GetEntityTokenResponse&)
{
    NetworkUtility::DefaultResult().Raise("GetEntityTokenRequest", "GetEntityTokenResponse");
    spdlog::info("Entity key authenticated for player: {}", session->playfabId);
    // Asks for the session's own player, so the id must already be stored; LoginChain has done
    // that by now.
    PlayfabSessionCore::GetPlayerProfile();
}

void LinkFailed(const BackendError& error)
{
    spdlog::error("{}", error.message);
}

// Only one name is known here, so it fills both places of the logged line, as request and as
// response.
void RaiseDefaultResult(const std::string& kind)
{
    NetworkUtility::DefaultResult().Raise(kind, kind);
}

// The handlers are bound in as template arguments, so the login chain does not depend on a
// subscription made elsewhere. Failures go through these events too, which lets other listeners
// hear them.
engine::Static<backend::PresetEvent<LoginChain, const backend::LoginResult&>> onLoginSuccess;
engine::Static<backend::PresetEvent<LoginFailed, const BackendError&>> onLoginError;
engine::Static<backend::PresetEvent<Authenticated, const GetEntityTokenResponse&>> onAuthenticate;
engine::Static<backend::PresetEvent<LinkFailed, const BackendError&>> onError;
engine::Static<backend::PresetEvent<RaiseDefaultResult, const std::string&>> genericResult;

// Shared by the login methods: it sends the request and turns either answer into an event. The
// outcome reaches callers only through OnLoginSuccess and OnLoginError, not through a callback.
template <class C> void SendLogin(const typename C::Arguments& arguments, bool setsLoggingIn)
{
    // Set before the request is sent, so that the handlers of its answer are the ones to clear it.
    if (setsLoggingIn)
        session->loggingIn = true;
    backend::Call<C>(
        arguments,
        [](const calls::LoginResult& result) {
            PlayfabSessionCore::OnLoginSuccess().Raise(backend::LoginResult::From(result));
        },
        [](const BackendError& error) { PlayfabSessionCore::OnLoginError().Raise(error); });
}

// Link counterpart of SendLogin. Success runs the optional onLinked; failure raises OnError, and
// the caller gets no other sign of it.
template <class C> void SendLink(const typename C::Arguments& arguments, std::function<void()> onLinked)
{
    backend::Call<C>(
        arguments,
        [onLinked = std::move(onLinked)](const Nothing&) {
            if (onLinked)
                onLinked();
        },
        [](const BackendError& error) { PlayfabSessionCore::OnError().Raise(error); });
}

std::function<void()> LogDeviceLinked(bool forceLink)
{
    // The flag is captured by value because the returned function runs after this call has ended.
    return [forceLink] { spdlog::info("Successfully linked Device Id to account.{}", forceLink ? "(FORCED)" : ""); };
}

bool SocialNetworkLoggedIn()
{
    // The order of the tests matters: the current world and its device services are touched only
    // once they are known to exist. Without them the answer is simply false.
    return engine::World::Exists() && engine::World::Current().GetSystem<engine::device::DeviceServices>() &&
           engine::device::DeviceServices::Current().SocialLogin().IsLoggedIn();
}

// Whether an account holds the outside id.
template <class C> void Lookup(const typename C::Arguments& arguments, PlayfabSessionCore::LookupCallback onResult)
{
    // An empty callback is replaced by one that does nothing, so both answers below can call it
    // without a test.
    if (!onResult)
        onResult = [](bool) {};
    // The backend answers with a list of matches, and an empty list means that no account holds
    // the id.
    backend::Call<C>(
        arguments, [onResult](const typename C::Result& result) { onResult(!result.Data.empty()); },
        [onResult](const BackendError& error) {
            NetworkUtility::DefaultError().Raise(error);
            // A failed request also answers false, so false alone does not prove that the account
            // is missing; the raised error tells the two apart.
            onResult(false);
        });
}

} // namespace

// Needs both conditions, so an offline device counts as logged out even while the client still
// holds a login.
bool PlayfabSessionCore::IsLoggedIn()
{
    return NetworkUtility::IsNetworkReachable() && BackendClient::IsClientLoggedIn();
}

const std::string& PlayfabSessionCore::PlayfabId()
{
    return session->playfabId;
}

// LoginChain compares the next login with the id set here, so this value also decides whether the
// cached player data and inventory are cleared then.
void PlayfabSessionCore::SetPlayfabId(std::string id)
{
    session->playfabId = std::move(id);
}

const std::string& PlayfabSessionCore::EntityToken()
{
    return session->entityToken;
}

void PlayfabSessionCore::SetEntityToken(std::string token)
{
    session->entityToken = std::move(token);
}

const GenericEntityKey& PlayfabSessionCore::EntityKey()
{
    return session->entityKey;
}

// Becomes true with the first entity token; nothing here sets it back, not even a later failed
// login.
bool PlayfabSessionCore::HasEntityKey()
{
    return session->hasEntityKey;
}

const std::optional<backend::PlayerProfileModel>& PlayfabSessionCore::PlayerProfile()
{
    return session->profile;
}

void PlayfabSessionCore::SetPlayerProfile(std::optional<backend::PlayerProfileModel> profile)
{
    session->profile = std::move(profile);
}

// True from the moment a login is sent until LoginChain or LoginFailed handles its answer.
bool PlayfabSessionCore::IsLoggingIn()
{
    return session->loggingIn;
}

engine::Event<const backend::LoginResult&>& PlayfabSessionCore::OnLoginSuccess()
{
    return onLoginSuccess->Event();
}

engine::Event<const BackendError&>& PlayfabSessionCore::OnLoginError()
{
    return onLoginError->Event();
}

engine::Event<const GetEntityTokenResponse&>& PlayfabSessionCore::OnAuthenticate()
{
    return onAuthenticate->Event();
}

engine::Event<const BackendError&>& PlayfabSessionCore::OnError()
{
    return onError->Event();
}

engine::Event<const std::string&>& PlayfabSessionCore::GenericResult()
{
    return genericResult->Event();
}

void PlayfabSessionCore::Login()
{
    std::string id;
    if (engine::World::Exists() && engine::World::Current().GetSystem<engine::device::DeviceServices>())
        id = engine::device::DeviceServices::Current().DeviceUniqueIdentifier();
    // Account creation is on, so a device the backend does not know yet gets a new account, which
    // LoginChain then names.
    LoginAndroid(id, true);
}

void PlayfabSessionCore::LoginAndroid(const std::string& id, bool createAccount)
{
    NetworkUtility::VerifyNetwork();
    SendLogin<calls::LoginWithDeviceId>({id, "Android", createAccount}, true);
}

void PlayfabSessionCore::LoginIos(const std::string& id, bool createAccount)
{
    NetworkUtility::VerifyNetwork();
    SendLogin<calls::LoginWithDeviceId>({id, "IOS", createAccount}, true);
}

void PlayfabSessionCore::LoginCustom(const std::string& id, bool createAccount)
{
    NetworkUtility::VerifyNetwork();
    SendLogin<calls::LoginWithCustomId>({id, createAccount}, true);
}

void PlayfabSessionCore::LoginFb(const std::string& atoken, bool createAccount)
{
    NetworkUtility::VerifyNetwork();
    // Tested before SendLogin, so a refused attempt leaves the logging-in flag alone and raises no
    // login error; the log line is its only trace.
    if (!SocialNetworkLoggedIn()) {
        spdlog::error("Facebook login required for Playfab-Facebook account linking.");
        return;
    }
    SendLogin<calls::LoginWithFacebook>({atoken, createAccount}, true);
}

// The games-service login sets IsLoggingIn like the others: nothing reads the flag, and one rule is simpler.
void PlayfabSessionCore::LoginGoogle(const std::string& authCode, bool createAccount)
{
    NetworkUtility::VerifyNetwork();
    SendLogin<calls::LoginWithGoogleAccount>({authCode, createAccount}, true);
}

// Sends nothing and raises no event, so a caller waiting for a login answer will not get one from
// here.
void PlayfabSessionCore::LoginGameCenter(const std::string&, bool)
{
    spdlog::error("Attempted to call GameCenter login from a non-Ios device.");
}

void PlayfabSessionCore::LinkFb(const std::string& atoken, bool forceLink)
{
    NetworkUtility::VerifyNetwork();
    if (!SocialNetworkLoggedIn()) {
        spdlog::error("Facebook login required for Playfab-Facebook account linking.");
        return;
    }
    SendLink<calls::LinkFacebookAccount>({atoken, forceLink}, [] { spdlog::info("Successfully linked Fb account."); });
}

void PlayfabSessionCore::LinkGoogle(const std::string& authCode, bool forceLink)
{
    NetworkUtility::VerifyNetwork();
    // No success action is passed, so a completed link is silent; only a failure is heard, through
    // OnError.
    SendLink<calls::LinkGoogleAccount>({authCode, forceLink}, {});
}

void PlayfabSessionCore::LinkGameCenter(const std::string& id, bool forceLink)
{
    NetworkUtility::VerifyNetwork();
    SendLink<calls::LinkGameCenterAccount>({id, forceLink}, {});
}

void PlayfabSessionCore::LinkDeviceId(bool forceLink)
{
    // Checked here because LinkAndroidId does not check the network itself; the same holds for
    // LinkIosId and LinkCustomId when they are called directly.
    NetworkUtility::VerifyNetwork();
    std::string id;
    if (engine::World::Exists() && engine::World::Current().GetSystem<engine::device::DeviceServices>())
        id = engine::device::DeviceServices::Current().DeviceUniqueIdentifier();
    LinkAndroidId(id, forceLink);
}

void PlayfabSessionCore::LinkAndroidId(const std::string& id, bool forceLink)
{
    SendLink<calls::LinkDeviceId>({id, "Android", forceLink}, LogDeviceLinked(forceLink));
}

void PlayfabSessionCore::LinkIosId(const std::string& id, bool forceLink)
{
    SendLink<calls::LinkDeviceId>({id, "IOS", forceLink}, LogDeviceLinked(forceLink));
}

void PlayfabSessionCore::LinkCustomId(const std::string& id, bool forceLink)
{
    SendLink<calls::LinkCustomId>({id, forceLink}, LogDeviceLinked(forceLink));
}

void PlayfabSessionCore::FacebookAccountExists(const std::string& facebookId, LookupCallback onResult)
{
    // The call takes a list of ids, hence the inner braces: one id is sent as a list of one.
    Lookup<calls::GetPlayerIdsFromFacebookIds>({{facebookId}}, std::move(onResult));
}

void PlayfabSessionCore::GoogleAccountExists(const std::string& googleId, LookupCallback onResult)
{
    Lookup<calls::GetPlayerIdsFromGoogleIds>({{googleId}}, std::move(onResult));
}

void PlayfabSessionCore::GameCenterAccountExists(const std::string& gameCenterId, LookupCallback onResult)
{
    Lookup<calls::GetPlayerIdsFromGameCenterIds>({{gameCenterId}}, std::move(onResult));
}

void PlayfabSessionCore::GetPlayerProfile(ProfileCallback onResult)
{
    GetPlayerProfile(session->playfabId, [onResult = std::move(onResult)](const backend::GetPlayerProfileResult& got) {
        // Runs before the session's profile is replaced, so a callback has to use its argument;
        // PlayerProfile() still returns the previous one at this point.
        if (onResult)
            onResult(got);
        GenericResult().Raise("GetPlayerProfileResult");
        session->profile = got.PlayerProfile;
    });
}

// Reads any player's profile and leaves the session untouched; the overload above adds the
// storing. A failed read raises the default error and does not call onResult.
void PlayfabSessionCore::GetPlayerProfile(const std::string& id, ProfileCallback onResult)
{
    backend::Call<calls::GetPlayerProfile>(
        {id, std::nullopt},
        [onResult = std::move(onResult)](const calls::GetPlayerProfileResult& got) {
            backend::GetPlayerProfileResult result;
            result.PlayerProfile = backend::PlayerProfileModel::From(got.PlayerProfile);
            if (onResult)
                onResult(result);
        },
        [](const BackendError& error) { NetworkUtility::DefaultError().Raise(error); });
}

// Changes the name on the backend only. The profile kept in the session shows the old name until
// it is read again.
void PlayfabSessionCore::UpdatePlayerDisplayName(const std::string& displayName, std::function<void()> onResult)
{
    backend::Call<calls::UpdateDisplayName>(
        {displayName},
        [onResult = std::move(onResult)](const calls::UpdateDisplayNameResult&) {
            if (onResult)
                onResult();
            GenericResult().Raise("UpdateUserTitleDisplayNameResult");
        },
        [](const BackendError& error) { NetworkUtility::DefaultError().Raise(error); });
}

std::string PlayfabSessionCore::GivenDisplayName(std::string_view entityId)
{
    // Takes at most six characters: the id A1B2C3D4 gives "Player A1B2C3", and a shorter id is
    // used whole.
    return "Player " + std::string(entityId.substr(0, 6));
}

// The session's entity token comes with the login, so the request is answered from it, still on a later frame
// and in order with the calls around it.
void PlayfabSessionCore::GetEntityToken(std::function<void(const GetEntityTokenResponse&)> onResult)
{
    const json::value& token = BackendClient::LoginEntityToken();
    // Without an object there is no login to answer from, so the request fails with an error that
    // takes the same path as a real answer.
    Answer answer = token.is_object() ? Answer(token)
                                      : Answer(BackendError::Make(tavorin::protocol::ErrorCode::NotAuthenticated,
                                                                  "log in before asking for an entity token"));
    BackendClient::AnswerLocally(std::move(answer), [onResult = std::move(onResult)](Answer got) {
        if (!got.Ok()) {
            NetworkUtility::DefaultError().Raise(got.Error());
            return;
        }
        // Needs no type test, because a successful answer is built above only from a token that is
        // an object.
        const auto& object = got.Value().get_object();
        GetEntityTokenResponse response;
        // A missing or wrongly typed field leaves its member at the default, and the response is
        // still delivered.
        if (const auto* text = object.if_contains("EntityToken"); text && text->is_string())
            response.EntityToken = std::string(text->get_string());
        if (const auto* entity = object.if_contains("Entity"); entity && entity->is_object()) {
            if (const auto* id = entity->get_object().if_contains("Id"); id && id->is_string())
                response.Entity.Id = std::string(id->get_string());
            if (const auto* type = entity->get_object().if_contains("Type"); type && type->is_string())
                response.Entity.Type = std::string(type->get_string());
        }
        // The callback comes before the session is updated; it must read the token and the entity
        // from its argument.
        if (onResult)
            onResult(response);
        session->entityKey = response.Entity;
        session->hasEntityKey = true;
        session->entityToken = response.EntityToken;
        // Raised last, so that listeners find the new key and token in the session. It also puts
        // the profile request behind a name update sent by the callback.
        OnAuthenticate().Raise(response);
    });
}

// Sends the same request as UpdatePlayerDisplayName, but success is only logged: there is no
// callback and no GenericResult event.
void PlayfabProfileCore::SetDisplayName(const std::string& displayName)
{
    backend::Call<calls::UpdateDisplayName>(
        {displayName},
        [](const calls::UpdateDisplayNameResult&) {
            spdlog::info("Player profile display name successfully updated.");
        },
        [](const BackendError& error) { HalvernCore::Utilities::NetworkUtility::DefaultError().Raise(error); });
}

} // namespace HalvernCore::Social
