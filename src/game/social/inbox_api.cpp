/*
 * Builds the inbox from backend caches. Notices come from title data and get their read flags from
 * player data; gifts are inventory items whose catalog entry carries a wanted tag, turned into
 * rows with display text. Claiming unlocks a container and writes what it granted into the local
 * save. The sensor at the end runs both reads, keeps one flag for each and reports them joined.
 * Results arrive through callbacks, and the gift path needs the catalog loaded before the
 * inventory is filtered.
 */
#include "game/social/inbox_api.h"

#include "engine/time/date_time.h"
#include "game/backend/backend_calls.h"
#include "game/backend/data_caches.h"
#include "game/backend/network_methods.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "protocol/record.h"

#include <algorithm>
#include <boost/json.hpp>
#include <memory>
#include <spdlog/spdlog.h>

namespace Brelvik::Social::Inbox {

namespace json = boost::json;
using Brelvik::Social::CatalogAPI;
using Brelvik::Social::InventoryAPI;
using Brelvik::Social::PlayerDataAPI;
using Brelvik::Social::TitleDataAPI;

namespace {

// Missing keys and values of another type both read as "", so callers need no checks of their own;
// a number such as 5 also gives "", while "5" gives its text.
std::string Text(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

// One shared tag is enough. Entries that are not strings are passed over, and an empty `tags`
// matches nothing.
bool HasAnyTag(const json::object& catalogItem, const std::vector<std::string>& tags)
{
    const auto* list = catalogItem.if_contains("Tags");
    if (!list || !list->is_array())
        return false;
    return std::ranges::any_of(list->get_array(), [&](const json::value& tag) {
        return tag.is_string() && std::ranges::find(tags, std::string_view(tag.get_string())) != tags.end();
    });
}

/// A backend date written by `pattern`, in universal time as the backend gives it; "" when it is none.
std::string Formatted(const json::object& item, std::string_view key, std::string_view pattern)
{
    auto text = Text(item, key);
    if (text.empty())
        return {};
    auto date = engine::DateTime::TryParse(text);
    return date ? date->ToString(pattern) : std::string();
}

// Broken entries are dropped one by one, so a single bad record does not cost the rest of the
// list. FromJson counts as failed when its result tests true, hence the negation.
template <class T> std::vector<T> ReadArray(const json::value& value)
{
    std::vector<T> read;
    if (!value.is_array())
        return read;
    for (const auto& entry : value.get_array()) {
        T record{};
        if (!tavorin::protocol::FromJson(entry, record))
            read.push_back(std::move(record));
    }
    return read;
}

// Each notice is converted to an InboxNoticeState in the loop, which leaves its texts behind: the
// stored array holds just ids and flags.
void StoreStates(const std::vector<InboxNotice>& notices, bool postData)
{
    json::array states;
    for (const InboxNoticeState state : notices)
        states.push_back(tavorin::protocol::ToJson(state));
    PlayerDataAPI::UpdateData(InboxAPI::KEY, states, true, postData);
}

} // namespace

std::vector<InboxNotice> ReadNotices(const json::value& value)
{
    return ReadArray<InboxNotice>(value);
}

std::vector<InboxNoticeState> ReadNoticeStates(const json::value& value)
{
    // A state without its flag is an unread one; one without an id matches no notice.
    std::vector<InboxNoticeState> states;
    if (!value.is_array())
        return states;
    for (const auto& entry : value.get_array()) {
        if (!entry.is_object())
            continue;
        InboxNoticeState state;
        state.id = Text(entry.get_object(), "id");
        const auto* seen = entry.get_object().if_contains("isSeen");
        // A flag of any type but bool counts as unread, so a stored "true" in quotes does not mark
        // the notice as seen.
        state.isSeen = seen && seen->is_bool() && seen->get_bool();
        if (!state.id.empty())
            states.push_back(std::move(state));
    }
    return states;
}

// Item ids win over currencies. With ItemContents [7, "sword"] the number is skipped and "sword"
// returned; if no string is found there, the search goes on to the currencies.
std::string FirstElementId(const json::object& catalogItem)
{
    const auto* container = catalogItem.if_contains("Container");
    if (!container || !container->is_object())
        return {};
    const auto& contents = container->get_object();
    if (const auto* ids = contents.if_contains("ItemContents"); ids && ids->is_array())
        for (const auto& id : ids->get_array())
            if (id.is_string())
                return std::string(id.get_string());
    // The loop returns on its first turn, as it serves just to reach the first key; an empty
    // object falls through to "".
    if (const auto* currencies = contents.if_contains("VirtualCurrencyContents"); currencies && currencies->is_object())
        for (const auto& entry : currencies->get_object())
            return std::string(entry.key());
    return {};
}

// Works in two steps: read the published notices, then lay the player's read flags over them. The
// callback gets the notices by value and may change them freely.
void InboxAPI::GetNotices(std::function<void(std::vector<InboxNotice>)> onNotices)
{
    TitleDataAPI::GetData(KEY, [onNotices = std::move(onNotices)](const std::optional<json::value>& published) {
        auto notices = published ? ReadNotices(*published) : std::vector<InboxNotice>{};
        // Without valid title data the player's flags are neither read nor written. Going on could
        // store an empty list of states in the last branch below.
        if (!TitleDataAPI::IsDataValid(KEY)) {
            onNotices(std::move(notices));
            return;
        }
        // The inner lambda is mutable because it moves its captured notices on to the callback, so
        // it can deliver them once.
        PlayerDataAPI::GetData(
            KEY,
            [onNotices, notices = std::move(notices)](const std::optional<json::value>& stored) mutable {
                if (PlayerDataAPI::IsDataValid(KEY)) {
                    auto states = stored ? ReadNoticeStates(*stored) : std::vector<InboxNoticeState>{};
                    // States are matched by id. With notices a and b and a stored state for a
                    // alone, a takes the stored flag and b keeps the one it was published with;
                    // states of notices no longer published are ignored.
                    for (auto& notice : notices)
                        if (auto state = std::ranges::find(states, notice.id, &InboxNoticeState::id);
                            state != states.end())
                            notice.isSeen = state->isSeen;
                } else {
                    // A player without stored states has read nothing yet.
                    for (auto& notice : notices)
                        notice.isSeen = false;
                    // Must come before the move below, which hands the notices away. Posting them
                    // gives the next read a stored state to work from.
                    StoreStates(notices, true);
                }
                onNotices(std::move(notices));
            },
            "{}");
    });
}

void InboxAPI::UpdateUserNoticeStates(const std::vector<InboxNotice>& notices, bool postData)
{
    StoreStates(notices, postData);
}

// No notices at all count as nothing unread, since any_of over an empty list is false.
void InboxAPI::CheckUnreadNotices(std::function<void(bool)> onChecked)
{
    GetNotices([onChecked = std::move(onChecked)](const std::vector<InboxNotice>& notices) {
        onChecked(std::ranges::any_of(notices, [](const InboxNotice& notice) { return !notice.isSeen; }));
    });
}

// Compares the class on the inventory item itself, so unlike the tag filter it needs no catalog.
// It filters the inventory as currently cached and starts no request.
InboxAPI::Items InboxAPI::FilterGifts(const std::vector<std::string>& itemClasses)
{
    Items kept;
    for (const auto& item : InventoryAPI::GetAllItems())
        if (std::ranges::find(itemClasses, Text(item, "ItemClass")) != itemClasses.end())
            kept.push_back(item);
    return kept;
}

// Tags are looked up in the catalog entry, not in the inventory item. An item whose id the catalog
// does not know is left out, so the catalog has to be loaded first.
InboxAPI::Items InboxAPI::FilterGiftsByTag(const std::vector<std::string>& tags)
{
    Items kept;
    for (const auto& item : InventoryAPI::GetAllItems()) {
        auto catalogItem = CatalogAPI::GetCatalogItem(Text(item, "ItemId"));
        if (catalogItem && HasAnyTag(*catalogItem, tags))
            kept.push_back(item);
    }
    return kept;
}

std::string InboxAPI::CreateGiftSubheader(const json::object& item, const json::object& catalogItem)
{
    // A gift that says why it came (a leaderboard's place) shows that line in place of the catalog's.
    std::string description;
    if (const auto* custom = item.if_contains("CustomData"); custom && custom->is_object())
        description = Text(custom->get_object(), "Message");
    if (description.empty())
        description = Text(catalogItem, "Description");
    // A missing or unreadable expiration gives "", and then the description stands alone;
    // otherwise the expiry line goes above it. The conditional covers the whole joined text, as +
    // binds tighter than ?:.
    auto expires = Formatted(item, "Expiration", "yy/MM/dd HH:mm");
    return expires.empty() ? description : "Expires on " + expires + "\n" + description;
}

// Keeps the order of `items` but drops those without a catalog entry, so the result can be shorter
// than the input.
std::vector<InboxGift> InboxAPI::GetGiftDetails(const Items& items)
{
    std::vector<InboxGift> gifts;
    const auto& catalog = CatalogAPI::GetAllCatalogItems();
    for (const auto& item : items) {
        auto itemId = Text(item, "ItemId");
        auto entry = std::ranges::find_if(catalog, [&](const json::object& c) { return Text(c, "ItemId") == itemId; });
        if (entry == catalog.end())
            continue;
        InboxGift gift;
        gift.header = Text(item, "DisplayName");
        gift.subheader = CreateGiftSubheader(item, *entry);
        gift.timestamp = Formatted(item, "PurchaseDate", "yy/MM/dd");
        // Gifts carry no unread state: the sensor counts a gift as waiting because it exists, not
        // by this flag.
        gift.isSeen = true;
        // The instance id names this one container in the inventory, whereas ItemId is shared by
        // all copies of the same item.
        gift.containerId = Text(item, "ItemInstanceId");
        gift.catalogItem = *entry;
        gifts.push_back(std::move(gift));
    }
    return gifts;
}

// The nesting fixes the order, catalog first and inventory second. Both callbacks ignore the lists
// they are given, because FilterGiftsByTag and GetGiftDetails read the caches themselves.
void InboxAPI::GetGifts(std::function<void(std::vector<InboxGift>)> onGifts, const std::vector<std::string>& tags)
{
    CatalogAPI::GetCatalog([onGifts = std::move(onGifts), tags](const CatalogAPI::Items&) {
        InventoryAPI::GetInventory(
            [onGifts, tags](const InventoryAPI::Items&) { onGifts(GetGiftDetails(FilterGiftsByTag(tags))); });
    });
}

void InboxAPI::FetchGifts(std::function<void(Items)> onItems, const std::vector<std::string>& tags)
{
    CatalogAPI::FetchCatalog([onItems = std::move(onItems), tags] {
        InventoryAPI::FetchInventory([onItems, tags] { onItems(FilterGiftsByTag(tags)); });
    });
}

// Wraps the callback in the raw-item form and passes it to the overload above, so details are
// built after both fetches are done.
void InboxAPI::FetchGifts(std::function<void(std::vector<InboxGift>)> onGifts, const std::vector<std::string>& tags)
{
    FetchGifts(std::function<void(Items)>(
                   [onGifts = std::move(onGifts)](const Items& items) { onGifts(GetGiftDetails(items)); }),
               tags);
}

// Either callback may be empty. `containerId` is the item instance id that GetGiftDetails puts
// into a gift.
void InboxAPI::ClaimGift(const std::string& containerId,
                         std::function<void(const tavorin::protocol::calls::UnlockContainerResult&)> onSuccess,
                         std::function<void(const backend::BackendError&)> onError)
{
    backend::Call<tavorin::protocol::calls::UnlockContainer>(
        {containerId},
        [onSuccess = std::move(onSuccess)](const tavorin::protocol::calls::UnlockContainerResult& result) {
            // What the claim granted belongs to the account even when the screen that asked is gone.
            AddGrantedItems(result);
            if (onSuccess)
                onSuccess(result);
        },
        [onError = std::move(onError)](const backend::BackendError& error) {
            // The caller's handler runs before the general network check, which gets each error
            // whether or not a handler was given.
            if (onError)
                onError(error);
            Brelvik::Social::NetworkMethods::CheckNetworkError(error);
        });
}

// Handles characters, weapons and accessories; grants of other classes leave the local save
// unchanged here.
void InboxAPI::AddGrantedItems(const tavorin::protocol::calls::UnlockContainerResult& result)
{
    auto& inventory = RPGGameData::Instance().AccountData().inventorySaveData;
    for (const auto& granted : result.GrantedItems) {
        json::object custom;
        if (const auto* data = granted.if_contains("CustomData"); data && data->is_object())
            custom = data->get_object();
        // Custom data holds numbers as text. A missing key reads as "", which atoi turns into 0,
        // so a character without "tierKey" gets max(1, 0) = 1 while its experience and awakening
        // start at 0.
        auto number = [&](const char* key) { return std::atoi(Text(custom, key).c_str()); };
        const auto itemClass = Text(granted, "ItemClass");
        const auto itemId = Text(granted, "ItemId");
        const auto instanceId = Text(granted, "ItemInstanceId");
        if (itemClass == "character")
            inventory.AddNewSaveableCharacter(itemId, number("xpTotalKey"), std::max(1, number("tierKey")),
                                              number("awakenKey"), instanceId, false);
        else if (itemClass == "weapon" || itemClass == "accessory")
            inventory.AddNewSaveableEquipable(itemId, number("xpTotalKey"), instanceId, false);
    }
}

void UnreadNoticeSensor::Start()
{
    PlayerDataAPI::FetchData({InboxAPI::KEY}, {});
}

// Checks at once after subscribing, because changes made while the sensor was disabled raised no
// call to it.
void UnreadNoticeSensor::OnEnable()
{
    PlayerDataAPI::OnPlayerDataUpdated().Add(this, &UnreadNoticeSensor::OnPlayerDataUpdated);
    InventoryAPI::OnInventoryUpdated().Add(this, &UnreadNoticeSensor::CheckGifts);
    CheckNotices();
    CheckGifts();
}

// Removes both listeners but does not stop a check under way: its callback tests just whether the
// sensor still exists.
void UnreadNoticeSensor::OnDisable()
{
    PlayerDataAPI::OnPlayerDataUpdated().Remove(this, &UnreadNoticeSensor::OnPlayerDataUpdated);
    InventoryAPI::OnInventoryUpdated().Remove(this, &UnreadNoticeSensor::CheckGifts);
}

void UnreadNoticeSensor::OnPlayerDataUpdated(const std::string& key)
{
    // The event names the key that changed; other player data must not set off another notice
    // check.
    if (key == InboxAPI::KEY)
        CheckNotices();
}

void UnreadNoticeSensor::CheckNotices()
{
    // The answer may come after the sensor is destroyed, so the callback holds a Ref and tests it
    // instead of using `this`.
    engine::Ref<UnreadNoticeSensor> self(this);
    InboxAPI::CheckUnreadNotices([self](bool unread) {
        if (!self)
            return;
        self->hasUnread = unread;
        // Reports the joined flag, not just this half: with no unread notice but hasGifts still
        // true, the badge stays on.
        self->onCheck.Invoke(self->ShouldEnableIcon());
    });
}

void UnreadNoticeSensor::CheckGifts()
{
    engine::Ref<UnreadNoticeSensor> self(this);
    InboxAPI::GetGifts(
        [self](const std::vector<InboxGift>& gifts) {
            if (!self)
                return;
            // One waiting gift is enough. The notice flag keeps its last value, so each check can
            // finish in either order.
            self->hasGifts = !gifts.empty();
            self->onCheck.Invoke(self->ShouldEnableIcon());
        },
        UnreadNoticeSensor::GIFT_TAGS);
}

} // namespace Brelvik::Social::Inbox
