/*
 * Builds the popup scene that offers free supplies for watching a video, and the card template for
 * a single reward. The scene builder lays out the nodes and stores pointers to them in the
 * RewardsHubPopup component, which works on them from then on. Cards are known to it only by
 * template name, so the reward row leaves the builder empty. Registration hands both builders to
 * the engine.
 */
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/popups/loading_indicator.h"
#include "game/live/events/rewards_hub_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/live/level_up_pass_scenes.h"

namespace scenes {

namespace {

namespace ui = engine::ui;
using Brelvik::Tavorin::RewardsHub::RewardHubItem;
using Brelvik::Tavorin::RewardsHub::RewardsHubPopup;
using engine::Node;

constexpr const char* itemTemplate = "RewardHubItem";
constexpr int hubOrder = 80;

void BuildItem(Node& root)
{
    constexpr glm::vec2 size{220, 220};
    // The preferred size speaks to the row's layout group, the size delta sets the rect itself;
    // one constant keeps the two equal.
    kit::PreferSize(root, size);
    ui::RectOf(root).SetSizeDelta(size);
    kit::Panel(root, "Card", size, kit::PanelStyle::Well);
    auto& item = root.Add<RewardHubItem>();
    Node& icon = kit::Place(root, "Icon", {0.5f, 1}, {120, 120}, {0, -80});
    item.itemImage = &icon.Add<ui::Image>();
    item.itemImage->SetPreserveAspect(true);
    item.itemImage->SetRaycastTarget(false);
    auto& amount = kit::Label(root, "Amount", "0", kit::TextStyle::Header);
    ui::RectOf(amount.Node()).Place({0.5f, 0}, {200, 64}, {0, 44});
    item.amountText = &amount;
}

// The component sits on the root, above both the dialog's node and the loading veil, so hiding
// either of them leaves it active.
void BuildScene(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "RewardHubCanvas", hubOrder);
    Node& root = canvas.AddChild("RewardHub");
    ui::RectOf(root).Stretch();
    auto& hub = root.Add<RewardsHubPopup>();
    hub.rewardTemplate = itemTemplate;

    Node& popup = root.AddChild("RewardHubPopup");
    ui::RectOf(popup).Stretch();
    Node& content = kit::Dialog(popup, "RewardHubDialog", "Free Supplies", {900, 900});
    hub.popup = &popup;
    auto& about = kit::Label(content, "About", "Watch a short video for these supplies.", kit::TextStyle::Body);
    kit::PreferSize(about.Node(), {780, 110});
    Node& row = kit::Row(content, "Rewards", theme::space::normal);
    // Three cards of 220 take 660 of the 780, leaving 120 for the gaps; a fourth would need 880
    // and overrun the row.
    kit::PreferSize(row, {780, 240});
    hub.rewardsParentTransform = &row;
    auto& watch = kit::PrimaryButton(content, "WatchVideoButton", "Watch", {520, 130});
    kit::PreferSize(watch.Node(), {520, 130});
    // The caption is looked up by name; without a child called "Label" this builder leaves
    // watchButtonTextMesh unset.
    if (Node* label = watch.Node().Find("Label"))
        hub.watchButtonTextMesh = label->Get<ui::Text>();
    // The handler keeps a Ref and tests it before use, so a click that arrives after the popup is
    // gone does nothing.
    watch.onClick.Add(&hub, [self = engine::Ref<RewardsHubPopup>(&hub)] {
        if (self)
            self->OnWatchVideo();
    });
    auto& close = kit::Button(content, "CloseRewardHubButton", "Later", kit::ButtonStyle::Secondary, {520, 120});
    kit::PreferSize(close.Node(), {520, 120});
    // Closing unloads the whole scene, by the same name it is registered under below.
    kit::UnloadsScene(close, RewardsHubPopup::sceneName);

    Node& loading = root.AddChild("RewardHubLoading");
    ui::RectOf(loading).Stretch();
    loading.Add<ui::Image>().SetColor({0, 0, 0, 0.55f});
    Node& spinner = kit::Place(loading, "Spinner", {0.5f, 0.5f}, {140, 140});
    auto& wheel = kit::Icon(spinner, "Wheel", "gear", 130);
    wheel.SetRaycastTarget(false);
    // The indicator sits on the spinner but targets the wheel inside it, so the placed node itself
    // is not the one driven.
    auto& turning = spinner.Add<Brelvik::LoadingIndicator>();
    turning.target = &wheel.Node();
    turning.speed = 6;
    hub.loadingIndicator = &loading;
}

} // namespace

void RegisterRewardHubScene()
{
    engine::RegisterScene(RewardsHubPopup::sceneName, BuildScene);
    engine::RegisterTemplate(itemTemplate, BuildItem);
}

} // namespace scenes
