/*
 * Sells an item through the backend and mirrors the paid amounts in the local account. One `fail`
 * handler, which closes the wait box and shows the message, serves both a refused call and an
 * unreadable answer.
 */
#include "game/heroes/viewer/item_sale.h"

#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/heroes/viewer/requirement_panel.h"

#include <utility>
#include <vector>

void SellItemOnBackend(const std::string& instanceId, std::function<void()> onSold, int qty)
{
    auto& loading = MessageBoxPopup::CreateLoading("Loading", "Validating item.");
    loading.Show();
    // The answer arrives later, so the callbacks hold the box by a checked handle and hide it only
    // while it still exists.
    auto box = engine::Ref<MessageBoxPopup>(&loading);
    auto fail = [box](const std::string& message) {
        if (box)
            box->Hide();
        MessageBoxPopup::CreateOk("Notice", message, "Ok").Show();
    };
    HalvernCore::CloudInventoryUtility::CloudInventoryUtility::Sell(
        instanceId, qty,
        [box, fail, onSold = std::move(onSold)](const std::map<std::string, std::string>& paid) {
            // Bad amounts are a failed call: nothing is taken or paid locally.
            std::vector<std::pair<std::string, int>> amounts;
            // Every amount is parsed before the first one is credited: with "50" and then "x", the
            // 50 is not paid out either.
            for (const auto& [code, text] : paid) {
                const auto value = ParseCount(text);
                if (!value) {
                    fail("The server's answer could not be read.");
                    return;
                }
                amounts.emplace_back(code, *value);
            }
            if (box)
                box->Hide();
            auto& account = RPGGameData::Instance().AccountData();
            for (const auto& [code, value] : amounts)
                account.AddVirtualCurrency(CloudInventoryController::KeyToVirtualCurrencyChecker(code), value, false);
            // Runs after the earnings are credited and before the save, so that one save covers
            // both the payment and the removed item.
            if (onSold)
                onSold();
            RPGGameData::Instance().Save();
        },
        [fail](const backend::BackendError& error) { fail(error.message); });
}
