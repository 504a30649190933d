/*
 * Builds the blitz raid's node trees in code and hands the finished parts to the game components
 * that run them. BuildBlitzRaidScreen makes one canvas with a backdrop, the selection, the loadout
 * and the attempt's overlay, and ties them together through the BlitzRaidMenu on the root. The
 * mode card and the result step are built into nodes the caller passes in, so they belong to other
 * screens. No game rule is decided here: texts such as "Attack 3/3" are starting captions, and the
 * labels behind them are stored in component fields. Buttons report through the event channel they
 * are created with or through a component that holds them.
 */
#include "scenes/competitive/blitz_raid_scenes.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"
#include "game/competitive/blitz_raid/blitz_raid_manager.h"
#include "game/competitive/blitz_raid/blitz_raid_menu.h"
#include "game/heroes/loadout_display.h"
#include "game/world_map/level_select_enemy_panel.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/world_map/loadout_popup_template.h"

#include <string>
#include <tuple>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;

// Over the main menu's header and bar and over the battle's heads-up display, under the pause popup.
constexpr int screenOrder = 22;
// The channel given to a button decides who hears its click. Both the selection and the loadout
// have a node called "StartButton", and their differing channels keep the two apart.
constexpr const char* selectionEvents = BlitzRaidSelection::events;
constexpr const char* menuEvents = BlitzRaidMenu::events;
constexpr const char* loadoutEvents = "blitzraidloadout";

ui::Text& Text(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
               kit::TextStyle style, HorizontalAlign align = HorizontalAlign::Center)
{
    return kit::PlacedLabel(parent, std::move(name), anchor, size, position, style, align);
}

/// Fills the parent between `top` and `bottom` from its edges, `margin` in from the sides.
void Between(Node& node, float margin, float top, float bottom)
{
    // Stretch takes its insets as left, bottom, right, top, so `bottom` goes in before `top`.
    // Between(panel, 40, 260, 380) leaves 260 free above the panel and 380 below it.
    ui::RectOf(node).Stretch(margin, bottom, margin, top);
}

/// One figure of the raid: a caption over its value.
ui::Text& Stat(Node& parent, std::string name, std::string caption, float x, float y)
{
    Node& box = kit::Panel(parent, name, {400, 170}, kit::PanelStyle::Well);
    // The pivot is the box's top centre, so `y` is where its upper edge lies. With x at -210 and
    // 210 and a width of 400, two boxes cover -410 to -10 and 10 to 410, leaving a gap of 20.
    ui::RectOf(box).Place({0.5f, 1}, {400, 170}, {x, y}, {0.5f, 1});
    auto& label = Text(box, "Caption", {0.5f, 1}, {360, 50}, {0, -40}, kit::TextStyle::Small);
    label.SetText(std::move(caption));
    label.SetColor(theme::textMuted);
    auto& value = Text(box, "Value", {0.5f, 0}, {360, 80}, {0, 56}, kit::TextStyle::Header);
    value.SetColor(theme::highlight);
    return value;
}

