/*
 * Lists the items of each shown store as buy buttons and carries a purchase from the click to the
 * closing popup. A click passes through CheckStoreType and ShowConfirmationPopup, then goes to
 * ShopPurchase, or straight to PlayFabStore for a limited free pack. The outcome comes back
 * through the store and gacha events, which are heard only while the panel is enabled. Success
 * handlers write what was bought to the shared account data and reset the panel; failure handlers
 * end in FailedPurchasePopup. Callbacks that need the panel later hold a Ref to it and item ids,
 * and look the item up again.
 */
#include "game/store/training_center_handler.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/backend/granted_item_records.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/network_methods.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/store/buy_button_offer.h"
#include "game/store/display_info.h"
#include "game/store/gacha_manager.h"
#include "game/store/item_info.h"
#include "game/store/playfab_store.h"
#include "game/store/server_purchase_results.h"
#include "game/store/shop_controller.h"
#include "game/store/shop_handler.h"
#include "game/store/shop_purchase.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {

using HalvernCore::HVPlayFab::CatalogItem;
using HalvernCore::HVPlayFab::GachaManager;
using HalvernCore::HVPlayFab::ItemClass;
using HalvernCore::HVPlayFab::PlayFabStore;
using HalvernCore::HVPlayFab::StoreClassType;
using HalvernCore::HVPlayFab::StoreDef;
using HalvernCore::Models::Request::PurchaseLimitType;
using HalvernCore::Models::Request::PurchaseType;

engine::Static<engine::Ref<TrainingCenterHandler>> s_Instance;

} // namespace

engine::Ref<TrainingCenterHandler> TrainingCenterHandler::Instance()
{
    return s_Instance.Get();
}

void TrainingCenterHandler::Awake()
{
    s_Instance.Get() = engine::Ref<TrainingCenterHandler>(this);
}

void TrainingCenterHandler::Start()
{
    GetItem();
}

void TrainingCenterHandler::OnEnable()
{
    StorePanel::OnEnable();
    // Each Add here is matched by a Remove of the same method in OnDisable. Keep the two lists in
    // step: a handler missing there would go on reacting to purchases while the panel is disabled,
    // and would be added a second time on the next enable.
    PlayFabStore::OnIAPPurchaseSuccess().Add(this, &TrainingCenterHandler::OnIAPPurchaseSuccess);
    PlayFabStore::OnVCPurchaseSuccess().Add(this, &TrainingCenterHandler::OnVCPurchaseSuccess);
    PlayFabStore::OnIAPPurchaseFailed().Add(this, &TrainingCenterHandler::OnIAPPurchaseFailed);
    PlayFabStore::OnVCPurchaseFail().Add(this, &TrainingCenterHandler::VCFailedPurchase);
    PlayFabStore::OnIAPPurchaseValidationError().Add(this, &TrainingCenterHandler::AccountValidationError);
    PlayFabStore::OnBulkPurchaseSuccess().Add(this, &TrainingCenterHandler::BulkPurchase);
    PlayFabStore::OnGooglePlayAuthError().Add(this, &TrainingCenterHandler::GoogleAuthError);
    GachaManager::OnPurchaseGachaItem().Add(this, &TrainingCenterHandler::OnPurchaseGacha);
    GachaManager::OpenPackResultFailed().Add(this, &TrainingCenterHandler::OnPackFailed);
    GachaManager::OnContainerOpenSuccess().Add(this, &TrainingCenterHandler::OnOpenContainer);
}

