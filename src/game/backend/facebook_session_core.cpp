/*
 * Keeps the state of a Facebook login and drives it through the device's social login client.
 * Login asks the client for a session, stores the token and reads the profile; only when id and
 * name are stored is success raised, and a failed answer on the way raises the error event. Both
 * events also end the login in progress, which lets the next one start. The Google Play part at
 * the end passes straight through to the games service.
 */
#include "game/backend/facebook_session_core.h"

#include "engine/device/device_services.h"
#include "engine/scene/statics.h"
#include "game/backend/network_utility.h"
#include "game/backend/preset_event.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace HalvernCore::Social {

namespace {

// The profile fetch fills id and name; email changes only through its setter.
struct State {
    std::string facebookId;
    std::string fullname;
    std::string email;
    std::optional<engine::device::AccessToken> token;
    bool loggingIn = false;
};

engine::Static<State> state;

void LoginEnded()
{
    state->loggingIn = false;
}

// LoginEnded is tied to both outcomes, so raising either event clears loggingIn.
engine::Static<backend::PresetEvent<LoginEnded>> onLoginSuccess;
engine::Static<backend::PresetEvent<LoginEnded>> onLoginError;

// Returns null when there is no world or it has no device services. Callers fetch the client anew
// each time, also inside the login answer, because the world may have gone in the meantime.
engine::device::SocialLogin* Client()
{
    if (!engine::World::Exists() || !engine::World::Current().GetSystem<engine::device::DeviceServices>())
        return nullptr;
    return &engine::device::DeviceServices::Current().SocialLogin();
}

const char* PhotoTypeName(FbPhotoType type)
{
    switch (type) {
    case FbPhotoType::Small:
        return "Small";
    case FbPhotoType::Normal:
        return "Normal";
    case FbPhotoType::Album:
        return "Album";
    case FbPhotoType::Large:
        return "Large";
    case FbPhotoType::Square:
        return "Square";
    }
    // Reached only by a value outside the enumerators. With no default in the switch, a compiler
    // can warn when a new type is left out.
    return "Square";
}

} // namespace

const std::vector<std::string>& FacebookSessionCore::permissions()
{
    static const std::vector<std::string> list{"public_profile", "email", "user_friends"};
    return list;
}

const std::string& FacebookSessionCore::FacebookId()
{
    return state->facebookId;
}
void FacebookSessionCore::SetFacebookId(std::string value)
{
    state->facebookId = std::move(value);
}
const std::string& FacebookSessionCore::FacebookFullname()
{
    return state->fullname;
}
void FacebookSessionCore::SetFacebookFullname(std::string value)
{
    state->fullname = std::move(value);
}
const std::string& FacebookSessionCore::FacebookEmail()
{
    return state->email;
}
void FacebookSessionCore::SetFacebookEmail(std::string value)
{
    state->email = std::move(value);
}
const std::optional<engine::device::AccessToken>& FacebookSessionCore::AccessToken()
{
    return state->token;
}
void FacebookSessionCore::SetAccessToken(std::optional<engine::device::AccessToken> value)
{
    state->token = std::move(value);
}
bool FacebookSessionCore::IsLoggingIn()
{
    return state->loggingIn;
}
void FacebookSessionCore::SetIsLoggingIn(bool value)
{
    state->loggingIn = value;
}

engine::Event<>& FacebookSessionCore::OnLoginSuccess()
{
    return onLoginSuccess->Event();
}

engine::Event<>& FacebookSessionCore::OnLoginError()
{
    return onLoginError->Event();
}

// May be called repeatedly; an initialized client is left alone.
void FacebookSessionCore::Init()
{
    if (auto* client = Client(); client && !client->IsInitialized())
        client->Init(nullptr, {});
}

// False while the network is unreachable, even if the client still holds a session. Login and
// Logout ask the client directly and so ignore reachability.
bool FacebookSessionCore::IsLoggedIn()
{
    auto* client = Client();
    return HalvernCore::Utilities::NetworkUtility::IsNetworkReachable() && client && client->IsLoggedIn();
}

// Reads the client's current token, not the stored copy; empty when there is no client or no
// token.
std::string FacebookSessionCore::AccessTokenString()
{
    auto* client = Client();
    return client && client->CurrentToken() ? client->CurrentToken()->tokenString : std::string();
}

