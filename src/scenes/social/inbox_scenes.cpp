/*
 * Builds two inboxes, the one opened from the sidebar and a sample for the developer scenes, and
 * registers their scenes and row templates. In the main one a single InboxScreen, list, empty
 * note, spinner and AllButton serve both tab controllers, and the tab toggles pass their state on
 * to ToggleTab. Notices and gifts each have a dialog of their own over the list. Closing goes
 * through AdditiveScreen, whose fade ends before the scene is unloaded. RegisterInboxScenes has to
 * run before OpenInbox, which loads the main inbox by name on top of what is already there.
 */
#include "scenes/social/inbox_scenes.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/inventory_methods.h"
#include "game/core/animation/tween_cycle.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/ui/additive_screen.h"
#include "game/core/ui/scroll_content_culling.h"
#include "game/social/inbox_messages.h"
#include "game/social/inbox_screens.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/social/back_key.h"

namespace scenes::social {

namespace ui = engine::ui;
using engine::Node;
using namespace Brelvik::Tavorin::Inbox;
namespace Sample = Brelvik::Tavorin::Inbox::Sample;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;

namespace {

// The screen and the gift panel receive these names instead of nodes, and RegisterInboxScenes ties
// the names to their builders.
constexpr const char* mailRowTemplate = "InboxMailRow";
constexpr const char* giftRowTemplate = "InboxGiftRow";
constexpr const char* events = "inbox";
constexpr int inboxOrder = 60;
constexpr glm::vec2 rowSize{860, 200};

// The anchor also serves as pivot, so `position` is the gap between matching corners. With anchor
// {0, 1} and {200, -20} the label's top left corner lies 200 in and 20 down from its parent's.
// Labels take no taps, which leaves those to a button beneath.
ui::Text& SizedLabel(Node& parent, std::string name, std::string text, kit::TextStyle style, glm::vec2 size,
                     glm::vec2 anchor, glm::vec2 position)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    ui::RectOf(label.Node()).Place(anchor, size, position, anchor);
    label.SetRaycastTarget(false);
    return label;
}

/// One mail: icon on the left, its lines in the middle and its button on the right. The drawn part is "Body",
/// which the list hides while the row is scrolled out of sight.
void BuildMailRow(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, rowSize);
    // The preferred size belongs to the root and not to "Body". A row whose body is hidden thus
    // keeps its 200 of height, and the rows after it do not jump.
    kit::PreferSize(root, rowSize);
    auto& row = root.Add<InboxMailElement>();
    Node& body = kit::Panel(root, "Body", rowSize);
    ui::RectOf(body).Stretch(0, 0, 0, 0);

    Node& frame = kit::Place(body, "IconContainer", {0, 0.5f}, {150, 150}, {100, 0});
    row.iconContainer = &frame.Add<ui::Image>();
    row.iconContainer->SetColor(theme::well);
    row.iconContainer->SetRaycastTarget(false);
    Node& icon = frame.AddChild("Icon");
    ui::RectOf(icon).Stretch(12, 12, 12, 12);
    row.icon = &kit::Picture(icon, "art/icons/star");
    Node& marker = kit::Place(frame, "Unread", {1, 1}, {40, 40}, {-4, -4});
    row.indicator = &kit::Icon(marker, "Dot", "heart", 40);
    row.indicator->SetColor(theme::danger);

    // Text runs from 200 to 640, and the time and button start at 650 (860 - 20 - 190), so the two
    // columns stay apart. Downwards, the header covers 20 to 80 and the subheader 84 to 168 of the
    // 200 high row.
    constexpr float textLeft = 200;
    row.header = &SizedLabel(body, "Header", "", kit::TextStyle::Body, {440, 60}, {0, 1}, {textLeft, -20});
    row.header->SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    row.subheader = &SizedLabel(body, "Subheader", "", kit::TextStyle::Small, {440, 84}, {0, 1}, {textLeft, -84});
    row.subheader->SetAlignment(HorizontalAlign::Left, VerticalAlign::Top);
    row.subheader->SetColor(theme::textMuted);
    row.timestamp = &SizedLabel(body, "Timestamp", "", kit::TextStyle::Small, {190, 44}, {1, 1}, {-20, -16});
    row.timestamp->SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
    row.timestamp->SetColor(theme::textMuted);
    auto& open = kit::Button(body, "RowButton", "Open", kit::ButtonStyle::Secondary, {190, 96});
    ui::RectOf(open.Node()).Place({1, 0}, {190, 96}, {-20, 20}, {1, 0});
    row.button = &open;
    // The kit's button keeps its caption in a child named "Label"; the row gets that text to
    // change the caption.
    row.buttonText = open.Node().Find("Label")->Get<ui::Text>();
}

