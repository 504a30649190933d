/*
 * Builds a tabbed test page for the store's older screens, and the gear button that opens it.
 * Registration binds the row templates and the scene builder to names, and the page's components
 * are handed those same names as strings. The builder lays out the panel, then makes the pages in
 * tab order, because tabs and pages are matched by index. Page components sit on the page nodes,
 * while their dialogs hang from the canvas. Click handlers hold Ref handles and check them at each
 * tap. The panel's ShopHandler must exist before the pack page, which keeps a pointer to it.
 */
#include "scenes/store/store_tools_scene.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/devtools/developer_tools.h"
#include "game/store/gacha_manager.h"
#include "game/store/inventory_handler.h"
#include "game/store/kta_store.h"
#include "game/store/older_inventory.h"
#include "game/store/older_store_screens.h"
#include "game/store/playfab_store.h"
#include "game/store/shop_handler.h"
#include "game/store/store_tools_panel.h"
#include "game/store/store_vocabulary.h"
#include "game/tutorials/pickable_widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/store/shop_scenes.h"

#include <array>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::Ref;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;
using HalvernCore::HVPlayFab::PlayFabStore;

// Each of these names is used at two ends: RegisterStoreToolsScene binds it to a builder, and a
// page or StoreToolsPanel is given the same string. Sharing the constants keeps both ends equal.
constexpr const char* inventoryRowTemplate = "StoreToolsInventoryRow";
constexpr const char* packRowTemplate = "StoreToolsPackRow";
constexpr const char* essentialGachaTemplate = "EssentialGachaManager";
constexpr const char* essentialInventoryTemplate = "EssentialInventoryHandler";
constexpr const char* essentialStoreTemplate = "EssentialStore";
// Event id given to the buttons inside this page and listened for by CardPackInfo and GachaCanvas.
// The ShopHandler on the panel listens for a different id.
constexpr std::string_view events = "storetools";
// Over the main menu and its header, under the popups.
constexpr int toolsOrder = 45;
// The body gets 1760 - 140 = 1620 units. Its tabs (110), status (60), account (90) and pages
// (1330) take 1590, so 30 units remain for the column's three gaps. Making one of those parts
// taller means raising this height as well.
constexpr float panelHeight = 1760;
// The store page gives all 1310 units to its scroll. The inventory splits them into 100 for the
// balances and 1190 for the list, the packs into 60 for the hint and 1230 for the list; both keep
// 20 back for the gap between their two parts.
constexpr float pageHeight = 1310;

// The one width that the rows, pages and panel derive theirs from, so they stay in proportion when
// the column changes.
float Width()
{
    return kit::ColumnWidth();
}

// Makes a one-line label that shrinks down to the theme's least size instead of overflowing. The
// preferred size serves parents that are layout columns; callers in a plain dialog box also place
// the rectangle themselves. It is no raycast target, so a tap goes to what lies behind the text.
ui::Text& Line(Node& parent, std::string name, std::string text, kit::TextStyle style, glm::vec2 size,
               HorizontalAlign align = HorizontalAlign::Center)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    kit::PreferSize(label.Node(), size);
    label.SetAlignment(align, VerticalAlign::Middle);
    label.SetShrinkToFit(true, theme::size::least);
    label.SetRaycastTarget(false);
    return label;
}

/// A well whose content scrolls and grows with its rows; rows as wide as the shop's fit inside.
Node& Scroll(Node& page, std::string name, float width, float height)
{
    Node& well = kit::Panel(page, std::move(name), {width, height}, kit::PanelStyle::Well);
    kit::PreferSize(well, {width, height});
    Node& content = kit::VerticalScroll(well, 6).content;
    // Children take their preferred heights, so sections that grow with their rows stack without overlap.
    kit::GrowingColumn(content, theme::space::tight, {0, 0, 12, 24}, kit::ChildHeights::Preferred);
    // Callers get the scrolling content, not the well around it, so what they add becomes part of
    // the scrolled column.
    return content;
}

