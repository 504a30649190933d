/*
 * Turns the backend's calendar answer into day entries, master ids for art loading, and tests of
 * what was granted. DailyRewardDays is the main path: it names each day's item through
 * DailyRewardMasterId and sets its status through CheckStatus. DailyRewardMasterIds names preview
 * entries the same way, so a day's art is listed under the id its cell carries. No state is kept
 * here, and only Clear changes its argument.
 */
#include "game/live/daily/daily_reward_data.h"

#include "game/backend/cloud_inventory_controller.h"
#include "game/data/save/saveable_instanced_data.h"

DailyRewardStatus DailyRewardData::CheckStatus(int currentDayIndex, int compareIndex)
{
    if (compareIndex < currentDayIndex)
        return DailyRewardStatus::Claimed;
    if (compareIndex == currentDayIndex)
        return DailyRewardStatus::Current;
    return DailyRewardStatus::Available;
}

namespace DailyRewardExtensions {

bool HasItems(const Bundle& bundle)
{
    return !bundle.Items.empty();
}

bool HasCurrencies(const Bundle& bundle)
{
    return !bundle.Currencies.empty();
}

bool HasExperience(const Bundle& bundle)
{
    return bundle.Experience > 0;
}

bool HasLevelRewards(const Bundle& bundle)
{
    return bundle.LevelRewards != nullptr;
}

bool HasRewards(const RewardUtility::Models::DailyRewardData& track)
{
    const auto& rewards = track.Rewards;
    return HasItems(rewards) || HasCurrencies(rewards) || HasExperience(rewards) || HasLevelRewards(rewards);
}

void Clear(Bundle& bundle)
{
    // LevelRewards links one bundle to the next, so the loop reaches every depth without
    // recursion.
    for (Bundle* current = &bundle; current != nullptr; current = current->LevelRewards.get()) {
        current->Items.clear();
        current->Currencies.clear();
        current->Experience = 0;
    }
}

} // namespace DailyRewardExtensions

std::string DailyRewardMasterId(const std::string& itemId)
{
    auto name = CloudInventoryController::KeyToVirtualCurrencyChecker(itemId);
    // A single space is the checker's answer for an entry that is no currency code; the entry is
    // then used as the master id.
    return name == " " ? itemId : name;
}

std::optional<std::vector<DailyRewardData>> DailyRewardDays(const RewardUtility::Models::DailyRewardData& track)
{
    if (track.Event.IsEventOver)
        return std::nullopt;
    std::vector<DailyRewardData> days;
    int i = 0;
    for (const auto& [day, items] : track.Preview) {
        if (items.empty()) {
            // A day without items gets no entry but still uses up an index, so later days keep
            // their number: with the second day empty, the indexes run 0, 2, 3.
            ++i;
            continue;
        }
        const auto masterId = DailyRewardMasterId(items.front().ItemId);
        DailyRewardData data;
        data.saveableData = SaveableInstancedData::NewSaveableInstancedData(masterId, "", {items.front().Qty});
        data.dayIndex = i;
        // Index counts from 1 and i from 0: with Index 3, days 0 and 1 are Claimed, 2 is Current
        // and 3 onwards are Available.
        data.status = DailyRewardData::CheckStatus(track.Index - 1, i);
        days.push_back(std::move(data));
        ++i;
    }
    return days;
}

std::vector<std::string> DailyRewardMasterIds(const RewardUtility::Models::Response::RetrieveDailyReward& answer)
{
    std::vector<std::string> ids;
    for (const auto* track : {&answer.DR7, &answer.DR28}) {
        for (const auto& [day, items] : track->Preview)
            if (!items.empty())
                ids.push_back(DailyRewardMasterId(items.front().ItemId));
        for (const auto& item : track->Rewards.Items)
            ids.push_back(item.InstanceData.ItemId);
        for (const auto& [code, amount] : track->Rewards.Currencies)
            ids.push_back(CloudInventoryController::KeyToVirtualCurrencyChecker(code));
    }
    return ids;
}
