/*
 * Fills a list with what a catalog item gives, from its bundle, container or custom data, or with
 * an item the player owns. The display methods read loosely typed JSON, mostly through helpers
 * that turn wrong or missing members into empty or zero values, then add rows and reveal the list.
 * A row first shows what is known at once, the catalog name or currency code and the amount, and
 * is refined when its definition has loaded. Clearing must come before the rows, since items and
 * currencies are added in separate calls to the same list.
 */
#include "game/social/catalog_item_display.h"

#include "engine/render/textures.h"
#include "game/backend/data_caches.h"
#include "game/backend/virtual_currency_codes.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin {

namespace json = boost::json;
using Social::CatalogAPI;

namespace {

// Falls back to the id when the item is unknown or its name is missing, empty or not a string, so
// the row still has something to show.
std::string CatalogName(const std::string& itemId)
{
    auto item = CatalogAPI::GetCatalogItem(itemId);
    const auto* name = item ? item->if_contains("DisplayName") : nullptr;
    return name && name->is_string() && !name->get_string().empty() ? std::string(name->get_string()) : itemId;
}

// A null owner, a missing key or a non-array gives no ids; entries that are not strings are
// skipped.
std::vector<std::string> Ids(const json::object* owner, const char* key)
{
    std::vector<std::string> ids;
    const auto* list = owner ? owner->if_contains(key) : nullptr;
    if (list && list->is_array())
        for (const auto& id : list->get_array())
            if (id.is_string())
                ids.emplace_back(id.get_string());
    return ids;
}

// Boost.JSON keeps a number as signed, unsigned or double, so each kind is read on its own. A
// double loses its fraction (2.9 gives 2), and a number written as a string gives 0.
std::int64_t Whole(const json::value* value)
{
    if (value == nullptr)
        return 0;
    if (value->is_int64())
        return value->get_int64();
    if (value->is_uint64())
        return static_cast<std::int64_t>(value->get_uint64());
    if (value->is_double())
        return static_cast<std::int64_t>(value->get_double());
    return 0;
}

} // namespace

void CatalogItemDisplayElement::SetIcon(const engine::render::Sprite& sprite)
{
    if (icon)
        icon->SetSprite(sprite);
}

void CatalogItemDisplayElement::SetAmount(std::int64_t value)
{
    if (amount)
        amount->SetText(std::to_string(value));
}

void CatalogItemDisplayElement::SetLabel(const std::string& text)
{
    if (label)
        label->SetText(text);
}

void CatalogItemDisplayElement::ShowDefinition(const std::string& masterId, const std::string& fallbackLabel)
{
    // The load may end after the row is gone, hence the checked reference rather than a bare this.
    const engine::Ref<CatalogItemDisplayElement> self(this);
    MasterIDManager::LoadAddressableReference(masterId, this, [self, masterId, fallbackLabel] {
        if (!self)
            return;
        const RPGObjectData* definition = MasterIDManager::GetObject(masterId);
        // Without a definition, or a picture in it, the current icon stays.
        if (definition && !definition->displaySprite().Empty())
            self->SetIcon(engine::render::Textures::Sprite(definition->displaySprite().key));
        const std::string name = definition ? definition->displayName() : std::string();
        self->SetLabel(name.empty() ? fallbackLabel : name);
    });
}

void CatalogItemDisplayElement::ConfigureItem(const std::string& itemId, std::int64_t count)
{
    const std::string name = CatalogName(itemId);
    // Set before the load starts, so that the definition's name replaces this one and not the
    // other way round.
    SetLabel(name);
    SetAmount(count);
    ShowDefinition(itemId, name);
}

void CatalogItemDisplayElement::ConfigureCurrency(const std::string& currencyCode, std::int64_t count)
{
    SetLabel(currencyCode);
    SetAmount(count);
    // A code with no matching currency id keeps the plain code as its label.
    if (auto currency = backend::KeyToVirtualCurrencyChecker(currencyCode))
        ShowDefinition(*currency, currencyCode);
}

