/*
 * Builds the shop tab: four panels behind a tab bar, and the templates for sections, rows, pack
 * buttons and the chip schedule. BuildShopTabRoot creates the panels, gives each handler its
 * scroll content, template names and art, and then hands panels and toggles to ShopController.
 * Handlers get templates by name, so RegisterShopScenes has to run before the tab is built. The
 * rank-up chip table feeds the item art, the schedule and the material panel alike, and the
 * currency icons are one shared list.
 */
#include "scenes/store/shop_scenes.h"

#include "engine/assets/content.h"
#include "engine/flow/state_machine.h"
#include "engine/flow/template_library.h"
#include "engine/render/textures.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/server_time_utility.h"
#include "game/core/animation/ui_shing.h"
#include "game/heroes/expand_inventory_slot_button.h"
#include "game/store/chip_schedule.h"
#include "game/store/display_info.h"
#include "game/store/gem_bonus_info.h"
#include "game/store/item_info.h"
#include "game/store/research_center_handler.h"
#include "game/store/shop_controller.h"
#include "game/store/shop_handler.h"
#include "game/store/store_vocabulary.h"
#include "game/store/training_center_buy_button.h"
#include "game/store/training_center_handler.h"
#include "game/tutorials/pickable_widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/store/store_tools_scene.h"

#include <array>
#include <string>
#include <vector>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::Ref;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;

constexpr const char* shopTabTemplate = "ShopTabRoot";
constexpr const char* sectionTemplate = "ShopSection";
constexpr const char* itemRowTemplate = "ShopItemRow";
constexpr const char* packDisplayTemplate = "ShopPackDisplay";
constexpr const char* packButtonTemplate = "ShopPackButton";
constexpr const char* scheduleTemplate = "ShopChipSchedule";
// Only looked up and instantiated here; RegisterShopScenes registers the six templates above it.
constexpr const char* recruitPanelTemplate = "RecruitPanel";
constexpr const char* shopEvents = "shop";

// Under the header: the four tabs, then the panels down to the navigation bar.
constexpr float tabsTop = 170;
// The tabs start at 170 and are 110 high, so they end at 280 and leave a gap of 10 above the page.
constexpr float pageTop = 290;
constexpr float pageBottom = 220;
constexpr float rowHeight = 210;

float Width()
{
    return kit::ColumnWidth();
}

// Maps currency codes to icon art. The list is built on the first call and lives until the program
// ends, so the returned reference stays valid. EN and PE share one picture.
const std::vector<CurrencyIcon>& Icons()
{
    static const std::vector<CurrencyIcon> icons{{"GM", "art/icons/gem"},      {"GO", "art/icons/gold"},
                                                 {"EM", "art/icons/rerozode"}, {"EN", "art/icons/energy"},
                                                 {"PE", "art/icons/energy"},   {"RM", ""}};
    return icons;
}

/// The rank-up chip of each element, with the weekday that sells it.
struct RankUpChip {
    engine::DayOfWeek day;
    const char* itemId;
    const char* element;
    const char* art;
};
// The one place that pairs weekday, item id, caption and art. ItemArt, BuildChipSchedule and
// MaterialPanel all loop over it, so a changed row reaches all three. The Monday id has no colour
// suffix, so an id cannot be derived from the element name.
constexpr std::array<RankUpChip, 5> rankUpChips{{
    {engine::DayOfWeek::Monday, "Material_RankUpChip", "Red", "art/shop/chip_rank_red"},
    {engine::DayOfWeek::Tuesday, "Material_RankUpChip_Blue", "Blue", "art/shop/chip_rank_blue"},
    {engine::DayOfWeek::Wednesday, "Material_RankUpChip_Green", "Green", "art/shop/chip_rank_green"},
    {engine::DayOfWeek::Thursday, "Material_RankUpChip_Yellow", "Yellow", "art/shop/chip_rank_yellow"},
    {engine::DayOfWeek::Friday, "Material_RankUpChip_Purple", "Purple", "art/shop/chip_rank_purple"},
}};