/// One entry of a gift's contents.
void BuildGiftRow(Node& root)
{
    constexpr glm::vec2 size{720, 120};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    kit::Panel(root, "Back", size, kit::PanelStyle::Panel);
    auto& row = root.Add<InboxGiftElement>();
    Node& icon = kit::Place(root, "Icon", {0, 0.5f}, {96, 96}, {70, 0});
    row.icon = &kit::Picture(icon, "art/icons/star");
    row.giftName = &SizedLabel(root, "Name", "", kit::TextStyle::Body, {420, 80}, {0, 0.5f}, {140, 0});
    row.giftName->SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    row.giftAmount = &SizedLabel(root, "Amount", "", kit::TextStyle::Header, {150, 80}, {1, 0.5f}, {-30, 0});
    row.giftAmount->SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
    row.giftAmount->SetColor(theme::highlight);
}

// Kit scroll lists arrange their content with a vertical group; the screens take it as the base
// type. Without such a group on `content` the result is null.
ui::LayoutGroup* LayoutOf(Node& content)
{
    return content.Get<ui::VerticalLayoutGroup>();
}

// Everything the panel shows starts empty and is handed to InboxNoticePanel. The component sits on
// the dialog's outer node, two levels above the content, since that is the node switched off at
// the end.
InboxNoticePanel& BuildNoticePanel(Node& canvas)
{
    Node& content = kit::Dialog(canvas, "NoticePanel", "Notice", {940, 1320});
    Node& root = *content.Parent()->Parent();
    auto& panel = root.Add<InboxNoticePanel>();
    panel.header = &kit::Label(content, "NoticeHeader", "", kit::TextStyle::Header);
    kit::PreferSize(panel.header->Node(), {800, 90});
    panel.subheader = &kit::Label(content, "NoticeSubheader", "", kit::TextStyle::Body);
    panel.subheader->SetColor(theme::textMuted);
    kit::PreferSize(panel.subheader->Node(), {800, 60});
    panel.timestamp = &kit::Label(content, "NoticeTimestamp", "", kit::TextStyle::Small);
    panel.timestamp->SetColor(theme::textMuted);
    kit::PreferSize(panel.timestamp->Node(), {800, 50});
    Node& list = kit::ScrollList(content, "NoticeBody", {800, 720});
    panel.message = &kit::Label(list, "NoticeMessage", "", kit::TextStyle::Body);
    panel.message->SetAlignment(HorizontalAlign::Left, VerticalAlign::Top);
    // The message scrolls instead, so it can stay at full text size.
    panel.message->SetShrinkToFit(false);
    kit::PreferSize(panel.message->Node(), {740, 900});
    auto& close = kit::PrimaryButton(content, "CloseNoticeButton", "Close", events, {360, 124});
    auto hide = [ref = engine::Ref<InboxNoticePanel>(&panel)] {
        if (ref)
            ref->Hide();
    };
    close.onClick.Add(&panel, hide);
    // The back key must sit on the node that is shown and hidden: BackKeyCloses listens from
    // OnEnable to OnDisable. A visible notice thus takes the key before the inbox under it, and a
    // hidden one leaves it alone.
    CloseOnBack(root, hide);
    root.SetActive(false);
    return panel;
}

// Built like the notice panel, with the component and back key on the outer node that starts
// switched off. The contents are rows made from giftRowTemplate, for which the panel gets the
// list's layout and the name.
InboxGiftPanel& BuildGiftPanel(Node& canvas)
{
    Node& content = kit::Dialog(canvas, "GiftPanel", "Gift Contents", {900, 1080});
    Node& root = *content.Parent()->Parent();
    auto& panel = root.Add<InboxGiftPanel>();
    auto& note = kit::Label(content, "GiftNote", "Claim to add these to your inventory.", kit::TextStyle::Small);
    note.SetColor(theme::textMuted);
    kit::PreferSize(note.Node(), {760, 60});
    Node& list = kit::ScrollList(content, "GiftContents", {780, 640}, theme::space::tight);
    panel.layout = LayoutOf(list);
    panel.layoutElementPrefab = giftRowTemplate;
    panel.defaultSprite = engine::render::Textures::Sprite("art/icons/star");
    Node& buttons = kit::Row(content, "GiftButtons", theme::space::normal);
    kit::PreferSize(buttons, {780, 140});
    auto& close = kit::Button(buttons, "CloseGiftButton", "Close", events, kit::ButtonStyle::Secondary, {340, 124});
    panel.claimButton = &kit::PrimaryButton(buttons, "ClaimButton", "Claim", events, {340, 124});
    auto hide = [ref = engine::Ref<InboxGiftPanel>(&panel)] {
        if (ref)
            ref->Hide();
    };
    close.onClick.Add(&panel, hide);
    CloseOnBack(root, hide);
    root.SetActive(false);
    return panel;
}