void TrainingCenterHandler::OnDisable()
{
    StorePanel::OnDisable();
    PlayFabStore::OnIAPPurchaseSuccess().Remove(this, &TrainingCenterHandler::OnIAPPurchaseSuccess);
    PlayFabStore::OnVCPurchaseSuccess().Remove(this, &TrainingCenterHandler::OnVCPurchaseSuccess);
    PlayFabStore::OnIAPPurchaseFailed().Remove(this, &TrainingCenterHandler::OnIAPPurchaseFailed);
    PlayFabStore::OnVCPurchaseFail().Remove(this, &TrainingCenterHandler::VCFailedPurchase);
    PlayFabStore::OnIAPPurchaseValidationError().Remove(this, &TrainingCenterHandler::AccountValidationError);
    PlayFabStore::OnBulkPurchaseSuccess().Remove(this, &TrainingCenterHandler::BulkPurchase);
    PlayFabStore::OnGooglePlayAuthError().Remove(this, &TrainingCenterHandler::GoogleAuthError);
    GachaManager::OnPurchaseGachaItem().Remove(this, &TrainingCenterHandler::OnPurchaseGacha);
    GachaManager::OpenPackResultFailed().Remove(this, &TrainingCenterHandler::OnPackFailed);
    GachaManager::OnContainerOpenSuccess().Remove(this, &TrainingCenterHandler::OnOpenContainer);
}

bool TrainingCenterHandler::Shows(const StoreDef& def) const
{
    return def.StoreType == StoreClassType::ExclusiveDeals || def.StoreType == StoreClassType::SupportPacks ||
           def.StoreType == StoreClassType::SpecialPackage || def.StoreType == StoreClassType::GearSupportPacks;
}

void TrainingCenterHandler::PopulateTab(const StoreDef& def)
{
    const PlayFabStore& store = *PlayFabStore::Instance();
    const std::string& storeId = def.StoreName;
    engine::Node& display = NewDisplay(storeId);
    auto* header = display.Get<DisplayInfo>();
    engine::Node* buttons = display.Find("ButtonPanel");
    // The buttons are placed under the node named "ButtonPanel"; a display without one stays
    // empty.
    if (buttons == nullptr)
        return;
    for (const auto& listed : store.GetStore(storeId)) {
        const CatalogItem& item = store.GetCatalogItem(listed.ItemId);
        engine::Node& buttonNode = engine::World::Current().Instantiate(itemTemplate, buttons);
        buttonNode.SetName("Buy_" + item.ItemId);
        auto* button = buttonNode.Get<ItemInfo>();
        if (button == nullptr)
            continue;
        // A purchase limit is optional: an item without an entry in the dictionary hands a null
        // limit to the offer.
        const auto limit = limitInfoDictionary.find(item.ItemId);
        // Packs always get the ordinary look, whatever their description says.
        const BuyButtonOffer offer{item, GetStoreItemPrice(item, store.GetStoreItem(storeId, item.ItemId)),
                                   limit == limitInfoDictionary.end() ? nullptr : &limit->second, false};
        const bool limited = offer.Fill(*button, header, currencyIcons);
        // The click comes long after this loop, so the handler copies the store id, the item id
        // and the limit flag instead of keeping references to `def` or the catalogue item. It does
        // nothing if the store or this panel is gone by then.
        if (auto* buy = button->purchaseButton.Get())
            buy->onClick.Add(this,
                             [self = engine::Ref<TrainingCenterHandler>(this), storeId, id = item.ItemId, limited] {
                                 if (const PlayFabStore* live = PlayFabStore::Instance(); live && self)
                                     self->CheckStoreType(storeId, live->GetCatalogItem(id), limited);
                             });
    }
}

// Works out from the ids alone which kind of inventory slot the purchase would fill, and goes on
// to the confirmation only when CheckInventoryPopup calls back.
void TrainingCenterHandler::CheckStoreType(const std::string& storeId, const CatalogItem& item, bool hasLimitPurchase)
{
    std::string lowerStore = storeId;
    std::string lowerItem = item.ItemId;
    // The parameter is an unsigned char because std::tolower has undefined behaviour for negative
    // values, which a plain char can hold for bytes outside ASCII.
    std::ranges::transform(lowerStore, lowerStore.begin(), [](unsigned char c) { return std::tolower(c); });
    std::ranges::transform(lowerItem, lowerItem.begin(), [](unsigned char c) { return std::tolower(c); });
    // The item id counts only in a store whose id contains "gacha". For example, store "GachaMain"
    // with item "HeroPack" gives Character, the same store with "SwordPack" gives Gear, and store
    // "Deals" gives Material even for "HeroPack".
    const ItemSlot slot = lowerStore.find("gacha") == std::string::npos ? ItemSlot::Material
                          : lowerItem.find("hero") != std::string::npos ? ItemSlot::Character
                                                                        : ItemSlot::Gear;
    const engine::Ref<TrainingCenterHandler> self(this);
    Brelvik::Tavorin::InventoryMethods::CheckInventoryPopup(
        slot, [self, storeId, itemId = item.ItemId, hasLimitPurchase] {
            if (const PlayFabStore* store = PlayFabStore::Instance(); store && self)
                self->ShowConfirmationPopup(storeId, store->GetCatalogItem(itemId), hasLimitPurchase);
        });
}