// Pictures keyed by item id, with a "default" entry. Each call builds a new map, so a caller may
// add to its own copy, as MaterialPanel does.
ShopSpriteData ItemArt()
{
    ShopSpriteData art{{{"default", "art/shop/item_default"},
                        {"Gems_Pack_100", "art/shop/gems_pouch"},
                        {"Gems_Pack_550", "art/shop/gems_sack"},
                        {"Gems_Pack_1200", "art/shop/gems_chest"},
                        {"Currency_Gold_1000", "art/shop/gold_pouch"},
                        {"Currency_Gold_5500", "art/shop/gold_chest"},
                        {"Currency_Rerozode_500", "art/shop/rerozode_shard"},
                        {"Energy_Refill_10", "art/shop/energy_drink"},
                        {"Energy_Stock_30", "art/shop/energy_cell"},
                        {"Material_PowerUpChip_S", "art/shop/chip_power"},
                        {"Pack_PowerUpChips_5", "art/shop/chip_pack"},
                        {"Currency_Gold_12000", "art/shop/gold_chest"},
                        {"Currency_Rerozode_1500", "art/shop/rerozode_shard"},
                        {"Energy_Stock_60", "art/shop/energy_cell"},
                        {"Pack_PowerUpChips_12", "art/shop/chip_pack"},
                        {"Pack_AwakeningModules_3", "art/icons/shield"}}};
    // emplace leaves an existing key alone, so an id already listed above would keep its picture
    // there.
    for (const RankUpChip& chip : rankUpChips)
        art.ShopDictionarySprite.emplace(chip.itemId, chip.art);
    return art;
}

// Keyed by store name, not by item id. It has a "default" entry of its own, which matters when the
// two maps are merged.
ShopSpriteData StoreArt()
{
    return {{{"default", "art/shop/pack_default"},
             {"Power-Up Chips", "art/shop/chip_power"},
             {"Rank-Up Chips", "art/shop/chip_rank"},
             {"Experience Boost", "art/shop/chip_pack"},
             {"Rerozode Boost", "art/icons/gold"}}};
}

// Takes the distance down from the parent's top edge as a positive number and negates it, because
// y grows upwards. A top of 170 becomes a position of -170.
Node& TopPlaced(Node& parent, std::string name, glm::vec2 size, float top)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 1}, size, {0, -top}, {0.5f, 1});
    return node;
}

/// A column that sizes itself to its children.
void FitColumn(Node& node, float spacing, ui::Padding padding)
{
    // Children take their preferred heights, so sections that grow with their rows stack without overlap.
    kit::GrowingColumn(node, spacing, padding, kit::ChildHeights::Preferred);
}

// Holds references to nodes that belong to the scene tree, so it is meant for use while a panel is
// being built, not for keeping.
struct ScrollArea {
    Node& well;
    Node& content;
};

/// A dark well between `pageTop` and `pageBottom` whose content scrolls vertically and grows with its children.
ScrollArea Scroll(Node& panel)
{
    Node& well = kit::Panel(panel, "Scroll", {Width(), 100}, kit::PanelStyle::Well);
    auto& rect = ui::RectOf(well);
    // The anchors span the parent's full height, so the size delta below is an offset from that
    // height and the 100 given above no longer counts. In a parent 1920 high the well is 1920 -
    // (290 + 220) = 1410 high, starting 290 below the top.
    rect.SetAnchors({0.5f, 0}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({Width(), -(pageTop + pageBottom)});
    rect.SetAnchoredPosition({0, -pageTop});
    Node& content = kit::VerticalScroll(well, 12).content;
    FitColumn(content, theme::space::wide, {12, 12, 24, 48});
    return {well, content};
}

ui::Text& Text(Node& parent, std::string name, std::string text, kit::TextStyle style, HorizontalAlign align)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    label.SetAlignment(align, VerticalAlign::Middle);
    return label;
}

