/*
 * Builds the rewards hub window and the card template for its entries. The window builder fills a
 * feature frame with an offer line, a reward row, a note, a watch button and a waiting gear, then
 * stores each in the RewardsHubWindow component. Entries are passed as a template name, so the row
 * starts empty. Both builders must be registered before the window can be filled.
 */
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/popups/loading_indicator.h"
#include "game/live/events/rewards_hub_window.h"
#include "scenes/base/feature_window_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/live/level_up_pass_scenes.h"

namespace scenes {

namespace {

namespace ui = engine::ui;
using Brelvik::Tavorin::RewardsHub::RewardContent;
using Brelvik::Tavorin::RewardsHub::RewardsHubWindow;
using engine::Node;

constexpr const char* entryTemplate = "RewardsHubEntry";
// Shared by the card and the row that holds it: three cards take 780 of the row's 980, leaving 200
// for gaps.
constexpr glm::vec2 entrySize{260, 330};

void BuildEntry(Node& root)
{
    kit::PreferSize(root, entrySize);
    ui::RectOf(root).SetSizeDelta(entrySize);
    kit::Panel(root, "Card", entrySize, kit::PanelStyle::Well);
    auto& entry = root.Add<RewardContent>();
    Node& icon = kit::Place(root, "Icon", {0.5f, 1}, {150, 150}, {0, -95});
    entry.imageSprite = &icon.Add<ui::Image>();
    // The icon box is square; a picture twice as wide as high keeps its shape and fills only half
    // the height.
    entry.imageSprite->SetPreserveAspect(true);
    entry.imageSprite->SetRaycastTarget(false);
    auto& count = kit::Label(root, "Count", "0", kit::TextStyle::Header);
    ui::RectOf(count.Node()).Place({0.5f, 0}, {240, 64}, {0, 120});
    count.SetOutline(theme::outline, 3);
    entry.textCount = &count;
    auto& name = kit::Label(root, "Name", "", kit::TextStyle::Small);
    ui::RectOf(name.Node()).Place({0.5f, 0}, {240, 80}, {0, 50});
    // One line, smaller when long: a name never breaks before its last letter.
    name.SetWrap(false);
    name.SetShrinkToFit(true, theme::size::least);
    entry.textName = &name;
}

// Places a box of the given height in the window's column and returns the text inside it, not the
// box. The y offset counts from the parent's top, so lower lines have more negative values.
ui::Text& Line(Node& parent, std::string name, std::string text, kit::TextStyle style, float y, float height)
{
    Node& node = kit::Place(parent, std::move(name), {0.5f, 1}, {980, height}, {0, y});
    auto& label = kit::Label(node, "Text", std::move(text), style);
    label.SetShrinkToFit(true, theme::size::least);
    return label;
}

void BuildWindow(Node& root)
{
    Node& content = FeatureWindowFrame(root, "Rewards Hub", "art/base/rewards_hub", RewardsHubWindow::events);
    auto& window = root.Add<RewardsHubWindow>();
    window.content = entryTemplate;

    window.text1 = &Line(content, "Offer", "Watch a short video to receive:", kit::TextStyle::Header, -60, 110);
    Node& list = kit::Row(content, "Rewards", theme::space::normal);
    // The pivot is the row's middle: 330 high and centred 300 below the top, it covers 135 to 465.
    ui::RectOf(list).Place({0.5f, 1}, {980, entrySize.y}, {0, -300}, {0.5f, 0.5f});
    window.contentParent = &list;
    window.text2 = &Line(content, "About", "The supplies change with every video, up to five videos a day.",
                         kit::TextStyle::Body, -540, 110);
    window.text2->SetOutline(theme::outline, 3);

    Node& panel = kit::Place(content, "ButtonPanel", {0.5f, 1}, {980, 150}, {0, -700});
    // No click handler is added here; the button gets the same events name as the frame.
    auto& watch = kit::PrimaryButton(panel, "WatchVideoButton", "Watch video", RewardsHubWindow::events, {560, 140});
    ui::RectOf(watch.Node()).Place({0.5f, 0.5f}, {560, 140});
    window.watchAdRewardButton = &watch;
    // The panel is stored beside its button, so the whole strip can be hidden without touching the
    // button's own state.
    window.buttonPanel = &panel;

    // Shares the reward row's offset of -300, so the gear turns where the entries appear.
    Node& waiting = kit::Place(content, "WaitingIcon", {0.5f, 1}, {160, 160}, {0, -300});
    auto& wheel = kit::Icon(waiting, "Wheel", "gear", 150);
    wheel.SetRaycastTarget(false);
    auto& turning = waiting.Add<Brelvik::LoadingIndicator>();
    turning.target = &wheel.Node();
    turning.speed = 6;
    window.waitingIcon = &waiting;
    // The window leaves the builder hidden; it must be activated before it shows.
    root.SetActive(false);
}

} // namespace

void RegisterRewardsHubWindow()
{
    engine::RegisterTemplate(RewardsHubWindow::templateName, BuildWindow);
    engine::RegisterTemplate(entryTemplate, BuildEntry);
}

} // namespace scenes
