#pragma once

#include "game/backend/backend_client.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/text_map.h"
#include "protocol/functions/backend.h"
#include "protocol/functions/live.h"
#include "protocol/record.h"

#include <boost/describe/enum.hpp>
#include <boost/json/value.hpp>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace RewardUtility {

/// Where a reward comes from; it travels by name.
enum class RewardType { Campaign = 0, RewardHub = 1, DailyMissions = 2, BlitzRaid = 3, FriendshipQuest = 4 };
BOOST_DESCRIBE_ENUM(RewardType, Campaign, RewardHub, DailyMissions, BlitzRaid, FriendshipQuest)

std::string RewardTypeName(RewardType type);

} // namespace RewardUtility

namespace RewardUtility::Models::Response {

/// One granted or previewed item and the entry of its random table that was drawn.
struct BundleData {
    HalvernCore::Models::Response::ItemInstanceData InstanceData;
    int RandomIndex = 0;
};

/// A granted reward. `LevelRewards` holds what the player-level rises of this grant paid, when there were any.
struct AddBundle {
    std::vector<BundleData> Items;
    /// Currency code ("GM", "GO", ...) to the amount granted.
    std::map<std::string, int> Currencies;
    int Experience = 0;
    std::shared_ptr<AddBundle> LevelRewards;

    static AddBundle From(const tavorin::protocol::functions::GrantedBundle& granted);
    static AddBundle From(const tavorin::protocol::functions::LevelRewardBundle& granted);
};

/// What a reward will grant; nothing is granted yet.
struct PreviewReward {
    std::vector<BundleData> Items;
    std::map<std::string, int> Currencies;
    int Experience = 0;
    std::vector<std::string> LevelRewards;

    static PreviewReward From(const tavorin::protocol::functions::PreviewRewardResult& preview);
};

} // namespace RewardUtility::Models::Response

namespace RewardUtility::Models {

struct PreviewData {
    std::string ItemId; ///< an item id or a currency code
    int Qty = 0;
};

struct EventDurationData {
    std::string StartTime;
    std::string EndTime;
    bool IsEventOver = false;
};

/// One login calendar.
struct DailyRewardData {
    /// Calendar day to its rewards, in calendar order; the screens show the first of each day.
    std::vector<std::pair<std::string, std::vector<PreviewData>>> Preview;
    /// What this check granted; empty when nothing was.
    Response::AddBundle Rewards;
    /// The current day, from 1.
    int Index = 0;
    /// Set only when this check granted a new day's reward.
    bool Flag = false;
    EventDurationData Event;
};

} // namespace RewardUtility::Models

namespace RewardUtility::Models::Response {

struct RetrieveDailyReward {
    DailyRewardData DR7;
    DailyRewardData DR28;

    static RetrieveDailyReward
    From(const tavorin::protocol::OrderedMap<tavorin::protocol::functions::CalendarCheck>& calendars);
};

/// The backend's record of one currency change.
struct ModifyUserVirtualCurrencyResult {
    std::string PlayerId;
    std::string VirtualCurrency;
    int BalanceChange = 0;
    int Balance = 0;

    static ModifyUserVirtualCurrencyResult From(const tavorin::protocol::functions::PlayerCurrencyChange& change);
};

} // namespace RewardUtility::Models::Response

namespace RewardUtility {

/// The client of the reward server functions. The server decides every reward; callers apply the answers.
/// Only ClaimCodexReward tests the login first.
class RewardUtility {
public:
    using ErrorCallback = std::function<void(const backend::BackendError&)>;
    using BundleCallback = std::function<void(const Models::Response::AddBundle&)>;
    using CurrencyCallback = std::function<void(const Models::Response::ModifyUserVirtualCurrencyResult&)>;

    /// Rolls and grants the bundle. A failed call goes to the backend error hook, then to OnError when given;
    /// an answer without a result calls nothing.
    static void GrantReward(const std::string& itemId, RewardType rewardType, BundleCallback OnResult,
                            ErrorCallback OnError);
    static void GrantReward(RewardType rewardType, BundleCallback OnResult);
    /// Asks for the reward the next grant will pay and has the server remember it.
    static void PreviewReward(const std::string& itemId, RewardType rewardType,
                              std::function<void(const Models::Response::PreviewReward&)> OnResult);
    static void PreviewReward(RewardType rewardType,
                              std::function<void(const Models::Response::PreviewReward&)> OnResult);
    /// Grants the last preview. No result is an empty reward: OnEmpty("null"). A script error or failed call
    /// reaches OnError only when it is given.
    static void GrantPreviewReward(RewardType rewardType, BundleCallback OnResult,
                                   std::function<void(const std::string&)> OnEmpty, ErrorCallback OnError);
    static void CheckDailyRewards(std::function<void(const Models::Response::RetrieveDailyReward&)> OnResult,
                                  ErrorCallback OnFail);
    /// No result means the region's requirements are unmet: error 1071 to the hook and OnFail.
    static void CheckRegionReward(const std::string& regionIdKey, BundleCallback OnResult, ErrorCallback OnFail);
    /// No result means too few gems: error 1071 to the hook and OnFail.
    static void CheckRevive(CurrencyCallback OnResult, ErrorCallback OnFail);
    /// Refusals come as "Error" log lines, one OnFail each; a failed call is only routed.
    static void ClaimCodexReward(const std::string& itemId, int tier, CurrencyCallback OnSuccess, ErrorCallback OnFail);
};

} // namespace RewardUtility