/// The header band of a section: banner picture, title, and the purchase limit hidden until a panel shows it.
DisplayInfo& SectionHeader(Node& section, float width)
{
    // The component goes on the section node, not on the band, so code that holds the section can
    // get at its header directly, as SlotSection does.
    auto& header = section.Add<DisplayInfo>();
    Node& band = kit::Panel(section, "Header", {width, 120}, kit::PanelStyle::Header);
    Node& banner = kit::Place(band, "Banner", {0, 0.5f}, {120, 120}, {80, 4});
    header.shopImage = &kit::Picture(banner, "");
    auto& title = Text(band, "Title", "", kit::TextStyle::Header, HorizontalAlign::Left);
    ui::RectOf(title.Node()).Stretch(160, 14, 260, 18);
    header.itemTitle = &title;
    // "Weekly" over "1 / 3" at the band's right end, dark on its gold.
    Node& limit = kit::Place(band, "Limit", {1, 0.5f}, {220, 96}, {-130, 4});
    auto& period = Text(limit, "Period", "", kit::TextStyle::Small, HorizontalAlign::Center);
    ui::RectOf(period.Node()).Stretch(0, 50, 0, 0);
    period.SetColor(theme::textDark);
    header.timeType = &period;
    Node& counts = limit.AddChild("Counts");
    // The lower half of the limit box. Of its 220 width, the current count ends at 96, the slash
    // takes 98 to 122 and the maximum starts at 124, so the slash stays put whatever the number of
    // digits.
    ui::RectOf(counts).Stretch(0, 0, 0, 46);
    auto& current = Text(counts, "Current", "", kit::TextStyle::Body, HorizontalAlign::Right);
    ui::RectOf(current.Node()).Stretch(0, 0, 124, 0);
    current.SetColor(theme::textDark);
    header.currentPurchaseCount = &current;
    auto& slash = Text(counts, "Slash", "/", kit::TextStyle::Body, HorizontalAlign::Center);
    ui::RectOf(slash.Node()).Stretch(98, 0, 98, 0);
    slash.SetColor(theme::textDark);
    auto& max = Text(counts, "Max", "", kit::TextStyle::Body, HorizontalAlign::Left);
    ui::RectOf(max.Node()).Stretch(124, 0, 0, 0);
    max.SetColor(theme::textDark);
    header.limitCount = &max;
    limit.SetActive(false);
    header.limitContainer = &limit;
    return header;
}

/// A store section: header, then its rows in "Contents".
void BuildSection(Node& root)
{
    // The 24 matches the padding of 12 on either side of the scroll column.
    const float width = Width() - 24;
    ui::RectOf(root).Place({0.5f, 1}, {width, 200}, {0, 0}, {0.5f, 1});
    FitColumn(root, theme::space::tight, {0, 0, 0, 0});
    SectionHeader(root, width);
    // SlotSection finds this node by name to add its rows, so the name is part of the template's
    // contract.
    Node& contents = root.AddChild("Contents");
    // The height of 10 is only a start; the column grows with its rows.
    ui::RectOf(contents).Place({0.5f, 1}, {width, 10}, {0, 0}, {0.5f, 1});
    FitColumn(contents, theme::space::tight, {0, 0, 0, 0});
}

/// The price pill on the right of a row or button: currency icon and amount.
void PricePill(Node& parent, ItemInfo& info, glm::vec2 size, glm::vec2 position)
{
    // Creates the pill under the parent and stores its image, currency icon and price label in the
    // given ItemInfo. Raycasts are off for the pill image, so a tap on it goes to the button on
    // the parent.
    Node& pill = kit::Place(parent, "BuyButton", {1, 0.5f}, size, position);
    auto& image = kit::Sliced(pill, "art/ui/button_primary");
    image.SetRaycastTarget(false);
    info.buttonImage = &image;
    Node& icon = kit::Place(pill, "Currency", {0, 0.5f}, {64, 64}, {56, 4});
    info.itemCurrency = &kit::Picture(icon, "");
    auto& price = Text(pill, "Price", "", kit::TextStyle::Button, HorizontalAlign::Center);
    ui::RectOf(price.Node()).Stretch(84, 18, 20, 22);
    price.SetColor(theme::textDark);
    info.itemPrice = &price;
}

/// One offer of a section: picture, name and description, and its price on the buy pill; the whole row buys.
void BuildItemRow(Node& root)
{
    const float width = Width() - 24;
    ui::RectOf(root).Place({0.5f, 1}, {width, rowHeight}, {0, 0}, {0.5f, 1});
    kit::PreferSize(root, {width, rowHeight});
    auto& back = kit::Sliced(root, "art/ui/panel");
    auto& button = root.Add<PickableButton>();
    button.targetGraphic = &back;
    auto& info = root.Add<ItemInfo>();
    // Set here too: a panel that fills itself while it is being built reads the row before it wakes.
    info.purchaseButton = &button;
    Node& picture = kit::Place(root, "Picture", {0, 0.5f}, {170, 170}, {110, 0});
    info.itemImage = &kit::Picture(picture, "");
    auto& title = Text(root, "Title", "", kit::TextStyle::Header, HorizontalAlign::Left);
    // The right inset of 330 clears the pill, which is 280 wide and centred 164 from the edge, so
    // it reaches 304 inwards. Title and description share the same side insets.
    ui::RectOf(title.Node()).Stretch(215, 100, 330, 24);
    title.SetWrap(false);
    info.itemTitle = &title;
    auto& description = Text(root, "Description", "", kit::TextStyle::Small, HorizontalAlign::Left);
    ui::RectOf(description.Node()).Stretch(215, 26, 330, 110);
    description.SetColor(theme::textMuted);
    description.SetWrap(true);
    info.itemDesc = &description;
    PricePill(root, info, {280, 120}, {-164, 0});
}

