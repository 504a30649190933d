/*
 * Shows a chapter's levels as a winding path of map nodes and opens a display over them when an
 * unlocked one is pressed. BuildLevelDisplayScreen makes the fixed parts, with the display hidden,
 * and leaves the rest to LevelPathLoader, which waits for the regions, picks the chapter and adds
 * the nodes. A pressed node is passed to the one LevelSelectDisplay, whose enemy, ally and party
 * sections serve for each level in turn. The chapter shown is kept in ChapterBrowsing, which is
 * also the first place it is looked for.
 */
#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/animation/ui_animation_transforms.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/heroes/loadout_display.h"
#include "game/social/support_character_set.h"
#include "game/world_map/chapter_browsing.h"
#include "game/world_map/level_select_chapter_data.h"
#include "game/world_map/level_select_character_list.h"
#include "game/world_map/level_select_display.h"
#include "game/world_map/level_select_enemy_affinity.h"
#include "game/world_map/level_select_node.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/world_map/older_map_scenes.h"
#include "scenes/world_map/regions_held.h"

#include <algorithm>
#include <string>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::text::HorizontalAlign;

constexpr const char* elementTemplate = "EnemyElementPicture";
constexpr const char* allyCardTemplate = "HeroSupportCardCompact";
constexpr const char* displayEvents = "leveldisplay";
constexpr float sectionWidth = 880;
// Three compact support cards a row.
constexpr glm::vec2 allyCell{180, 290};
// Also the point at which the display configs move on to the second row, so two rows hold eight
// elements.
constexpr int elementsPerRow = 4;

/// The chapter the screen shows: the one being browsed, else the one holding the next level.
const ChapterData* ShownChapter()
{
    // A browsed chapter wins outright, without a look at how far the player has come.
    if (const ChapterData* browsed = ChapterBrowsing::Current().activeChapterData)
        return browsed;
    const LevelData* next = RPGGameData::NextCampaignLevelData();
    const auto chapters = GameDefinitions::Set().All<ChapterData>();
    for (const ChapterData* chapter : chapters)
        for (const auto& level : chapter->LevelDataList())
            if (next && level.Get() == next)
                return chapter;
    // The prologue's chapter comes first; the first ordinary one stands in.
    if (chapters.size() > 1)
        return chapters[1];
    // A lone chapter is shown even if it is the prologue's. With no chapters at all the result is
    // null, which ShowChapter has to handle.
    return chapters.empty() ? nullptr : chapters.front();
}

ui::Text& Label(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                kit::TextStyle style, HorizontalAlign align = HorizontalAlign::Center)
{
    return kit::PlacedLabel(parent, std::move(name), anchor, size, position, style, align);
}

/// A section of the scrolled content, `height` high, with a caption at its top.
Node& Section(Node& content, std::string name, std::string caption, float height)
{
    Node& section = kit::Panel(content, std::move(name), {sectionWidth, height}, kit::PanelStyle::Panel);
    kit::PreferSize(section, {sectionWidth, height});
    // The label is 500 wide around x = 290, so the caption starts 290 - 250 = 40 in from the
    // section's left edge.
    auto& title =
        Label(section, "Caption", {0, 1}, {500, 56}, {290, -40}, kit::TextStyle::Small, HorizontalAlign::Left);
    title.SetText(std::move(caption));
    title.SetColor(theme::highlight);
    return section;
}

void BuildElementPicture(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {96, 96});
    kit::PreferSize(root, {96, 96});
    auto& image = root.Add<ui::Image>();
    // Pictures of another shape are fitted into the 96 square without being distorted.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
}

Node& BuildEnemySection(Node& content, LevelSelectDisplay& display)
{
    Node& section = Section(content, "Enemies", "ENEMY ELEMENTS", 330);
    auto& affinity = section.Add<LevelSelectEnemyAffinity>();
    affinity._affinityDisplayPrefab = elementTemplate;
    for (int r = 0; r < 2; ++r) {
        Node& rowNode = kit::Row(section, "Row" + std::to_string(r), 18);
        auto& rowRect = ui::RectOf(rowNode);
        // The rows are centred 130 and 240 below the top and are 100 high, so they cover 80 to 180
        // and 190 to 290 of the section's 330. Four pictures of 96 with gaps of 18 take 438 of the
        // 460 width.
        rowRect.Place({0, 1}, {460, 100}, {360, -130.0f - 110.0f * static_cast<float>(r)}, {0, 0.5f});
        rowNode.Get<ui::HorizontalLayoutGroup>()->SetChildAlignment(ui::Alignment::MiddleLeft);
        auto& row = rowNode.Add<AffinityDisplayRow>();
        row._maxInstances = elementsPerRow;
        affinity._affinityRows.emplace_back(&row);
    }
    // Up to four elements fill the first row; more spill into the second.
    for (int n = 1; n <= 2 * elementsPerRow; ++n) {
        AffinityDisplayConfig config;
        for (int i = 0; i < n; ++i)
            config._rowOrder.push_back(affinity._affinityRows[i < elementsPerRow ? 0 : 1]);
        affinity._affinityDisplayConfigs.push_back(std::move(config));
    }
    display._enemyAffinity = &affinity;

    Node& power = kit::Panel(section, "PowerBadge", {280, 180}, kit::PanelStyle::Well);
    ui::RectOf(power).Place({0, 0.5f}, {280, 180}, {40, -20});
    kit::Picture(kit::Place(power, "Sword", {0.5f, 1}, {64, 64}, {0, -46}), "art/icons/sword");
    auto& label = Label(power, "Power", {0.5f, 0}, {250, 80}, {0, 50}, kit::TextStyle::Header);
    label.SetColor(theme::danger);
    display._enemyPower = &power.Add<LevelSelectEnemyPower>();
    display._enemyPower->_powerDisplayLabel = &label;
    return section;
}

