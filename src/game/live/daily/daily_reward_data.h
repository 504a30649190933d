#pragma once

#include "game/backend/reward_utility.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class SaveableInstancedData;

/// How a calendar day stands: still to come, today's, or claimed.
enum class DailyRewardStatus { Available = 0, Current = 1, Claimed = 2 };

/// One day cell's content: the day's item as a record, its status and its index from 0.
class DailyRewardData {
public:
    std::shared_ptr<SaveableInstancedData> saveableData;
    DailyRewardStatus status = DailyRewardStatus::Available;
    int dayIndex = 0;

    /// Claimed before the current day, Current on it, Available after it.
    static DailyRewardStatus CheckStatus(int currentDayIndex, int compareIndex);
};

/// Tests and clearing of what a calendar check granted.
namespace DailyRewardExtensions {
using Bundle = RewardUtility::Models::Response::AddBundle;
bool HasItems(const Bundle& bundle);
bool HasCurrencies(const Bundle& bundle);
bool HasExperience(const Bundle& bundle);
bool HasLevelRewards(const Bundle& bundle);
/// Any of the four for the track's granted bundle.
bool HasRewards(const RewardUtility::Models::DailyRewardData& track);
/// Empties the bundle and each nested one (their links stay).
void Clear(Bundle& bundle);
} // namespace DailyRewardExtensions

/// The master id a calendar entry names: a currency code's master name, else the entry itself.
std::string DailyRewardMasterId(const std::string& itemId);
/// The track's days from its preview, the first item of each day; none when the track's event is over.
std::optional<std::vector<DailyRewardData>> DailyRewardDays(const RewardUtility::Models::DailyRewardData& track);
/// The master ids whose art a check's screens show: per track, each day's first item, each granted item, each
/// granted currency; 7 days first. Repeats stay.
std::vector<std::string> DailyRewardMasterIds(const RewardUtility::Models::Response::RetrieveDailyReward& answer);
