#include "scenes/menu/main_menu_scenes.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/party_cloud_controller.h"
#include "game/backend/time_manager.h"
#include "game/competitive/blitz_raid/blitz_raid_manager.h"
#include "game/competitive/leaderboards/leaderboard_manager.h"
#include "game/core/fitting/safe_area_handler.h"
#include "game/core/fitting/ui_fitters.h"
#include "game/core/popups/popup_content_loader.h"
#include "game/core/ui/additive_screen.h"
#include "game/core/ui/currency_display_group.h"
#include "game/core/ui/navigation_menu.h"
#include "game/core/ui/ui_tab_group.h"
#include "game/live/challenges/challenge_listeners.h"
#include "game/shell/battle_handler.h"
#include "game/shell/coupon_panels.h"
#include "game/shell/credits_screen_auto_scroller.h"
#include "game/shell/credits_screen_utility.h"
#include "game/shell/header_prefab_canvas.h"
#include "game/shell/main_menu_canvas.h"
#include "game/shell/main_menu_scene_prefab.h"
#include "game/shell/session_controllers.h"
#include "game/shell/settings_localization_toggle.h"
#include "game/shell/settings_panel.h"
#include "game/shell/support_pages.h"
#include "game/social/friends_list_panel.h"
#include "game/social/friendship_quest_list.h"
#include "game/store/custom_interval_event.h"
#include "game/store/energy_controller.h"
#include "scenes/base/base_scenes.h"
#include "scenes/competitive/blitz_raid_scenes.h"
#include "scenes/devtools/competitive_demo_scenes.h"
#include "scenes/devtools/debug_options_scene.h"
#include "scenes/heroes/fragment_badge.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/live/daily_scenes.h"
#include "scenes/live/events_scenes.h"
#include "scenes/menu/menu_templates.h"
#include "scenes/shell/session_tools_scene.h"
#include "scenes/shell/settings_scenes.h"
#include "scenes/social/inbox_scenes.h"
#include "scenes/social/profile_scenes.h"
#include "scenes/store/shop_scenes.h"
#include "scenes/tutorials/tutorial_templates.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace scenes {
namespace {

namespace ui = engine::ui;
using Brelvik::Tavorin::Settings::SettingsPanel;
using engine::Node;

constexpr const char* lobbyTabTemplate = "LobbyTabRoot";
constexpr const char* cardsTabTemplate = "CardsTabRoot";
constexpr const char* battlePageTemplate = "BattlePageRoot";
constexpr const char* shopTabTemplate = "ShopTabRoot";
constexpr const char* couponEntryTemplate = "CouponEntryLayout";
constexpr const char* couponRewardsTemplate = "CouponRewardList";
constexpr const char* couponRewardElementTemplate = "CouponRewardElement";
constexpr const char* creditsLineTemplate = "CreditsLine";

// Canvas orders: the lobby's world (order 0) under the menu, the settings over it, the popups above all.
constexpr int menuOrder = 10;
constexpr int fadeOrder = 50;
constexpr int settingsOrder = 60;
constexpr int namePanelOrder = 70;

// The tabs that open something today; the menu falls back to the first. The others join the bar as
// their screens come.
struct TabEntry {
    const char* button;
    NavigationMenuState state;
    const char* rootTemplate;
};
constexpr std::array<TabEntry, 6> builtTabs{{{"BaseButton", NavigationMenuState::Base, baseTabTemplate},
                                             {"LobbyButton", NavigationMenuState::Lobby, lobbyTabTemplate},
                                             {"CardsButton", NavigationMenuState::Deck, cardsTabTemplate},
                                             {"ShopButton", NavigationMenuState::Shop, shopTabTemplate},
                                             {"BattleButton", NavigationMenuState::Battle, battlePageTemplate},
                                             {"EventsButton", NavigationMenuState::Events, eventsTabTemplate}}};
// Side entries whose screens exist.
constexpr std::array<std::string_view, 3> builtSides{"InboxButton", "SettingsButton", "FriendsButton"};

ui::Text& SizedLabel(Node& parent, std::string name, std::string text, kit::TextStyle style, glm::vec2 size)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    ui::RectOf(label.Node()).Place({0.5f, 0.5f}, size);
    kit::PreferSize(label.Node(), size);
    return label;
}

