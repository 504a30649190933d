/*
 * Shows and hands out the reward hub's drawn reward. PreviewReward turns the backend's answer into
 * plain name and count entries for the caller and leaves the account alone; GrantHubReward asks
 * for the grant of that preview and writes the granted items and currencies into the account on
 * the device. Both sort items by class into consumables, characters and gear, and pass over an
 * item of another class. The class keeps no state of its own, so the two calls are tied together
 * by the reward type that both hand to the reward utility.
 */
#include "game/live/events/ad_reward_editor.h"

#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/reward_utility.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::RewardsHub {

namespace {

// Gives a name to the false that GrantHubReward passes as the last argument of its account calls.
constexpr bool noCloudSave = false;

bool IsGear(const std::string& itemClass)
{
    // The catalog names gear by its kind; older bundles call all of it gadgets.
    return itemClass == "gadget" || itemClass == "weapon" || itemClass == "accessory";
}

} // namespace

// Delivers one list, items first and currencies after them, and calls back even when that list is
// empty. The callback is moved into the reply handler, which thereby owns it for as long as it
// waits.
void AdRewardEditor::PreviewReward(std::function<void(const std::vector<RewardItem>&)> callback)
{
    RewardUtility::RewardUtility::PreviewReward(
        RewardUtility::RewardType::RewardHub, [callback = std::move(callback)](const auto& preview) {
            spdlog::info("Rewards: {}", preview.Items.size());
            spdlog::info("Results: {}", preview.Currencies.size());
            std::vector<RewardItem> items;
            for (const auto& entry : preview.Items) {
                const auto& item = entry.InstanceData;
                if (item.ItemClass == "consumable") {
                    spdlog::info("material: {}  RandomIndex: {} ", item.ItemId, entry.RandomIndex);
                    items.push_back({item.ItemId, item.UsesIncrementedBy});
                } else if (item.ItemClass == "character") {
                    spdlog::info("character: {}  RandomIndex: {} ", item.ItemId, entry.RandomIndex);
                    // Characters and gear go out with a count of 0, as single pieces without an
                    // amount; a consumable brings its UsesIncrementedBy.
                    items.push_back({item.ItemId, 0});
                } else if (IsGear(item.ItemClass)) {
                    spdlog::info("gadget: {}  RandomIndex: {} ", item.ItemId, entry.RandomIndex);
                    items.push_back({item.ItemId, 0});
                }
            }
            for (const auto& [code, amount] : preview.Currencies) {
                const std::string master = CloudInventoryController::KeyToVirtualCurrencyChecker(code);
                spdlog::info("Currencies: {} : {}", master, amount);
                const RPGObjectData* currency = MasterIDManager::GetObject(master);
                // Unlike items, which go out by id, a currency goes out by its display name, or by
                // its master name when no definition is found. A receiver that looks entries up by
                // id has to tell the two apart.
                items.push_back({currency ? currency->displayName() : master, amount});
            }
            if (callback)
                callback(items);
        });
}

// The account changes only in the success handler, so a failed grant leaves the values on the
// device as they were.
void AdRewardEditor::GrantHubReward()
{
    RewardUtility::RewardUtility::GrantPreviewReward(
        RewardUtility::RewardType::RewardHub,
        [](const RewardUtility::Models::Response::AddBundle& granted) {
            auto& account = RPGGameData::Instance().AccountData();
            for (const auto& entry : granted.Items) {
                const auto& item = entry.InstanceData;
                if (item.ItemClass == "consumable") {
                    spdlog::info("material: {}  RandomIndex: {} ", item.ItemId, entry.RandomIndex);
                    account.AddResource(item.ItemId, item.ItemInstanceId, 1, noCloudSave);
                } else if (item.ItemClass == "character") {
                    spdlog::info("character: {}  RandomIndex: {} ", item.ItemId, entry.RandomIndex);
                    account.inventorySaveData.AddNewSaveableCharacter(item.ItemId, 0, 1, 0, item.ItemInstanceId,
                                                                      noCloudSave);
                } else if (IsGear(item.ItemClass)) {
                    spdlog::info("gadget: {}  RandomIndex: {} ", item.ItemId, entry.RandomIndex);
                    account.inventorySaveData.AddNewSaveableEquipable(item.ItemId, 0, item.ItemInstanceId, noCloudSave);
                }
            }
            for (const auto& [code, amount] : granted.Currencies) {
                const std::string master = CloudInventoryController::KeyToVirtualCurrencyChecker(code);
                spdlog::info("Currencies: {} : {}", master, amount);
                account.AddVirtualCurrency(master, amount, noCloudSave);
            }
            spdlog::info("Experience: {}", granted.Experience);
            // Runs after the loops, so one redraw covers all new balances. Without a header the
            // account has still been updated.
            if (auto* header = CurrencyDisplayGroup::Instance())
                header->UpdateCurrencyDisplays();
        },
        [](const std::string& empty) { spdlog::info("{}", empty); }, {});
}

} // namespace Brelvik::Tavorin::RewardsHub
