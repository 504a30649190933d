#include "game/backend/playfab_session_core.h"

#include "engine/device/device_services.h"
#include "engine/scene/statics.h"
#include "game/backend/data_caches.h"
#include "game/backend/network_utility.h"
#include "game/backend/preset_event.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace backend {

namespace {

std::string Text(const boost::json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

} // namespace

PlayerProfileModel PlayerProfileModel::FromJson(const boost::json::value& value)
{
    PlayerProfileModel profile;
    const auto* object = value.if_object();
    if (!object)
        return profile;
    profile.PlayerId = Text(*object, "PlayerId");
    profile.DisplayName = Text(*object, "DisplayName");
    profile.AvatarUrl = Text(*object, "AvatarUrl");
    if (const auto* list = object->if_contains("Statistics"); list && list->is_array())
        for (const auto& entry : list->get_array()) {
            if (!entry.is_object())
                continue;
            Brelvik::Social::StatisticModel statistic{Text(entry.get_object(), "Name"), 0, 0};
            if (const auto* v = entry.get_object().if_contains("Value"); v && v->is_int64())
                statistic.Value = static_cast<int>(v->get_int64());
            if (const auto* v = entry.get_object().if_contains("Version"); v && v->is_int64())
                statistic.Version = static_cast<int>(v->get_int64());
            profile.Statistics.push_back(std::move(statistic));
        }
    return profile;
}

LoginResult LoginResult::FromJson(const boost::json::value& value)
{
    LoginResult result;
    if (const auto* object = value.if_object()) {
        if (const auto* id = object->if_contains("PlayerId"); id && id->is_string())
            result.PlayFabId = std::string(id->get_string());
        if (const auto* created = object->if_contains("NewlyCreated"); created && created->is_bool())
            result.NewlyCreated = created->get_bool();
        if (const auto* ticket = object->if_contains("SessionTicket"); ticket && ticket->is_string())
            result.SessionTicket = std::string(ticket->get_string());
    }
    return result;
}

} // namespace backend

namespace HalvernCore::Social {

namespace json = boost::json;
using backend::BackendClient;
using backend::BackendError;
using HalvernCore::Utilities::NetworkUtility;
using tavorin::protocol::Answer;

namespace {

struct Session {
    std::string playfabId;
    std::string entityToken;
    GenericEntityKey entityKey;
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
    session->playfabId = result.PlayFabId;
    bool created = result.NewlyCreated;
    PlayfabSessionCore::GetEntityToken([created](const GetEntityTokenResponse& token) {
        if (created) {
            const auto& id = token.Entity.Id;
            PlayfabSessionCore::UpdatePlayerDisplayName("Player " + id.substr(0, std::min<std::size_t>(6, id.size())));
        }
    });
}

void LoginFailed(const BackendError& error)
{
    session->loggingIn = false;
    spdlog::warn("{}", error.message);
}

void Authenticated(const GetEntityTokenResponse&)
{
    NetworkUtility::DefaultResult().Raise("GetEntityTokenRequest", "GetEntityTokenResponse");
    spdlog::info("Entity key authenticated for player: {}", session->playfabId);
    PlayfabSessionCore::GetPlayerProfile();
}

void LinkFailed(const BackendError& error)
{
    spdlog::error("{}", error.message);
}

void RaiseDefaultResult(const std::string& kind)
{
    NetworkUtility::DefaultResult().Raise(kind, kind);
}

engine::Static<backend::PresetEvent<LoginChain, const backend::LoginResult&>> onLoginSuccess;
engine::Static<backend::PresetEvent<LoginFailed, const BackendError&>> onLoginError;
engine::Static<backend::PresetEvent<Authenticated, const GetEntityTokenResponse&>> onAuthenticate;
engine::Static<backend::PresetEvent<LinkFailed, const BackendError&>> onError;
engine::Static<backend::PresetEvent<RaiseDefaultResult, const std::string&>> genericResult;

void SendLogin(std::string name, json::object arguments, bool setsLoggingIn)
{
    if (setsLoggingIn)
        session->loggingIn = true;
    BackendClient::Send(std::move(name), std::move(arguments), [](Answer answer) {
        if (answer.Ok())
            PlayfabSessionCore::OnLoginSuccess().Raise(backend::LoginResult::FromJson(answer.Value()));
        else
            PlayfabSessionCore::OnLoginError().Raise(answer.Error());
    });
}

void SendLink(std::string name, json::object arguments, std::function<void()> onLinked)
{
    BackendClient::Send(std::move(name), std::move(arguments), [onLinked = std::move(onLinked)](Answer answer) {
        if (!answer.Ok())
            PlayfabSessionCore::OnError().Raise(answer.Error());
        else if (onLinked)
            onLinked();
    });
}

std::function<void()> LogDeviceLinked(bool forceLink)
{
    return [forceLink] { spdlog::info("Successfully linked Device Id to account.{}", forceLink ? "(FORCED)" : ""); };
}

bool SocialNetworkLoggedIn()
{
    return engine::World::Exists() && engine::World::Current().GetSystem<engine::device::DeviceServices>() &&
           engine::device::DeviceServices::Current().SocialLogin().IsLoggedIn();
}

void Lookup(std::string name, std::string listName, const std::string& id, PlayfabSessionCore::LookupCallback onResult)
{
    if (!onResult)
        onResult = [](bool) {};
    BackendClient::Send(std::move(name), json::object{{listName, json::array{json::value(id)}}},
                        [onResult = std::move(onResult)](Answer answer) {
                            if (!answer.Ok()) {
                                NetworkUtility::DefaultError().Raise(answer.Error());
                                onResult(false);
                                return;
                            }
                            const auto* object = answer.Value().if_object();
                            const auto* pairs = object ? object->if_contains("Data") : nullptr;
                            onResult(pairs && pairs->is_array() && !pairs->get_array().empty());
                        });
}

} // namespace

bool PlayfabSessionCore::IsLoggedIn()
{
    return NetworkUtility::IsNetworkReachable() && BackendClient::IsClientLoggedIn();
}

const std::string& PlayfabSessionCore::PlayfabId()
{
    return session->playfabId;
}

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
    LoginAndroid(id, true);
}