void OpenSettings()
{
    SettingsPanel::Open();
}

/// Keeps only the bar's buttons whose tabs are built.
void TrimNavigation(NavigationMenu& bar)
{
    std::erase_if(bar._navigationMenuButtons, [](const engine::Ref<NavigationMenuButton>& button) {
        bool built = std::ranges::any_of(
            builtTabs, [&](const TabEntry& tab) { return button && button->Node().Name() == tab.button; });
        if (!built && button)
            button->Node().SetActive(false);
        return !built;
    });
    // The tabs that stay share the narrowest canvas's width equally.
    float width = 1080.0f / static_cast<float>(std::max<std::size_t>(bar._navigationMenuButtons.size(), 1));
    for (const engine::Ref<NavigationMenuButton>& button : bar._navigationMenuButtons) {
        button->_preferredWidth_Active = width;
        button->_preferredWidth_Inactive = width;
        if (auto* element = button->Node().Get<engine::ui::LayoutElement>())
            element->SetPreferredWidth(width);
    }
}

/// The friends entry opens the friends screen and wears a dot while requests wait.
void FriendsEntry(Node& entry)
{
    using Brelvik::Tavorin::Friends::FriendsListPanel;
    using Brelvik::Tavorin::Friends::FriendsScreenButton;
    if (auto* button = entry.Get<ui::Button>())
        button->onClick.Add(&entry, [] { FriendsListPanel::Open(); });
    Node& dot = entry.AddChild("RequestsBadge");
    ui::RectOf(dot).Place({1, 1}, {34, 34}, {-4, -4}, {1, 1});
    auto& mark = dot.Add<ui::Image>();
    mark.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    mark.SetColor(theme::danger);
    mark.SetRaycastTarget(false);
    dot.SetActive(false);
    auto& badge = entry.Add<FriendsScreenButton>();
    badge.onHasRequests.Add(&badge, [shown = engine::Ref<Node>(&dot)](bool waiting) {
        if (shown)
            shown->SetActive(waiting);
    });
}

Node& BuildSidebar(Node& header)
{
    Node& side = engine::World::Current().Instantiate(sidebarMenuTemplate, &header);
    Node* column = side.Find("Buttons");
    int shown = 0;
    if (column)
        for (const auto& entry : column->Children()) {
            std::string_view name = entry->Name();
            bool built = std::ranges::any_of(builtSides, [&](std::string_view button) {
                return name.starts_with(button) && name.substr(button.size()) == "Entry";
            });
            entry->SetActive(built);
            shown += built ? 1 : 0;
        }
    // The panel fits the entries that are left.
    ui::RectOf(side).SetSizeDelta({180, 40.0f + 160.0f * static_cast<float>(shown)});
    if (Node* settings = side.FindDeep("SettingsButton"))
        if (auto* button = settings->Get<ui::Button>())
            button->onClick.Add(settings, [] { OpenSettings(); });
    if (Node* friends = side.FindDeep("FriendsButton"))
        FriendsEntry(*friends);
    social::WireInboxButton(side);
    return side;
}

