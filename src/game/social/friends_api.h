#pragma once

#include "engine/events/multicast.h"
#include "game/backend/backend_client.h"
#include "game/social/friend_extensions.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brelvik::Social::Friends {

/// The one way to the backend about friends: relation changes, the friends list (kept for 60 s; callers who ask
/// while a fetch runs wait for it), the search list around the player and profile look-ups. A failed request is
/// routed (network, maintenance) and calls nothing back.
class FriendsAPI {
public:
    static constexpr double cacheSeconds = 60;
    using ResultCallback = std::function<void(const backend::ExecuteFunctionResult&)>;
    using ListCallback = std::function<void(std::vector<FriendInfo>)>;
    using ProfileCallback = std::function<void(const backend::GetPlayerProfileResult&)>;

    /// Both links get their request tags. `revision` has no meaning to this backend; `generateEvent` asks for a
    /// player event.
    /// `onFailure` runs after a refused or failed request has been routed.
    static void SendFriendRequest(const std::string& friendId, ResultCallback onSuccess = {},
                                  std::optional<int> revision = {}, bool generateEvent = false,
                                  std::function<void()> onFailure = {});
    static void AcceptFriendRequest(const std::string& friendId, ResultCallback onSuccess = {},
                                    std::optional<int> revision = {}, bool generateEvent = false);
    /// Also withdraws a request the player sent.
    static void RejectFriendRequest(const std::string& friendId, ResultCallback onSuccess = {},
                                    std::optional<int> revision = {}, bool generateEvent = false);
    static void AddFriend(const std::string& friendId, ResultCallback onSuccess = {}, std::optional<int> revision = {},
                          bool generateEvent = false);
    static void RemoveFriend(const std::string& friendId, ResultCallback onSuccess = {},
                             std::optional<int> revision = {}, bool generateEvent = false);

    /// The cached list, filtered into a new list; fetches first when stale, waits when a fetch runs, and answers
    /// at once when fresh.
    static void GetFriends(ListCallback onFetch) { GetFriends(FriendFetch::All, std::move(onFetch)); }
    static void GetFriends(FriendFetch fetchType, ListCallback onFetch);
    /// Always a fresh list (or the one being fetched). After a failed fetch nobody waits any more and the next
    /// request fetches again.
    static void FetchFriends(FriendFetch fetchType, ListCallback onFetch);
    /// Players near the player on `statisticName`, minus the player, the given friends and rows `onSimilar` refuses.
    static void GetSearchList(const std::vector<FriendInfo>& friends,
                              std::function<bool(const PlayerLeaderboardEntry&)> onSimilar,
                              std::function<void(std::vector<PlayerLeaderboardEntry>)> OnResult, int maxResultsCount,
                              const std::string& statisticName);
    /// Only `onAccountNotFound` runs when no account has that name.
    static void FindProfileViaName(const std::string& name, ProfileCallback onSuccess,
                                   std::function<void()> onAccountNotFound);
    static void FindProfile(const std::string& playerId, ProfileCallback onSuccess);
    /// The first link of the fresh, filtered list with that player, or none.
    static void FindFriend(FriendFetch fetchType, const std::string& friendId,
                           std::function<void(std::optional<FriendInfo>)> onMatch);

    static bool ExceedsCacheDuration(double seconds);
    static bool IsInitialized();
    static bool ShouldRefresh();
    static bool IsFetching();
    /// Raised after every successful list fetch; starts with an empty handler.
    static engine::Event<>& OnFriendsUpdated();
};

} // namespace Brelvik::Social::Friends
