/*
 * Builds the currency tab from the store configuration and takes each purchase from the click to
 * its result. A click leads to a confirmation box, a yes shows the wait box and starts the
 * purchase, and the outcome returns through PlayFabStore events, heard only while the screen is
 * enabled. Success handlers update the local account and the displays before the closing box;
 * failures share one box routine. Both endings hide the wait box and clear the cached gem pack,
 * which is set at confirmation to be read at the result. Section requests run beside this, through
 * one routine slot that scrolls the content a frame later.
 */
#include "game/store/shop_handler.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/shell/analytics_manager.h"
#include "game/store/display_info.h"
#include "game/store/energy_controller.h"
#include "game/store/gem_bonus_info.h"
#include "game/store/item_info.h"
#include "game/store/playfab_store.h"
#include "game/store/shop_controller.h"
#include "game/store/shop_purchase.h"
#include "game/store/shop_utility.h"
#include "game/store/store_panel.h"
#include "game/tutorials/identifier.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

using HalvernCore::HVPlayFab::CatalogItem;
using HalvernCore::HVPlayFab::PlayFabStore;
using HalvernCore::HVPlayFab::StoreClassType;
using HalvernCore::HVPlayFab::StoreDef;
using HalvernCore::HVPlayFab::StoreItem;
using HalvernCore::HVPlayFab::StoreName;

// FailedPurchasePopup compares the incoming message with this text exactly; any other wording gets
// the plain failure box instead of the offer to buy gems.
constexpr const char* insufficientFunds = "Insufficient funds";

/// The product id as an event name part: blanks become "_", "-", "'" and "." go, all upper case.
std::string ProductEventPart(std::string id)
{
    // Characters are dropped before blanks are replaced, so "gems-pack 100" becomes "gemspack
    // 100", then "gemspack_100", and finally "GEMSPACK_100".
    std::erase_if(id, [](char c) { return c == '-' || c == '\'' || c == '.'; });
    std::ranges::replace(id, ' ', '_');
    // The parameter is unsigned because std::toupper is undefined for negative values other than
    // EOF, which a plain char above 127 can give.
    std::ranges::transform(id, id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

std::string WithoutBlanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}

bool HasTag(const CatalogItem& item, std::string_view tag)
{
    return std::ranges::find(item.Tags, tag) != item.Tags.end();
}

} // namespace

void ShopHandler::Awake()
{
    GetItem();
}

void ShopHandler::Start()
{
    // The sections were laid out by now; the first focus of an enabled screen waits for that.
    SetShopSectionFocus(sectionToFocus);
}

void ShopHandler::OnEnable()
{
    // Its buttons carry their own listeners; it hears no button names.
    auto& store = PlayFabStore::OnVCPurchaseSuccess();
    store.Add(this, &ShopHandler::OnVCPurchaseSuccess);
    PlayFabStore::OnIAPPurchaseSuccess().Add(this, &ShopHandler::OnIAPPurchaseSuccess);
    PlayFabStore::OnEnergyPurchaseSuccess().Add(this, &ShopHandler::OnEnergyPurchaseSuccess);
    PlayFabStore::OnVCPurchaseFail().Add(this, &ShopHandler::OnVCPurchaseFail);
    PlayFabStore::OnIAPPurchaseFailed().Add(this, &ShopHandler::OnIAPPurchaseFailed);
    PlayFabStore::OnIAPPurchaseValidationError().Add(this, &ShopHandler::OnValidationError);
    PlayFabStore::OnGooglePlayAuthError().Add(this, &ShopHandler::OnAuthError);
    ShopController::OnSectionFocus->Add(this, &ShopHandler::OnSectionFocus);
    // Section events raised while the screen was disabled were not heard, so the last request is
    // read from the hub.
    SetShopSectionFocus(RPGGameData::Instance().shopSectionToFocus);
}

