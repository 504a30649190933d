/*
 * Sends friend changes and look-ups to the backend and keeps one friends list that all callers
 * share. GetFriends answers from that list, joins a running fetch or starts a new one, while
 * FetchFriends never settles for the stored list. A finished fetch stores the whole list and then
 * raises the update event, which also releases the waiting callers. Filters are applied only when
 * handing the list out, so one fetch serves callers with different filters. Relation changes leave
 * the stored list alone; a caller who needs the new state has to fetch.
 */
#include "game/social/friends_api.h"

#include "engine/scene/statics.h"
#include "engine/time/device_clock.h"
#include "game/backend/backend_calls.h"
#include "game/backend/network_methods.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/preset_event.h"
#include "protocol/functions/social.h"

#include <boost/json.hpp>
#include <memory>
#include <spdlog/spdlog.h>

namespace Brelvik::Social::Friends {

namespace json = boost::json;
using tavorin::protocol::Answer;
namespace wire = tavorin::protocol::functions;
namespace calls = tavorin::protocol::calls;

namespace {

struct FriendsCache {
    // Absent means that no fetch has succeeded yet; an empty list is a valid answer.
    std::optional<std::vector<FriendInfo>> friends;
    engine::DateTime lastUpdateTime;
    // True from just before the request until either of its callbacks runs.
    bool isFetching = false;
    backend::PresetEvent<backend::Ignore<>> onFriendsUpdated;
    /// Owners of the callers waiting for the running fetch; each is heard once, then removed.
    std::vector<std::unique_ptr<engine::Trackable>> waiters;
};

engine::Static<FriendsCache> cache;

const calls::ProfileConstraintsRecord profileParts{true, true, true};

/// Runs one of the friend-link functions; a script error is logged and reaches `onFailure` instead of `onSuccess`.
template <tavorin::protocol::FunctionDeclaration F>
void Relation(const typename F::Arguments& arguments, FriendsAPI::ResultCallback onSuccess, bool generateEvent,
              std::function<void()> onFailure = {})
{
    // Only one of the two callbacks gets to use onFailure, but either may need it, so both capture
    // their own copy.
    backend::Execute<F>(
        arguments, generateEvent,
        [onSuccess = std::move(onSuccess), onFailure](const backend::FunctionAnswer<F>& result) {
            // The request itself went through and the function reported an error, so this is
            // logged rather than handled as a network error.
            if (result.Error) {
                PlayFabExtensions::LogError(result);
                if (onFailure)
                    onFailure();
                return;
            }
            if (onSuccess)
                onSuccess(result);
        },
        [onFailure](const backend::BackendError& error) {
            NetworkMethods::CheckNetworkError(error);
            if (onFailure)
                onFailure();
        });
}

// Builds a new list on each call, so a callback can change what it gets without touching the
// stored one. Before the first successful fetch it filters an empty list.
std::vector<FriendInfo> Filtered(FriendFetch fetchType)
{
    return FriendExtensions::Filter(cache->friends.value_or(std::vector<FriendInfo>{}), fetchType);
}

void Wait(FriendFetch fetchType, FriendsAPI::ListCallback onFetch)
{
    // The heap object only serves as a key for the event. Its address stays the same while the
    // waiters vector grows.
    auto owner = std::make_unique<engine::Trackable>();
    auto* key = owner.get();
    cache->waiters.push_back(std::move(owner));
    FriendsAPI::OnFriendsUpdated().Add(key, [key, fetchType, onFetch = std::move(onFetch)] {
        FriendsAPI::OnFriendsUpdated().RemoveAll(key);
        auto callback = onFetch;
        // The key dies here, so its handler had to be removed from the event first. The callback
        // runs last, when this waiter is fully gone, and may ask for friends again.
        std::erase_if(cache->waiters, [key](const auto& waiter) { return waiter.get() == key; });
        if (callback)
            callback(Filtered(fetchType));
    });
}

// Removes the handlers while their keys still exist, then frees the keys. The dropped callbacks
// never run; other listeners of the event stay.
void DropWaiters()
{
    for (const auto& waiter : cache->waiters)
        FriendsAPI::OnFriendsUpdated().RemoveAll(waiter.get());
    cache->waiters.clear();
}

} // namespace

void FriendsAPI::SendFriendRequest(const std::string& friendId, ResultCallback onSuccess, std::optional<int>,
                                   bool generateEvent, std::function<void()> onFailure)
{
    // The order of the two lines matters. Requester | Acquaintance is 1 | 4 = 5 and becomes
    // "Requester|Acquaintance"; the second line becomes "Requestee|Acquaintance". Each has a
    // direction and "Acquaintance" on one line, the form GetPendingFriends looks for.
    Relation<wire::SendFriendRequest>({FriendExtensions::Tagline(FriendTags::Requester | FriendTags::Acquaintance),
                                       FriendExtensions::Tagline(FriendTags::Requestee | FriendTags::Acquaintance),
                                       friendId},
                                      std::move(onSuccess), generateEvent, std::move(onFailure));
}

void FriendsAPI::AcceptFriendRequest(const std::string& friendId, ResultCallback onSuccess, std::optional<int>,
                                     bool generateEvent)
{
    Relation<wire::AcceptFriendRequest>({friendId}, std::move(onSuccess), generateEvent);
}

void FriendsAPI::RejectFriendRequest(const std::string& friendId, ResultCallback onSuccess, std::optional<int>,
                                     bool generateEvent)
{
    Relation<wire::RejectFriendRequest>({friendId}, std::move(onSuccess), generateEvent);
}

void FriendsAPI::AddFriend(const std::string& friendId, ResultCallback onSuccess, std::optional<int>,
                           bool generateEvent)
{
    Relation<wire::AddFriend>({friendId}, std::move(onSuccess), generateEvent);
}

void FriendsAPI::RemoveFriend(const std::string& friendId, ResultCallback onSuccess, std::optional<int>,
                              bool generateEvent)
{
    Relation<wire::RemoveFriend>({friendId}, std::move(onSuccess), generateEvent);
}

void FriendsAPI::GetFriends(FriendFetch fetchType, ListCallback onFetch)
{
    // ShouldRefresh is false during a fetch, so callers then reach the waiting branch even if an
    // older list is stored. With a fresh list the callback runs before this method returns.
    if (ShouldRefresh())
        FetchFriends(fetchType, std::move(onFetch));
    else if (IsFetching())
        Wait(fetchType, std::move(onFetch));
    else if (onFetch)
        onFetch(Filtered(fetchType));
}

void FriendsAPI::FetchFriends(FriendFetch fetchType, ListCallback onFetch)
{
    // No second request goes out; the caller joins the running one with his own filter.
    if (IsFetching()) {
        Wait(fetchType, std::move(onFetch));
        return;
    }
    // Set before the call goes out, so that requests made from then on wait instead of fetching
    // too.
    cache->isFetching = true;
    backend::Call<calls::GetFriends>(
        {false, false, profileParts},
        [fetchType, onFetch = std::move(onFetch)](const calls::GetFriendsResult& answer) {
            std::vector<FriendInfo> friends;
            for (const auto& entry : answer.Friends)
                friends.push_back(FriendInfo::From(entry));
            // List, time and flag are all set before any callback runs, so a callback that calls
            // GetFriends is answered from the new list and does not wait.
            cache->friends = std::move(friends);
            cache->lastUpdateTime = engine::DeviceClock::UtcNow();
            cache->isFetching = false;
            if (onFetch)
                onFetch(Filtered(fetchType));
            // The caller who started the fetch has been answered by now; waiters and other
            // listeners follow.
            OnFriendsUpdated().Raise();
        },
        [](const backend::BackendError& error) {
            // Nobody may wait for ever on a fetch that failed: the next request starts a new one.
            cache->isFetching = false;
            // Done before the error is routed, so a fetch started from there would keep its own
            // waiters.
            DropWaiters();
            NetworkMethods::CheckNetworkError(error);
        });
}

void FriendsAPI::GetSearchList(const std::vector<FriendInfo>& friends,
                               std::function<bool(const PlayerLeaderboardEntry&)> onSimilar,
                               std::function<void(std::vector<PlayerLeaderboardEntry>)> OnResult, int maxResultsCount,
                               const std::string& statisticName)
{
    // Copies the ids, because the answer may arrive after the caller's list is gone.
    std::vector<std::string> exclude;
    for (const auto& link : friends)
        exclude.push_back(link.FriendPlayerId);
    backend::Call<calls::GetLeaderboardAroundPlayer>(
        {statisticName, maxResultsCount, profileParts},
        [exclude = std::move(exclude), onSimilar = std::move(onSimilar),
         OnResult = std::move(OnResult)](const calls::GetLeaderboardResult& answer) {
            const auto& self = HalvernCore::Social::PlayfabSessionCore::PlayfabId();
            std::vector<PlayerLeaderboardEntry> rows;
            for (const auto& entry : answer.Leaderboard) {
                auto row = PlayerLeaderboardEntry::From(entry);
                // Friends and the player himself go before onSimilar is asked. The result can
                // therefore be shorter than the answer: ten rows with the player and three friends
                // among them leave at most six.
                if (std::ranges::find(exclude, row.PlayFabId) != exclude.end() || row.PlayFabId == self)
                    continue;
                if (onSimilar && !onSimilar(row))
                    continue;
                rows.push_back(std::move(row));
            }
            if (OnResult)
                OnResult(std::move(rows));
        },
        [](const backend::BackendError& error) { NetworkMethods::CheckNetworkError(error); });
}

void FriendsAPI::FindProfileViaName(const std::string& name, ProfileCallback onSuccess,
                                    std::function<void()> onAccountNotFound)
{
    // Works in two steps: the name gives a player id, and FindProfile turns the id into a profile.
    // If the second step fails, neither callback runs.
    backend::Call<calls::GetAccountInfo>(
        {name, std::nullopt},
        [onSuccess](const calls::GetAccountInfoResult& answer) { FindProfile(answer.AccountInfo.PlayerId, onSuccess); },
        [onAccountNotFound = std::move(onAccountNotFound)](const backend::BackendError& error) {
            // An unknown name is an ordinary outcome of a search, so it goes to the caller and
            // skips the network error handling.
            if (error.Is(tavorin::protocol::ErrorCode::AccountNotFound)) {
                if (onAccountNotFound)
                    onAccountNotFound();
            } else {
                NetworkMethods::CheckNetworkError(error);
            }
        });
}

void FriendsAPI::FindProfile(const std::string& playerId, ProfileCallback onSuccess)
{
    backend::Call<calls::GetPlayerProfile>(
        {playerId, profileParts},
        [onSuccess = std::move(onSuccess)](const calls::GetPlayerProfileResult& answer) {
            backend::GetPlayerProfileResult result;
            result.PlayerProfile = backend::PlayerProfileModel::From(answer.PlayerProfile);
            if (onSuccess)
                onSuccess(result);
        },
        [](const backend::BackendError& error) { NetworkMethods::CheckNetworkError(error); });
}

void FriendsAPI::FindFriend(FriendFetch fetchType, const std::string& friendId,
                            std::function<void(std::optional<FriendInfo>)> onMatch)
{
    // Fetches even when the stored list is fresh. A failed fetch does not call onMatch, so an
    // empty result means that the link is not in the list.
    FetchFriends(fetchType, [friendId, onMatch = std::move(onMatch)](std::vector<FriendInfo> links) {
        // Searches the filtered links only: a player whose request is pending is not found with
        // Accepted.
        auto found = std::ranges::find(links, friendId, &FriendInfo::FriendPlayerId);
        if (onMatch)
            onMatch(found == links.end() ? std::nullopt : std::optional<FriendInfo>(*found));
    });
}

bool FriendsAPI::ExceedsCacheDuration(double seconds)
{
    // The limit itself counts as exceeded: with 60 seconds, a list aged 59 is kept and one aged 60
    // is fetched again.
    return (engine::DeviceClock::UtcNow() - cache->lastUpdateTime).TotalSeconds() >= seconds;
}

bool FriendsAPI::IsInitialized()
{
    // True for an empty list too, so a player without friends does not cause a fetch on every
    // request.
    return cache->friends.has_value();
}

bool FriendsAPI::ShouldRefresh()
{
    // A running fetch will renew the list anyway, so even a stale or absent one asks for no other.
    if (IsFetching())
        return false;
    return !IsInitialized() || ExceedsCacheDuration(cacheSeconds);
}

bool FriendsAPI::IsFetching()
{
    return cache->isFetching;
}

engine::Event<>& FriendsAPI::OnFriendsUpdated()
{
    // Waiting callers are registered on this same event, so a listener should remove only what it
    // added under its own key.
    return cache->onFriendsUpdated.Event();
}

} // namespace Brelvik::Social::Friends
