/*
 * Answers how full a slot's inventory is and rebuilds the local material list from the backend's
 * data. A limit query asks for the catalog, then the inventory, and ends in GetLimitCore, which
 * counts owned items by catalog tag and reads the capacity from a special limit item. The
 * full-inventory check puts a loading box around that query and compares the capacity with the
 * count in the local save. The box is shared static state, so a new check replaces the box of an
 * earlier one.
 */
#include "game/backend/inventory_methods.h"

#include "engine/flow/machine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/data_caches.h"
#include "game/backend/network_methods.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/navigation_menu.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/shell/scene_transition.h"
#include "protocol/functions/backend.h"

#include <algorithm>
#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace json = boost::json;
using Brelvik::Social::CatalogAPI;
using Brelvik::Social::InventoryAPI;

namespace {

// A missing key and a value of another type both give an empty string, so callers cannot tell the
// two apart.
std::string Text(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

int Int(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    // Only numbers that Boost.JSON holds as int64 are read, then clamped: 3000000000 becomes
    // 2147483647, while 2.0 is a double and gives 0.
    if (value && value->is_int64())
        return static_cast<int>(std::clamp<std::int64_t>(value->get_int64(), -2147483648LL, 2147483647LL));
    return 0;
}

// The box of the running check, shared by ShowCheckingPopup and HideCheckingPopup; empty while
// none is up.
engine::Static<engine::Ref<MessageBoxPopup>> checking;

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    // A non-blank character exists by now, so this search succeeds too: " Gear " has first 1 and
    // last 4, which gives a length of 4.
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The catalog tag that puts an item into the slot. GetLimitCore compares it exactly, case
// included, so these texts must match the catalog's.
std::string_view SlotName(ItemSlot slot)
{
    switch (slot) {
    case ItemSlot::Character:
        return "Character";
    case ItemSlot::Gear:
        return "Gear";
    case ItemSlot::Material:
        return "Material";
    case ItemSlot::None:
        break;
    }
    return {};
}

// Counts what the local save holds, unlike GetLimitCore, which counts the items of the backend
// inventory.
int LocalCount(ItemSlot slot)
{
    const auto& inventory = Brelvik::Tavorin::InventoryMethods::LocalInventory();
    switch (slot) {
    case ItemSlot::Material:
        return inventory.ownedMaterials.totalMaterials();
    case ItemSlot::Gear:
        return inventory.totalAccount_Equipables();
    case ItemSlot::Character:
        return inventory.totalAccount_Characters();
    case ItemSlot::None:
        break;
    }
    return 0;
}

/// Leaves the screen that asked for room and opens the team tab, where the inventory is expanded.
void GoToTeam()
{
    auto& world = engine::World::Current();
    // At most one of the two scenes is unloaded, with the gacha scene taking precedence when both
    // are found.
    if (world.FindScene("GachaScene") != nullptr)
        SceneTransition::UnloadScene("GachaScene", 0.5f);
    else if (world.FindScene("CardModelViewer_Character") != nullptr)
        SceneTransition::UnloadScene("CardModelViewer_Character", 0.5f);
    engine::flow::Broadcast("OnTeamBtn");
    if (auto* menu = NavigationMenu::Instance())
        menu->Node().SetActive(true);
}

} // namespace

ItemCustomData ItemCustomData::FromJson(const json::value& value)
{
    ItemCustomData data;
    const auto* object = value.if_object();
    // Anything but an object, JSON null included, gives an entry with all defaults.
    if (!object)
        return data;
    data.masterId = Text(*object, "masterId");
    data.instanceId = Text(*object, "instanceId");
    data.weaponId = Text(*object, "weaponId");
    data.accessoryId = Text(*object, "accessoryId");
    data.xpTotalKey = Int(*object, "xpTotalKey");
    data.tierKey = Int(*object, "tierKey");
    data.awakenKey = Int(*object, "awakenKey");
    return data;
}

namespace Brelvik::Tavorin {

// Hands out the account's own save data by reference, so edits made through it need no writing
// back.
InventorySaveData& InventoryMethods::LocalInventory()
{
    return RPGGameData::Instance().AccountData().inventorySaveData;
}

void InventoryMethods::FetchItemsOfClass(const std::string& itemClass, std::function<void(const Items&)> onFetch)
{
    // The filter runs only after a read has succeeded; a failure is reported through OnFetchFailed
    // instead. The class name is captured by value because the answer can come after the caller's
    // string has gone.
    InventoryAPI::FetchInventory([itemClass, onFetch = std::move(onFetch)] {
        Items items;
        for (const auto& item : InventoryAPI::GetAllItems())
            if (Text(item, "ItemClass") == itemClass)
                items.push_back(item);
        if (onFetch)
            onFetch(items);
    });
}

bool InventoryMethods::TrackCurrencyObject(const json::object& item)
{
    const auto* uses = item.if_contains("RemainingUses");
    // An item without an integer "RemainingUses" is not a stack and counts as one piece; a stack
    // with 0 uses left stays at 0.
    const int amount = uses && uses->is_int64() ? Int(item, "RemainingUses") : 1;
    return TrackCurrencyObject(Text(item, "ItemId"), amount, Text(item, "ItemInstanceId"));
}

// Both other overloads end here, and the result is always true.
bool InventoryMethods::TrackCurrencyObject(const std::string& itemId, int amount, const std::string& instanceId)
{
    spdlog::info("[INVENTORY METHOD] Materials to be synced: {}, {}, {} ", itemId, amount, instanceId);
    LocalInventory().ownedMaterials.AddNewMaterial(SaveableCurrencyData::NewCurrency(itemId, amount, instanceId));
    return true;
}

bool InventoryMethods::TrackCurrencyObject(const std::string& code, int amount)
{
    // The currency code is translated to the id the local list uses, and the instance id is empty
    // because a balance belongs to no item instance.
    return TrackCurrencyObject(CloudInventoryController::KeyToVirtualCurrencyChecker(code), amount, "");
}

void InventoryMethods::SyncMaterials(std::function<void()> onFinish)
{
    FetchItemsOfClass("consumable", [onFinish = std::move(onFinish)](const Items& consumables) {
        // Clearing inside the callback keeps the old list when the fetch fails. After a good one,
        // stacks the backend no longer has are gone, because the list is refilled from nothing.
        LocalInventory().ownedMaterials.ownedMaterials.clear();
        for (const auto& item : consumables)
            TrackCurrencyObject(item);
        // The balances arrive in the same answer as the items, so no second request is needed
        // here.
        for (const auto& [code, balance] : InventoryAPI::GetAllVirtualCurrencies())
            TrackCurrencyObject(code, balance);
        OnSync->Raise(ItemTags::consumable);
        if (onFinish)
            onFinish();
    });
}

// Gives the id of the inventory item whose remaining uses are the slot's capacity.
std::string InventoryMethods::ToLimitKey(ItemSlot itemSlot)
{
    switch (itemSlot) {
    case ItemSlot::Character:
        return LIMIT_CHARACTER_KEY;
    case ItemSlot::Gear:
        return LIMIT_GEAR_KEY;
    case ItemSlot::Material:
        return LIMIT_MATERIAL_KEY;
    case ItemSlot::None:
        break;
    }
    return {};
}

void InventoryMethods::GetLimitCore(const Items& catalogItems, const Items& inventoryItems, ItemSlot itemSlot,
                                    const LimitCallback& onFetch)
{
    // The pair (-1, -1) sets an invalid slot apart from a real one that is empty, which can answer
    // (0, 0).
    if (itemSlot == ItemSlot::None) {
        if (onFetch)
            onFetch(-1, -1);
        return;
    }
    int capacity = 0;
    // The limit item is looked up in the cache, not in `inventoryItems`, so the cache must be
    // filled by now. GetLimit and FetchLimit see to that by calling only from an inventory answer.
    const auto limits = InventoryAPI::GetItemsViaItemId(ToLimitKey(itemSlot));
    // Without a limit item the capacity stays 0, which CheckInventoryPopup treats as full. If
    // there are several, the first one counts.
    if (!limits.empty())
        capacity = std::max(0, Int(limits.front(), "RemainingUses"));
    std::vector<std::string> slotIds;
    for (const auto& item : catalogItems)
        if (const auto* tags = item.if_contains("Tags"); tags && tags->is_array())
            for (const auto& tag : tags->get_array())
                if (tag.is_string() && Trimmed(tag.get_string()) == SlotName(itemSlot)) {
                    // One matching tag is enough; the break keeps an item that repeats the tag
                    // from being listed twice.
                    slotIds.push_back(Text(item, "ItemId"));
                    break;
                }
    // Counts item instances, not uses: a material stack with 50 uses left adds 1.
    const auto owned = std::ranges::count_if(inventoryItems, [&slotIds](const json::object& item) {
        return std::ranges::find(slotIds, Text(item, "ItemId")) != slotIds.end();
    });
    if (onFetch)
        onFetch(static_cast<int>(owned), capacity);
}

void InventoryMethods::GetLimit(ItemSlot itemSlot, LimitCallback onFetch)
{
    if (itemSlot == ItemSlot::None) {
        if (onFetch)
            onFetch(-1, -1);
        return;
    }
    CatalogAPI::GetCatalog([itemSlot, onFetch = std::move(onFetch)](const CatalogAPI::Items& catalog) {
        // The catalog is copied into the lambda because the inventory answer may come later, when
        // the reference passed in here is no longer valid.
        InventoryAPI::GetInventory([catalog, itemSlot, onFetch](const InventoryAPI::Items& inventory) {
            GetLimitCore(catalog, inventory, itemSlot, onFetch);
        });
    });
}

void InventoryMethods::FetchLimit(ItemSlot itemSlot, LimitCallback onFetch)
{
    if (itemSlot == ItemSlot::None) {
        if (onFetch)
            onFetch(-1, -1);
        return;
    }
    CatalogAPI::GetCatalog([itemSlot, onFetch = std::move(onFetch)](const CatalogAPI::Items& catalog) {
        // Goes to the backend even when the cached inventory is fresh, or joins a read already
        // running. The catalog may still come from its cache.
        InventoryAPI::FetchInventory(
            [catalog, itemSlot, onFetch] { GetLimitCore(catalog, InventoryAPI::GetAllItems(), itemSlot, onFetch); });
    });
}

void InventoryMethods::ShowCheckingPopup()
{
    HideCheckingPopup();
    auto& box = MessageBoxPopup::CreateLoading("Verifying", "Loading");
    box.AddCallbacks(
        nullptr, [](MessageBoxPopup::ButtonType) {}, nullptr);
    box.Show();
    *checking = engine::Ref<MessageBoxPopup>(&box);
}

void InventoryMethods::HideCheckingPopup()
{
    if (auto box = *checking) {
        *checking = nullptr;
        box->Hide();
    }
}

void InventoryMethods::CheckInventoryPopup(ItemSlot itemSlotType, std::function<void()> OnNotFull,
                                           std::function<void()> Full)
{
    ShowCheckingPopup();
    // The count is taken from the local save before the request starts. The answer below uses it
    // and takes only the capacity from the fetch, leaving the owned number aside.
    const int count = LocalCount(itemSlotType);
    // The limit fetch answers nothing when it fails; without this the box would stay up for ever.
    auto failed = std::make_shared<engine::Trackable>();
    // The handler captures the shared pointer to its own key, so the key lives as long as the
    // handler is registered. Each check has its own key and can therefore remove its handler
    // without touching another's.
    InventoryAPI::OnFetchFailed().Add(failed.get(), [failed](const backend::BackendError&) {
        HideCheckingPopup();
        InventoryAPI::OnFetchFailed().RemoveAll(failed.get());
    });
    FetchLimit(itemSlotType,
               [count, failed, OnNotFull = std::move(OnNotFull), Full = std::move(Full)](int, int capacity) {
                   // The failure handler must go before anything else happens; left registered, it
                   // would react to a later, unrelated failure and hide the box of another check.
                   InventoryAPI::OnFetchFailed().RemoveAll(failed.get());
                   HideCheckingPopup();
                   // The comparison is strict: with a capacity of 100, 99 items leave room and 100
                   // are full.
                   if (count < capacity) {
                       if (OnNotFull)
                           OnNotFull();
                       return;
                   }
                   // The caller's handler runs before the prompt is created, so whatever it closes
                   // or opens is done by the time the prompt shows.
                   if (Full)
                       Full();
                   auto& prompt = MessageBoxPopup::CreateOkCancel(
                       "Inventory is Full", "Would you like to expand your inventory?", "Confirm", "Cancel");
                   prompt.AddCallbacks(
                       nullptr,
                       [](MessageBoxPopup::ButtonType answer) {
                           // Cancelling does nothing further; only the confirm answer leaves for
                           // the team tab.
                           if (answer == MessageBoxPopup::ButtonType::Yes_Ok)
                               GoToTeam();
                       },
                       nullptr);
                   prompt.Show();
               });
}

void InventoryMethods::FetchInventoryHardLimit(std::function<void(const HardLimit&)> OnFinish,
                                               std::function<void(const backend::BackendError&)> OnFail)
{
    using Limits = tavorin::protocol::functions::FetchInventoryHardLimit;
    backend::Execute<Limits>(
        std::nullopt, true,
        [OnFinish, OnFail](const backend::FunctionAnswer<Limits>& result) {
            // A request can go through and still carry a script error or no result. Both reach
            // OnFail as InvalidRequest and skip CheckNetworkError, which handles only requests
            // that failed themselves.
            if (result.Error || !result.Result) {
                auto message =
                    result.Error ? result.Error->Message : std::string("FetchInventoryHardLimit returned nothing");
                spdlog::error("{}", message);
                if (OnFail)
                    OnFail(backend::BackendError::Make(tavorin::protocol::ErrorCode::InvalidRequest, message));
                return;
            }
            HardLimit limit{static_cast<int>(result.Result->Material), static_cast<int>(result.Result->Gear),
                            static_cast<int>(result.Result->Character)};
            if (OnFinish)
                OnFinish(limit);
        },
        [OnFail](const backend::BackendError& error) {
            Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            if (OnFail)
                OnFail(error);
        });
}

void InventorySyncHandler::SyncMaterials(std::function<void()> onFinish)
{
    onSyncing.Raise(true);
    engine::Ref<InventorySyncHandler> self(this);
    InventoryMethods::SyncMaterials([self, onFinish = std::move(onFinish)] {
        if (onFinish)
            onFinish();
        // The component may be gone when the answer arrives, or onFinish may remove it, so the
        // reference is tested after onFinish and right before its use.
        if (self)
            self->onSyncing.Raise(false);
    });
}

} // namespace Brelvik::Tavorin
