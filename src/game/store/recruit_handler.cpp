/*
 * Builds the recruitment panel from the loaded stores and ties its buttons to purchases, drop
 * rates and the hero viewer. Start leads to GetItem, which asks for the purchase limits and, on
 * the answer, sends each configured hero or gear store through PopulateTab. That loads the store's
 * rates and builds either a banner or a display with buy buttons. Rates are filed by display name,
 * limits by item id, and the built objects are collected so that Reset can destroy them and build
 * again. Purchase outcomes arrive as store and gacha events between OnEnable and OnDisable.
 */
#include "game/store/recruit_handler.h"

#include "game/data/definitions/master_id_manager.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/store/buy_button_offer.h"
#include "game/store/display_info.h"
#include "game/store/gacha_manager.h"
#include "game/store/heroes_gacha_canvas.h"
#include "game/store/item_info.h"
#include "game/store/playfab_store.h"
#include "game/store/recruit_banner.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cctype>
#include <charconv>
#include <spdlog/spdlog.h>

namespace {

using HalvernCore::HVPlayFab::CatalogItem;
using HalvernCore::HVPlayFab::GachaManager;
using HalvernCore::HVPlayFab::PlayFabStore;
using HalvernCore::HVPlayFab::StoreClassType;
using HalvernCore::HVPlayFab::StoreDef;
using HalvernCore::HVPlayFab::StoreItem;
using HalvernCore::HVPlayFab::StoreName;

engine::Static<engine::Ref<RecruitHandler>> s_instance;
engine::Static<engine::Event<>> s_redirecting;

std::string Lower(std::string text)
{
    // Takes unsigned char because std::tolower is undefined for the negative values a plain char
    // may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

RecruitHandler* RecruitHandler::Instance()
{
    return s_instance->Get();
}

engine::Event<>& RecruitHandler::OnRedirectingToShop()
{
    return *s_redirecting;
}

// The panel that woke last becomes the instance. The rate subscription made here lasts until
// OnDestroy, unlike the purchase events, which follow enabling and disabling.
void RecruitHandler::Awake()
{
    *s_instance = engine::Ref<RecruitHandler>(this);
    if (ratePopup)
        ratePopup->SetActive(false);
    // A display's drop-rate button opens this panel's popup while the panel lives.
    DisplayInfo::OnShowProbability->Add(this, &RecruitHandler::ShowRatesOf);
}

void RecruitHandler::ShowRatesOf(engine::ui::RectTransform& rect, const std::string& shopID)
{
    // Every living panel hears the display's event, so this test lets just the current instance
    // open its popup.
    if (Instance() == this)
        ShowProbabilityUI(&rect, shopID);
}

// Each Add here needs a Remove with the same event and method in OnDisable; without it a disabled
// panel would go on reacting to purchases.
void RecruitHandler::OnEnable()
{
    UIListenerHandler::OnEnable();
    PlayFabStore::OnIAPPurchaseSuccess().Add(this, &RecruitHandler::PlayFabStore_OnIAPPurchaseSuccess);
    PlayFabStore::OnVCPurchaseSuccess().Add(this, &RecruitHandler::PlayFabStore_OnVCPurchaseSuccess);
    PlayFabStore::OnIAPPurchaseFailed().Add(this, &RecruitHandler::IAPFailedPurchase);
    PlayFabStore::OnVCPurchaseFail().Add(this, &RecruitHandler::VCFailedPurchaseMessage);
    PlayFabStore::OnIAPPurchaseValidationError().Add(this, &RecruitHandler::AccountValidationError);
    PlayFabStore::OnBulkPurchaseSuccess().Add(this, &RecruitHandler::BulkPurchase);
    PlayFabStore::OnGooglePlayAuthError().Add(this, &RecruitHandler::GoogleAuthError);
    GachaManager::OpenPackResultListener().Add(this, &RecruitHandler::OnOpenCard);
    GachaManager::OnPurchaseGachaItem().Add(this, &RecruitHandler::OnPurchaseGacha);
    GachaManager::OpenPackResultFailed().Add(this, &RecruitHandler::VCFailedPurchase);
    GachaManager::OnContainerOpenSuccess().Add(this, &RecruitHandler::OnOpenContainer);
}

void RecruitHandler::OnDisable()
{
    UIListenerHandler::OnDisable();
    PlayFabStore::OnIAPPurchaseSuccess().Remove(this, &RecruitHandler::PlayFabStore_OnIAPPurchaseSuccess);
    PlayFabStore::OnVCPurchaseSuccess().Remove(this, &RecruitHandler::PlayFabStore_OnVCPurchaseSuccess);
    PlayFabStore::OnIAPPurchaseFailed().Remove(this, &RecruitHandler::IAPFailedPurchase);
    PlayFabStore::OnVCPurchaseFail().Remove(this, &RecruitHandler::VCFailedPurchaseMessage);
    PlayFabStore::OnIAPPurchaseValidationError().Remove(this, &RecruitHandler::AccountValidationError);
    PlayFabStore::OnBulkPurchaseSuccess().Remove(this, &RecruitHandler::BulkPurchase);
    PlayFabStore::OnGooglePlayAuthError().Remove(this, &RecruitHandler::GoogleAuthError);
    GachaManager::OpenPackResultListener().Remove(this, &RecruitHandler::OnOpenCard);
    GachaManager::OnPurchaseGachaItem().Remove(this, &RecruitHandler::OnPurchaseGacha);
    GachaManager::OpenPackResultFailed().Remove(this, &RecruitHandler::VCFailedPurchase);
    GachaManager::OnContainerOpenSuccess().Remove(this, &RecruitHandler::OnOpenContainer);
    // A disabled panel hears no answer, so its wait box cannot wait for one.
    HideLoading();
}

void RecruitHandler::Start()
{
    rarityPriority.clear();
    // A label listed twice keeps its last priority.
    for (const auto& [label, priority] : DropRates::RarityPriority())
        rarityPriority[label] = priority;
    GetItem();
}

void RecruitHandler::OnDestroy()
{
    DisplayInfo::OnShowProbability->Remove(this, &RecruitHandler::ShowRatesOf);
    MasterIDManager::UnloadAdressableReference(GEM_CURRENCY_ASSET_MASTER_ID);
    // Unloads before the clear, since the list is what tells which references to release.
    MasterIDManager::UnloadAddressableReferences(masterIds);
    masterIds.clear();
}

void RecruitHandler::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "CloseButton")
        HideProbabilityUI();
}

