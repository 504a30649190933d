/*
 * Builds the codex screen as a node tree and wires it to CodexTrackerView, with one CodexTabItem
 * for each origin that has a tab. The pages share one icon, one name label, one counter, one card
 * grid and one pool, so choosing a tab means pointing the tracker at its page and calling Show to
 * refill them. Origins and their names sit in two vectors with the same index, and tabs are looked
 * up by name. CodexButton is the way in: it carries its own badge and loads the scene when no
 * tracker view exists.
 */
#include "scenes/live/codex_scene.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/live/codex/codex_tracker_view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

namespace scenes::live {

namespace ui = engine::ui;
using engine::Node;
using namespace KTR::Codex;

namespace {

constexpr int codexOrder = 45;
constexpr const char* cardTemplate = "HeroCodexCard";
constexpr const char* cardPool = "CodexCardPool";

// The dot is pinned by its top right corner, 4 units in from the parent's. It starts hidden and is
// returned so that the caller can hand it to the component that switches it on.
Node& Badge(Node& parent)
{
    Node& dot = parent.AddChild("Badge");
    ui::RectOf(dot).Place({1, 1}, {34, 34}, {-4, -4}, {1, 1});
    auto& mark = dot.Add<ui::Image>();
    mark.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    mark.SetColor(theme::danger);
    // The dot takes no taps, so a press on that corner still lands on the tab or button under it.
    mark.SetRaycastTarget(false);
    dot.SetActive(false);
    return dot;
}

void BuildCodexScene(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "CodexCanvas", codexOrder);
    Node& root = canvas.AddChild("Codex");
    ui::RectOf(root).Stretch();
    root.Add<ui::Image>().SetColor(theme::background);
    kit::Backdrop(root, "art/backgrounds/battle_page").SetRaycastTarget(false);
    // The art stays behind a shade, so the cards and their texts read over it.
    Node& shade = root.AddChild("Shade");
    ui::RectOf(shade).Stretch();
    auto& dim = shade.Add<ui::Image>();
    dim.SetColor(theme::background.WithAlpha(0.7f));
    dim.SetRaycastTarget(false);
    auto& view = root.Add<CodexTrackerView>();
    // The back button and the tab bar are built with this same event id, which is how their
    // presses reach the view. Change all three together.
    view.listenEventIDList = {std::string(CodexTrackerView::events)};

    Node& column = kit::Column(root, "Column", theme::space::normal);
    ui::RectOf(column).Stretch(0, 40, 0, 40);
    Node& header = column.AddChild("Header");
    kit::PreferSize(header, {1000, 130});
    auto& back = kit::IconButton(header, "BackButton", "back", CodexTrackerView::events);
    ui::RectOf(back.Node()).Place({0, 0.5f}, {112, 112}, {90, 0});
    auto& title = kit::Label(header, "Title", "Codex", kit::TextStyle::Title);
    ui::RectOf(title.Node()).Place({0.5f, 0.5f}, {640, 120});

    // origins[i] and names[i] stand for the same origin, and both loops below rely on it. The
    // names also serve as keys for finding the tabs, so two origins of one name would end up on
    // the same tab.
    const auto origins = GameDefinitions::Set().All<OriginData>();
    std::vector<std::string> names;
    for (const auto* origin : origins)
        names.push_back(origin->originName);
    Node& tabs = kit::TabBar(column, "OriginTabs", names, CodexTrackerView::events);
    kit::PreferSize(tabs, {960, 110});
    // Five origins share the bar: each tab shows its origin's emblem, and the row below names the chosen one.
    for (std::size_t i = 0; i < origins.size(); ++i) {
        Node* tab = tabs.Find(names[i] + "Tab");
        if (tab == nullptr)
            continue;
        if (Node* label = tab->Find("Label"))
            label->SetActive(false);
        Node& emblem = kit::Place(*tab, "Emblem", {0.5f, 0.5f}, {84, 84}, {0, 4});
        kit::Picture(emblem, origins[i]->originIcon.key);
    }

    Node& info = column.AddChild("OriginInfo");
    kit::PreferSize(info, {960, 90});
    Node& iconSpot = kit::Place(info, "OriginIcon", {0, 0.5f}, {80, 80}, {60, 0});
    // The icon, the name label and the counter exist once. Each page built below is handed
    // pointers to these three.
    auto& icon = kit::Picture(iconSpot, "");
    auto& originLabel = kit::Label(info, "OriginName", "", kit::TextStyle::Header);
    ui::RectOf(originLabel.Node()).Place({0, 0.5f}, {520, 80}, {120, 0}, {0, 0.5f});
    originLabel.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    auto& count = kit::Label(info, "UnlockCount", "", kit::TextStyle::Header);
    ui::RectOf(count.Node()).Place({1, 0.5f}, {260, 80}, {-30, 0}, {1, 0.5f});
    count.SetAlignment(engine::text::HorizontalAlign::Right, engine::text::VerticalAlign::Middle);
    count.SetColor(theme::highlight);