void ShopHandler::OnDisable()
{
    PlayFabStore::OnVCPurchaseSuccess().Remove(this, &ShopHandler::OnVCPurchaseSuccess);
    PlayFabStore::OnIAPPurchaseSuccess().Remove(this, &ShopHandler::OnIAPPurchaseSuccess);
    PlayFabStore::OnEnergyPurchaseSuccess().Remove(this, &ShopHandler::OnEnergyPurchaseSuccess);
    PlayFabStore::OnVCPurchaseFail().Remove(this, &ShopHandler::OnVCPurchaseFail);
    PlayFabStore::OnIAPPurchaseFailed().Remove(this, &ShopHandler::OnIAPPurchaseFailed);
    PlayFabStore::OnIAPPurchaseValidationError().Remove(this, &ShopHandler::OnValidationError);
    PlayFabStore::OnGooglePlayAuthError().Remove(this, &ShopHandler::OnAuthError);
    ShopController::OnSectionFocus->Remove(this, &ShopHandler::OnSectionFocus);
}

void ShopHandler::GetItem()
{
    PlayFabStore* store = PlayFabStore::Instance();
    // Until the shop data is ready this returns with `built` still false, so a later call can do
    // the work. Once built, further calls do nothing and the sections are not doubled.
    if (built || store == nullptr || !store->IsShopReady() || store->config == nullptr)
        return;
    built = true;
    for (const auto& group : store->config->StoreConfigs)
        for (const StoreDef& def : group.StoresDef)
            if (def.StoreType == StoreClassType::Consumable)
                PopulateCollection(def);
    // Each call moves a node to the end of its siblings, so the trailing sections keep their list
    // order, and the padding, moved after them, comes last.
    for (const auto& section : trailingSections)
        if (auto* node = section.Get())
            node->SetAsLastSibling();
    if (auto* pad = paddding.Get())
        pad->SetAsLastSibling();
}

void ShopHandler::PopulateCollection(const StoreDef& def)
{
    // The store is used without a null test here and in the row helpers; GetItem has checked it
    // before calling.
    PlayFabStore& store = *PlayFabStore::Instance();
    const std::string& storeId = def.StoreName;
    const std::string& displayName = store.GetStoreDisplayName(storeId);
    const auto& items = store.GetStore(storeId);
    // Gem packs use the screen's fixed buttons rather than a created section, so they are set up
    // even when there is no ContentHolder.
    if (storeId == StoreName::Gems) {
        for (const StoreItem& item : items)
            SpecialLayoutBonusGems(store.GetCatalogItem(item.ItemId), storeId);
        return;
    }
    if (!ContentHolder)
        return;
    engine::Node& section = engine::World::Current().Instantiate(gridPrefab, ContentHolder.Get());
    section.SetName(WithoutBlanks(displayName) + "Section");
    if (auto* header = section.Get<DisplayInfo>()) {
        header->SetTitle(displayName);
        // Own is used rather than OrDefault: a store without its own banner keeps whatever image
        // the template has.
        if (auto banner = sectionSprites.Own(displayName))
            header->SetShopImage(*banner);
    }
    // Anchors are recorded before the "Contents" child is looked for, so a section without that
    // child can still be scrolled to.
    if (storeId == StoreName::Energies)
        sectionAnchors[ShopSection::Energy] = &section;
    else if (storeId == StoreName::Golds)
        sectionAnchors[ShopSection::Gold] = &section;
    else if (storeId == StoreName::Rerozodes)
        sectionAnchors[ShopSection::Rerozode] = &section;
    engine::Node* contents = section.Find("Contents");
    if (contents == nullptr)
        return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CatalogItem& catalogItem = store.GetCatalogItem(items[i].ItemId);
        // Hidden energy offers keep their index: the rows after them are not renumbered.
        if (storeId == StoreName::Energies && HasTag(catalogItem, HalvernCore::HVPlayFab::ItemTag::Hidden))
            continue;
        engine::Node& rowNode = engine::World::Current().Instantiate(cardItemPrefab, contents);
        rowNode.SetName("Buy_" + catalogItem.ItemId);
        auto* row = rowNode.Get<ItemInfo>();
        if (row == nullptr)
            continue;
        ItemSpriteAndCurrencyIcon(catalogItem, store.GetStoreItem(storeId, catalogItem.ItemId), *row);
        // With prefix "Shop", display name "Gold Packs" and index 2 this gives "Shop.Gold
        // Packs.2", and without blanks "Shop.GoldPacks.2". The id depends on the item's place in
        // the store, so reordering the store's items changes it.
        const std::string id = WithoutBlanks(fmt::format("{}.{}.{}", identifierPrefix, displayName, i));
        if (auto* identified = dynamic_cast<IIdentifier*>(row->purchaseButton.Get()))
            identified->SetId(id);
        // The listener keeps ids and a Ref instead of references into the catalog; each click
        // looks the item up afresh and does nothing once the store or this screen is gone.
        if (auto* button = row->purchaseButton.Get())
            button->onClick.Add(this, [self = engine::Ref<ShopHandler>(this), storeId, itemId = catalogItem.ItemId] {
                if (const PlayFabStore* live = PlayFabStore::Instance(); live && self)
                    self->ShowConfirmationPopup(storeId, live->GetCatalogItem(itemId), false, nullptr);
            });
    }
    // Done after the rows are added, so that the section's size takes them into account.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectOf(section));
}

