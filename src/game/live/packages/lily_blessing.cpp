/*
 * Fills a shop screen with a card per login package and lets the player claim the current day's
 * gift. Enabling the screen starts a chain of requests (purchase limits, owned-package records,
 * inventory), and the cards are built at its end because they and their buttons read all three.
 * Claiming unlocks an inventory container, credits its currencies locally and calls Reset, which
 * clears the cards and runs the chain again. Purchases start from a confirmation box and report
 * back through store events that are subscribed while the screen is enabled.
 */
#include "game/live/packages/lily_blessing.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/data_caches.h"
#include "game/backend/network_methods.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/live/packages/level_up_package_handler.h"
#include "game/store/playfab_store.h"
#include "game/store/server_purchase_results.h"
#include "game/store/shop_handler.h"
#include "protocol/calls/inventory.h"

#include <charconv>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace Feature::LilyBlessing {

namespace json = boost::json;
using ::Brelvik::Social::InventoryAPI;
using HalvernCore::HVPlayFab::CatalogItem;
using HalvernCore::HVPlayFab::PlayFabStore;
using HalvernCore::HVPlayFab::StoreClassType;
using HalvernCore::HVPlayFab::StoreItem;
using HalvernCore::Models::Result::LimitInfo;

namespace {

engine::Static<engine::Ref<LilysBlessingHandler>> instance;

// The item ids of one package: the bought package, the ticket that some lookups accept in its
// place, the day 1 container and the container for later days.
struct Ids {
    const char* package;
    const char* ticket;
    const char* initial;
    const char* consecutive;
};
// An entry's position is the numeric value of its BlessingType, and casts in both directions
// depend on it. A new package needs an enum value and a row at the same position; reordering rows
// alone would pair a type with another package's containers.
constexpr Ids ids[] = {
    {"lb_package1", "LB_Package1_Ticket", LilyBlessing::PACKAGE1_INITIAL, LilyBlessing::PACKAGE1_CONSECUTIVE},
    {"lb_package2", "LB_Package2_Ticket", LilyBlessing::PACKAGE2_INITIAL, LilyBlessing::PACKAGE2_CONSECUTIVE},
    {"lb_package3", "LB_Package3_Ticket", LilyBlessing::PACKAGE3_INITIAL, LilyBlessing::PACKAGE3_CONSECUTIVE},
};

// Points into the store's own list, so callers use it at once and copy what a later callback
// needs. Null means no store or an id the catalog does not have.
const CatalogItem* Catalog(const std::string& itemId)
{
    const PlayFabStore* store = PlayFabStore::Instance();
    if (store == nullptr)
        return nullptr;
    const auto& list = store->GetCatalogList();
    auto found = list.find(itemId);
    return found == list.end() ? nullptr : &found->second;
}

/// The currency contents of a container, in the catalog's order; none for an unknown container.
std::map<std::string, std::uint32_t> Contents(const std::string& containerId)
{
    const CatalogItem* item = Catalog(containerId);
    return item && item->Container ? item->Container->VirtualCurrencyContents : std::map<std::string, std::uint32_t>{};
}

// Text such as "7" gives 7. A missing store, missing metadata or text that does not start with a
// number leaves 0, and SetButtonEmptyPackage then draws nothing after day 1.
int LoginCountOf(const std::string& packageId)
{
    const PlayFabStore* store = PlayFabStore::Instance();
    auto data = store ? store->GetItemMetaData(packageId, "LoginCount") : std::nullopt;
    int days = 0;
    if (data)
        std::from_chars(data->metadataValue.data(), data->metadataValue.data() + data->metadataValue.size(), days);
    return days;
}

} // namespace

// Each callback may be empty and is tested first. A failure goes on to CheckNetworkError after
// OnFail, whether or not OnFail was given.
void LilyBlessing::RetrieveLilyBlessing(std::function<void(const std::vector<Models::RetrieveLilyBlessing>&)> OnSuccess,
                                        std::function<void(const backend::BackendError&)> OnFail,
                                        std::function<void(bool)> OnEmpty)
{
    using Function = tavorin::protocol::functions::RetrieveLilyPackage;
    backend::Execute<Function>(
        {}, true,
        [OnSuccess = std::move(OnSuccess),
         OnEmpty = std::move(OnEmpty)](const backend::FunctionAnswer<Function>& answer) {
            if (!answer.Result)
                return;
            if (answer.Result->empty()) {
                if (OnEmpty)
                    OnEmpty(true);
            } else if (OnSuccess) {
                OnSuccess(*answer.Result);
            }
        },
        [OnFail = std::move(OnFail)](const backend::BackendError& error) {
            if (OnFail)
                OnFail(error);
            ::Brelvik::Social::NetworkMethods::CheckNetworkError(error);
        });
}

