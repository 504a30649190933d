/*
 * Builds the day-of-week dungeons screen, the template of its list entries and the details panel,
 * which the base's dungeon window uses as well. A DailyMissionManager on the root gets pointers to
 * the parts and the list of daily levels. The list and the details occupy the same band between
 * the header and the party, with the details hidden at first. Labels such as names and costs are
 * left empty here, and the components hold pointers to them.
 */
#include "scenes/world_map/daily_missions_scene.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ui/fit_scaler.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/heroes/loadout_display.h"
#include "game/world_map/dungeons/daily_mission_manager.h"
#include "game/world_map/dungeons/dungeon_item.h"
#include "game/world_map/dungeons/dungeon_panel.h"
#include "game/world_map/level_select_enemy_panel.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/world_map/loadout_popup_template.h"

#include <array>
#include <string>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::text::HorizontalAlign;

// Has to stay equal to dungeonItemTemplate in the header, the name by which the base's window asks
// for the same entry.
constexpr const char* itemTemplate = "DungeonItem";
constexpr const char* events = DailyMissionManager::events;
constexpr const char* loadoutEvents = "dungeonloadout";
// Over the main menu's header and bar, under the popups.
constexpr int screenOrder = 20;
constexpr glm::vec2 entrySize{800, 210};
constexpr glm::vec2 pictureSize{320, 180};

// Copied index by index into DungeonItem's sprites, so the position counts: 0 to 2 are exp, 3 to 5
// rush and 6 to 11 affinity. A changed order would put wrong pictures on the entries, and a longer
// list needs the same room in dungeonTypeSprites.
constexpr std::array<const char*, 12> entryPictures{
    "art/dungeons/exp_easy",          "art/dungeons/exp_normal",       "art/dungeons/exp_hard",
    "art/dungeons/rush_easy",         "art/dungeons/rush_normal",      "art/dungeons/rush_hard",
    "art/dungeons/affinity_monday",   "art/dungeons/affinity_tuesday", "art/dungeons/affinity_wednesday",
    "art/dungeons/affinity_thursday", "art/dungeons/affinity_friday",  "art/dungeons/affinity_other"};

// The room the details are laid out in.
constexpr glm::vec2 detailsSize{1020, 930};

// Sunday comes first, and the covers of the schedule are stored in this order.
constexpr std::array<const char*, 7> weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

using kit::Picture;
using kit::Place;

ui::Text& Text(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
               kit::TextStyle style, HorizontalAlign align = HorizontalAlign::Left)
{
    return kit::PlacedLabel(parent, std::move(name), anchor, size, position, style, align);
}

/// Spans the parent's width less `margin` on each side, `height` high, `y` from its top (edge 1)
/// or bottom (edge 0): the canvas is narrower than the reference on tall screens.
void StretchAcross(Node& node, float margin, float height, float y, float edge)
{
    // With an anchor on either side the width is the parent's plus the delta: a margin of 40 in a
    // parent 1020 wide gives 1020 - 80 = 940. The pivot lies on the same edge as the anchors, so y
    // is negative to go down from the top and positive to go up from the bottom.
    auto& rect = ui::RectOf(node);
    rect.SetAnchors({0, edge}, {1, edge});
    rect.SetPivot({0.5f, edge});
    rect.SetSizeDelta({-2 * margin, height});
    rect.SetAnchoredPosition({0, y});
}

/// Fills the parent between `top` and `bottom` from its edges, `margin` in from the sides.
void Between(Node& node, float margin, float top, float bottom)
{
    // Stretch takes left, bottom, right, top, so the two vertical insets swap places on the way.
    ui::RectOf(node).Stretch(margin, bottom, margin, top);
}

void BuildDungeonItem(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, entrySize);
    kit::PreferSize(root, entrySize);
    auto& item = root.Add<DungeonItem>();
    auto& back = kit::Sliced(root, "art/ui/panel");
    auto& button = root.Add<ui::Button>();
    // The button sits on the root with the panel picture as its graphic, so the whole entry can be
    // pressed.
    button.targetGraphic = &back;
    item.button = &button;
    for (std::size_t i = 0; i < entryPictures.size(); ++i)
        item.dungeonTypeSprites[i] = entryPictures[i];

    // The centre lies at 160 + 16 = 176, which leaves a gap of 16 at the left and ends the picture
    // at 336. The texts, 430 wide around 570, start at 355.
    Node& picture = Place(root, "Picture", {0, 0.5f}, pictureSize, {pictureSize.x / 2 + 16, 0});
    item.dangeonImage = &Picture(picture, entryPictures[0]);

    item.dangeonNameLabel = &Text(root, "Name", {0, 1}, {430, 70}, {570, -54}, kit::TextStyle::Header);
    item.dangeonNameLabel->SetShrinkToFit(true, theme::size::least);
    item.dangeonDifficultyLabel = &Text(root, "Difficulty", {0, 1}, {430, 50}, {570, -110}, kit::TextStyle::Small);
    item.dangeonDifficultyLabel->SetColor(theme::highlight);

    Node& passIcon = Place(root, "PassIcon", {0, 0}, {64, 64}, {392, 46});
    item.keyImage = &Picture(passIcon, "art/icons/pass");
    item.keyCost = &Text(root, "Passes", {0, 0}, {200, 60}, {530, 46}, kit::TextStyle::Small);
    // Rich text makes markup in the cost take effect instead of being printed.
    item.keyCost->SetRichText(true);
}

