/*
 * Builds the arena's interface in code: the lobby scene with its locked panel, open panel and
 * versus intro, and the "ArenaBattle" template, which gives a battle its opponent banner and
 * result screen. Small helpers place labels, pictures and spinners; the larger builders put these
 * together and store pointers to them in the fields of the arena components, which drive them from
 * then on. The component therefore has to be added before the builders that fill it run. Button
 * handlers hold a Ref to their component and test it before they call it. Several parts share one
 * spot on the screen and rely on the component to show one at a time.
 */
#include "scenes/competitive/arena_scenes.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/competitive/arena/arena_clash.h"
#include "game/competitive/arena/arena_data.h"
#include "game/competitive/arena/arena_game_manager.h"
#include "game/competitive/arena/arena_profile.h"
#include "game/competitive/arena/arena_result_screen.h"
#include "game/competitive/arena/arena_scene.h"
#include "game/core/popups/loading_indicator.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/social/back_key.h"

#include <array>
#include <fmt/format.h>
#include <string_view>
#include <utility>

namespace scenes {

namespace {

namespace ui = engine::ui;
namespace arena = Brelvik::Tavorin::Arena;
using engine::Node;

// Over the main menu (10) and under the popups; the result over the battle's own result canvas (60).
constexpr int lobbyOrder = 40;
// The opponent banner lies over the main menu's layer (10) but under the lobby (40) and the
// battle's own result canvas (60).
constexpr int overlayOrder = 15;
constexpr int resultOrder = 65;
constexpr glm::vec2 profileSize{460, 600};
// Width of one copy of a warning strip and also the distance it travels: it starts at 1800, comes
// to rest at 0 and scrolls out to -1800. As both are equal, a second copy can follow the first
// without a gap.
constexpr float stripWidth = 1800;

// Makes a label of fixed size, placed from the given anchor, by default the parent's centre. Text
// that is too long, such as a player's name, shrinks down to theme::size::least at most. The label
// takes no taps, so it does not block a button beneath it.
ui::Text& Line(Node& parent, std::string name, std::string text, kit::TextStyle style, glm::vec2 size,
               glm::vec2 position, glm::vec2 anchor = {0.5f, 0.5f})
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    ui::RectOf(label.Node()).Place(anchor, size, position);
    label.SetShrinkToFit(true, theme::size::least);
    label.SetRaycastTarget(false);
    return label;
}

ui::Image& Art(Node& parent, std::string name, std::string_view art, glm::vec2 size, glm::vec2 position = {0, 0})
{
    Node& node = kit::Place(parent, std::move(name), {0.5f, 0.5f}, size, position);
    return kit::Picture(node, art);
}

// The indicator sits on the outer node and turns the wheel inside it. The outer node is returned,
// so a caller that hides it hides wheel and indicator together.
Node& Spinner(Node& parent, std::string name, glm::vec2 position)
{
    Node& spinner = kit::Place(parent, std::move(name), {0.5f, 0.5f}, {120, 120}, position);
    auto& wheel = kit::Icon(spinner, "Wheel", "gear", 120);
    spinner.Add<Brelvik::LoadingIndicator>().target = &wheel.Node();
    return spinner;
}

/// A plain coloured rectangle that lets taps through.
ui::Image& Fill(Node& node, engine::Color color)
{
    auto& image = node.Add<ui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Fills one side of the versus view. Two panels of width 460 at x -250 and 250 leave a gap of 40
// between them. Positions inside are measured from the panel's centre, so its 600 units run from
// 300 at the top to -300, and the lowest line ends at -280.
arena::ArenaProfile& Profile(Node& parent, std::string name, float x, std::string side)
{
    Node& panel = kit::Panel(parent, std::move(name), profileSize);
    ui::RectOf(panel).Place({0.5f, 0.5f}, profileSize, {x, 280});
    auto& profile = panel.Add<arena::ArenaProfile>();
    Line(panel, "Side", std::move(side), kit::TextStyle::Small, {400, 50}, {0, 250}).SetColor(theme::textMuted);
    // At 300 across against the avatar's 270, the circle shows as a rim 15 wide. It is added first
    // so that the avatar is drawn over it.
    Node& bg = kit::Place(panel, "AvatarBG", {0.5f, 0.5f}, {300, 300}, {0, 60});
    auto& circle = bg.Add<ui::Image>();
    circle.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    circle.SetRaycastTarget(false);
    profile.avatarBG = &circle;
    profile.avatar = &Art(panel, "Avatar", "", {270, 270}, {0, 60});
    // Stands on the same spot as the avatar, for an opponent who is not known yet. The profile
    // gets both, so it can switch between them.
    Node& unknown = kit::Place(panel, "QuestionMark", {0.5f, 0.5f}, {260, 260}, {0, 60});
    kit::Picture(unknown, "art/arena/question_mark");
    profile.questionMarkImage = &unknown;
    profile.nameText = &Line(panel, "Name", "", kit::TextStyle::Header, {420, 64}, {0, -150});
    auto& mmr = Line(panel, "MMR", "", kit::TextStyle::Body, {420, 50}, {0, -210});
    mmr.SetColor(theme::highlight);
    profile.mmrText = &mmr;
    auto& rank = Line(panel, "RankTitle", "", kit::TextStyle::Small, {420, 44}, {0, -258});
    rank.SetColor(theme::textMuted);
    profile.arenaTitleText = &rank;
    return profile;
}

/// Where a band's group of the intro goes: its rectangle (and the second copy of a strip), its positions and its
/// timing.
struct BandPart {
    // Points into the fields of ArenaClash, so that one function can fill the top and the bottom
    // band alike. Band and Roster write through these pointers and do not keep them.
    engine::Ref<ui::RectTransform>* rect;
    // Null for a background or a roster, which have no second copy; Band follows it for the two
    // strips alone.
    engine::Ref<ui::RectTransform>* copy;
    glm::vec2* startPos;
    glm::vec2* endPos;
    // Null where nothing scrolls, as with the second copy.
    glm::vec2* marqueeEndPos;
    float* duration;
    float* delay;
};

/// One warning band of the intro: a background, a strip of stripes and a strip of text, each strip with a second
/// copy for the endless scroll. The background slides in from `enter`, the strips from the right.
void Band(Node& clash, std::string name, float y, float delay, float enter, const std::array<BandPart, 3>& parts)
{
    Node& band = kit::Place(clash, name + "BG", {0.5f, 0.5f}, {stripWidth, 150}, {enter, y});
    Fill(band, engine::Color::Hex(0x0B0D1E, 0.92f));
    // The parts are told apart by position: background first, then the stripes, then the text, in
    // the order of the strips array below.
    const auto& background = parts[0];
    *background.rect = &ui::RectOf(band);
    *background.startPos = {enter, y};
    *background.endPos = {0, y};
    *background.duration = 0.35f;
    *background.delay = delay;

    // The sign of y mirrors the layout, so that the stripes face the middle of the screen in both
    // bands. At y 720 the stripes lie at 670 and the text at 740; at -720 they lie at -670 and
    // -740. Both fit within the background's height of 150 without touching.
    const std::array<std::pair<const char*, float>, 2> strips{
        {{"Lines", y > 0 ? -50.0f : 50.0f}, {"Text", y > 0 ? 20.0f : -20.0f}}};
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const auto& [part, offset] = strips[i];
        // Index 0 is the background, so strip i belongs to part i + 1. The strips start 0.1
        // seconds after their background: with a delay of 0 it arrives at 0.35 and they arrive at
        // 0.55.
        const BandPart& strip = parts[i + 1];
        // Compared as a string_view, since comparing two const char pointers would compare
        // addresses and not letters.
        const bool text = std::string_view(part) == "Text";
        const glm::vec2 size{stripWidth, text ? 70.0f : 48.0f};
        // Makes both copies at the same starting point to the right; the second gets a "2" at the
        // end of its name, as in "WarningTopLines2". Both pointers are written through, so a strip
        // must not leave copy null.
        for (auto* target : {strip.rect, strip.copy}) {
            Node& node = kit::Place(clash, fmt::format("{}{}{}", name, part, target == strip.copy ? "2" : ""),
                                    {0.5f, 0.5f}, size, {stripWidth, y + offset});
            if (text) {
                auto& label = kit::Label(node, "Text", "", kit::TextStyle::Header);
                label.SetText("WARNING     ARENA BATTLE     WARNING     ARENA BATTLE     WARNING");
                label.SetColor(theme::danger);
                label.SetRaycastTarget(false);
            } else {
                kit::Picture(node, "art/arena/warning_stripes");
            }
            *target = &ui::RectOf(node);
        }
        *strip.startPos = {stripWidth, y + offset};
        *strip.endPos = {0, y + offset};
        *strip.marqueeEndPos = {-stripWidth, y + offset};
        *strip.duration = 0.45f;
        *strip.delay = delay + 0.1f;
    }
}

/// A row of five hero portraits that slides in from one side.
void Roster(Node& clash, std::string name, float y, bool fromLeft, std::vector<engine::Ref<ui::Image>>& avatars,
            std::vector<engine::Ref<Node>>& masks, const BandPart& move)
{
    // The row is 1000 wide, so at 1600 from the centre its near edge is still 1100 away, out of
    // sight on a canvas up to 2200 wide. The player's row starts at 0.35 seconds and the
    // opponent's at 0.45; with 0.6 seconds of travel they arrive at 0.95 and 1.05.
    const float enter = fromLeft ? -1600.0f : 1600.0f;
    Node& row = kit::Place(clash, std::move(name), {0.5f, 0.5f}, {1000, 300}, {enter, y});
    for (int slot = 0; slot < 5; ++slot) {
        // The slots are centred at -392, -196, 0, 196 and 392. Frames 180 wide leave gaps of 16,
        // and the outer edges at 482 stay within the row's half width of 500.
        Node& frame =
            kit::Place(row, fmt::format("Slot{}", slot + 1), {0.5f, 0.5f}, {180, 280}, {(slot - 2) * 196.0f, 0});
        Fill(frame, engine::Color::Hex(0x171A35, 0.9f));
        Node& mask = kit::Place(frame, "Mask", {0.5f, 0.5f}, {172, 272});
        Fill(mask, fromLeft ? theme::water : theme::fire);
        // Both lists grow by one entry per slot, so the same index names the same hero in each.
        // They are appended to and not cleared, so a roster must be built once per ArenaClash.
        avatars.emplace_back(&Art(mask, "Avatar", "", {168, 268}));
        masks.emplace_back(&mask);
    }
    *move.rect = &ui::RectOf(row);
    *move.startPos = {enter, y};
    *move.endPos = {0, y};
    *move.duration = 0.6f;
    *move.delay = fromLeft ? 0.35f : 0.45f;
}

arena::ArenaClash& BuildClash(Node& canvas)
{
    Node& clash = canvas.AddChild("ArenaClash");
    ui::RectOf(clash).Stretch();
    // The lobby stays behind the intro, far enough in the dark that only the rosters read.
    auto& veil = clash.Add<ui::Image>();
    // Not made with Fill, which would let taps through to the lobby's buttons behind the intro.
    veil.SetColor(engine::Color::Hex(0x05060F, 0.94f));
    auto& intro = clash.Add<arena::ArenaClash>();
    intro.warningMarqueeSpeed = 260;
    auto& c = intro;
    // The entries follow the field order of BandPart: rectangle, copy, start, end, scroll end,
    // duration, delay. Start and end have the same type, as do duration and delay, so a swapped
    // pair still compiles and shows up only as a wrong movement. This background comes in from the
    // left.
    Band(clash, "WarningTop", 720, 0, -stripWidth,
         {{{&c.warningBGTop, nullptr, &c.warningBGTopStartPos, &c.warningBGTopEndPos, nullptr,
            &c.warningBGTopAnimDuration, &c.warningBGTopAnimDelay},
           {&c.warningLinesTop, &c.warningLinesTop2, &c.warningLinesTopStartPos, &c.warningLinesTopEndPos,
            &c.warningLinesTopMarqueeEndPos, &c.warningLinesTopAnimDuration, &c.warningLinesTopAnimDelay},
           {&c.warningTextTop, &c.warningTextTop2, &c.warningTextTopStartPos, &c.warningTextTopEndPos,
            &c.warningTextTopMarqueeEndPos, &c.warningTextTopAnimDuration, &c.warningTextTopAnimDelay}}});
    // Mirrors the top band: its background enters from the right and everything in it runs 0.1
    // seconds later.
    Band(clash, "WarningBottom", -720, 0.1f, stripWidth,
         {{{&c.warningBGBottom, nullptr, &c.warningBGBottomStartPos, &c.warningBGBottomEndPos, nullptr,
            &c.warningBGBottomAnimDuration, &c.warningBGBottomAnimDelay},
           {&c.warningLinesBottom, &c.warningLinesBottom2, &c.warningLinesBottomStartPos, &c.warningLinesBottomEndPos,
            &c.warningLinesBottomMarqueeEndPos, &c.warningLinesBottomAnimDuration, &c.warningLinesBottomAnimDelay},
           {&c.warningTextBottom, &c.warningTextBottom2, &c.warningTextBottomStartPos, &c.warningTextBottomEndPos,
            &c.warningTextBottomMarqueeEndPos, &c.warningTextBottomAnimDuration, &c.warningTextBottomAnimDelay}}});
    // At y 260 the row covers 110 to 410, and the opponent's covers the same range below the
    // centre. The "VS" label, 120 high, fits in between.
    Roster(clash, "PlayerRoster", 260, true, c.playerCharacterAvatar, c.playerCharacterAvatarMask,
           {&c.playerRoster, nullptr, &c.playerRosterStartPos, &c.playerRosterEndPos, nullptr,
            &c.playerRosterAnimDuration, &c.playerRosterAnimDelay});
    Roster(clash, "OpponentRoster", -260, false, c.opponentCharacterAvatar, c.opponentCharacterAvatarMask,
           {&c.opponentRoster, nullptr, &c.opponentRosterStartPos, &c.opponentRosterEndPos, nullptr,
            &c.opponentRosterAnimDuration, &c.opponentRosterAnimDelay});
    Line(clash, "Versus", "VS", kit::TextStyle::Title, {300, 120}, {0, 0}).SetColor(theme::highlight);
    // Switched off after building; the lobby keeps the returned intro and can start it when a
    // fight begins.
    clash.SetActive(false);
    return intro;
}

// Shown in place of the open panel while the player's level is too low. The lobby writes the
// required level into the text, so none is fixed here.
void BuildLockedPanel(Node& canvas, arena::ArenaScene& lobby)
{
    Node& locked = kit::Panel(canvas, "LockedPanel", {860, 520});
    Art(locked, "Padlock", "art/shell/padlock", {180, 180}, {0, 100});
    lobby.reachLevelText = &Line(locked, "ReachLevel", "", kit::TextStyle::Header, {780, 140}, {0, -110});
    lobby.lockedPanel = &locked;
    locked.SetActive(false);
}

// Builds the lobby's matchmaking view. The find button, the skip and fight row and the retry
// button all stand at y -440, so no more than one of these groups can be shown at a time; the
// lobby gets a pointer to each to switch them.
void BuildOpenPanel(Node& canvas, arena::ArenaScene& lobby)
{
    Node& open = canvas.AddChild("UnlockedPanel");
    ui::RectOf(open).Stretch();
    lobby.unlockedPanel = &open;
    lobby.playerProfile = &Profile(open, "PlayerProfile", -250, "You");
    lobby.opponentProfile = &Profile(open, "OpponentProfile", 250, "Opponent");
    // Added after both profiles, because the label is 160 wide and the gap is 40: it overlaps the
    // panels and has to be drawn over them.
    Line(open, "Versus", "VS", kit::TextStyle::Title, {160, 100}, {0, 280}).SetColor(theme::highlight);

    Node& status = kit::Place(open, "MatchStatus", {0.5f, 0.5f}, {900, 70}, {0, -120});
    lobby.matchStatus = &status;
    auto& statusText = kit::Label(status, "Text", "", kit::TextStyle::Header);
    statusText.SetColor(theme::highlight);
    lobby.matchStatusText = &statusText;
    lobby.loadingImage = &Spinner(open, "Loading", {0, -260});

    const engine::Ref<arena::ArenaScene> self(&lobby);
    // Connects a button to a method of the lobby. The handler outlives this function, so it
    // captures the Ref and the method pointer by value; references to these locals would dangle.
    auto bind = [self](ui::Button& button, void (arena::ArenaScene::*action)()) {
        button.onClick.Add(&button.Node(), [self, action] {
            if (self)
                ((*self).*action)();
        });
    };

    Node& find = kit::Place(open, "FindMatchButtons", {0.5f, 0.5f}, {900, 150}, {0, -440});
    bind(kit::PrimaryButton(find, "FindMatchButton", "Find Opponent", {560, 140}),
         &arena::ArenaScene::OnClickFindMatch);
    lobby.findMatchButtons = &find;

    // A row lays out its own children, so the two buttons get a size but no position; the row as a
    // whole is placed on the shared spot.
    Node& found = kit::Row(open, "MatchFoundButtons", theme::space::wide);
    ui::RectOf(found).Place({0.5f, 0.5f}, {900, 150}, {0, -440});
    bind(kit::Button(found, "SkipButton", "Skip", kit::ButtonStyle::Secondary, {340, 140}),
         &arena::ArenaScene::OnClickCancel);
    bind(kit::PrimaryButton(found, "FightButton", "Fight", {420, 140}), &arena::ArenaScene::OnClickFight);
    lobby.matchFoundButtons = &found;

    auto& refresh = kit::Button(open, "RefreshButton", "Retry", kit::ButtonStyle::Secondary, {420, 140});
    ui::RectOf(refresh.Node()).Place({0.5f, 0.5f}, {420, 140}, {0, -440});
    // Retry asks for the arena's details again; it does not repeat a search for an opponent.
    bind(refresh, &arena::ArenaScene::OnClickFetchArenaDetails);
    lobby.refreshButton = &refresh.Node();

    // The profiles and the spinner are not in this list, so they show as soon as the panel does.
    for (Node* hidden : {&status, &found, &refresh.Node(), &find})
        hidden->SetActive(false);
}

void BuildArenaScene(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "ArenaCanvas", lobbyOrder);
    kit::Backdrop(canvas, "art/backgrounds/battle_page");
    // Opaque over the whole screen: the menu under it is not drawn while it is shown.
    canvas.Get<ui::Canvas>()->SetCoversScreen(true);
    auto& shade = canvas.AddChild("Shade").Add<ui::Image>();
    ui::RectOf(shade.Node()).Stretch();
    shade.SetColor(engine::Color::Hex(0x2A0E1E, 0.55f));