// Package2 with loginIndex 1 looks for LB_Package2_Initial, with loginIndex 3 for
// LB_Package2_Consecutive. Only the cached inventory is searched, so a gift granted since the last
// fetch is not found; FetchAndBuild therefore refreshes the inventory before cards with records
// are built.
std::optional<json::object> LilyBlessing::GetLilyBlessingToClaim(BlessingType type, int loginIndex)
{
    const auto index = static_cast<std::size_t>(type);
    // A negative value becomes a huge size_t, so this one comparison refuses both ends.
    if (index >= std::size(ids))
        return std::nullopt;
    const std::string itemId = loginIndex < 2 ? ids[index].initial : ids[index].consecutive;
    auto items = InventoryAPI::GetItemsViaItemId(itemId);
    if (items.empty())
        return std::nullopt;
    return items.front();
}

std::string LilyBlessing::GetTicketId(BlessingType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(ids) ? ids[index].ticket : "";
}

bool LilyBlessing::CheckExistingTicket(BlessingType type)
{
    // A stale cache is refreshed for the next question; this one is answered from what is cached.
    if (InventoryAPI::ShouldRefresh())
        InventoryAPI::FetchInventory({});
    return !InventoryAPI::GetItemsViaItemId(GetTicketId(type)).empty();
}

// Matches the package id only. ConsecutivePackageString also takes the ticket id, because the
// ticket stands for a package whose first gift is already opened and only the later days remain.
std::string LilysItemInfo::InitialPackageString(const std::string& id)
{
    for (const auto& entry : ids)
        if (id == entry.package)
            return entry.initial;
    return {};
}

std::string LilysItemInfo::ConsecutivePackageString(const std::string& id)
{
    for (const auto& entry : ids)
        if (id == entry.package || id == entry.ticket)
            return entry.consecutive;
    return {};
}

// An unknown id falls back to Package1, so the result does not tell whether the id was recognised.
BlessingType LilysItemInfo::CurrentBlessingtype(const std::string& id)
{
    for (std::size_t i = 0; i < std::size(ids); ++i)
        if (id == ids[i].package || id == ids[i].ticket)
            return static_cast<BlessingType>(i);
    return BlessingType::Package1;
}

std::string LilysItemInfo::GetVCMasterID(const std::string& code)
{
    return LevelRewards::GetVCMasterID(code);
}

void LilysItemInfo::SetPackageInfo(const std::string& title, const std::string& description, const std::string& price)
{
    if (packageTitle)
        packageTitle->SetText(title);
    if (packageDescription)
        packageDescription->SetText(description);
    if (packagePrice)
        packagePrice->SetText(price);
}

void LilysItemInfo::SetPurchaseButton(bool interactable)
{
    if (purchaseButton)
        purchaseButton->SetInteractable(interactable);
}

// Makes the button for one currency on one day and returns it locked; SetButtonWithPackage unlocks
// the current day. Callers must have checked buttonParent, which is used here without a test.
// Callers loop over currencies first, so two currencies over days 2 and 3 give Day 2, Day 3, Day
// 2, Day 3, and node names repeat.
LilysButtonRewardInfo& LilysItemInfo::AddDay(int day, std::uint32_t amount)
{
    engine::Node& node = engine::World::Current().Instantiate(buttonReward, buttonParent.Get());
    node.SetName("Day" + std::to_string(day));
    node.SetActive(true);
    auto& button = node.Require<LilysButtonRewardInfo>();
    button.SetButtonInfo("Day " + std::to_string(day), std::to_string(amount));
    button.SetButtonInteractable(false);
    dayButtons.emplace_back(&button);
    return button;
}

// Draws a package the player has no record for, with each day locked. The length comes from
// catalog metadata, as there is no record to supply it: a LoginCount of 7 with one currency per
// container gives Day 1 from the initial container and Days 2 to 7 from the consecutive one.
void LilysItemInfo::SetButtonEmptyPackage(const std::string& catalogItemID)
{
    if (!buttonParent)
        return;
    const int days = LoginCountOf(catalogItemID);
    for (const auto& [code, amount] : Contents(InitialPackageString(catalogItemID)))
        AddDay(1, amount);
    for (const auto& [code, amount] : Contents(ConsecutivePackageString(catalogItemID)))
        for (int day = 2; day <= days; ++day)
            AddDay(day, amount);
}

