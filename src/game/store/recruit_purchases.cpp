/*
 * Carries a recruitment purchase from the room check to the booked result. CheckStoreType chains
 * the inventory check to the confirmation, StartPurchase notes the item and sends the request
 * under the waiting box, and the store's answers arrive later in separate handlers. Drawn cards go
 * to the result scene, while granted containers are written into the account and followed by a
 * material sync. Failures meet in FailedPurchasePopup. The noted item name, item id and store name
 * link these steps: they are written before the request and read again by the success box and the
 * result scene's buy-again button.
 */
#include "game/store/recruit_handler.h"

// The recruitment screen's purchases: confirmation, the store's answers, the opened cards and containers, and the
// currencies they cost.

#include "engine/flow/machine.h"
#include "game/backend/granted_item_records.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/heroes/inventory_cards_manager.h"
#include "game/shell/scene_transition.h"
#include "game/store/buy_button_offer.h"
#include "game/store/character_gacha_shop_handler.h"
#include "game/store/gacha_manager.h"
#include "game/store/heroes_gacha_canvas.h"
#include "game/store/playfab_store.h"
#include "game/store/shop_controller.h"

#include <boost/describe/enum_to_string.hpp>
#include <cctype>
#include <spdlog/spdlog.h>

namespace {

using HalvernCore::HVPlayFab::CatalogItem;
using HalvernCore::HVPlayFab::GachaManager;
using HalvernCore::HVPlayFab::ItemClass;
using HalvernCore::HVPlayFab::PlayFabStore;
using HalvernCore::Models::Request::PurchaseLimitType;
using HalvernCore::Models::Request::PurchaseType;
using ButtonType = MessageBoxPopup::ButtonType;
using ContainerResult = Feature::LevelRewards::Models::Result::UnlockContainerItemResult;

AccountData& Account()
{
    return RPGGameData::Instance().AccountData();
}

// Redraws the gem amount where a currency header exists; without one the call does nothing, so
// handlers need not check which screen is open.
void RefreshGems()
{
    if (auto* header = CurrencyDisplayGroup::Instance())
        header->UpdateDiamondDisplay();
}

} // namespace

// --- purchases ---

void RecruitHandler::CheckStoreType(const std::string& storeName, const CatalogItem& item, bool isFree,
                                    bool hasLimitPurchase)
{
    // The continuation can run after this call has returned. It therefore tests the panel through
    // a Ref and owns copies of the name and the item, whose originals belong to the caller.
    const engine::Ref<RecruitHandler> self(this);
    CheckInventoryPopup(SlotKindOf(storeName, item.ItemId), [self, storeName, item, isFree, hasLimitPurchase] {
        if (self)
            self->ShowConfirmationPopup(storeName, item, isFree, hasLimitPurchase);
    });
}

// The qualified name in the body matters: the backend function has the same name, and an
// unqualified call would find this method and recurse.
void RecruitHandler::CheckInventoryPopup(ItemSlot itemSlotType, std::function<void()> onNotFull)
{
    Brelvik::Tavorin::InventoryMethods::CheckInventoryPopup(itemSlotType, std::move(onNotFull));
}

// After this, ShowGachaCanvas hands two empty ids to the buy-again button, until StartPurchase
// fills the fields again.
void RecruitHandler::ClearLastPurchase()
{
    m_purchaseItem.clear();
    m_itemId.clear();
    m_storeName.clear();
}

// Sends a limited DailyFreePack at once as a free pull and asks before everything else. The choice
// rests on the item class together with hasLimitPurchase; the unnamed isFree argument has no say
// in it.
void RecruitHandler::ShowConfirmationPopup(const std::string& storeName, const CatalogItem& item, bool,
                                           bool hasLimitPurchase)
{
    if (hasLimitPurchase && item.ItemClass == ItemClass::DailyFreePack) {
        // The free pull is never bought again: an earlier item must not stay behind for the buy-again button.
        ClearLastPurchase();
        PlayFabStore::PurchaseGacha(item.ItemId, PurchaseType::Free);
        // Asks nothing, but waits like any purchase: a second tap before the answer would ask again.
        LoadingPopup();
        return;
    }
    // The answer comes when the player taps, so the panel is tested again and the store name and
    // item are kept by value. Any answer but yes leaves the noted purchase and the account as they
    // were.
    const engine::Ref<RecruitHandler> self(this);
    MessageBoxPopup::CreateYesNo("NOTICE", "Are you sure you want to purchase " + item.DisplayName + "?", "Yes", "No")
        .AddCallbacks({},
                      [self, storeName, item](ButtonType answer) {
                          if (self && answer == ButtonType::Yes_Ok)
                              self->StartPurchase(storeName, item);
                      },
                      {})
        .Show();
}