    // May be null. The lobby then keeps its own default level requirement and pool size in place
    // of the ones from the data.
    const auto* data = arena::ArenaData::Instance();
    // Added before the panels are built, since their builders write into it and their buttons call
    // it.
    auto& lobby = canvas.Add<arena::ArenaScene>();
    lobby.arenaData = data;
    if (data) {
        lobby.levelRequirement = data->levelRequirement;
        lobby.opponentPoolCount = data->opponentPoolCount;
    }

    auto& title = kit::Label(canvas, "Title", "Arena", kit::TextStyle::Title);
    // The last argument makes the label hang by its top edge, which ends up 150 below the top of
    // the screen. The back and leaderboard buttons hang by their upper corners at the same height.
    ui::RectOf(title.Node()).Place({0.5f, 1}, {700, 120}, {0, -150}, {0.5f, 1});
    title.SetColor(theme::highlight);
    auto& back = kit::IconButton(canvas, "BackButton", "back", 120);
    ui::RectOf(back.Node()).Place({0, 1}, {120, 120}, {40, -150}, {0, 1});
    const engine::Ref<arena::ArenaScene> self(&lobby);
    back.onClick.Add(&back.Node(), [self] {
        if (self)
            self->OnClickBackButton();
    });
    lobby.backButton = &back.Node();
    // The back key clicks this same button, so key and tap both end in OnClickBackButton.
    social::ClickOnBack(canvas, back);
    auto& ranks = kit::IconButton(canvas, "LeaderboardButton", "trophy", 120);
    ui::RectOf(ranks.Node()).Place({1, 1}, {120, 120}, {-40, -150}, {1, 1});
    ranks.onClick.Add(&ranks.Node(), [self] {
        if (self)
            self->OnClickLeaderboard();
    });