/// A pack store's display: header, then its buy buttons in "ButtonPanel".
void BuildPackDisplay(Node& root)
{
    const float width = Width() - 24;
    ui::RectOf(root).Place({0.5f, 1}, {width, 200}, {0, 0}, {0.5f, 1});
    FitColumn(root, theme::space::tight, {0, 0, 0, 0});
    SectionHeader(root, width);
    // Packs use "ButtonPanel" where BuildSection uses "Contents", so the two templates are not
    // interchangeable for code that looks the container up by name.
    Node& buttons = root.AddChild("ButtonPanel");
    ui::RectOf(buttons).Place({0.5f, 1}, {width, 10}, {0, 0}, {0.5f, 1});
    FitColumn(buttons, theme::space::tight, {0, 0, 0, 0});
}

/// A pack's buy button: what it holds on the left, the price on the right.
void BuildPackButton(Node& root)
{
    const float width = Width() - 24;
    ui::RectOf(root).Place({0.5f, 1}, {width, 150}, {0, 0}, {0.5f, 1});
    kit::PreferSize(root, {width, 150});
    auto& back = kit::Sliced(root, "art/ui/button_secondary");
    auto& button = root.Add<PickableButton>();
    button.targetGraphic = &back;
    auto& info = root.Add<ItemInfo>();
    info.purchaseButton = &button;
    // The buy button look the recruitment buttons have; packs always take its ordinary background.
    auto& look = root.Add<TrainingCenterBuyButton>();
    look.buttonImage = &back;
    // Read back from the image instead of being named again, so the normal look is the sprite the
    // button was built with.
    look.normalButtonSprite = back.GetSprite();
    look.premiumButtonSprite = engine::render::Textures::Sprite("art/ui/button_primary");
    auto& title = Text(root, "Title", "", kit::TextStyle::Body, HorizontalAlign::Left);
    ui::RectOf(title.Node()).Stretch(40, 20, 330, 24);
    title.SetWrap(true);
    info.itemTitle = &title;
    PricePill(root, info, {260, 104}, {-150, 0});
}

/// Which rank-up chip is on sale on which weekday; chips of every kind at the weekend.
void BuildChipSchedule(Node& root)
{
    // Lays out six day columns and gives ChipSchedule the labels, pictures, colours and lookup
    // maps by item id. The columns start with a generic chip picture and an empty caption.
    const float width = Width() - 24;
    ui::RectOf(root).Place({0.5f, 1}, {width, 330}, {0, 0}, {0.5f, 1});
    kit::PreferSize(root, {width, 330});
    auto& back = kit::Sliced(root, "art/ui/panel_well");
    back.SetRaycastTarget(false);
    auto& title = Text(root, "ScheduleTitle", "Rank-Up Chip Schedule", kit::TextStyle::Body, HorizontalAlign::Center);
    ui::RectOf(title.Node()).Place({0.5f, 1}, {width - 40, 70}, {0, -50});
    auto& schedule = root.Add<ChipSchedule>();
    schedule.todayColor = theme::highlight;
    schedule.dayColor = theme::textMuted;
    schedule.soldColor = engine::Color::White();
    schedule.noneColor = engine::Color::Hex(0x5A5E80, 0.6f);
    for (const RankUpChip& chip : rankUpChips) {
        schedule.chipPictures.emplace(chip.itemId, chip.art);
        schedule.chipCaptions.emplace(chip.itemId, chip.element);
    }
    // Six columns for seven days, as the weekend shares the last one. The loop count, the divisor
    // in step and the schedule's arrays all depend on this number.
    const char* days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat-Sun"};
    const float step = (width - 60) / 6;
    for (std::size_t i = 0; i < 6; ++i) {
        // With a width of 960, step is (960 - 60) / 6 = 150 and a column is 142 wide. Centres run
        // from 30 + 75 = 105 to 30 + 825 = 855, which leaves 34 free at both ends.
        Node& day = kit::Place(root, std::string("Day") + days[i], {0, 0}, {step - 8, 200},
                               {30 + step * (static_cast<float>(i) + 0.5f), 130});
        auto& name = Text(day, "Name", days[i], kit::TextStyle::Small, HorizontalAlign::Center);
        ui::RectOf(name.Node()).Stretch(0, 140, 0, 0);
        schedule.dayNames[i] = &name;
        Node& chip = kit::Place(day, "Chip", {0.5f, 0}, {96, 96}, {0, 80});
        schedule.chips[i] = &kit::Picture(chip, "art/shop/chip_rank");
        auto& caption = Text(day, "Caption", "", kit::TextStyle::Caption, HorizontalAlign::Center);
        ui::RectOf(caption.Node()).Stretch(0, 0, 0, 160);
        caption.SetColor(theme::textMuted);
        schedule.captions[i] = &caption;
    }
}

