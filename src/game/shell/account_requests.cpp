#include "game/shell/account_requests.h"

#include <boost/json.hpp>

namespace Brelvik::Social::Account {

namespace json = boost::json;

namespace {

// Each kind names its identity field and, for the devices, the platform; a flag is set only when given.
struct Kind {
    std::string_view login;
    std::string_view link;
    std::string_view unlink;
    std::string_view field;
    std::string_view platform;
};

constexpr Kind custom{"LoginWithCustomId", "LinkCustomId", "UnlinkCustomId", "CustomId", ""};
constexpr Kind ios{"LoginWithDeviceId", "LinkDeviceId", "UnlinkDeviceId", "DeviceId", "IOS"};
constexpr Kind android{"LoginWithDeviceId", "LinkDeviceId", "UnlinkDeviceId", "DeviceId", "Android"};
constexpr Kind facebook{"LoginWithFacebook", "LinkFacebookAccount", "UnlinkFacebookAccount", "AccessToken", ""};
constexpr Kind google{"LoginWithGoogleAccount", "LinkGoogleAccount", "UnlinkGoogleAccount", "ServerAuthCode", ""};
constexpr Kind gameCenter{"LoginWithGameCenter", "LinkGameCenterAccount", "UnlinkGameCenterAccount", "GameCenterId",
                          ""};

BackendRequest Make(std::string_view name, const Kind& kind, const std::optional<std::string>& id,
                    std::string_view flag, std::optional<bool> value, bool withId = true)
{
    BackendRequest request{std::string(name), {}};
    if (withId)
        request.arguments[kind.field] = id.value_or("");
    if (!kind.platform.empty())
        request.arguments["Platform"] = kind.platform;
    if (value)
        request.arguments[flag] = *value;
    return request;
}

BackendRequest Login(const Kind& kind, const std::optional<std::string>& id, std::optional<bool> create)
{
    return Make(kind.login, kind, id, "CreateAccount", create);
}

BackendRequest Link(const Kind& kind, const std::optional<std::string>& id, std::optional<bool> force)
{
    return Make(kind.link, kind, id, "ForceLink", force);
}

BackendRequest Unlink(const Kind& kind, const std::optional<std::string>& id)
{
    bool device = kind.field == "CustomId" || kind.field == "DeviceId";
    return Make(kind.unlink, kind, id, "", std::nullopt, device);
}

} // namespace

BackendRequest LoginRequest::ToCustom() const
{
    return Login(custom, id, createAccount);
}
BackendRequest LoginRequest::ToIos() const
{
    return Login(ios, id, createAccount);
}
BackendRequest LoginRequest::ToAndroid() const
{
    return Login(android, id, createAccount);
}
BackendRequest LoginRequest::ToFacebook() const
{
    return Login(facebook, id, createAccount);
}
BackendRequest LoginRequest::ToGoogle() const
{
    return Login(google, id, createAccount);
}
BackendRequest LoginRequest::ToGameCenter() const
{
    return Login(gameCenter, id, createAccount);
}

BackendRequest LinkRequest::ToCustom() const
{
    return Link(custom, id, forceLink);
}
BackendRequest LinkRequest::ToIos() const
{
    return Link(ios, id, forceLink);
}
BackendRequest LinkRequest::ToAndroid() const
{
    return Link(android, id, forceLink);
}
BackendRequest LinkRequest::ToFacebook() const
{
    return Link(facebook, id, forceLink);
}
BackendRequest LinkRequest::ToGoogle() const
{
    return Link(google, id, forceLink);
}
BackendRequest LinkRequest::ToGameCenter() const
{
    return Link(gameCenter, id, forceLink);
}

BackendRequest UnlinkRequest::ToCustom() const
{
    return Unlink(custom, id);
}
BackendRequest UnlinkRequest::ToIos() const
{
    return Unlink(ios, id);
}
BackendRequest UnlinkRequest::ToAndroid() const
{
    return Unlink(android, id);
}
BackendRequest UnlinkRequest::ToFacebook() const
{
    return Unlink(facebook, id);
}
BackendRequest UnlinkRequest::ToGoogle() const
{
    return Unlink(google, id);
}
BackendRequest UnlinkRequest::ToGameCenter() const
{
    return Unlink(gameCenter, id);
}

void Send(const BackendRequest& request, std::function<void(const json::value&)> onSuccess,
          std::function<void(const backend::BackendError&)> onError)
{
    backend::BackendClient::Send(request.name, request.arguments,
                                 [onSuccess = std::move(onSuccess), onError = std::move(onError)](auto answer) {
                                     if (!answer.Ok()) {
                                         if (onError)
                                             onError(answer.Error());
                                     } else if (onSuccess) {
                                         onSuccess(answer.Value());
                                     }
                                 });
}

} // namespace Brelvik::Social::Account

namespace Brelvik::Social {

using Account::BackendRequest;

namespace {

BackendRequest WithFlag(BackendRequest request, std::string_view flag, std::optional<bool> value)
{
    request.arguments.erase(flag);
    if (value)
        request.arguments[flag] = *value;
    return request;
}

Account::LoginRequest Login(const std::string& id)
{
    return {id, true};
}
Account::LinkRequest Link(const std::string& id)
{
    return {id, false};
}

} // namespace

BackendRequest LoginRequest::ToCustom() const
{
    return WithFlag(Login(Id).ToCustom(), "CreateAccount", CreateAccount);
}
BackendRequest LoginRequest::ToIos() const
{
    return WithFlag(Login(Id).ToIos(), "CreateAccount", CreateAccount);
}
BackendRequest LoginRequest::ToAndroid() const
{
    return WithFlag(Login(Id).ToAndroid(), "CreateAccount", CreateAccount);
}
BackendRequest LoginRequest::ToFacebook() const
{
    return WithFlag(Login(Id).ToFacebook(), "CreateAccount", CreateAccount);
}
BackendRequest LoginRequest::ToGoogle() const
{
    return WithFlag(Login(Id).ToGoogle(), "CreateAccount", CreateAccount);
}
BackendRequest LoginRequest::ToGameCenter() const
{
    return WithFlag(Login(Id).ToGameCenter(), "CreateAccount", CreateAccount);
}

BackendRequest LinkRequest::ToCustom() const
{
    return WithFlag(Link(Id).ToCustom(), "ForceLink", ForceLink);
}
BackendRequest LinkRequest::ToIos() const
{
    return WithFlag(Link(Id).ToIos(), "ForceLink", ForceLink);
}
BackendRequest LinkRequest::ToAndroid() const
{
    return WithFlag(Link(Id).ToAndroid(), "ForceLink", ForceLink);
}
BackendRequest LinkRequest::ToFacebook() const
{
    return WithFlag(Link(Id).ToFacebook(), "ForceLink", ForceLink);
}
BackendRequest LinkRequest::ToGoogle() const
{
    return WithFlag(Link(Id).ToGoogle(), "ForceLink", ForceLink);
}
BackendRequest LinkRequest::ToGameCenter() const
{
    return WithFlag(Link(Id).ToGameCenter(), "ForceLink", ForceLink);
}

} // namespace Brelvik::Social
