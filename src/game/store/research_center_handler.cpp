/*
 * Builds the shop tab for materials and boosters and carries a purchase from the click on a row to
 * the account data. Start asks the server for its weekday, then calls GetItem, then scrolls to the
 * requested section; PopulateTab needs that weekday to choose which rank-up chips to list. A row's
 * button opens a confirmation popup, whose answer starts the purchase through ShopPurchase or
 * PlayFabStore. The outcome comes back as a store event, heard only between OnEnable and
 * OnDisable, and its handler books items and cost before the result is shown.
 */
#include "game/store/research_center_handler.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/backend/backend_calls.h"
#include "game/backend/server_time_utility.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/message_buy_item_popup.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/shell/lobby_base_canvas.h"
#include "game/store/chip_schedule.h"
#include "game/store/item_info.h"
#include "game/store/playfab_store.h"
#include "game/store/server_purchase_results.h"
#include "game/store/shop_controller.h"
#include "game/store/shop_purchase.h"
#include "protocol/calls/events.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <spdlog/spdlog.h>
#include <utility>

namespace {

using HalvernCore::HVPlayFab::CatalogItem;
using HalvernCore::HVPlayFab::PlayFabStore;
using HalvernCore::HVPlayFab::StoreClassType;
using HalvernCore::HVPlayFab::StoreDef;
using HalvernCore::HVPlayFab::StoreName;

// PopulateTab compares this with the store's display name, not its id, to decide whether the
// weekday filter applies. If the displayed name changes, this text must change with it.
constexpr const char* rankUpDisplayName = "Rank-Up Chips";

bool Weekend(engine::DayOfWeek day)
{
    return day == engine::DayOfWeek::Saturday || day == engine::DayOfWeek::Sunday;
}

// The table starts at Sunday and is indexed by the enum's value, so it relies on Sunday being 0
// and Saturday 6. There is no range check.
const char* DayName(engine::DayOfWeek day)
{
    static constexpr const char* names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    return names[static_cast<int>(day)];
}

} // namespace

// The steps are nested because each needs the one before: the weekday decides which rows are
// listed, and the scroll position can only be measured on displays that have been built.
void ResearchCenterHandler::Start()
{
    if (auto* spinner = loadingSprite.Get())
        spinner->SetActive(true);
    // The answers arrive through callbacks that may run later, so they hold a reference that is
    // tested before use instead of a bare this.
    const engine::Ref<ResearchCenterHandler> self(this);
    InitializeResearchCenterTime([self](bool) {
        if (!self)
            return;
        self->GetItem([self] {
            if (self)
                self->SetShopSectionFocus(RPGGameData::Instance().shopSectionToFocus);
        });
    });
}

// Every subscription here has its counterpart in OnDisable; add or remove them in pairs.
// PlayFabStore's purchase calls also ask whether an event has listeners, so being subscribed
// affects which success event is raised.
void ResearchCenterHandler::OnEnable()
{
    StorePanel::OnEnable();
    PlayFabStore::OnVCPurchaseBundle().Add(this, &ResearchCenterHandler::BundlePuchaseVC);
    PlayFabStore::OnBulkPurchaseSuccess().Add(this, &ResearchCenterHandler::BulkPurchase);
    PlayFabStore::OnVCPurchaseFail().Add(this, &ResearchCenterHandler::VCFailedPurchase);
    PlayFabStore::OnIAPPurchaseValidationError().Add(this, &ResearchCenterHandler::AccountValidationError);
    ShopController::OnSectionFocus->Add(this, &ResearchCenterHandler::OnSectionFocus);
}

void ResearchCenterHandler::OnDisable()
{
    StorePanel::OnDisable();
    PlayFabStore::OnVCPurchaseBundle().Remove(this, &ResearchCenterHandler::BundlePuchaseVC);
    PlayFabStore::OnBulkPurchaseSuccess().Remove(this, &ResearchCenterHandler::BulkPurchase);
    PlayFabStore::OnVCPurchaseFail().Remove(this, &ResearchCenterHandler::VCFailedPurchase);
    PlayFabStore::OnIAPPurchaseValidationError().Remove(this, &ResearchCenterHandler::AccountValidationError);
    ShopController::OnSectionFocus->Remove(this, &ResearchCenterHandler::OnSectionFocus);
}