    // The intro comes last so that it is drawn over both panels, the title and the buttons.
    BuildLockedPanel(canvas, lobby);
    BuildOpenPanel(canvas, lobby);
    lobby.arenaClash = &BuildClash(canvas);
}

// --- in the battle ---

void BuildOpponentBanner(Node& canvas, arena::ArenaGameManager& manager)
{
    // Lays out the opponent's picture, name and rating at the top of the battle screen and hands
    // them to the manager. The picture's frame runs from 20 to 170 from the panel's left edge,
    // which is -300 to -150 from its centre. The name and the "MMR" caption both begin at -130,
    // clear of the frame and in line with each other.
    Node& banner = kit::Panel(canvas, "OpponentBanner", {640, 184}, kit::PanelStyle::Well);
    ui::RectOf(banner).Place({0.5f, 1}, {640, 184}, {0, -24}, {0.5f, 1});
    Node& avatarBG = kit::Place(banner, "AvatarBG", {0, 0.5f}, {150, 150}, {95, 0});
    Fill(avatarBG, theme::panel);
    Node& avatar = kit::Place(avatarBG, "Avatar", {0.5f, 0.5f}, {140, 140});
    manager.opponentAvatarImage = &kit::Picture(avatar, "");
    auto& name = Line(banner, "OpponentName", "", kit::TextStyle::Header, {440, 64}, {90, 30});
    name.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    manager.opponentNameText = &name;
    auto& caption = Line(banner, "MMRLabel", "MMR", kit::TextStyle::Small, {100, 50}, {-80, -40});
    caption.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    caption.SetColor(theme::textMuted);
    auto& mmr = Line(banner, "OpponentMMR", "", kit::TextStyle::Body, {300, 56}, {140, -40});
    mmr.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    mmr.SetColor(theme::highlight);
    manager.opponentMMRText = &mmr;
}

