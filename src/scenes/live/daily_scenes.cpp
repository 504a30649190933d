#include "scenes/live/daily_scenes.h"

#include "engine/flow/state_machine.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/animation/animation_phase_set.h"
#include "game/core/animation/generic_animator.h"
#include "game/core/animation/play_on_enable.h"
#include "game/core/animation/ui_animation_transforms.h"
#include "game/live/challenges/challenge_views.h"
#include "game/live/daily/daily_reward_canvas.h"
#include "game/live/daily/daily_reward_object.h"
#include "game/live/daily/daily_reward_tracker.h"
#include "game/live/daily/welcome_gift_popup.h"
#include "game/tutorials/actions/general_actions.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/live/live_flows.h"
#include "scenes/social/back_key.h"

namespace scenes::live {

namespace ui = engine::ui;
using engine::Node;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;

namespace {

constexpr const char* cellTemplate = "DailyRewardCell";
constexpr const char* giftRewardsTemplate = "WelcomeGiftRewards";
constexpr const char* giftPrizeTemplate = "WelcomeGiftPrize";
constexpr glm::vec2 giftPrizeSize{190, 210};
constexpr const char* giftPrizePool = "WelcomeGiftPrizePool";
constexpr const char* flowName = "DailyRewards";
constexpr const char* events = "daily";
constexpr int calendarOrder = 75;
// The day's login gift comes over every screen of the menu; its boxes and the welcome gift come over it.
constexpr int loginGiftOrder = 80;
constexpr glm::vec2 cellSize{190, 230};
constexpr glm::vec2 smallCellSize{126, 160};

// The calendars' flow hears these from the lobby's entry and from its own close button.
constexpr const char* openEvent = "OpenDailyRewards";
constexpr const char* closeEvent = "CloseDailyRewards";

/// Tells the state machines `eventName` each time `button` is pressed.
void BroadcastOnClick(ui::Button& button, const char* eventName)
{
    auto& broadcaster = button.Node().Add<KTR::FlowdeckActions::FlowdeckEventBroadcaster>();
    broadcaster.eventName = eventName;
    button.onClick.Add(&broadcaster, static_cast<void (KTR::FlowdeckActions::FlowdeckEventBroadcaster::*)()>(
                                         &KTR::FlowdeckActions::FlowdeckEventBroadcaster::BroadcastEvent));
}

/// A child spread over a share of its parent, so the cell reads at every size its grid gives it.
Node& Share(Node& parent, std::string name, glm::vec2 min, glm::vec2 max)
{
    Node& node = parent.AddChild(std::move(name));
    auto& rect = ui::RectOf(node);
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return node;
}

ui::Text& CellLabel(Node& parent, std::string name, glm::vec2 min, glm::vec2 max)
{
    Node& spot = Share(parent, std::move(name), min, max);
    auto& label = kit::Label(spot, "Label", "", kit::TextStyle::Small);
    ui::RectOf(label.Node()).Stretch();
    label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    label.SetShrinkToFit(true, theme::size::least);
    label.SetRaycastTarget(false);
    return label;
}

/// Today's gift tilts, swings the other way and settles each time the day's frame shows, to ask for the tap.
/// The swings live on the cell, so a frame that hides mid-swing still lets the picture settle upright.
void TodayWobble(Node& cell, Node& frame, Node& picture)
{
    struct Swing {
        const char* name;
        float delay;
        float from, to, seconds;
    };
    constexpr Swing swings[] = {
        {"Tilt", 0.35f, 0, -16, 0.15f}, {"Swing", 0, -16, 12, 0.25f}, {"Settle", 0, 12, 0, 0.18f}};
    Node& phases = cell.AddChild("Wobble");
    auto& wobble = phases.Add<GenericAnimationPhaseSet>();
    for (const Swing& swing : swings) {
        auto& turn = phases.AddChild(swing.name).Add<UIAnimation_Rotate>();
        turn._baseTransform = &picture;
        turn._startEuler = {0, 0, swing.from};
        turn._endEuler = {0, 0, swing.to};
        turn._animDuration = swing.seconds;
        AddAnimationPhase(wobble._animationPhases, swing.name, swing.delay, turn);
    }
    auto& player = phases.Add<UIAnimator>();
    player._animations.emplace_back(&wobble);
    frame.Add<PlayOnEnable>().animator = &player;
}

/// One day: "Day N" over the item's picture, its amount below; a frame marks today and a tick a claimed day.
/// Its parts take shares of the cell, so the 28-day calendar uses the same template in smaller cells.
void BuildDailyRewardCell(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, cellSize);
    auto& cell = root.Add<DailyRewardObject>();
    auto& back = root.Add<ui::Image>();
    back.SetColor(theme::panel);
    auto& button = root.Add<ui::Button>();
    button.targetGraphic = &back;
    cell.button = &button;