    // The fixed parts take 410: 80 for the column's insets, 130 header, 110 tabs and 90 info row.
    // A canvas 1920 high thus leaves 1510 less four spacings for the list. On a short canvas the
    // list keeps 600 and the column runs past the screen.
    const float listHeight = std::max(kit::CanvasSize().y - 80 - 130 - 110 - 90 - 4 * theme::space::normal, 600.0f);
    Node& list = kit::ScrollList(column, "Cards", {960, listHeight});
    Node& cards = list.AddChild("Grid");
    // The height of 400 is only a start, as the fitter below sizes the grid to its rows. The pivot
    // at the top makes it grow downwards. Three cells of 240 and two gaps of 40 need 800 of the
    // 920 width.
    ui::RectOf(cards).Place({0.5f, 1}, {920, 400}, {0, 0}, {0.5f, 1});
    auto& grid = cards.Add<ui::GridLayoutGroup>();
    grid.SetCellSize({240, 336});
    grid.SetSpacing({40, 24});
    grid.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    grid.SetChildAlignment(ui::Alignment::UpperCenter);
    grid.SetPadding({12, 12, 20, 20});
    cards.Add<ui::ContentSizeFitter>().SetVerticalFit(ui::ContentSizeFitter::Fit::PreferredSize);
    // ScrollList returns the content node, and the scroll rect sits two levels above it.
    auto* scroll = list.Parent() ? list.Parent()->Parent()->Get<ui::ScrollRect>() : nullptr;
    auto& pool = root.AddChild("Pools").Add<engine::Pool>(cardPool);

    // A second pass over the tabs, because the pages need the labels, grid, scroll rect and pool
    // that did not exist when the emblems were placed. An origin without a tab is skipped, so an
    // index into codexTabItems need not match one into origins.
    for (std::size_t i = 0; i < origins.size(); ++i) {
        Node* tab = tabs.Find(names[i] + "Tab");
        if (tab == nullptr)
            continue;
        auto& page = tab->Add<CodexTabItem>();
        page._originData = origins[i];
        page.originIcons.emplace_back(&icon);
        page.originLabel = &originLabel;
        page.unlockCountLabel = &count;
        page.selecteableCardPref = cardTemplate;
        page.cardParent = &cards;
        page.scrollRect = scroll;
        page.spawnPool = &pool;
        page.notif = &Badge(*tab);
        page.tracker = &view;
        view.codexTabItems.emplace_back(&page);
        // Switching tabs also raises the event on the toggle going off, and only the one going on
        // may act. The tracker learns of the new page before Show runs. The weak reference turns
        // the handler into a no-op once the page is gone.
        if (auto* toggle = tab->Get<ui::Toggle>())
            toggle->onValueChanged.Add(&page, [shown = engine::Ref<CodexTabItem>(&page)](bool on) {
                if (on && shown) {
                    if (shown->tracker)
                        shown->tracker->SelectedCodexTabItem = shown.Get();
                    shown->Show();
                }
            });
    }

    // Added to the root last, so it covers the column while it is shown.
    Node& overlay = root.AddChild("CodexLoading");
    ui::RectOf(overlay).Stretch();
    overlay.Add<ui::Image>().SetColor(theme::dim);
    auto& loading = kit::Label(overlay, "Label", "Loading...", kit::TextStyle::Header);
    ui::RectOf(loading.Node()).Place({0.5f, 0.5f}, {600, 100});
    overlay.SetActive(false);
    view.waitingOverlay = &overlay;
}

} // namespace

void RegisterCodexScene()
{
    engine::RegisterScene(CodexTrackerView::sceneName, BuildCodexScene);
}

void CodexButton(Node& parent, float size)
{
    auto& button = kit::IconButton(parent, "CodexButton", "codex", size);
    auto& badge = button.Node().Add<CodexNotification>();
    badge.notificationIcon = &Badge(button.Node());
    // While a codex view exists, further taps do nothing, so a second copy of the scene is not
    // loaded over the first.
    button.onClick.Add(&button, [] {
        if (CodexTrackerView::Instance() == nullptr)
            CodexTrackerView::Load(nullptr, nullptr);
    });
}

} // namespace scenes::live