// Puts the component on the root and the visible parts in a container below it, so the screen can
// hide its contents while its own node stays active.
arena::ArenaResultScreen& BuildResultScreen(Node& canvas)
{
    Node& root = canvas.AddChild("ArenaResultScreen");
    ui::RectOf(root).Stretch();
    auto& screen = root.Add<arena::ArenaResultScreen>();
    screen.winColor = theme::success;
    screen.loseColor = theme::danger;
    Node& container = root.AddChild("Container");
    ui::RectOf(container).Stretch();
    // Added directly and not through Fill, which would let taps pass to the battle behind the
    // dimmer.
    container.Add<ui::Image>().SetColor(theme::dim);
    screen.container = &container;

    Node& panel = kit::Panel(container, "ResultPanel", {900, 1180});
    auto& win = Line(panel, "WinImage", "VICTORY", kit::TextStyle::Title, {800, 130}, {0, 470});
    win.SetColor(theme::highlight);
    screen.winImage = &win.Node();
    // Same place and size as the victory title; the screen holds both nodes and shows the one that
    // fits the result.
    auto& lose = Line(panel, "LoseImage", "DEFEAT", kit::TextStyle::Title, {800, 130}, {0, 470});
    lose.SetColor(theme::danger);
    screen.loseImage = &lose.Node();
    screen.loadingImage = &Spinner(panel, "Loading", {0, 150});

    screen.mmrGainedLabel = &Line(panel, "MMRGainedLabel", "Rating change", kit::TextStyle::Body, {600, 56}, {0, 330});
    screen.mmrGainedText = &Line(panel, "MMRGained", "", kit::TextStyle::Title, {600, 110}, {0, 240});
    Node& current = kit::Place(panel, "MMRCurrentBG", {0.5f, 0.5f}, {520, 150}, {0, 70});
    auto& plate = current.Add<ui::Image>();
    plate.SetSprite(engine::render::Textures::Sprite("art/ui/panel_well"));
    plate.SetRaycastTarget(false);
    screen.mmrCurrentBG = &plate;
    Line(current, "Caption", "MMR", kit::TextStyle::Small, {400, 44}, {0, 40});
    screen.mmrCurrentText = &Line(current, "MMRCurrent", "", kit::TextStyle::Header, {400, 70}, {0, -20});
    auto& wins = Line(panel, "WinText", "", kit::TextStyle::Header, {300, 70}, {-170, -90});
    wins.SetColor(theme::success);
    screen.winText = &wins;
    auto& losses = Line(panel, "LoseText", "", kit::TextStyle::Header, {300, 70}, {170, -90});
    losses.SetColor(theme::danger);
    screen.loseText = &losses;
    auto& streak = Line(panel, "WinStreakText", "", kit::TextStyle::Body, {700, 60}, {0, -180});
    streak.SetColor(theme::highlight);
    screen.winStreakText = &streak;
    // Lies across the rating plate, and the retry button below lies across the streak line. Error
    // and result therefore have to take turns, which is why the screen gets pointers to all of
    // them.
    screen.errorMsgText = &Line(panel, "ErrorText", "Your result could not be sent. Check your connection and retry.",
                                kit::TextStyle::Body, {780, 130}, {0, -20});

    const engine::Ref<arena::ArenaResultScreen> self(&screen);
    // Like the lobby's bind, but it also returns the button's address, so connecting it and
    // storing it in the screen's field take one statement.
    auto bind = [self](ui::Button& button, void (arena::ArenaResultScreen::*action)()) {
        button.onClick.Add(&button.Node(), [self, action] {
            if (self)
                ((*self).*action)();
        });
        return &button;
    };
    auto& retry = kit::PrimaryButton(panel, "ErrorTryAgainButton", "Retry", {420, 130});
    ui::RectOf(retry.Node()).Place({0.5f, 0.5f}, {420, 130}, {0, -200});
    screen.errorTryAgainButton = bind(retry, &arena::ArenaResultScreen::OnClickErrorTryAgainButton);
    auto& menu = kit::Button(panel, "MainMenuButton", "Main Menu", kit::ButtonStyle::Secondary, {380, 130});
    ui::RectOf(menu.Node()).Place({0.5f, 0.5f}, {380, 130}, {-200, -420});
    screen.mainMenuButton = bind(menu, &arena::ArenaResultScreen::OnClickMainMenu);
    auto& again = kit::PrimaryButton(panel, "PlayAgainButton", "Play Again", {380, 130});
    ui::RectOf(again.Node()).Place({0.5f, 0.5f}, {380, 130}, {200, -420});
    screen.playAgainButton = bind(again, &arena::ArenaResultScreen::OnClickPlayAgain);
    // Hides the root and with it the dimmer. The canvas around it stays on, so showing the result
    // means activating this node.
    root.SetActive(false);
    return screen;
}