Node& BuildAllySection(Node& content, LevelSelectDisplay& display)
{
    Node& section = Section(content, "SupportAllies", "SUPPORT ALLIES", 720);
    Node& cards = section.AddChild("Cards");
    auto& rect = ui::RectOf(cards);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    // Three cells of 180 and two gaps of 40 make 620. The width is worked out for three columns,
    // so it has to change together with MAX_CARDS_PER_ROW.
    rect.SetSizeDelta({3 * allyCell.x + 2 * 40, allyCell.y});
    auto& grid = cards.Add<ui::GridLayoutGroup>();
    grid.SetCellSize(allyCell);
    grid.SetSpacing({40, 30});
    grid.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(LevelSelectCharacterList::MAX_CARDS_PER_ROW);
    grid.SetChildAlignment(ui::Alignment::UpperCenter);
    auto& list = section.Add<LevelSelectCharacterList>();
    list._parentRect = &cards;
    list._prefabCharacterCard = allyCardTemplate;
    // The height one row adds, the gap below it included: 290 + 30 = 320. It has to follow the
    // cell height and the grid's vertical spacing.
    list.cardTemplateHeight = allyCell.y + 30;
    list.cardScale = 1;
    // Starts the cards 80 below the section's top, under the caption, which ends at 40 + 28 = 68.
    // Two rows then end at 80 + 290 + 30 + 290 = 690, inside the 720 the section is given.
    list.default_Anchored_y = -80;
    list._supportCharacterSetPreset =
        GameDefinitions::Set().Find<Brelvik::Tavorin::SupportCharacter::SupportCharacterSetPreset>(
            "SupportCharacterSetPreset_Guild");
    display._supportCharacterList = &list;
    return section;
}

Node& BuildPartySection(Node& content, LevelSelectDisplay& display)
{
    Node& section = Section(content, "Party", "YOUR PARTY", 640);
    Node& holder = section.AddChild("Loadout");
    // The insets run left, bottom, right, top; the 70 at the top keeps the loadout clear of the
    // caption.
    ui::RectOf(holder).Stretch(10, 10, 10, 70);
    display._playerLoadoutDisplay = &BuildLoadoutDisplay(holder, displayEvents, false);
    return section;
}

void BuildChapterHeader(Node& panel, LevelSelectDisplay& display)
{
    Node& header = kit::Panel(panel, "ChapterHeader", {1000, 200}, kit::PanelStyle::Header);
    auto& rect = ui::RectOf(header);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    // The header is anchored to both upper corners, so -40 makes it 40 narrower than the panel, 20
    // on each side.
    rect.SetSizeDelta({-40, 200});
    rect.SetAnchoredPosition({0, -20});
    auto& chapter = header.Add<LevelSelectChapterData>();
    chapter._chapterLabel_Number =
        &Label(header, "ChapterNumber", {0.5f, 1}, {600, 50}, {0, -40}, kit::TextStyle::Small);
    chapter._chapterLabel_Number->SetColor(theme::textDark);
    chapter._chapterLabel_DisplayName =
        &Label(header, "ChapterName", {0.5f, 0.5f}, {600, 90}, {0, -20}, kit::TextStyle::Title);
    display._chapterAndLevelData = &chapter;
    auto& back = kit::IconButton(header, "BackButton", "close", displayEvents, 110);
    ui::RectOf(back.Node()).Place({1, 0.5f}, {110, 110}, {-30, 0}, {1, 0.5f});
    // The handler keeps a plain reference to the display. That holds because the button sits below
    // the node that carries the display and goes away with it; a button elsewhere would need an
    // engine::Ref.
    back.onClick.Add(&display, [&display] { display.UI_Back(); });
}

