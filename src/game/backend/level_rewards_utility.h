#pragma once

#include "game/backend/backend_client.h"
#include "game/backend/cloud_inventory_utility.h"
#include "protocol/functions/world_map.h"

#include <boost/json/value.hpp>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Feature::LevelRewards::Models::Result {

struct LevelRewardItem {
    std::string ItemId; ///< the reward container's catalog id
    bool IsGranted = false;
    bool IsClaimed = false;
};

/// One entry of the track: unlocked at player level `Requirement`, with a free and a premium reward.
struct LevelRewardContainer {
    LevelRewardItem NormalItem;
    LevelRewardItem PremiumItem;
    int Requirement = 0;
};

struct FetchLevelRewards {
    std::vector<LevelRewardContainer> Rewards;
    bool IsPremium = false;

    static FetchLevelRewards From(const tavorin::protocol::functions::LevelRewardTrack& track);
};

/// The backend's record of an opened container.
struct UnlockContainerItemResult {
    std::vector<HalvernCore::Models::Response::ItemInstanceData> GrantedItems;
    std::string UnlockedItemInstanceId;
    std::string UnlockedWithItemInstanceId;
    std::map<std::string, int> VirtualCurrency;

    static UnlockContainerItemResult FromJson(const boost::json::value& value);
};

} // namespace Feature::LevelRewards::Models::Result

namespace Feature::LevelRewards {

/// The client of the level-rewards track. Logged out, each operation logs the warning and does nothing.
/// Refusals ("Error" log lines) reach OnFail as error 1071; failed calls are only routed to the network handling.
class LevelRewardsUtility {
public:
    using FailCallback = std::function<void(const backend::BackendError&)>;

    static void FetchLevelRewards(std::function<void(const Models::Result::FetchLevelRewards&)> OnSuccess,
                                  FailCallback OnFail);
    /// Opens a granted reward container.
    static void ClaimLevelRewards(const std::string& itemInstanceId, const std::string& itemId,
                                  std::function<void(const Models::Result::UnlockContainerItemResult&)> OnSuccess,
                                  FailCallback OnFail);
    /// Unlocks the premium row once its item has been bought; answers the track.
    static void PurchaseLevelRewards(std::function<void(const Models::Result::FetchLevelRewards&)> OnSuccess,
                                     FailCallback OnFail);
};

} // namespace Feature::LevelRewards