/// The time to the next recharged unit of energy, under the energy display while it recharges.
void BuildEnergyCountdown(Node& header, Node& currencies)
{
    Node* energy = currencies.FindDeep("EnergyDisplay");
    if (energy == nullptr)
        return;
    // Outlined, as it hangs over the header's edge and whatever the tab shows beneath it.
    auto& timer = kit::Label(*energy, "EnergyTimer", "", kit::TextStyle::Button);
    ui::RectOf(timer.Node()).Place({0.5f, 0}, {240, 56}, {20, -54}, {0.5f, 0});
    timer.SetEnabled(false);
    using HalvernCore::TimeManagement::CustomIntervalEvent;
    using HalvernCore::TimeManagement::TimeManager;
    Node& clock = header.AddChild("EnergyClock");
    // The game clock starts once the energy has set it from the server; each passed recharge time asks the server
    // for the new balance, which announces the next one.
    auto& gameClock = clock.AddChild("GameClock").Add<TimeManager>();
    auto& ticker = clock.Add<CustomIntervalEvent>();
    auto& controller = clock.Add<EnergyController>();
    controller.energyTimer = &timer;
    controller.OnStart.AddListener(&controller, [ticking = engine::Ref<TimeManager>(&gameClock)] {
        if (auto* live = ticking.Get(); live && !live->Running())
            live->EnableTimer();
    });
    ticker.onInterval.AddListener(&ticker, [refresh = engine::Ref<EnergyController>(&controller)] {
        if (auto* live = refresh.Get())
            live->RefreshEnergyData();
    });
}

/// The quick rename, shown with the key J: the backend checks and prices the name.
void BuildNameChangePanel(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "NameChangeCanvas", namePanelOrder);
    Node& root = canvas.AddChild("AccountNameChangePanel");
    ui::RectOf(root).Stretch();
    Node& content = kit::Dialog(root, "NameChangeDialog", "Change Name", {860, 640});
    auto& panel = root.Add<Trellick::Social::VrkAccountNameChangePanel>();
    panel.inputField = &kit::TextField(content, "NameField", "New name", {740, 120});
    kit::PreferSize(panel.inputField->Node(), {740, 120});
    auto& log = SizedLabel(content, "NameLog", "", kit::TextStyle::Small, {740, 90});
    log.SetColor(theme::danger);
    panel.log = &log;
    Node& buttons = kit::Row(content, "Buttons", theme::space::normal);
    kit::PreferSize(buttons, {740, 140});
    panel.cancel = &kit::Button(buttons, "NameCancelButton", "Cancel", kit::ButtonStyle::Secondary, {330, 124});
    panel.confirm = &kit::PrimaryButton(buttons, "NameConfirmButton", "Confirm", {330, 124});
}

void BuildMainMenu(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "MainMenuCanvas", menuOrder);
    Node& tabs = canvas.AddChild("Tabs");
    ui::RectOf(tabs).Stretch();
    // The tab screens and the header keep clear of a notch and of the rounded corners.
    tabs.Add<SimpleSafeArea>();

    Node& header = canvas.AddChild("HeaderPrefab");
    ui::RectOf(header).Stretch();
    canvas.Add<SafeAreaHandler>().safeAreaTransform = &ui::RectOf(header);
    auto& headerCanvas = header.Add<HeaderPrefabCanvas>();
    headerCanvas.listenEventIDList = {std::string(sidebarEvents)};
    Node& currencies = engine::World::Current().Instantiate(currencyHeaderTemplate, &header);
    headerCanvas._currencyDisplayGroup = currencies.Find("Displays")->Get<CurrencyDisplayGroup>();
    headerCanvas._rightSideBar = &BuildSidebar(header);
    // The player's card stands in the strip's left corner; the currencies start beside it.
    headerCanvas._profileDisplaySimple = &social::BuildProfileCard(header);
    headerCanvas.ToggleProfileDisplay(true);
    BuildEnergyCountdown(header, currencies);

    // The tab bar stands above a phone's home bar; its strip reaches on down to the screen's foot.
    Node& navArea = canvas.AddChild("NavigationArea");
    ui::RectOf(navArea).Stretch();
    navArea.Add<SimpleSafeArea>();
    Node& nav = engine::World::Current().Instantiate(navigationMenuTemplate, &navArea);
    TrimNavigation(*nav.Get<NavigationMenu>());
    if (Node* cards = nav.FindDeep("CardsButton"))
        AddFragmentBadge(*cards);

    // The fade covers the menu when it opens and uncovers it with the first tab.
    Node& fadeCanvas = kit::ScreenCanvas(scene, "FadeCanvas", fadeOrder);
    Node& fade = fadeCanvas.AddChild("Fade");
    ui::RectOf(fade).Stretch();
    fade.Add<ui::Image>().SetColor(theme::background);
    auto& fadeGroup = fade.Add<ui::CanvasGroup>();
    fadeGroup.SetAlpha(1);

    auto& hub = canvas.Add<MainMenuCanvas>();
    hub.listenEventIDList = {std::string(navigationEvents)};
    hub.fadeInOutAnimator = &fadeGroup;
    hub.playHeaderPrefab = &headerCanvas;
    for (const TabEntry& tab : builtTabs) {
        auto& data = hub.sceneList[tab.button];
        data._parent = &tabs;
        data.scenePrefab = tab.rootTemplate;
        hub.sceneList_NMS.push_back({tab.state, tab.button});
    }
    canvas.Add<Brelvik::Tavorin::Settings::LanguagePrefs>();
    canvas.Add<PartyCloudController>();
    AddShopOpener(canvas);
}