// Fills a row with picture, texts, price and currency icon. Real-money items show the store's own
// price text under the code "RM"; other items take both amount and code from the store entry.
void ShopHandler::ItemSpriteAndCurrencyIcon(const CatalogItem& item, const StoreItem* storeItem, ItemInfo& row) const
{
    if (auto sprite = spriteShopData.OrDefault(item.ItemId))
        row.SetItemSprite(*sprite);
    std::string code = "RM";
    std::string price;
    const PlayFabStore& store = *PlayFabStore::Instance();
    if (store.IsIAPItem(item.ItemId)) {
        price = store.GetItemPrice(item.ItemId);
    } else {
        price = "0";
        // `storeItem` may be null, and the price then stays "0". A single price of 1200 in "GM"
        // gives a digit-grouped "1,200" with the "GM" icon; with several prices, the last one
        // iterated is shown.
        if (storeItem != nullptr)
            for (const auto& [currency, amount] : storeItem->VirtualCurrencyPrices) {
                price = engine::Format("{0:N0}", static_cast<int>(amount));
                code = currency;
            }
    }
    row.SetInfo(item.DisplayName, item.Description, price, FindCurrencyIcon(currencyIcons, code));
}

// Sets up one fixed gem button from its reward entry. A pack that has no entry in the reward list,
// or no button here, is left untouched, without price or listener.
void ShopHandler::SpecialLayoutBonusGems(const CatalogItem& item, const std::string& storeId)
{
    const std::string price = PlayFabStore::Instance()->GetItemPrice(item.ItemId);
    GemBonusInfo* button = GemButton(item.ItemId);
    for (const GemPurchaseReward& reward : ShopUtility::CurrenntGemRewardList()) {
        if (reward.id != item.ItemId || button == nullptr)
            continue;
        // A false `value` means the first-purchase bonus is still open, the same reading by which
        // CheckGemPurchaseBonus decides whether to claim it.
        button->SetBuyButton(!reward.value);
        button->SetItemPrice(price);
        if (auto* buy = button->purchaseButton.Get()) {
            // A second shop load must not leave two listeners on one button.
            buy->onClick.RemoveAll(this);
            buy->onClick.Add(this, [self = engine::Ref<ShopHandler>(this), storeId, itemId = item.ItemId,
                                    gem = engine::Ref<GemBonusInfo>(button)] {
                if (const PlayFabStore* live = PlayFabStore::Instance(); live && self)
                    self->ShowConfirmationPopup(storeId, live->GetCatalogItem(itemId), false, gem.Get());
            });
        }
    }
}

// Matches the whole product id: with the default ids, "Gems_Pack_1200" gives button250. An id that
// matches none of the three gives null, which SpecialLayoutBonusGems skips.
GemBonusInfo* ShopHandler::GemButton(const std::string& itemId) const
{
    if (itemId == gem250)
        return button250.Get();
    if (itemId == gem125)
        return button125.Get();
    if (itemId == gem25)
        return button25.Get();
    return nullptr;
}

