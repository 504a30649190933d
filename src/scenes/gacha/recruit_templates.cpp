/*
 * Builds the recruitment screens' node trees in code. Each Build function receives an empty root,
 * lays out its widgets, adds the game components and stores pointers to the widgets in those
 * components' fields, so later code fills in texts, sprites and visibility through them.
 * RegisterRecruitTemplates ties the functions to the template names they are instantiated by, and
 * has to run before the first of those is asked for. AddCharacterGachaShop is the exception: it
 * builds straight onto a node the caller already has, with the caller's event id.
 */
#include "scenes/gacha/recruit_templates.h"

#include "engine/animation/animator.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/store/character_gacha_shop_handler.h"
#include "game/store/display_info.h"
#include "game/store/drop_rate_popup.h"
#include "game/store/item_info.h"
#include "game/store/recruit_banner.h"
#include "game/store/recruit_handler.h"
#include "game/store/training_center_buy_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/social/back_key.h"

namespace scenes {

namespace {

using engine::Node;
namespace ui = engine::ui;
using engine::render::Textures;

// Shared by the panel's listen list, the buy button and the popup's close button, which have to
// agree on it for their clicks to reach the panel.
constexpr const char* recruitEvents = "recruit";
// The shop tab's page area, from the top and the bottom of the tab.
constexpr float pageTop = 290;
constexpr float pageBottom = 220;
constexpr glm::vec2 displaySize{960, 580};
constexpr glm::vec2 bannerSize{960, 420};
constexpr glm::vec2 buyButtonSize{450, 190};

// Makes an empty label placed by its centre, so `position` is the offset of the middle of the box
// from the anchor. Heading's title, 640 wide at x = 370 from the left, therefore starts 370 - 320
// = 50 units in.
ui::Text& Text(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
               kit::TextStyle style, engine::text::HorizontalAlign align = engine::text::HorizontalAlign::Center)
{
    auto& label = kit::Label(parent, std::move(name), "", style);
    ui::RectOf(label.Node()).Place(anchor, size, position, {0.5f, 0.5f});
    label.SetAlignment(align, engine::text::VerticalAlign::Middle);
    return label;
}

/// The drop-rate button at the bottom right of a display's picture, `fromTop` below its top edge.
ui::Button& RateButton(Node& parent, DisplayInfo& display, float fromTop)
{
    auto& button = kit::Button(parent, "RateButton", "Rates", kit::ButtonStyle::Secondary, {200, 84});
    // The centre stands 62 above the picture's lower edge. With `fromTop` 330 it is 268 below the
    // top, and as half the button is 42 high, 20 units stay free beneath it.
    ui::RectOf(button.Node()).Place({1, 1}, {200, 84}, {-130, -fromTop + 62}, {0.5f, 0.5f});
    display.probabilityUIButton = &button;
    return button;
}

/// The picture and name that head a display or a banner.
void Heading(Node& root, DisplayInfo& display, float height)
{
    // Moving the centre down by half the height puts the picture's upper edge on the root's. The
    // banner's width serves both callers, because displays are 960 wide as well.
    Node& art = kit::Place(root, "Art", {0.5f, 1}, {bannerSize.x, height}, {0, -height / 2});
    auto& picture = art.Add<ui::Image>();
    picture.SetSprite(Textures::Sprite("art/gacha/banner_default"));
    // The art takes no pointer hits, which leaves them to the banner's own hit image.
    picture.SetRaycastTarget(false);
    display.shopImage = &picture;
    auto& title =
        Text(root, "Title", {0, 1}, {640, 96}, {370, -76}, kit::TextStyle::Title, engine::text::HorizontalAlign::Left);
    title.SetColor(theme::text);
    display.itemTitle = &title;
}

// DisplayInfo and RecruitBanner sit on the same root: the first holds the picture, title and rate
// button, the second the button that spans the whole banner.
void BuildBanner(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, bannerSize);
    kit::PreferSize(root, bannerSize);
    auto& display = root.Add<DisplayInfo>();
    auto& banner = root.Add<RecruitBanner>();
    // The whole banner opens the featured heroes.
    auto& hit = root.Add<ui::Image>();
    // Fully transparent: the image draws nothing but gives the button a target of 960 by 420.
    hit.SetColor(engine::Color::Clear());
    auto& button = root.Add<ui::Button>();
    button.targetGraphic = &hit;
    banner.recruitButton = &button;
    Heading(root, display, bannerSize.y);
    auto& hint =
        Text(root, "Hint", {0, 0}, {560, 70}, {330, 62}, kit::TextStyle::Body, engine::text::HorizontalAlign::Left);
    hint.SetText("Meet the featured Angels");
    hint.SetColor(theme::highlight);
    // Added after the art so that it lies on top of it and has a click area of its own inside the
    // larger button.
    RateButton(root, display, bannerSize.y);
}

// The picture fills the upper 330 of the 580 units and the offers' buttons go into the 250 left
// below it. The button row is built empty here.
void BuildStoreDisplay(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, displaySize);
    kit::PreferSize(root, displaySize);
    Node& back = kit::Panel(root, "Back", displaySize, kit::PanelStyle::Well);
    ui::RectOf(back).Stretch();
    auto& display = root.Add<DisplayInfo>();
    Heading(root, display, 330);
    // "Daily 0 / 1": the period, then the tally against the limit, dark on the gold pill.
    Node& limit = kit::Place(root, "Limit", {0, 1}, {360, 64}, {230, -268});
    Node& limitBack = kit::Panel(limit, "Back", {360, 64}, kit::PanelStyle::Header);
    ui::RectOf(limitBack).Stretch();
    // Builds one piece of the tally, centred at `x` from the pill's left edge. The alignments keep
    // the numbers close to the slash however many digits they have: "Current" is right-aligned and
    // ends at 265, the slash covers 265 to 295, and "Max" is left-aligned from 290.
    auto limitText = [&](std::string name, std::string text, float x, float width,
                         engine::text::HorizontalAlign align) -> ui::Text& {
        auto& label = Text(limit, std::move(name), {0, 0.5f}, {width, 56}, {x, 0}, kit::TextStyle::Small, align);
        label.SetText(std::move(text));
        label.SetColor(theme::textDark);
        label.SetOutline(engine::Color::Clear(), 0);
        return label;
    };
    display.timeType = &limitText("Period", "", 100, 170, engine::text::HorizontalAlign::Right);
    display.currentPurchaseCount = &limitText("Current", "", 230, 70, engine::text::HorizontalAlign::Right);
    limitText("Slash", "/", 280, 30, engine::text::HorizontalAlign::Center);
    display.limitCount = &limitText("Max", "", 320, 60, engine::text::HorizontalAlign::Left);
    display.limitContainer = &limit;
    // The pill starts hidden and shows only once something activates limitContainer.
    limit.SetActive(false);
    RateButton(root, display, 330);
    Node& buttons = kit::Row(root, "ButtonPanel", 24);
    // Centred 122 above the bottom and 200 high, the row covers 22 to 222, which leaves 28 units
    // up to the picture.
    ui::RectOf(buttons).Place({0.5f, 0}, {920, 200}, {0, 122}, {0.5f, 0.5f});
}