/// Starts the menu on the stored tab once the hub and its bar are awake.
class MainMenuStarter : public engine::Component {
protected:
    void Start() override
    {
        if (MainMenuCanvas* hub = MainMenuCanvas::Instance())
            hub->InitNavigation();
    }
};

void BuildMainMenuScene(engine::Scene& scene)
{
    BuildMainMenu(scene);
    BuildNameChangePanel(scene);
    Node& starter = scene.AddRoot("MainMenuStarter");
    starter.Add<MainMenuStarter>();
    // The first of each to wake stays for the whole run; the next menu's copies go at once.
    scene.AddRoot("BlitzRaidManager").Add<BlitzRaidManager>();
    // The leaderboards, and the avatars of their rows, are made once for the whole run.
    LeaderboardManager::Ensure();
    live::AddDailyRewardScreen(scene);
    live::AddDailyLoginGift(scene);
    // Challenges count what the player does from the menu on.
    scene.AddRoot("ChallengeListenersEnabler").Add<KTR::Challenges::ChallengeListenersEnabler>();
    tutorials::AddMenuTutorials(scene);
}

void BuildLobbyTabRoot(Node& root)
{
    ui::RectOf(root).Stretch();
    root.Add<LobbyScenePrefab>();
}

/// One way into battle: its picture, its name and a line on what it offers; the whole card takes the tap.
ui::Button& ModeCard(Node& parent, std::string name, std::string caption, std::string line, std::string_view art,
                     float y)
{
    constexpr glm::vec2 size{940, 380};
    auto& card = kit::Button(parent, std::move(name), std::move(caption), kit::ButtonStyle::Plain, size);
    ui::RectOf(card.Node()).Place({0.5f, 0.5f}, size, {0, y});
    Node& picture = card.Node().AddChild("Picture");
    ui::RectOf(picture).Place({0.5f, 1}, {880, 214}, {0, -24}, {0.5f, 1});
    kit::Picture(picture, art);
    if (Node* label = card.Node().Find("Label")) {
        ui::RectOf(*label).Place({0.5f, 0}, {880, 64}, {0, 70}, {0.5f, 0});
        label->Require<ui::Text>().SetFontSize(theme::size::header);
    }
    auto& subtitle = kit::Label(card.Node(), "Line", std::move(line), kit::TextStyle::Small);
    subtitle.SetColor(theme::textMuted);
    ui::RectOf(subtitle.Node()).Place({0.5f, 0}, {880, 46}, {0, 22}, {0.5f, 0});
    subtitle.SetRaycastTarget(false);
    return card;
}