/// The display: a dimmed backdrop, the panel that scales in and out, the chapter header, the
/// scrolled sections and the start button.
LevelSelectDisplay& BuildDisplay(Node& canvas)
{
    Node& root = canvas.AddChild("LevelSelectDisplay");
    ui::RectOf(root).Stretch();
    auto& dim = root.Add<ui::Image>();
    dim.SetColor(engine::Color(0, 0, 0, 0.6f));
    auto& display = root.Add<LevelSelectDisplay>();

    Node& panel = kit::Panel(root, "Panel", {1040, 1780});
    ui::RectOf(panel).Stretch(20, 50, 20, 90);
    // Two components of the same type share this node, so a lookup by type could not tell them
    // apart. The display is given a pointer to each instead.
    auto& grow = panel.Add<UIAnimation_Scale>();
    grow._startScale = glm::vec3(0.85f);
    grow._endScale = glm::vec3(1);
    grow._animDuration = 0.2f;
    auto& shrink = panel.Add<UIAnimation_Scale>();
    shrink._startScale = glm::vec3(1);
    shrink._endScale = glm::vec3(0.85f);
    shrink._animDuration = 0.15f;
    display._scaleUpAnim = &grow;
    display._scaleDownAnim = &shrink;
    BuildChapterHeader(panel, display);

    Node& content = kit::ScrollList(panel, "Sections", {sectionWidth + 60, 1300}, 24);
    // The view lies between the header, which ends 20 + 200 = 220 below the top, and the start
    // button, which reaches 40 + 140 = 180 up. Both gaps are 20.
    ui::RectOf(*content.Parent()->Parent()).Stretch(20, 200, 20, 240);
    display._scrollRect = content.Parent()->Parent()->Get<ui::ScrollRect>();
    display._scrollingRectTransform = &ui::RectOf(content);
    // A braced list is evaluated from left to right, so the sections are created in the order
    // enemies, allies, party, and their rects are stored in that same order. Calls made as plain
    // function arguments would not promise this.
    for (Node* section : {&BuildEnemySection(content, display), &BuildAllySection(content, display),
                          &BuildPartySection(content, display)})
        display._childRectTransforms.emplace_back(&ui::RectOf(*section));

    auto& start = kit::PrimaryButton(panel, "StartButton", "", displayEvents, {620, 140});
    ui::RectOf(start.Node()).Place({0.5f, 0}, {620, 140}, {0, 40}, {0.5f, 0});
    // The energy icon and the cost replace the button's own caption.
    if (Node* label = start.Node().Find("Label"))
        label->SetActive(false);
    kit::Picture(kit::Place(start.Node(), "EnergyIcon", {0, 0.5f}, {80, 80}, {80, 0}), "art/icons/energy");
    display._resourceCostLabel = &Label(start.Node(), "Cost", {0.5f, 0.5f}, {440, 90}, {40, 0}, kit::TextStyle::Button);
    display._resourceCostLabel->SetColor(theme::textDark);
    start.onClick.Add(&display, [&display] { display.UI_StartBattle(); });
    display._missionResourceCost = MasterIDManager::DefaultResources().energy.Get();
    // The display is complete but hidden; it is opened later through Initialize, from a node's
    // press handler.
    root.SetActive(false);
    return display;
}

/// Loads the regions, which the campaign's record is read against, then lays the shown chapter's
/// levels down the screen as map nodes; a node that is not locked opens the display.
class LevelPathLoader : public RegionsHeld {
public:
    // Filled in by BuildLevelDisplayScreen. Without a display or a path no nodes are laid, whereas
    // the title and the backdrop are optional and tested one by one.
    engine::Ref<LevelSelectDisplay> display;
    engine::Ref<engine::Node> path;
    engine::Ref<ui::Text> title;
    engine::Ref<ui::Image> backdrop;

protected:
    void RegionsReady() override { ShowChapter(); }

private:
    void ShowChapter()
    {
        const ChapterData* chapter = ShownChapter();
        // Writes the choice back, so a chapter that was only stood in counts as the browsed one
        // the next time ShownChapter is asked. This comes before the null check, so null is stored
        // when there is no chapter.
        ChapterBrowsing::Current().activeChapterData = chapter;
        if (!chapter || !path || !display)
            return;
        if (title)
            title->SetText(chapter->ChapterTitle());
        const auto& levels = chapter->LevelDataList();
        // The region is found through the chapter's first level. An empty chapter passes null, for
        // which RegionOf finds nothing, and the map then stays hidden.
        if (const RegionData* region = RegionOf(levels.empty() ? nullptr : levels.front().Get());
            backdrop && region && !region->RegionWorldMapSprite().Empty())
            ShowMap(engine::render::Textures::Sprite(region->RegionWorldMapSprite().key));
        // The path is cut into equal bands with a level in the middle of each: four levels stand
        // at 0.125, 0.375, 0.625 and 0.875, so none touches an edge. The minimum of 1 keeps the
        // divisor from being zero.
        const float count = static_cast<float>(std::max<std::size_t>(levels.size(), 1));
        // A reference that yields no level is skipped but keeps its band and number, so the other
        // levels do not move.
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (const LevelData* level = levels[i].Get())
                AddNode(*level, static_cast<int>(i), (static_cast<float>(i) + 0.5f) / count);
    }