/// A centred box over the page with a dimmed backdrop that takes every tap.
Node& Overlay(Node& parent, std::string name, glm::vec2 size)
{
    // The returned node is the inner panel, so callers reach this root through Parent(). Showing
    // or hiding has to go through the root, or the backdrop would stay behind and keep taking
    // taps.
    Node& root = parent.AddChild(std::move(name));
    ui::RectOf(root).Stretch();
    root.Add<ui::Image>().SetColor(theme::dim);
    Node& panel = kit::Panel(root, "Panel", size);
    root.SetActive(false);
    return panel;
}

/// The older inventory's row: icon, name and remaining uses; the whole row is a button.
void BuildInventoryRow(Node& root)
{
    // Rows are 60 units narrower than the scroll that holds them, which leaves room at its sides.
    const float width = Width() - 60;
    ui::RectOf(root).Place({0.5f, 1}, {width, 130}, {0, 0}, {0.5f, 1});
    kit::PreferSize(root, {width, 130});
    auto& back = kit::Sliced(root, "art/ui/panel");
    auto& button = root.Add<PickableButton>();
    button.targetGraphic = &back;
    auto& row = root.Add<InventoryItem>();
    row.inventoryButton = &button;
    Node& icon = kit::Place(root, "Icon", {0, 0.5f}, {100, 100}, {80, 0});
    row.itemIcon = &kit::Picture(icon, "");
    auto& name = kit::Label(root, "Name", "", kit::TextStyle::Body);
    name.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    name.SetShrinkToFit(true, theme::size::least);
    // The name fills what the icon and the count leave free. The icon is 100 wide and centred at
    // 80, so it ends at 130 and the name starts at 150; the count reaches 190 units in from the
    // right edge and the name stops at 200.
    ui::RectOf(name.Node()).Stretch(150, 16, 200, 16);
    row.itemDisplayName = &name;
    auto& count = kit::Label(root, "Count", "", kit::TextStyle::Header);
    count.SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
    count.SetColor(theme::highlight);
    ui::RectOf(count.Node()).Place({1, 0.5f}, {170, 90}, {-105, 0});
    row.itemCount = &count;
}

/// A pack of the pack page's list: its name; a tap shows it in the pack panel.
void BuildPackRow(Node& root)
{
    const float width = Width() - 60;
    ui::RectOf(root).Place({0.5f, 1}, {width, 120}, {0, 0}, {0.5f, 1});
    kit::PreferSize(root, {width, 120});
    auto& back = kit::Sliced(root, "art/ui/button_secondary");
    auto& button = root.Add<PickableButton>();
    button.targetGraphic = &back;
    // The picture is 96 wide and centred at 76, so it spans 28 to 124 and stays clear of the
    // title, which starts at 150.
    Node& picture = kit::Place(root, "Picture", {0, 0.5f}, {96, 96}, {76, 0});
    kit::Picture(picture, "art/shop/pack_default");
    auto& title = kit::Label(root, "Title", "", kit::TextStyle::Body);
    title.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    title.SetShrinkToFit(true, theme::size::least);
    ui::RectOf(title.Node()).Stretch(150, 14, 30, 14);
}