// Two components share this root: ItemInfo holds the offer's texts, icon and button, while
// TrainingCenterBuyButton holds what changes between the ordinary and the premium look.
void BuildBuyButton(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, buyButtonSize);
    kit::PreferSize(root, buyButtonSize);
    auto& info = root.Add<ItemInfo>();
    auto& look = root.Add<TrainingCenterBuyButton>();
    auto& button = kit::Button(root, "PurchaseButton", "", recruitEvents, kit::ButtonStyle::Secondary, buyButtonSize);
    ui::RectOf(button.Node()).Stretch();
    info.purchaseButton = &button;
    // The kit's button has to carry its Image on its own node, because the sprite is read through
    // this pointer just below. Both components keep the same image, so a sprite set through one is
    // what the other sees.
    auto* image = button.Node().Get<ui::Image>();
    info.buttonImage = image;
    look.buttonImage = image;
    // The ordinary look is taken from the Secondary style as built, so it has to be read before
    // anything swaps the sprite.
    look.normalButtonSprite = image->GetSprite();
    look.premiumButtonSprite = Textures::Sprite("art/ui/button_primary");
    // The button's own caption is replaced by the offer's lines.
    if (Node* caption = button.Node().Find("Label"))
        caption->SetActive(false);

    Node& shine = button.Node().AddChild("Shine");
    // Negative insets push the glow 30 units past each edge, so on a button of 450 by 190 it
    // measures 510 by 250.
    ui::RectOf(shine).Stretch(-30, -30, -30, -30);
    auto& glow = shine.Add<ui::Image>();
    glow.SetSprite(Textures::Sprite("art/ui/glow"));
    glow.SetColor(engine::Color{1, 0.85f, 0.4f, 0.35f});
    glow.SetRaycastTarget(false);
    // First among the siblings, so the title, description and price are drawn over the glow.
    shine.SetSiblingIndex(0);
    look.buttonShine = &shine;

    // The lines follow the button's width: the hero viewer's row narrows its buttons to fit the screen.
    auto& title = kit::Label(button.Node(), "Title", "", kit::TextStyle::Button);
    // The insets run left, bottom, right, top. On a 190 high button the title covers 112 to 170
    // from the bottom and the description below it 30 to 110, so the two never meet.
    ui::RectOf(title.Node()).Stretch(20, 112, 20, 20);
    title.SetWrap(true);
    info.itemTitle = &title;
    // Empty unless the offer's currency has no icon: then the display name heads the description.
    auto& description = kit::Label(button.Node(), "Description", "", kit::TextStyle::Small);
    // Two lines under the title; an offer without an icon (free, or real money) shows no price beside them.
    ui::RectOf(description.Node()).Stretch(20, 30, 20, 80);
    description.SetWrap(true);
    description.SetColor(theme::text);
    info.itemDesc = &description;
    Node& icon = kit::Place(button.Node(), "CurrencyIcon", {0.5f, 0}, {56, 56}, {-80, 40});
    info.itemCurrency = &kit::Picture(icon, "art/icons/gem");
    // The price box starts at 50 - 100 = -50 from the middle, just right of the icon, whose edge
    // is at -80 + 28 = -52. Left alignment keeps the figure beside the icon whatever its length.
    auto& price = Text(button.Node(), "Price", {0.5f, 0}, {200, 60}, {50, 40}, kit::TextStyle::Header,
                       engine::text::HorizontalAlign::Left);
    price.SetColor(theme::highlight);
    info.itemPrice = &price;

    // Premium offers breathe; ordinary ones lose the animation at their first set-up.
    auto& pulse = root.Add<engine::anim::Animator>();
    pulse.SetController(engine::anim::Controller::Standard("Pulse"));
    pulse.SetEnabled(false);
    look.btnFX = &pulse;
}

