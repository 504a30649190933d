/*
 * Turns an account type and a login request into one backend call and records the outcome. The
 * shorter Login overloads end in the three-argument one, which fills in a missing id, wraps the
 * caller's callback and hands the call for that account type to SendLogin. A successful answer
 * runs the callback and then OnResult, which updates the caches, the stored result, the session's
 * player id and the saved origin code. A failed answer goes to OnPlayFabError instead, which
 * raises the event that OnLoginFailed exposes.
 */
#include "game/shell/login_api.h"

#include "engine/device/device_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/statics.h"
#include "game/backend/data_caches.h"
#include "game/backend/network_methods.h"
#include "game/shell/google_play_api.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace Brelvik::Social::Account {

namespace json = boost::json;
using HalvernCore::Social::PlayfabSessionCore;

namespace {

// Empty until OnResult or SetLoginDetails fills it. LoginDetails returns a reference to this
// value, not a snapshot, so copy the result if it must outlast the next login.
engine::Static<std::optional<backend::LoginResult>> loginDetails;
engine::Static<engine::Event<const backend::BackendError&>> loginFailed;

// The answer handler owns the chain for as long as the request is pending. The error handler is a
// plain function without access to it, so it cannot tell which account type failed.
void SendLogin(const LoginCall& request, std::function<void(const backend::LoginResult&)> chain)
{
    Send(
        request,
        [chain = std::move(chain)](const tavorin::protocol::calls::LoginResult& answer) {
            chain(backend::LoginResult::From(answer));
        },
        &LoginAPI::OnPlayFabError);
}

std::string AccessTokenText()
{
    // The world is tested first because the second test asks it for a system.
    if (!engine::World::Exists() || !engine::World::Current().GetSystem<engine::device::DeviceServices>())
        return {};
    const auto& token = engine::device::DeviceServices::Current().SocialLogin().CurrentToken();
    // A missing token becomes an empty string, so the caller still sends its request and leaves
    // the refusal to the backend.
    return token ? token->tokenString : std::string();
}

} // namespace

std::string LoginAPI::DeviceUniqueIdentifier()
{
    if (!engine::World::Exists() || !engine::World::Current().GetSystem<engine::device::DeviceServices>())
        return {};
    return engine::device::DeviceServices::Current().DeviceUniqueIdentifier();
}

void LoginAPI::Login(AccountType accountType, SuccessCallback onSuccess)
{
    Login(LoginRequest{}, accountType, std::move(onSuccess));
}

void LoginAPI::Login(LoginRequest request, SuccessCallback onSuccess)
{
    Login(std::move(request), AccountType::Custom, std::move(onSuccess));
}

void LoginAPI::Login(LoginRequest request, AccountType accountType, SuccessCallback onSuccess)
{
    // Only an absent id is replaced; one that is set but empty is kept as given.
    if (!request.id)
        request.id = DeviceUniqueIdentifier();
    auto chain = [accountType, onSuccess = std::move(onSuccess)](const backend::LoginResult& result) {
        if (onSuccess)
            onSuccess(result);
        OnResult(accountType, result);
    };
    switch (accountType) {
    case AccountType::Android:
        SendLogin(request.ToAndroid(), std::move(chain));
        return;
    case AccountType::Facebook:
        request.id = AccessTokenText();
        SendLogin(request.ToFacebook(), std::move(chain));
        return;
    case AccountType::Google:
        // The lambda owns its copy of the request and the moved chain, so it does not depend on
        // this function's locals. It is mutable because it writes the code into that copy and
        // moves the chain onward.
        GooglePlayAPI::Authenticate([request, chain = std::move(chain)](const std::string& code) mutable {
            request.id = code;
            SendLogin(request.ToGoogle(), std::move(chain));
        });
        return;
    case AccountType::Ios:
    case AccountType::GameCenter:
        throw PlatformNotSupported();
    case AccountType::Custom:
        break;
    }
    SendLogin(request.ToCustom(), std::move(chain));
}

const std::optional<backend::LoginResult>& LoginAPI::LoginDetails()
{
    return *loginDetails;
}

void LoginAPI::SetLoginDetails(std::optional<backend::LoginResult> details)
{
    *loginDetails = std::move(details);
}

std::optional<UserOrigination> LoginAPI::LastOrigination()
{
    // The default matches the value SetLastOrigination writes for none, so a cleared entry and one
    // that was never written read alike. No real origin may therefore use -1 as its code.
    return OriginationFromCode(engine::Prefs().GetInt(LAST_LOGIN_KEY, -1));
}

void LoginAPI::SetLastOrigination(std::optional<UserOrigination> origination)
{
    engine::Prefs().SetInt(LAST_LOGIN_KEY, origination ? static_cast<int>(*origination) : -1);
}

bool LoginAPI::CheckLastOrigination(UserOrigination origination)
{
    auto stored = LastOrigination();
    return !stored || *stored == origination;
}

std::optional<UserOrigination> LoginAPI::ToOrigination(AccountType accountType)
{
    switch (accountType) {
    case AccountType::Custom:
        return UserOrigination::CustomId;
    case AccountType::Ios:
        return UserOrigination::IOS;
    case AccountType::Android:
        return UserOrigination::Android;
    case AccountType::Facebook:
        return UserOrigination::Facebook;
    case AccountType::Google:
        return UserOrigination::Google;
    case AccountType::GameCenter:
        return UserOrigination::GameCenter;
    }
    return std::nullopt;
}

void LoginAPI::OnResult(AccountType accountType, const backend::LoginResult& result)
{
    spdlog::info("logged in with {}", AccountTypeName(accountType));
    // Another player's cached records must not be served or written back under this account.
    if (result.PlayFabId != PlayfabSessionCore::PlayfabId()) {
        PlayerDataAPI::ClearData();
        InventoryAPI::Clear();
    }
    SetLoginDetails(result);
    // Must follow the comparison above, which needs the previous player's id. Set any earlier, the
    // ids would match and the old player's caches would survive.
    PlayfabSessionCore::SetPlayfabId(result.PlayFabId);
    PlayfabSessionCore::GetPlayerProfile();
    auto origination = ToOrigination(accountType);
    SetLastOrigination(origination);
    spdlog::info("last login origination: {}", origination ? static_cast<int>(*origination) : -1);
}

void LoginAPI::OnPlayFabError(const backend::BackendError& error)
{
    NetworkMethods::CheckNetworkError(error);
    loginFailed->Raise(error);
}

engine::Event<const backend::BackendError&>& LoginAPI::OnLoginFailed()
{
    return *loginFailed;
}

} // namespace Brelvik::Social::Account
