#include "scenes/heroes/deck_templates.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/ui/scroll_content_culling.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/heroes/cards_manager.h"
#include "game/heroes/character_filter.h"
#include "game/heroes/character_fragments.h"
#include "game/heroes/deck_builder_character.h"
#include "game/heroes/deck_builder_gadget.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/heroes/deck_managers.h"
#include "game/heroes/expand_inventory_slot_button.h"
#include "game/heroes/gadgets_cards_manager.h"
#include "game/heroes/inventory_cards_manager.h"
#include "game/heroes/loadout_display.h"
#include "game/heroes/loadout_display_swappable.h"
#include "game/heroes/sort_window.h"
#include "game/shell/main_menu_scene_prefab.h"
#include "game/social/support_character_stub.h"
#include "game/tutorials/pickable_widgets.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/heroes/sort_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/live/codex_scene.h"
#include "scenes/shell/screen_content.h"
#include "scenes/tutorials/tutorial_templates.h"

#include <algorithm>
#include <string>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::Ref;
using LimitType = HalvernCore::Models::Request::LimitType;

constexpr const char* cardsTabTemplate = "CardsTabRoot";
constexpr const char* cardsViewEvents = "cardsview";
constexpr const char* deckBuilderEvents = "deckbuilder";
// The deck builder covers the menu, its bar and the loadout popup; pop-ups stay above it.
constexpr int deckBuilderOrder = 45;
/// The width of the cards screens' column: the phone's, or most of a tablet's.
float PanelWidth()
{
    return kit::ColumnWidth();
}

/// The party panel is laid out for a phone and drawn larger on a tablet; this is the height it takes.
float PartyHeight()
{
    return 700 * kit::PanelScale();
}

Node& TopPlaced(Node& parent, std::string name, glm::vec2 size, float top)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 1}, size, {0, -top}, {0.5f, 1});
    return node;
}

/// The scrolling grid of hero cards between `top` and `bottom` (distances from the edges).
/// A dark well from `top` down to `bottom` (distances from the edges) that scrolls its content
/// vertically. Returns the content, which the caller lays out.
struct ScrollWell {
    Node& well;
    Node& viewport;
    Node& content;
    PickableScrollRect& scroll;
};