// Draws an owned package in one of two layouts. While the record is at its first day and
// unclaimed, day 1 shows the initial container and the later days stay locked. Otherwise days 1 to
// LoginCount all show the consecutive container, with past days ticked and the current one
// coloured. The inventory has to be fresh by now, since wireClaim looks up the gift's container
// there.
void LilysItemInfo::SetButtonWithPackage(const std::string& catalogItemID, const Models::RetrieveLilyBlessing& record)
{
    if (!buttonParent)
        return;
    const int index = static_cast<int>(record.LoginIndex);
    const int count = static_cast<int>(record.LoginCount);
    // This flag decides both whether the current day is unlocked and whether it gets a click
    // handler.
    const bool claimable = record.IsGranted && !record.IsClaimed;
    const BlessingType type = CurrentBlessingtype(catalogItemID);
    const engine::Ref<LilysItemInfo> self(this);
    // Capturing by reference works because the lambda is called only inside this function. The
    // click handler it adds runs later, so that one holds copies of the ids and Refs to the card
    // and the button.
    auto wireClaim = [&](LilysButtonRewardInfo& button, int loginIndex, bool logItem) {
        const auto item = LilyBlessing::GetLilyBlessingToClaim(type, loginIndex);
        if (!item || !claimable || !button.claimButton)
            return;
        // get_string does not check the value's kind, so the is_string test has to come before it.
        const auto* id = item->if_contains("ItemInstanceId");
        const std::string instanceId = id && id->is_string() ? std::string(id->get_string()) : "";
        const auto* itemId = item->if_contains("ItemId");
        const std::string name = itemId && itemId->is_string() ? std::string(itemId->get_string()) : "";
        const engine::Ref<LilysButtonRewardInfo> shown(&button);
        button.claimButton->onClick.Add(&button, [self, instanceId, name, shown, logItem] {
            if (logItem)
                spdlog::info("----- Item To Open: {}", name);
            if (self)
                self->OpenContainer(instanceId, shown);
        });
    };
    // A first day that is already claimed goes to the loop below instead, where it is both current
    // and ticked.
    if (index <= 1 && !record.IsClaimed) {
        spdlog::info("---- Has Initial Content ----");
        spdlog::info("---- Blessing ID: {}", record.PackageId);
        for (const auto& [code, amount] : Contents(InitialPackageString(record.PackageId))) {
            auto& button = AddDay(1, amount);
            button.SetCurrentDayColor(true);
            button.SetButtonInteractable(claimable);
            wireClaim(button, 1, false);
        }
        for (const auto& [code, amount] : Contents(ConsecutivePackageString(catalogItemID)))
            for (int day = 2; day <= count; ++day)
                AddDay(day, amount);
        return;
    }
    spdlog::info("----Succeding Reward-----");
    spdlog::info("---- Blessing ID: {}", record.PackageId);
    for (const auto& [code, amount] : Contents(ConsecutivePackageString(catalogItemID)))
        for (int day = 1; day <= count; ++day) {
            auto& button = AddDay(day, amount);
            button.SetCurrentDayColor(day == index);
            // With index 3 of 5 and the gift unclaimed, days 1 and 2 are ticked, day 3 still shows
            // its amount, and days 4 and 5 stay plain. Once claimed, day 3 is ticked as well.
            button.Claimed(day < index || (day == index && record.IsClaimed));
            if (day == index) {
                button.SetButtonInteractable(claimable);
                wireClaim(button, index, true);
            }
        }
}

// The success callback holds the button's Ref and nothing of the card, which may be destroyed
// before the answer arrives; GetVCMasterID is static and needs no object.
void LilysItemInfo::OpenContainer(const std::string& itemContainerId, engine::Ref<LilysButtonRewardInfo> button)
{
    if (auto* screen = LilysBlessingHandler::Instance())
        screen->ShowLoadingIcon();
    backend::Call<tavorin::protocol::calls::UnlockContainer>(
        {itemContainerId},
        [button](const tavorin::protocol::calls::UnlockContainerResult& result) {
            // Balances change before the displays are updated, so the redraw can show the new
            // amounts. Reset comes last because it destroys the cards, including the one that owns
            // this button.
            auto& account = RPGGameData::Instance().AccountData();
            for (const auto& [code, amount] : result.VirtualCurrency)
                account.AddVirtualCurrency(GetVCMasterID(code), static_cast<int>(amount), false);
            if (auto* shown = button.Get()) {
                shown->Claimed(true);
                shown->SetButtonInteractable(false);
            }
            if (auto* displays = CurrencyDisplayGroup::Instance())
                displays->UpdateCurrencyDisplays();
            if (auto* screen = LilysBlessingHandler::Instance())
                screen->Reset();
        },
        [](const backend::BackendError& error) {
            ::Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            spdlog::error("{}", error.message);
        });
}

