// The item page's actions: the information box, selling, and using tickets, containers and effect items.
#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/data_caches.h"
#include "game/backend/error_text.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/level_rewards_utility.h"
#include "game/battle/rewards/rpg_game_manager_utility.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/heroes/inventory_cards_manager.h"
#include "game/heroes/upgrade_widgets.h"
#include "game/heroes/viewer/item_sale.h"
#include "game/store/gacha_manager.h"
#include "game/store/playfab_store.h"
#include "game/store/recruit_handler.h"
#include "protocol/calls/inventory.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fmt/format.h>

using ButtonType = MessageBoxPopup::ButtonType;
using HalvernCore::HVPlayFab::GachaManager;
using HalvernCore::HVPlayFab::PlayFabStore;

namespace {

// The account comes back by reference, so the ConsumeResource calls below change the live data and
// not a copy.
AccountData& Account()
{
    return RPGGameData::Instance().AccountData();
}

// An empty key gives no sprite at all, so no texture is looked up under an empty name.
std::optional<engine::render::Sprite> Icon(const engine::assets::PictureKey& key)
{
    return key.Empty() ? std::nullopt : std::optional(engine::render::Textures::Sprite(key.key));
}

// std::tolower is undefined for negative values, which a plain char can hold, so each byte goes
// through unsigned char first. The text is taken by value, which leaves the caller's id in its own
// case.
std::string Lower(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// What a ticket or container gave, one line and one icon per kind of item, amounts added up.
void ShowGranted(const std::string& title, const RPGGameManagerUtility::Loot& loot)
{
    // The raw pointers are good for the whole call because `loot` holds the drops throughout. A
    // vector keeps the kinds in the order in which they first turn up.
    std::vector<std::pair<const DroppableItemObject*, int>> kinds;
    for (const auto& drop : loot) {
        if (!drop)
            continue;
        // Drops are matched by master id and not by object, so two separate drops of 3 and 2 of
        // one item become a single entry that reads "x5".
        auto same = std::ranges::find_if(
            kinds, [&](const auto& kind) { return kind.first->masterID.MasterId() == drop->masterID.MasterId(); });
        if (same == kinds.end())
            kinds.emplace_back(drop.get(), drop->amount);
        else
            same->second += drop->amount;
    }
    // Null drops were skipped above, so loot made up only of nulls also ends in this "nothing"
    // text.
    std::string body = kinds.empty() ? "Nothing was inside." : "You received:";
    std::vector<MessageBoxPopup::IconData> icons;
    for (const auto& [drop, amount] : kinds) {
        // An item without a definition is still listed, under its master id, so the player sees
        // everything that was granted.
        const auto* definition = drop->masterID.Get();
        body += fmt::format("\n{} x{}", definition ? definition->displayName() : drop->masterID.MasterId(), amount);
        icons.push_back({Icon(drop->displaySprite()), fmt::format("x{}", amount)});
    }
    MessageBoxPopup::CreateOk(title, body, "Ok").AddIcon(icons).Show();
}

} // namespace

void InventoryCardsManager::OnEnable()
{
    PlayFabStore::OnVCPurchaseSuccess().Add(this, &InventoryCardsManager::OnVCPurchased);
    PlayFabStore::OnVCPurchaseFail().Add(this, &InventoryCardsManager::OnVCFailed);
    GachaManager::OpenPackResultListener().Add(this, &InventoryCardsManager::OnPackResult);
    GachaManager::OnPurchaseGachaItem().Add(this, &InventoryCardsManager::OnGachaItemPurchased);
    GachaManager::OpenPackResultFailed().Add(this, &InventoryCardsManager::OnPackFailed);
    GachaManager::OnContainerOpenSuccess().Add(this, &InventoryCardsManager::OnContainerOpened);
}

// This has to mirror OnEnable pair for pair. A listener added there and not removed here would
// still be called while the page is disabled.
void InventoryCardsManager::OnDisable()
{
    PlayFabStore::OnVCPurchaseSuccess().Remove(this, &InventoryCardsManager::OnVCPurchased);
    PlayFabStore::OnVCPurchaseFail().Remove(this, &InventoryCardsManager::OnVCFailed);
    GachaManager::OpenPackResultListener().Remove(this, &InventoryCardsManager::OnPackResult);
    GachaManager::OnPurchaseGachaItem().Remove(this, &InventoryCardsManager::OnGachaItemPurchased);
    GachaManager::OpenPackResultFailed().Remove(this, &InventoryCardsManager::OnPackFailed);
    GachaManager::OnContainerOpenSuccess().Remove(this, &InventoryCardsManager::OnContainerOpened);
}

// Hooks the closing of the box and not its answer, so the flag is also freed when the box goes
// away without a button. The callback holds a checked Ref because the box may outlive the page.
void InventoryCardsManager::FreeOnClose(MessageBoxPopup& box)
{
    const engine::Ref<InventoryCardsManager> self(this);
    box.onHide.Add(this, [self] {
        if (self)
            self->hasActiveCard = false;
    });
}

void InventoryCardsManager::CardClicked(const Stack& record)
{
    if (hasActiveCard || !record)
        return;
    const auto* definition = record->CurrencyObject();
    if (!definition)
        return;
    // The flag is set before any box exists, since the room check can take a while to answer and a
    // second tap in that time would otherwise start a second flow. From here on each path has to
    // clear it, through FreeOnClose or by hand.
    hasActiveCard = true;
    if (definition->isUsable) {
        // The id is lowered once so that the searches below match whatever case the definition
        // uses.
        const auto id = Lower(record->masterID);
        const auto holds = [&id](std::string_view part) { return id.find(part) != std::string::npos; };
        // The first match wins: an id that holds both "hero" and "weapon" is checked against the
        // character limit only. An id that holds none of the four words skips the check.
        if (holds("hero") || holds("angel"))
            CheckRoomThenUse(record, static_cast<int>(ItemSlot::Character));
        else if (holds("weapon") || holds("accessory"))
            CheckRoomThenUse(record, static_cast<int>(ItemSlot::Gear));
        else
            UseTicketPopup(record);
        return;
    }
    // Usable items have returned by now, so only the others get this box. The Sell button depends
    // on the record having sell data.
    ShowInformation(record, !record->GetSellData().empty());
}

// The record must have a definition, which is read here without a test; CardClicked has made sure
// of it.
void InventoryCardsManager::ShowInformation(const Stack& record, bool sellable)
{
    const auto* definition = record->CurrencyObject();
    MessageBoxPopup::Data data;
    data.title = definition->displayName();
    data.body = definition->descriptionText();
    data.iconSprite = Icon(definition->displaySprite());
    data.yesoOkBtnLabel = "Close";
    data.messageBoxPopupType = MessageBoxPopup::MessageBoxPopupType::Ok;
    // The second button of a YesNo box carries "Sell", so here the answer No means selling, while
    // Yes_Ok is the "Close" button and does nothing more.
    if (sellable) {
        data.noBtnLabel = "Sell";
        data.messageBoxPopupType = MessageBoxPopup::MessageBoxPopupType::YesNo;
        const engine::Ref<InventoryCardsManager> self(this);
        data.onResult = [self, record](ButtonType answer) {
            if (!self || answer != ButtonType::No)
                return;
            MessageSellItemPopup::CreateAndShow(record, [self, record](int quantity) {
                if (self)
                    self->SellCurrency(record, quantity);
            });
        };
    }
    auto& box = MessageBoxPopup::CreateFromData(data);
    // Hooked before Show, so that no closing of the box can be missed.
    FreeOnClose(box);
    box.Show();
}

// Runs with hasActiveCard already set and has three ways out. With room the use box takes over the
// flag; without room, or when the limit cannot be fetched, the flag is cleared here.
void InventoryCardsManager::CheckRoomThenUse(const Stack& record, int slot)
{
    const engine::Ref<InventoryCardsManager> self(this);
    // The check answers neither way when the limit cannot be fetched; the list must not stay locked then.
    Brelvik::Social::InventoryAPI::OnFetchFailed().Add(this, [self](const backend::BackendError&) {
        if (!self)
            return;
        Brelvik::Social::InventoryAPI::OnFetchFailed().RemoveAll(self.Get());
        self->hasActiveCard = false;
    });
    // Both answers drop the failure listener first. If it stayed, some later failed fetch would
    // clear the flag while another box was open.
    const auto settle = [self] {
        if (self)
            Brelvik::Social::InventoryAPI::OnFetchFailed().RemoveAll(self.Get());
    };
    Brelvik::Tavorin::InventoryMethods::CheckInventoryPopup(
        static_cast<ItemSlot>(slot),
        [self, record, settle] {
            settle();
            if (self)
                self->UseTicketPopup(record);
        },
        [self, settle] {
            settle();
            if (self)
                self->hasActiveCard = false;
        });
}

void InventoryCardsManager::UseTicketPopup(const Stack& record)
{
    const auto* definition = record->CurrencyObject();
    // CardClicked has set this already, but the method is public and can be called without a tap.
    hasActiveCard = true;
    auto& box = MessageBoxPopup::CreateYesNo(definition->displayName(), definition->descriptionText(), "Use", "Cancel");
    if (auto icon = Icon(definition->displaySprite()))
        box.AddIcon(icon, "", true);
    const engine::Ref<InventoryCardsManager> self(this);
    box.AddCallbacks({},
                     [self, record](ButtonType answer) {
                         if (self && answer == ButtonType::Yes_Ok)
                             self->OnCurrencyUse(record);
                     },
                     {});
    // Frees the list on Cancel as well as on Use; the wait box of OnCurrencyUse does not hold the
    // flag.
    FreeOnClose(box);
    box.Show();
}

void InventoryCardsManager::OnCurrencyUse(const Stack& record)
{
    CreateLoadingPopup("Loading", "Validating item.");
    // The match is case-sensitive, unlike the one in CardClicked. The ticket branch ends here
    // because the outcome arrives through the GachaManager and PlayFabStore listeners added in
    // OnEnable.
    if (record->masterID.find(TICKET_CURRENCY) != std::string::npos) {
        PlayFabStore::PurchaseGacha(record->masterID, HalvernCore::Models::Request::PurchaseType::Ticket);
        return;
    }
    const auto* definition = record->CurrencyObject();
    if (definition && !definition->effectID.empty())
        if (const auto active = Account().currencyEffectSaveData.GetByTag(definition->effectID)) {
            // The wait box goes before the refusal is shown, since no request will follow to close
            // it.
            HideLoading();
            const auto* source = active->CurrencyEffectObject();
            const auto* started = source ? source->currencyObjectReference.Get() : nullptr;
            // The running effect counts as the same item if its own id matches or if the item it
            // refers to does. Otherwise the message names both items, falling back to the effect's
            // id when that item has no definition.
            const bool same =
                active->masterID == record->masterID || (started && started->MasterId() == record->masterID);
            const auto body = same ? fmt::format("You can't use {} again.", record->displayString())
                                   : fmt::format("You can't use {} and {} at the same time.", record->displayString(),
                                                 started ? started->displayName() : active->masterID);
            MessageBoxPopup::CreateOk("Failed", body, "Ok").Show();
            return;
        }
    OpenContainer(record);
}

void InventoryCardsManager::OpenContainer(const Stack& record)
{
    Brelvik::Social::InventoryAPI::SetShouldRefresh(true);
    const engine::Ref<InventoryCardsManager> self(this);
    // The callbacks keep their own Ref to this wait box, so they can close it without going
    // through the page.
    const auto loading = msgBoxLoading;
    const std::weak_ptr<SaveableCurrencyData> weak = record;
    // Copied as text, so the answer can be booked and titled without the record or the page.
    const std::string masterId = record->masterID;
    // What the opening changes in the account happens even when the page is gone by then.
    backend::Call<tavorin::protocol::calls::UnlockContainer>(
        {record->instanceID},
        [self, loading, masterId](const tavorin::protocol::calls::UnlockContainerResult& opened) {
            if (loading)
                loading->Hide();
            const auto result = ContainerResult::FromJson(tavorin::protocol::ToJson(opened));
            // One unit is taken only in the success callback; the error callback leaves the count
            // as it was.
            Account().ConsumeResource(masterId, 1, false);
            std::vector<RewardUtility::Models::Response::BundleData> items;
            for (const auto& instance : result.GrantedItems)
                items.push_back({instance, 0});
            const auto loot = RPGGameManagerUtility::OpenLoots(items, result.VirtualCurrency, true);
            Brelvik::Social::InventoryAPI::FetchInventory({});
            // The title is looked up again by id, with "Rewards" standing in when no definition is
            // found.
            const auto* definition = GameDefinitions::Set().Find<CurrencyObject>(masterId);
            ShowGranted(definition ? definition->displayName() : "Rewards", loot);
        },
        [loading](const backend::BackendError& error) {
            if (loading)
                loading->Hide();
            backend::ShowErrorBox("Failed", error);
        });
}

// A null record or a quantity below 1 ends here without a request. The local count is lowered by
// the same `scrapQty` that is sent, inside the callback handed to the backend call.
void InventoryCardsManager::SellCurrency(const Stack& record, int scrapQty)
{
    if (!record || scrapQty <= 0)
        return;
    const std::string masterId = record->masterID;
    SellItemOnBackend(
        record->instanceID, [masterId, scrapQty] { Account().ConsumeResource(masterId, scrapQty, false); }, scrapQty);
}

void InventoryCardsManager::CreateLoadingPopup(std::string title, std::string body)
{
    // Only one wait box is remembered. An earlier one has to be hidden now, or nothing here could
    // close it after msgBoxLoading moves on.
    HideLoading();
    auto& box = MessageBoxPopup::CreateLoading(std::move(title), std::move(body));
    msgBoxLoading = &box;
    box.Show();
}

void InventoryCardsManager::HideLoading()
{
    if (msgBoxLoading)
        msgBoxLoading->Hide();
    // Clearing the Ref matters as much as hiding the box, because OnPackResult reads a set Ref as
    // a request of this page.
    msgBoxLoading = nullptr;
}

void InventoryCardsManager::OnPackResult(const HalvernCore::Models::Result::PurchaseGacha& result)
{
    // Only the ticket this page used: a recruitment another screen started shows there.
    const bool mine = static_cast<bool>(msgBoxLoading);
    // `mine` has to be read before this call, which clears the Ref it is taken from.
    HideLoading();
    // The recruitment's own scene shows the pull and adds it to the records, once.
    if (mine)
        RecruitHandler::ShowGachaCanvas(result);
}

void InventoryCardsManager::OnGachaItemPurchased(const std::string& itemId)
{
    HideLoading();
    // The ticket branch of OnCurrencyUse leaves the count alone, so the one unit is taken here.
    Account().ConsumeResource(itemId, 1, false);
}

void InventoryCardsManager::OnContainerOpened(const ContainerResult& result)
{
    HideLoading();
    RPGGameManagerUtility::OpenLoots(result.GrantedItems, true);
}

// No resource is consumed on this path, so a failed recruitment leaves the local ticket count
// unchanged.
void InventoryCardsManager::OnPackFailed(const tavorin::protocol::Error& error)
{
    HideLoading();
    backend::ShowErrorBox("Failed", error);
}

void InventoryCardsManager::OnVCPurchased(const std::string&, const std::string&, int)
{
    HideLoading();
}

void InventoryCardsManager::OnVCFailed(const std::string& message, const std::string&)
{
    MessageBoxPopup::CreateOk("Failed", message, "Ok").Show();
}