// Sets up KTAStore with the shop's own templates and art, so the older store logic draws its
// offers with the same parts as the shop tab. The page holds the scroll, and the purchase dialog
// goes on the canvas, outside the page's column layout.
void StorePage(Node& page, Node& canvas)
{
    auto& store = page.Add<KTAStore>();
    // These four names belong to templates of the shop scenes and are not registered here, so
    // renaming one there means changing it here too.
    store.gridPrefab = "ShopSection";
    store.cardItemPrefab = "ShopItemRow";
    store.verticalPrefab = "ShopPackDisplay";
    store.listItemPrefab = "ShopPackButton";
    store.currencyIcons = ShopCurrencyIcons();
    store.spriteShopData = ShopItemArt();
    store.sectionSprites = {{{"default", "art/shop/pack_default"},
                             {"daily_free_gacha", "art/gacha/banner_free"},
                             {"normal_hero_gacha", "art/gacha/banner_normal"},
                             {"premium_hero_gacha", "art/gacha/banner_premium"},
                             {"gear_gacha", "art/gacha/banner_gear"},
                             {"tavorin_gems_shop", "art/icons/gem"},
                             {"gold_shop", "art/icons/gold"},
                             {"rerozode_shop", "art/icons/rerozode"},
                             {"energy_shop", "art/icons/energy"},
                             {"power_up_chips", "art/shop/chip_power"},
                             {"rank_up_chips", "art/shop/chip_rank"}}};
    store.ContentHolder = &Scroll(page, "Stores", Width(), pageHeight);

    // "Purchase?" with its confirmation; the page's own cancel dismisses it.
    Node& box = Overlay(canvas, "ShopPopup", {760, 460});
    // The controller sits on the overlay's root rather than on the box, so it is on the node that
    // is switched on and off.
    auto& popup = box.Parent()->Add<PopupController>();
    auto& message = kit::Label(box, "Message", "", kit::TextStyle::Header);
    ui::RectOf(message.Node()).Place({0.5f, 1}, {680, 120}, {0, -90});
    popup.messageText = &message;
    // Two 300-wide buttons centred at -170 and 170 span -320 to -20 and 20 to 320: a gap of 40
    // between them and 60 to each edge of the 760-wide box. Only cancel gets a click handler here;
    // confirm is handed to the controller.
    auto& confirm = kit::PrimaryButton(box, "ConfirmButton", "Buy", events, {300, 120});
    ui::RectOf(confirm.Node()).Place({0.5f, 0}, {300, 120}, {-170, 90});
    popup.confirmButton = &confirm;
    auto& cancel = kit::Button(box, "CancelButton", "Cancel", events, kit::ButtonStyle::Secondary, {300, 120});
    ui::RectOf(cancel.Node()).Place({0.5f, 0}, {300, 120}, {170, 90});
    Ref<Node> boxRoot(box.Parent());
    cancel.onClick.Add(&box, [boxRoot] {
        if (auto* live = boxRoot.Get())
            live->SetActive(false);
    });
    store.ShopPopup = &popup;
}

// Gives the older Inventory its row template, pictures, balance labels and list, then the dialog
// for a tapped pack. The dialog reads the pack's id from the Inventory when Open is tapped, so
// this function needs no id of its own.
void InventoryPage(Node& page, Node& canvas)
{
    auto& inventory = page.Add<Inventory>();
    inventory.inventoryItemPrefab = inventoryRowTemplate;
    // The older screen's twelve pictures: the default, then heroes and packs by id.
    for (const char* art :
         {"art/shop/item_default", "art/heroes/alice_calibur", "art/cards/card_back", "art/heroes/aster",
          "art/heroes/bramble", "art/heroes/cinder", "art/heroes/angel_mechanic", "art/heroes/alice_calibur_full",
          "art/shop/chip_pack", "art/shop/pack_default", "art/shop/pack_default", "art/shop/pack_default"})
        inventory.itemSprite.push_back(engine::render::Textures::Sprite(art));

    Node& balances = kit::Row(page, "Balances", theme::space::normal);
    kit::PreferSize(balances, {Width(), 100});
    // The labels go into vcText in this order, Gold, Gems, Rerozode, so reordering the entries
    // also changes which index each label has.
    for (const auto& [code, icon] : std::array<std::pair<const char*, const char*>, 3>{
             {{"Gold", "gold"}, {"Gems", "gem"}, {"Rerozode", "rerozode"}}}) {
        // Three pills and two gaps come to the full width less 24, since each pill gives up 8
        // units. The row therefore fits without squeezing its children.
        const float pillWidth = (Width() - 2 * theme::space::normal) / 3 - 8;
        Node& pill = kit::Panel(balances, std::string(code) + "Balance", {pillWidth, 96}, kit::PanelStyle::Well);
        kit::PreferSize(pill, {pillWidth, 96});
        auto& image = kit::Icon(pill, "Icon", icon, 80);
        // An 80-unit icon centred at 48 ends at 88, just before the amount, which starts at 90.
        ui::RectOf(image.Node()).Place({0, 0.5f}, {80, 80}, {48, 0});
        auto& amount = kit::Label(pill, "Amount", "-", kit::TextStyle::Body);
        ui::RectOf(amount.Node()).Stretch(90, 8, 16, 8);
        inventory.vcText.emplace_back(&amount);
    }
    inventory.inventoryDisplay = &Scroll(page, "Items", Width(), pageHeight - 120);

    // A tapped pack: its name, and opening it on the backend.
    Node& box = Overlay(canvas, "PackOpened", {760, 520});
    auto& card = box.Add<CardDisplayItem>();
    card.titleText = &Line(box, "Title", "Open pack!", kit::TextStyle::Header, {680, 100});
    ui::RectOf(card.titleText->Node()).Place({0.5f, 1}, {680, 100}, {0, -80});
    card.descText = &Line(box, "Description", "", kit::TextStyle::Body, {680, 120});
    ui::RectOf(card.descText->Node()).Place({0.5f, 1}, {680, 120}, {0, -200});
    card.descText->SetWrap(true);
    auto& open = kit::PrimaryButton(box, "OpenButton", "Open", events, {300, 120});
    ui::RectOf(open.Node()).Place({0.5f, 0}, {300, 120}, {-170, 80});
    auto& close = kit::Button(box, "CloseButton", "Close", events, kit::ButtonStyle::Secondary, {300, 120});
    ui::RectOf(close.Node()).Place({0.5f, 0}, {300, 120}, {170, 80});
    Ref<Node> boxRoot(box.Parent());
    Ref<Inventory> inventoryRef(&inventory);
    // The id is read at the time of the tap, so the pack chosen last is the one opened. With an
    // empty id, or once the inventory is gone, nothing is opened, but the dialog still closes.
    open.onClick.Add(&box, [boxRoot, inventoryRef] {
        if (inventoryRef && !inventoryRef->packItemId.empty())
            HalvernCore::HVPlayFab::GachaManager::OpenContainer(inventoryRef->packItemId);
        if (auto* live = boxRoot.Get())
            live->SetActive(false);
    });
    close.onClick.Add(&box, [boxRoot] {
        if (auto* live = boxRoot.Get())
            live->SetActive(false);
    });
    // The overlay's root is handed over, not the box, so that activating it brings up the backdrop
    // together with the dialog.
    inventory.cardUnpackDisplay = box.Parent();
    inventory.packCard = &card;
}