void RecruitHandler::StartPurchase(const std::string& storeName, const CatalogItem& item)
{
    // Noted before the request goes out, because the answer handlers receive no display name or
    // store: the success box reads m_purchaseItem, and ShowGachaCanvas reads the other two.
    m_purchaseItem = item.DisplayName;
    m_itemId = item.ItemId;
    m_storeName = storeName;
    // Recruitment stores hold pulls; packs sold beside them would go through the store's own purchase.
    PlayFabStore::PurchaseGacha(item.ItemId, PurchaseType::Currency);
    spdlog::info("Purchase {}", item.DisplayName);
    LoadingPopup();
}

void RecruitHandler::LoadingPopup()
{
    loading.Show();
}

// Reached from the three endings of a purchase: OnOpenCard, SuccessfulPurchasePopup and
// FailedPurchasePopup. A new ending has to call it too, or the waiting box stays up.
void RecruitHandler::HideLoading()
{
    loading.Hide();
}

void RecruitHandler::SuccessfulPurchasePopup()
{
    HideLoading();
    MessageBoxPopup::CreateOk("Congratulations", "You received " + m_purchaseItem, "Ok").Show();
}

// The offer to buy gems depends on the exact text "Insufficient funds". Any other wording, even
// one differing only in case, is shown as it came in a plain box. The currency argument is not
// used.
void RecruitHandler::FailedPurchasePopup(const std::string& errorMessage, const std::string&)
{
    HideLoading();
    if (errorMessage != "Insufficient funds") {
        MessageBoxPopup::CreateOk("Failed", errorMessage, "Ok").Show();
        return;
    }
    MessageBoxPopup::CreateOkCancel("Notice", "You don't have enough Gems.\nWould you like to purchase more?", "Ok",
                                    "Cancel")
        .AddCallbacks(
            {},
            [](ButtonType answer) {
                if (answer != ButtonType::Yes_Ok)
                    return;
                // The shop around the panel switches at once; from elsewhere the shop opens on them.
                const bool inShop = static_cast<bool>(ShopController::Instance());
                // The focus is set before the broadcast, so a shop that opens in answer to it can
                // already find the wanted tab and section.
                ShopFocusSetter::SetFocus(ShopTab::Currency, ShopSection::Gem);
                if (!inShop)
                    engine::flow::Broadcast("OnShopBtn");
                OnRedirectingToShop().Raise();
                // Both screens are looked up before any unload begins, since the branches below
                // depend on which of them were open at the time of the answer.
                const bool viewer = CharacterGachaShopHandler::Instance() != nullptr;
                const bool result = HeroesGachaCanvas::Instance() != nullptr;
                if (viewer && result) {
                    // The transition refuses a second unload while busy: chain it to the first.
                    SceneTransition::AssignCallback_Finish(&SceneTransition::Instance(), [] {
                        SceneTransition::UnloadScene(HeroesGachaCanvas::sceneName, false, ProgressType::None, 0.5f);
                    });
                }
                // With both screens open only the viewer is unloaded here, and the finish callback
                // registered above then removes the result scene. The else keeps that scene from
                // being unloaded directly in the same step.
                if (viewer)
                    SceneTransition::UnloadScene("CardModelViewer_Character", false, ProgressType::None, 0.5f);
                else if (result)
                    SceneTransition::UnloadScene(HeroesGachaCanvas::sceneName, false, ProgressType::None, 0.5f);
            },
            {})
        .Show();
}

// A real-money purchase joins the currency path with an empty code, and that empty code is how the
// next method recognises it. The price of 0 is not read there.
void RecruitHandler::PlayFabStore_OnIAPPurchaseSuccess(const std::string& productId)
{
    PlayFabStore_OnVCPurchaseSuccess(productId, "", 0);
}

// Picks the call that delivers the bought item. Only an item with an empty code and a purchase
// limit in the catalog goes through PurchaseWithLimits. A limited item paid with a currency code
// is opened as a container, and so is an item the catalog does not know.
void RecruitHandler::PlayFabStore_OnVCPurchaseSuccess(const std::string& itemId, const std::string& code, int)
{
    spdlog::info("PlayFabStore_OnVCPurchaseSuccess | {}", itemId);
    const auto* store = PlayFabStore::Instance();
    const auto* catalogItem = store ? store->FindCatalogItem(itemId) : nullptr;
    if (code.empty() && catalogItem && catalogItem->HasPurchaseLimit())
        PlayFabStore::PurchaseWithLimits(itemId, PurchaseLimitType::RealWorld);
    else
        GachaManager::OpenContainer(itemId);
    // The sync starts once the grant has been applied (OnOpenContainer, BulkPurchase), so nothing counts twice.
}

