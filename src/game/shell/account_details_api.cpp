#include "game/shell/account_details_api.h"

#include "engine/scene/statics.h"
#include "game/backend/network_methods.h"

#include <boost/json.hpp>

namespace Brelvik::Social::Account {

namespace json = boost::json;

namespace {

engine::Static<std::optional<UserAccountInfo>> accountInfo;

std::string Text(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

std::optional<UserIdentityInfo> Identity(const json::object& object, std::string_view key, std::string_view idKey)
{
    const auto* entry = object.if_contains(key);
    if (!entry || !entry->is_object())
        return std::nullopt;
    return UserIdentityInfo{Text(entry->get_object(), idKey)};
}

void FetchInfo(json::object arguments, AccountDetailsAPI::FetchCallback onFetch, bool store)
{
    backend::BackendClient::Send("GetAccountInfo", std::move(arguments),
                                 [onFetch = std::move(onFetch), store](tavorin::protocol::Answer answer) {
                                     if (!answer.Ok()) {
                                         AccountDetailsAPI::OnPlayFabError(answer.Error());
                                         return;
                                     }
                                     const auto* object = answer.Value().if_object();
                                     const auto* info = object ? object->if_contains("AccountInfo") : nullptr;
                                     auto read = UserAccountInfo::FromJson(info ? *info : json::value());
                                     if (store)
                                         AccountDetailsAPI::SetAccountInfo(read);
                                     if (onFetch)
                                         onFetch(read);
                                 });
}

} // namespace

UserAccountInfo UserAccountInfo::FromJson(const json::value& value)
{
    UserAccountInfo info;
    const auto* object = value.if_object();
    if (!object)
        return info;
    info.PlayFabId = Text(*object, "PlayerId");
    info.Username = Text(*object, "Username");
    if (const auto* title = object->if_contains("TitleInfo"); title && title->is_object())
        info.DisplayName = Text(title->get_object(), "DisplayName");
    info.FacebookInfo = Identity(*object, "FacebookInfo", "FacebookId");
    info.GoogleInfo = Identity(*object, "GoogleInfo", "GoogleId");
    info.GameCenterInfo = Identity(*object, "GameCenterInfo", "GameCenterId");
    return info;
}

const std::optional<UserAccountInfo>& AccountDetailsAPI::AccountInfo()
{
    return *accountInfo;
}

void AccountDetailsAPI::SetAccountInfo(std::optional<UserAccountInfo> info)
{
    *accountInfo = std::move(info);
}

void AccountDetailsAPI::GetAccountInfo(FetchCallback onFetch)
{
    FetchInfo({}, std::move(onFetch), true);
}

void AccountDetailsAPI::GetAccountInfoViaFacebookId(const std::string& facebookId, FetchCallback onFetch)
{
    backend::BackendClient::Send(
        "GetPlayerIdsFromFacebookIds", json::object{{"FacebookIds", json::array{json::value(facebookId)}}},
        [onFetch = std::move(onFetch)](tavorin::protocol::Answer answer) {
            if (!answer.Ok()) {
                OnPlayFabError(answer.Error());
                return;
            }
            const auto* object = answer.Value().if_object();
            const auto* pairs = object ? object->if_contains("Data") : nullptr;
            if (!pairs || !pairs->is_array() || pairs->get_array().empty() || !pairs->get_array()[0].is_object())
                return;
            auto playerId = Text(pairs->get_array()[0].get_object(), "PlayFabId");
            FetchInfo(json::object{{"PlayerId", playerId}}, onFetch, false);
        });
}

void AccountDetailsAPI::OnPlayFabError(const backend::BackendError& error)
{
    NetworkMethods::CheckNetworkError(error);
}

} // namespace Brelvik::Social::Account