/// One of the three gem packs: a card whose button sells it once, with its first-purchase bonus.
GemBonusInfo& GemPackCard(Node& row, std::string name, std::string_view art, const std::string& amount, float width)
{
    // The amount is fixed text from the caller, while the price label is stored in the
    // GemBonusInfo so that it can be replaced.
    Node& card = row.AddChild(std::move(name));
    ui::RectOf(card).Place({0.5f, 0.5f}, {width, 420});
    kit::PreferSize(card, {width, 420});
    auto& back = kit::Sliced(card, "art/ui/panel");
    auto& button = card.Add<PickableButton>();
    button.targetGraphic = &back;
    auto& info = card.Add<GemBonusInfo>();
    info.purchaseButton = &button;
    Node& picture = kit::Place(card, "Picture", {0.5f, 1}, {190, 190}, {0, -120});
    kit::Picture(picture, art);
    auto& count = Text(card, "Amount", amount, kit::TextStyle::Header, HorizontalAlign::Center);
    ui::RectOf(count.Node()).Place({0.5f, 0}, {width - 20, 70}, {0, 170});
    count.SetColor(theme::highlight);
    Node& pill = kit::Place(card, "Price", {0.5f, 0}, {width - 40, 100}, {0, 78});
    auto& pillImage = kit::Sliced(pill, "art/ui/button_primary");
    pillImage.SetRaycastTarget(false);
    auto& price = Text(pill, "Label", "N/A", kit::TextStyle::Button, HorizontalAlign::Center);
    ui::RectOf(price.Node()).Stretch(14, 16, 14, 20);
    price.SetColor(theme::textDark);
    info.itemPriceText = &price;
    // The ribbon of the first purchase shows while the bonus can still be had.
    Node& ribbon = kit::Place(card, "FirstPurchase", {1, 1}, {150, 56}, {-70, -30});
    auto& ribbonImage = kit::Sliced(ribbon, "art/ui/button_danger");
    ribbonImage.SetRaycastTarget(false);
    auto& bonus = Text(ribbon, "Label", "1st x2", kit::TextStyle::Button, HorizontalAlign::Center);
    bonus.SetFontSize(theme::size::small);
    ui::RectOf(bonus.Node()).Stretch(8, 6, 8, 8);
    // This field holds the ribbon node here, so switching it on or off shows or hides the
    // first-purchase ribbon.
    info.portraitParticle = &ribbon;
    // The card starts locked, with "N/A" for a price and no ribbon. It cannot be bought until
    // other code makes the button interactable.
    button.SetInteractable(false);
    ribbon.SetActive(false);
    return info;
}

/// The gem packs' own section at the top of the currency tab.
/// A glint that sweeps across the best offer now and then, clipped to its card.
void OfferShine(Node& card, float width)
{
    constexpr float stripWidth = 120;
    Node& mask = card.AddChild("Shine");
    ui::RectOf(mask).Stretch(6, 6, 6, 6);
    // Clips the strip to the inset card area; without it the strip would show beside the card at
    // both ends of its sweep.
    mask.Add<ui::RectMask>();
    // The strip rests off the card, on the left, until its first sweep.
    const float offCard = (width + stripWidth) * 0.5f;
    // offCard is the distance at which the strip just clears the card. For a card 300 wide it is
    // (300 + 120) / 2 = 210: the strip's centre rests at -210 and its right edge at -150, the
    // card's left edge. The sweep ends at the mirrored point, +210.
    Node& strip = kit::Place(mask, "Strip", {0.5f, 0.5f}, {stripWidth, 440}, {-offCard, 0});
    kit::Picture(strip, "art/ui/shine").SetPreserveAspect(false);
    auto& shine = mask.Add<UIShing>();
    shine.shingImage = &strip;
    shine.startPos = -offCard;
    shine.endPos = offCard;
    shine.startDelay = 1;
    shine.delay = 3.5f;
    shine.speed = 500;
}

