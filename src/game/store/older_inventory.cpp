/*
 * Shows owned items as a grid of rows that are reused between refreshes. Enabling asks the
 * inventory gateway for data, and its refresh event leads to RefreshInventory, which updates the
 * grid and then the balance labels. Rows are kept in a map by item instance id: a refresh hides
 * them, shows again those still listed and creates rows for new instances. A container's row also
 * gets a tap handler that remembers the pack and opens the unpack display.
 */
#include "game/store/older_inventory.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/store/older_store_screens.h"
#include "game/store/playfab_store.h"

#include <array>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <string_view>
#include <utility>

namespace {

using HalvernCore::HVPlayFab::PlayFabStore;
using tavorin::protocol::calls::ItemInstance;

std::string Member(const ItemInstance& instance, std::string_view key)
{
    const auto* value = instance.if_contains(key);
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

/// The remaining uses, or -1 for a durable item that has none.
int RemainingUses(const ItemInstance& instance)
{
    const auto* value = instance.if_contains("RemainingUses");
    if (value == nullptr || !value->is_number())
        return -1;
    // Read as a double because the JSON number may be stored as an integer or a fraction; the
    // fraction is cut off, so 2.7 gives 2.
    return static_cast<int>(value->to_number<double>());
}

std::string CountText(int uses)
{
    // A durable item's -1 becomes an empty label, while 0 is printed as "0".
    return uses < 0 ? std::string() : fmt::format("{}", uses);
}

} // namespace

void InventoryItem::Awake()
{
    if (!inventoryButton)
        inventoryButton = Node().Get<engine::ui::Button>();
}

void InventoryItem::SetItemInfo(const engine::render::Sprite& icon, const std::string& displayName, int count)
{
    if (auto* image = itemIcon.Get())
        image->SetSprite(icon);
    SetItemUses(count);
    if (auto* name = itemDisplayName.Get())
        name->SetText(displayName);
}

void InventoryItem::SetItemUses(int count)
{
    if (auto* text = itemCount.Get())
        text->SetText(CountText(count));
}

int Inventory::SpriteIndex(const std::string& itemId)
{
    static const std::array<std::pair<std::string_view, int>, 15> table{{
        {"super_rare_hero_001", 1},
        {"super_rare_hero_002", 1},
        {"card_unpacktest", 2},
        {"rare_hero_001", 3},
        {"rare_hero_002", 3},
        {"common_hero_001", 4},
        {"common_hero_002", 4},
        {"uncommon_hero_001", 5},
        {"uncommon_hero_002", 5},
        {"Character_AzureSteel", 6},
        {"legendary_hero_001", 7},
        {"cardpack10items", 8},
        {"common_pack", 9},
        {"rare_pack", 10},
        {"special_pack", 11},
    }};
    // The match is exact and case-sensitive, so "rare_pack" gives 10 and "Rare_pack" falls through
    // to 0.
    for (const auto& [id, index] : table)
        if (id == itemId)
            return index;
    return 0;
}

void Inventory::OnEnable()
{
    InventoryHandler::Instance().GetInventory();
    // The subscription stays through an ordinary disable and is removed in Disable, so the flag
    // keeps a second enable from adding the handler twice.
    if (!subscribed) {
        InventoryHandler::OnInventoryRefreshed().Add(this, &Inventory::RefreshInventory);
        subscribed = true;
    }
}

void Inventory::Disable()
{
    InventoryHandler::OnInventoryRefreshed().Remove(this, &Inventory::RefreshInventory);
    subscribed = false;
}

void Inventory::RefreshInventory(const InventoryHandler::InventoryResult* answer)
{
    PopulateGrid();
    // Without an answer the rows are still refreshed and the balances keep their text.
    if (answer != nullptr)
        UpdateUserGold(*answer);
}

// With rows A and B and a new list of A and C, both rows are hidden, A returns with its new count,
// C gets a row and B stays hidden in the map, ready to be shown if its instance is listed again.
// While there is no list yet, nothing changes.
void Inventory::PopulateGrid()
{
    const auto& items = InventoryHandler::Instance().GetItemsList();
    if (!items)
        return;
    for (auto& [id, row] : inventoryItemsList)
        if (auto* live = row.Get())
            live->Node().SetActive(false);
    for (const ItemInstance& instance : *items) {
        const std::string instanceId = Member(instance, "ItemInstanceId");
        const int uses = RemainingUses(instance);
        auto found = inventoryItemsList.find(instanceId);
        // An entry whose row object has been destroyed counts as absent; AddRow then puts a new
        // row under the same id.
        if (found != inventoryItemsList.end() && found->second) {
            if (uses < 0 || uses >= 1) {
                found->second->Node().SetActive(true);
                found->second->SetItemUses(uses);
            }
            continue;
        }
        AddRow(instance, instanceId, uses);
    }
}

void Inventory::AddRow(const ItemInstance& instance, const std::string& instanceId, int uses)
{
    auto* parent = inventoryDisplay.Get();
    const PlayFabStore* store = PlayFabStore::Instance();
    if (parent == nullptr || inventoryItemPrefab.empty())
        return;
    const std::string itemId = Member(instance, "ItemId");
    // False without a store, so the later uses of store behind this flag cannot meet null.
    const bool known = store != nullptr && store->GetCatalogList().contains(itemId);
    engine::Node& node = engine::World::Current().Instantiate(inventoryItemPrefab, parent);
    node.SetName("Item_" + instanceId);
    auto* row = node.Get<InventoryItem>();
    if (row == nullptr)
        return;
    const int index = SpriteIndex(itemId);
    // A picture list shorter than the table yields an empty sprite instead of an out-of-range
    // read.
    const engine::render::Sprite icon = static_cast<std::size_t>(index) < itemSprite.size()
                                            ? itemSprite[static_cast<std::size_t>(index)]
                                            : engine::render::Sprite{};
    row->SetItemInfo(icon, known ? store->GetCatalogItem(itemId).DisplayName : itemId, uses);
    // A row whose uses ran out before it was first shown stays hidden, as it would on a refresh.
    node.SetActive(uses < 0 || uses >= 1);
    inventoryItemsList[instanceId] = row;
    if (!known || !store->IsContainer(itemId))
        return;
    if (!row->inventoryButton)
        row->inventoryButton = node.Get<engine::ui::Button>();
    // Added once, when the row is created; refreshes reuse the row, so a tap runs the handler
    // once.
    if (auto* button = row->inventoryButton.Get())
        button->onClick.Add(this, [self = engine::Ref<Inventory>(this), itemId] {
            spdlog::info("Open pack! {}", itemId);
            const PlayFabStore* live = PlayFabStore::Instance();
            if (live == nullptr || !self)
                return;
            (void)live->GetContainterAmount(itemId);
            // Stored before OpenPack turns the display on, so the display can already read the id
            // when it becomes active.
            self->packItemId = itemId;
            if (auto* card = self->packCard.Get())
                card->SetInfo("Open pack!", live->GetCatalogItem(itemId).DisplayName);
            self->OpenPack(itemId, true);
        });
}

void Inventory::UpdateUserGold(const InventoryHandler::InventoryResult& answer)
{
    static constexpr std::array<std::string_view, 3> codes{"GO", "GM", "EM"};
    // Labels pair with codes by position: GO, GM, EM. A screen with two labels gets the first two.
    for (std::size_t i = 0; i < codes.size() && i < vcText.size(); ++i) {
        const auto* value = answer.VirtualCurrency.Find(codes[i]);
        // A code the answer lacks leaves its label as it was.
        if (auto* text = vcText[i].Get(); text != nullptr && value != nullptr)
            text->SetText(fmt::format("{}", *value));
    }
}

void Inventory::OpenPack(const std::string& /*itemId*/, bool /*onePack*/)
{
    if (auto* display = cardUnpackDisplay.Get())
        display->SetActive(true);
}