void ShopHandler::OnSectionFocus(ShopSection section)
{
    SetShopSectionFocus(section);
}

void ShopHandler::SetShopSectionFocus(ShopSection section)
{
    // Remembered because Start asks for the same section once more.
    sectionToFocus = section;
    // All requests share this slot, so a newer one takes the place of a scroll that is still
    // waiting for its frame.
    scroll.Restart(this, ScrollWhenLaidOut(section));
}

engine::Routine ShopHandler::ScrollWhenLaidOut(ShopSection section)
{
    // Rows made this frame are laid out at its end.
    co_await engine::NextFrame{};
    auto* content = contentPanel.Get();
    if (content == nullptr)
        co_return;
    auto& rect = engine::ui::RectOf(*content);
    // Starting from the present position means that `Current`, or a section without a live anchor,
    // does not move the content.
    float y = rect.AnchoredPosition().y;
    switch (section) {
    case ShopSection::Default:
    case ShopSection::Gem:
    case ShopSection::Gold:
        y = 0;
        break;
    case ShopSection::Rerozode:
    case ShopSection::Energy:
        if (auto found = sectionAnchors.find(section); found != sectionAnchors.end() && found->second) {
            // The rebuild comes before the measuring, since the target's position and height are
            // read from the layout.
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
            // The section's top edge, from the content's top.
            auto& target = engine::ui::RectOf(*found->second);
            // A section at y -600 with height 400 and pivot 0.5 has its top at -600 + 400 * 0.5 =
            // -400, so the content is moved to y 400.
            y = -(target.AnchoredPosition().y + target.LocalRect().height * (1 - target.Pivot().y));
        }
        break;
    default:
        break;
    }
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void ShopHandler::ShowConfirmationPopup(const std::string& storeId, const CatalogItem& item, bool /*isFree*/,
                                        GemBonusInfo* gemButton)
{
    // The answer arrives later, so the callback holds Refs and copies of the ids, not the `item`
    // reference or the raw button pointer.
    const engine::Ref<ShopHandler> self(this);
    const engine::Ref<GemBonusInfo> gem(gemButton);
    MessageBoxPopup::CreateYesNo("NOTICE", "Are you sure you want to purchase " + item.DisplayName + " ?", "Yes", "No")
        .AddCallbacks({},
                      [self, storeId, itemId = item.ItemId, gem](MessageBoxPopup::ButtonType answer) {
                          // The store and this screen are tested again when the answer comes; if
                          // either is gone, or the answer is not yes, nothing is bought.
                          const PlayFabStore* store = PlayFabStore::Instance();
                          if (!self || store == nullptr || answer != MessageBoxPopup::ButtonType::Yes_Ok)
                              return;
                          // Energy has its own purchase call and reports through
                          // OnEnergyPurchaseSuccess with a map of amounts; the other stores go
                          // through ShopPurchase.
                          if (storeId == StoreName::Energies) {
                              PlayFabStore::PurchaseEnergy(store->GetCatalogItem(itemId));
                          } else {
                              if (storeId == StoreName::Gems) {
                                  // Cached only after a yes, so a declined gem pack leaves nothing
                                  // behind for the next purchase's message.
                                  self->cacheItem = gem;
                                  self->cacheStoreName = storeId;
                              }
                              // The wait box goes up before the request, so an outcome reported
                              // during the call itself finds it there to hide.
                              self->LoadingPopup();
                              ShopPurchase::PurchaseItem(storeId, itemId, false);
                              return;
                          }
                          self->LoadingPopup();
                      },
                      {})
        .Show();
}

void ShopHandler::LoadingPopup()
{
    loading.Show();
}

void ShopHandler::HideLoading()
{
    loading.Hide();
}

void ShopHandler::OnVCPurchaseSuccess(const std::string& itemId, const std::string& code, int price)
{
    const PlayFabStore* store = PlayFabStore::Instance();
    if (store == nullptr || !store->GetCatalogList().contains(itemId))
        return;
    const CatalogItem& item = store->GetCatalogItem(itemId);
    // This runs before the closing box and for items of every kind; an item without an open reward
    // entry passes through unchanged.
    CheckGemPurchaseBonus(item);
    // Only items of the currency class are credited to the local account here, while the charge
    // below applies to every class.
    if (item.ItemClass == HalvernCore::HVPlayFab::ItemClass::Currency)
        AddResource(item);
    ConsumeResource(code, price);
    if (EnergyController::OnRefreshEnergy().HasListeners())
        EnergyController::OnRefreshEnergy().Raise();
    RefreshDisplays();
    SuccessfulPurchasePopup(item);
}

void ShopHandler::OnIAPPurchaseSuccess(const std::string& productId)
{
    // For the product "Gems_Pack_550" the event is "SHOP_PURCHASED_RC_GEMS_PACK_550".
    HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent("SHOP_PURCHASED_RC_" + ProductEventPart(productId));
    // The empty code makes ConsumeResource return early, so a purchase paid with real money takes
    // no in-game currency.
    OnVCPurchaseSuccess(productId, "", 0);
}

void ShopHandler::OnEnergyPurchaseSuccess(const std::map<std::string, int>& amounts, const CatalogItem& item)
{
    auto& account = RPGGameData::Instance().AccountData();
    for (const auto& [key, amount] : amounts) {
        // "Cost" is the charge and not a currency code. Its sign does not matter: -50 and 50 both
        // take 50 "GM". The other keys are credited, apart from those without a master id.
        if (key == "Cost")
            ConsumeResource("GM", std::abs(amount));
        else if (const std::string master = GetVCMasterID(key); !master.empty())
            account.AddVirtualCurrency(master, amount, false);
    }
    if (EnergyController::OnRefreshEnergy().HasListeners())
        EnergyController::OnRefreshEnergy().Raise();
    RefreshDisplays();
    SuccessfulPurchasePopup(item);
}

// Claims the first-purchase bonus, if it is still open, with a request of its own. The normal
// credit does not wait for it: a pack of 100 adds 100 at once and another 100 when the claim
// succeeds.
void ShopHandler::CheckGemPurchaseBonus(const CatalogItem& item)
{
    for (const GemPurchaseReward& reward : ShopUtility::CurrenntGemRewardList()) {
        if (reward.id != item.ItemId || reward.value)
            continue;
        const engine::Ref<ShopHandler> self(this);
        // Copied because the callback can run after the caller's `item` reference has ended.
        const std::string itemId = item.ItemId;
        ShopUtility::PurchaseGemReward(
            itemId,
            [self, itemId](const boost::json::object&) {
                // The bonus grants the pack a second time; the account gets it whether the tab is open or not.
                if (const PlayFabStore* store = PlayFabStore::Instance()) {
                    const CatalogItem& bought = store->GetCatalogItem(itemId);
                    if (self)
                        self->AddResource(bought);
                    else if (bought.Bundle)
                        for (const auto& [code, amount] : bought.Bundle->BundledVirtualCurrencies)
                            RPGGameData::Instance().AccountData().AddVirtualCurrency(GetVCMasterID(code),
                                                                                     static_cast<int>(amount), false);
                }
                // The list is refreshed after the claim, since its `value` flags decide whether a
                // later purchase asks for the bonus again.
                ShopUtility::UpdateGemRewardList();
            },
            {}, [](const backend::BackendError& error) { spdlog::error("Gem bonus: {}", error.name); });
        // One purchase claims at most one reward entry.
        break;
    }
}

// Credits the currency held in an item's bundle and refreshes the displays. An item without a
// bundle, with an empty one, or with a code that has no master id changes nothing.
void ShopHandler::AddResource(const CatalogItem& item)
{
    if (!item.Bundle || item.Bundle->BundledVirtualCurrencies.empty())
        return;
    // Takes the last currency in the container's order, so just one is credited per call.
    const auto& [code, amount] = *item.Bundle->BundledVirtualCurrencies.rbegin();
    const std::string master = GetVCMasterID(code);
    if (master.empty())
        return;
    RPGGameData::Instance().AccountData().AddVirtualCurrency(master, static_cast<int>(amount), false);
    RefreshDisplays();
}

void ShopHandler::ConsumeResource(const std::string& code, int amount)
{
    const std::string master = GetVCMasterID(code);
    if (code.empty() || master.empty())
        return;
    RPGGameData::Instance().AccountData().ConsumeResource(master, amount, false);
    if (CurrencyDisplayGroup* group = CurrencyDisplayGroup::Instance())
        group->UpdateDiamondDisplay();
}

void ShopHandler::RefreshDisplays()
{
    if (CurrencyDisplayGroup* group = CurrencyDisplayGroup::Instance())
        group->UpdateCurrencyDisplays();
}

void ShopHandler::SuccessfulPurchasePopup(const CatalogItem& item)
{
    HideLoading();
    std::string text = "You received " + item.DisplayName;
    GemBonusInfo* gem = cacheItem.Get();
    // " x2" needs both the cached gem store and a button that is still active, meaning the bonus
    // was open. Setting the button to false then marks the bonus as used, so the next purchase of
    // the pack is announced without it.
    if (cacheStoreName == StoreName::Gems && gem != nullptr && gem->IsButtonActive()) {
        gem->SetBuyButton(false);
        text += " x2";
    }
    // The next purchase, of whatever, starts without this one's pack.
    cacheItem = {};
    cacheStoreName.clear();
    MessageBoxPopup::CreateOk("Congratulations", text, "Ok").Show();
}

void ShopHandler::FailedPurchasePopup(const std::string& errorMessage, const std::string& /*currency*/)
{
    HideLoading();
    // Cleared on failure too; otherwise a failed gem purchase could add " x2" to the message of a
    // later, unrelated one.
    cacheItem = {};
    cacheStoreName.clear();
    if (errorMessage != insufficientFunds) {
        MessageBoxPopup::CreateOk("Failed", errorMessage, "Ok").Show();
        return;
    }
    // The box can outlast this screen, so the callback tests the Ref before scrolling. The gem
    // packs are on this same tab, which is why a scroll to `Gem` is enough and no tab is switched.
    const engine::Ref<ShopHandler> self(this);
    MessageBoxPopup::CreateOkCancel("Notice", "You don't have enough Gems.\n Would you like to purchase more?", "Ok",
                                    "Cancel")
        .AddCallbacks({},
                      [self](MessageBoxPopup::ButtonType answer) {
                          if (self && answer == MessageBoxPopup::ButtonType::Yes_Ok)
                              self->SetShopSectionFocus(ShopSection::Gem);
                      },
                      {})
        .Show();
}

void ShopHandler::OnVCPurchaseFail(const std::string& message, const std::string& code)
{
    FailedPurchasePopup(message, code);
}

void ShopHandler::OnIAPPurchaseFailed(const engine::device::Product&, engine::device::PurchaseFailureReason reason)
{
    FailedPurchasePopup(FailureText(reason), "");
}

void ShopHandler::OnValidationError(const backend::BackendError& error)
{
    FailedPurchasePopup(error.message, "");
}

void ShopHandler::OnAuthError(const std::string& text)
{
    FailedPurchasePopup(text, "");
}

// Only a cancelled purchase has wording of its own; other reasons show the engine's name for them.
std::string ShopHandler::FailureText(engine::device::PurchaseFailureReason reason)
{
    if (reason == engine::device::PurchaseFailureReason::UserCancelled)
        return "Purchase has been cancelled";
    return std::string(engine::device::ReasonName(reason));
}

// An empty result means the code has no account currency, and callers treat it as "skip". Only
// "PE" passes a name of its own as the second argument; other codes pass an empty one.
std::string ShopHandler::GetVCMasterID(const std::string& code)
{
    // Besides the store panels' currencies, the shop's purchases add to the energy bought with money.
    return StorePanel::GetVCMasterID(code, code == "PE" ? "PurchasedEnergy" : "");
}