// The list and the details dialog share one CardDisplayItem: StoreToolsPackList gets a pointer to
// the card that sits in the CardPackInfo overlay. The caller's ShopHandler is kept by address, so
// it has to outlive the dialog.
void PackPage(Node& page, Node& canvas, ShopHandler& shop)
{
    Line(page, "Hint", "Support packs, and the daily deals for free", kit::TextStyle::Small, {Width(), 60})
        .SetColor(theme::textMuted);
    Node& list = Scroll(page, "Packs", Width(), pageHeight - 80);

    Node& box = Overlay(canvas, "CardPackInfo", {820, 640});
    Node& info = *box.Parent();
    auto& card = box.Add<CardDisplayItem>();
    card.titleText = &Line(box, "Title", "", kit::TextStyle::Header, {740, 100});
    ui::RectOf(card.titleText->Node()).Place({0.5f, 1}, {740, 100}, {0, -80});
    card.descText = &Line(box, "Description", "", kit::TextStyle::Body, {740, 200});
    ui::RectOf(card.descText->Node()).Place({0.5f, 1}, {740, 200}, {0, -250});
    card.descText->SetWrap(true);
    auto& buy = kit::PrimaryButton(box, "PurchaseButton", "Purchase", events, {320, 120});
    ui::RectOf(buy.Node()).Place({0.5f, 0}, {320, 120}, {-180, 80});
    auto& close = kit::Button(box, "CloseButton", "Close", events, kit::ButtonStyle::Secondary, {320, 120});
    ui::RectOf(close.Node()).Place({0.5f, 0}, {320, 120}, {180, 80});
    // Made active, so it wakes, registers and hides itself.
    info.SetActive(true);
    auto& packInfo = info.Add<CardPackInfo>();
    // The same id that the Purchase button carries. No click handler is added to that button here,
    // so its tap is heard through this list.
    packInfo.listenEventIDList = {std::string(events)};
    packInfo.shopHandler = &shop;
    Ref<Node> infoRef(&info);
    close.onClick.Add(&box, [infoRef] {
        if (auto* live = infoRef.Get())
            live->SetActive(false);
    });

    auto& packs = page.Add<StoreToolsPackList>();
    packs.list = &list;
    packs.rowTemplate = packRowTemplate;
    packs.packCard = &card;
}

