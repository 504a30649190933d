/*
 * Sells extra inventory slots of one kind and hides its own node once the account's limit has
 * reached the hard limit. The hard limits come from an asynchronous fetch and are compared with
 * the limit in the save data. A tap leads through a yes/no box to Purchase and on to the store,
 * whose answer ends in one of the two OnPurchaseRequest methods. A success hands on the new limits
 * and then fetches the hard limits again, so the button can vanish after the last possible
 * expansion.
 */
#include "game/heroes/expand_inventory_slot_button.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/error_text.h"
#include "game/backend/inventory_methods.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/store/playfab_store.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/json/object.hpp>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin {

void ExpandInventorySlotButton::Awake()
{
    _button = Node().Get<engine::ui::Button>();
    if (_button)
        _button->onClick.Add(this, &ExpandInventorySlotButton::RequestExpandInventory);
}

void ExpandInventorySlotButton::OnDestroy()
{
    // The reference may be empty here, either because Awake found no button or because the button
    // went first.
    if (_button)
        _button->onClick.Remove(this, &ExpandInventorySlotButton::RequestExpandInventory);
}

const char* ExpandInventorySlotButton::TypeName() const
{
    // The second argument is the text returned for a value without a described name.
    return boost::describe::enum_to_string(_assignedLimitType, "Material");
}

int ExpandInventorySlotButton::CurrentLimit() const
{
    const auto& inventory = RPGGameData::Instance().AccountData().inventorySaveData;
    switch (_assignedLimitType) {
    case LimitType::Material:
        return inventory.ownedMaterials.instanceLimit;
    case LimitType::Gear:
        return inventory.ownedEquipables.instanceLimit;
    case LimitType::Character:
        // Characters share the final return with any value outside the enum, so some limit is
        // always returned.
        break;
    }
    return inventory.ownedCharacters.instanceLimit;
}

void ExpandInventorySlotButton::UpdateButtonStatus()
{
    const engine::Ref<ExpandInventorySlotButton> self(this);
    InventoryMethods::FetchInventoryHardLimit(
        [self](const HardLimit& limit) {
            // The reply can arrive after the component is gone; the reference then tests false and
            // the reply is dropped.
            if (self)
                self->OnHardLimitFetchSuccess(limit);
        },
        [self](const backend::BackendError& error) {
            if (self)
                self->OnHardLimitFetchFailed(error);
        });
}

void ExpandInventorySlotButton::OnHardLimitFetchSuccess(const HardLimit& hardLimit)
{
    const int hard = _assignedLimitType == LimitType::Material ? hardLimit.Material
                     : _assignedLimitType == LimitType::Gear   ? hardLimit.Gear
                                                               : hardLimit.Character;
    // A limit of 90 under a hard limit of 100 shows the button; 100 under 100 hides it, since the
    // comparison is strict.
    Node().SetActive(CurrentLimit() < hard);
}

void ExpandInventorySlotButton::OnHardLimitFetchFailed(const backend::BackendError&)
{
    // Without an answer the node stays shown or hidden as it was.
    spdlog::info("Failed to fetch hard limit");
}

void ExpandInventorySlotButton::RequestExpandInventory()
{
    const engine::Ref<ExpandInventorySlotButton> self(this);
    MessageBoxPopup::CreateYesNo("Expand Inventory",
                                 std::string("Would you like to expand your ") + TypeName() + " limit for 10 gems?",
                                 "Yes", "No")
        .AddCallbacks({},
                      [self](MessageBoxPopup::ButtonType answer) {
                          // The box can outlast the button, so a late yes buys nothing once the
                          // button is gone.
                          if (self && answer == MessageBoxPopup::ButtonType::Yes_Ok)
                              self->Purchase();
                      },
                      {})
        .Show();
}

void ExpandInventorySlotButton::Purchase()
{
    spdlog::info("Attemping to purchase inventory expansion");
    const engine::Ref<ExpandInventorySlotButton> self(this);
    // The answer changes the account whether or not the button is still there.
    const auto type = _assignedLimitType;
    HalvernCore::HVPlayFab::PlayFabStore::PurchaseInventorySlot(
        type,
        [self](const HalvernCore::Models::Response::ItemInstanceData& item) {
            // With the button gone, the result box, the material sync and the new fetch are left
            // out, but the limits are still handed on under the same two keys as in
            // OnPurchaseRequestSuccess.
            if (self)
                self->OnPurchaseRequestSuccess(item);
            else
                CloudInventoryController::AssignLimits(
                    boost::json::object{{"ItemId", item.ItemId}, {"RemainingUses", item.RemainingUses}});
        },
        [self](const backend::BackendError& error) {
            if (self)
                self->OnPurchaseRequestFailed(error);
        });
    LoadingPopup();
}

void ExpandInventorySlotButton::LoadingPopup()
{
    loading.Show();
}

void ExpandInventorySlotButton::HideLoading()
{
    loading.Hide();
}

void ExpandInventorySlotButton::OnPurchaseRequestSuccess(const HalvernCore::Models::Response::ItemInstanceData& item)
{
    HideLoading();
    spdlog::info("Inventory slot expansion request for {} success.", TypeName());
    // A count of 5 for gear reads "purchased 5 Gear Slots"; zero or less leaves the number out.
    const std::string added = item.UsesIncrementedBy > 0 ? std::to_string(item.UsesIncrementedBy) : std::string();
    MessageBoxPopup::CreateOk("Purchase Successful",
                              "You have successfully purchased " + added + " " + TypeName() + " Slots", "Ok")
        .Show();
    // This comes before UpdateButtonStatus, whose reply compares CurrentLimit with the hard limit
    // and so needs the limits after the purchase.
    CloudInventoryController::AssignLimits(
        boost::json::object{{"ItemId", item.ItemId}, {"RemainingUses", item.RemainingUses}});
    InventoryMethods::SyncMaterials({});
    UpdateButtonStatus();
}

void ExpandInventorySlotButton::OnPurchaseRequestFailed(const backend::BackendError& error)
{
    spdlog::info("Inventory slot expansion request for {} failed.", TypeName());
    backend::ShowErrorBox("Error", error, "Back");
    HideLoading();
}

} // namespace Brelvik::Tavorin
