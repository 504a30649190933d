/*
 * Builds the login blessings panel, the card of one package and the button of one day, and
 * registers each as a template. They nest by name: the panel hands LilysBlessingHandler the card
 * template and a list node, and each card hands its LilysItemInfo the day template and a sideways
 * strip. No builder creates the level below it. Each one only stores, in the component on its
 * root, pointers to the nodes that component works with.
 */
#include "scenes/live/lily_blessing_scenes.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/live/packages/lily_blessing.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <array>

namespace scenes {

namespace {

namespace ui = engine::ui;
using engine::Node;
using Feature::LilyBlessing::LilysBlessingHandler;
using Feature::LilyBlessing::LilysButtonRewardInfo;
using Feature::LilyBlessing::LilysItemInfo;

constexpr const char* cardTemplate = "LilyPackageCard";
constexpr const char* dayTemplate = "LilyDayButton";
constexpr glm::vec2 cardSize{860, 420};
// The strip of days shows a week of whole days; a longer blessing scrolls on from there.
constexpr float stripWidth = 820;
constexpr float stripPadding = 8;
constexpr int daysInView = 7;
// Width of one day so that seven fit the strip: 820 less 16 of padding and six gaps, divided by
// seven. The cast drops the fraction, so rounding can't push the seventh day past the edge; with
// gaps of 12, for example, 732 / 7 gives 104.
constexpr glm::vec2 daySize{static_cast<float>(static_cast<int>(
                                (stripWidth - 2 * stripPadding - (daysInView - 1) * theme::space::tight) / daysInView)),
                            160};

// The size is given twice, as the preferred size for layout and as the rect's own size. The strip
// in BuildCard doesn't size its children, so there the rect's own size is the one that counts.
void BuildDay(Node& root)
{
    kit::PreferSize(root, daySize);
    ui::RectOf(root).SetSizeDelta(daySize);
    auto& day = root.Add<LilysButtonRewardInfo>();
    auto& button = kit::Button(root, "ClaimDayButton", "", kit::ButtonStyle::Secondary, daySize);
    day.claimButton = &button;
    auto& label = kit::Label(button.Node(), "DayText", "Day 1", kit::TextStyle::Small);
    // Touches pass through the day and value texts, so a tap on them still claims through the
    // button.
    label.SetRaycastTarget(false);
    ui::RectOf(label.Node()).Place({0.5f, 1}, {daySize.x - 6, 44}, {0, -14});
    day.dayText = &label;
    auto& value = kit::Label(button.Node(), "ValueText", "0", kit::TextStyle::Body);
    value.SetRaycastTarget(false);
    ui::RectOf(value.Node()).Place({0.5f, 0}, {daySize.x - 6, 56}, {0, 18});
    day.valueText = &value;
    Node& check = kit::Place(button.Node(), "ClaimedCheckmark", {0.5f, 0}, {64, 64}, {0, 50});
    kit::Icon(check, "Check", "check", 70).SetColor(theme::success);
    // Hidden at first; the component holds this outer node and can show the mark by activating it.
    check.SetActive(false);
    day.claimedCheckmark = &check;
}

// The upper part holds the texts on the left and the buy button on the right: the texts span 30 to
// 550 and the button 575 to 835 of the card's 860. The strip of days takes the lower part.
void BuildCard(Node& root)
{
    kit::PreferSize(root, cardSize);
    ui::RectOf(root).SetSizeDelta(cardSize);
    Node& card = kit::Panel(root, "Card", cardSize, kit::PanelStyle::Well);
    auto& info = root.Add<LilysItemInfo>();
    auto& title = kit::Label(card, "PackageTitle", "", kit::TextStyle::Header);
    ui::RectOf(title.Node()).Place({0, 1}, {520, 70}, {290, -50}, {0.5f, 0.5f});
    info.packageTitle = &title;
    auto& description = kit::Label(card, "PackageDescription", "", kit::TextStyle::Small);
    description.SetColor(theme::textMuted);
    ui::RectOf(description.Node()).Place({0, 1}, {520, 60}, {290, -115}, {0.5f, 0.5f});
    info.packageDescription = &description;
    auto& buy = kit::PrimaryButton(card, "PurchasePackageButton", "", {260, 110});
    ui::RectOf(buy.Node()).Place({1, 1}, {260, 110}, {-155, -80}, {0.5f, 0.5f});
    info.purchaseButton = &buy;
    // The price is written on the button's own caption, found by the child name "Label". Without
    // such a child, packagePrice keeps its default.
    if (Node* label = buy.Node().Find("Label"))
        info.packagePrice = label->Get<ui::Text>();

    // The days in a strip that scrolls sideways: a month of days is wider than the card.
    Node& strip = kit::Place(card, "Days", {0.5f, 0}, {stripWidth, daySize.y + 24}, {0, 20 + (daySize.y + 24) / 2});
    strip.Add<ui::RectMask>();
    // Invisible, but it gives the strip a surface to touch in the gaps between the days.
    strip.Add<ui::Image>().SetColor(engine::Color::Clear());
    Node& content = strip.AddChild("DayButtons");
    auto& rect = ui::RectOf(content);
    // Pinned to the strip's left edge and stretched to its full height. With the pivot on the left
    // too, the content grows to the right as days are added, so the first day stays at the start.
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({0, 0});
    auto& row = content.Add<ui::HorizontalLayoutGroup>();
    row.SetSpacing(theme::space::tight);
    row.SetPadding({stripPadding, stripPadding, 12, 12});
    row.SetChildAlignment(ui::Alignment::MiddleLeft);
    // The group neither sizes nor spreads the days, so a short blessing keeps its buttons at full
    // size, packed to the left.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // The width was set to zero above; the fitter takes it from the days, their gaps and the
    // padding, which gives the scroll its range.
    content.Add<ui::ContentSizeFitter>().SetHorizontalFit(ui::ContentSizeFitter::Fit::PreferredSize);
    auto& scroll = strip.Add<ui::ScrollRect>();
    scroll.vertical = false;
    scroll.SetViewport(&ui::RectOf(strip));
    scroll.SetContent(&rect);
    // The component gets the template's name and the node to hang the days on, so the number of
    // days is not fixed here.
    info.buttonReward = dayTemplate;
    info.buttonParent = &content;
}

void BuildPanel(Node& root)
{
    ui::RectOf(root).Stretch();
    Node& panel = kit::Panel(root, "Frame", {0, 0});
    ui::RectOf(panel).Stretch(0, 0, 0, 0);
    auto& heading = kit::Label(panel, "Title", "Login Blessings", kit::TextStyle::Header);
    ui::RectOf(heading.Node()).Place({0.5f, 1}, {900, 80}, {0, -24}, {0.5f, 1});
    auto& about =
        kit::Label(panel, "About", "One blessing a month; a gift on each day you log in.", kit::TextStyle::Small);
    about.SetColor(theme::textMuted);
    ui::RectOf(about.Node()).Place({0.5f, 1}, {900, 60}, {0, -120});
    Node& area = panel.AddChild("Packages");
    ui::RectOf(area).Stretch(30, 30, 30, 170);
    Node& list = kit::ScrollList(area, "PackageList", {900, 900}, theme::space::normal);
    // As the list node sits two levels inside its scroll view, the outer node is the one stretched
    // over the area.
    ui::RectOf(*list.Parent()->Parent()).Stretch(0, 0, 0, 0);
    auto& screen = root.Add<LilysBlessingHandler>();
    screen.itemInfo = cardTemplate;
    screen.packagesParent = &list;
    // Both maps use the same key, and the ticket name differs in case: n = 2 gives the key
    // "lb_package2" and the opened entry "LB_Package2_Ticket". A further package needs only a
    // higher bound, provided its names keep this pattern.
    for (int n = 1; n <= 3; ++n) {
        const std::string item = "lb_package" + std::to_string(n);
        screen.packagesContents[item] = item;
        screen.openedPackagesContents[item] = "LB_Package" + std::to_string(n) + "_Ticket";
    }
    // Placed over the same area as the list and left active, so the message is there from the
    // start; the screen reaches it through loadingIcon.
    Node& loading = kit::Place(area, "LoadingIcon", {0.5f, 0.5f}, {600, 100});
    auto& wait = kit::Label(loading, "Wait", "Loading blessings...", kit::TextStyle::Body);
    wait.SetColor(theme::textMuted);
    screen.loadingIcon = &loading;
}

} // namespace

// All three names must be registered before the panel is filled, since cards and days are known to
// their parents only by name.
void RegisterLilyBlessingScenes()
{
    engine::RegisterTemplate(lilyBlessingTemplate, BuildPanel);
    engine::RegisterTemplate(cardTemplate, BuildCard);
    engine::RegisterTemplate(dayTemplate, BuildDay);
}

} // namespace scenes