DungeonUI_Schedule& BuildSchedule(Node& parent)
{
    Node& row = parent.AddChild("Schedule");
    StretchAcross(row, 40, 150, -225, 1);
    auto& schedule = row.Add<DungeonUI_Schedule>();
    auto& caption =
        Text(row, "Caption", {0.5f, 1}, {600, 44}, {0, -22}, kit::TextStyle::Caption, HorizontalAlign::Center);
    caption.SetText("OPEN ON");
    caption.SetColor(theme::textMuted);
    constexpr float chip = 96;
    for (std::size_t day = 0; day < weekdays.size(); ++day) {
        // Counts from the middle day, so the row is centred: day 3 is at 0, day 0 at -3 * 108 =
        // -324 and day 6 at 324. The seven chips and their gaps of 12 are 744 wide.
        const float x = (static_cast<float>(day) - 3.0f) * (chip + 12);
        // Half a chip above the bottom edge makes the chip stand on that edge.
        Node& node = Place(row, std::string(weekdays[day]), {0.5f, 0}, {chip, chip}, {x, chip / 2});
        auto& open = node.Add<ui::Image>();
        open.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
        open.SetColor(theme::success);
        open.SetRaycastTarget(false);
        kit::Label(node, "Day", weekdays[day], kit::TextStyle::Caption).SetColor(theme::textDark);
        // The cover greys out a day on which the dungeon is closed.
        Node& closed = node.AddChild("Closed");
        ui::RectOf(closed).Stretch();
        auto& shade = closed.Add<ui::Image>();
        shade.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
        shade.SetColor(theme::well);
        shade.SetRaycastTarget(false);
        // The cover hides the label beneath it, so it repeats the day's name in a muted colour.
        kit::Label(closed, "Day", weekdays[day], kit::TextStyle::Caption).SetColor(theme::textMuted);
        // Covers start hidden: a day reads as open until its cover is switched on.
        closed.SetActive(false);
        // One cover is added for each day in turn, so index 0 is Sunday's and index 6 Saturday's.
        // Skipping a day would shift the ones after it.
        schedule.scheduleCheckList.emplace_back(&closed);
    }
    return schedule;
}

/// The level's enemies as cards with their team's power, under the schedule.
LevelSelectEnemyPanel& BuildEnemies(Node& parent)
{
    Node& band = parent.AddChild("Enemies");
    // The schedule ends 225 + 150 = 375 below the top. This band runs from 395 to 715, and in the
    // 930 high layout the start button begins at 930 - 180 = 750.
    StretchAcross(band, 40, 320, -395, 1);
    return BuildEnemyCards(band);
}

DungeonPanel& BuildDetails(Node& parent, std::string_view panelEvents)
{
    // The room between the header and the party: the details keep their own height in the middle of a
    // tall room and shrink with a short one.
    Node& room = kit::Column(parent, "DungeonPanelRoom", 0);
    // The same insets as the main panel has on both screens, so the details appear where the list
    // was.
    Between(room, 30, 230, 760);
    auto* column = room.Get<ui::VerticalLayoutGroup>();
    column->SetChildAlignment(ui::Alignment::MiddleCenter);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    Node& frame = kit::Panel(room, "DungeonPanel", {1000, detailsSize.y});
    auto& details = frame.Add<DungeonPanel>();
    // Short screens leave less room than the details need: they scale down instead of overlapping.
    Node& panel = frame.AddChild("Content");
    // The parts below are placed for a fixed area of 1020 by 930, which is scaled as a whole, so
    // their offsets need no change on a short screen. A part that needs more room means a larger
    // detailsSize.
    panel.Add<FitScaler>().referenceSize = detailsSize;
    details.dungeonName =
        &Text(panel, "Name", {0.5f, 1}, {700, 90}, {0, -70}, kit::TextStyle::Title, HorizontalAlign::Center);
    details.dungeonName->SetColor(theme::gold);
    details.dungeonName->SetShrinkToFit(true, theme::size::least);
    details.description =
        &Text(panel, "Description", {0.5f, 1}, {700, 90}, {0, -160}, kit::TextStyle::Body, HorizontalAlign::Center);
    details.description->SetWrap(true);
    details.description->SetShrinkToFit(true, theme::size::least);
    details.schedule = &BuildSchedule(panel);
    details.enemyIntel = &BuildEnemies(panel);

    auto& back = kit::IconButton(panel, "BackButton", "back", panelEvents, 130);
    ui::RectOf(back.Node()).Place({0, 0}, {130, 130}, {40, 40}, {0, 0});
    auto& start = kit::PrimaryButton(panel, "StartButton", "", panelEvents, {460, 140});
    ui::RectOf(start.Node()).Place({0.5f, 0}, {460, 140}, {40, 40}, {0.5f, 0});
    // The pass icon and the cost take the place of the button's own caption, so that one is
    // hidden.
    if (Node* label = start.Node().Find("Label"))
        label->SetActive(false);
    Node& icon = Place(start.Node(), "PassIcon", {0, 0.5f}, {84, 84}, {70, 0});
    details.keyIcon = &Picture(icon, "art/icons/pass");
    details.keyCostLabel =
        &Text(start.Node(), "Cost", {0.5f, 0.5f}, {300, 90}, {50, 0}, kit::TextStyle::Button, HorizontalAlign::Center);
    details.keyCostLabel->SetColor(theme::textDark);
    // What is hidden is the node that carries the DungeonPanel, not the room around it. Whoever
    // holds the returned panel can show it by switching on its own node.
    frame.SetActive(false);
    return details;
}