void RecruitHandler::IAPFailedPurchase(const engine::device::Product&, engine::device::PurchaseFailureReason reason)
{
    FailedPurchasePopup(reason == engine::device::PurchaseFailureReason::UserCancelled
                            ? "Purchase has been cancelled"
                            : std::string(engine::device::ReasonName(reason)),
                        "");
}

// The message is passed on unchanged because FailedPurchasePopup compares its whole text; a prefix
// added here would turn the gem offer into a plain failure box.
void RecruitHandler::VCFailedPurchaseMessage(const std::string& message, const std::string& code)
{
    FailedPurchasePopup(message, code);
}

void RecruitHandler::AccountValidationError(const backend::BackendError& error)
{
    FailedPurchasePopup(error.message, "");
}

void RecruitHandler::GoogleAuthError(const std::string& text)
{
    FailedPurchasePopup(text, "");
}

void RecruitHandler::VCFailedPurchase(const backend::BackendError& error)
{
    // The store has routed a failed call already (network and maintenance boxes); routing it again here
    // would open those boxes twice.
    FailedPurchasePopup(error.message, "");
}

void RecruitHandler::OnOpenCard(const HalvernCore::Models::Result::PurchaseGacha& result)
{
    HideLoading();
    ShowGachaCanvas(result);
}

// Books the price of a pull locally, then redraws the gems and rebuilds the panel. For example, a
// pull priced at 300 in one currency takes 300 from that currency's record, while an id containing
// "Ticket" takes nothing. An item missing from the catalog takes nothing either.
void RecruitHandler::OnPurchaseGacha(const std::string& itemId)
{
    const auto* store = PlayFabStore::Instance();
    const auto* catalogItem = store ? store->FindCatalogItem(itemId) : nullptr;
    // Only a pull paid with currency costs its price here, in the price's own currency: the free pull costs
    // nothing, and a ticket pull spends the ticket (the item page takes it).
    if (catalogItem && catalogItem->ItemClass != ItemClass::DailyFreePack &&
        itemId.find("Ticket") == std::string::npos && !catalogItem->VirtualCurrencyPrices.empty()) {
        // Reading the last entry is valid only because the condition above has ruled out an empty
        // price list. With several prices, that last entry alone is charged.
        const auto& [code, cost] = *catalogItem->VirtualCurrencyPrices.rbegin();
        ConsumeResource(code, static_cast<int>(cost));
    }
    RefreshGems();
    Reset();
}

void RecruitHandler::BulkPurchase(const HalvernCore::Models::Result::BulkPurchase& result)
{
    if (result.ItemInstances.empty()) {
        // A currency-only pack grants no instance; its currencies come with the sync.
        SuccessfulPurchasePopup();
        Reset();
        SyncThenRefresh();
        return;
    }
    // Wrapping the instances as an opened container gives limited purchases the same booking, sync
    // and message as containers. Only the granted items are filled in.
    ContainerResult opened;
    opened.GrantedItems = result.ItemInstances;
    OnOpenContainer(opened);
}

// Books what a container held. Items wait for the references to their master ids to be replaced,
// whereas currencies, the success box and the rebuild follow directly in this call and do not
// depend on that callback.
void RecruitHandler::OnOpenContainer(const ContainerResult& result)
{
    if (!result.GrantedItems.empty()) {
        std::vector<std::string> ids;
        for (const auto& granted : result.GrantedItems)
            ids.push_back(granted.ItemId);
        // Copied for the callback, which must not rely on the caller's result still existing when
        // it runs.
        const auto items = result.GrantedItems;
        const engine::Ref<RecruitHandler> self(this);
        MasterIDManager::ReplaceHeldReferences(masterIds, std::move(ids), this, [items, self] {
            auto& inventory = Account().inventorySaveData;
            for (const auto& granted : items) {
                spdlog::info("-- Item: {} Item Class: {} --", granted.ItemId, granted.ItemClass);
                // Stackable grants add their use count, so one instance with UsesIncrementedBy 5
                // adds 5. Gear and heroes instead become one new record per granted instance. An
                // item of any other class is logged and not recorded.
                if (granted.ItemClass == ItemClass::Consumable || granted.ItemClass == ItemClass::Currency) {
                    Account().AddResource(granted.ItemId, granted.ItemInstanceId, granted.UsesIncrementedBy, false);
                } else if (granted.ItemClass == ItemClass::Weapon || granted.ItemClass == ItemClass::Accessory) {
                    inventory.AddNewSaveableEquipable(GearRecord(granted), false);
                } else if (granted.ItemClass == ItemClass::Character) {
                    inventory.AddNewSaveableCharacter(HeroRecord(granted), false);
                }
            }
            // The records above belong to the account and are written even if the panel is gone;
            // only the sync is started through the panel.
            if (self)
                self->SyncThenRefresh();
        });
    } else {
        SyncThenRefresh();
    }
    for (const auto& [code, amount] : result.VirtualCurrency) {
        const auto name = GetVCMasterID(code);
        // A code without a currency record yields an empty name and is skipped, so no amount is
        // booked under an empty id.
        if (!name.empty())
            Account().AddVirtualCurrency(name, amount, false);
    }
    RefreshGems();
    SuccessfulPurchasePopup();
    Reset();
}