// allowLogin matters only when a session already exists: false stops here, true logs in again. The
// early returns raise neither event.
void FacebookSessionCore::Login(bool allowLogin)
{
    if (state->loggingIn) {
        spdlog::warn("Already awaiting response from Facebook.");
        return;
    }
    auto* client = Client();
    if (!client)
        return;
    if (client->IsLoggedIn()) {
        spdlog::warn("Attempting to log in Facebook when already logged in.");
        if (!allowLogin)
            return;
    }
    // Set before the call: if the client answered at once, setting it afterwards would undo the
    // clearing and block later logins.
    state->loggingIn = true;
    client->Login(permissions(), nullptr, [](const engine::device::LoginResult& result) {
        auto* answered = Client();
        // The client's session decides the outcome, not the result's error text. A client that has
        // gone counts as a failure, so the flag is still cleared.
        if (answered && answered->IsLoggedIn()) {
            state->token = answered->CurrentToken();
            FetchProfileData([] { OnLoginSuccess().Raise(); });
            return;
        }
        spdlog::error("{}", result.error);
        OnLoginError().Raise();
    });
}

void FacebookSessionCore::Logout()
{
    if (auto* client = Client(); client && client->IsLoggedIn())
        client->Logout();
}

// A profile that cannot be read fails the login: otherwise IsLoggingIn would stay set and refuse every later one.
void FacebookSessionCore::FetchProfileData(std::function<void()> OnFetch)
{
    auto* client = Client();
    if (!client)
        return;
    client->Graph("/me", nullptr, [OnFetch = std::move(OnFetch)](const engine::device::GraphResult& answer) {
        boost::system::error_code error;
        // Parsing with an error code gives a null value instead of throwing, and a failed answer
        // gives null too, so a single check below catches every case. {"id":"7"} fails for the
        // missing name, {"id":7,"name":"A"} because the id is not a string.
        auto parsed = answer.Ok() ? boost::json::parse(answer.json, error) : boost::json::value();
        const auto* object = parsed.if_object();
        const auto* id = object ? object->if_contains("id") : nullptr;
        const auto* name = object ? object->if_contains("name") : nullptr;
        if (!id || !name || !id->is_string() || !name->is_string()) {
            spdlog::error("the social network's profile could not be read: {}",
                          answer.Ok() ? answer.json : answer.error);
            OnLoginError().Raise();
            return;
        }
        state->facebookId = std::string(id->get_string());
        state->fullname = std::string(name->get_string());
        if (OnFetch)
            OnFetch();
    });
}

void FacebookSessionCore::FetchPhoto(PhotoCallback OnSuccess, std::function<void()> OnCancel)
{
    FetchPhoto(std::move(OnSuccess), std::move(OnCancel), FbPhotoType::Square, 128, 128);
}

// Height comes before width, and both are unsigned, so swapped arguments would compile. Square
// with 128 and 128 gives "me/picture?&type=Square&height=128&width=128".
std::string FacebookSessionCore::PhotoPath(FbPhotoType type, unsigned height, unsigned width)
{
    return std::string("me/picture?&type=") + PhotoTypeName(type) + "&height=" + std::to_string(height) +
           "&width=" + std::to_string(width);
}

void FacebookSessionCore::FetchPhoto(PhotoCallback OnSuccess, std::function<void()> OnCancel, FbPhotoType type,
                                     unsigned height, unsigned width)
{
    auto* client = Client();
    if (!client)
        return;
    client->Graph(
        PhotoPath(type, height, width), nullptr,
        [OnSuccess = std::move(OnSuccess), OnCancel = std::move(OnCancel)](const engine::device::GraphResult& answer) {
            if (answer.cancelled) {
                if (OnCancel)
                    OnCancel();
            } else if (OnSuccess) {
                // Whatever was not cancelled arrives here whole, so the receiver has to test Ok()
                // itself.
                OnSuccess(answer);
            }
        });
}

void GooglePlaySessionCore::Init()
{
    if (!engine::World::Exists() || !engine::World::Current().GetSystem<engine::device::DeviceServices>())
        return;
    engine::device::GamesServiceConfig config;
    config.scopes = {"profile"};
    engine::device::DeviceServices::Current().GamesService().Init(std::move(config));
}

// Returns at once with the code the service holds at that moment, or an empty string without
// device services.
std::string GooglePlaySessionCore::FetchOauthCode()
{
    if (!engine::World::Exists() || !engine::World::Current().GetSystem<engine::device::DeviceServices>())
        return {};
    return engine::device::DeviceServices::Current().GamesService().ServerAuthCode();
}

} // namespace HalvernCore::Social