std::vector<std::pair<std::string, int>> CatalogItemDisplay::GroupItemIds(const std::vector<std::string>& ids)
{
    std::vector<std::pair<std::string, int>> grouped;
    for (const auto& id : ids) {
        // The linear search keeps the first-seen order: {"a", "b", "a"} gives (a, 2), (b, 1).
        auto found = std::ranges::find(grouped, id, &std::pair<std::string, int>::first);
        if (found == grouped.end())
            grouped.emplace_back(id, 1);
        else
            ++found->second;
    }
    return grouped;
}

void CatalogItemDisplay::Show()
{
    Node().SetActive(true);
    // A transition already running is left to go on, not started again.
    if (uiTransitionable && !uiTransitionable->IsTransitioning())
        uiTransitionable->Show();
}

void CatalogItemDisplay::DisplayItemContents(const json::object& itemInstance)
{
    ClearDisplay();
    const auto* id = itemInstance.if_contains("ItemId");
    const std::string itemId = id && id->is_string() ? std::string(id->get_string()) : std::string();
    const std::int64_t uses = Whole(itemInstance.if_contains("RemainingUses"));
    UpdateDisplay(itemId,
                  [uses](CatalogItemDisplayElement& row, const std::string& item) { row.ConfigureItem(item, uses); });
    Show();
}

void CatalogItemDisplay::DisplayContents(const std::string& itemId, const char* member, const char* itemsKey,
                                         const char* currenciesKey)
{
    ClearDisplay();
    auto item = CatalogAPI::GetCatalogItem(itemId);
    // Both holder and contents point into the catalog item, so item must stay in scope until the
    // rows are built.
    const auto* holder = item ? item->if_contains(member) : nullptr;
    const json::object* contents = holder ? holder->if_object() : nullptr;
    if (contents == nullptr)
        spdlog::warn("CatalogItem {} has no {} to show", itemId, member);
    // Null contents give an empty list here, so the display is still shown, cleared and without
    // rows.
    UpdateDisplay(GroupItemIds(Ids(contents, itemsKey)),
                  [](CatalogItemDisplayElement& row, const std::pair<std::string, int>& entry) {
                      row.ConfigureItem(entry.first, entry.second);
                  });
    const auto* currencies = contents ? contents->if_contains(currenciesKey) : nullptr;
    if (currencies && currencies->is_object())
        for (const auto& entry : currencies->get_object())
            UpdateDisplay(std::string(entry.key()),
                          [amount = Whole(&entry.value())](CatalogItemDisplayElement& row, const std::string& code) {
                              row.ConfigureCurrency(code, amount);
                          });
    Show();
}

void CatalogItemDisplay::DisplayBundleContents(const std::string& itemId)
{
    DisplayContents(itemId, "Bundle", "BundledItems", "BundledVirtualCurrencies");
}

void CatalogItemDisplay::DisplayContainerContents(const std::string& itemId)
{
    DisplayContents(itemId, "Container", "ItemContents", "VirtualCurrencyContents");
}

bool CatalogItemDisplay::DisplayCustomContents(const std::string& itemId)
{
    auto item = CatalogAPI::GetCatalogItem(itemId);
    const auto* custom = item ? item->if_contains("CustomData") : nullptr;
    json::value parsed;
    if (custom && custom->is_string()) {
        // With an error code the parser reports malformed text instead of throwing; the null set
        // after it then fails the array test.
        boost::system::error_code error;
        parsed = json::parse(custom->get_string(), error);
        if (error)
            parsed = nullptr;
    } else if (custom) {
        parsed = *custom;
    }
    // Only a list of rewards is custom contents; the catalog's empty form "{}" is none.
    if (!parsed.is_array()) {
        spdlog::warn("CatalogItem {} does not have custom data!", itemId);
        return false;
    }
    // Clearing waits until the list has proved usable, which is what leaves the old rows in place
    // on a false return.
    ClearDisplay();
    for (const auto& entry : parsed.get_array()) {
        const auto* object = entry.if_object();
        const auto* named = object ? object->if_contains("objectId") : nullptr;
        const std::string objectId = named && named->is_string() ? std::string(named->get_string()) : std::string();
        const std::int64_t amount = Whole(object ? object->if_contains("amount") : nullptr);
        UpdateDisplay(objectId, [amount](CatalogItemDisplayElement& row, const std::string& id) {
            row.ConfigureItem(id, amount);
        });
    }
    Show();
    return true;
}

} // namespace Brelvik::Tavorin