void ResearchCenterHandler::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName != "BackButton")
        return;
    // The lobby panel is switched on before this node is switched off. Without a lobby instance
    // the tab still closes.
    if (LobbyBaseCanvas* lobby = LobbyBaseCanvas::Instance())
        lobby->ToggleBasePanel(true);
    Node().SetActive(false);
}

void ResearchCenterHandler::OnLimitPeriodEnded()
{
    const engine::Ref<ResearchCenterHandler> self(this);
    InitializeResearchCenterTime([self](bool) {
        if (self)
            self->Reset();
    });
}

// Only one callback is kept: a second call made before the time arrives replaces the first one's
// callback, and a single answer then serves the later caller alone.
void ResearchCenterHandler::InitializeResearchCenterTime(std::function<void(bool)> OnFinished)
{
    // The listener is added together with the first lookup. Adding it on each call would make one
    // sync run OnResearchCenterTime several times.
    if (!timeSync) {
        timeSync = &Node().Require<PlayfabTimeSync>();
        timeSync->onSync.AddListener(this, &ResearchCenterHandler::OnResearchCenterTime);
    }
    // Stored before the sync is started, so the callback is in place however soon the answer
    // comes.
    onTimeFetched = std::move(OnFinished);
    timeSync->SyncServerTime();
}

void ResearchCenterHandler::OnResearchCenterTime(const engine::DateTime& time)
{
    SetServerTime(time);
    // The slot is emptied before the callback runs. The callback may therefore ask for the time
    // again without its new callback being wiped, and a further sync that nobody waits for only
    // updates the weekday.
    if (auto finished = std::exchange(onTimeFetched, {}))
        finished(true);
}

void ResearchCenterHandler::SetServerTime(const engine::DateTime& time)
{
    // The weekday is taken in universal time, so it can differ from the player's own: Friday 20:00
    // at five hours behind universal time is Saturday 01:00, and the weekend rule already applies.
    currentDay = time.ToUniversalTime().DayOfWeek();
    spdlog::info("Current Day of The Week: {}", DayName(currentDay));
}

bool ResearchCenterHandler::Shows(const StoreDef& def) const
{
    return def.StoreType == StoreClassType::Materials || def.StoreType == StoreClassType::Boosters;
}

// On Saturday and Sunday every id passes. On other days just the id entered for that day does, and
// a day without an entry offers none. As currentDay starts as Sunday, the weekend rule holds until
// the server's time has been set.
bool ResearchCenterHandler::ChipAvailability(const std::string& itemId) const
{
    if (Weekend(currentDay))
        return true;
    auto found = chipsDictionary.find(currentDay);
    return found != chipsDictionary.end() && found->second == itemId;
}

// Creates one display for the store and fills its "Contents" child with a row per listed item.
// Without that child nothing is listed.
void ResearchCenterHandler::PopulateTab(const StoreDef& def)
{
    const PlayFabStore& store = *PlayFabStore::Instance();
    const std::string& storeId = def.StoreName;
    const std::string& displayName = store.GetStoreDisplayName(storeId);
    engine::Node& display = NewDisplay(storeId);
    engine::Node* contents = display.Find("Contents");
    if (contents == nullptr)
        return;
    for (const auto& listed : store.GetStore(storeId)) {
        const CatalogItem& item = store.GetCatalogItem(listed.ItemId);
        // The filter runs before the row is created, so a chip that is not sold today leaves no
        // gap in the list. Stores with another display name skip the weekday test.
        if (displayName == rankUpDisplayName && !ChipAvailability(item.ItemId))
            continue;
        engine::Node& rowNode = engine::World::Current().Instantiate(itemTemplate, contents);
        rowNode.SetName("Buy_" + item.ItemId);
        auto* row = rowNode.Get<ItemInfo>();
        if (row == nullptr)
            continue;
        // A missing picture leaves the row's own sprite in place; the item is still listed here,
        // while the quantity path of ShowConfirmationPopup refuses it.
        if (auto sprite = spriteShopData.OrDefault(item.ItemId))
            row->SetItemSprite(*sprite);
        const Price price = GetStoreItemPrice(item, store.GetStoreItem(storeId, item.ItemId));
        row->SetInfo(item.DisplayName, item.Description, price.text, FindCurrencyIcon(currencyIcons, price.code));
        // The button keeps copies of the two ids and looks the item up again when clicked, so it
        // holds no reference into a catalogue that may have changed since the row was built.
        if (auto* button = row->purchaseButton.Get())
            button->onClick.Add(this, [self = engine::Ref<ResearchCenterHandler>(this), storeId, id = item.ItemId] {
                if (const PlayFabStore* live = PlayFabStore::Instance(); live && self)
                    self->ShowConfirmationPopup(storeId, live->GetCatalogItem(id));
            });
    }
    // At the weekend all chips are on sale, so there is no schedule to explain. This test goes by
    // store id, unlike the row filter above, which goes by display name.
    if (storeId == StoreName::Rankup && !Weekend(currentDay) && !materialScheduler.empty()) {
        engine::Node& schedule = engine::World::Current().Instantiate(materialScheduler, contents);
        // Placed last so that it stands below the chip rows created before it.
        schedule.SetAsLastSibling();
        if (auto* view = schedule.Get<ChipSchedule>())
            view->Show(chipsDictionary, currentDay);
    }
}

