#pragma once

#include "engine/scene/component.h"
#include "game/store/shop_art.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace HalvernCore::HVPlayFab {
struct StoreDef;
}

/// The older store screen's confirmation: a message and the button that confirms.
class PopupController : public engine::Component {
public:
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Button> confirmButton;

    void SetMessage(const std::string& text);
};

/// The older store screen: once the store is ready, one section per configured store, whatever its class, with a
/// row per item at its price; a row's buy button asks "Purchase?" and buys through the store. What follows a
/// purchase is left to whatever screen hears the store's outcomes.
class KTAStore : public engine::Component {
public:
    /// Section and row templates of grid stores; sections carry a `DisplayInfo` and take their rows under
    /// their second child, rows are `ItemInfo`.
    std::string gridPrefab;
    std::string cardItemPrefab;
    /// Section and row templates of list stores.
    std::string verticalPrefab;
    std::string listItemPrefab;
    engine::Ref<PopupController> ShopPopup;
    engine::Ref<engine::Node> ContentHolder;
    std::vector<CurrencyIcon> currencyIcons;
    /// Pictures of the rows by item id and of the sections by store id, each with its "default".
    ShopSpriteData spriteShopData;
    ShopSpriteData sectionSprites;
    /// Set once the sections are built.
    bool loadShop = false;

    void GetItems();
    void PopulateTab(engine::Node& parent, const HalvernCore::HVPlayFab::StoreDef& store);
    void PopulateList(engine::Node& parent, const std::string& storeId);
    void PopulateGrid(engine::Node& parent, const std::string& storeId);
    void PopulateCollection(engine::Node& parent, const std::string& storeId, const std::string& sectionTemplate,
                            const std::string& rowTemplate);
    void ShowConfirmationPopup(const std::string& storeId, const std::string& itemId);

protected:
    void Update() override;
};