// Builds the gem section by hand, not from the section template, and stores its three cards in the
// handler. The height of 560 is the header's 120, a gap of 20 and the cards' 420.
Node& GemSection(Node& content, ShopHandler& handler)
{
    const float width = Width() - 24;
    Node& section = content.AddChild("GemsSection");
    ui::RectOf(section).Place({0.5f, 1}, {width, 560}, {0, 0}, {0.5f, 1});
    kit::PreferSize(section, {width, 560});
    Node& band = kit::Panel(section, "Header", {width, 120}, kit::PanelStyle::Header);
    ui::RectOf(band).Place({0.5f, 1}, {width, 120}, {0, 0}, {0.5f, 1});
    Node& icon = kit::Place(band, "Banner", {0, 0.5f}, {96, 96}, {80, 4});
    kit::Picture(icon, "art/icons/gem");
    auto& title = Text(band, "Title", "Gems", kit::TextStyle::Header, HorizontalAlign::Left);
    ui::RectOf(title.Node()).Stretch(160, 14, 40, 18);
    Node& row = kit::Row(section, "Packs", theme::space::normal);
    ui::RectOf(row).Stretch(0, 0, 0, 140);
    // Three cards share the width left after two gaps. With a width of 960 and a gap of 24, each
    // would be (960 - 48) / 3 = 304 wide.
    const float card = (width - 2 * theme::space::normal) / 3;
    // Small, medium and large go into button25, button125 and button250 in that order. The amounts
    // shown are the texts passed here, not the numbers in the field names.
    handler.button25 = &GemPackCard(row, "GemPack_Small", "art/shop/gems_pouch", "100", card);
    handler.button125 = &GemPackCard(row, "GemPack_Medium", "art/shop/gems_sack", "550", card);
    handler.button250 = &GemPackCard(row, "GemPack_Large", "art/shop/gems_chest", "1,200", card);
    // Finds the card by the name given just above and uses the result unchecked, so the two names
    // must change together.
    OfferShine(*row.Find("GemPack_Large"), card);
    return section;
}

/// Inventory room bought for gems, one row a kind; a row hides at its hard limit.
Node& SlotSection(Node& content)
{
    // Instantiates the registered section and row templates while the tab itself is being built,
    // so both must be registered by then.
    Node& section = engine::World::Current().Instantiate(sectionTemplate, &content);
    section.SetName("SlotsSection");
    if (auto* header = section.Get<DisplayInfo>()) {
        header->SetTitle("Inventory Slots");
        header->SetShopImage(engine::render::Textures::Sprite("art/shop/slots"));
    }
    Node* contents = section.Find("Contents");
    using LimitType = HalvernCore::Models::Request::LimitType;
    struct Slot {
        const char* name;
        const char* title;
        const char* description;
        LimitType type;
    };
    for (const Slot& slot :
         {Slot{"Buy_HeroSlots", "Hero Slots", "Room for more Angels.", LimitType::Character},
          Slot{"Buy_GearSlots", "Gear Slots", "Room for more gear.", LimitType::Gear},
          Slot{"Buy_MaterialSlots", "Material Slots", "Room for more material stacks.", LimitType::Material}}) {
        Node& row = engine::World::Current().Instantiate(itemRowTemplate, contents);
        row.SetName(slot.name);
        // Used without a null check: it relies on BuildItemRow putting an ItemInfo on the row's
        // root.
        auto* info = row.Get<ItemInfo>();
        info->SetItemSprite(engine::render::Textures::Sprite("art/shop/slots"));
        // The "10" is the price text the row starts with.
        info->SetInfo(slot.title, slot.description, "10", engine::render::Textures::Sprite("art/icons/gem"));
        // The limit type is what sets the three rows apart; apart from their texts they are built
        // alike.
        row.Add<Brelvik::Tavorin::ExpandInventorySlotButton>()._assignedLimitType = slot.type;
    }
    return section;
}