/// The battle page's way into the friendship quests: usable once the player has a friend, with a dot while a quest
/// is open.
ui::Button& BuildFriendshipQuestEntry(Node& root)
{
    constexpr glm::vec2 size{940, 190};
    auto& card = kit::Button(root, "FriendshipQuestButton", "Friendship Quests", kit::ButtonStyle::Plain, size);
    ui::RectOf(card.Node()).Place({0.5f, 0.5f}, size, {0, 143});
    auto& entry = card.Node().Add<Brelvik::Tavorin::FriendshipQuest::FriendshipQuestButton>();
    entry.button = &card;
    Node& picture = kit::Place(card.Node(), "Icon", {0, 0.5f}, {150, 150}, {100, 0});
    entry.icon = &kit::Picture(picture, "art/quests/fragment_normal");
    if (Node* label = card.Node().Find("Label")) {
        ui::RectOf(*label).Place({0, 1}, {700, 70}, {550, -50}, {0.5f, 0.5f});
        label->Require<ui::Text>().SetFontSize(theme::size::header);
    }
    auto& line = kit::Label(card.Node(), "Line", "Team up with your friends for three hours", kit::TextStyle::Small);
    line.SetColor(theme::textMuted);
    line.SetRaycastTarget(false);
    ui::RectOf(line.Node()).Place({0, 0}, {700, 46}, {550, 50}, {0.5f, 0.5f});
    Node& dot = kit::Place(card.Node(), "NotificationIcon", {1, 1}, {48, 48}, {-34, -34});
    auto& mark = dot.Add<ui::Image>();
    mark.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    mark.SetColor(theme::danger);
    mark.SetRaycastTarget(false);
    entry.notificationIcon = &dot;
    dot.SetActive(false);
    return card;
}

/// The veil over the friendship quests' entry while the player has no friend.
Node& FriendshipQuestLock(ui::Button& card)
{
    Node& veil = card.Node().AddChild("LockPanel");
    ui::RectOf(veil).Stretch();
    auto& shade = veil.Add<ui::Image>();
    shade.SetSprite(engine::render::Textures::Sprite("art/ui/panel_well"));
    shade.SetColor({0.09f, 0.1f, 0.2f, 0.93f});
    shade.SetRaycastTarget(false);
    Node& padlock = kit::Place(veil, "Padlock", {1, 0.5f}, {110, 110}, {-90, 0});
    kit::Picture(padlock, "art/shell/padlock").SetRaycastTarget(false);
    auto& reason = kit::Label(veil, "Reason", "Add a friend to unlock", kit::TextStyle::Body);
    reason.SetColor(theme::highlight);
    reason.SetRaycastTarget(false);
    ui::RectOf(reason.Node()).Place({0.5f, 0.5f}, {620, 70}, {-40, 0});
    return veil;
}

/// The battle page's way into the arena.
ui::Button& BuildArenaEntry(Node& root)
{
    // Between the campaign and the blitz raid.
    constexpr glm::vec2 size{940, 180};
    auto& card = kit::Button(root, "ArenaButton", "Arena", kit::ButtonStyle::Plain, size);
    ui::RectOf(card.Node()).Place({0.5f, 0.5f}, size, {0, 344});
    Node& picture = kit::Place(card.Node(), "Icon", {0, 0.5f}, {150, 150}, {100, 0});
    kit::Picture(picture, "art/shell/mode_arena_icon");
    if (Node* label = card.Node().Find("Label")) {
        ui::RectOf(*label).Place({0, 1}, {700, 70}, {550, -50}, {0.5f, 0.5f});
        label->Require<ui::Text>().SetFontSize(theme::size::header);
    }
    auto& line = kit::Label(card.Node(), "Line", "Fight other players' parties for rating", kit::TextStyle::Small);
    line.SetColor(theme::textMuted);
    line.SetRaycastTarget(false);
    ui::RectOf(line.Node()).Place({0, 0}, {700, 46}, {550, 50}, {0.5f, 0.5f});
    return card;
}