// The handler and canvas components live on the page node, while the visible panel is a child that
// can be hidden separately. That lets the page be active with its panel still off.
void GachaPage(Node& page)
{
    page.Add<GachaHandler>();
    auto& canvas = page.Add<GachaCanvas>();
    canvas.listenEventIDList = {std::string(events)};
    Node& panel = kit::Panel(page, "CanvasPanel", {Width() - 40, 700});
    kit::PreferSize(panel, {Width() - 40, 700});
    // The recruitment's crystal: the plain banner is only the plate that a banner's art goes on.
    Node& picture = kit::Place(panel, "Banner", {0.5f, 1}, {180, 250}, {0, -175});
    kit::Picture(picture, "art/gacha/summon_crystal");
    auto& text = Line(panel, "Text", "Recruitment results are counted card by card.", kit::TextStyle::Body,
                      {Width() - 120, 140});
    ui::RectOf(text.Node()).Place({0.5f, 0}, {Width() - 120, 140}, {0, 230});
    text.SetWrap(true);
    auto& back = kit::PrimaryButton(panel, "ReturnToMainMenu", "Main Menu", events, {420, 120});
    ui::RectOf(back.Node()).Place({0.5f, 0}, {420, 120}, {0, 80});
    canvas.canvasPanel = &panel;
    canvas.returnToMainMenuButton = &back.Node();
    // Off until GachaCanvas shows it; the Gacha tab's handler asks for that each time the tab is
    // turned on.
    panel.SetActive(false);
}

