#pragma once

#include "engine/time/date_time.h"
#include "game/backend/backend_client.h"
#include "game/backend/network_methods.h"
#include "game/social/friend_extensions.h"
#include "protocol/calls/shared_groups.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Brelvik::Social::Friends::Raid {

/// One milestone of a friend raid: the score that reaches it and the catalog item it pays. `iconKey` travels to
/// the backend and is not read here.
struct RaidReward {
    static constexpr const char* KEY = "Rewards";

    std::int32_t targetScore = 0;
    std::string rewardId;
    std::string iconKey;

    bool operator==(const RaidReward&) const = default;
};
BOOST_DESCRIBE_STRUCT(RaidReward, (), (targetScore, rewardId, iconKey))

/// The points one raid battle adds.
struct RaidResult {
    std::int32_t amount = 1;
};

/// A raid's shared group as read: its entries and members.
using RaidGroup = tavorin::protocol::calls::GetSharedGroupDataResult;

/// The friend raids on the backend. A raid lives in the shared group of its creator's id ("Rewards" and one
/// contribution per participant) and in three of the creator's statistics (packed data, expiry halves). Every
/// answer arrives later on the main thread; a failed request is routed and reaches only `onError`, when given.
class FriendsRaidAPI {
public:
    static constexpr const char* KEY = "FriendRaid";
    static constexpr const char* KEY_TIME_0 = "FriendRaidTime0";
    static constexpr const char* KEY_TIME_1 = "FriendRaidTime1";
    static constexpr std::int64_t durationHours = 3;

    using ResultCallback = std::function<void(const backend::ExecuteFunctionResult&)>;
    using ErrorCallback = std::function<void()>;
    using GroupCallback = std::function<void(const RaidGroup&)>;
    using SelfCallback = std::function<void(const RaidGroup&, const std::vector<StatisticValue>&)>;
    using FriendsCallback = std::function<void(std::vector<FriendInfo>)>;

    /// Opens the player's raid for `friends` with the short raid data 1, expiring three hours from server time.
    static void OpenRaid(const std::vector<FriendInfo>& friends, const std::vector<RaidReward>& rewards,
                         ResultCallback onSuccess, ErrorCallback onError = {});
    static void OpenRaid(const std::vector<FriendInfo>& friends, const std::vector<RaidReward>& rewards,
                         std::int32_t raidData, ResultCallback onSuccess, ErrorCallback onError = {});
    static void EnterRaid(const std::string& sharedGroupId, ResultCallback onSuccess, ErrorCallback onError = {});
    static void ExitRaid(const std::string& sharedGroupId, RaidResult raidResult, ResultCallback onSuccess,
                         ErrorCallback onError = {});
    static void CloseRaid(const std::string& sharedGroupId, ResultCallback onSuccess, ErrorCallback onError = {});
    /// Closes the player's own raid.
    static void CloseRaid(ResultCallback onSuccess, ErrorCallback onError = {});
    static void FlagInvalidRaid(const std::string& sharedGroupId, std::function<void()> onSuccess,
                                ErrorCallback onError = {});

    /// The raid group with its members. `onError` also hears the backend's error, which tells a quest the player
    /// was not invited to (ContainerNotOwned) from a lost connection.
    static void FetchRaidStatus(const std::string& sharedGroupId, GroupCallback onFetch,
                                std::function<void(const backend::BackendError&)> onError = {});
    /// The own group, then the own "FriendRaid", "FriendRaidTime0" and "FriendRaidTime1", one after the other.
    static void FetchSelfRaid(SelfCallback onFetch, ErrorCallback onError = {});
    /// The accepted friends (cached list) whose raid is open under `bitSizes`, in list order.
    static void FetchRaidingFriends(std::vector<int> bitSizes, FriendsCallback onFetch);
    static void FetchRaidingFriends(std::span<const int> bitSizes, const std::vector<FriendInfo>& friends,
                                    FriendsCallback onFetch);

    /// The tick count of server time plus three hours, split into its low and high halves.
    static std::pair<std::int32_t, std::int32_t> ExpiryHalves(const engine::DateTime& serverTime);
    /// The tick count of two halves, each taken as unsigned.
    static std::int64_t JoinHalves(std::int32_t low, std::int32_t high);
};

/// Reading raid data. Without bit sizes the whole 32-bit value is one field, open when it is 1.
class FriendsRaidExtensions {
public:
    static bool IsRaiding(const FriendInfo& friendInfo, std::span<const int> bitSizes = {});
    /// A friend's profile statistics: the first one named "FriendRaid" decides.
    static bool IsRaiding(const std::vector<StatisticModel>& statistics, std::span<const int> bitSizes = {});
    /// The own statistics read: only the first entry is looked at.
    static bool IsRaiding(const std::vector<StatisticValue>& statistics, std::span<const int> bitSizes = {});
    static std::vector<FriendInfo> FriendsRaiding(const std::vector<FriendInfo>& friends,
                                                  std::span<const int> bitSizes = {});

    /// The milestones sorted by target (stable); none when the entry is missing or unreadable.
    static std::optional<std::vector<RaidReward>> GetRewards(const RaidGroup& group);
    /// The sum of every entry but "Rewards"; none when one of them is not a decimal integer.
    static std::optional<std::int32_t> GetCurrentScore(const RaidGroup& group);
    /// The last milestone's target; 0 without milestones.
    static std::int32_t GetGoal(const std::vector<RaidReward>& rewards);
    static bool CollectedAll(const std::vector<RaidReward>& rewards, std::int32_t currentScore);

private:
    static bool OpenFlag(std::int32_t value, std::span<const int> bitSizes);
};

} // namespace Brelvik::Social::Friends::Raid