void BuildRateRow(Node& root)
{
    // The row grows with its items: a header line, then five entries a line.
    ui::RectOf(root).Place({0.5f, 1}, {780, 90}, {0, 0}, {0.5f, 1});
    // The column takes its children's preferred heights, so the entries' grid sizes the row.
    kit::GrowingColumn(root, 6, {}, kit::ChildHeights::Preferred);
    auto& row = root.Add<RankInfo>();
    Node& header = root.AddChild("Header");
    ui::RectOf(header).Place({0.5f, 0.5f}, {780, 70});
    // The column sizes its children by preferred height, so the header has to state one.
    kit::PreferSize(header, {780, 70});
    auto& label = Text(header, "Rarity", {0, 0.5f}, {500, 64}, {250, 0}, kit::TextStyle::Header,
                       engine::text::HorizontalAlign::Left);
    row.rarityText = &label;
    auto& value = Text(header, "Value", {1, 0.5f}, {240, 64}, {-120, 0}, kit::TextStyle::Header,
                       engine::text::HorizontalAlign::Right);
    value.SetColor(theme::highlight);
    row.infoValue = &value;
    Node& pack = root.AddChild("Pack");
    ui::RectOf(pack).Place({0.5f, 1}, {760, 170}, {0, 0}, {0.5f, 1});
    auto& grid = pack.Add<ui::GridLayoutGroup>();
    grid.SetCellSize({140, 170});
    grid.SetSpacing({12, 10});
    grid.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // Five cells and four gaps take 5 * 140 + 4 * 12 = 748 of the pack's 760. Seven entries make
    // two lines, 2 * 170 + 10 = 350 high, and with the header's 70 and the column's spacing of 6
    // the row grows to 426.
    grid.SetConstraintCount(5);
    // A last line with fewer than five entries starts at the left instead of being centred.
    grid.SetChildAlignment(ui::Alignment::UpperLeft);
    row.packTransform = &pack;
}

// The root has the size of BuildRateRow's grid cell, 140 by 170, and the two have to change
// together. The 124 high frame at the top and the 40 high rate at the bottom leave 6 units between
// them.
void BuildRateEntry(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {140, 170});
    auto& entry = root.Add<ApperanceItem>();
    Node& frame = kit::Panel(root, "Frame", {124, 124}, kit::PanelStyle::Well);
    ui::RectOf(frame).Place({0.5f, 1}, {124, 124}, {0, -62}, {0.5f, 0.5f});
    Node& picture = kit::Place(frame, "Picture", {0.5f, 0.5f}, {108, 108});
    entry.itemDisplaySprite = &kit::Picture(picture, "");
    auto& rate = Text(root, "Rate", {0.5f, 0}, {140, 40}, {0, 20}, kit::TextStyle::Small);
    entry.rate = &rate;
}