void PlayfabSessionCore::LoginAndroid(const std::string& id, bool createAccount)
{
    NetworkUtility::VerifyNetwork();
    SendLogin("LoginWithDeviceId", {{"DeviceId", id}, {"Platform", "Android"}, {"CreateAccount", createAccount}}, true);
}

void PlayfabSessionCore::LoginIos(const std::string& id, bool createAccount)
{
    NetworkUtility::VerifyNetwork();
    SendLogin("LoginWithDeviceId", {{"DeviceId", id}, {"Platform", "IOS"}, {"CreateAccount", createAccount}}, true);
}

void PlayfabSessionCore::LoginCustom(const std::string& id, bool createAccount)
{
    NetworkUtility::VerifyNetwork();
    SendLogin("LoginWithCustomId", {{"CustomId", id}, {"CreateAccount", createAccount}}, true);
}

void PlayfabSessionCore::LoginFb(const std::string& atoken, bool createAccount)
{
    NetworkUtility::VerifyNetwork();
    if (!SocialNetworkLoggedIn()) {
        spdlog::error("Facebook login required for Playfab-Facebook account linking.");
        return;
    }
    SendLogin("LoginWithFacebook", {{"AccessToken", atoken}, {"CreateAccount", createAccount}}, true);
}

// The games-service login sets IsLoggingIn like the others: nothing reads the flag, and one rule is simpler.
void PlayfabSessionCore::LoginGoogle(const std::string& authCode, bool createAccount)
{
    NetworkUtility::VerifyNetwork();
    SendLogin("LoginWithGoogleAccount", {{"ServerAuthCode", authCode}, {"CreateAccount", createAccount}}, true);
}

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
    SendLink("LinkFacebookAccount", {{"AccessToken", atoken}, {"ForceLink", forceLink}},
             [] { spdlog::info("Successfully linked Fb account."); });
}

void PlayfabSessionCore::LinkGoogle(const std::string& authCode, bool forceLink)
{
    NetworkUtility::VerifyNetwork();
    SendLink("LinkGoogleAccount", {{"ServerAuthCode", authCode}, {"ForceLink", forceLink}}, {});
}

void PlayfabSessionCore::LinkGameCenter(const std::string& id, bool forceLink)
{
    NetworkUtility::VerifyNetwork();
    SendLink("LinkGameCenterAccount", {{"GameCenterId", id}, {"ForceLink", forceLink}}, {});
}

void PlayfabSessionCore::LinkDeviceId(bool forceLink)
{
    NetworkUtility::VerifyNetwork();
    std::string id;
    if (engine::World::Exists() && engine::World::Current().GetSystem<engine::device::DeviceServices>())
        id = engine::device::DeviceServices::Current().DeviceUniqueIdentifier();
    LinkAndroidId(id, forceLink);
}

void PlayfabSessionCore::LinkAndroidId(const std::string& id, bool forceLink)
{
    SendLink("LinkDeviceId", {{"DeviceId", id}, {"Platform", "Android"}, {"ForceLink", forceLink}},
             LogDeviceLinked(forceLink));
}