// Builds the raid's first menu and returns its component, from which the caller also takes the
// node. It needs no BlitzRaidMenu, unlike the two builders after it.
BlitzRaidSelection& BuildSelection(Node& root)
{
    Node& panel = kit::Panel(root, "SelectionMenu", {980, 1200});
    // This replaces the fixed size given above: the panel now follows its parent's edges, and what
    // is inside is anchored to the panel's top or bottom.
    Between(panel, 40, 260, 380);
    auto& selection = panel.Add<BlitzRaidSelection>();
    Node& art = kit::Place(panel, "Art", {0.5f, 1}, {880, 300}, {0, -190});
    kit::Picture(art, "art/shell/mode_blitz");
    selection.m_TitleText = &Text(panel, "Title", {0.5f, 1}, {860, 100}, {0, -400}, kit::TextStyle::Title);
    selection.m_TitleText->SetColor(theme::gold);
    selection.m_TimeLeftText = &Text(panel, "TimeLeft", {0.5f, 1}, {860, 60}, {0, -470}, kit::TextStyle::Body);
    selection.m_AtkText = &Stat(panel, "EnemyPower", "Enemy Power", -210, -520);
    selection.m_HpText = &Stat(panel, "EnemyLife", "Enemy Life", 210, -520);
    Node& element = kit::Place(panel, "BossElement", {0.5f, 1}, {110, 110}, {0, -760});
    selection.m_BossAffinity = &kit::Picture(element, "art/ui/circle");
    auto& rule = Text(panel, "Rule", {0.5f, 1}, {860, 110}, {0, -880}, kit::TextStyle::Small);
    rule.SetText("Three attempts a day, 60 seconds each: every point of damage counts.");
    rule.SetWrap(true);
    rule.SetColor(theme::textMuted);

    auto& back = kit::IconButton(panel, "BackButton", "back", selectionEvents, 130);
    // Back and Ranks are pinned by their lower left corners: the first covers 40 to 170 across,
    // the second starts at 190. Start is pinned to the opposite corner, so a wider screen only
    // widens the space between them.
    ui::RectOf(back.Node()).Place({0, 0}, {130, 130}, {40, 40}, {0, 0});
    auto& ranks =
        kit::Button(panel, "LeaderboardButton", "Ranks", selectionEvents, kit::ButtonStyle::Secondary, {250, 130});
    ui::RectOf(ranks.Node()).Place({0, 0}, {250, 130}, {190, 40}, {0, 0});
    auto& start = kit::PrimaryButton(panel, "StartButton", "Attack 3/3", selectionEvents, {420, 140});
    ui::RectOf(start.Node()).Place({1, 0}, {420, 140}, {-40, 40}, {1, 0});
    selection.m_StartButton = &start;
    // The caption is a child the kit names "Label". If the lookup fails, the text field simply
    // stays unset, so code using it must allow for that.
    if (Node* label = start.Node().Find("Label"))
        selection.m_StartButtonText = label->Get<ui::Text>();
    return selection;
}

// Fills two components at once: the enemy panel goes to the BlitzRaidLoadout made here, while the
// header text, the party display and the start button go to `menu`. The menu must therefore exist
// before this runs.
BlitzRaidLoadout& BuildLoadout(Node& root, BlitzRaidMenu& menu)
{
    Node& panel = root.AddChild("LoadoutMenu");
    Between(panel, 30, 230, 40);
    auto& loadout = panel.Add<BlitzRaidLoadout>();
    Node& header = kit::Panel(panel, "Header", {1000, 150}, kit::PanelStyle::Header);
    // Anchored along the whole top edge, the header takes its width from the panel. The size delta
    // of {0, 150} then means no extra width and a height of 150.
    ui::RectOf(header).SetAnchors({0, 1}, {1, 1});
    ui::RectOf(header).SetPivot({0.5f, 1});
    ui::RectOf(header).SetSizeDelta({0, 150});
    menu.m_LoadoutHeaderText = &Text(header, "Title", {0.5f, 0.5f}, {600, 100}, {20, 0}, kit::TextStyle::Title);
    auto& back = kit::IconButton(header, "LoadoutBackButton", "back", menuEvents, 110);
    ui::RectOf(back.Node()).Place({0, 0.5f}, {110, 110}, {80, 0});

    Node& enemies = panel.AddChild("Enemies");
    ui::RectOf(enemies).SetAnchors({0, 1}, {1, 1});
    ui::RectOf(enemies).SetPivot({0.5f, 1});
    // Here the delta makes the strip 20 narrower than the panel. Its top lies at 170, which is 20
    // below the 150 high header, and its 330 of height end at 500.
    ui::RectOf(enemies).SetSizeDelta({-20, 330});
    ui::RectOf(enemies).SetAnchoredPosition({0, -170});
    loadout.m_LevelSelectEnemyPanel = &BuildEnemyCards(enemies);

    Node& party = panel.AddChild("Party");
    // Measured from the panel's foot: the start button covers 20 to 160 and the party begins at
    // 190, so 30 stay free between them.
    ui::RectOf(party).Place({0.5f, 0}, {860, 700}, {0, 190}, {0.5f, 0});
    menu.m_LoadoutDisplay = &BuildLoadoutDisplay(party, loadoutEvents);

    auto& start = kit::PrimaryButton(panel, "StartButton", "Start 3/3", menuEvents, {460, 140});
    ui::RectOf(start.Node()).Place({0.5f, 0}, {460, 140}, {0, 20}, {0.5f, 0});
    menu.m_StartButton = &start;
    if (Node* label = start.Node().Find("Label"))
        menu.m_StartButtonText = label->Get<ui::Text>();
    return loadout;
}

