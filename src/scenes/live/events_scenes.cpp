/*
 * Builds the events tab, three of its event panels with their row templates, and the lobby's
 * banner carousel. The `events` table drives the tab and the carousel: a row's index is the number
 * given to ShowEventDetails, its place in templateParent and, for the rows with a banner, its
 * place in the carousel. The builders lay out nodes and hand pointers to the game components,
 * which fill in texts and states later. Panels refer to their rows by template name, so
 * RegisterEventsScenes has to run before a panel needs to create one.
 */
#include "scenes/live/events_scenes.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/core/animation/ui_transitionable.h"
#include "game/core/popups/message_tooltip_popup.h"
#include "game/core/ui/list_display.h"
#include "game/live/events/energy_mileage_event.h"
#include "game/live/events/events_screen.h"
#include "game/live/events/follow_social_event.h"
#include "game/live/events/inventory_boost_sensor.h"
#include "game/live/events/rewards_hub_popup.h"
#include "game/live/events/survey_panel.h"
#include "game/shell/main_menu_canvas.h"
#include "rules/reward_boosts.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/live/level_up_pass_scenes.h"
#include "scenes/live/lily_blessing_scenes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace scenes {

namespace {

namespace ui = engine::ui;
using Brelvik::Tavorin::Events::EnergyMileageEventElement;
using Brelvik::Tavorin::Events::EventsCarousel;
using Brelvik::Tavorin::Events::EventsScreen;
using Brelvik::Tavorin::Events::FollowSocialEvent;
using Brelvik::Tavorin::Events::Energy::EnergyMileageEvent;
namespace Survey = Brelvik::Tavorin::Events::Survey;
using engine::Node;

// Each of these names is used twice: RegisterEventsScenes ties it to a builder, and the events
// table or a component's layoutElementPrefab asks for it by the same string.
constexpr const char* mileagePanelTemplate = "EnergyMileageEventPanel";
constexpr const char* mileageElementTemplate = "EnergyMileageElement";
constexpr const char* followPanelTemplate = "FollowSocialEventPanel";
constexpr const char* surveyPanelTemplate = "SurveyPanel";
constexpr const char* surveyQuestionTemplate = "SurveyQuestionRow";
constexpr const char* surveyChoiceTemplate = "SurveyChoiceRow";

/// One running event: the panel the events screen shows, and its banner's look.
struct EventEntry {
    // Template name, copied into EventsScreen::templateParent in table order.
    const char* panel;
    // Node name of the selector's tab. With "Banner" appended it also names the carousel's banner.
    const char* tab;
    // Text of the selector's tab, kept short because it stays on one line in a tab 196 wide.
    const char* shortCaption;
    // Headline of the banner, read only for rows that have one. The panels' own titles are passed
    // to EventFrame separately, so a new wording here does not reach them.
    const char* caption;
    const char* line;
    const char* icon;
    /// Whether the carousel shows a banner for it; the banners come first, in the screen's order.
    bool banner;
};
// The row index is the event's number: mileage is 0 and the survey is 4. With the rows without a
// banner at the end, banner n is also event n. Such a row placed in the middle would shift every
// banner after it against the screen's numbering, so a new event with a banner goes above the
// survey.
constexpr std::array<EventEntry, 5> events{{
    {mileagePanelTemplate, "MileageEventButton", "Mileage", "Energy Mileage", "Spend energy together, claim milestones",
     "energy", true},
    {followPanelTemplate, "FollowEventButton", "Follow Us", "Follow Us", "A gift for every network you follow", "heart",
     true},
    {levelUpPassTemplate, "LevelPassEventButton", "Level Pass", "Level-Up Rewards", "A reward at every level you reach",
     "pass", true},
    {lilyBlessingTemplate, "BlessingEventButton", "Blessings", "Login Blessings", "A gift for each day you log in",
     "gem", true},
    // Once answered, the survey leaves the selector; it has no banner, so the carousel never offers it.
    {surveyPanelTemplate, "SurveyEventButton", "Survey", "Survey", "Tell us what you think", "star", false},
}};

/// The frame every event's panel shares: a panel over the display area with its title on top; returns the
/// column under the title.
Node& EventFrame(Node& root, const std::string& title)
{
    ui::RectOf(root).Stretch();
    Node& panel = kit::Panel(root, "Frame", {0, 0});
    ui::RectOf(panel).Stretch(0, 0, 0, 0);
    auto& heading = kit::Label(panel, "Title", title, kit::TextStyle::Header);
    ui::RectOf(heading.Node()).Place({0.5f, 1}, {900, 80}, {0, -24}, {0.5f, 1});
    Node& body = panel.AddChild("Body");
    // The title ends 104 below the panel's top, 24 of offset and 80 of height, so an inset of 120
    // leaves 16 between it and the body.
    ui::RectOf(body).Stretch(30, 30, 30, 120);
    return body;
}

void BuildMileageElement(Node& root)
{
    constexpr glm::vec2 size{860, 230};
    kit::PreferSize(root, size);
    // The size is given twice: the preferred size speaks to the list's layout group, the size
    // delta sets the rect itself.
    ui::RectOf(root).SetSizeDelta(size);
    auto& element = root.Add<EnergyMileageEventElement>();
    // The glow is 16 larger than the card in both directions and is added before it. The card then
    // covers its middle and only a rim of 8 shows on each side.
    Node& glow = kit::Panel(root, "Glow", size + glm::vec2{16, 16}, kit::PanelStyle::Header);
    glow.Get<ui::Image>()->SetColor(theme::highlight.WithAlpha(0.55f));
    glow.Get<ui::Image>()->SetRaycastTarget(false);
    element.glow = &glow;
    Node& card = kit::Panel(root, "Card", size, kit::PanelStyle::Well);
    Node& iconSpot = kit::Place(card, "Icon", {0, 0.5f}, {140, 140}, {100, 0});
    element.icon = &kit::Picture(iconSpot, "art/icons/crate_supply");
    auto& header = kit::Label(card, "Header", "", kit::TextStyle::Body);
    // Measured from the card's left edge, the text spans 180 to 600, which is 390 plus or minus
    // 210. The claim button spans 636 to 836 on a card 860 wide, so a wider text would run under
    // it.
    ui::RectOf(header.Node()).Place({0, 1}, {420, 90}, {390, -60}, {0.5f, 0.5f});
    element.header = &header;
    auto& description = kit::Label(card, "Description", "", kit::TextStyle::Small);
    description.SetColor(theme::textMuted);
    ui::RectOf(description.Node()).Place({0, 0}, {420, 100}, {390, 64}, {0.5f, 0.5f});
    element.description = &description;
    auto& claim = kit::PrimaryButton(card, "ClaimMilestoneButton", "Claim", {200, 110});
    ui::RectOf(claim.Node()).Place({1, 0.5f}, {200, 110}, {-124, 0}, {0.5f, 0.5f});
    element.button = &claim;
    // Added after the card's other parts, so once shown it dims the icon, the texts and the button
    // together.
    Node& overlay = kit::Panel(card, "ClaimedOverlay", size, kit::PanelStyle::Well);
    overlay.Get<ui::Image>()->SetColor({0.05f, 0.06f, 0.12f, 0.75f});
    // The word sits on the spent button, no wider than it, so the reward's text beside it stays readable.
    auto& claimed = kit::Label(overlay, "ClaimedLabel", "Claimed", kit::TextStyle::Button);
    claimed.SetColor(theme::success);
    ui::RectOf(claimed.Node()).Place({1, 0.5f}, {200, 110}, {-124, 0}, {0.5f, 0.5f});
    element.claimedOverlay = &overlay;
    // A row starts plain, with neither the claimed overlay nor the glow. The element holds both
    // pointers and decides which of them to show.
    overlay.SetActive(false);
    glow.SetActive(false);
}

void BuildMileagePanel(Node& root)
{
    Node& body = EventFrame(root, "Energy Mileage");
    // The component sits on the panel's root and reaches the parts through the pointers set below.
    // The texts left blank here are the ones it is given to fill.
    auto& event = root.Add<EnergyMileageEvent>();
    auto& about =
        kit::Label(body, "About", "Every player's spent energy counts towards the goal.", kit::TextStyle::Small);
    about.SetColor(theme::textMuted);
    ui::RectOf(about.Node()).Place({0.5f, 1}, {900, 60}, {0, -30});
    // The bar's fill shows the event's share of its goal through its fill amount.
    Node& bar = kit::ProgressBar(body, "Progress", 1, theme::success, {860, 50});
    ui::RectOf(bar).Place({0.5f, 1}, {860, 50}, {0, -110});
    // The fill is found by its node name inside the kit's bar. Should the kit rename it, the panel
    // still builds, but progressBar is never set here.
    if (Node* fill = bar.FindDeep("Fill"))
        if (auto* image = fill->Get<ui::Image>()) {
            image->SetType(ui::ImageType::Filled);
            image->SetFillMethod(ui::FillMethod::Horizontal);
            image->SetFillAmount(0);
            event.progressBar = image;
        }
    auto& progress = kit::Label(body, "ProgressLabel", "", kit::TextStyle::Body);
    ui::RectOf(progress.Node()).Place({0.5f, 1}, {400, 60}, {0, -175});
    Node& energy = kit::Place(body, "EnergyIcon", {0.5f, 1}, {56, 56}, {230, -205});
    kit::Icon(energy, "Icon", "energy", 56).SetRaycastTarget(false);
    event.progressLabel = &progress;
    auto& until = kit::Label(body, "EndsCaption", "Ends", kit::TextStyle::Small);
    until.SetColor(theme::textMuted);
    until.SetAlignment(engine::text::HorizontalAlign::Right, engine::text::VerticalAlign::Middle);
    // The two labels read as one line. This one spans -330 to -130 from the centre and is aligned
    // right; the date spans -115 to 385 and is aligned left. The words therefore meet across a gap
    // of 15, however long the date is.
    ui::RectOf(until.Node()).Place({0.5f, 1}, {200, 50}, {-230, -230}, {0.5f, 1});
    auto& ends = kit::Label(body, "ExpirationLabel", "", kit::TextStyle::Small);
    ends.SetColor(theme::textMuted);
    ends.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    ui::RectOf(ends.Node()).Place({0.5f, 1}, {500, 50}, {135, -230}, {0.5f, 1});
    event.expiration = &ends;
    Node& listArea = body.AddChild("Milestones");
    ui::RectOf(listArea).Stretch(0, 0, 0, 270);
    Node& list = kit::ScrollList(listArea, "MilestoneList", {900, 900}, theme::space::normal);
    // ScrollList returns the content node, and the scroll view's frame is two levels up.
    // Stretching that frame over the area replaces the 900 by 900 it was created with.
    ui::RectOf(*list.Parent()->Parent()).Stretch(0, 0, 0, 0);
    event.layout = list.Get<ui::VerticalLayoutGroup>();
    event.layoutElementPrefab = mileageElementTemplate;
    // A child of the root and not of the body, and added last, so it covers the title as well as
    // the list while a claim is under way. The zero size does not matter, since the rect is
    // stretched right after.
    Node& loading = kit::Place(root, "ClaimLoading", {0.5f, 0.5f}, {0, 0});
    ui::RectOf(loading).Stretch();
    loading.Add<ui::Image>().SetColor({0, 0, 0, 0.4f});
    auto& label = kit::Label(loading, "Wait", "Claiming...", kit::TextStyle::Header);
    ui::RectOf(label.Node()).Place({0.5f, 0.5f}, {600, 100});
    event.loadingIndicator = &loading;
    loading.SetActive(false);
}

// Names and pages are parallel arrays: entry i of both describes one network, and i is also its
// place in the follow component. Reorder or extend both together.
constexpr std::array<const char*, 4> networkNames{"Facebook", "Instagram", "Twitter", "Youtube"};
constexpr std::array<const char*, 4> networkPages{
    "https://www.facebook.com/tavoringame", "https://www.instagram.com/tavoringame", "https://twitter.com/tavoringame",
    "https://www.youtube.com/@tavoringame"};

void BuildFollowPanel(Node& root)
{
    Node& body = EventFrame(root, "Follow Us");
    auto& follow = root.Add<FollowSocialEvent>();
    auto& about = kit::Label(body, "About", "Follow Tavorin on a network for a gift of gems. Each network pays once.",
                             kit::TextStyle::Body);
    ui::RectOf(about.Node()).Place({0.5f, 1}, {860, 160}, {0, -90});
    Node& column = kit::Column(body, "Networks", theme::space::normal);
    // Four buttons of 140 use 560 of the column's 700 and leave 140 for the gaps. A fifth would
    // take all of it, so the column has to grow with the list.
    ui::RectOf(column).Place({0.5f, 1}, {700, 700}, {0, -290});
    for (std::size_t i = 0; i < networkNames.size(); ++i) {
        auto& button =
            kit::Button(column, std::string("Follow") + networkNames[i] + "Button",
                        std::string("Follow on ") + networkNames[i], kit::ButtonStyle::Secondary, {640, 140});
        kit::PreferSize(button.Node(), {640, 140});
        // No click handler is added here. The component receives the buttons in the same order as
        // the addresses, so buttons[i] and socialNetworkData[i] belong to one network.
        follow.buttons.emplace_back(&button);
        // The entry is written in place and not appended, so socialNetworkData must already hold a
        // slot for every network named above.
        follow.socialNetworkData[i].url = networkPages[i];
    }
}

// One answer of a question: a switch without a caption, whose text is filled through the
// SurveyChoice. The caption is found by its node name, and without that node `text` is not set
// here.
void BuildSurveyChoice(Node& root)
{
    kit::PreferSize(root, {760, 110});
    ui::RectOf(root).SetSizeDelta({760, 110});
    auto& choice = root.Add<Survey::SurveyChoice>();
    auto& toggle = kit::Switch(root, "AnswerToggle", "", false);
    choice.toggle = &toggle;
    if (Node* caption = toggle.Node().Find("Caption"))
        choice.text = caption->Get<ui::Text>();
}

// One question with its answers. The answers are not built here: SurveyElement gets the column's
// layout and the name of the choice template to make them from.
void BuildSurveyQuestion(Node& root)
{
    auto& element = root.Add<Survey::SurveyElement>();
    Node& column = kit::Column(root, "Choices", theme::space::tight);
    // Anchor and pivot both sit at the top, so the column grows downwards as answers are added and
    // the first one stays right under the question.
    ui::RectOf(column).SetAnchors({0.5f, 1}, {0.5f, 1});
    ui::RectOf(column).SetPivot({0.5f, 1});
    auto& group = column.Add<ui::ToggleGroup>();
    // Allowing the switch-off lets a question stand with no answer chosen.
    group.SetAllowSwitchOff(true);
    auto& question = kit::Label(root, "Question", "", kit::TextStyle::Body);
    ui::RectOf(question.Node()).Place({0.5f, 1}, {800, 80}, {0, -40});
    element.questionText = &question;
    ui::RectOf(column).SetAnchoredPosition({0, -90});
    element.layout = column.Get<ui::VerticalLayoutGroup>();
    element.layoutElementPrefab = surveyChoiceTemplate;
    // Three answers under the question; a question with more grows its rows past the card.
    kit::PreferSize(root, {820, 90 + 3 * 122});
    // This comes to 456: the answers start 90 down, and each of the three takes 122, its row of
    // 110 and 12 for the gap. Keep it equal to the preferred size set just above, and change both
    // if the choice row's height changes.
    ui::RectOf(root).SetSizeDelta({820, 90 + 3 * 122});
}

// Goes into surveyAnswer.surveyId, the id the panel's answers carry. A new set of questions under
// the old id could not be told apart from this one by it.
constexpr const char* surveyId = "first_impressions";

// Each entry is a question followed by its answers. The panel's introduction speaks of three
// questions and the question row is sized for three answers, so those two places change with this
// list.
Survey::SurveySet FirstImpressions()
{
    return {{{"How do you like the battles?", {"A lot", "They are fine", "Not much"}},
             {"What do you play most?", {"The campaign", "Dungeons", "Recruiting Angels"}},
             {"Would you tell a friend about Tavorin?", {"Yes", "Maybe", "No"}}}};
}

void BuildSurveyPanel(Node& root)
{
    Node& body = EventFrame(root, "Survey");
    // The fade works through this canvas group, so the group is added first and handed over before
    // Show is called at the end.
    auto& group = root.Add<ui::CanvasGroup>();
    auto& fade = root.Add<Brelvik::Tavorin::UiTransitionable>();
    fade.canvasGroup = &group;
    auto& about = kit::Label(body, "About", "Answer three questions; a thank-you gift goes to your inbox.",
                             kit::TextStyle::Small);
    about.SetColor(theme::textMuted);
    ui::RectOf(about.Node()).Place({0.5f, 1}, {900, 60}, {0, -30});
    Node& area = body.AddChild("Questions");
    // The insets keep 160 free at the bottom for the submit button and 80 at the top for the
    // introduction.
    ui::RectOf(area).Stretch(0, 160, 0, 80);
    Node& list = kit::ScrollList(area, "QuestionList", {900, 900}, theme::space::normal);
    ui::RectOf(*list.Parent()->Parent()).Stretch(0, 0, 0, 0);
    auto& panel = root.Add<Survey::SurveyPanel>();
    panel.layout = list.Get<ui::VerticalLayoutGroup>();
    panel.layoutElementPrefab = surveyQuestionTemplate;
    panel.content = &list;
    panel.uiTransitionable = &fade;
    panel.surveyAnswer.surveyId = surveyId;
    panel.testSet = FirstImpressions();
    // Under the questions, clear of the list's frame.
    auto& submit = kit::PrimaryButton(body, "SubmitSurveyButton", "Submit", {440, 120});
    ui::RectOf(submit.Node()).Place({0.5f, 0}, {440, 120}, {0, 20});
    // The handler holds a weak reference, so a press that arrives after the panel is gone does
    // nothing.
    submit.onClick.Add(&panel, [self = engine::Ref<Survey::SurveyPanel>(&panel)] {
        if (self)
            self->Submit();
    });
    // Covers the whole panel, title included, and is hidden until the survey panel shows it
    // through loadingIndicator.
    Node& loading = kit::Place(root, "SurveyLoading", {0.5f, 0.5f}, {0, 0});
    ui::RectOf(loading).Stretch();
    loading.Add<ui::Image>().SetColor({0, 0, 0, 0.4f});
    panel.loadingIndicator = &loading;
    loading.SetActive(false);
    // Shown last, once the questions, the button and the loading cover are all in place and wired.
    fade.Show();
}

/// The selector row of the events screen: one tab per event.
void BuildSelector(Node& root, EventsScreen& screen)
{
    // Five tabs of 196 take 980 of the row's 1040 and leave 60 for the four gaps. A sixth would
    // need 1176, so adding an event means narrower tabs or another layout.
    Node& row = kit::Row(root, "EventSelector", theme::space::tight);
    ui::RectOf(row).Place({0.5f, 1}, {1040, 130}, {0, -310}, {0.5f, 1});
    // Each tab's handler keeps its own copy of this weak reference, so a tap after the screen is
    // gone is ignored.
    const engine::Ref<EventsScreen> owner(&screen);
    for (std::size_t i = 0; i < events.size(); ++i) {
        auto& tab = kit::Button(row, events[i].tab, events[i].shortCaption, kit::ButtonStyle::Secondary, {196, 120});
        kit::PreferSize(tab.Node(), {196, 120});
        // The captions keep one line and the tab's whole width.
        if (Node* label = tab.Node().Find("Label")) {
            ui::RectOf(*label).Stretch(6, 6, 6, 6);
            label->Require<ui::Text>().SetFontSize(theme::size::small);
            label->Require<ui::Text>().SetWrap(false);
        }
        // The index is captured by value and is the row in `events`, which equals the panel's
        // place in templateParent because both follow the table's order.
        tab.onClick.Add(&tab, [owner, i] {
            if (owner)
                owner->ShowEventDetails(static_cast<int>(i));
        });
        // The string_view makes this compare the characters and not the two pointers. The
        // SurveyButton goes on the row and only targets the tab, so hiding the tab does not switch
        // off the component that watches over it.
        if (events[i].panel == std::string_view(surveyPanelTemplate))
            row.Add<Survey::SurveyButton>().target = &tab.Node();
    }
}

/// The boosts of the running event and of owned boost items, as badges under the selector.
void BuildBoostBadges(Node& root)
{
    Node& row = kit::Row(root, "BoostBadges", theme::space::normal);
    // The selector ends 440 below the top, 310 plus its height of 130, so the badges start 15
    // under it. They end at 525, another 15 above the event details, whose top inset is 540.
    // Moving one of the three rows means moving the others.
    ui::RectOf(row).Place({0.5f, 1}, {1040, 70}, {0, -455}, {0.5f, 1});
    auto& sensor = row.Add<Brelvik::Tavorin::InventoryBoostSensor>();
    kit::PreferSize(row, {1040, 70});
    // Read only after PreferSize, which gives the row the layout element that the sensor keeps.
    sensor.layoutElement = row.Get<ui::LayoutElement>();
    struct Badge {
        const char* name;
        const char* caption;
        const char* tooltip;
        const char* param;
    };
    // The order is fixed by the code below: badge i becomes the target of boostEffects[i], and the
    // item lists are then assigned to 0 and 1 by number. Swapping these two rows alone would tie
    // each badge to the other boost's items.
    constexpr std::array<Badge, 2> badges{{
        {"RuridozoBoostBadge", "Rerozode Boost", "Rerozode rewards +{0}%", "Ruridozo"},
        {"XpBoostBadge", "XP Boost", "Experience rewards +{0}%", "Exp"},
    }};
    for (std::size_t i = 0; i < badges.size(); ++i) {
        Node& badge = kit::Panel(row, badges[i].name, {330, 70}, kit::PanelStyle::Header);
        kit::PreferSize(badge, {330, 70});
        auto& label = kit::Label(badge, "Label", badges[i].caption, kit::TextStyle::Small);
        label.SetColor(theme::textDark);
        label.SetRaycastTarget(false);
        auto& tip = badge.Add<MessageTooltipButton>();
        // The text is passed on with its {0} still in place, as a format for the boost's
        // percentage.
        tip.displayFormat = badges[i].tooltip;
        sensor.boostEffects[i].target = &badge;
    }
    // The items are the ones the backend's grants look for.
    sensor.boostEffects[0].itemIds.assign(tavorin::rules::ruridozoBoostItems.begin(),
                                          tavorin::rules::ruridozoBoostItems.end());
    sensor.boostEffects[1].itemIds.assign(tavorin::rules::experienceBoostItems.begin(),
                                          tavorin::rules::experienceBoostItems.end());
}

// The component is added before the selector, whose tabs refer to it. The details area serves two
// purposes: panels are displayed in it, and its fade is the screen's detailsScreen.
void BuildEventsTabRoot(Node& root)
{
    ui::RectOf(root).Stretch();
    kit::Backdrop(root, "art/backgrounds/menu").SetRaycastTarget(false);
    auto& title = kit::Label(root, "Title", "Events", kit::TextStyle::Title);
    ui::RectOf(title.Node()).Place({0.5f, 1}, {600, 110}, {-180, -180}, {0.5f, 1});
    auto& hub = kit::PrimaryButton(root, "FreeSuppliesButton", "Free Supplies", {340, 110});
    ui::RectOf(hub.Node()).Place({1, 1}, {340, 110}, {-200, -235}, {0.5f, 0.5f});
    hub.onClick.Add(&hub, [] { Brelvik::Tavorin::RewardsHub::RewardsHubPopup::Open(); });

    Node& details = root.AddChild("EventDetails");
    // The insets leave 540 at the top for the title, the selector and the badges, and 230 at the
    // bottom.
    ui::RectOf(details).Stretch(30, 230, 30, 540);
    auto& group = details.Add<ui::CanvasGroup>();
    auto& fade = details.Add<Brelvik::Tavorin::UiTransitionable>();
    fade.canvasGroup = &group;
    auto& screen = root.Add<EventsScreen>();
    // Every event is listed, with or without a banner, since the selector's tabs use the table's
    // full index.
    for (const auto& entry : events)
        screen.templateParent.emplace_back(entry.panel);
    screen.displayTarget = &details;
    screen.detailsScreen = &fade;
    BuildSelector(root, screen);
    BuildBoostBadges(root);
    // With no banner chosen the screen opens on the first event.
    if (EventsScreen::InitEventId() < 0)
        EventsScreen::SetInitEventId(0);
}

} // namespace

