#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "game/store/inventory_handler.h"

#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class CardDisplayItem;

/// One row of the older inventory screen: icon, name and the remaining uses.
class InventoryItem : public engine::Component {
public:
    engine::Ref<engine::ui::Image> itemIcon;
    engine::Ref<engine::ui::Text> itemCount;
    engine::Ref<engine::ui::Text> itemDisplayName;
    /// The button on the row's own object; taken when the row wakes unless the template set one.
    engine::Ref<engine::ui::Button> inventoryButton;

    void SetItemInfo(const engine::render::Sprite& icon, const std::string& displayName, int count);
    void SetItemUses(int count);

protected:
    void Awake() override;
};

/// The older inventory screen: a row per owned item instance with its remaining uses, the three balances, and
/// packs that open on a tap. It rebuilds on every refresh of the inventory gateway.
class Inventory : public engine::Component {
public:
    /// The row template (an `InventoryItem`).
    std::string inventoryItemPrefab;
    engine::Ref<engine::Node> inventoryDisplay;
    /// Shown when a pack is opened.
    engine::Ref<engine::Node> cardUnpackDisplay;
    /// Twelve pictures, indexed by SpriteIndex.
    std::vector<engine::render::Sprite> itemSprite;
    /// Gold, gems and rerozode.
    std::vector<engine::Ref<engine::ui::Text>> vcText;
    std::map<std::string, engine::Ref<InventoryItem>> inventoryItemsList;
    /// The card of cardUnpackDisplay, which names the pack; optional.
    engine::Ref<CardDisplayItem> packCard;
    /// The item id of the pack last tapped, which the unpack display may open.
    std::string packItemId;

    /// The index into itemSprite of an item id; 0 for every id without its own.
    static int SpriteIndex(const std::string& itemId);

    void RefreshInventory(const InventoryHandler::InventoryResult* answer);
    void PopulateGrid();
    void UpdateUserGold(const InventoryHandler::InventoryResult& answer);
    void OpenPack(const std::string& itemId, bool onePack);
    /// Stops following the gateway's refreshes.
    void Disable();

protected:
    void OnEnable() override;

private:
    void AddRow(const tavorin::protocol::calls::ItemInstance& instance, const std::string& instanceId, int uses);

    bool subscribed = false;
};
