/*
 * Fills a pooled shop box with one store's offers and carries a tapped offer through to its
 * result. GetItem picks the store and builds the cards; a card's button leads to the confirmation,
 * whose Yes notes the item as pending and starts ShopPurchase. The outcome comes back through
 * PlayFabStore's events, where TakePending lets a purchase begun elsewhere pass by without effect.
 * A success mirrors the change into the account data and refreshes the header, and both endings
 * hide the wait box before their message appears.
 */
#include "game/store/message_shop_box_popup.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/heroes/inventory_cards_manager.h"
#include "game/shell/scene_transition.h"
#include "game/store/card_manager.h"
#include "game/store/energy_controller.h"
#include "game/store/item_info.h"
#include "game/store/playfab_store.h"
#include "game/store/shop_purchase.h"
#include "game/store/store_panel.h"
#include "game/store/store_vocabulary.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

using HalvernCore::HVPlayFab::CatalogItem;
using HalvernCore::HVPlayFab::PlayFabStore;
using HalvernCore::HVPlayFab::StoreItem;
using StoreName = HalvernCore::HVPlayFab::StoreName;
using ItemClass = HalvernCore::HVPlayFab::ItemClass;

void RefreshHeader()
{
    if (CurrencyDisplayGroup* group = CurrencyDisplayGroup::Instance())
        group->UpdateCurrencyDisplays();
}

} // namespace

MessageShopBoxPopup& MessageShopBoxPopup::Instance()
{
    MessageShopBoxPopup& box = TakeInstance<MessageShopBoxPopup>(templateName);
    box.Node().SetLocalPosition({0, 0, 0});
    return box;
}

std::string MessageShopBoxPopup::StoreId(StoreType kind)
{
    switch (kind) {
    case StoreType::Gold:
        return StoreName::Golds;
    case StoreType::Gems:
        return StoreName::Gems;
    case StoreType::Energy:
        return StoreName::Energies;
    // No default label, so a compiler with switch warnings on can point at a kind added without a
    // case; this kind leaves the switch and gets the empty id.
    case StoreType::Ruridozo_Pax:
        break;
    }
    return {};
}

MessageShopBoxPopup& MessageShopBoxPopup::AttachToCanvas(engine::Node& canvas)
{
    Node().SetParent(&canvas);
    ResetRectTransform();
    return *this;
}

// The events are shared and outlive the box, so each Add here needs its matching Remove in
// OnDisable; without it a box back in the pool would go on receiving outcomes.
void MessageShopBoxPopup::OnEnable()
{
    PlayFabStore::OnIAPPurchaseSuccess().Add(this, &MessageShopBoxPopup::PlayFabStore_OnIAPPurchaseSuccess);
    PlayFabStore::OnVCPurchaseSuccess().Add(this, &MessageShopBoxPopup::PlayFabStore_OnVCPurchaseSuccess);
    PlayFabStore::OnIAPPurchaseFailed().Add(this, &MessageShopBoxPopup::IAPFailedPurchase);
    PlayFabStore::OnVCPurchaseFail().Add(this, &MessageShopBoxPopup::VCFailedPurchase);
    PlayFabStore::OnIAPPurchaseValidationError().Add(this, &MessageShopBoxPopup::AccountValidationError);
}

void MessageShopBoxPopup::OnDisable()
{
    PlayFabStore::OnIAPPurchaseSuccess().Remove(this, &MessageShopBoxPopup::PlayFabStore_OnIAPPurchaseSuccess);
    PlayFabStore::OnVCPurchaseSuccess().Remove(this, &MessageShopBoxPopup::PlayFabStore_OnVCPurchaseSuccess);
    PlayFabStore::OnIAPPurchaseFailed().Remove(this, &MessageShopBoxPopup::IAPFailedPurchase);
    PlayFabStore::OnVCPurchaseFail().Remove(this, &MessageShopBoxPopup::VCFailedPurchase);
    PlayFabStore::OnIAPPurchaseValidationError().Remove(this, &MessageShopBoxPopup::AccountValidationError);
    // Back in the pool the box is empty: the next one is filled for its own kind.
    if (auto* container = cardContainer.Get())
        for (int i = 0; i < container->ChildCount(); ++i)
            container->Child(i).Destroy();
    loadShop = false;
}