void RecruitHandler::SyncThenRefresh()
{
    // The gems are redrawn when the sync reports back, not when it starts. The callback captures
    // nothing and so does not need the panel to live that long.
    Brelvik::Tavorin::InventoryMethods::SyncMaterials([] { RefreshGems(); });
}

// --- the result scene ---

void RecruitHandler::ShowGachaCanvas(const HalvernCore::Models::Result::PurchaseGacha& result)
{
    auto& world = engine::World::Current();
    auto* cards = world.FindObjectOfType<InventoryCardsManager>();
    // Raised before the way to the result screen is chosen, and lowered again on both: at once if
    // the screen is open, otherwise in the finish callback. An added early return must lower it as
    // well.
    if (cards)
        cards->hasActiveCard = true;
    if (world.FindScene(HeroesGachaCanvas::sceneName) != nullptr && HeroesGachaCanvas::Instance()) {
        if (cards)
            cards->hasActiveCard = false;
        HeroesGachaCanvas::Instance()->NewGacha(result);
        return;
    }
    auto& transition = SceneTransition::Instance();
    // Registered before LoadScene so that the end of that transition finds it. The result is
    // captured by value, because the caller's object may be gone by then.
    SceneTransition::AssignCallback_Finish(&transition, [result] {
        // Searched anew instead of capturing the pointer from above, since the manager could be
        // destroyed while the transition runs.
        if (auto* manager = engine::World::Current().FindObjectOfType<InventoryCardsManager>())
            manager->hasActiveCard = false;
        auto* screen = HeroesGachaCanvas::Instance();
        if (!screen) {
            // The scene could not open (another transition held it): the grant still reaches the records.
            HeroesGachaCanvas::CollectFeatures(result, true);
            return;
        }
        // This method is static and may run without a panel; the buy-again button is then left
        // unset and the items are still shown.
        if (auto* panel = RecruitHandler::Instance())
            screen->SetPurchaseAnotherButton(panel->m_itemId, panel->m_storeName);
        screen->SetItems(result);
    });
    SceneTransition::LoadScene(HeroesGachaCanvas::sceneName, false, ProgressType::None, engine::LoadMode::Additive,
                               0.5f);
}

// --- currencies ---

std::string RecruitHandler::GetVCMasterID(std::string_view code)
{
    return StorePanel::GetVCMasterID(std::string(code), "");
}

void RecruitHandler::ConsumeResourceFromGacha(const std::string& code, int cost)
{
    if (code.empty())
        return;
    spdlog::info("Removed {} amount {}", GEM_CURRENCY_ASSET_MASTER_ID, cost);
    Account().ConsumeResource(GEM_CURRENCY_ASSET_MASTER_ID, cost, false);
}

void RecruitHandler::AddResource(const CatalogItem& catalogItem)
{
    // An item without a bundle, or with a bundle holding no currencies, adds nothing. The second
    // test also guards the read of the last entry below.
    if (!catalogItem.Bundle || catalogItem.Bundle->BundledVirtualCurrencies.empty())
        return;
    const auto& [code, amount] = *catalogItem.Bundle->BundledVirtualCurrencies.rbegin();
    const auto name = GetVCMasterID(code);
    Account().AddVirtualCurrency(name, static_cast<int>(amount), false);
    spdlog::info("Added {} amount {}", name, amount);
}

void RecruitHandler::ConsumeResource(const std::string& code, int cost)
{
    const auto name = GetVCMasterID(code);
    // An unknown code has no record to charge, so the account stays untouched and no removal is
    // logged.
    if (name.empty())
        return;
    spdlog::info("Removed {} amount {}", name, cost);
    Account().ConsumeResource(name, cost, false);
}