    Node& current = root.AddChild("CurrentDay");
    ui::RectOf(current).Stretch(-6, -6, -6, -6);
    current.Add<ui::Image>().SetColor(theme::highlight.WithAlpha(0.45f));
    current.Get<ui::Image>()->SetRaycastTarget(false);
    cell.currentObject = &current;

    Node& picture = Share(root, "Picture", {0.18f, 0.24f}, {0.82f, 0.76f});
    cell.displayImage = &kit::Picture(picture, "art/icons/star");
    TodayWobble(root, current, picture);
    // A claimed day is dimmed under its texts, which stay readable.
    Node& claimed = root.AddChild("Claimed");
    ui::RectOf(claimed).Stretch();
    claimed.Add<ui::Image>().SetColor(theme::dim.WithAlpha(0.5f));
    claimed.Get<ui::Image>()->SetRaycastTarget(false);
    Node& tick = Share(claimed, "Tick", {0.6f, 0.25f}, {0.95f, 0.55f});
    kit::Picture(tick, "art/icons/check");
    cell.claimedObject = &claimed;

    cell.dayLabel = &CellLabel(root, "Day", {0, 0.78f}, {1, 1});
    cell.displayLabel = &CellLabel(root, "Amount", {0, 0}, {1, 0.24f});
    cell.displayLabel->SetColor(theme::highlight);
}

DailyRewardManager& Calendar(Node& parent, std::string name, glm::vec2 cell, int columns, glm::vec2 size)
{
    Node& panel = parent.AddChild(std::move(name));
    ui::RectOf(panel).Place({0.5f, 1}, size, {0, 0}, {0.5f, 1});
    auto& manager = panel.Add<DailyRewardManager>();
    manager.dailyRewardObjectPref = cellTemplate;
    auto& caption = kit::Label(panel, "Caption", "", kit::TextStyle::Body);
    ui::RectOf(caption.Node()).Place({0.5f, 1}, {size.x, 60}, {0, 0}, {0.5f, 1});
    caption.SetColor(theme::textMuted);
    manager.tabLabels.emplace_back(&caption);
    Node& grid = panel.AddChild("Days");
    ui::RectOf(grid).Place({0.5f, 1}, {size.x, size.y - 70}, {0, -70}, {0.5f, 1});
    auto& layout = grid.Add<ui::GridLayoutGroup>();
    layout.SetCellSize(cell);
    layout.SetSpacing({12, 12});
    layout.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(columns);
    layout.SetChildAlignment(ui::Alignment::UpperCenter);
    manager.dailyRewardObjectParent = &grid;
    auto& empty = kit::Label(panel, "NoRewards", "No login rewards right now.", kit::TextStyle::Body);
    ui::RectOf(empty.Node()).Place({0.5f, 0.5f}, {size.x, 100});
    manager.emptyReward = &empty.Node();
    empty.Node().SetActive(false);
    return manager;
}

/// The welcome gift: the gift's picture, what it held once open, and the proceed button.
void BuildWelcomeGift(Node& root)
{
    ui::RectOf(root).Stretch();
    root.Add<ui::Image>().SetColor(theme::dim);
    auto& popup = root.Add<WelcomeToDiriPopup>();
    Node& content = kit::Dialog(root, "WelcomeGift", "Welcome Gift", {900, 1120});
    // The dialog's own dim is a second layer over the popup's; one is enough.
    content.Parent()->Parent()->Get<ui::Image>()->SetColor(engine::Color::Clear());
    Node& picture = content.AddChild("Picture");
    kit::PreferSize(picture, {260, 260});
    kit::Picture(picture, "art/icons/gift");
    auto& greeting = kit::Label(content, "Greeting", "Welcome, commander! A gift to start your journey.");
    greeting.SetWrap(true);
    kit::PreferSize(greeting.Node(), {760, 120});
    auto& note = kit::Label(content, "Note", "", kit::TextStyle::Body);
    kit::PreferSize(note.Node(), {760, 60});
    popup.noteText = &note;
    auto& contents = kit::Label(content, "Contents", "", kit::TextStyle::Body);
    contents.SetWrap(true);
    contents.SetColor(theme::highlight);
    kit::PreferSize(contents.Node(), {760, 260});
    popup.contentsText = &contents;
    auto& proceed = kit::PrimaryButton(content, "ProceedButton", "Proceed", "welcome", {360, 124});
    popup.proceedButton = &proceed;
    popup.claimButton = &proceed;
    // The back key leaves the gift as proceed does, before it would ask to leave the game.
    social::ClickOnBack(root, proceed);
}

/// One prize of the welcome gift: its picture, the amount and the name under it.
void BuildWelcomeGiftPrize(Node& root)
{
    constexpr glm::vec2 size{giftPrizeSize};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    auto& view = root.Add<KTR::Challenges::ChallengePrizeView>();
    Node& picture = root.AddChild("Picture");
    ui::RectOf(picture).Place({0.5f, 1}, {116, 116}, {0, -4}, {0.5f, 1});
    view.image = &kit::Picture(picture, "art/icons/star");
    Node& amount = Share(root, "Amount", {0, 0.3f}, {1, 0.45f});
    view.amountText = &kit::Label(amount, "Label", "", kit::TextStyle::Header);
    ui::RectOf(view.amountText->Node()).Stretch();
    view.amountText->SetShrinkToFit(true, theme::size::least);
    view.amountText->SetColor(theme::highlight);
    view.itemLabel = &CellLabel(root, "Name", {0, 0}, {1, 0.3f});
    view.itemLabel->SetWrap(true);
}

/// What the welcome gift held once it is open, one icon a prize; its button closes it.
void BuildWelcomeGiftRewards(Node& root)
{
    ui::RectOf(root).Stretch();
    Node& content = kit::Dialog(root, "WelcomeGift", "Welcome Gift", {980, 1160});
    auto& view = content.Parent()->Parent()->Add<KTR::Challenges::ChallengeRewardsView>();
    view.challengePrizeViewTemplate = giftPrizeTemplate;
    view.poolName = giftPrizePool;
    Node& picture = content.AddChild("Picture");
    kit::PreferSize(picture, {170, 170});
    kit::Picture(picture, "art/icons/gift");
    auto& greeting = kit::Label(content, "Greeting", "Welcome, commander! A gift to start your journey.");
    greeting.SetWrap(true);
    kit::PreferSize(greeting.Node(), {760, 120});
    auto& note = kit::Label(content, "Note", "You receive:", kit::TextStyle::Body);
    kit::PreferSize(note.Node(), {760, 60});
    // Four prizes a row, in two rows at the most.
    Node& prizes = content.AddChild("Prizes");
    kit::PreferSize(prizes, {900, 2 * giftPrizeSize.y + 12});
    auto& grid = prizes.Add<ui::GridLayoutGroup>();
    grid.SetCellSize(giftPrizeSize);
    grid.SetSpacing({12, 12});
    grid.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(4);
    grid.SetChildAlignment(ui::Alignment::UpperCenter);
    view.root = &prizes;
    auto& proceed = kit::PrimaryButton(content, "ProceedButton", "Proceed", "welcome", {360, 124});
    view.button = &proceed;
    social::CloseOnBack(root, [button = engine::Ref<ui::Button>(&proceed)] {
        if (button)
            button->onClick.Raise();
    });
}

} // namespace