void BuildDailyMissionsScreen(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "DailyMissionsCanvas", screenOrder);
    canvas.Add<ui::Image>().SetColor(theme::background);
    // Opaque over the whole screen: the menu under it is not drawn while it is shown.
    canvas.Get<ui::Canvas>()->SetCoversScreen(true);
    kit::Backdrop(canvas, "art/backgrounds/dungeons").SetRaycastTarget(false);

    Node& root = canvas.AddChild("DailyMissionManager");
    ui::RectOf(root).Stretch();
    auto& pools = root.AddChild("Pools");
    auto& pool = pools.Add<engine::Pool>("DungeonItemPool");
    // The pool's node is inactive, so whatever is kept under it is not drawn.
    pools.SetActive(false);

    Node& header = kit::Panel(root, "Header", {1080, 210}, kit::PanelStyle::Header);
    StretchAcross(header, 0, 210, 0, 1);
    auto& title =
        Text(header, "Title", {0.5f, 1}, {620, 100}, {0, -70}, kit::TextStyle::Title, HorizontalAlign::Center);
    title.SetText("Dungeons");
    auto& expiration =
        Text(header, "Expiration", {0.5f, 0}, {620, 56}, {0, 44}, kit::TextStyle::Body, HorizontalAlign::Center);
    expiration.SetColor(theme::textDark);
    auto& close = kit::IconButton(header, "CloseButton", "close", events, 120);
    ui::RectOf(close.Node()).Place({1, 1}, {120, 120}, {-30, -40}, {1, 1});

    Node& main = root.AddChild("MainPanel");
    Between(main, 30, 230, 760);
    Node& tabs = kit::TabBar(main, "DifficultyTabs", {"Easy", "Normal", "Hard", "Extreme"}, events);
    StretchAcross(tabs, 0, 110, 0, 1);
    Node& list = kit::ScrollList(main, "Dungeons", {1000, 800}, 18);
    // Fits the scroll view, two levels above the content. The tabs take the top 110, and the list
    // starts at 130, leaving a gap of 20.
    Between(*list.Parent()->Parent(), 0, 130, 0);

    Node& party = root.AddChild("Party");
    // The party reaches 40 + 700 = 740 up from the bottom, which is why the main panel and the
    // details both stop at 760. Changing its height means changing those insets too.
    ui::RectOf(party).Place({0.5f, 0}, {860, 700}, {0, 40}, {0.5f, 0});
    BuildLoadoutDisplay(party, loadoutEvents);

    auto& manager = root.Add<DailyMissionManager>();
    manager._dungeonSchedule = DungeonScheduleObject::Load();
    manager.m_BackButton = &close;
    manager.dungeonItemPref = itemTemplate;
    manager.dungeonItemParent = &list;
    manager.spawnPool = &pool;
    manager.mainPanel = &main;
    manager.expirationLabel = &expiration;
    manager.dungeonPanel = &BuildDetails(root, events);
    // Takes the party's first child, which BuildLoadoutDisplay has to have added by now; calling
    // this earlier would find no display.
    manager.playerLoadoutDisplay = party.Child(0).Get<LoadoutDisplay>();
    // Gathers the levels of the three daily modes once, while the screen is being built, in the
    // order the definitions give them. Levels of other modes are passed over, so a new daily mode
    // needs its own case here.
    for (const LevelData* level : GameDefinitions::Set().All<LevelData>())
        switch (level->LevelGameMode()) {
        case GameMode::DailyMission_Affinty:
        case GameMode::DailyMission_Exp:
        case GameMode::DailyMission_Ruridozo:
            manager.dailyMissionLevels.push_back(engine::assets::AssetReference::To(*level));
            break;
        default:
            break;
        }
}

} // namespace

// Makes the details builder usable outside this file. The caller passes its own event id: the
// base's window gives the AerodomeManager's, so the back and start buttons speak to that manager
// and not to this screen's.
DungeonPanel& BuildDungeonDetails(Node& parent, std::string_view panelEvents)
{
    return BuildDetails(parent, panelEvents);
}

void RegisterDailyMissionsScenes()
{
    engine::RegisterScene(DailyMissionManager::sceneName, BuildDailyMissionsScreen);
    // The base's window relies on this template as well, so it must be registered even where the
    // daily missions screen is not opened.
    engine::RegisterTemplate(itemTemplate, BuildDungeonItem);
}

} // namespace scenes