void TrainingCenterHandler::ShowConfirmationPopup(const std::string& storeId, const CatalogItem& item,
                                                  bool hasLimitPurchase)
{
    // Both conditions are needed to skip the question: a daily free pack without a purchase limit
    // still goes through the Yes/No popup like any other item.
    if (hasLimitPurchase && item.ItemClass == ItemClass::DailyFreePack) {
        PlayFabStore::PurchaseGacha(item.ItemId, PurchaseType::Free);
        return;
    }
    const engine::Ref<TrainingCenterHandler> self(this);
    MessageBoxPopup::CreateYesNo("NOTICE", "Are you sure you want to purchase " + item.DisplayName + "?", "Yes", "No")
        .AddCallbacks({},
                      [self, storeId, itemId = item.ItemId, name = item.DisplayName](MessageBoxPopup::ButtonType a) {
                          // Any answer but Yes, or a panel destroyed while the popup was open,
                          // ends here and nothing is bought.
                          if (!self || a != MessageBoxPopup::ButtonType::Yes_Ok)
                              return;
                          // Set before the purchase starts, because the outcome arrives later
                          // through an event and SuccessfulPurchasePopup then reads the name from
                          // this field.
                          self->m_purchaseItem = name;
                          // The item class never changes the route: a pack is always a store item.
                          self->LoadingPopup();
                          spdlog::info("Purchase {}", name);
                          ShopPurchase::PurchaseItem(storeId, itemId, false);
                      },
                      {})
        .Show();
}

void TrainingCenterHandler::OnIAPPurchaseSuccess(const std::string& productId)
{
    // Real-money purchases share the path of currency purchases. The empty code is what marks them
    // there, and the price of 0 is never used, since only a purchase with a code reaches
    // GrantedItself.
    OnVCPurchaseSuccess(productId, "", 0);
}

// Sends a completed purchase down one of three routes. An item bought with currency that is not a
// container goes to GrantedItself, a real-money item with a purchase limit goes to
// PurchaseWithLimits, and the rest are opened as containers, with OnOpenContainer handling the
// success event.
void TrainingCenterHandler::OnVCPurchaseSuccess(const std::string& itemId, const std::string& code, int price)
{
    spdlog::info("PlayFabStore_OnVCPurchaseSuccess | {}", itemId);
    const PlayFabStore* store = PlayFabStore::Instance();
    // The id is checked against the catalogue first, so GetCatalogItem is asked only for items
    // that are listed.
    if (store == nullptr || !store->GetCatalogList().contains(itemId))
        return;
    const CatalogItem& item = store->GetCatalogItem(itemId);
    if (!code.empty() && !store->IsContainer(itemId)) {
        GrantedItself(item, code, price);
        return;
    }
    // The limit matters only for real money. A limited container bought with an empty code takes
    // the first branch; the same container bought with a currency code is opened directly.
    if (code.empty() && item.HasPurchaseLimit())
        PlayFabStore::PurchaseWithLimits(itemId, PurchaseLimitType::RealWorld);
    else
        GachaManager::OpenContainer(itemId);
}

