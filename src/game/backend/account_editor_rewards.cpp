/*
 * Asks the reward service to grant a campaign bundle and adds what it answers to the local
 * account. Nothing changes when the call is made; the callback does the work once a result
 * arrives, sorting items by class first and then converting currencies.
 */
#include "game/backend/reward_utility.h"
#include "game/backend/virtual_currency_codes.h"
#include "game/data/save/account_data.h"
#include "game/data/save/account_data_editor.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"

#include <memory>
#include <spdlog/spdlog.h>
#include <string>

// The account editor's one developer action that goes through the service: it lives beside the reward
// utility so that the account's own folder needs nothing of the backend.

void AccountDataEditor::AddCampaignReward(const std::string& bundleId)
{
    // The account outlives the asset's callers; the answer applies to it whenever it arrives.
    std::shared_ptr<AccountData> account = accountData;
    // The callback captures the shared account pointer and nothing of the editor, so it does not
    // need the editor to exist when it runs.
    RewardUtility::RewardUtility::GrantReward(
        bundleId, RewardUtility::RewardType::Campaign,
        [account](const RewardUtility::Models::Response::AddBundle& result) {
            for (const auto& item : result.Items) {
                const auto& data = item.InstanceData;
                // The class decides how an item is stored: a consumable adds to a resource by
                // count, while a character or gadget becomes a new inventory object. Each carries
                // the instance id from the answer. An item of another class adds nothing.
                if (data.ItemClass == "consumable") {
                    spdlog::info("material: {}  RandomIndex: {} ", data.ItemId, item.RandomIndex);
                    account->AddResource(data.ItemId, data.ItemInstanceId, data.UsesIncrementedBy, false);
                } else if (data.ItemClass == "character") {
                    spdlog::info("character: {}  RandomIndex: {} ", data.ItemId, item.RandomIndex);
                    account->AddCharacterToInventory(
                        std::make_shared<SaveableCharacterData>(data.ItemId, 0, 1, 0, data.ItemInstanceId), false);
                } else if (data.ItemClass == "gadget") {
                    spdlog::info("gadget: {}  RandomIndex: {} ", data.ItemId, item.RandomIndex);
                    account->AddEquipableToInventory(
                        std::make_shared<SaveableEquipableData>(data.ItemId, 0, data.ItemInstanceId), false);
                }
            }
            for (const auto& [code, amount] : result.Currencies) {
                auto masterId = backend::KeyToVirtualCurrencyChecker(code);
                // The answer names currencies by code, while the account wants the master id. A
                // code with no match is skipped on its own, and the remaining currencies are still
                // added.
                if (!masterId) {
                    spdlog::warn("Campaign reward names an unknown currency code {}", code);
                    continue;
                }
                spdlog::info("Currencies: {} : {}", *masterId, amount);
                account->AddVirtualCurrency(*masterId, amount, false);
            }
            spdlog::info("Experience: {}", result.Experience);
        },
        {});
}