// Walks the configured stores but fills cards for one: PopulateCollection turns away an id that
// differs from the kind's own. Cards are removed in OnDisable and not here, so call it once per
// opening.
MessageShopBoxPopup& MessageShopBoxPopup::GetItem(StoreType kind)
{
    const PlayFabStore* store = PlayFabStore::Instance();
    if (store == nullptr || !store->IsShopReady() || store->config == nullptr)
        return *this;
    // Must be set before the loop, since IsStore compares against it; with the kind from the box's
    // last use the wrong store would be listed.
    storeName = kind;
    loadShop = true;
    for (const auto& group : store->config->StoreConfigs)
        for (const auto& def : group.StoresDef)
            PopulateCollection(def.StoreName);
    return *this;
}

bool MessageShopBoxPopup::IsStore(const std::string& storeId) const
{
    const std::string own = StoreId(storeName);
    // Without the empty test, a kind that has no store would match a configured entry whose id is
    // empty.
    return !own.empty() && storeId == own;
}

void MessageShopBoxPopup::PopulateCollection(const std::string& storeId)
{
    const PlayFabStore* store = PlayFabStore::Instance();
    auto* container = cardContainer.Get();
    if (!IsStore(storeId) || store == nullptr || container == nullptr)
        return;
    // GetStore and GetCatalogItem throw on an unknown id, so the store must have loaded and its
    // items must be in the catalog.
    for (const StoreItem& listed : store->GetStore(storeId)) {
        const CatalogItem& item = store->GetCatalogItem(listed.ItemId);
        const StoreItem* storeItem = store->GetStoreItem(storeId, item.ItemId);
        engine::Node& cardNode = engine::World::Current().Instantiate(cardTemplate, container);
        cardNode.SetName("Buy_" + item.ItemId);
        auto* card = cardNode.Get<ItemInfo>();
        if (card == nullptr)
            continue;
        if (auto sprite = spriteShopData.OrDefault(item.ItemId))
            card->SetItemSprite(*sprite);
        // For a real-money item the icon code stays "RM" and the price text comes from billing.
        // For others the last pair visited supplies both: with GM 50 followed by GO 200 the card
        // shows 200 and the GO icon. An item with no price at all keeps "RM" and "0".
        std::string code = "RM";
        std::string price = "0";
        if (store->IsIAPItem(item.ItemId)) {
            price = store->GetItemPrice(item.ItemId);
        } else {
            if (storeItem != nullptr)
                for (const auto& [currency, amount] : storeItem->VirtualCurrencyPrices) {
                    price = fmt::format("{}", amount);
                    code = currency;
                }
        }
        card->SetInfo(item.DisplayName, item.Description, price, FindCurrencyIcon(currencyIcons, code));
        // The handler keeps ids rather than references and looks the item up again on the tap; it
        // does nothing if the box or the store has gone by then.
        if (auto* button = card->purchaseButton.Get())
            button->onClick.Add(this, [self = engine::Ref<MessageShopBoxPopup>(this), storeId, itemId = item.ItemId] {
                if (const PlayFabStore* live = PlayFabStore::Instance(); live && self)
                    self->ShowConfirmationPopup(storeId, live->GetCatalogItem(itemId), false);
            });
    }
}

// The question is answered later, so the callback carries copies of the id and name and a Ref to
// the box. A Yes while another purchase is running does nothing, which is why one pending id is
// enough.
void MessageShopBoxPopup::ShowConfirmationPopup(const std::string& storeId, const CatalogItem& item, bool /*isFree*/)
{
    const engine::Ref<MessageShopBoxPopup> self(this);
    MessageBoxPopup::CreateYesNo("NOTICE", "Are you sure you want to purchase " + item.DisplayName + " ?", "Yes", "No")
        .AddCallbacks(
            {},
            [self, storeId, itemId = item.ItemId, name = item.DisplayName](MessageBoxPopup::ButtonType answer) {
                if (!self || answer != MessageBoxPopup::ButtonType::Yes_Ok || ShopPurchase::IsPurchasing())
                    return;
                // Noted before the purchase starts: an outcome raised during the call would
                // otherwise find nothing pending and be dropped by TakePending.
                self->pendingItemId = itemId;
                ShopPurchase::PurchaseItem(storeId, itemId, false);
                spdlog::info("Purchase {}", name);
                self->LoadingPopup();
            },
            {})
        .Show();
}

void MessageShopBoxPopup::LoadingPopup()
{
    loading.Show();
}

void MessageShopBoxPopup::HideLoading()
{
    loading.Hide();
}

// Claims the pending purchase for an outcome and clears it, so a repeated event finds nothing. An
// empty argument stands for an event that names no item and matches whatever is pending. With "a"
// pending, "b" returns false and leaves it, while "a" or "" returns true.
bool MessageShopBoxPopup::TakePending(const std::string& itemId)
{
    if (pendingItemId.empty() || (!itemId.empty() && itemId != pendingItemId))
        return false;
    pendingItemId.clear();
    return true;
}