void PlayfabSessionCore::LinkIosId(const std::string& id, bool forceLink)
{
    SendLink("LinkDeviceId", {{"DeviceId", id}, {"Platform", "IOS"}, {"ForceLink", forceLink}},
             LogDeviceLinked(forceLink));
}

void PlayfabSessionCore::LinkCustomId(const std::string& id, bool forceLink)
{
    SendLink("LinkCustomId", {{"CustomId", id}, {"ForceLink", forceLink}}, LogDeviceLinked(forceLink));
}

void PlayfabSessionCore::FacebookAccountExists(const std::string& facebookId, LookupCallback onResult)
{
    Lookup("GetPlayerIdsFromFacebookIds", "FacebookIds", facebookId, std::move(onResult));
}

void PlayfabSessionCore::GoogleAccountExists(const std::string& googleId, LookupCallback onResult)
{
    Lookup("GetPlayerIdsFromGoogleIds", "GoogleIds", googleId, std::move(onResult));
}

void PlayfabSessionCore::GameCenterAccountExists(const std::string& gameCenterId, LookupCallback onResult)
{
    Lookup("GetPlayerIdsFromGameCenterIds", "GameCenterIds", gameCenterId, std::move(onResult));
}

void PlayfabSessionCore::GetPlayerProfile(ProfileCallback onResult)
{
    GetPlayerProfile(session->playfabId, [onResult = std::move(onResult)](const backend::GetPlayerProfileResult& got) {
        if (onResult)
            onResult(got);
        GenericResult().Raise("GetPlayerProfileResult");
        session->profile = got.PlayerProfile;
    });
}

void PlayfabSessionCore::GetPlayerProfile(const std::string& id, ProfileCallback onResult)
{
    BackendClient::Send("GetPlayerProfile", json::object{{"PlayerId", id}},
                        [onResult = std::move(onResult)](Answer answer) {
                            if (!answer.Ok()) {
                                NetworkUtility::DefaultError().Raise(answer.Error());
                                return;
                            }
                            const auto* object = answer.Value().if_object();
                            const auto* profile = object ? object->if_contains("PlayerProfile") : nullptr;
                            backend::GetPlayerProfileResult result;
                            if (profile)
                                result.PlayerProfile = backend::PlayerProfileModel::FromJson(*profile);
                            if (onResult)
                                onResult(result);
                        });
}

void PlayfabSessionCore::UpdatePlayerDisplayName(const std::string& displayName, std::function<void()> onResult)
{
    BackendClient::Send("UpdateDisplayName", json::object{{"DisplayName", displayName}},
                        [onResult = std::move(onResult)](Answer answer) {
                            if (!answer.Ok()) {
                                NetworkUtility::DefaultError().Raise(answer.Error());
                                return;
                            }
                            if (onResult)
                                onResult();
                            GenericResult().Raise("UpdateUserTitleDisplayNameResult");
                        });
}

// The session's entity token comes with the login, so the request is answered from it, still on a later frame
// and in order with the calls around it.
void PlayfabSessionCore::GetEntityToken(std::function<void(const GetEntityTokenResponse&)> onResult)
{
    const json::value& token = BackendClient::LoginEntityToken();
    Answer answer = token.is_object() ? Answer(token)
                                      : Answer(BackendError::Make(tavorin::protocol::ErrorCode::NotAuthenticated,
                                                                  "log in before asking for an entity token"));
    BackendClient::AnswerLocally(std::move(answer), [onResult = std::move(onResult)](Answer got) {
        if (!got.Ok()) {
            NetworkUtility::DefaultError().Raise(got.Error());
            return;
        }
        const auto& object = got.Value().get_object();
        GetEntityTokenResponse response;
        if (const auto* text = object.if_contains("EntityToken"); text && text->is_string())
            response.EntityToken = std::string(text->get_string());
        if (const auto* entity = object.if_contains("Entity"); entity && entity->is_object()) {
            if (const auto* id = entity->get_object().if_contains("Id"); id && id->is_string())
                response.Entity.Id = std::string(id->get_string());
            if (const auto* type = entity->get_object().if_contains("Type"); type && type->is_string())
                response.Entity.Type = std::string(type->get_string());
        }
        if (onResult)
            onResult(response);
        session->entityKey = response.Entity;
        session->hasEntityKey = true;
        session->entityToken = response.EntityToken;
        OnAuthenticate().Raise(response);
    });
}

void PlayfabProfileCore::SetDisplayName(const std::string& displayName)
{
    BackendClient::Send("UpdateDisplayName", json::object{{"DisplayName", displayName}}, [](Answer answer) {
        if (answer.Ok())
            spdlog::info("Player profile display name successfully updated.");
        else
            HalvernCore::Utilities::NetworkUtility::DefaultError().Raise(answer.Error());
    });
}

} // namespace HalvernCore::Social