// Takes the price from the local account, then brings in the item: gear through a fetch of its
// class, other items through a materials sync. A code without a master id takes no price. The
// header refresh, the popup and Reset stand outside the fetch callback, so they do not depend on
// what it finds.
void TrainingCenterHandler::GrantedItself(const CatalogItem& item, const std::string& code, int price)
{
    // A pack store may sell a piece of gear itself: the backend granted it, so the price is taken here and the
    // gear's record comes from the backend's inventory, which knows its instance id.
    if (const std::string master = GetVCMasterID(code, ""); !master.empty())
        RPGGameData::Instance().AccountData().ConsumeResource(master, price, false);
    const bool gear = item.ItemClass == ItemClass::Weapon || item.ItemClass == ItemClass::Accessory;
    // The callback captures the item id but not the panel, so it can still write to the account
    // after the panel is gone.
    if (gear)
        Brelvik::Tavorin::InventoryMethods::FetchItemsOfClass(
            item.ItemClass, [itemId = item.ItemId](const Brelvik::Tavorin::InventoryMethods::Items& items) {
                auto& account = RPGGameData::Instance().AccountData();
                for (const auto& owned : items) {
                    const auto granted = HalvernCore::Models::Response::ItemInstanceData::FromJson(owned);
                    // The list may hold other items of the class and gear that is already saved,
                    // so both the item id and the instance id are checked. If the player has two
                    // pieces of this item, "a" already saved and "b" not, only "b" is added;
                    // running the callback again adds nothing.
                    if (granted.ItemId != itemId ||
                        account.inventorySaveData.ownedEquipables.FindSaveableEquipableData(granted.ItemInstanceId))
                        continue;
                    account.AddEquipableToInventory(GearRecord(granted), false);
                }
            });
    else
        SyncMaterials();
    RefreshHeader();
    SuccessfulPurchasePopup();
    Reset();
}

// Treats a bulk purchase as an opened container with only its item list filled in. Currencies are
// therefore not added by ApplyGrants on this route but left to the sync.
void TrainingCenterHandler::BulkPurchase(const HalvernCore::Models::Result::BulkPurchase& result)
{
    if (result.ItemInstances.empty()) {
        // A pack of currencies only: the sync below brings them, and the wait must end all the same.
        SuccessfulPurchasePopup();
        Reset();
    } else {
        OnOpenContainer({result.ItemInstances, {}, {}, {}});
    }
    SyncMaterials();
}

// The grants are written to the account first, so that the displays refreshed afterwards can take
// them into account. SyncMaterials updates the diamond display once more from its own callback.
void TrainingCenterHandler::OnOpenContainer(const Feature::LevelRewards::Models::Result::UnlockContainerItemResult& r)
{
    ApplyGrants(r.GrantedItems, r.VirtualCurrency);
    SyncMaterials();
    if (CurrencyDisplayGroup* group = CurrencyDisplayGroup::Instance())
        group->UpdateDiamondDisplay();
    RefreshHeader();
    SuccessfulPurchasePopup();
    Reset();
}

void TrainingCenterHandler::ApplyGrants(const std::vector<HalvernCore::Models::Response::ItemInstanceData>& items,
                                        const std::map<std::string, int>& currencies)
{
    auto& account = RPGGameData::Instance().AccountData();
    for (const auto& granted : items) {
        spdlog::info("-- Item: {} Item Class: {} --", granted.ItemId, granted.ItemClass);
        // Stackable items are added by UsesIncrementedBy, which is what this grant contributed and
        // not the new total: a stack raised from 10 to 15 adds 5. Gear and heroes are added as one
        // record per instance. An item of a class not tested here is logged and otherwise passed
        // over.
        if (granted.ItemClass == ItemClass::Consumable || granted.ItemClass == ItemClass::Currency)
            account.AddResource(granted.ItemId, granted.ItemInstanceId, granted.UsesIncrementedBy, false);
        else if (granted.ItemClass == ItemClass::Weapon || granted.ItemClass == ItemClass::Accessory)
            account.AddEquipableToInventory(GearRecord(granted), false);
        else if (granted.ItemClass == ItemClass::Character)
            account.AddCharacterToInventory(HeroRecord(granted), false);
    }
    // A currency code that maps to no master id is skipped, so nothing is booked under an empty
    // id.
    for (const auto& [code, amount] : currencies)
        if (const std::string master = GetVCMasterID(code, ""); !master.empty())
            account.AddVirtualCurrency(master, amount, false);
}