void RegisterDailyTemplates()
{
    engine::RegisterTemplate(cellTemplate, BuildDailyRewardCell);
    engine::RegisterTemplate(giftRewardsTemplate, BuildWelcomeGiftRewards);
    engine::RegisterTemplate(giftPrizeTemplate, BuildWelcomeGiftPrize);
    engine::RegisterTemplate(WelcomeToDiriPopup::templateName, BuildWelcomeGift);
}

namespace {

/// The calendars' dialog, shared by the lobby's calendar and the day's login gift.
struct CalendarDialog {
    Node* content = nullptr;
    /// The dialog under the container, the part that grows in when the screen shows.
    Node* dialog = nullptr;
    DailyRewardManager* week = nullptr;
    DailyRewardManager* month = nullptr;
    ui::Toggle* day7Tab = nullptr;
    ui::Toggle* day28Tab = nullptr;
};

/// Builds the dim, the dialog with its two tabs and a calendar under each; the tabs switch the calendars shown.
CalendarDialog BuildCalendarDialog(Node& container, engine::Component& owner, std::string_view tabEvents)
{
    CalendarDialog parts;
    container.Add<ui::Image>().SetColor(theme::dim);
    const float scale = kit::PanelScale();
    Node& content = kit::Dialog(container, "Calendars", "Daily Rewards", {980, 1500});
    parts.content = &content;
    parts.dialog = content.Parent()->Parent();
    content.Parent()->SetLocalScale({scale, scale, 1});
    parts.dialog->Get<ui::Image>()->SetColor(engine::Color::Clear());

    Node& tabs = kit::TabBar(content, "CalendarTabs", {"7 Days", "28 Days"}, tabEvents);
    kit::PreferSize(tabs, {860, 110});
    Node& pages = content.AddChild("Pages");
    kit::PreferSize(pages, {860, 1000});
    parts.week = &Calendar(pages, "Week", cellSize, 4, {860, 1000});
    parts.month = &Calendar(pages, "Month", smallCellSize, 6, {860, 1000});
    parts.month->Node().SetActive(false);
    auto tab = [&tabs](const char* name) {
        Node* node = tabs.Find(name);
        return node ? node->Get<ui::Toggle>() : nullptr;
    };
    parts.day7Tab = tab("7 DaysTab");
    parts.day28Tab = tab("28 DaysTab");
    if (parts.day7Tab)
        parts.day7Tab->onValueChanged.Add(&owner, [week = engine::Ref<DailyRewardManager>(parts.week),
                                                   month = engine::Ref<DailyRewardManager>(parts.month)](bool on) {
            if (week)
                week->Node().SetActive(on);
            if (month)
                month->Node().SetActive(!on);
        });
    return parts;
}

} // namespace