ScrollWell MakeScrollWell(Node& parent, std::string name, float top, float bottom)
{
    Node& well = kit::Panel(parent, std::move(name), {PanelWidth(), 100}, kit::PanelStyle::Well);
    auto& rect = ui::RectOf(well);
    rect.SetAnchors({0.5f, 0}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({PanelWidth(), -(top + bottom)});
    rect.SetAnchoredPosition({0, -top});
    const kit::ScrollParts parts = kit::VerticalScroll(well, 16);
    return {well, parts.viewport, parts.content, parts.scroll};
}

/// Lays hero cards out three a row (more on a tablet) in a well's content, which grows with them.
void HeroCardGrid(Node& content)
{
    auto& grid = content.Add<ui::GridLayoutGroup>();
    grid.SetCellSize({240, 336});
    grid.SetSpacing({24, 24});
    grid.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // Three a row on a phone; a tablet's wider column takes more.
    grid.SetConstraintCount(std::max(3, static_cast<int>((PanelWidth() - 56) / 264)));
    grid.SetChildAlignment(ui::Alignment::UpperCenter);
    grid.SetPadding({12, 12, 12, 12});
    content.Add<ui::ContentSizeFitter>().SetVerticalFit(ui::ContentSizeFitter::Fit::PreferredSize);
}

/// The scrolling grid of hero cards between `top` and `bottom`.
Node& HeroGrid(Node& parent, DeckBuilderLayout_CharacterDraggableMode& list, float top, float bottom)
{
    const ScrollWell area = MakeScrollWell(parent, "HeroGrid", top, bottom);
    HeroCardGrid(area.content);

    auto& culling = area.well.Add<ScrollContentCulling>();
    culling.viewport = Ref<ui::RectTransform>(&ui::RectOf(area.viewport));
    culling.content = Ref<ui::RectTransform>(&ui::RectOf(area.content));

    list.cardParent = Ref<Node>(&area.content);
    list.cardsScrollRect = Ref<ui::ScrollRect>(&area.scroll);
    return area.well;
}

/// A toolbar's row under the party, on a band of its own, so that the backdrop does not show through in
/// pieces between its buttons.
Node& ToolbarRow(Node& parent, std::string name, float top)
{
    Node& row = TopPlaced(parent, std::move(name), {PanelWidth(), 110}, top);
    Node& band = kit::Panel(row, "Band", {PanelWidth(), 110}, kit::PanelStyle::Well);
    ui::RectOf(band).Stretch(0, -6, 0, -6);
    band.Get<ui::Image>()->SetRaycastTarget(false);
    return row;
}

/// The button that buys more slots of one inventory beside its count; it hides itself at the hard limit.
void ExpandSlotsButton(Node& row, std::string name, LimitType slots, float x)
{
    auto& button = kit::IconButton(row, std::move(name), "plus", 76);
    ui::RectOf(button.Node()).Place({0, 0.5f}, {76, 76}, {x, 0}, {0.5f, 0.5f});
    button.Node().Add<Brelvik::Tavorin::ExpandInventorySlotButton>()._assignedLimitType = slots;
}

/// The count, filter and auto-fill row under the party; `withEdit` adds the deck builder's button.
void Toolbar(Node& parent, DeckBuilderLayout_CharacterDraggableMode& list, std::string_view events, float top,
             bool withEdit)
{
    Node& row = ToolbarRow(parent, "Toolbar", top);
    constexpr glm::vec2 centre{0.5f, 0.5f};
    auto& count = kit::Label(row, "CardsCount", "", kit::TextStyle::Body);
    ui::RectOf(count.Node()).Place({0, 0.5f}, {150, 90}, {75, 0}, centre);
    list.cardsCount = Ref<ui::Text>(&count);
    list.countColor = theme::text;
    list.overLimitColor = theme::danger;
    ExpandSlotsButton(row, "ExpandHeroSlotsButton", LimitType::Character, 190);
    auto& filter = kit::Button(row, "FilterButton", "Sort", events, kit::ButtonStyle::Secondary, {180, 100});
    ui::RectOf(filter.Node()).Place({0, 0.5f}, {180, 100}, {330, 0}, centre);
    // One option per key of the list: attack, hp, name.
    auto& field = filter.Node().Add<SortField_Character>();
    field.sortOptionDataList = {SortOptionData("ATTACK"), SortOptionData("HP"), SortOptionData("NAME")};
    field.onClick.Add(&list, [&list, owner = Ref<engine::Component>(&field)](std::vector<SortOptionData>* options) {
        list.OnFilterClicked(options, owner);
    });
    const float right = withEdit ? -330 : -110;
    auto& autoFill = kit::Button(row, "AutoFillButton", "Auto", events, kit::ButtonStyle::Primary, {200, 100});
    ui::RectOf(autoFill.Node()).Place({1, 0.5f}, {200, 100}, {right, 0}, centre);
    tutorials::RegisterForTutorials(autoFill);
    if (withEdit) {
        auto& edit = kit::Button(row, "EditButton", "Edit", events, kit::ButtonStyle::Secondary, {200, 100});
        ui::RectOf(edit.Node()).Place({1, 0.5f}, {200, 100}, {-110, 0}, centre);
    }
}

/// The party display of a page at `top`; its name field renames through the manager.
template <class Manager>
LoadoutDisplay& PartyDisplay(Node& root, Manager& manager, std::string_view events, float top, LoadoutKind kind)
{
    Node& spot = TopPlaced(root, "LoadoutSpot", {860, 700}, top);
    ui::RectOf(spot).SetPivot({0.5f, 0.5f});
    ui::RectOf(spot).SetAnchoredPosition({0, -top - PartyHeight() / 2});
    const float scale = kit::PanelScale();
    spot.SetLocalScale({scale, scale, 1});
    auto& display = BuildLoadoutDisplay(spot, events, kind, true);
    // Friends borrow the party's leader: leaving the editor after a change publishes the new one.
    display.Node().Add<Brelvik::Tavorin::SupportCharacter::SupportCharacterLoadoutListener>();
    if (auto& field = display._Loadout_PartyName_Input)
        field->onEndEdit.Add(&manager, [m = Ref<Manager>(&manager)](const std::string& name) {
            if (m)
                m->UpdatePartyName(name);
        });
    return display;
}

/// The hero list under an editable party: its toolbar at `top`, its grid down to `bottom`.
template <class Manager>
void HeroList(Node& parent, Manager& manager, LoadoutDisplayEditableDraggable& editable, std::string_view events,
              float top, float bottom, bool withEdit)
{
    editable.canRemoveCard = true;
    manager.loadoutDisplay = Ref<LoadoutDisplayEditableDraggable>(&editable);
    Node& listNode = parent.AddChild("HeroList");
    ui::RectOf(listNode).Stretch();
    auto& list = listNode.Add<DeckBuilderLayout_CharacterDraggableMode>();
    list.loadoutDisplay = Ref<LoadoutDisplayEditableDraggable>(&editable);
    editable.heroList = Ref<DeckBuilderLayout_CharacterDraggableMode>(&list);
    manager._deckBuilder_Character = Ref<DeckBuilderLayout_CharacterDraggableMode>(&list);
    Toolbar(listNode, list, events, top, withEdit);
    HeroGrid(listNode, list, top + 120, bottom);
    // The heroes held only in fragments follow the owned ones in the same grid, sorted and filtered
    // with them.
    auto& fragments = listNode.Add<DeckBuilderLayout_CharacterFragments>();
    fragments.selecteableCardPref = "HeroFragmentCard";
    fragments.cardParent = list.cardParent;
    const auto recipes = GameDefinitions::Set().All<CompositeMaterialData>();
    fragments.compositeMaterialDataList = {recipes.begin(), recipes.end()};
}

/// The party above a hero list.
template <class Manager>
void PartyAndList(Node& root, Manager& manager, std::string_view events, float top, float bottom, bool withEdit)
{
    auto& display = PartyDisplay(root, manager, events, top, LoadoutKind::Draggable);
    HeroList(root, manager, static_cast<LoadoutDisplayEditableDraggable&>(display), events, top + PartyHeight() + 10,
             bottom, withEdit);
}

/// A "nothing here" line that a list shows while it has no cards.
Node& EmptyMarker(Node& parent, std::string name, std::string text)
{
    auto& none = kit::Label(parent, std::move(name), std::move(text), kit::TextStyle::Small);
    none.SetColor(theme::textMuted);
    kit::PreferSize(none.Node(), {PanelWidth() - 40, 60});
    return none.Node();
}

/// A grid of small (gear or item) cards, four a row, that grows with them.
Node& SmallCardGrid(Node& parent, std::string name)
{
    Node& grid = parent.AddChild(std::move(name));
    const float width = PanelWidth() - 40;
    ui::RectOf(grid).Place({0.5f, 1}, {width, 10});
    auto& layout = grid.Add<ui::GridLayoutGroup>();
    layout.SetCellSize({200, 200});
    // Room under each row for the cards' names, which hang two lines below them.
    layout.SetSpacing({6, 88});
    layout.SetPadding({0, 0, 0, 80});
    layout.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(std::max(4, static_cast<int>((width + 6) / 206)));
    grid.Add<ui::ContentSizeFitter>().SetVerticalFit(ui::ContentSizeFitter::Fit::PreferredSize);
    return grid;
}

/// A grid of gear cards that grows with them, with a caption and an empty marker above it.
Node& GearSection(Node& column, std::string name, std::string caption, Ref<Node>& empty)
{
    auto& title = kit::Label(column, name + "Caption", std::move(caption), kit::TextStyle::Header);
    kit::PreferSize(title.Node(), {PanelWidth() - 40, 80});
    auto& none = kit::Label(column, name + "Empty", "Nothing here yet", kit::TextStyle::Small);
    none.SetColor(theme::textMuted);
    kit::PreferSize(none.Node(), {PanelWidth() - 40, 60});
    empty = Ref<Node>(&none.Node());
    return SmallCardGrid(column, std::move(name));
}

/// One heading of the item page: its title over a grid of item cards.
void BuildInventoryCategory(Node& root)
{
    kit::GrowingColumn(root, theme::space::tight, {}, kit::ChildHeights::Own);
    ui::RectOf(root).Place({0.5f, 1}, {PanelWidth() - 40, 10});
    auto& group = root.Add<InventoryCardsManager_Category>();
    auto& title = kit::Label(root, "CategoryTitle", "", kit::TextStyle::Header);
    kit::PreferSize(title.Node(), {PanelWidth() - 40, 80});
    group.categoryTitle = Ref<ui::Text>(&title);
    group.contentParent = Ref<Node>(&SmallCardGrid(root, "Items"));
}

/// The scrolling column of a page below its toolbar; returns the content.
Node& PageColumn(Node& page, std::string name, float top, float bottom)
{
    const ScrollWell area = MakeScrollWell(page, std::move(name), top + 100, bottom);
    kit::StackContent(area.content, theme::space::tight);
    return area.content;
}

ui::Text& PageCount(Node& page, std::string name, float top, LimitType slots)
{
    Node& row = TopPlaced(page, name + "Toolbar", {PanelWidth(), 90}, top);
    ExpandSlotsButton(row, "Expand" + name + "SlotsButton", slots, 340);
    auto& count = kit::Label(row, std::move(name), "", kit::TextStyle::Body);
    ui::RectOf(count.Node()).Place({0, 0.5f}, {300, 90}, {150, 0}, {0.5f, 0.5f});
    return count;
}

/// A sort button at the right of a page's toolbar that opens the shared sort window on `options`
/// and sorts `list` by the choice.
template <class List> void SortButton(Node& toolbar, List& list, std::vector<SortOptionData> options)
{
    auto& sort = kit::Button(toolbar, "SortButton", "Sort", cardsViewEvents, kit::ButtonStyle::Secondary, {200, 90});
    ui::RectOf(sort.Node()).Place({1, 0.5f}, {200, 90}, {-110, 0}, {0.5f, 0.5f});
    auto& field = sort.Node().Add<SortField>();
    field.sortOptionDataList = std::move(options);
    field.OnSort.Add(&list, [&list](const SortOptionData* option) { list.OnSort(option); });
}

/// The item page: the owned materials under their headings, with their count.
void ItemsPage(Node& page, float top, float bottom)
{
    auto& manager = page.Add<InventoryCardsManager>();
    manager.cardsCount = Ref<ui::Text>(&PageCount(page, "ItemCount", top, LimitType::Material));
    // Items stay under their headings; the one option orders them by name within each.
    SortButton(*page.Find("ItemCountToolbar"), manager, {SortOptionData("NAME")});
    Node& content = PageColumn(page, "ItemGrid", top, bottom);
    auto& none = kit::Label(content, "ItemsEmpty", "No items yet", kit::TextStyle::Small);
    none.SetColor(theme::textMuted);
    kit::PreferSize(none.Node(), {PanelWidth() - 40, 60});
    manager.emptyContainer = Ref<Node>(&none.Node());
    manager.fixedChildren = 1;
    manager.cardParent = Ref<Node>(&content);
}

/// The gear page's filter button, left of its sort button: the filter pop-up over the gear's sort options.
void GearFilterButton(Node& toolbar, GadgetsCardsManager& manager)
{
    auto& filter =
        kit::Button(toolbar, "GearFilterButton", "Filter", cardsViewEvents, kit::ButtonStyle::Secondary, {200, 90});
    ui::RectOf(filter.Node()).Place({1, 0.5f}, {200, 90}, {-330, 0}, {0.5f, 0.5f});
    auto& field = filter.Node().Add<SortField_Character>();
    field.sortOptionDataList = {SortOptionData("RARITY"), SortOptionData("LEVEL"), SortOptionData("NAME")};
    field.onClick.Add(&manager, [&manager, owner = Ref<engine::Component>(&field)](
                                    std::vector<SortOptionData>* options) { manager.OnFilterClicked(options, owner); });
}

/// The gear page: weapons and accessories of the account, with their count. Returns its column.
Node& GearPage(Node& page, float top, float bottom)
{
    auto& manager = page.Add<GadgetsCardsManager>();
    manager.cardsCount = Ref<ui::Text>(&PageCount(page, "GearCount", top, LimitType::Gear));
    // One option per key of the gear list: rarity, level, name.
    SortButton(*page.Find("GearCountToolbar"), manager,
               {SortOptionData("RARITY"), SortOptionData("LEVEL"), SortOptionData("NAME")});
    GearFilterButton(*page.Find("GearCountToolbar"), manager);
    Node& content = PageColumn(page, "GearGrid", top, bottom);
    manager.content = Ref<Node>(&content);
    manager.weaponsCardParent = Ref<Node>(&GearSection(content, "Weapons", "Weapons", manager.emptyContainer[0]));
    manager.accessoriesCardParent =
        Ref<Node>(&GearSection(content, "Accessories", "Accessories", manager.emptyContainer[1]));
    return content;
}

/// The deck builder's gear page under the party: the count, the way back to the heroes and the
/// owned gadgets, picked and placed by taps.
DeckBuilderLayout_GadgetEditMode& GadgetPage(Node& page, Node& host, LoadoutDisplay& display, float top, float bottom)
{
    Node& row = ToolbarRow(page, "GadgetToolbar", top);
    constexpr glm::vec2 centre{0.5f, 0.5f};
    auto& caption = kit::Label(row, "GadgetCaption", "Gadgets", kit::TextStyle::Header);
    ui::RectOf(caption.Node()).Place({0, 0.5f}, {240, 90}, {130, 0}, centre);
    auto& count = kit::Label(row, "GadgetCount", "", kit::TextStyle::Body);
    ui::RectOf(count.Node()).Place({0.5f, 0.5f}, {180, 90}, {-40, 0}, centre);
    auto& heroes =
        kit::Button(row, "GadgetBackButton", "Angels", deckBuilderEvents, kit::ButtonStyle::Secondary, {240, 100});
    ui::RectOf(heroes.Node()).Place({1, 0.5f}, {240, 100}, {-130, 0}, centre);

    const ScrollWell area = MakeScrollWell(page, "GadgetGrid", top + 120, bottom);
    kit::StackContent(area.content, 0);
    constexpr const char* noGadgets = "No gadgets yet";
    Node& empty = EmptyMarker(area.content, "GadgetsEmpty", noGadgets);
    Node& grid = SmallCardGrid(area.content, "Gadgets");

    // The page is hidden until a gear slot is tapped; the list that shows it lives beside it.
    auto& list = host.Add<DeckBuilderLayout_GadgetEditMode>();
    list.cardParent = Ref<Node>(&grid);
    list.cardsCount = Ref<ui::Text>(&count);
    list.countColor = theme::text;
    list.overLimitColor = theme::danger;
    list.emptyMarker = Ref<Node>(&empty);
    list.emptyText = noGadgets;
    list.loadoutDisplay = Ref<LoadoutDisplay>(&display);
    if (auto* row = dynamic_cast<LoadoutDisplay_GadgetSwappable*>(display.GadgetDisplay()))
        row->editLayout = Ref<DeckBuilderLayout_GadgetEditMode>(&list);
    return list;
}

/// The older party editor: the party over every owned hero, changed by taps (pick, then place).
void BuildPartyTapEditor(Node& root)
{
    constexpr const char* events = "tapeditor";
    ui::RectOf(root).Stretch();
    Node& spot = TopPlaced(root, "LoadoutSpot", {PanelWidth(), 700}, 0);
    ui::RectOf(spot).SetPivot({0.5f, 0.5f});
    ui::RectOf(spot).SetAnchoredPosition({0, -350});
    auto& display = BuildLoadoutDisplay(spot, events, LoadoutKind::TapSwap, false);
    auto& editor = root.Add<DeckBuilderLayout_CharacterEditMode>();
    editor.loadoutDisplay = Ref<LoadoutDisplay>(&display);
    if (auto* row = dynamic_cast<LoadoutDisplay_PartySwappable*>(display.PartyDisplay()))
        row->editLayout = Ref<DeckBuilderLayout_CharacterEditMode>(&editor);

    Node& toolbar = TopPlaced(root, "TapEditToolbar", {PanelWidth(), 90}, 720);
    auto& hint = kit::Label(toolbar, "Hint", "Tap an Angel, then where it goes", kit::TextStyle::Small);
    ui::RectOf(hint.Node()).Place({0, 0.5f}, {620, 90}, {310, 0}, {0.5f, 0.5f});
    auto& count = kit::Label(toolbar, "HeroCount", "", kit::TextStyle::Body);
    ui::RectOf(count.Node()).Place({1, 0.5f}, {200, 90}, {-100, 0}, {0.5f, 0.5f});
    editor.cardsCount = Ref<ui::Text>(&count);
    editor.countColor = theme::text;
    editor.overLimitColor = theme::danger;

    const ScrollWell area = MakeScrollWell(root, "TapEditGrid", 820, 0);
    HeroCardGrid(area.content);
    editor.cardParent = Ref<Node>(&area.content);
}

/// The cards tab's gadgets, under the weapons and accessories: a hold opens the deck builder.
DeckBuilderLayout_Gadget& GadgetSection(Node& column)
{
    // The cards' names hang below their grid; the caption keeps clear of them.
    kit::PreferSize(column.AddChild("GadgetsGap"), {820, 30});
    auto& title = kit::Label(column, "GadgetsCaption", "Gadgets", kit::TextStyle::Header);
    kit::PreferSize(title.Node(), {PanelWidth() - 40, 80});
    auto& count = kit::Label(title.Node(), "GadgetCount", "", kit::TextStyle::Small);
    ui::RectOf(count.Node()).Place({1, 0.5f}, {200, 60}, {-110, 0}, {0.5f, 0.5f});
    Node& empty = EmptyMarker(column, "GadgetsEmpty", "Nothing here yet");
    Node& grid = SmallCardGrid(column, "Gadgets");
    auto& list = grid.Add<DeckBuilderLayout_Gadget>();
    list.cardParent = Ref<Node>(&grid);
    list.cardsCount = Ref<ui::Text>(&count);
    list.countColor = theme::textMuted;
    list.overLimitColor = theme::danger;
    list.emptyMarker = Ref<Node>(&empty);
    list.identifierPrefix = "Cards.Gadget";
    return list;
}

void BuildCardsTabRoot(Node& root)
{
    ui::RectOf(root).Stretch();
    kit::Backdrop(root, "art/backgrounds/battle_page").SetRaycastTarget(false);
    // Under the header: the page tabs, then the page above the navigation bar.
    constexpr float tabsTop = 170;
    constexpr float pageTop = 280;
    constexpr float pageBottom = 220;
    Node& tabsSpot = TopPlaced(root, "PageTabs", {PanelWidth(), 100}, tabsTop);
    Node& tabs = kit::TabBar(tabsSpot, "Pages", {"Party", "Gear", "Items"}, cardsViewEvents);
    ui::RectOf(tabs).Stretch();
    // The codex of every hero the player has had, beside the page tabs.
    Node& codex = kit::Place(root, "Codex", {0, 1}, {100, 100}, {60, -tabsTop - 50});
    live::CodexButton(codex, 100);

    auto& cardsRoot = root.Add<CardsScenePrefab>();
    Node& party = root.AddChild("PartyPage");
    ui::RectOf(party).Stretch();
    auto& view = party.Add<DeckViewManager>();
    cardsRoot.deckViewManager = &view;
    view.listenEventIDList = {cardsViewEvents};
    PartyAndList(party, view, cardsViewEvents, pageTop, pageBottom, true);
    // The party page shows once its heroes' and gear's content is in; the tab releases that content when it closes.
    LoadScreenContent(root, party);

    Node& gear = root.AddChild("GearPage");
    ui::RectOf(gear).Stretch();
    view._deckBuilder_Gadget = Ref<DeckBuilderLayout_Gadget>(&GadgetSection(GearPage(gear, pageTop, pageBottom)));
    gear.Get<GadgetsCardsManager>()->gadgetList = view._deckBuilder_Gadget;
    gear.SetActive(false);

    Node& items = root.AddChild("ItemsPage");
    ui::RectOf(items).Stretch();
    ItemsPage(items, pageTop, pageBottom);
    items.SetActive(false);
    cardsRoot.inventoryCardsManager = items.Get<InventoryCardsManager>();
    cardsRoot.gadgetsCardsManager = gear.Get<GadgetsCardsManager>();

    // Each tab shows its own page; the pages fill themselves the first time they are shown.
    const std::vector<std::pair<const char*, Ref<Node>>> pages{
        {"PartyTab", Ref<Node>(&party)}, {"GearTab", Ref<Node>(&gear)}, {"ItemsTab", Ref<Node>(&items)}};
    for (const auto& [tab, page] : pages)
        if (auto* toggle = tabs.Find(tab)->Get<ui::Toggle>())
            toggle->onValueChanged.Add(&root, [page = page](bool on) {
                if (page)
                    page->SetActive(on);
            });
}

void BuildDeckBuilder(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "DeckBuilderCanvas", deckBuilderOrder);
    auto& back = kit::Backdrop(canvas, "art/backgrounds/battle_page");
    back.SetRaycastTarget(true);
    auto& manager = canvas.Add<DeckBuilderManager>();
    manager.listenEventIDList = {deckBuilderEvents};

    Node& header = TopPlaced(canvas, "Header", {PanelWidth(), 130}, 40);
    auto& title = kit::Label(header, "Title", "Edit Party", kit::TextStyle::Title);
    ui::RectOf(title.Node()).Stretch(140, 0, 140, 0);
    auto& backButton = kit::IconButton(header, "BackButton", "back", deckBuilderEvents, 110);
    ui::RectOf(backButton.Node()).Place({0, 0.5f}, {110, 110}, {55, 0});

    // One party over two pages: the heroes, and the gadgets that a gear slot's tap shows.
    constexpr float partyTop = 190;
    const float pageTop = partyTop + PartyHeight() + 10;
    constexpr float pageBottom = 60;
    auto& display = PartyDisplay(canvas, manager, deckBuilderEvents, partyTop, LoadoutKind::DeckBuilder);
    Node& cards = canvas.AddChild("CardsCharacter");
    ui::RectOf(cards).Stretch();
    manager.cardsCharacter = Ref<Node>(&cards);
    HeroList(cards, manager, static_cast<LoadoutDisplayEditableDraggable&>(display), deckBuilderEvents, pageTop,
             pageBottom, false);
    manager._deckBuilder_Character->initOnStart = true;

    Node& gadgets = canvas.AddChild("CardsGadget");
    ui::RectOf(gadgets).Stretch();
    manager.cardsGadget = Ref<Node>(&gadgets);
    Node& host = canvas.AddChild("GadgetEditMode");
    manager._deckBuilder_Gadget =
        Ref<DeckBuilderLayout_GadgetEditMode>(&GadgetPage(gadgets, host, display, pageTop, pageBottom));
    gadgets.SetActive(false);
}