void LilysButtonRewardInfo::SetButtonInfo(const std::string& day, const std::string& value)
{
    if (dayText)
        dayText->SetText(day);
    if (valueText)
        valueText->SetText(value);
}

void LilysButtonRewardInfo::SetButtonInteractable(bool interactable)
{
    if (claimButton)
        claimButton->SetInteractable(interactable);
}

// The checkmark and the amount exclude each other: a claimed day shows the tick in place of its
// value, and false brings the value back.
void LilysButtonRewardInfo::Claimed(bool claimed)
{
    if (claimedCheckmark)
        claimedCheckmark->SetActive(claimed);
    if (valueText)
        valueText->Node().SetActive(!claimed);
}

void LilysButtonRewardInfo::SetCurrentDayColor(bool isCurrentDay)
{
    currentDay = isCurrentDay;
    if (dayText)
        dayText->SetColor(isCurrentDay ? engine::Color::Hex(0x2BB673) : engine::Color::White());
}

LilysBlessingHandler* LilysBlessingHandler::Instance()
{
    return instance->Get();
}

void LilysBlessingHandler::Awake()
{
    *instance = this;
}

void LilysBlessingHandler::ShowLoadingIcon()
{
    if (loadingIcon)
        loadingIcon->SetActive(true);
}

// Each Add is paired with a RemoveAll in OnDisable. Without its pair, a handler would still be
// registered on a disabled screen and would be added a second time on the next enable.
void LilysBlessingHandler::OnEnable()
{
    FetchAndBuild();
    PlayFabStore::OnIAPPurchaseSuccess().Add(this, &LilysBlessingHandler::OnIAPSuccess);
    PlayFabStore::OnVCPurchaseSuccess().Add(this, &LilysBlessingHandler::OnVCSuccess);
    PlayFabStore::OnIAPPurchaseFailed().Add(this, &LilysBlessingHandler::OnIAPFailed);
    PlayFabStore::OnVCPurchaseFail().Add(this, &LilysBlessingHandler::OnVCFailed);
    PlayFabStore::OnIAPPurchaseValidationError().Add(this, &LilysBlessingHandler::OnValidationError);
    PlayFabStore::OnBulkPurchaseSuccess().Add(this, &LilysBlessingHandler::OnBulkSuccess);
}

void LilysBlessingHandler::OnDisable()
{
    ClearContent();
    PlayFabStore::OnIAPPurchaseSuccess().RemoveAll(this);
    PlayFabStore::OnVCPurchaseSuccess().RemoveAll(this);
    PlayFabStore::OnIAPPurchaseFailed().RemoveAll(this);
    PlayFabStore::OnVCPurchaseFail().RemoveAll(this);
    PlayFabStore::OnIAPPurchaseValidationError().RemoveAll(this);
    PlayFabStore::OnBulkPurchaseSuccess().RemoveAll(this);
}

// The requests are nested so that each starts after the previous one has answered. Confirm needs
// the limits, PopulateStore the records and the claim buttons the inventory. An empty record list
// goes straight to BuildCards, as there is no owned gift to look up.
void LilysBlessingHandler::FetchAndBuild()
{
    ShowLoadingIcon();
    const engine::Ref<LilysBlessingHandler> self(this);
    ShopUtility::GetPurchaseLimit(
        [self](const std::vector<LimitInfo>& limits) {
            if (!self)
                return;
            for (const auto& limit : limits)
                self->limitInfoDictionary.try_emplace(limit.ItemId, limit);
            LilyBlessing::RetrieveLilyBlessing(
                [self](const std::vector<Models::RetrieveLilyBlessing>& records) {
                    if (!self)
                        return;
                    // Appends, so the list must be empty beforehand or records would double;
                    // ClearContent sees to that in Reset and OnDisable.
                    self->retrieveLilysBlessing.insert(self->retrieveLilysBlessing.end(), records.begin(),
                                                       records.end());
                    // The retrieve may just have granted the day's gift: the cards look for it in a fresh inventory.
                    InventoryAPI::SetShouldRefresh(true);
                    InventoryAPI::FetchInventory([self] {
                        if (self)
                            self->BuildCards();
                    });
                },
                [](const backend::BackendError& error) { spdlog::error("{}", error.message); },
                [self](bool) {
                    if (self)
                        self->BuildCards();
                });
        },
        [](const backend::BackendError& error) { spdlog::error("{}", error.message); });
}