void BuildBattlePageRoot(Node& root)
{
    ui::RectOf(root).Stretch();
    auto& page = root.Add<BattleHandler>();
    root.Add<BattleHandlerSingleton>().battleHandlerGraphicRaycaster = &root.Add<ui::CanvasGroup>();
    kit::Backdrop(root, "art/backgrounds/battle_page").SetRaycastTarget(false);
    auto& title = kit::Label(root, "Title", "Battle", kit::TextStyle::Title);
    ui::RectOf(title.Node()).Place({0.5f, 1}, {900, 120}, {0, -190}, {0.5f, 1});
    title.SetColor(theme::highlight);
    auto& story = ModeCard(root, "StoryButton", "Campaign", "Cross the regions level by level and earn stars",
                           "art/shell/mode_campaign", -158);
    story.onClick.Add(&page, &BattleHandler::OnClickStory);
    tutorials::RegisterForTutorials(story);
    auto& dungeons = ModeCard(root, "DungeonButton", "Dungeons", "Trials that change with the day of the week",
                              "art/shell/mode_dungeons", -554);
    dungeons.onClick.Add(&page, &BattleHandler::OnClickDungeon);
    auto& friendshipQuests = BuildFriendshipQuestEntry(root);
    page.friendshipQuestButton = &friendshipQuests;
    page.friendshipQuestLockPanel = &FriendshipQuestLock(friendshipQuests);
    // From the top: the blitz raid, the arena, the friendship quests, then the campaign and the dungeons.
    BuildBlitzRaidModeCard(root, 545);
    BuildArenaEntry(root).onClick.Add(&page, &BattleHandler::OnClickArena);
}

// --- settings ---

constexpr std::array<std::pair<const char*, std::string_view>, 3> supportPages{
    {{"HelpButton", Brelvik::Tavorin::Settings::SupportPages::HELP},
     {"TermsButton", Brelvik::Tavorin::Settings::SupportPages::TERMS},
     {"PrivacyButton", Brelvik::Tavorin::Settings::SupportPages::PRIVACY}}};

// The credits as the layout tool reads them, one line a copy; headings are gold and larger.
constexpr std::string_view credits = "<color=#FFD06A><size=56>Tavorin</size></color>\n"
                                     "\n"
                                     "<color=#FFD06A><size=50>Design and code</size></color>\n"
                                     "The Tavorin team\n"
                                     "<color=#FFD06A><size=50>Art</size></color>\n"
                                     "Drawn in the open, line by line\n"
                                     "<color=#FFD06A><size=50>Music</size></color>\n"
                                     "Written as text, played by the soundfont\n"
                                     "<color=#FFD06A><size=50>Thanks</size></color>\n"
                                     "Every player of the early builds\n"
                                     "\n"
                                     "<color=#FFD06A><size=50>Thank you for playing!</size></color>";

Node& Page(Node& content, std::string name)
{
    Node& page = kit::Column(content, std::move(name), theme::space::normal, 0);
    kit::PreferSize(page, {780, 880});
    return page;
}

void BuildGeneralPage(Node& page, SettingsPanel& panel)
{
    const auto events = SettingsPanel::events;
    BuildSoundAndLanguage(page, events);
    panel.pushNotificationToggle = &kit::Toggle(page, "PushToggle", "Notifications", events);
    panel.versionText = &SizedLabel(page, "Version", "", kit::TextStyle::Small, {760, 60});
    AddDebugOptionsButton(page);
}

void BuildSupportPage(Node& page, SettingsPanel& panel)
{
    const auto events = SettingsPanel::events;
    kit::PrimaryButton(page, "CouponButton", "Redeem coupon", events, {640, 132});
    kit::Button(page, "HelpButton", "Help and contact", events, kit::ButtonStyle::Secondary, {640, 132});
    kit::Button(page, "TermsButton", "Terms of service", events, kit::ButtonStyle::Secondary, {640, 132});
    kit::Button(page, "PrivacyButton", "Privacy policy", events, kit::ButtonStyle::Secondary, {640, 132});
    AddSessionToolsButton(page);
    AddCompetitiveDemoButton(page);
    for (auto [button, page] : supportPages)
        panel.supportPages.emplace_back(button, std::string(page));
}