/// The older party editor on a screen of its own, which no menu opens: a header whose close returns to the menu,
/// and the editor under it.
void BuildPartyTapEditorScreen(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "PartyTapEditorCanvas");
    kit::Backdrop(canvas, "art/backgrounds/battle_page").SetRaycastTarget(false);
    Node& header = kit::ClosingHeader(canvas, "tapeditorscreen", "MainMenu");
    kit::Label(kit::Place(header, "Title", {0.5f, 0.5f}, {640, 90}, {0, 10}), "Text", "PARTY", kit::TextStyle::Title);
    // Under the header.
    Node& spot = canvas.AddChild("TapEditorSpot");
    ui::RectOf(spot).Stretch(0, 40, 0, 200);
    engine::World::Current().Instantiate("PartyTapEditor", &spot);
}

} // namespace

void RegisterDeckTemplates()
{
    engine::RegisterTemplate(cardsTabTemplate, BuildCardsTabRoot);
    engine::RegisterTemplate("PartyTapEditor", BuildPartyTapEditor);
    engine::RegisterTemplate("InventoryCategory", BuildInventoryCategory);
    RegisterSortTemplates();
    engine::RegisterScene(DeckBuilderManager::SCENE_NAME, BuildDeckBuilder);
    engine::RegisterScene(partyTapEditorScreen, BuildPartyTapEditorScreen);
}

} // namespace scenes