// PopulateStore and FillCard use the store pointer without a test and rely on the check made here.
void LilysBlessingHandler::BuildCards()
{
    const PlayFabStore* store = PlayFabStore::Instance();
    if (store == nullptr || !store->IsShopReady() || store->config == nullptr)
        return;
    for (const auto& group : store->config->StoreConfigs)
        for (const auto& def : group.StoresDef)
            if (def.StoreType == StoreClassType::LilyPacks)
                PopulateStore(def.StoreName);
    if (loadingIcon)
        loadingIcon->SetActive(false);
}

void LilysBlessingHandler::PopulateStore(const std::string& storeName)
{
    const PlayFabStore* store = PlayFabStore::Instance();
    // A pointer, because the list is needed after the try block, where a reference bound inside it
    // would be out of scope. A store that has not loaded costs only its own cards.
    const std::vector<StoreItem>* items = nullptr;
    try {
        items = &store->GetStore(storeName);
    } catch (const std::out_of_range&) {
        spdlog::warn("The store {} has not loaded", storeName);
        return;
    }
    for (const auto& storeItem : *items) {
        // FillCard dereferences the Catalog result and depends on items without an entry being
        // skipped here.
        if (Catalog(storeItem.ItemId) == nullptr || !packagesParent)
            continue;
        engine::Node& node = engine::World::Current().Instantiate(itemInfo, packagesParent.Get());
        node.SetName(storeItem.ItemId);
        node.SetActive(true);
        auto& card = node.Require<LilysItemInfo>();
        contentList.emplace_back(&card);
        // Indexing inserts an empty string for an item without a mapping. The references stay
        // valid through such insertions, since std::map does not move its elements.
        const std::string& packageId = packagesContents[storeItem.ItemId];
        const std::string& openedId = openedPackagesContents[storeItem.ItemId];
        const Models::RetrieveLilyBlessing* match = nullptr;
        // The first record matching either id wins: the package id before the first gift is
        // opened, the other id afterwards.
        for (const auto& record : retrieveLilysBlessing) {
            if (record.PackageId == packageId) {
                spdlog::info("---- Package Purchased ----");
                match = &record;
                break;
            }
            if (record.PackageId == openedId) {
                spdlog::info("---- Ticket Package (Initial Package Opened)----");
                match = &record;
                break;
            }
        }
        FillCard(card, storeName, storeItem.ItemId, match);
        if (match) {
            // A package with a record counts as owned, so its button is locked and gets no
            // purchase handler.
            card.SetPurchaseButton(false);
        } else if (card.purchaseButton) {
            const engine::Ref<LilysBlessingHandler> self(this);
            card.purchaseButton->onClick.Add(&card, [self, storeName, itemId = storeItem.ItemId] {
                if (self)
                    self->Confirm(storeName, itemId);
            });
        }
    }
}

// Needs a live store and a catalog entry for itemId, both checked by the callers. A null record
// means the package is not owned, and its days are drawn as a preview.
void LilysBlessingHandler::FillCard(LilysItemInfo& card, const std::string& storeName, const std::string& itemId,
                                    const Models::RetrieveLilyBlessing* record)
{
    const PlayFabStore* store = PlayFabStore::Instance();
    const CatalogItem& catalogItem = *Catalog(itemId);
    std::string price = "0";
    if (store->IsIAPItem(itemId)) {
        price = store->GetItemPrice(itemId);
    } else if (const StoreItem* storeItem = store->GetStoreItem(storeName, itemId)) {
        // Each pass overwrites the text, so a single cost is shown; an item without a price entry
        // keeps "0".
        for (const auto& [code, cost] : storeItem->VirtualCurrencyPrices)
            price = engine::Format("{0:n0}", static_cast<std::int64_t>(cost));
    }
    card.SetPackageInfo(catalogItem.DisplayName, catalogItem.Description, price);
    const std::string& catalogItemID = packagesContents[itemId];
    if (record)
        card.SetButtonWithPackage(catalogItemID, *record);
    else
        card.SetButtonEmptyPackage(catalogItemID);
}