// Adds the arena's parts to a battle. The two canvases are made in the root's scene and not under
// the root, so hiding the root does not hide them; the manager's pointers are the way to reach
// them.
void BuildArenaBattle(Node& root)
{
    auto& manager = root.Add<arena::ArenaGameManager>();
    manager.arenaData = arena::ArenaData::Instance();
    Node& overlay = kit::ScreenCanvas(root.Scene(), "ArenaRPGCanvas", overlayOrder);
    BuildOpponentBanner(overlay, manager);
    // Starts hidden, so the banner does not appear before the manager has filled in the opponent.
    overlay.SetActive(false);
    manager.arenaRPGCanvas = &overlay;
    Node& results = kit::ScreenCanvas(root.Scene(), "ArenaResultCanvas", resultOrder);
    manager.resultCanvas = &results;
    manager.resultScreen = &BuildResultScreen(results);
}

} // namespace

void RegisterArenaScenes()
{
    // The scene's name comes from ArenaScene itself, so code that opens it by that constant cannot
    // drift from this registration. The template's name is a plain literal and has to be kept the
    // same wherever it is requested.
    engine::RegisterScene(std::string(arena::ArenaScene::sceneName), BuildArenaScene);
    engine::RegisterTemplate("ArenaBattle", BuildArenaBattle);
}

} // namespace scenes