// Works for a component with these fields, here the notices and gifts tabs. Each controller has
// its own node, so one can be active without the other, but both point to the same widgets. The
// node starts inactive, and the caller connects ToggleTab to the toggles.
template <class Tab>
Tab& BuildTab(Node& holder, std::string name, InboxScreen& screen, Node& empty, ui::Button& all,
              Brelvik::LoadingIndicator& loading)
{
    Node& node = holder.AddChild(std::move(name));
    auto& tab = node.Add<Tab>();
    tab.listDisplay = &screen;
    tab.emptyPanel = &empty;
    tab.allButton = &all;
    tab.allButtonTextDisplay = all.Node().Find("Label")->Get<ui::Text>();
    tab.loadingIndicator = &loading;
    tab.defaultIcon = engine::render::Textures::Sprite("art/icons/star");
    node.SetActive(false);
    return tab;
}

// The order follows the pointers: the fade exists before the close handler that refers to it, the
// shared list, note, spinner and button before the tabs that use them, and the tabs before the
// toggle listeners.
void BuildInboxScene(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "InboxCanvas", inboxOrder);
    auto& group = canvas.Add<ui::CanvasGroup>();
    auto& fade = canvas.Add<Brelvik::Tavorin::AdditiveScreen>();
    fade.canvasGroup = &group;
    // Closing fades the inbox out; the scene goes when the fade ends.
    auto& unloader = canvas.Add<Brelvik::Tavorin::AdditiveScreenUnloader>();
    unloader.additiveScreen = &fade;
    unloader.sceneName = inboxScene;
    // The close button and the back key both get a copy of this handler, so either way out goes
    // through the fade.
    const auto closeInbox = [screen = engine::Ref<Brelvik::Tavorin::AdditiveScreen>(&fade)] {
        if (screen)
            screen->Hide();
    };

    // The dialog leaves 200 of the canvas free and stops growing at 1700: a canvas 1600 high gives
    // 1400, one of 2400 gives 1700 and not 2200.
    const float height = std::min(kit::CanvasSize().y - 200, 1700.0f);
    Node& content = kit::Dialog(canvas, "InboxDialog", "Inbox", {1000, height});
    Node& dialogPanel = *content.Parent();
    auto& close = kit::IconButton(dialogPanel, "CloseButton", "close", events, 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});
    close.onClick.Add(&close, closeInbox);
    CloseOnBack(*content.Parent()->Parent(), closeInbox);

    Node& bar = kit::TabBar(content, "Tabs", {"Notices", "Gifts"}, events);
    kit::PreferSize(bar, {860, 110});

    // Everything beside the list keeps a fixed 560, so the list takes up the difference: 1140 at
    // full height, 840 in a dialog of 1400.
    const float listHeight = height - 560;
    Node& list = kit::ScrollList(content, "MailList", {880, listHeight}, theme::space::tight);
    // From the inside out: `list` is the scrolled content, its parent the viewport and the next
    // one the well. The empty note and the spinner hang from the well, so they stay centred and do
    // not scroll with the rows.
    Node& well = *list.Parent()->Parent();
    auto& culling = well.Add<ScrollContentCulling>();
    culling.viewport = &ui::RectOf(*list.Parent());
    culling.content = &ui::RectOf(list);
    auto& screen = canvas.Add<InboxScreen>();
    screen.layout = LayoutOf(list);
    screen.layoutElementPrefab = mailRowTemplate;

    auto& empty = kit::Label(well, "EmptyNote", "Nothing here yet.", kit::TextStyle::Body);
    empty.SetColor(theme::textMuted);
    ui::RectOf(empty.Node()).Place({0.5f, 0.5f}, {700, 100});
    empty.SetRaycastTarget(false);
    empty.Node().SetActive(false);

    Node& spinner = kit::Place(well, "Loading", {0.5f, 0.5f}, {120, 120});
    auto& wheel = kit::Icon(spinner, "Wheel", "gear", 110);
    wheel.SetRaycastTarget(false);
    auto& loading = spinner.Add<Brelvik::LoadingIndicator>();
    loading.target = &wheel.Node();
    loading.speed = 6;
    loading.SetIsVisible(false);

    auto& all = kit::PrimaryButton(content, "AllButton", "Read all", events, {440, 124});

    Node& tabs = canvas.AddChild("TabControllers");
    auto& notices = BuildTab<InboxNoticesTab>(tabs, "NoticesTabController", screen, empty.Node(), all, loading);
    notices.allButtonText = "inbox/notices.all";
    notices.elementButtonText = "inbox/notices.open";
    auto& gifts = BuildTab<InboxGiftsTab>(tabs, "GiftsTabController", screen, empty.Node(), all, loading);
    gifts.allButtonText = "inbox/gifts.all";
    gifts.elementButtonText = "inbox/gifts.open";
    // On the tab's node, so it is active only together with the gifts tab.
    gifts.inventorySync = &gifts.Node().Add<Brelvik::Tavorin::InventorySyncHandler>();

    // Both dialogs are added to the canvas after the inbox dialog, so they lie over it when shown.
    notices.noticePanel = &BuildNoticePanel(canvas);
    gifts.giftPanel = &BuildGiftPanel(canvas);

    auto* noticesToggle = bar.Find("NoticesTab")->Get<ui::Toggle>();
    auto* giftsToggle = bar.Find("GiftsTab")->Get<ui::Toggle>();
    // The toggle reports being switched off as well as on, so a tab hears when it is left and not
    // only when it is chosen.
    noticesToggle->onValueChanged.Add(&notices, [ref = engine::Ref<InboxNoticesTab>(&notices)](bool on) {
        if (ref)
            ref->ToggleTab(on);
    });
    giftsToggle->onValueChanged.Add(&gifts, [ref = engine::Ref<InboxGiftsTab>(&gifts)](bool on) {
        if (ref)
            ref->ToggleTab(on);
    });
    screen.defaultTab = noticesToggle;

    // The gifts tab wears a dot while gifts wait.
    Node& dot = kit::Place(giftsToggle->Node(), "GiftsWaiting", {1, 1}, {40, 40}, {-10, -10});
    auto& dotIcon = kit::Icon(dot, "Dot", "heart", 40);
    dotIcon.SetColor(theme::danger);
    dotIcon.SetRaycastTarget(false);
    dot.SetActive(false);
    // The component sits on the toggle because the dot is switched off while no gifts wait, and a
    // component on an inactive node would not run.
    giftsToggle->Node().Add<GiftsNotificationIcon>().notificationIcon = &dot;
}