// Takes a handler that already exists, unlike the pack and material builders, which add their own.
// Both content fields of the handler point to the same scrolling node.
void CurrencyPanel(Node& panel, ShopHandler& handler)
{
    const ScrollArea area = Scroll(panel);
    handler.contentPanel = &area.content;
    handler.ContentHolder = &area.content;
    handler.gridPrefab = sectionTemplate;
    handler.cardItemPrefab = itemRowTemplate;
    handler.currencyIcons = Icons();
    handler.spriteShopData = ItemArt();
    handler.sectionSprites = {{{"Energy", "art/icons/energy"},
                               {"Gold", "art/icons/gold"},
                               {"Rerozode", "art/icons/rerozode"},
                               {"Gem Bundles", "art/icons/gem"},
                               {"Consumables", "art/icons/energy"}}};
    handler.identifierPrefix = "Shop.Currency";
    handler.listenEventIDList = {"shopcurrency"};
    // Creation order is column order: gems first, then slots, then the padding. The handler is
    // given all three nodes, so it can tell them from the sections it makes itself.
    handler.sectionAnchors[ShopSection::Gem] = &GemSection(area.content, handler);
    handler.trailingSections.emplace_back(&SlotSection(area.content));
    Node& pad = area.content.AddChild("Padding");
    ui::RectOf(pad).Place({0.5f, 1}, {10, 80});
    kit::PreferSize(pad, {10, 80});
    handler.paddding = &pad;
}

/// The spinner of a panel that waits for its limits.
Node& LoadingLabel(Node& panel)
{
    // Hangs on the panel and not in the scrolling content, so the column neither moves it nor
    // counts it. It sits 60 below the top of the page.
    Node& node = TopPlaced(panel, "Loading", {Width(), 120}, pageTop + 60);
    Text(node, "Label", "Loading...", kit::TextStyle::Body, HorizontalAlign::Center).SetColor(theme::textMuted);
    return node;
}

// Wires the pack tab: displays and buttons come from the pack templates, and the art is keyed by
// store name only.
void PackPanel(Node& panel)
{
    auto& handler = panel.Add<TrainingCenterHandler>();
    handler.listenEventIDList = {"shoppacks"};
    const ScrollArea area = Scroll(panel);
    handler.contentHolder = &area.content;
    handler.storeBundleTemplate = packDisplayTemplate;
    handler.itemTemplate = packButtonTemplate;
    handler.spriteShopData = StoreArt();
    handler.currencyIcons = Icons();
    handler.loadingSprite = &LoadingLabel(panel);
}

// Wires the material tab, which reuses the currency tab's section and row templates and adds the
// chip schedule.
void MaterialPanel(Node& panel)
{
    // The chips on sale follow the server's weekday, which the panel asks for each time it starts.
    panel.Add<PlayfabTimeSync>();
    auto& handler = panel.Add<ResearchCenterHandler>();
    handler.listenEventIDList = {"shopmaterials"};
    const ScrollArea area = Scroll(panel);
    handler.contentHolder = &area.content;
    handler.contentPanel = &area.content;
    handler.storeBundleTemplate = sectionTemplate;
    handler.itemTemplate = itemRowTemplate;
    handler.materialScheduler = scheduleTemplate;
    // One map for the offers' pictures (by item id) and the displays' banners (by store name).
    handler.spriteShopData = ItemArt();
    // Adds the store banners to the item pictures. try_emplace keeps what is already there: both
    // maps have "default", so the item picture wins over the pack picture. Naming the member
    // directly in the loop keeps the temporary map alive until the loop ends.
    for (const auto& [name, art] : StoreArt().ShopDictionarySprite)
        handler.spriteShopData.ShopDictionarySprite.try_emplace(name, art);
    handler.currencyIcons = Icons();
    handler.loadingSprite = &LoadingLabel(panel);
    // Turns the chip table into a lookup from weekday to item id. It has entries for Monday to
    // Friday only.
    for (const RankUpChip& chip : rankUpChips)
        handler.chipsDictionary.emplace(chip.day, chip.itemId);
}

Node& PanelNode(Node& root, std::string name)
{
    Node& panel = root.AddChild(std::move(name));
    ui::RectOf(panel).Stretch();
    return panel;
}

