/*
 * Builds the node trees for the level-up rewards panel and for one reward row, and registers both
 * as templates. Each builder lays out its nodes and stores pointers to the changeable ones in a
 * component on the root: LevelUpPackageHandler for the panel, LevelRewardContent for a row. The
 * panel builds no rows itself; it gives the handler the row template's name and the list node that
 * is to hold them. Removing or replacing a node here therefore means rewiring the component field
 * that points at it.
 */
#include "scenes/live/level_up_pass_scenes.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/live/packages/level_up_package_handler.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

namespace scenes {

namespace {

namespace ui = engine::ui;
using engine::Node;
using Feature::LevelRewards::LevelRewardContent;
using Feature::LevelRewards::LevelUpPackageHandler;

// Used both to register BuildRow and to tell the handler which template to use, so the two can't
// drift apart.
constexpr const char* rowTemplate = "LevelRewardRow";
constexpr glm::vec2 rowSize{860, 190};
// Two of these fit side by side in a row: centred at 440 and 720 they span 305 to 575 and 585 to
// 855, within the row's 860.
constexpr glm::vec2 rewardSize{270, 150};

/// A reward button: the currency's picture and amount, with a check mark once claimed.
ui::Button& RewardButton(Node& row, const std::string& name, float x, ui::Text*& count, Node*& check,
                         ui::Image*& picture)
{
    // The button's own caption stays empty because the amount gets a separate label, placed at the
    // right to leave room for the picture.
    auto& button = kit::Button(row, name, "", kit::ButtonStyle::Secondary, rewardSize);
    ui::RectOf(button.Node()).Place({0, 0.5f}, rewardSize, {x, 0}, {0.5f, 0.5f});
    Node& icon = kit::Place(button.Node(), "Icon", {0, 0.5f}, {90, 90}, {64, 0});
    picture = &kit::Icon(icon, "Picture", "gem", 90);
    // The picture and the amount let touches through, so a tap on either lands on the button
    // beneath.
    picture->SetRaycastTarget(false);
    auto& amount = kit::Label(button.Node(), "Count", "0", kit::TextStyle::Header);
    amount.SetRaycastTarget(false);
    ui::RectOf(amount.Node()).Place({1, 0.5f}, {140, 70}, {-85, 0}, {0.5f, 0.5f});
    count = &amount;
    Node& mark = kit::Place(button.Node(), "CheckMark", {1, 1}, {70, 70}, {-20, -20});
    kit::Icon(mark, "Check", "check", 70).SetColor(theme::success);
    // The caller gets the outer node rather than the icon, so switching that one node shows or
    // hides the mark.
    mark.SetActive(false);
    check = &mark;
    return button;
}

void BuildRow(Node& root)
{
    kit::PreferSize(root, rowSize);
    ui::RectOf(root).SetSizeDelta(rowSize);
    Node& card = kit::Panel(root, "Card", rowSize, kit::PanelStyle::Well);
    auto& row = root.Add<LevelRewardContent>();
    // The mark of a reached level: a ring that fills with a check.
    Node& ring = kit::Place(card, "ReachedToggle", {0, 0.5f}, {80, 80}, {70, 0});
    auto& back = ring.Add<ui::Image>();
    back.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    back.SetColor(theme::textMuted.WithAlpha(0.5f));
    auto& tick = kit::Icon(ring, "Check", "check", 64);
    tick.SetColor(theme::success);
    tick.SetRaycastTarget(false);
    // The toggle only displays state: it is not interactable, so the player can't tick a level by
    // tapping, and the ring changes through checkToggle alone.
    auto& reached = ring.Add<ui::Toggle>();
    reached.targetGraphic = &back;
    reached.graphic = &tick;
    reached.SetInteractable(false);
    row.checkToggle = &reached;
    auto& level = kit::Label(card, "LevelText", "", kit::TextStyle::Body);
    ui::RectOf(level.Node()).Place({0, 0.5f}, {170, 70}, {210, 0}, {0.5f, 0.5f});
    row.levelText = &level;
    // Both RewardButton calls write to these same three variables, so the normal reward's pointers
    // must be copied into the row before the premium call overwrites them.
    ui::Text* count = nullptr;
    Node* check = nullptr;
    ui::Image* picture = nullptr;
    row.normalItemButton = &RewardButton(card, "NormalRewardButton", 440, count, check, picture);
    row.normalitemCount = count;
    row.normalItemCheckMark = check;
    row.normalItemIcon = picture;
    row.premiumItemButton = &RewardButton(card, "PremiumRewardButton", 720, count, check, picture);
    row.premiumItemCount = count;
    row.premiumItemCheckMark = check;
    row.premiumItemIcon = picture;
    // Locked, the premium reward stays readable under a light veil with a padlock in its corner.
    Node& lock = kit::Place(row.premiumItemButton->Node(), "Lock", {0.5f, 0.5f}, rewardSize);
    // The veil covers the whole button and is its child, so it moves with it. Touches pass through
    // the veil and the padlock to the premium button, and the lock is left active, unlike the
    // check mark.
    lock.Add<ui::Image>().SetColor({0.04f, 0.05f, 0.1f, 0.35f});
    lock.Get<ui::Image>()->SetRaycastTarget(false);
    Node& padlock = kit::Place(lock, "Padlock", {1, 1}, {64, 64}, {-26, -26});
    kit::Icon(padlock, "Icon", "lock", 64).SetRaycastTarget(false);
    row.lockIcon = &lock;
}

void BuildPanel(Node& root)
{
    ui::RectOf(root).Stretch();
    Node& panel = kit::Panel(root, "Frame", {0, 0});
    ui::RectOf(panel).Stretch(0, 0, 0, 0);
    auto& heading = kit::Label(panel, "Title", "Level-Up Rewards", kit::TextStyle::Header);
    ui::RectOf(heading.Node()).Place({0.5f, 1}, {900, 80}, {0, -24}, {0.5f, 1});
    auto& handler = root.Add<LevelUpPackageHandler>();
    handler.canvasParent = &root;
    handler.rewardContent = rowTemplate;

    auto& about = kit::Label(panel, "About", "A free reward at each level; the premium pass adds another.",
                             kit::TextStyle::Small);
    about.SetColor(theme::textMuted);
    ui::RectOf(about.Node()).Place({0.5f, 1}, {900, 60}, {0, -120});
    auto& buy = kit::PrimaryButton(panel, "BuyPremiumPassButton", "", {560, 110});
    ui::RectOf(buy.Node()).Place({0.5f, 1}, {560, 110}, {0, -195});
    if (Node* label = buy.Node().Find("Label"))
        handler.priceText = label->Get<ui::Text>();
    handler.priceText->SetText("Premium Pass: 500 Gems");
    handler.buyButton = &buy;
    // Starts hidden, so the price text set above is not on show when the panel is first built.
    buy.Node().SetActive(false);

    // The column names sit between the buy button and the rows, clear of both.
    Node& columns = panel.AddChild("Columns");
    // This strip is as wide as a row, and its labels use the same centres, 440 and 720, as the
    // reward buttons in BuildRow. Move a column in one place and it must move in the other.
    ui::RectOf(columns).Place({0.5f, 1}, {860, 44}, {0, -308});
    auto& free = kit::Label(columns, "FreeColumn", "Free", kit::TextStyle::Small);
    ui::RectOf(free.Node()).Place({0, 0.5f}, {270, 44}, {440, 0}, {0.5f, 0.5f});
    auto& premium = kit::Label(columns, "PremiumColumn", "Premium", kit::TextStyle::Small);
    premium.SetColor(theme::highlight);
    ui::RectOf(premium.Node()).Place({0, 0.5f}, {270, 44}, {720, 0}, {0.5f, 0.5f});

    Node& area = panel.AddChild("Steps");
    // The large inset keeps the list below the column names: their strip starts 308 down and is 44
    // high, so it ends at 352, just short of 356.
    ui::RectOf(area).Stretch(30, 30, 30, 356);
    Node& list = kit::ScrollList(area, "StepList", {900, 900}, theme::space::tight);
    // ScrollList returns the inner node that holds the rows; the outermost node of the scroll view
    // is two levels up. Stretching that one makes the list fill the area instead of keeping the
    // 900 by 900 passed in.
    ui::RectOf(*list.Parent()->Parent()).Stretch(0, 0, 0, 0);
    handler.contentParent = &list;
    Node& spinner = kit::Place(area, "Spinner", {0.5f, 0.5f}, {600, 100});
    auto& wait = kit::Label(spinner, "Wait", "Loading rewards...", kit::TextStyle::Body);
    wait.SetColor(theme::textMuted);
    handler.spinner = &spinner;
}

} // namespace

// The order of the two calls is free, because BuildPanel stores the row's name without creating a
// row. Both names must be registered before rows are made from them.
void RegisterLevelUpPassScenes()
{
    engine::RegisterTemplate(levelUpPassTemplate, BuildPanel);
    engine::RegisterTemplate(rowTemplate, BuildRow);
}

} // namespace scenes