// --- the older sample inbox of the developer scenes ---

constexpr const char* sampleEvents = "sample-inbox";

/// A muted line in the middle of a list's well, shown while the list is empty.
Node& EmptyNote(Node& well, std::string name, std::string text)
{
    auto& note = kit::Label(well, std::move(name), std::move(text), kit::TextStyle::Body);
    note.SetColor(theme::textMuted);
    ui::RectOf(note.Node()).Place({0.5f, 0.5f}, {700, 100});
    note.Node().SetActive(false);
    return note.Node();
}

// The button fills the row and is created first, so it lies beneath the rest. The labels and the
// unread dot take no taps, which lets them reach the button.
void BuildSampleMessageRow(Node& root)
{
    constexpr glm::vec2 size{760, 130};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    auto& button = kit::Button(root, "MessageRowButton", "", kit::ButtonStyle::Plain, size);
    ui::RectOf(button.Node()).Stretch(0, 0, 0, 0);
    auto& row = root.Add<Sample::MessageObject>();
    row._thisButton = &button;
    Node& avatar = kit::Place(root, "Avatar", {0, 0.5f}, {100, 100}, {70, 0});
    row.avatarTexture = &kit::Picture(avatar, "art/icons/account");
    row.sender = &SizedLabel(root, "Sender", "", kit::TextStyle::Small, {480, 50}, {0, 1}, {140, -14});
    row.sender->SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    row.sender->SetColor(theme::textMuted);
    row.messageTitle = &SizedLabel(root, "Title", "", kit::TextStyle::Body, {480, 60}, {0, 0}, {140, 14});
    row.messageTitle->SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    Node& marker = kit::Place(root, "Unread", {1, 0.5f}, {40, 40}, {-50, 0});
    auto& dot = kit::Icon(marker, "Dot", "heart", 40);
    dot.SetColor(theme::danger);
    dot.SetRaycastTarget(false);
    row.unreadIndicator = &marker;
}