// --- building ---

void RecruitHandler::GetItem()
{
    if (loadingSprite)
        loadingSprite->SetActive(true);
    auto* store = PlayFabStore::Instance();
    const bool ready = store && store->IsShopReady();
    spdlog::info("Is shop Ready {}", ready);
    if (!ready)
        return;
    // Numbers this build so that a late answer can be told from the current one. If a request
    // carries 1 and Reset starts request 2 before it is answered, answer 1 is dropped and the tabs
    // are not built twice. The number is taken after the readiness test, so a call that returns
    // early does not invalidate a request still running.
    const int serial = ++buildSerial;
    const engine::Ref<RecruitHandler> self(this);
    ShopUtility::GetPurchaseLimit(
        [self, serial](const std::vector<HalvernCore::Models::Result::LimitInfo>& limits) {
            if (!self || self->buildSerial != serial)
                return;
            // The first entry for an item wins, and entries already in the dictionary stay. Fresh
            // limits therefore show only after Reset has cleared it.
            for (const auto& limit : limits)
                self->limitInfoDictionary.try_emplace(limit.ItemId, limit);
            // Looked up again because the store may have gone while the request ran. The functions
            // called from here dereference the instance without a test and rely on this one.
            const auto* shop = PlayFabStore::Instance();
            if (shop && shop->config)
                for (const auto& group : shop->config->StoreConfigs)
                    for (const auto& def : group.StoresDef)
                        if (def.StoreType == StoreClassType::Heroes || def.StoreType == StoreClassType::Gears)
                            self->PopulateTab(def);
            // Reached only by the current answer; an outdated one returns earlier and leaves the
            // indicator to the newer build.
            if (self->loadingSprite)
                self->loadingSprite->SetActive(false);
        },
        [](const backend::BackendError& error) { spdlog::error("[Shop] Purchase limits: {}", error.message); });
}

// Discards the limits and built objects before building anew, otherwise old limits would persist
// and each store would appear twice. The drop rates in infoDictionary are kept, so LoadRates skips
// the names it already holds.
void RecruitHandler::Reset()
{
    spdlog::info("----- Reset -----");
    limitInfoDictionary.clear();
    for (auto& object : disposableObject)
        if (object)
            object->Destroy();
    disposableObject.clear();
    GetItem();
}

