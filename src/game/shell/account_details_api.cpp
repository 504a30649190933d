/*
 * Holds one shared copy of the logged-in player's account info and fetches it from the backend.
 * Both fetches end in FetchInfo, which turns the answer into a UserAccountInfo. The plain fetch
 * stores it, while the lookup by Facebook id first asks for the player id and leaves the shared
 * copy alone. Errors go to OnPlayFabError and do not reach the fetch callback.
 */
#include "game/shell/account_details_api.h"

#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"
#include "game/backend/network_methods.h"
#include "protocol/calls/identity.h"

namespace Brelvik::Social::Account {

namespace calls = tavorin::protocol::calls;

namespace {

// Has no value until an answer is stored or SetAccountInfo gives it one, so readers must check
// before using it.
engine::Static<std::optional<UserAccountInfo>> accountInfo;

void FetchInfo(calls::GetAccountInfoArguments arguments, AccountDetailsAPI::FetchCallback onFetch, bool store)
{
    backend::Call<calls::GetAccountInfo>(
        arguments,
        [onFetch = std::move(onFetch), store](const calls::GetAccountInfoResult& answer) {
            auto read = UserAccountInfo::From(answer.AccountInfo);
            // Stored before onFetch runs, so a callback that reads AccountInfo already sees this
            // answer.
            if (store)
                AccountDetailsAPI::SetAccountInfo(read);
            if (onFetch)
                onFetch(read);
        },
        &AccountDetailsAPI::OnPlayFabError);
}

} // namespace

UserAccountInfo UserAccountInfo::From(const calls::AccountInfoRecord& record)
{
    UserAccountInfo info;
    info.PlayFabId = record.PlayerId;
    info.Username = record.Username;
    info.DisplayName = record.TitleInfo.DisplayName;
    // Presence alone means linked, so a record without an id still yields an entry, with an empty
    // Id.
    if (record.FacebookInfo)
        info.FacebookInfo = UserIdentityInfo{record.FacebookInfo->FacebookId.value_or("")};
    if (record.GoogleInfo)
        info.GoogleInfo = UserIdentityInfo{record.GoogleInfo->GoogleId.value_or("")};
    if (record.GameCenterInfo)
        info.GameCenterInfo = UserIdentityInfo{record.GameCenterInfo->GameCenterId.value_or("")};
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
    backend::Call<calls::GetPlayerIdsFromFacebookIds>(
        {{facebookId}},
        [onFetch = std::move(onFetch)](const calls::GetPlayerIdsFromFacebookIdsResult& answer) {
            if (answer.Data.empty())
                return;
            // One id was asked for, so the first pair is enough; false keeps this player's info
            // out of the shared copy.
            FetchInfo({std::nullopt, answer.Data.front().PlayFabId}, onFetch, false);
        },
        &AccountDetailsAPI::OnPlayFabError);
}

void AccountDetailsAPI::OnPlayFabError(const backend::BackendError& error)
{
    NetworkMethods::CheckNetworkError(error);
}

} // namespace Brelvik::Social::Account