// Only the button is handed to the component. Icon and name are fixed here, so the rows look
// alike.
void BuildSampleGiftRow(Node& root)
{
    constexpr glm::vec2 size{760, 130};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    auto& button = kit::Button(root, "GiftRowButton", "", kit::ButtonStyle::Plain, size);
    ui::RectOf(button.Node()).Stretch(0, 0, 0, 0);
    root.Add<Sample::GiftObject>()._thisButton = &button;
    Node& icon = kit::Place(root, "Icon", {0, 0.5f}, {100, 100}, {70, 0});
    kit::Picture(icon, "art/icons/gem");
    SizedLabel(root, "Name", "Sample gift", kit::TextStyle::Body, {480, 60}, {0, 0.5f}, {140, 0})
        .SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
}

void BuildSampleInbox(engine::Scene& scene)
{
    // It stands over the debug options that open it, as the other developer scenes do.
    Node& canvas = kit::ScreenCanvas(scene, "SampleInboxCanvas", 67);
    kit::Backdrop(canvas, "art/backgrounds/menu");
    Node& content = kit::Dialog(canvas, "SampleInboxDialog", "Sample Inbox", {980, 1480});
    auto& closeScreen = kit::IconButton(*content.Parent(), "CloseButton", "close", sampleEvents, 112);
    ui::RectOf(closeScreen.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});
    // No fade here: the button unloads the scene without an AdditiveScreen in between.
    kit::UnloadsScene(closeScreen, sampleInboxScene);
    auto& screen = canvas.Add<Sample::InboxMessages>();
    // Both names are repeated as literals in RegisterInboxScenes and have to match there.
    screen.messageTemplate = "SampleMessageRow";
    screen.giftTemplate = "SampleGiftRow";

    Node& tabs = kit::Row(content, "SampleTabs", theme::space::normal);
    kit::PreferSize(tabs, {860, 124});
    kit::Button(tabs, "NoticeButton", "Messages", sampleEvents, kit::ButtonStyle::Secondary, {380, 116});
    kit::Button(tabs, "GiftsButton", "Gifts", sampleEvents, kit::ButtonStyle::Secondary, {380, 116});

    // Messages, gifts and the opened message each fill this 860 by 1000 area on top of one
    // another, so one is meant to be visible at a time and the dialog's layout stays the same.
    Node& area = content.AddChild("SampleArea");
    kit::PreferSize(area, {860, 1000});
    Node& messages = kit::ScrollList(area, "MessagePanel", {860, 1000}, theme::space::tight);
    screen.messageList = &messages;
    screen.messagePanel = messages.Parent()->Parent();
    Node& gifts = kit::ScrollList(area, "GiftPanel", {860, 1000}, theme::space::tight);
    screen.giftList = &gifts;
    screen.giftPanel = gifts.Parent()->Parent();
    screen.giftPanel->SetActive(false);
    screen.noMessagesNote = &EmptyNote(*screen.messagePanel, "NoMessagesNote", "No messages.");
    screen.noGiftsNote = &EmptyNote(*screen.giftPanel, "NoGiftsNote", "No gifts to collect.");
    Node& opened = kit::Panel(area, "MessageContainer", {860, 1000}, kit::PanelStyle::Well);
    kit::Label(opened, "MessageText", "Welcome to the sample inbox. This message is a sample.", kit::TextStyle::Body);
    auto& close =
        kit::Button(opened, "CloseMessageButton", "Back", sampleEvents, kit::ButtonStyle::Secondary, {300, 116});
    ui::RectOf(close.Node()).Place({0.5f, 0}, {300, 116}, {0, 40});
    opened.SetActive(false);
    screen.messageContainer = &opened;

    // Each tab has its own button row of equal size, and the gift row starts hidden. Swapping them
    // leaves the dialog's layout unchanged.
    Node& messageButtons = kit::Row(content, "MessageButtons", theme::space::normal);
    kit::PreferSize(messageButtons, {860, 124});
    kit::Button(messageButtons, "MarkAllReadButton", "Mark all read", sampleEvents, kit::ButtonStyle::Secondary,
                {380, 116});
    kit::Button(messageButtons, "DeleteReadButton", "Delete read", sampleEvents, kit::ButtonStyle::Danger, {380, 116});
    screen.messageCollectionButton = &messageButtons;
    Node& giftButtons = kit::Row(content, "GiftButtons", theme::space::normal);
    kit::PreferSize(giftButtons, {860, 124});
    kit::PrimaryButton(giftButtons, "ClaimAllButton", "Collect all", sampleEvents, {380, 116});
    giftButtons.SetActive(false);
    screen.giftCollectionButton = &giftButtons;

    Node& popupContent = kit::Dialog(canvas, "SamplePopup", "Inbox", {900, 1000});
    Node& popupRoot = *popupContent.Parent()->Parent();
    auto& popup = popupRoot.Add<Sample::InboxPopupModel>();
    popup.noticeMessage =
        &SizedLabel(popupContent, "NoticeMessage", "", kit::TextStyle::Body, {760, 120}, {0.5f, 0.5f}, {0, 0});
    kit::PreferSize(popup.noticeMessage->Node(), {760, 120});
    Node& items = kit::ScrollList(popupContent, "GiftItemList", {780, 480}, theme::space::tight);
    popup.giftItemList = items.Parent()->Parent();
    // A gift object without button, icon or name, which at 10 by 1 takes almost no room in the
    // list.
    Node& dummy = items.AddChild("ObjectDummy");
    kit::PreferSize(dummy, {10, 1});
    popup.objectDummy = &dummy.Add<Sample::GiftObject>();
    popup.noItemsNote = &EmptyNote(*popup.giftItemList, "NoItemsNote", "No gifts to collect.");
    Node& popupButtons = kit::Row(popupContent, "SamplePopupButtons", theme::space::normal);
    kit::PreferSize(popupButtons, {760, 140});
    popup.cancelButton = &kit::Button(popupButtons, "CancelDeleteMessgesButton", "Cancel", sampleEvents,
                                      kit::ButtonStyle::Secondary, {330, 124})
                              .Node();
    popup.confirmButton =
        &kit::PrimaryButton(popupButtons, "ConfirmButton", "Confirm", sampleEvents, {330, 124}).Node();
    popupRoot.SetActive(false);
    screen.popup = &popup;
}

} // namespace