// Builds the whole tab from back to front: backdrop, four full-size panels, then the tab bar. The
// controller is added early but gets its panels and toggles at the end, once those nodes exist.
void BuildShopTabRoot(Node& root)
{
    ui::RectOf(root).Stretch();
    kit::Backdrop(root, "art/backgrounds/menu").SetRaycastTarget(false);
    auto& controller = root.Add<ShopController>();

    Node& recruit = PanelNode(root, "RecruitPanel");
    // The recruitment panel is its own template; the holder waits for it when it is not there.
    if (engine::FindTemplate(recruitPanelTemplate) != nullptr)
        engine::World::Current().Instantiate(recruitPanelTemplate, &recruit);
    Node& packs = PanelNode(root, "PackPanel");
    PackPanel(packs);
    Node& materials = PanelNode(root, "MaterialPanel");
    MaterialPanel(materials);
    Node& currency = PanelNode(root, "CurrencyPanel");
    // The handler has to be on the node first, because CurrencyPanel fills in its fields.
    CurrencyPanel(currency, currency.Add<ShopHandler>());
    // Hidden only after their contents are built. The recruit panel is left active, so it is the
    // one that shows at the start.
    for (Node* hidden : {&packs, &materials, &currency})
        hidden->SetActive(false);

    Node& tabsSpot = TopPlaced(root, "ShopTabs", {Width(), 110}, tabsTop);
    // The bar names each tab node after its label plus "Tab". The Find calls below rely on that
    // and use the result unchecked, so a changed label needs the same change there.
    Node& tabs = kit::TabBar(tabsSpot, "Tabs", {"Recruit", "Packs", "Materials", "Currency"}, shopEvents);
    ui::RectOf(tabs).Stretch();
    controller.recruitPanel = &recruit;
    controller.packPanel = &packs;
    controller.materialPanel = &materials;
    controller.currencyPanel = &currency;
    controller.recruitToggle = tabs.Find("RecruitTab")->Get<ui::Toggle>();
    controller.packToggle = tabs.Find("PacksTab")->Get<ui::Toggle>();
    controller.materialToggle = tabs.Find("MaterialsTab")->Get<ui::Toggle>();
    controller.currencyToggle = tabs.Find("CurrencyTab")->Get<ui::Toggle>();
    AddStoreToolsButton(root);
}

} // namespace

// Reuses the shop's material panel elsewhere under another event id. MaterialPanel must run first,
// since it adds the handler that Require then fetches. The assignment replaces the whole list, so
// this panel no longer listens for "shopmaterials".
void BuildMaterialStorePanel(Node& panel, std::string events)
{
    MaterialPanel(panel);
    panel.Require<ResearchCenterHandler>().listenEventIDList = {std::move(events)};
}

// Attaches the flow that opens the shop to the menu canvas, and loads its definition if the
// library does not have it yet.
void AddShopOpener(Node& menuCanvas)
{
    constexpr const char* flow = "MainMenuShop";
    // A later call finds the loaded flow and skips the file. Load errors are reported one by one
    // and do not stop the function, so the state machine is added either way.
    if (engine::flow::Templates().Find(flow) == nullptr) {
        const auto path = engine::assets::ContentRoot() / "flows" / (std::string(flow) + ".json");
        for (const std::string& error : engine::flow::Templates().LoadFile(path.string()))
            engine::ReportFault("shop", error);
    }
    menuCanvas.Add<engine::flow::StateMachine>(flow);
}

// Registers builders under the names that the panels pass to their handlers, so a template renamed
// in one place only would no longer be found.
void RegisterShopScenes()
{
    engine::RegisterTemplates({{shopTabTemplate, BuildShopTabRoot},
                               {sectionTemplate, BuildSection},
                               {itemRowTemplate, BuildItemRow},
                               {packDisplayTemplate, BuildPackDisplay},
                               {packButtonTemplate, BuildPackButton},
                               {scheduleTemplate, BuildChipSchedule}});
}

// Gives the shop box the same shared list the panels use, by reference and without a copy.
const std::vector<CurrencyIcon>& ShopCurrencyIcons()
{
    return Icons();
}

// Returns a map of its own to each caller, so changes to it do not reach the shop's panels.
ShopSpriteData ShopItemArt()
{
    return ItemArt();
}

} // namespace scenes
