/*
 * Builds the challenge screens in code: list rows, prize icons, the rewards popup and the tabbed
 * panel, each by a function registered as a template under a name. The panel's builder
 * instantiates some of the others by name, so registration has to come first. A tab that turns on
 * either makes the tracker fetch its category or sends an event to the achievements state machine.
 * The views are handed pointers to the nodes they work on, while the callbacks hold engine::Ref
 * handles and test them before use.
 */
#include "scenes/live/challenge_scenes.h"

#include "engine/assets/content.h"
#include "engine/flow/state_machine.h"
#include "engine/flow/template_library.h"
#include "engine/render/textures.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/live/challenges/challenge_views.h"
#include "game/live/flow/flow_event_on_enable.h"
#include "game/shell/lobby_base_canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/live/live_flows.h"

namespace scenes::live {

namespace ui = engine::ui;
using engine::Node;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;
using namespace KTR::Challenges;

namespace {

constexpr const char* panelTemplate = "ChallengesPanel";
constexpr const char* rowTemplate = "ChallengeRow";
constexpr const char* achievementRowTemplate = "AchievementRow";
constexpr const char* prizeTemplate = "ChallengePrizeIcon";
constexpr const char* prizePool = "ChallengePrizePool";
constexpr const char* rewardsTemplate = "ChallengeRewardsPopup";
constexpr const char* achievementRowPool = "AchievementRowPool";
constexpr const char* achievementsFlow = "ChallengeAchievements";
// The event id of this screen's tabs and of its claim and Ok buttons; the back button uses the
// lobby's id instead.
constexpr const char* events = "challenges";
// Three slots of 120 with gaps of 16 take 392 units, which fits the 420 wide prize strip in
// FillRow.
constexpr int prizeSlots = 3;

// The anchor also serves as the pivot, so the position is measured from the parent's edge or
// corner to the same edge or corner of the label. With anchor {0, 1} and position {30, -18} the
// label's top left corner lies 30 in and 18 down. Labels ignore taps, so one over a button does
// not block it.
ui::Text& PlacedLabel(Node& parent, std::string name, kit::TextStyle style, glm::vec2 anchor, glm::vec2 size,
                      glm::vec2 position, HorizontalAlign align = HorizontalAlign::Left)
{
    auto& label = kit::Label(parent, std::move(name), "", style);
    ui::RectOf(label.Node()).Place(anchor, size, position, anchor);
    label.SetAlignment(align, VerticalAlign::Middle);
    label.SetRaycastTarget(false);
    return label;
}

/// A reward icon with its amount below; a tap on it tells what it is.
ChallengePrizeView& PrizeIcon(Node& parent, std::string name, glm::vec2 size)
{
    Node& slot = parent.AddChild(std::move(name));
    ui::RectOf(slot).Place({0.5f, 0.5f}, size);
    // The preferred size matters only where a layout places the slot; FillRow sets the position by
    // hand.
    kit::PreferSize(slot, size);
    auto& well = slot.Add<ui::Image>();
    well.SetColor(theme::well);
    auto& view = slot.Add<ChallengePrizeView>();
    Node& picture = slot.AddChild("Picture");
    // The picture is a square 24 narrower than the slot, hung 8 below its top edge: 96 x 96 in a
    // slot 120 wide.
    ui::RectOf(picture).Place({0.5f, 1}, {size.x - 24, size.x - 24}, {0, -8}, {0.5f, 1});
    view.image = &kit::Picture(picture, "art/icons/star");
    view.amountText =
        &PlacedLabel(slot, "Amount", kit::TextStyle::Small, {0.5f, 0}, {size.x, 40}, {0, 2}, HorizontalAlign::Center);
    view.amountText->SetShrinkToFit(true, theme::size::least);
    view.amountText->SetColor(theme::highlight);
    auto& detail = slot.Add<ChallengePrizeDetail>();
    view.prizeDetail = &detail;
    auto& tap = slot.Add<ui::Button>();
    // The well is both the slot's background and the button's target graphic, and the picture and
    // the amount let taps through to it.
    tap.targetGraphic = &well;
    tap.onClick.Add(&detail, &ChallengePrizeDetail::ShowDetail);
    return view;
}

/// What both row kinds share: the description, the bar and its count, three reward slots and the claim button.
/// `top` is where the description starts below the row's top edge.
void FillRow(Node& root, ChallengeStatisticView& row, glm::vec2 size, float top)
{
    // The canvas group sits on the root, above the body, so it covers everything in the row.
    row.canvasGroup = &root.Add<ui::CanvasGroup>();
    Node& body = kit::Panel(root, "Body", size);
    ui::RectOf(body).Stretch(0, 0, 0, 0);
    // Offsets from the top edge follow `top`, while the prizes hang from the bottom edge. With top
    // -18 in a row 280 high, the description spans 18 to 78 from the top, the bar 88 to 124 and
    // the count 84 to 128, and the prizes begin at 132.
    row.descriptionText = &PlacedLabel(body, "Description", kit::TextStyle::Body, {0, 1}, {560, 60}, {30, top});
    row.descriptionText->SetShrinkToFit(true, theme::size::least);
    Node& bar = kit::ProgressBar(body, "Progress", 0, theme::success, {360, 36});
    ui::RectOf(bar).Place({0, 1}, {360, 36}, {30, top - 70}, {0, 1});
    row.progressSlider = bar.Find("Fill");
    row.progressText = &PlacedLabel(body, "Count", kit::TextStyle::Small, {0, 1}, {200, 44}, {404, top - 66});
    Node& prizes = body.AddChild("Prizes");
    ui::RectOf(prizes).Place({0, 0}, {420, 130}, {30, 18}, {0, 0});
    for (int i = 0; i < prizeSlots; ++i) {
        auto& slot = PrizeIcon(prizes, "Prize" + std::to_string(i + 1), {120, 130});
        // Replaces the centred placement from PrizeIcon. The slots are anchored at the left and
        // placed by their centres, at 60, 196 and 332, a step of 136 for a width of 120.
        ui::RectOf(slot.Node()).Place({0, 0.5f}, {120, 130}, {60 + 136.0f * static_cast<float>(i), 0});
        row.prizeViews.emplace_back(&slot);
    }
    auto& claim = kit::PrimaryButton(body, "ClaimButton", "Claim", events, {220, 110});
    // Anchored at the right edge, the button spans 650 to 870 in a row 900 wide, clear of the
    // description, which ends at 590.
    ui::RectOf(claim.Node()).Place({1, 0.5f}, {220, 110}, {-30, 0}, {1, 0.5f});
    row.claimButton = &claim;
    if (Node* label = claim.Node().Find("Label"))
        row.claimButtonText = label->Get<ui::Text>();
}

void BuildChallengeRow(Node& root)
{
    constexpr glm::vec2 size{900, 280};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    FillRow(root, root.Add<ChallengeStatisticView>(), size, -18);
}

void BuildAchievementRow(Node& root)
{
    constexpr glm::vec2 size{900, 330};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    auto& row = root.Add<AchievementStatisticView>();
    // The row is 50 higher than a challenge row and its description starts 50 lower, so the gaps
    // down to the prizes stay the same and the title gets the space gained. Change the height and
    // `top` together.
    FillRow(root, row, size, -68);
    // FillRow has just added this child, so the pointer is used without a test; the call has to
    // stay above this line.
    Node* body = root.Find("Body");
    row.labelText = &PlacedLabel(*body, "Title", kit::TextStyle::Header, {0, 1}, {600, 60}, {30, -12});
    row.labelText->SetColor(theme::highlight);
}

void BuildPrizeIcon(Node& root)
{
    // The name has room for two lines ("Power-Up Chip S"), under the amount rather than over it.
    constexpr glm::vec2 size{200, 290};
    // Measured from the top, the picture spans 6 to 146, the amount 150 to 210 and the name 210 to
    // 290. Unlike the slots of a row, this icon gets no detail component and no button.
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    auto& view = root.Add<ChallengePrizeView>();
    Node& picture = root.AddChild("Picture");
    ui::RectOf(picture).Place({0.5f, 1}, {140, 140}, {0, -6}, {0.5f, 1});
    view.image = &kit::Picture(picture, "art/icons/star");
    view.amountText =
        &PlacedLabel(root, "Amount", kit::TextStyle::Header, {0.5f, 0}, {200, 60}, {0, 80}, HorizontalAlign::Center);
    view.amountText->SetColor(theme::highlight);
    view.itemLabel =
        &PlacedLabel(root, "Name", kit::TextStyle::Small, {0.5f, 0}, {200, 80}, {0, 0}, HorizontalAlign::Center);
    view.itemLabel->SetShrinkToFit(true, theme::size::least);
}

/// The popup of a claim's prizes; whoever shows it says what its button does.
void BuildChallengeRewardsPopup(Node& root)
{
    ui::RectOf(root).Stretch();
    Node& content = kit::Dialog(root, "ChallengeRewards", "Rewards", {920, 800});
    // The view goes two levels above the content column, on the node that is switched on and off
    // to show the dialog. This relies on how deep kit::Dialog nests its content, and both parents
    // must exist.
    auto& view = content.Parent()->Parent()->Add<ChallengeRewardsView>();
    view.challengePrizeViewTemplate = prizeTemplate;
    // The view knows the pool by name only; BuildChallengesPanel adds a pool under the same name.
    view.poolName = prizePool;
    auto& note = kit::Label(content, "Note", "You receive", kit::TextStyle::Body);
    kit::PreferSize(note.Node(), {760, 70});
    view.root = &kit::Row(content, "Prizes", theme::space::normal);
    kit::PreferSize(*view.root, {760, 300});
    view.button = &kit::PrimaryButton(content, "RewardsOkButton", "Ok", events, {320, 124});
}

/// The challenge lists' popup: its button closes it and shows the list again with the claim in it.
ChallengeRewardsView& RewardsPopup(Node& canvas, ChallengeTrackerView& tracker)
{
    // Needs the rewards template to be registered already, and its builder to have set the view's
    // button.
    Node& popup = engine::World::Current().Instantiate(rewardsTemplate, &canvas);
    auto& view = *popup.GetInChildren<ChallengeRewardsView>(true);
    // The view shows and hides its own dialog; the popup's root stays on.
    view.button->onClick.Add(&view, [rewards = engine::Ref<ChallengeRewardsView>(&view),
                                     list = engine::Ref<ChallengeTrackerView>(&tracker)] {
        if (rewards)
            rewards->Node().SetActive(false);
        if (list)
            list->FetchChallenges();
    });
    // Hidden only after the view has been found and its button wired.
    view.Node().SetActive(false);
    return view;
}

constexpr const char* tabBadgesFlow = "ChallengeTabBadges";

/// The dot in a tab's corner, hidden until its category holds a claimable challenge.
void TabBadge(Node& tab)
{
    // The dot's top right corner lies 10 inside the tab's corner, and the dot takes no taps, so
    // the tab can still be hit there.
    Node& dot = tab.AddChild("TabBadge");
    ui::RectOf(dot).Place({1, 1}, {34, 34}, {-10, -10}, {1, 1});
    auto& mark = dot.Add<ui::Image>();
    mark.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    mark.SetColor(theme::danger);
    mark.SetRaycastTarget(false);
    dot.SetActive(false);
}

Node& WaitingOverlay(Node& parent)
{
    Node& overlay = parent.AddChild("ChallengesLoading");
    ui::RectOf(overlay).Stretch();
    overlay.Add<ui::Image>().SetColor(theme::dim);
    auto& label = kit::Label(overlay, "Label", "Loading...", kit::TextStyle::Header);
    ui::RectOf(label.Node()).Place({0.5f, 0.5f}, {600, 100});
    // Starts hidden; the tracker receives the overlay and has charge of showing it.
    overlay.SetActive(false);
    return overlay;
}

// Puts a relay on the named tab that listens to its toggle, and returns null when the tab is
// missing or has no toggle, in which case callers wire nothing. Each call adds another relay, so
// call it once per tab.
ChallengeToggle* TabRelay(Node& tabs, const std::string& tabName)
{
    Node* tab = tabs.Find(tabName);
    auto* toggle = tab ? tab->Get<ui::Toggle>() : nullptr;
    if (toggle == nullptr)
        return nullptr;
    auto& relay = tab->Add<ChallengeToggle>();
    toggle->onValueChanged.Add(&relay, &ChallengeToggle::OnHandleToggle);
    return &relay;
}

/// A challenge tab puts the achievements away and fetches its category's list when it turns on.
void WireTab(Node& tabs, const std::string& tabName, ChallengeTrackerView& tracker,
             engine::flow::StateMachine& achievements, void (ChallengeTrackerView::*fetch)())
{
    // The event to hide the achievements goes out before the fetch. The category is a pointer to a
    // tracker method, which lets the three challenge tabs share this code.
    if (ChallengeToggle* relay = TabRelay(tabs, tabName))
        relay->OnTrue.Add(&tracker, [list = engine::Ref<ChallengeTrackerView>(&tracker),
                                     awards = engine::Ref<engine::flow::StateMachine>(&achievements), fetch] {
            if (awards)
                awards->SendEvent("HideAwards");
            if (list)
                ((*list).*fetch)();
        });
}

void BuildChallengesPanel(Node& root)
{
    ui::RectOf(root).Stretch();
    root.Add<ui::Image>().SetColor(theme::background);
    Node& column = kit::Column(root, "Column", theme::space::normal);
    ui::RectOf(column).Stretch(0, 40, 0, 40);

    Node& header = column.AddChild("Header");
    kit::PreferSize(header, {1000, 130});
    // Broadcasts under the lobby's event id, so it is heard by screens that accept that id, not by
    // listeners to "challenges".
    auto& back = kit::IconButton(header, "ReturnToLobbyButton", "back", LobbyBaseCanvas::events);
    ui::RectOf(back.Node()).Place({0, 0.5f}, {112, 112}, {90, 0});
    auto& title = kit::Label(header, "Title", "Challenges", kit::TextStyle::Title);
    ui::RectOf(title.Node()).Place({0.5f, 0.5f}, {640, 120});

    Node& tabs = kit::TabBar(column, "ChallengeTabs", {"Daily", "Weekly", "Monthly", "Awards"}, events);
    kit::PreferSize(tabs, {960, 110});

    auto& tracker = root.Add<ChallengeTrackerView>();
    tracker.challengeStatisticViewTemplate = rowTemplate;
    tracker.refreshOnEnable = true;

    // One row stands apart above the list. It is built from the achievement template, handed to
    // the tracker as the completion challenge and hidden at first.
    Node& first = engine::World::Current().Instantiate(achievementRowTemplate, &column);
    first.SetName("FirstChallenge");
    tracker.completionChallengeStatisticView = first.Get<AchievementStatisticView>();
    first.SetActive(false);

    // What the insets (80), header, tabs, first row and four spacings leave over: 1920 - 746 =
    // 1174 on the reference canvas. Below a canvas height of 1346 the floor of 600 applies. The
    // height is computed once, while the panel is built.
    const float listHeight = kit::CanvasSize().y - 80 - 130 - 110 - 330 - 4 * theme::space::normal;
    Node& list = kit::ScrollList(column, "ChallengeList", {960, std::max(listHeight, 600.0f)});
    tracker.contentRoot = &list;
    // The achievements have no first row of their own: their list takes its place too.
    Node& awards =
        kit::ScrollList(column, "AwardsList", {960, std::max(listHeight, 600.0f) + 330 + theme::space::normal});
    // ScrollList returns the inner content column, so the outer node is looked up by name; hiding
    // only the content would leave the empty well in the column.
    if (Node* awardsList = column.Find("AwardsList"))
        awardsList->SetActive(false);

    // The awards tab's fetch, rows, claims and rewards are its flow's.
    auto& achievements = root.Add<engine::flow::StateMachine>(LoadFlow(achievementsFlow));
    // The flow reaches its content column through this variable, held as a Ref.
    achievements.Variables().Set<engine::Ref<Node>>("list", &awards);
    WireTab(tabs, "DailyTab", tracker, achievements, &ChallengeTrackerView::FetchDailyChallenges);
    WireTab(tabs, "WeeklyTab", tracker, achievements, &ChallengeTrackerView::FetchWeeklyChallenges);
    WireTab(tabs, "MonthlyTab", tracker, achievements, &ChallengeTrackerView::FetchMonthlyChallenges);
    // This tab calls no tracker method; it only sends the event, and the flow does the rest.
    if (ChallengeToggle* relay = TabRelay(tabs, "AwardsTab"))
        relay->OnTrue.Add(&achievements, [awardsFlow = engine::Ref<engine::flow::StateMachine>(&achievements)] {
            if (awardsFlow)
                awardsFlow->SendEvent("ShowAwards");
        });

    Node& pools = root.AddChild("Pools");
    // Each pool has a node of its own, the row pool on a child of the prize pool's node.
    pools.Add<engine::Pool>(prizePool);
    pools.AddChild("Rows").Add<engine::Pool>(achievementRowPool);
    tracker.waitingOverlay = &WaitingOverlay(root);
    tracker.challengeRewardsView = &RewardsPopup(root, tracker);

    // Each tab marks a claimable challenge of its own; the marks follow every claim.
    for (std::string_view tab : {"DailyTab", "WeeklyTab", "MonthlyTab", "AwardsTab"})
        if (Node* node = tabs.Find(tab))
            TabBadge(*node);
    // This is the second state machine on the root, so a lookup by type would be ambiguous; the
    // refresh component is given its machine directly.
    auto& badges = root.Add<engine::flow::StateMachine>(LoadFlow(tabBadgesFlow));
    auto& refresh = root.Add<KTR::FlowdeckActions::FlowEventOnEnable>();
    refresh.machine = &badges;
    refresh.eventName = "Refresh";
}

} // namespace

void AddChallengesBadge(Node& button)
{
    Node& dot = button.AddChild("ChallengesBadge");
    ui::RectOf(dot).Place({1, 1}, {40, 40}, {-8, -8}, {1, 1});
    auto& mark = dot.Add<ui::Image>();
    mark.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    mark.SetColor(theme::danger);
    mark.SetRaycastTarget(false);
    dot.SetActive(false);
    // The component sits on the button, not on the dot, which starts inactive and is handed over
    // as the mark to show.
    button.Add<ChallengeBadge>().mark = &dot;
}

// Call this before a challenge panel is built: its builder instantiates the achievement row and
// the rewards popup by name, and the popup refers to the prize template by name too.
void RegisterChallengeTemplates()
{
    engine::RegisterTemplate(rowTemplate, BuildChallengeRow);
    engine::RegisterTemplate(achievementRowTemplate, BuildAchievementRow);
    engine::RegisterTemplate(prizeTemplate, BuildPrizeIcon);
    engine::RegisterTemplate(panelTemplate, BuildChallengesPanel);
    engine::RegisterTemplate(rewardsTemplate, BuildChallengeRewardsPopup);
    std::string error;
    engine::Localizer().AddSourceFile("challenges", "live/challenge_terms.json", error);
}

} // namespace scenes::live