// A name without a picture gives an empty sprite. The builders pass the display name here, not the
// store id.
engine::render::Sprite RecruitHandler::SetInstanceSprite(const std::string& name) const
{
    return spriteShopData.OrDefault(name).value_or(engine::render::Sprite{});
}

// One item's rates stand for the whole store: the first that is in the catalog and yields rates.
// With items A, B and C where A has none, B's are taken and C is not looked at. Stores sharing a
// display name share the first rates loaded. When no item yields rates no entry is made, and the
// builders then hide the rate button.
void RecruitHandler::LoadRates(const std::string& storeId, const std::string& displayName)
{
    if (infoDictionary.contains(displayName))
        return;
    const auto& store = *PlayFabStore::Instance();
    for (const auto& storeItem : store.GetStore(storeId))
        if (const auto* catalogItem = store.FindCatalogItem(storeItem.ItemId))
            if (auto rates = DropRates::ForGachaItem(catalogItem->CustomData)) {
                infoDictionary[displayName] = std::move(*rates);
                return;
            }
}

void RecruitHandler::PopulateTab(const StoreDef& storeDef)
{
    const auto& store = *PlayFabStore::Instance();
    std::string displayName;
    try {
        // Asked before anything else, so a store that has not loaded drops out here and neither
        // LoadRates nor the builders see it.
        displayName = store.GetStoreDisplayName(storeDef.StoreName);
    } catch (const std::out_of_range&) {
        // A configured store the backend did not list is left out rather than shown empty.
        spdlog::warn("[Shop] Store {} is not loaded", storeDef.StoreName);
        return;
    }
    // Must precede the builders, which check infoDictionary to decide whether the rate button
    // shows.
    LoadRates(storeDef.StoreName, displayName);
    // The choice goes by store name, not StoreType: these two get a banner that opens the viewer,
    // the others a display with buy buttons.
    if (storeDef.StoreName == StoreName::NormalHeroGacha || storeDef.StoreName == StoreName::PremiumHeroGacha)
        PopulateBanner(storeDef, displayName);
    else
        PopulateDisplay(storeDef, displayName);
}

void RecruitHandler::PopulateBanner(const StoreDef& storeDef, const std::string& displayName)
{
    if (!heroesContentHolder)
        return;
    engine::Node& node = engine::World::Current().Instantiate(gachaButtonTemplate, heroesContentHolder.Get());
    node.SetName(storeDef.StoreName);
    // Recorded before the early returns below, so Reset also removes a banner whose button could
    // not be wired.
    disposableObject.emplace_back(&node);
    if (auto* display = node.Get<DisplayInfo>()) {
        if (display->probabilityUIButton)
            display->probabilityUIButton->Node().SetName("Rates_" + storeDef.StoreName);
        // The banner's picture carries no name, so the title names the store as well as its drop rates.
        display->SetTitle(displayName);
        display->SetActiveProbabilityButton(infoDictionary.contains(displayName));
        display->SetShopImage(SetInstanceSprite(displayName));
    }
    auto* banner = node.Get<RecruitBanner>();
    if (!banner || !banner->recruitButton)
        return;
    // Stays empty for a store without featured heroes; its button is still wired and then passes
    // the viewer an empty list.
    std::vector<GachaFeaturedCharactersData::Featured> featured;
    if (const auto found = gachaFeaturedCharData.GachaFeaturedDictionary.find(storeDef.StoreName);
        found != gachaFeaturedCharData.GachaFeaturedDictionary.end())
        featured = found->second;
    const std::string storeId = storeDef.StoreName;
    // The handler owns copies of the list and names, so it depends neither on storeDef nor on this
    // panel when pressed.
    banner->recruitButton->onClick.Add(
        banner, [featured, storeId, displayName, holder = engine::Ref<RecruitBanner>(banner)] {
            if (!holder)
                return;
            std::vector<std::string> ids;
            for (const auto& hero : featured)
                ids.push_back(hero.masterId);
            // The records are built in the callback, once the heroes' references have been loaded.
            MasterIDManager::LoadAddressableReferences(ids, holder.Get(), [featured, storeId, displayName] {
                std::vector<std::shared_ptr<SaveableCharacterData>> heroes;
                for (const auto& hero : featured) {
                    auto record = std::make_shared<SaveableCharacterData>(hero.masterId, 0, hero.tier, 0, "");
                    // Raises the experience to at least the amount for the hero's tier and never
                    // lowers it: a record at 0 with a tier amount of 500 ends at 500, one at 700
                    // stays there.
                    record->xpTotal = std::max(record->xpTotal, record->PeekXPByTier(hero.tier));
                    heroes.push_back(std::move(record));
                }
                CardModelViewer_Character::LoadCharacters(heroes, 0, displayName, {}, {},
                                                          CardModelViewer_Character::CharacterView::Gacha, storeId);
            });
        });
}