    /// The region's map covers the screen's width: it is a tall strip, which would leave bars either side.
    void ShowMap(const engine::render::Sprite& map)
    {
        backdrop->SetSprite(map);
        // The ratio is width over height, so a map 1000 by 2000 gives 0.5. A height of 0 is left
        // out, as it would divide by zero.
        if (auto* fitter = backdrop->Node().Get<ui::AspectRatioFitter>(); fitter && map.size.y > 0)
            fitter->SetAspectRatio(map.size.x / map.size.y);
        // The map's node is built inactive and switched on only here, so the plain battle backdrop
        // is what shows when a region has no map.
        backdrop->Node().SetActive(true);
    }

    static const RegionData* RegionOf(const LevelData* level)
    {
        // Levels are compared by address, and the first region that lists the level is returned.
        // The null test inside the condition makes a null level match no region, so a caller may
        // pass one.
        for (const RegionData* region : GameDefinitions::Set().All<RegionData>())
            if (const auto levels = region->LevelDataList(); level && std::ranges::find(levels, level) != levels.end())
                return region;
        return nullptr;
    }

    /// A node on a winding road from the bottom of the screen (`height` 0) to its top (1).
    void AddNode(const LevelData& level, int index, float height)
    {
        engine::Node& node = engine::World::Current().Instantiate("LevelSelectNode2DQuorel", path.Get());
        node.SetName("Level_" + std::to_string(index + 1));
        auto& rect = ui::RectOf(node);
        // Both anchors are the same point, with the height as a fraction of the path's rect, so
        // the road stretches with the screen. The offset only moves sideways: even indexes go 220
        // to the left, odd ones 220 to the right.
        rect.SetAnchors({0.5f, height}, {0.5f, height});
        rect.SetAnchoredPosition({(index % 2 == 0 ? -1.0f : 1.0f) * 220.0f, 0});
        auto* marker = node.Get<LevelSelectNode2D>();
        if (!marker)
            return;
        marker->Initialize(&level);
        // The handler outlives this call, so it holds references to the loader and the node and
        // tests them at each press. The lock is read then too, not when the node is made, so a
        // level unlocked in the meantime opens without a new handler.
        if (marker->m_Button)
            marker->m_Button->onClick.Add(
                this, [self = engine::Ref<LevelPathLoader>(this), nodeRef = engine::Ref<LevelSelectNode2D>(marker)] {
                    if (!self || !self->display || !nodeRef || nodeRef->State() == LevelSelectNode::NodeState::LOCKED)
                        return;
                    self->display->Initialize(*nodeRef);
                    // Each level opens at the top of its sections.
                    self->display->UpdateSize();
                });
    }
};

void BuildLevelDisplayScreen(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "LevelDisplayCanvas");
    kit::Backdrop(canvas, "art/backgrounds/battle_page").SetRaycastTarget(false);
    Node& map = canvas.AddChild("RegionMap");
    ui::RectOf(map).Stretch();
    auto& backdrop = map.Add<ui::Image>();
    backdrop.SetRaycastTarget(false);
    // This mode enlarges the picture until it covers the parent at the ratio set in ShowMap; what
    // is too tall runs past the screen's edges.
    map.Add<ui::AspectRatioFitter>().SetAspectMode(ui::AspectRatioFitter::Mode::EnvelopeParent);
    map.SetActive(false);

    Node& header = kit::ClosingHeader(canvas, displayEvents, levelDisplayScreenExitScene);
    auto& title = Label(header, "Title", {0.5f, 0.5f}, {700, 90}, {0, 10}, kit::TextStyle::Title);

    Node& path = canvas.AddChild("Levels");
    ui::RectOf(path).Stretch(0, 120, 0, 300);
    // Comes after the path among the canvas's children, so the display opens over the map nodes.
    Node& popupLayer = canvas.AddChild("PopupLayer");
    ui::RectOf(popupLayer).Stretch();
    auto& loader = canvas.Add<LevelPathLoader>();
    loader.display = &BuildDisplay(popupLayer);
    loader.path = &path;
    loader.title = &title;
    loader.backdrop = &backdrop;
}

} // namespace

void RegisterLevelDisplayScene()
{
    engine::RegisterTemplate(elementTemplate, BuildElementPicture);
    // The ally card and the map node are asked for by name as well, so their templates must be
    // registered before this screen uses them.
    engine::RegisterScene(levelDisplayScreenName, BuildLevelDisplayScreen);
}

} // namespace scenes