/// The attempt's clock and points, where the battle shows its wave counter; nothing here takes a tap.
void BuildGameUI(Node& root, BlitzRaidMenu& menu)
{
    Node& game = root.AddChild("GameUI");
    ui::RectOf(game).Stretch();
    menu.m_GameUIObj = &game;
    Node& clock = kit::Panel(game, "TimerPlate", {300, 130}, kit::PanelStyle::Well);
    ui::RectOf(clock).Place({0.5f, 1}, {300, 130}, {0, -24}, {0.5f, 1});
    menu.m_GameTimerText = &kit::Label(clock, "Timer", "01:00", kit::TextStyle::Title);
    // The points sit beside the clock, in the corner the automatic battle's switch leaves free and between the
    // clock and the pause button; the boss's life bar below stays in view.
    struct Plate {
        const char* name;
        glm::vec2 anchor;
        glm::vec2 size;
        glm::vec2 position;
        HorizontalAlign align;
        // A reference to the menu's own field, so the loop below can fill it even though the
        // plates themselves are const.
        engine::Ref<ui::Text>& text;
    };
    const Plate plates[] = {
        {"CurrentPoints", {0, 1}, {350, 130}, {20, -24}, HorizontalAlign::Left, menu.m_CurrentPointsText},
        {"TotalPoints", {1, 1}, {230, 130}, {-165, -24}, HorizontalAlign::Right, menu.m_TotalPointsText}};
    for (const Plate& each : plates) {
        Node& plate = game.AddChild(std::string(each.name) + "Plate");
        // The anchor serves as the pivot too, so each offset counts from the plate's own screen
        // corner. TotalPoints ends 165 short of the right edge and reaches 395 in, which leaves
        // that corner to the pause button.
        ui::RectOf(plate).Place(each.anchor, each.size, each.position, each.anchor);
        plate.Add<ui::Image>().SetColor(engine::Color::Hex(0x0B0D1E, 0.6f));
        auto& label = kit::Label(plate, each.name, "", kit::TextStyle::Small);
        label.SetRichText(true);
        label.SetAlignment(each.align, VerticalAlign::Middle);
        ui::RectOf(label.Node()).Stretch(14, 6, 14, 6);
        each.text = &label;
    }
    // Has to come after everything in the overlay is built, since it only reaches graphics that
    // already exist. One added later would keep its own setting and could catch taps meant for the
    // battle underneath.
    for (ui::Graphic* graphic : game.GetAllInChildren<ui::Graphic>(true))
        graphic->SetRaycastTarget(false);
    // The overlay starts hidden, and the menu keeps the node in m_GameUIObj to switch it.
    game.SetActive(false);
}

void BuildBlitzRaidScreen(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "BlitzRaidCanvas", screenOrder);
    Node& root = canvas.AddChild("BlitzRaidMenu");
    ui::RectOf(root).Stretch();

    // Made before the menus so that it comes first among the root's children and lies behind them.
    // It starts hidden.
    Node& background = root.AddChild("LoadoutBackground");
    ui::RectOf(background).Stretch();
    background.Add<ui::Image>().SetColor(theme::background);
    kit::Backdrop(background, "art/backgrounds/blitz_raid").SetRaycastTarget(false);
    background.SetActive(false);

    // Added before the loadout and the overlay are built, because both of those builders write
    // straight into its fields.
    auto& menu = root.Add<BlitzRaidMenu>();
    menu.m_LoadoutBackgroundObj = &background;
    menu.m_TimerColorDefault = theme::text;
    menu.m_TimerColorBeating = theme::danger;
    auto& selection = BuildSelection(root);
    menu.m_BlitzRaidSelection = &selection;
    // The menu gets the component and its node separately: one to talk to, the other to show or
    // hide.
    menu.m_SelectionMenuObj = &selection.Node();
    auto& loadout = BuildLoadout(root, menu);
    menu.m_BlitzRaidLoadout = &loadout;
    menu.m_LoadoutMenuObj = &loadout.Node();
    BuildGameUI(root, menu);
}

} // namespace

