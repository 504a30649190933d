/*
 * Shows what one or more gifts contain as rows of name, amount and icon. SumGiftContents first
 * reduces the gifts to one list of keys with amounts, taking a gift's custom display entries in
 * place of its container contents when it has them. The panel then fills a row element for each,
 * starting from plain fallbacks and replacing them with catalog and definition data where these
 * exist.
 */
#include "game/social/inbox_gift_panel.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/data_caches.h"
#include "game/backend/virtual_currency_codes.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/rpg_object_data.h"
#include "protocol/record.h"

#include <boost/json.hpp>
#include <charconv>

namespace Brelvik::Tavorin::Inbox {

namespace json = boost::json;
using Brelvik::Social::Inbox::InboxGift;

void InboxGiftElement::SetIcon(const engine::render::Sprite& sprite)
{
    if (icon)
        icon->SetSprite(sprite);
}

std::string InboxGiftElement::GiftName() const
{
    return giftName ? giftName->GetText() : std::string();
}

void InboxGiftElement::SetGiftName(std::string name)
{
    if (giftName)
        giftName->SetText(std::move(name));
}

// Reads the amount back from the label, which is its one store. A missing label or text that does
// not start with a number gives 0; "12x" gives 12.
int InboxGiftElement::GiftAmount() const
{
    auto text = giftAmount ? giftAmount->GetText() : std::string();
    int amount = 0;
    std::from_chars(text.data(), text.data() + text.size(), amount);
    return amount;
}

void InboxGiftElement::SetGiftAmount(int amount)
{
    if (giftAmount)
        giftAmount->SetText(std::to_string(amount));
}

// An unknown id gets the table's default entry. The reference points into the table, so it must
// not outlive it or a change that removes the entry.
const InboxGiftData& InboxConfigTable::GetValue(const std::string& id) const
{
    auto found = table.find(id);
    return found == table.end() ? defaultValue : found->second;
}

// Accepts custom data either as JSON text or as a value already parsed. Anything unusable gives an
// empty list, which makes SumGiftContents fall back to the container.
std::vector<CustomInboxGiftDisplay> ReadCustomContents(const json::object& catalogItem)
{
    std::vector<CustomInboxGiftDisplay> entries;
    const auto* custom = catalogItem.if_contains("CustomData");
    if (!custom)
        return entries;
    json::value parsed;
    if (custom->is_string()) {
        // Passing an error code keeps malformed text from throwing; it is treated as no display.
        std::error_code failure;
        parsed = json::parse(custom->get_string(), failure);
        if (failure)
            return entries;
    } else {
        parsed = *custom;
    }
    // Catalog custom data is usually an object of keys; only an array of entries is a display.
    if (!parsed.is_array())
        return entries;
    for (const auto& entry : parsed.get_array()) {
        CustomInboxGiftDisplay display;
        // An entry needs both a clean read and an object id, since the id becomes the key its row
        // is summed and looked up by.
        if (!tavorin::protocol::FromJson(entry, display) && !display.objectId.empty())
            entries.push_back(std::move(display));
    }
    return entries;
}

namespace {

// Rows stay in the order their keys first appear. The linear search suits the short lists of a
// gift.
void Add(std::vector<GiftRow>& rows, const std::string& key, std::int64_t amount)
{
    auto found = std::ranges::find(rows, key, &GiftRow::key);
    if (found == rows.end())
        rows.push_back({key, amount});
    else
        found->amount += amount;
}

const json::object* Container(const json::object& catalogItem)
{
    const auto* container = catalogItem.if_contains("Container");
    return container && container->is_object() ? &container->get_object() : nullptr;
}

} // namespace

// Equal keys are added up within each group: two gifts of 50 in the same currency make one row of
// 100. An item id listed twice gives amount 2.
std::vector<GiftRow> SumGiftContents(const std::vector<InboxGift>& gifts)
{
    std::vector<GiftRow> currencies;
    std::vector<GiftRow> items;
    std::vector<GiftRow> custom;
    for (const auto& gift : gifts) {
        auto entries = ReadCustomContents(gift.catalogItem);
        if (!entries.empty()) {
            for (const auto& entry : entries)
                Add(custom, entry.objectId, entry.amount);
            // Custom entries replace the container's contents for this gift; without the skip both
            // would be shown.
            continue;
        }
        const auto* container = Container(gift.catalogItem);
        if (!container)
            continue;
        if (const auto* map = container->if_contains("VirtualCurrencyContents"); map && map->is_object())
            for (const auto& [code, amount] : map->get_object())
                Add(currencies, backend::KeyToVirtualCurrencyChecker(code).value_or(" "),
                    amount.is_int64() ? amount.get_int64() : 0);
        if (const auto* ids = container->if_contains("ItemContents"); ids && ids->is_array())
            for (const auto& id : ids->get_array())
                if (id.is_string())
                    Add(items, std::string(id.get_string()), 1);
    }
    // Fixes the display order: currencies, then items, then custom entries. The groups are not
    // merged, so a key found in two of them keeps two rows.
    for (auto* group : {&items, &custom})
        currencies.insert(currencies.end(), group->begin(), group->end());
    // Sums are built in 64 bits and narrowed once at the end, so Fill's later cast to int does not
    // change them.
    for (auto& row : currencies)
        row.amount = static_cast<std::int32_t>(row.amount);
    return currencies;
}

void InboxGiftPanel::Display(const InboxGift& gift, bool clear)
{
    Display(std::vector<InboxGift>{gift}, clear);
}

// With `clear` false the rows are added to those already shown. Summing covers the gifts of one
// call, not rows from an earlier one. The node is activated last, once its rows are filled.
void InboxGiftPanel::Display(const std::vector<InboxGift>& gifts, bool clear)
{
    if (clear)
        ClearDisplay();
    for (const auto& row : SumGiftContents(gifts))
        UpdateDisplay(row, [this](InboxGiftElement& element, const GiftRow& data) { Fill(element, data); });
    Node().SetActive(true);
}

engine::ui::Button* InboxGiftPanel::ClaimButton() const
{
    return claimButton.Get();
}

void InboxGiftPanel::Hide()
{
    Node().SetActive(false);
}

// Names are tried from weakest to strongest: the raw key, the catalog's DisplayName, then the
// definition's name. An empty name never replaces the one before it.
void InboxGiftPanel::Fill(InboxGiftElement& row, const GiftRow& data)
{
    std::string name = data.key;
    if (auto catalogItem = Brelvik::Social::CatalogAPI::GetCatalogItem(data.key))
        if (const auto* shown = catalogItem->if_contains("DisplayName");
            shown && shown->is_string() && !shown->get_string().empty())
            name = std::string(shown->get_string());
    row.SetGiftName(name);
    row.SetGiftAmount(static_cast<int>(data.amount));
    // Set before the definition is looked up, so a row without a picture of its own shows the
    // default and not the icon of earlier content.
    row.SetIcon(defaultSprite);
    row.Node().SetActive(true);
    // Definitions stay in memory for the whole run, so the row takes their name and picture at once.
    if (const auto* definition = GameDefinitions::Set().Find<RPGObjectData>(data.key)) {
        if (auto shown = definition->displayName(); !shown.empty())
            row.SetGiftName(shown);
        if (auto sprite = definition->displaySprite(); !sprite.Empty())
            row.SetIcon(engine::render::Textures::Sprite(sprite.key));
    }
    // Records the key of each filled row, whether or not a definition was found; OnDisable empties
    // the list.
    addressableIds.push_back(data.key);
}

void InboxGiftPanel::OnDisable()
{
    addressableIds.clear();
}

} // namespace Brelvik::Tavorin::Inbox
