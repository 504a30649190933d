/*
 * Turns an identity into the argument record of one backend call and sends it. The structs in
 * Social::Account pick the call type and wrap its record in a variant, so a login, or a link or
 * unlink, travels as one value. The structs in Social build on them: the inner request makes the
 * record with a provisional flag, which is then overwritten by the caller's optional one. Send
 * unpacks the variant and passes the record and both callbacks to the backend.
 */
#include "game/shell/account_requests.h"

#include "game/backend/backend_calls.h"

namespace Brelvik::Social::Account {

namespace calls = tavorin::protocol::calls;

namespace {

// C can't be deduced from its nested argument type, so callers name it. Their braces fill the
// record by position, so the values must stay in the order in which the protocol declares its
// fields.
template <class C> Request<C> Make(typename C::Arguments arguments)
{
    return {std::move(arguments)};
}

std::string IdOf(const std::optional<std::string>& id)
{
    return id.value_or("");
}

} // namespace

LoginCall LoginRequest::ToCustom() const
{
    return Make<calls::LoginWithCustomId>({IdOf(id), createAccount});
}
LoginCall LoginRequest::ToIos() const
{
    // iOS and Android share one call type and differ only in the platform text, so both yield the
    // same variant alternative.
    return Make<calls::LoginWithDeviceId>({IdOf(id), "IOS", createAccount});
}
LoginCall LoginRequest::ToAndroid() const
{
    return Make<calls::LoginWithDeviceId>({IdOf(id), "Android", createAccount});
}
LoginCall LoginRequest::ToFacebook() const
{
    return Make<calls::LoginWithFacebook>({IdOf(id), createAccount});
}
LoginCall LoginRequest::ToGoogle() const
{
    return Make<calls::LoginWithGoogleAccount>({IdOf(id), createAccount});
}
LoginCall LoginRequest::ToGameCenter() const
{
    return Make<calls::LoginWithGameCenter>({IdOf(id), createAccount});
}

LinkCall LinkRequest::ToCustom() const
{
    return Make<calls::LinkCustomId>({IdOf(id), forceLink});
}
LinkCall LinkRequest::ToIos() const
{
    return Make<calls::LinkDeviceId>({IdOf(id), "IOS", forceLink});
}
LinkCall LinkRequest::ToAndroid() const
{
    return Make<calls::LinkDeviceId>({IdOf(id), "Android", forceLink});
}
LinkCall LinkRequest::ToFacebook() const
{
    return Make<calls::LinkFacebookAccount>({IdOf(id), forceLink});
}
LinkCall LinkRequest::ToGoogle() const
{
    return Make<calls::LinkGoogleAccount>({IdOf(id), forceLink});
}
LinkCall LinkRequest::ToGameCenter() const
{
    return Make<calls::LinkGameCenterAccount>({IdOf(id), forceLink});
}

LinkCall UnlinkRequest::ToCustom() const
{
    return Make<calls::UnlinkCustomId>({IdOf(id)});
}
LinkCall UnlinkRequest::ToIos() const
{
    return Make<calls::UnlinkDeviceId>({IdOf(id), "IOS"});
}
LinkCall UnlinkRequest::ToAndroid() const
{
    return Make<calls::UnlinkDeviceId>({IdOf(id), "Android"});
}
// The social unlinks remove the logged-in account's link of that kind, so they name no id.
LinkCall UnlinkRequest::ToFacebook() const
{
    return Make<calls::UnlinkFacebookAccount>({});
}
LinkCall UnlinkRequest::ToGoogle() const
{
    return Make<calls::UnlinkGoogleAccount>({});
}
LinkCall UnlinkRequest::ToGameCenter() const
{
    return Make<calls::UnlinkGameCenterAccount>({});
}

void Send(const LoginCall& request, std::function<void(const calls::LoginResult&)> onSuccess,
          std::function<void(const backend::BackendError&)> onError)
{
    // The lambda is compiled for each alternative but runs only for the one held, so the captured
    // callbacks are moved from once. The Call alias recovers the call type, and every login call
    // has to accept this same LoginResult callback.
    std::visit(
        [&](const auto& call) {
            using C = typename std::decay_t<decltype(call)>::Call;
            backend::Call<C>(call.arguments, std::move(onSuccess), std::move(onError));
        },
        request);
}

void Send(const LinkCall& request, std::function<void(const tavorin::protocol::Nothing&)> onSuccess,
          std::function<void(const backend::BackendError&)> onError)
{
    // Links and unlinks can share this path because they report the same empty answer; a new
    // alternative in LinkCall has to accept these callbacks too.
    std::visit(
        [&](const auto& call) {
            using C = typename std::decay_t<decltype(call)>::Call;
            backend::Call<C>(call.arguments, std::move(onSuccess), std::move(onError));
        },
        request);
}

} // namespace Brelvik::Social::Account