void BuildBlitzRaidModeCard(Node& page, float y)
{
    constexpr glm::vec2 size{940, 190};
    auto& card = kit::Button(page, "BlitzRaidButton", "Blitz Raid", kit::ButtonStyle::Plain, size);
    ui::RectOf(card.Node()).Place({0.5f, 0.5f}, size, {0, y});
    Node& picture = kit::Place(card.Node(), "Icon", {0, 0.5f}, {250, 150}, {145, 0});
    // The picture lies on top of the card, so it must let taps through or that part of the card
    // would not respond.
    kit::Picture(picture, "art/shell/mode_blitz").SetRaycastTarget(false);
    if (Node* label = card.Node().Find("Label")) {
        // Moves the kit's caption beside the icon: 640 wide around x 600, it covers 280 to 920 of
        // the card's 940. The line below uses the same column.
        ui::RectOf(*label).Place({0, 1}, {640, 70}, {600, -50}, {0.5f, 0.5f});
        label->Require<ui::Text>().SetFontSize(theme::size::header);
    }
    auto& line = kit::Label(card.Node(), "Line", "", kit::TextStyle::Small);
    line.SetColor(theme::textMuted);
    line.SetRaycastTarget(false);
    line.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    ui::RectOf(line.Node()).Place({0, 0}, {640, 96}, {600, 62}, {0.5f, 0.5f});
    auto& entry = card.Node().Add<BlitzRaidButton>();
    entry.m_BlitzRaidButton = &card;
    entry.m_BlitzRaidButtonText = &line;
}

// The step component sits on `row` with the replay button, while the scores go under `panel`,
// `scoresY` from its middle. The two nodes are joined only through m_BlitzRaidAttemptPanel.
BlitzRaidPanel& BuildBlitzRaidResultStep(Node& panel, Node& row, float scoresY)
{
    auto& step = row.Add<BlitzRaidPanel>();
    Node& scores = kit::Panel(panel, "BlitzRaidAttemptPanel", {880, 156}, kit::PanelStyle::Well);
    ui::RectOf(scores).Place({0.5f, 0.5f}, {880, 156}, {0, scoresY});
    auto& attempts = scores.Add<BlitzRaidAttemptPanel>();
    for (int i = 0; i < 3; ++i) {
        // Gives -300, -100 and 100 for the three attempts. The total follows at 310, a little
        // further along because its labels are wider.
        const float x = -300.0f + 200.0f * static_cast<float>(i);
        auto& caption = Text(scores, "AttemptCaption" + std::to_string(i + 1), {0.5f, 0.5f}, {190, 50}, {x, 40},
                             kit::TextStyle::Small);
        caption.SetText("Attempt " + std::to_string(i + 1));
        caption.SetColor(theme::textMuted);
        // Scores are appended in attempt order, so index 0 holds "Attempt 1". Anything that fills
        // them by index relies on this.
        attempts.m_AttemptScores.emplace_back(&Text(scores, "Attempt" + std::to_string(i + 1), {0.5f, 0.5f}, {190, 70},
                                                    {x, -30}, kit::TextStyle::Header));
    }
    auto& totalCaption = Text(scores, "TotalCaption", {0.5f, 0.5f}, {220, 50}, {310, 40}, kit::TextStyle::Small);
    totalCaption.SetText("Total");
    totalCaption.SetColor(theme::textMuted);
    attempts.m_TotalScore = &Text(scores, "Total", {0.5f, 0.5f}, {220, 70}, {310, -30}, kit::TextStyle::Header);
    attempts.m_TotalScore->SetColor(theme::highlight);
    step.m_BlitzRaidAttemptPanel = &attempts;

    // This click goes out on the result screen's channel and not on one of the raid's, because the
    // button lives on that screen.
    auto& replay = kit::Button(row, "BlitzRaid_ReplayButton", "Replay 3/3", RPGMissionResultCanvasManager::events,
                               kit::ButtonStyle::Secondary, {420, 132});
    step.m_ReplayButton = &replay;
    if (Node* label = replay.Node().Find("Label"))
        step.m_ReplayButtonText = label->Get<ui::Text>();
    return step;
}

void RegisterBlitzRaidScenes()
{
    // Only the builder is handed over here. Its nodes are made when it is called with a scene.
    engine::RegisterScene(BlitzRaidManager::screenScene, BuildBlitzRaidScreen);
}

} // namespace scenes