// The viewport is exactly one banner in size and clips a strip on which the banners lie side by
// side. EventsCarousel gets both rects, so moving the strip sideways brings another banner into
// view.
void BuildEventsCarousel(Node& parent)
{
    // Under the header, between the lobby's left buttons and the side menu.
    constexpr glm::vec2 bannerSize{600, 190};
    Node& viewport = kit::Place(parent, "EventsCarousel", {0.5f, 1}, bannerSize, {-10, -390});
    viewport.Add<ui::RectMask>();
    Node& strip = viewport.AddChild("Banners");
    auto& stripRect = ui::RectOf(strip);
    // The strip hangs from the viewport's left edge and takes its full height. With the pivot on
    // the left as well, x is 0 for the first banner, -600 for the second and -1200 for the third.
    stripRect.SetAnchors({0, 0}, {0, 1});
    stripRect.SetPivot({0, 0.5f});
    // Counts the rows whose `banner` is true. Four of the five have one, which makes the strip
    // 2400 wide.
    const auto banners = std::ranges::count_if(events, &EventEntry::banner);
    stripRect.SetSizeDelta({bannerSize.x * static_cast<float>(banners), 0});
    stripRect.SetAnchoredPosition({0, 0});
    auto& layout = strip.Add<ui::HorizontalLayoutGroup>();
    // The layout only places the banners and leaves their size alone. With no spacing either, each
    // step along the strip is exactly one viewport width; any gap would make later banners drift
    // out of line.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetSpacing(0);
    for (const auto& entry : events) {
        if (!entry.banner)
            continue;
        auto& banner = kit::Button(strip, std::string(entry.tab) + "Banner", "", kit::ButtonStyle::Plain, bannerSize);
        kit::PreferSize(banner.Node(), bannerSize);
        Node& icon = kit::Place(banner.Node(), "Icon", {0, 0.5f}, {120, 120}, {90, 0});
        kit::Icon(icon, "Picture", entry.icon, 120).SetRaycastTarget(false);
        if (Node* label = banner.Node().Find("Label")) {
            // The caption spans 170 to 580 of the banner's 600, clear of the icon, which ends at
            // 150. The button was created without a text, so the wording, size and alignment are
            // set here.
            ui::RectOf(*label).Place({0, 1}, {410, 64}, {375, -52}, {0.5f, 0.5f});
            auto& caption = label->Require<ui::Text>();
            caption.SetText(entry.caption);
            caption.SetFontSize(theme::size::header);
            caption.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
        }
        auto& line = kit::Label(banner.Node(), "Line", entry.line, kit::TextStyle::Small);
        line.SetColor(theme::textMuted);
        // The line and the icon let taps through, so the whole banner acts as one button.
        line.SetRaycastTarget(false);
        line.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Top);
        ui::RectOf(line.Node()).Place({0, 0}, {410, 90}, {375, 64}, {0.5f, 0.5f});
        // The banner's own tap also takes the menu to the events screen, which opens on its event.
        banner.onClick.Add(&banner, [] {
            // Without a main menu there is nothing to switch, and the tap ends here.
            if (MainMenuCanvas* menu = MainMenuCanvas::Instance())
                menu->OnNamedButtonClick("EventsButton");
        });
    }
    auto& carousel = viewport.Add<EventsCarousel>();
    carousel.content = &stripRect;
    carousel.viewport = &ui::RectOf(viewport);
}

void RegisterEventsScenes()
{
    // The level pass and blessing panels named in `events` are not registered here. Their names
    // come from their own headers, and their registration must have run too before the events
    // screen can show them.
    engine::RegisterTemplate(eventsTabTemplate, BuildEventsTabRoot);
    engine::RegisterTemplate(mileagePanelTemplate, BuildMileagePanel);
    engine::RegisterTemplate(mileageElementTemplate, BuildMileageElement);
    engine::RegisterTemplate(followPanelTemplate, BuildFollowPanel);
    engine::RegisterTemplate(surveyPanelTemplate, BuildSurveyPanel);
    engine::RegisterTemplate(surveyQuestionTemplate, BuildSurveyQuestion);
    engine::RegisterTemplate(surveyChoiceTemplate, BuildSurveyChoice);
}

} // namespace scenes