void LilysBlessingHandler::Confirm(const std::string& storeName, const std::string& itemId)
{
    const CatalogItem* item = Catalog(itemId);
    if (item == nullptr)
        return;
    auto limit = limitInfoDictionary.find(itemId);
    // With MaxLimit 2, a tally of 1 passes and a tally of 2 is refused. An item without a limit
    // entry is not blocked.
    if (limit != limitInfoDictionary.end() && limit->second.CurrentTally >= limit->second.MaxLimit) {
        MessageBoxPopup::CreateOk("NOTICE", "Item cannot be purchased.\nMonthly purchase limit has been met.", "Ok")
            .Show();
        return;
    }
    const engine::Ref<LilysBlessingHandler> self(this);
    MessageBoxPopup::CreateYesNo("NOTICE", "Are you sure you want to purchase " + item->DisplayName + " ?", "Yes", "No")
        .AddCallbacks({},
                      [self, storeName, itemId, name = item->DisplayName](MessageBoxPopup::ButtonType answer) {
                          PlayFabStore* store = PlayFabStore::Instance();
                          if (!self || store == nullptr || answer != MessageBoxPopup::ButtonType::Yes_Ok)
                              return;
                          store->PurchaseItem(storeName, itemId, false);
                          self->m_purchaseItem = name;
                          // Only one box is tracked, so the previous one is hidden first; once its
                          // Ref is replaced, nothing here could close it.
                          self->HideLoadingBox();
                          auto& box = MessageBoxPopup::CreateLoading("Level Up Package", "Loading");
                          box.Show();
                          self->loading = engine::Ref<MessageBoxPopup>(&box);
                      },
                      {})
        .Show();
}

// Cards and records are dropped together, because the next cards are built from newly fetched
// records.
void LilysBlessingHandler::ClearContent()
{
    for (auto& card : contentList)
        if (card)
            card->Node().Destroy();
    contentList.clear();
    retrieveLilysBlessing.clear();
}

// Fetches the inventory before the chain starts, because FetchAndBuild skips its own inventory
// fetch when no records come back.
void LilysBlessingHandler::Reset()
{
    ClearContent();
    ShowLoadingIcon();
    InventoryAPI::SetShouldRefresh(true);
    const engine::Ref<LilysBlessingHandler> self(this);
    InventoryAPI::FetchInventory([self] {
        if (self)
            self->FetchAndBuild();
    });
}

// The loading box stays up here; OnBulkSuccess or ShowFailure takes it down.
void LilysBlessingHandler::OnIAPSuccess(const std::string& itemId)
{
    PlayFabStore::PurchaseWithLimits(itemId, HalvernCore::Models::Request::PurchaseLimitType::RealWorld);
}

void LilysBlessingHandler::OnVCSuccess(const std::string& itemId, const std::string&, int)
{
    PlayFabStore::PurchaseWithLimits(itemId, HalvernCore::Models::Request::PurchaseLimitType::RealWorld);
}

// The name in the message is the one Confirm stored, as the result itself is not read. Reset is
// handed to the box as a callback instead of running at once.
void LilysBlessingHandler::OnBulkSuccess(const HalvernCore::Models::Result::BulkPurchase&)
{
    HideLoadingBox();
    const engine::Ref<LilysBlessingHandler> self(this);
    MessageBoxPopup::CreateOk("Congratulations", "You received " + m_purchaseItem, "Ok")
        .AddCallbacks({}, {},
                      [self] {
                          if (self)
                              self->Reset();
                      })
        .Show();
}

// The three failure handlers differ only in where their text comes from. None of them rebuilds the
// cards, so the purchase buttons stay as they were.
void LilysBlessingHandler::OnIAPFailed(const engine::device::Product&, engine::device::PurchaseFailureReason reason)
{
    ShowFailure(ShopHandler::FailureText(reason));
}

void LilysBlessingHandler::OnVCFailed(const std::string& message, const std::string&)
{
    ShowFailure(message);
}

void LilysBlessingHandler::OnValidationError(const backend::BackendError& error)
{
    ShowFailure(error.message);
}

// Clearing the Ref makes a second call do nothing, so callers need not know whether a box is open.
void LilysBlessingHandler::HideLoadingBox()
{
    if (auto* box = loading.Get())
        box->Hide();
    loading = {};
}

void LilysBlessingHandler::ShowFailure(const std::string& message)
{
    HideLoadingBox();
    MessageBoxPopup::CreateOk("Failed", message, "Ok").Show();
}

} // namespace Feature::LilyBlessing