void BuildCreditsPage(Node& page)
{
    constexpr glm::vec2 size{760, 860};
    Node& list = kit::ScrollList(page, "CreditsList", size, theme::space::tight);
    kit::PreferSize(*list.Parent()->Parent(), size);
    auto& layout = page.Add<CreditsScreenUtility>();
    layout.singleColumnTemplate = creditsLineTemplate;
    layout.templateParent = &list;
    layout.input = std::string(credits);
    layout.ConfigureSingleColumn();
    auto& scroller = page.Add<Brelvik::Tavorin::Credits::CreditsScreenAutoScroller>();
    auto& content = ui::RectOf(list);
    // The credits rise from the bottom of the view to their top.
    content.SetAnchoredPosition({0, -size.y + 120});
    scroller.content = &content;
    scroller.scrollRect = list.Parent()->Parent()->Get<ui::ScrollRect>();
    scroller.speed = 120;
}

void BuildSettingsScreen(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "SettingsCanvas", settingsOrder);
    auto& group = canvas.Add<ui::CanvasGroup>();
    auto& fade = canvas.Add<Brelvik::Tavorin::AdditiveScreen>();
    fade.canvasGroup = &group;
    auto& unloader = canvas.Add<Brelvik::Tavorin::AdditiveScreenUnloader>();
    unloader.additiveScreen = &fade;
    unloader.sceneName = SettingsPanel::SCENE_NAME;

    // Wide enough that the four tab captions keep room on either side.
    constexpr float tabBarWidth = 860;
    Node& content = kit::Dialog(canvas, "SettingsDialog", "Settings", {tabBarWidth + 120, 1220});
    Node& dialogPanel = *content.Parent();
    auto& close = kit::IconButton(dialogPanel, "CloseButton", "close", SettingsPanel::events, 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});

    // The marker's group starts before the panel, which then moves it to the tab it opens on.
    auto& slider = canvas.Add<UITabGroup>();
    auto& panel = canvas.Add<SettingsPanel>();
    panel.tabSlider = &slider;
    panel.listenEventIDList = {std::string(SettingsPanel::events)};
    panel.additiveScreen = &fade;
    panel.collectCouponPopupLayout = couponEntryTemplate;
    panel.couponContentPopupLayout = couponRewardsTemplate;

    Node& bar = kit::TabBar(content, "Tabs", {"General", "Account", "Support", "Credits"}, SettingsPanel::events);
    kit::PreferSize(bar, {tabBarWidth, 110});
    // The bar's tabs share the dialog's width, which is narrower than the bar's own.
    const float tabWidth = (tabBarWidth - 3 * theme::space::tight) / 4;
    std::vector<Node*> tabNodes;
    for (const auto& tab : bar.Children())
        tabNodes.push_back(tab.get());
    for (Node* tab : tabNodes) {
        ui::RectOf(*tab).SetSizeDelta({tabWidth, 110});
        kit::PreferSize(*tab, {tabWidth, 110});
        panel.tabs.emplace_back(tab->Get<ui::Toggle>());
        // The panel selects the item when the tab's toggle turns on; the item wants a button of its own.
        tab->Add<ui::Button>().SetInteractable(false);
        auto& item = tab->Add<UITabItem>();
        item.tabGroup = &slider;
        slider.tabItems.emplace_back(&item);
    }
    // A bar under the open tab, outside the bar's layout, that slides to each tab chosen.
    Node& marker = bar.AddChild("TabMarker");
    ui::RectOf(marker).Place({0.5f, 0.5f}, {tabWidth - 40, 10}, {0, -58});
    marker.Add<ui::LayoutElement>().SetIgnoreLayout(true);
    auto& markerImage = marker.Add<ui::Image>();
    markerImage.SetColor(theme::highlight);
    markerImage.SetRaycastTarget(false);
    slider.selection = &ui::RectOf(marker);

    Node& general = Page(content, "GeneralPage");
    BuildGeneralPage(general, panel);
    // The account page is the linking panel of the account screen, built when the page first shows.
    Node& account = Page(content, "AccountPage");
    // The panel is laid out for a wider screen; the page shrinks it.
    account.SetLocalScale(780.0f / 880.0f);
    auto& accountContent = account.Add<KTR::PopupContentLoader>();
    accountContent.contentPrefab = "AccountLinkPanel";
    accountContent.loadOnStart = true;
    Node& support = Page(content, "SupportPage");
    BuildSupportPage(support, panel);
    Node& credits = Page(content, "CreditsPage");
    BuildCreditsPage(credits);
    panel.pages = {&general, &account, &support, &credits};
    // Only the open tab's page wakes: the account page asks the backend, which must wait until it is shown.
    for (Node* page : {&account, &support, &credits})
        page->SetActive(false);
}