namespace Brelvik::Social {

namespace calls = tavorin::protocol::calls;

namespace {

Account::LoginRequest Login(const std::string& id)
{
    // The true only fills the slot: WithCreate replaces it before the request is returned to the
    // caller.
    return {id, true};
}
Account::LinkRequest Link(const std::string& id)
{
    return {id, false};
}

// A login whose create flag is the caller's own, left out when unset.
template <class C> Account::LoginCall WithCreate(Account::LoginCall call, std::optional<bool> createAccount)
{
    // std::get throws std::bad_variant_access if the variant holds another type, so C must be the
    // call that the matching To method builds. The assignment can also clear: with CreateAccount
    // unset, the true from Login becomes no value.
    std::get<Account::Request<C>>(call).arguments.CreateAccount = createAccount;
    return call;
}

template <class C> Account::LinkCall WithForce(Account::LinkCall call, std::optional<bool> forceLink)
{
    // With ForceLink set to true, the false from Link becomes true; with it unset, the record ends
    // up with no flag. C must match the held alternative here too.
    std::get<Account::Request<C>>(call).arguments.ForceLink = forceLink;
    return call;
}

} // namespace

Account::LoginCall LoginRequest::ToCustom() const
{
    return WithCreate<calls::LoginWithCustomId>(Login(Id).ToCustom(), CreateAccount);
}
Account::LoginCall LoginRequest::ToIos() const
{
    return WithCreate<calls::LoginWithDeviceId>(Login(Id).ToIos(), CreateAccount);
}
Account::LoginCall LoginRequest::ToAndroid() const
{
    return WithCreate<calls::LoginWithDeviceId>(Login(Id).ToAndroid(), CreateAccount);
}
Account::LoginCall LoginRequest::ToFacebook() const
{
    return WithCreate<calls::LoginWithFacebook>(Login(Id).ToFacebook(), CreateAccount);
}
Account::LoginCall LoginRequest::ToGoogle() const
{
    return WithCreate<calls::LoginWithGoogleAccount>(Login(Id).ToGoogle(), CreateAccount);
}
Account::LoginCall LoginRequest::ToGameCenter() const
{
    return WithCreate<calls::LoginWithGameCenter>(Login(Id).ToGameCenter(), CreateAccount);
}

Account::LinkCall LinkRequest::ToCustom() const
{
    return WithForce<calls::LinkCustomId>(Link(Id).ToCustom(), ForceLink);
}
Account::LinkCall LinkRequest::ToIos() const
{
    // The platform text is already in the record by now, so both device links can name the same
    // call type.
    return WithForce<calls::LinkDeviceId>(Link(Id).ToIos(), ForceLink);
}
Account::LinkCall LinkRequest::ToAndroid() const
{
    return WithForce<calls::LinkDeviceId>(Link(Id).ToAndroid(), ForceLink);
}
Account::LinkCall LinkRequest::ToFacebook() const
{
    return WithForce<calls::LinkFacebookAccount>(Link(Id).ToFacebook(), ForceLink);
}
Account::LinkCall LinkRequest::ToGoogle() const
{
    return WithForce<calls::LinkGoogleAccount>(Link(Id).ToGoogle(), ForceLink);
}
Account::LinkCall LinkRequest::ToGameCenter() const
{
    return WithForce<calls::LinkGameCenterAccount>(Link(Id).ToGameCenter(), ForceLink);
}

} // namespace Brelvik::Social