// The check stops a second press from loading another copy, also while a closing inbox is still
// fading out. Additive loading keeps the present scene underneath.
void OpenInbox()
{
    auto& world = engine::World::Current();
    if (world.FindScene(inboxScene) == nullptr)
        world.LoadScene(inboxScene, engine::LoadMode::Additive);
}

// Does nothing for a sidebar without an "InboxButton". A node of that name without a Button still
// gets its badge and sensor. Each call adds another badge and listener, so call it once per
// sidebar.
void WireInboxButton(Node& sidebar)
{
    Node* inbox = sidebar.FindDeep("InboxButton");
    if (inbox == nullptr)
        return;
    if (auto* button = inbox->Get<ui::Button>())
        button->onClick.Add(inbox, [] { OpenInbox(); });
    Node& badge = kit::Place(*inbox, "UnreadBadge", {1, 1}, {40, 40}, {-6, -6});
    auto& dot = kit::Icon(badge, "Dot", "heart", 40);
    dot.SetColor(theme::danger);
    dot.SetRaycastTarget(false);
    // Unread mail nudges the player every few seconds.
    auto& nudge = badge.Add<TweenCyclePunchScale>();
    nudge.to = {0.35f, 0.35f, 0};
    nudge.duration = 0.45f;
    nudge.vibrato = 4;
    nudge.interval = 1.6f;
    nudge.loopType = engine::anim::LoopType::Restart;
    badge.SetActive(false);
    // The sensor sits on the button's node, since the badge is inactive until there is something
    // to show. Its bool goes straight to the badge's active state.
    auto& sensor = inbox->Add<Brelvik::Social::Inbox::UnreadNoticeSensor>();
    sensor.onCheck.AddPersistentListener(&sensor, [ref = engine::Ref<Node>(&badge)](bool shown) {
        if (ref)
            ref->SetActive(shown);
    });
}

void RegisterInboxScenes()
{
    engine::RegisterTemplate(mailRowTemplate, BuildMailRow);
    engine::RegisterTemplate(giftRowTemplate, BuildGiftRow);
    engine::RegisterScene(inboxScene, BuildInboxScene);
    engine::RegisterTemplate("SampleMessageRow", BuildSampleMessageRow);
    engine::RegisterTemplate("SampleGiftRow", BuildSampleGiftRow);
    engine::RegisterScene(sampleInboxScene, BuildSampleInbox);
}

} // namespace scenes::social
