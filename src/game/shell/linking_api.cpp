/*
 * Sends the requests that attach a device or custom identifier to the logged-in account, and
 * handles the results around them. The public Link overloads fill in defaults and meet in one
 * method, which wraps the caller's callbacks and picks the request by account type.
 * LoadFromAccount builds on this by logging in first and linking afterwards. The class keeps no
 * state, so whichever account is logged in when a request is sent is the one affected.
 */
#include "game/shell/linking_api.h"

#include "game/backend/network_methods.h"
#include "game/shell/login_api.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace Brelvik::Social::Account {

namespace json = boost::json;

namespace {

// The backend's answer to a link carries no data, so success is passed on as an empty LinkResult.
void SendLink(const LinkCall& request, LinkingAPI::SuccessCallback onSuccess, LinkingAPI::ErrorCallback onError)
{
    Send(
        request,
        [onSuccess = std::move(onSuccess)](const tavorin::protocol::Nothing&) {
            if (onSuccess)
                onSuccess(LinkResult{});
        },
        std::move(onError));
}

} // namespace

void LinkingAPI::Link(LinkRequest request, SuccessCallback onSuccess, ErrorCallback onError)
{
    Link(std::move(request), AccountType::Custom, std::move(onSuccess), std::move(onError));
}

void LinkingAPI::Link(AccountType accountType, SuccessCallback onSuccess, ErrorCallback onError)
{
    // The empty id is replaced by the device's identifier in the overload this calls; `true` asks
    // for a forced link.
    Link(LinkRequest{std::nullopt, true}, accountType, std::move(onSuccess), std::move(onError));
}

void LinkingAPI::Link(LinkRequest request, AccountType accountType, SuccessCallback onSuccess, ErrorCallback onError)
{
    // An id given by the caller is kept; the device's identifier stands in when there is none.
    if (!request.id)
        request.id = LoginAPI::DeviceUniqueIdentifier();
    // The wrappers accept empty callbacks. They run the caller's handler first and the class's own
    // after it, so a caller's error handler acts before the network-error event is raised.
    SuccessCallback success = [onSuccess = std::move(onSuccess)](const LinkResult& result) {
        if (onSuccess)
            onSuccess(result);
        OnResult(result);
    };
    ErrorCallback failure = [onError = std::move(onError)](const backend::BackendError& error) {
        if (onError)
            onError(error);
        OnPlayFabError(error);
    };
    switch (accountType) {
    case AccountType::Android:
        LinkAndroid(request, std::move(success), std::move(failure));
        return;
    case AccountType::Ios:
        LinkIos(request, std::move(success), std::move(failure));
        return;
    case AccountType::Facebook:
    case AccountType::Google:
    case AccountType::GameCenter:
        spdlog::error("unsupported");
        return;
    // Custom ids leave the switch and are sent by the call below it.
    case AccountType::Custom:
        break;
    }
    LinkCustom(request, std::move(success), std::move(failure));
}

void LinkingAPI::LinkCustom(const LinkRequest& request, SuccessCallback onSuccess, ErrorCallback onError)
{
    SendLink(request.ToCustom(), std::move(onSuccess), std::move(onError));
}

void LinkingAPI::LinkAndroid(const LinkRequest& request, SuccessCallback onSuccess, ErrorCallback onError)
{
    SendLink(request.ToAndroid(), std::move(onSuccess), std::move(onError));
}

void LinkingAPI::LinkIos(const LinkRequest&, SuccessCallback, ErrorCallback)
{
    // Thrown straight out of Link, before any request is sent; neither callback runs.
    throw PlatformNotSupported();
}

void LinkingAPI::LinkCurrentDevice(SuccessCallback onSuccess, ErrorCallback onError)
{
    Link(LinkRequest{std::nullopt, true}, AccountType::Android, std::move(onSuccess), std::move(onError));
}

void LinkingAPI::LoadFromAccount(AccountType accountType, std::function<void()> onSuccess)
{
    // The link is nested in the login's callback, since it must apply to the account just loaded.
    LoginAPI::Login(LoginRequest{}, accountType, [onSuccess = std::move(onSuccess)](const backend::LoginResult&) {
        // The empty error callback is allowed: Link's wrapper still raises the network-error event
        // on failure, and `onSuccess` then does not run.
        LinkCurrentDevice(
            [onSuccess](const LinkResult&) {
                if (onSuccess)
                    onSuccess();
            },
            {});
    });
}

void LinkingAPI::RewardAccountLink(std::function<void()> onSuccess)
{
    // The function receives {"VirtualCurrency": {"Code": "GM", "Amount": 50}}.
    json::object argument{{"VirtualCurrency", json::object{{"Code", "GM"}, {"Amount", 50}}}};
    backend::BackendClient::ExecuteFunction(
        "RewardAccountLink", json::value(std::move(argument)), true,
        [onSuccess = std::move(onSuccess)](const backend::ExecuteFunctionResult& result) {
            // The call can reach the backend and the script still fail, so an error inside the
            // result is tested here, apart from the transport errors handled by the last callback.
            if (result.Error) {
                PlayFabExtensions::LogError(result);
                return;
            }
            if (onSuccess)
                onSuccess();
        },
        [](const backend::BackendError& error) { NetworkMethods::CheckNetworkError(error); });
}

void LinkingAPI::HandleLinkError(const backend::BackendError& error, std::function<void()> onAccountAlreadylinked,
                                 std::function<void()> onLinkedAccountAlreadyClaimed)
{
    // Stands in for an empty callback, so that both conflict codes have a callable action. A
    // conflict without a caller's handler then does nothing.
    auto none = [] {};
    PlayFabExtensions::HandleError(
        error, [error] { OnPlayFabError(error); },
        {ErrorAction(1011, onAccountAlreadylinked ? std::move(onAccountAlreadylinked) : none),
         ErrorAction(1012, onLinkedAccountAlreadyClaimed ? std::move(onLinkedAccountAlreadyClaimed) : none)});
}

void LinkingAPI::OnResult(const LinkResult&)
{
    spdlog::info("account link successful");
}

void LinkingAPI::OnPlayFabError(const backend::BackendError& error)
{
    // Hands the error to the listeners of the shared network-error event instead of acting on it
    // here.
    NetworkMethods::OnNetworkError().Raise(error);
}

} // namespace Brelvik::Social::Account