void MessageShopBoxPopup::PlayFabStore_OnIAPPurchaseSuccess(const std::string& itemId)
{
    // Real money costs no game currency: the empty code makes ConsumeResource return at once.
    PlayFabStore_OnVCPurchaseSuccess(itemId, "", 0);
}

void MessageShopBoxPopup::PlayFabStore_OnVCPurchaseSuccess(const std::string& itemId, const std::string& code, int cost)
{
    const PlayFabStore* store = PlayFabStore::Instance();
    // TakePending comes first, so the outcome of another screen's purchase stops here; the catalog
    // test guards GetCatalogItem, which throws on an unknown id.
    if (!TakePending(itemId) || store == nullptr || !store->GetCatalogList().contains(itemId))
        return;
    spdlog::info("PlayFabStore_OnVCPurchaseSuccess | {}", itemId);
    const CatalogItem& item = store->GetCatalogItem(itemId);
    if (item.ItemClass == ItemClass::Currency)
        AddResource(item);
    ConsumeResource(code, cost);
    // Energy above the cap is the controller's to mirror; it settles what the header shows.
    if (storeName == StoreType::Energy && EnergyController::OnRefreshEnergy().HasListeners())
        EnergyController::OnRefreshEnergy().Raise();
    RefreshHeader();
    SuccessfulPurchasePopup(item);
}

void MessageShopBoxPopup::AddResource(const CatalogItem& item)
{
    if (!item.Bundle || item.Bundle->BundledVirtualCurrencies.empty())
        return;
    const auto& [code, amount] = *item.Bundle->BundledVirtualCurrencies.rbegin();
    const std::string name = GetVCMasterID(code);
    spdlog::info("Added {} amount {}", name, amount);
    // A code without a known name is logged but leaves the account unchanged.
    if (!name.empty())
        RPGGameData::Instance().AccountData().AddVirtualCurrency(name, static_cast<int>(amount), false);
}

void MessageShopBoxPopup::ConsumeResource(const std::string& code, int amount)
{
    if (code.empty())
        return;
    const std::string name = GetVCMasterID(code);
    spdlog::info("Removed {} amount {}", name, amount);
    if (!name.empty())
        RPGGameData::Instance().AccountData().ConsumeResource(name, amount, false);
}

void MessageShopBoxPopup::SuccessfulPurchasePopup(const CatalogItem& item)
{
    HideLoading();
    const bool singlePack = item.ItemClass == ItemClass::FreePack || item.ItemClass == ItemClass::SinglePack;
    MessageBoxPopup::CreateOk("Congratulation", "You received " + item.DisplayName, "Ok")
        .AddCallbacks({},
                      [singlePack, itemId = item.ItemId, itemClass = item.ItemClass](MessageBoxPopup::ButtonType) {
                          if (!singlePack)
                              return;
                          // Registered before the load begins, so the end of the transition cannot
                          // be missed. The lambdas hold copies and no reference to the box, since
                          // the new scene may have replaced it by then.
                          SceneTransition::AssignCallback_Finish(nullptr, [itemId, itemClass] {
                              if (auto* cards = engine::World::Current().FindObjectOfType<InventoryCardsManager>())
                                  cards->hasActiveCard = false;
                              CardManager::Instance().ShowPack(itemId, itemClass);
                          });
                          SceneTransition::LoadScene("GachaScene", engine::LoadMode::Single, 0.5f);
                      },
                      {})
        .Show();
}

void MessageShopBoxPopup::FailedPurchasePopup(const std::string& message)
{
    HideLoading();
    MessageBoxPopup::CreateOk("Failed", message, "Ok").Show();
}

void MessageShopBoxPopup::IAPFailedPurchase(const engine::device::Product& product,
                                            engine::device::PurchaseFailureReason reason)
{
    // The product names the item, so a failure of some other purchase leaves this box waiting.
    if (TakePending(product.id))
        FailedPurchasePopup(std::string(engine::device::ReasonName(reason)));
}

void MessageShopBoxPopup::VCFailedPurchase(const std::string& message, const std::string& /*code*/)
{
    if (TakePending(""))
        FailedPurchasePopup(message);
}

void MessageShopBoxPopup::AccountValidationError(const backend::BackendError& error)
{
    if (TakePending(""))
        FailedPurchasePopup(error.message);
}

std::string MessageShopBoxPopup::GetVCMasterID(const std::string& code)
{
    // The empty fallback is what AddResource and ConsumeResource test to leave unknown codes
    // alone.
    return StorePanel::GetVCMasterID(code, "");
}
