/*
 * Builds the screen that lists the guild's lent allies, and the card template an ally is shown on.
 * The screen itself makes no cards: it prepares an empty column and a LevelSelectAllyPanel that
 * knows the column, the template's name and the preset. A card is built with blank labels, and the
 * view inside its LevelSelectSupportAllyCard holds the pointers through which they are filled.
 */
#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/definitions/game_definitions.h"
#include "game/social/support_character_set.h"
#include "game/world_map/level_select_preset_ally_panels.h"
#include "game/world_map/level_select_support_ally_card.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/world_map/older_map_scenes.h"

#include <string>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;

constexpr const char* allyCardTemplate = "SupportAllyInfoCard";
// Looked up by name among the definitions, so it has to match the preset's name exactly.
constexpr const char* guildAllies = "SupportCharacterSetPreset_Guild";
constexpr const char* screenEvents = "guildallies";
constexpr glm::vec2 cardSize{860, 250};

ui::Text& CardText(Node& card, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                   kit::TextStyle style, HorizontalAlign align)
{
    auto& label = kit::Label(kit::Place(card, std::move(name), anchor, size, position), "Text", "", style);
    label.SetAlignment(align, VerticalAlign::Middle);
    return label;
}

/// One lender: the hero's portrait, the lender's name over the hero's rank, and the hero's attack
/// and life at its level with its gear.
void BuildSupportAllyInfoCard(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, cardSize);
    kit::PreferSize(root, cardSize);
    Node& frame = kit::Panel(root, "Frame", cardSize, kit::PanelStyle::Panel);
    ui::RectOf(frame).Stretch();
    auto& card = root.Add<LevelSelectSupportAllyCard>();

    Node& portrait = kit::Panel(root, "PortraitWell", {200, 200}, kit::PanelStyle::Well);
    ui::RectOf(portrait).Place({0, 0.5f}, {200, 200}, {140, 0}, {0.5f, 0.5f});
    // The picture is 184 wide in a well of 200, which leaves a rim of 8 on each side.
    auto& avatar = kit::Picture(kit::Place(portrait, "Avatar", {0.5f, 0.5f}, {184, 184}), "");
    card.view.avatar = &avatar;

    card.view.nameLabel =
        &CardText(root, "PlayerName", {0, 1}, {300, 64}, {410, -70}, kit::TextStyle::Body, HorizontalAlign::Left);
    Node& stars = kit::Row(root, "Stars", 4);
    ui::RectOf(stars).Place({0, 0}, {300, 44}, {410, 80}, {0.5f, 0.5f});
    // Left alignment starts a short row of stars under the name, which has the same centre and
    // width, instead of in the middle.
    stars.Get<ui::HorizontalLayoutGroup>()->SetChildAlignment(ui::Alignment::MiddleLeft);
    card.view.starRoot = &stars;
    // Six stars of 40 with gaps of 4 take 260 of the row's 300; a seventh would need 304.
    card.view.starSize = 40;
    card.view.starColor = theme::highlight;

    // Offsets count from the right edge to the label's centre: attack covers 560 to 700 of the 860
    // and health 710 to 850, while the name ends at 560. A wider number box would run into its
    // neighbour.
    auto& attack =
        CardText(root, "Attack", {1, 0.5f}, {140, 130}, {-230, 0}, kit::TextStyle::Small, HorizontalAlign::Center);
    attack.SetColor(theme::danger);
    card.view.attackLabel = &attack;
    auto& health =
        CardText(root, "Health", {1, 0.5f}, {140, 130}, {-80, 0}, kit::TextStyle::Small, HorizontalAlign::Center);
    health.SetColor(theme::success);
    card.view.healthLabel = &health;

    // Added last, so it lies over the rest of the card when it is shown. The view keeps the node
    // itself, since the whole overlay is switched on and off.
    Node& overlay = kit::Place(root, "Overlay", {0.5f, 0.5f}, cardSize);
    overlay.Add<ui::Image>().SetColor(theme::dim);
    overlay.SetActive(false);
    card.view.overlay = &overlay;
}

/// The guild's fixed allies, each under a made-up lender's name, with what its hero brings.
void BuildGuildAlliesScreen(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "GuildAlliesCanvas");
    kit::Backdrop(canvas, "art/backgrounds/battle_page").SetRaycastTarget(false);

    // Closing leads to the same exit scene as the level display screen.
    Node& header = kit::ClosingHeader(canvas, screenEvents, levelDisplayScreenExitScene);
    auto& title = kit::Label(kit::Place(header, "Title", {0.5f, 0.5f}, {640, 90}, {0, 10}), "Text", "GUILD ALLIES",
                             kit::TextStyle::Title);
    title.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);

    auto& hint = kit::Label(kit::Place(canvas, "Hint", {0.5f, 1}, {860, 70}, {0, -240}), "Text",
                            "Allies the guild lends to every player", kit::TextStyle::Small);
    hint.SetColor(theme::textMuted);

    Node& cards = kit::Column(canvas, "AllyCards", 24);
    // Room for four cards and three gaps: 4 * 250 + 3 * 24 = 1072. The column hangs from its top
    // edge, so further cards would run on downwards.
    ui::RectOf(cards).Place({0.5f, 1}, {cardSize.x, 4 * cardSize.y + 3 * 24}, {0, -300}, {0.5f, 1});
    // The panel fills its cards once the scene wakes, and again whenever it is shown.
    auto& panel = canvas.AddChild("GuildAllyPanel").Add<LevelSelectAllyPanel>();
    // The panel needs these three fields when it fills its cards, so they are set here, while the
    // scene is still being built.
    panel.supportAllyRoot = &cards;
    panel.supportAllyPrefab = allyCardTemplate;
    panel.m_DebugSupportPreset =
        GameDefinitions::Set().Find<Brelvik::Tavorin::SupportCharacter::SupportCharacterSetPreset>(guildAllies);
}

} // namespace

void RegisterGuildAlliesScene()
{
    engine::RegisterTemplate(allyCardTemplate, BuildSupportAllyInfoCard);
    engine::RegisterScene(guildAlliesScreenName, BuildGuildAlliesScreen);
}

} // namespace scenes