void BuildStoreTools(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "StoreToolsCanvas", toolsOrder);
    auto& dim = canvas.AddChild("Backdrop").Add<ui::Image>();
    ui::RectOf(dim.Node()).Stretch();
    dim.SetColor(theme::dim);
    // A root of its own: the singleton keeps its object for the run, and would take a parent with it.
    scene.AddRoot("GameSceneManager").Add<GameSceneManager>();

    Node& panel = kit::Panel(canvas, "StoreToolsPanel", {Width() + 20, panelHeight});
    auto& tools = panel.Add<StoreToolsPanel>();
    // The older screens leave purchase results to whoever hears the store: here the shop's own results.
    auto& results = panel.Add<ShopHandler>();
    // Kept apart from the id of the page's buttons, so this handler does not listen for their
    // taps; the pack dialog reaches it through a pointer instead.
    results.listenEventIDList = {"storetools_results"};
    Node& header = kit::Panel(panel, "Header", {620, 120}, kit::PanelStyle::Header);
    ui::RectOf(header).Place({0.5f, 1}, {620, 120}, {0, 40}, {0.5f, 1});
    auto& title = kit::Label(header, "Title", "Store tools", kit::TextStyle::Header);
    title.SetColor(theme::textDark);
    title.SetOutline(engine::Color::Clear(), 0);
    ui::RectOf(title.Node()).Stretch(30, 16, 30, 20);
    auto& close = kit::IconButton(panel, "CloseButton", "close", events, 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});
    Ref<StoreToolsPanel> ref(&tools);
    close.onClick.Add(&panel, [ref] {
        if (ref)
            ref->Close();
    });

    Node& body = kit::Column(panel, "Body", theme::space::tight, 0);
    // The body starts 110 units below the panel's top and is 1620 high, which leaves 30 units free
    // at the bottom of the 1760.
    ui::RectOf(body).Place({0.5f, 1}, {Width(), panelHeight - 140}, {0, -110}, {0.5f, 1});
    // The handlers further down look these tabs up as "StoreTab", "InventoryTab" and so on, and
    // use each result at once, so a renamed label needs its lookup name changed too.
    Node& tabs = kit::TabBar(body, "Tabs", {"Store", "Inventory", "Packs", "Gacha"}, events);
    kit::PreferSize(tabs, {Width(), 110});
    // The bar's tabs are sized for the whole canvas; these four share the panel's column.
    const float tabWidth = (Width() - 3 * theme::space::tight) / 4;
    // Four tabs of this width and three gaps add up to exactly the column's width.
    for (int i = 0; i < tabs.ChildCount(); ++i)
        kit::PreferSize(tabs.Child(i), {tabWidth, 110});
    tools.status = &Line(body, "Status", "", kit::TextStyle::Small, {Width(), 60});
    tools.status->SetColor(theme::highlight);
    tools.account = &Line(body, "Account", "", kit::TextStyle::Small, {Width(), 90});
    tools.account->SetColor(theme::textMuted);
    // A refusal from the backend may run to two lines.
    tools.account->SetWrap(true);
    // Only template names are handed over; nothing is instantiated here. Each one builds a node
    // with a single manager component.
    tools.essentials = {essentialGachaTemplate, essentialInventoryTemplate, essentialStoreTemplate};

    Node& pages = body.AddChild("Pages");
    kit::PreferSize(pages, {Width(), pageHeight + 20});
    // Making a page also appends it to tools.pages, so the order of these calls sets the page
    // index. Every page stretches over the same area, which is why only one should be active at a
    // time.
    auto page = [&](const char* name) -> Node& {
        Node& node = kit::Column(pages, name, theme::space::tight, 0);
        ui::RectOf(node).Stretch();
        tools.pages.emplace_back(&node);
        return node;
    };
    Node& store = page("StorePage");
    StorePage(store, canvas);
    Node& inventory = page("InventoryPage");
    InventoryPage(inventory, canvas);
    Node& packs = page("PackPage");
    PackPage(packs, canvas, results);
    Node& gacha = page("GachaPage");
    GachaPage(gacha);
    // Hidden only after they are built, leaving the store page as the one shown first.
    for (Node* hidden : {&inventory, &packs, &gacha})
        hidden->SetActive(false);

    const std::array<const char*, 4> names{"StoreTab", "InventoryTab", "PacksTab", "GachaTab"};
    // The index is captured by value and goes to ShowPage, so the names must keep the order in
    // which the pages were made.
    for (std::size_t i = 0; i < names.size(); ++i)
        tabs.Find(names[i])->Require<ui::Toggle>().onValueChanged.Add(
            &tools, [ref, i, gachaRef = Ref<Node>(&gacha)](bool on) {
                // A toggle also reports being turned off. Ignoring that leaves the switch to the
                // tab being turned on, so one change of tab shows one page.
                if (!on || !ref)
                    return;
                // For the Gacha tab, i is 3: its page is shown first, and only then is its canvas
                // asked to show the panel, which would stay unseen inside an inactive page.
                ref->ShowPage(i);
                if (auto* page = gachaRef.Get(); page && i == 3)
                    if (auto* older = page->Get<GachaCanvas>())
                        older->ShowPanel();
            });
}

} // namespace

void AddStoreToolsButton(Node& shopRoot)
{
    // In the margin left of the tabs, which leave 80 units on the narrowest canvas.
    auto& tools = kit::IconButton(shopRoot, "StoreToolsButton", "gear", "shop", 72);
    // A 72-unit button centred at 40 spans 4 to 76, inside the 80-unit margin.
    ui::RectOf(tools.Node()).Place({0, 1}, {72, 72}, {40, -225});
    tools.onClick.Add(&shopRoot, [] { StoreToolsPanel::Open(); });
    // The setting is read once, while the shop is being built. The button is made either way and
    // merely left inactive when the tools are off.
    tools.Node().SetActive(DeveloperTools::Enabled());
}

void RegisterStoreToolsScene()
{
    engine::RegisterTemplates(
        {{inventoryRowTemplate, BuildInventoryRow},
         {packRowTemplate, BuildPackRow},
         {essentialGachaTemplate, [](Node& root) { root.Add<HalvernCore::HVPlayFab::GachaManager>(); }},
         {essentialInventoryTemplate, [](Node& root) { root.Add<InventoryHandler>(); }},
         {essentialStoreTemplate, [](Node& root) { root.Add<PlayFabStore>(); }}});
    // BuildStoreTools is passed as a function, so nothing of the page is made at registration.
    engine::RegisterScene(StoreToolsPanel::SCENE_NAME, BuildStoreTools);
}

} // namespace scenes