void ResearchCenterHandler::OnSectionFocus(ShopSection section)
{
    SetShopSectionFocus(section);
}

void ResearchCenterHandler::SetShopSectionFocus(ShopSection section)
{
    // Remembered even when there is no content panel to scroll.
    sectionToFocus = section;
    spdlog::info("Setting section {}", boost::describe::enum_to_string(section, "Default"));
    auto* content = contentPanel.Get();
    if (content == nullptr)
        return;
    auto& rect = engine::ui::RectOf(*content);
    // Starting from the present position means that a section not handled below, or one whose
    // display is not found, leaves the scroll where it is.
    float y = rect.AnchoredPosition().y;
    if (section == ShopSection::Default || section == ShopSection::PowerUp) {
        y = 0;
    } else if (section == ShopSection::EnhancementKit || section == ShopSection::RankUp) {
        // The first display of the kits or the rank-up chips, whichever the configuration lists.
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        for (const auto& display : disposableObject)
            if (display && (display->Name() == StoreName::Enhancements || display->Name() == StoreName::Rankup)) {
                auto& target = engine::ui::RectOf(*display);
                // Turns the display's top edge into a scroll offset. With an anchored y of -300, a
                // height of 200 and a pivot of 0.5, the top lies at -300 + 200 * 0.5 = -200, so
                // the content is moved to y = 200. The layout must have been rebuilt first, or
                // these numbers would be those of an earlier arrangement.
                y = -(target.AnchoredPosition().y + target.LocalRect().height * (1 - target.Pivot().y));
                break;
            }
    }
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

// Has two paths. Bundles, and items of stores other than the three named here, get a yes/no
// question and are bought once; the rest get a quantity popup whose upper bound comes from the
// daily limit or, without one, from the balance.
void ResearchCenterHandler::ShowConfirmationPopup(const std::string& storeId, const CatalogItem& item)
{
    // A bundle in a chip store (five chips at once) is bought whole, as the other stores' items are.
    const bool byQuantity =
        (storeId == StoreName::Rankup || storeId == StoreName::Enhancements || storeId == StoreName::Powerup) &&
        item.ItemClass != HalvernCore::HVPlayFab::ItemClass::Bundle;
    const engine::Ref<ResearchCenterHandler> self(this);
    if (!byQuantity) {
        MessageBoxPopup::CreateYesNo("NOTICE", "Are you sure you want to purchase " + item.DisplayName + " ?", "Yes",
                                     "No")
            .AddCallbacks(
                {},
                [self, storeId, itemId = item.ItemId, name = item.DisplayName](MessageBoxPopup::ButtonType a) {
                    // The handler may be gone by the time the player answers, and any button but
                    // Yes ends the matter without a purchase.
                    if (!self || a != MessageBoxPopup::ButtonType::Yes_Ok)
                        return;
                    self->LoadingPopup();
                    spdlog::info("Purchase {}", name);
                    ShopPurchase::PurchaseItem(storeId, itemId, true);
                },
                {})
            .Show();
        return;
    }
    const auto* storeItem = PlayFabStore::Instance()->GetStoreItem(storeId, item.ItemId);
    // Price and currency code both come from the last entry of the offer's price list, so they
    // belong together. An item without a store entry or without prices keeps price 0 and no code.
    int unitPrice = 0;
    if (storeItem != nullptr && !storeItem->VirtualCurrencyPrices.empty())
        unitPrice = static_cast<int>(storeItem->VirtualCurrencyPrices.rbegin()->second);
    const std::string code = storeItem && !storeItem->VirtualCurrencyPrices.empty()
                                 ? storeItem->VirtualCurrencyPrices.rbegin()->first
                                 : std::string();
    auto picture = spriteShopData.Own(item.ItemId);
    if (!picture) {
        // Every item sold by quantity has a picture of its own; one without is not for sale.
        FailedPurchasePopup(item.DisplayName + " is not on sale.", "");
        return;
    }
    int most = 0;
    if (auto limit = limitInfoDictionary.find(item.ItemId); limit != limitInfoDictionary.end()) {
        // What is left of the limit: a maximum of 10 with a tally of 7 allows 3. At 0 or below the
        // popup is not opened, since its lowest quantity is 1.
        most = limit->second.MaxLimit - limit->second.CurrentTally;
        if (most <= 0) {
            MessageBoxPopup::CreateOk("NOTICE", "Item cannot be purchased.", "Ok")
                .AddSubText("Daily purchase limit has been met.")
                .Show();
            return;
        }
    } else {
        // Without a limit the player buys what his balance pays for, at least one (the backend then says
        // what is missing) and at most a full stack.
        const int balance =
            RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue(GetVCMasterID(code, "Ruridozo"));
        // With a unit price of 100, a balance of 250 gives 2, a balance of 50 gives 0 and is
        // raised to 1, and a balance of 20000 gives 200 and is cut to 99. The price test also
        // keeps a price of 0 from being a divisor.
        most = std::clamp(unitPrice > 0 ? balance / unitPrice : 99, 1, 99);
    }
    auto& popup = MessageBuyItemPopup::CreateAndShow(
        unitPrice, picture,
        [self, itemId = item.ItemId](int quantity) {
            if (!self)
                return;
            spdlog::info("Buying: {} Qt: {}", itemId, quantity);
            PlayFabStore::BulkPurchase(itemId, quantity);
            self->LoadingPopup();
        },
        1, most, item.DisplayName);
    // The total is paid in the offer's own currency.
    if (auto icon = FindCurrencyIcon(currencyIcons, code); icon && popup.buyIcon)
        popup.buyIcon->SetSprite(*icon);
}

// Books a quantity purchase in the local account data: adds each granted instance, takes its cost,
// refreshes the header, reports success and rebuilds the tab.
void ResearchCenterHandler::BulkPurchase(const HalvernCore::Models::Result::BulkPurchase& result)
{
    spdlog::info("---- Item Count: {} -----", result.ItemInstances.size());
    spdlog::info("---- Data Count: {} -----", result.Data.size());
    const PlayFabStore* store = PlayFabStore::Instance();
    // The first instance stands for the whole purchase in the popup and in the price lookup, so it
    // must exist and be known to the catalogue before anything is booked.
    if (result.ItemInstances.empty() || store == nullptr ||
        !store->GetCatalogList().contains(result.ItemInstances.front().ItemId)) {
        FailedPurchasePopup("The purchase granted nothing.", "");
        Reset();
        return;
    }
    const CatalogItem& first = store->GetCatalogItem(result.ItemInstances.front().ItemId);
    std::string code;
    int unitPrice = 0;
    if (!first.VirtualCurrencyPrices.empty()) {
        code = first.VirtualCurrencyPrices.rbegin()->first;
        unitPrice = static_cast<int>(first.VirtualCurrencyPrices.rbegin()->second);
    }
    auto& account = RPGGameData::Instance().AccountData();
    for (const auto& granted : result.ItemInstances) {
        // An instance that lists bundle contents is only the wrapper; its contents are what is
        // added, so counting it too would book the purchase twice.
        if (!granted.BundleContents.empty())
            continue;
        account.AddResource(granted.ItemId, granted.ItemInstanceId, granted.UsesIncrementedBy, false);
        // The cost follows the uses actually granted, not the quantity asked for: a unit price of
        // 50 and 3 added uses take 150.
        ConsumeResource(code, unitPrice * granted.UsesIncrementedBy);
    }
    RefreshHeader();
    SuccessfulPurchasePopup(first);
    Reset();
}

// Books a purchase paid with virtual currency. Unlike BulkPurchase, it receives the cost with the
// event and takes it once, after the loop, however many instances were granted.
void ResearchCenterHandler::BundlePuchaseVC(const boost::json::object& result, const std::string& itemId,
                                            const std::string& code, int cost)
{
    auto& account = RPGGameData::Instance().AccountData();
    if (const auto* items = result.if_contains("Items"); items && items->is_array())
        for (const auto& entry : items->as_array()) {
            // The answer is raw JSON, so each entry is first read into the same record that
            // BulkPurchase receives ready-made.
            const auto granted = HalvernCore::Models::Response::ItemInstanceData::FromJson(entry);
            spdlog::info("Item Instance: {} === {}", granted.ItemId, granted.ItemInstanceId);
            if (!granted.BundleContents.empty())
                continue;
            account.AddResource(granted.ItemId, granted.ItemInstanceId, granted.UsesIncrementedBy, false);
        }
    ConsumeResource(code, cost);
    RefreshHeader();
    if (const PlayFabStore* store = PlayFabStore::Instance(); store && store->GetCatalogList().contains(itemId))
        SuccessfulPurchasePopup(store->GetCatalogItem(itemId));
}

// Translates the currency code into the name under which the account data keeps that currency,
// then takes the amount. An offer without a price yields no code, and nothing is taken.
void ResearchCenterHandler::ConsumeResource(const std::string& code, int cost)
{
    if (code.empty())
        return;
    const std::string name = GetVCMasterID(code, "Ruridozo");
    spdlog::info("Removed {} amount {}", name, cost);
    RPGGameData::Instance().AccountData().ConsumeResource(name, cost, false);
}

void ResearchCenterHandler::SuccessfulPurchasePopup(const CatalogItem& item)
{
    // Takes down the loading popup raised when the purchase began, so that it does not remain with
    // the result.
    HideLoading();
    MessageBoxPopup::CreateOk("Congratulation", "You received " + item.DisplayName, "Ok").Show();
}

void ResearchCenterHandler::FailedPurchasePopup(const std::string& errorMessage, const std::string& virtualCurrency)
{
    HideLoading();
    // Lack of funds is recognised by the exact message text, in either of two spellings. Any other
    // wording is shown to the player as it came, without the offer to buy currency.
    if (errorMessage != "Insufficient funds" && errorMessage != "Insufficient funds!.") {
        MessageBoxPopup::CreateOk("Failed", errorMessage, "Ok").Show();
        return;
    }
    const std::string name = GetVCMasterID(virtualCurrency, "Ruridozo");
    MessageBoxPopup::CreateOkCancel("Notice", "You don't have enough " + name + ".\nWould you like to purchase more?",
                                    "Ok", "Cancel")
        .AddCallbacks({},
                      [virtualCurrency](MessageBoxPopup::ButtonType answer) {
                          // Captures just the currency code, so the answer works even after this
                          // panel has gone. "GM" leads to the gem section and every other code to
                          // the Rerozode section.
                          if (answer == MessageBoxPopup::ButtonType::Yes_Ok)
                              ShopFocusSetter::SetFocus(ShopTab::Currency, virtualCurrency == "GM"
                                                                               ? ShopSection::Gem
                                                                               : ShopSection::Rerozode);
                      },
                      {})
        .Show();
}

void ResearchCenterHandler::VCFailedPurchase(const std::string& message, const std::string& code)
{
    FailedPurchasePopup(message, code);
}

void ResearchCenterHandler::AccountValidationError(const backend::BackendError& error)
{
    // A validation error carries no currency, so the code is left blank.
    FailedPurchasePopup(error.message, "");
}