void RecruitHandler::PopulateDisplay(const StoreDef& storeDef, const std::string& displayName)
{
    if (!heroesContentHolder)
        return;
    const auto& store = *PlayFabStore::Instance();
    engine::Node& node = engine::World::Current().Instantiate(storeBundleTemplate, heroesContentHolder.Get());
    node.SetName(storeDef.StoreName);
    disposableObject.emplace_back(&node);
    auto* display = node.Get<DisplayInfo>();
    if (!display)
        return;
    if (display->probabilityUIButton)
        display->probabilityUIButton->Node().SetName("Rates_" + storeDef.StoreName);
    display->SetTitle(displayName);
    display->SetShopImage(SetInstanceSprite(displayName));
    display->SetActiveProbabilityButton(infoDictionary.contains(displayName));
    // Raised before the buy buttons exist and even when there is no "ButtonPanel", so listeners
    // must not expect buttons yet.
    OnDisplayInstantiated.Raise(engine::ui::RectOf(node), displayName);
    engine::Node* buttonPanel = node.Find("ButtonPanel");
    if (!buttonPanel)
        return;
    for (const auto& storeItem : store.GetStore(storeDef.StoreName)) {
        const auto* catalogItem = store.FindCatalogItem(storeItem.ItemId);
        // A store item the catalog lacks gets no button, while the rest of the store is still
        // shown.
        if (!catalogItem)
            continue;
        engine::Node& buttonNode = engine::World::Current().Instantiate(buyButtonTemplate, buttonPanel);
        buttonNode.SetName("Buy_" + storeItem.ItemId);
        auto* button = buttonNode.Get<ItemInfo>();
        if (!button)
            continue;
        const auto limit = limitInfoDictionary.find(storeItem.ItemId);
        // The price comes from the store's entry together with the catalog item. The limit is a
        // pointer into limitInfoDictionary, null for an item without one, so the offer should not
        // outlive this pass.
        const BuyButtonOffer offer{*catalogItem, StorePanel::GetStoreItemPrice(*catalogItem, &storeItem),
                                   limit == limitInfoDictionary.end() ? nullptr : &limit->second,
                                   IsPremiumOffer(catalogItem->Description)};
        const bool limited = offer.Fill(*button, display, currencyIcons);
        if (button->purchaseButton) {
            const engine::Ref<RecruitHandler> self(this);
            const std::string storeId = storeDef.StoreName;
            // Keeps its own copy of the item and the flag from Fill, so the press does not reach
            // back into the offer or the catalog.
            button->purchaseButton->onClick.Add(button, [self, storeId, item = *catalogItem, limited] {
                if (self)
                    self->CheckStoreType(storeId, item, false, limited);
            });
        }
    }
}

// Splits the price in two: the currency code goes out through logo and the amount's text is
// returned.
std::string RecruitHandler::GetStoreItemPrice(const CatalogItem& catalogItem, const StoreItem& storeItem,
                                              std::string& logo)
{
    auto price = StorePanel::GetStoreItemPrice(catalogItem, &storeItem);
    logo = std::move(price.code);
    return std::move(price.text);
}

bool RecruitHandler::IsPremiumOffer(const std::string& description)
{
    return BuyButtonOffer::IsPremium(description);
}

// Ignores case and looks at the item only when the store's name contains "gacha". In
// "PremiumHeroGacha" the item "Hero_Pack" gives Character and "Sword_Box" gives Gear; in
// "DailyShop" even "Hero_Pack" gives Material.
ItemSlot RecruitHandler::SlotKindOf(const std::string& storeName, const std::string& itemId)
{
    if (Lower(storeName).find("gacha") != std::string::npos)
        return Lower(itemId).find("hero") != std::string::npos ? ItemSlot::Character : ItemSlot::Gear;
    return ItemSlot::Material;
}
