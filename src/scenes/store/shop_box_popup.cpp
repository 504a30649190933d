/*
 * Builds a small shop dialog with its offer card, and turns a header pill into a button that leads
 * to it. The dialog hands MessageShopBoxPopup the card's template name, the container for cards,
 * the currency icons and the item art. A tap on a pill takes one of two paths: with a
 * ShopController in the world it broadcasts a section event, otherwise it shows the popup for that
 * currency.
 */
#include "scenes/store/shop_box_popup.h"

#include "engine/flow/machine.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/hub/shop_focus.h"
#include "game/store/item_info.h"
#include "game/store/message_shop_box_popup.h"
#include "game/store/shop_controller.h"
#include "game/tutorials/pickable_widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/social/back_key.h"
#include "scenes/store/shop_scenes.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;

constexpr const char* cardTemplate = "ShopBoxCard";
constexpr glm::vec2 dialogSize{920, 1240};
constexpr glm::vec2 cardSize{740, 200};

ui::Text& Text(Node& parent, std::string name, kit::TextStyle style, HorizontalAlign align)
{
    auto& label = kit::Label(parent, std::move(name), "", style);
    label.SetAlignment(align, VerticalAlign::Middle);
    return label;
}

/// One offer: picture, name and description, and the price pill; the whole card buys.
void BuildCard(Node& root)
{
    ui::RectOf(root).Place({0.5f, 1}, cardSize, {0, 0}, {0.5f, 1});
    kit::PreferSize(root, cardSize);
    auto& back = kit::Sliced(root, "art/ui/panel");
    auto& button = root.Add<PickableButton>();
    button.targetGraphic = &back;
    auto& info = root.Add<ItemInfo>();
    info.purchaseButton = &button;
    Node& picture = kit::Place(root, "Picture", {0, 0.5f}, {150, 150}, {100, 0});
    info.itemImage = &kit::Picture(picture, "");
    auto& title = Text(root, "Title", kit::TextStyle::Body, HorizontalAlign::Left);
    // The right inset of 250 keeps the text off the price pill, which is 220 wide and centred 128
    // from the edge, so it reaches 238 inwards.
    ui::RectOf(title.Node()).Stretch(190, 96, 250, 22);
    title.SetWrap(false);
    info.itemTitle = &title;
    auto& description = Text(root, "Description", kit::TextStyle::Small, HorizontalAlign::Left);
    ui::RectOf(description.Node()).Stretch(190, 24, 250, 100);
    description.SetColor(theme::textMuted);
    description.SetWrap(true);
    info.itemDesc = &description;
    Node& pill = kit::Place(root, "BuyButton", {1, 0.5f}, {220, 104}, {-128, 0});
    auto& pillImage = kit::Sliced(pill, "art/ui/button_primary");
    // Lets a tap on the price through to the card behind it, which carries the button.
    pillImage.SetRaycastTarget(false);
    info.buttonImage = &pillImage;
    Node& icon = kit::Place(pill, "Currency", {0, 0.5f}, {56, 56}, {46, 4});
    info.itemCurrency = &kit::Picture(icon, "");
    auto& price = Text(pill, "Price", kit::TextStyle::Button, HorizontalAlign::Center);
    ui::RectOf(price.Node()).Stretch(72, 16, 14, 20);
    price.SetColor(theme::textDark);
    info.itemPrice = &price;
}

void BuildShopBox(Node& root)
{
    ui::RectOf(root).Stretch();
    Node& content = kit::Dialog(root, "Dialog", "Shop", dialogSize);
    Node& panel = *content.Parent();
    auto& box = root.Add<MessageShopBoxPopup>();
    // The path has to match the nodes kit::Dialog creates, since the result of Find is used
    // unchecked.
    box.shopLabel = panel.Find("Header/Title")->Get<ui::Text>();
    box.cardTemplate = cardTemplate;
    box.currencyIcons = ShopCurrencyIcons();
    box.spriteShopData = ShopItemArt();
    box.cardContainer = &kit::ScrollList(content, "Offers", {800, 860}, theme::space::tight);
    auto& close = kit::Button(panel, "CloseButton", "Close", kit::ButtonStyle::Secondary, {360, 120});
    ui::RectOf(close.Node()).Place({0.5f, 0}, {360, 120}, {0, 70}, {0.5f, 0});
    // The handler captures the popup by reference, so it is registered with that same popup as its
    // owner.
    close.onClick.Add(&box, [&box] { box.Hide(); });
    social::ClickOnBack(root, close);
}

} // namespace

// Expects the pill to carry its Image already, because that image becomes the new button's target
// graphic. The choice between shop and popup is made at each tap, so one pill works both on the
// shop and away from it.
void OpenShopBoxOnTap(Node& pill, MessageShopBoxPopup::StoreType kind)
{
    auto* back = pill.Get<ui::Image>();
    auto& button = pill.Add<PickableButton>();
    button.targetGraphic = back;
    button.pressScale = 1;
    button.onClick.Add(&pill, [kind] {
        // The shop's panels hear every store outcome and would apply the box's purchase a second time: on the
        // shop the tap goes to its own section of that currency instead.
        if (engine::World::Current().FindObjectOfType<ShopController>() != nullptr) {
            // Energy leads to the Energy section; any other kind leads to Gem.
            engine::flow::Broadcast(ShopCurrencyEvent(
                kind == MessageShopBoxPopup::StoreType::Energy ? ShopSection::Energy : ShopSection::Gem));
            return;
        }
        MessageShopBoxPopup::Instance().GetItem(kind).Show();
    });
}

void RegisterShopBoxPopup()
{
    engine::RegisterTemplates({{MessageShopBoxPopup::templateName, BuildShopBox}, {cardTemplate, BuildCard}});
}

} // namespace scenes