// Builds the scrolling list of recruitments, the loading label over it, the lookup tables for the
// art and the drop-rate popup, and hands them to RecruitHandler. The banners and displays are not
// created here; the list starts empty.
void BuildRecruitPanel(Node& root)
{
    ui::RectOf(root).Stretch();
    auto& panel = root.Add<RecruitHandler>();
    panel.listenEventIDList = {recruitEvents};

    Node& list = kit::ScrollList(root, "RecruitList", {1000, 1400}, 36);
    // ScrollList returns the node the entries go under, and its grandparent is the outer frame.
    // Placing that frame below replaces the 1000 by 1400 given here, so this depends on how deep
    // the kit nests its list.
    Node& well = *list.Parent()->Parent();
    // The list stands where the shop's pages do: under the header and the shop's tabs, above the navigation bar.
    ui::RectOf(well).Stretch(20, pageBottom, 20, pageTop);
    panel.heroesContentHolder = &list;

    auto& loading = kit::Label(root, "LoadingSprite", "Loading the recruitment...", kit::TextStyle::Header);
    ui::RectOf(loading.Node()).Place({0.5f, 0.5f}, {900, 120});
    panel.loadingSprite = &loading.Node();

    // The first pair is spelt out so that the list's element type can be deduced; the braced ones
    // then convert to it. "Gear Recruitment", for example, maps to "art/gacha/banner_gear", and
    // "default" names the same picture Heading starts with.
    for (const auto& [name, art] : {std::pair{"default", "banner_default"},
                                    {"Hero Recruitment", "banner_normal"},
                                    {"Premium Recruitment", "banner_premium"},
                                    {"Gear Recruitment", "banner_gear"},
                                    {"Daily Free Recruitment", "banner_free"}})
        panel.spriteShopData.ShopDictionarySprite[name] = std::string("art/gacha/") + art;
    panel.currencyIcons = {{"GM", "art/icons/gem"}, {"GO", "art/icons/gold"}, {"EM", "art/icons/rerozode"}};
    // The heroes each hero banner features, as the viewer shows them.
    panel.gachaFeaturedCharData.GachaFeaturedDictionary = {
        {"normal_hero_gacha", {{"Hero_Aster", 1}, {"Hero_Bramble", 1}, {"Hero_Cinder", 1}, {"Hero_Marin", 1}}},
        {"premium_hero_gacha", {{"Hero_Ember", 3}, {"Hero_Solenne", 4}, {"Hero_Vesper", 4}, {"Hero_Tarn", 3}}}};

    // The popup covers the page the list stands in, so the shop's tabs above it never hide its title.
    Node& popup = root.AddChild("RatePopup");
    ui::RectOf(popup).Stretch(0, pageBottom, 0, pageTop);
    // In a tab 1920 high the page measures 1920 - 290 - 220 = 1410, so the 1370 high dialog fits
    // with 20 units above and below.
    Node& content = kit::Dialog(popup, "RateDialog", "Drop Rates", {960, 1370});
    auto& storeTitle = kit::Label(content, "StoreName", "", kit::TextStyle::Header);
    kit::PreferSize(storeTitle.Node(), {840, 80});
    panel.ratePopupTitle = &storeTitle;
    Node& rows = kit::ScrollList(content, "RateList", {840, 930}, 20);
    panel.rankInfoParent = &rows;
    auto& close = kit::PrimaryButton(content, "CloseButton", "Close", recruitEvents, {360, 130});
    // The back key clicks the close button, so both ways out run through the same event.
    social::ClickOnBack(popup, close);
    panel.ratePopup = &popup;
}

} // namespace

void AddCharacterGachaShop(Node& viewerRoot, const char* events)
{
    Node& shop = viewerRoot.AddChild("GachaShop");
    // Centred 150 above the viewer's bottom edge and 250 high, the shop covers 25 to 275.
    ui::RectOf(shop).Place({0.5f, 0}, {1000, 250}, {0, 150}, {0.5f, 0.5f});
    auto& handler = shop.Add<CharacterGachaShopHandler>();
    // The shop listens to the id its caller passes, not to the panel's own "recruit".
    handler.listenEventIDList = {events};
    Node& content = shop.AddChild("ShopContent");
    ui::RectOf(content).Stretch();
    Node& buttons = kit::Row(content, "Buttons", 30);
    // A store of three offers shares the row's width rather than running off the screen.
    buttons.Get<ui::HorizontalLayoutGroup>()->SetChildControlWidth(true);
    handler.buttonParent = &buttons;
    // The content is a child of the handler's node, so it can be hidden while the handler itself
    // stays active.
    handler.shopContent = &content;
}

void RegisterRecruitTemplates()
{
    // The panel's name comes from RecruitHandler, so the two cannot drift apart. The names below
    // are spelt out and have to match the ones used where the templates are instantiated.
    engine::RegisterTemplate(RecruitHandler::templateName, BuildRecruitPanel);
    engine::RegisterTemplate("RecruitBanner", BuildBanner);
    engine::RegisterTemplate("RecruitStoreDisplay", BuildStoreDisplay);
    engine::RegisterTemplate("RecruitBuyButton", BuildBuyButton);
    engine::RegisterTemplate("RecruitRateRow", BuildRateRow);
    engine::RegisterTemplate("RecruitRateEntry", BuildRateEntry);
}

} // namespace scenes