void BuildCreditsLine(Node& root)
{
    constexpr glm::vec2 size{700, 84};
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    auto& line = kit::Label(root, "Text", "", kit::TextStyle::Body);
    line.SetRichText(true);
    ui::RectOf(line.Node()).Stretch();
}

void BuildCouponEntry(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {780, 240});
    kit::PreferSize(root, {780, 240});
    auto& entry = root.Add<Brelvik::Tavorin::Coupons::CouponClaimPanel>();
    auto& field = kit::TextField(root, "CouponField", "Coupon code", {760, 120});
    ui::RectOf(field.Node()).Place({0.5f, 1}, {760, 120}, {0, 0}, {0.5f, 1});
    entry.input = &field;
    auto& message = kit::Label(root, "CouponMessage", "", kit::TextStyle::Small);
    message.SetColor(theme::danger);
    ui::RectOf(message.Node()).Place({0.5f, 0}, {760, 100}, {0, 0}, {0.5f, 0});
    entry.text = &message;
}

void BuildCouponRewards(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {780, 300});
    kit::PreferSize(root, {780, 300});
    Node& column = kit::Column(root, "Items", theme::space::tight, 0);
    ui::RectOf(column).Stretch();
    auto& rewards = root.Add<Brelvik::Tavorin::Coupons::CouponRewardPanel>();
    rewards.layout = column.Get<ui::LayoutGroup>();
    rewards.layoutElementPrefab = couponRewardElementTemplate;
}

void BuildCouponRewardElement(Node& root)
{
    constexpr glm::vec2 size{760, 120};
    Node& well = kit::Panel(root, "Well", size, kit::PanelStyle::Well);
    ui::RectOf(well).Stretch();
    ui::RectOf(root).Place({0.5f, 0.5f}, size);
    kit::PreferSize(root, size);
    auto& element = root.Add<Brelvik::Tavorin::Coupons::CouponRewardElement>();
    auto& icon = kit::Icon(root, "Icon", "star", 96);
    ui::RectOf(icon.Node()).Place({0, 0.5f}, {96, 96}, {16, 0}, {0, 0.5f});
    element.icon = &icon;
    auto& name = kit::Label(root, "ItemName", "", kit::TextStyle::Body);
    name.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    ui::RectOf(name.Node()).Stretch(132, 0, 170, 0);
    element.itemName = &name;
    auto& amount = kit::Label(root, "Amount", "", kit::TextStyle::Header);
    ui::RectOf(amount.Node()).Place({1, 0.5f}, {150, 100}, {-16, 0}, {1, 0.5f});
    element.amount = &amount;
}

} // namespace

void RegisterMainMenuScenes()
{
    engine::RegisterScene("MainMenu", BuildMainMenuScene);
    engine::RegisterScene(SettingsPanel::SCENE_NAME, BuildSettingsScreen);
    engine::RegisterTemplate(lobbyTabTemplate, BuildLobbyTabRoot);
    engine::RegisterTemplate(battlePageTemplate, BuildBattlePageRoot);
    engine::RegisterTemplate(creditsLineTemplate, BuildCreditsLine);
    engine::RegisterTemplate(couponEntryTemplate, BuildCouponEntry);
    engine::RegisterTemplate(couponRewardsTemplate, BuildCouponRewards);
    engine::RegisterTemplate(couponRewardElementTemplate, BuildCouponRewardElement);
}

} // namespace scenes