void AddDailyRewardScreen(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "DailyRewardCanvas", calendarOrder);
    // The screen's node stays on so its flow runs; the flow shows and hides the container.
    Node& screen = canvas.AddChild("DailyRewardScreen");
    ui::RectOf(screen).Stretch();
    auto& calendars = screen.Add<DailyRewardTracker>();

    Node& container = screen.AddChild("Container");
    ui::RectOf(container).Stretch();
    const CalendarDialog parts = BuildCalendarDialog(container, calendars, events);
    calendars.oneWeekReward = parts.week;
    calendars.oneMonthReward = parts.month;
    calendars.day7Tab = parts.day7Tab;
    calendars.day28Tab = parts.day28Tab;

    screen.AddChild("Pools").Add<engine::Pool>(giftPrizePool);
    auto& flow = screen.Add<engine::flow::StateMachine>(LoadFlow(flowName));
    if (flow.Machine())
        flow.Variables().Set<engine::Ref<engine::Node>>("tracker", &screen);
    auto& back = kit::PrimaryButton(*parts.content, "BackButton", "Close", events, {360, 124});
    BroadcastOnClick(back, closeEvent);
    social::ClickOnBack(container, back);
    container.SetActive(false);
}

void AddDailyLoginGift(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "DailyLoginGiftCanvas", loginGiftOrder);
    Node& screen = canvas.AddChild("DailyLoginGift");
    ui::RectOf(screen).Stretch();
    auto& gift = screen.Add<DailyRewardCanvas>();
    gift.listenEventIDList = {std::string(DailyRewardCanvas::events)};

    Node& container = screen.AddChild("Container");
    ui::RectOf(container).Stretch();
    const CalendarDialog parts = BuildCalendarDialog(container, gift, DailyRewardCanvas::events);
    gift.oneWeekReward = parts.week;
    gift.oneMonthReward = parts.month;
    gift.day7Tab = parts.day7Tab;
    gift.day28Tab = parts.day28Tab;
    gift.container = &container;
    gift.popup = parts.dialog;
    auto& back = kit::PrimaryButton(*parts.content, "BackButton", "Close", DailyRewardCanvas::events, {360, 124});
    social::ClickOnBack(container, back);
    container.SetActive(false);
}

void WireDailyRewardEntry(Node& entry)
{
    if (auto* button = entry.Get<ui::Button>())
        BroadcastOnClick(*button, openEvent);
}

} // namespace scenes::live