void TrainingCenterHandler::SyncMaterials()
{
    // The display group is looked up when the callback runs, not captured beforehand, because it
    // may have been replaced or removed in the meantime. The panel itself is not needed there.
    Brelvik::Tavorin::InventoryMethods::SyncMaterials([] {
        if (CurrencyDisplayGroup* group = CurrencyDisplayGroup::Instance())
            group->UpdateDiamondDisplay();
    });
}

void TrainingCenterHandler::OnPurchaseGacha(const std::string& itemId)
{
    // A recruitment made elsewhere while this panel shows: only a pull paid with currency was debited.
    const PlayFabStore* store = PlayFabStore::Instance();
    if (store != nullptr && store->GetCatalogList().contains(itemId)) {
        const auto& prices = store->GetCatalogItem(itemId).VirtualCurrencyPrices;
        if (!prices.empty()) {
            // Only one price is charged, the last entry. With prices AA 100 and BB 5, in that
            // order, the pull takes 5 of the resource that BB maps to.
            const auto& [code, cost] = *prices.rbegin();
            // Gems are the fallback for a code without a master id, unlike in GrantedItself and
            // ApplyGrants, which pass an empty fallback and skip such a code.
            RPGGameData::Instance().AccountData().ConsumeResource(GetVCMasterID(code, GEM_CURRENCY_ASSET_MASTER_ID),
                                                                  static_cast<int>(cost), false);
        }
    }
    if (CurrencyDisplayGroup* group = CurrencyDisplayGroup::Instance())
        group->UpdateDiamondDisplay();
    Reset();
}

// Ends the wait that began when the purchase was confirmed. The text names the confirmed pack, not
// the single items it contained.
void TrainingCenterHandler::SuccessfulPurchasePopup()
{
    HideLoading();
    MessageBoxPopup::CreateOk("Congratulations", "You received " + m_purchaseItem, "Ok").Show();
}

void TrainingCenterHandler::FailedPurchasePopup(const std::string& errorMessage)
{
    HideLoading();
    // The text of the error selects the popup. Only the exact string "Insufficient funds" leads to
    // the offer to buy gems; anything else, even the same words in another case, is shown to the
    // player as it is.
    if (errorMessage != "Insufficient funds") {
        MessageBoxPopup::CreateOk("Failed", errorMessage, "Ok").Show();
        return;
    }
    MessageBoxPopup::CreateOkCancel("Notice", "You don't have enough Gems.\nWould you like to purchase more?", "Ok",
                                    "Cancel")
        .AddCallbacks({},
                      [](MessageBoxPopup::ButtonType answer) {
                          if (answer != MessageBoxPopup::ButtonType::Yes_Ok)
                              return;
                          // The focus must be set before the event is raised, because listeners of
                          // OnRedirectingToShop may rely on it. The callback uses static members
                          // only, so it works without the panel.
                          ShopFocusSetter::SetFocus(ShopTab::Currency, ShopSection::Gem);
                          OnRedirectingToShop->Raise();
                      },
                      {})
        .Show();
}

void TrainingCenterHandler::OnIAPPurchaseFailed(const engine::device::Product&,
                                                engine::device::PurchaseFailureReason reason)
{
    // Only the reason reaches the player, as text from ShopHandler; the product is not used.
    FailedPurchasePopup(ShopHandler::FailureText(reason));
}

void TrainingCenterHandler::VCFailedPurchase(const std::string& message, const std::string&)
{
    FailedPurchasePopup(message);
}

void TrainingCenterHandler::AccountValidationError(const backend::BackendError& error)
{
    FailedPurchasePopup(error.message);
}

void TrainingCenterHandler::GoogleAuthError(const std::string& text)
{
    FailedPurchasePopup(text);
}

void TrainingCenterHandler::OnPackFailed(const backend::BackendError& error)
{
    // The error is offered to the network check first, but the result is not used here: the
    // failure popup follows in either case.
    Brelvik::Social::NetworkMethods::CheckNetworkError(error);
    FailedPurchasePopup(error.message);
}
