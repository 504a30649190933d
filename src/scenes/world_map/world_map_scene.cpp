/*
 * Builds the 2D campaign map screen and registers it with the templates it draws on. One canvas
 * holds the map viewport, the chapter view with its region panels, the level view's footer, the
 * open region's overlay, the navigation bar and the popups. The helpers build one piece each and
 * store its widgets in that piece's component; BuildLevelSelectScreen then connects the components
 * to each other. Order matters there: later children are drawn over earlier ones, and the manager
 * and the input handler are wired last, when what they refer to exists.
 */
#include "scenes/world_map/world_map_scene.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/battle_view/fx/raw_image_vfx.h"
#include "game/core/animation/generic_animator.h"
#include "game/core/animation/play_on_enable.h"
#include "game/core/animation/ui_animation_transforms.h"
#include "game/shell/main_menu_scene_prefab.h"
#include "game/world_map/interaction_handler.h"
#include "game/world_map/level_select_camera_ortho.h"
#include "game/world_map/level_select_chapter_panel.h"
#include "game/world_map/level_select_chapter_selection.h"
#include "game/world_map/level_select_loadout_popup.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_mastery_popup.h"
#include "game/world_map/level_select_menu.h"
#include "game/world_map/level_select_menu_2d.h"
#include "game/world_map/level_select_node.h"
#include "game/world_map/level_select_node_generator.h"
#include "game/world_map/level_select_region_panel.h"
#include "game/world_map/level_select_world_generator.h"
#include "game/world_map/map_confiner.h"
#include "game/world_map/map_detail_tiles.h"
#include "game/world_map/map_virtual_camera.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/world_map/chapter_popup_template.h"
#include "scenes/world_map/loadout_popup_template.h"
#include "scenes/world_map/map_layout.h"
#include "scenes/world_map/region_ambient_fx.h"
#include "scenes/world_map/region_navigation.h"

#include <string>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using map_layout::Picture;
using map_layout::StretchAcross;

// The node generator is given this name and RegisterWorldMapScenes registers BuildLevelNode under
// it, so both use the one constant.
constexpr const char* levelNodeTemplate = "LevelSelectNode2DQuorel";
// The back and close buttons send this id and the chapter panel listens for it.
constexpr const char* mapEvents = "levelselect";
// Over the main menu's header and bar, under the popups.
constexpr int mapOrder = 20;
constexpr int regionPanelCount = 3;
constexpr float markerSize = 168;
// The open region's overlay hangs this far below the top of the screen, this high.
constexpr float overlayGap = 30;
// Gap and height together, 30 + 200 = 230, are also the camera's top inset, so the map's usable
// view follows when either changes.
constexpr float overlayHeight = 200;
// The ambient effect of a locked region, faint under the lock's shade.
constexpr engine::Color lockedAmbientTint{0.75f, 0.8f, 0.95f, 0.8f};

/// A pointer over the level to play next, bobbing on a short path above the boss's portrait.
void NextLevelPointer(Node& current)
{
    // The two empty nodes mark the ends of the bob, 200 and 232, a travel of 32 units. They are
    // siblings of the pointer and not its children; otherwise they would move along with it.
    Node& low = current.AddChild("PointerLow");
    ui::RectOf(low).Place({0.5f, 0.5f}, {0, 0}, {0, 200});
    Node& high = current.AddChild("PointerHigh");
    ui::RectOf(high).Place({0.5f, 0.5f}, {0, 0}, {0, 232});
    auto& pointer = Picture(current, "Pointer", "art/icons/arrow_down", {84, 84}, {0, 200});
    auto& bob = current.Add<UIAnimation_Waypoints>();
    bob._baseTransform = &pointer.Node();
    bob._wayPoints = {&low, &high};
    bob._lerpData = LerpRoutineData{0.45f};
    // The animation parts sit on the current marker's own node, so they are switched on and off
    // with it, and the pointer with them.
    auto& animator = current.Add<UIAnimator>();
    animator._animations.emplace_back(&bob);
    current.Add<PlayOnEnable>().animator = &animator;
}

// Template for one level on the map. The children are added from back to front: path line, current
// glow, marker, cleared ring and lock, number and stars, boss portrait.
void BuildLevelNode(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {markerSize, markerSize});
    auto& node = root.Add<LevelSelectNode2D>();
    // On the root, so a fade takes the line, marker, stars and portrait together.
    node.m_FadeGroup = &root.Add<ui::CanvasGroup>();

    // The line to the next node lies under both markers.
    Node& line = root.AddChild("ProgressLine");
    // The line has no length yet, just a thickness of 34. It stays hidden here, since its length
    // depends on where the next node lies.
    ui::RectOf(line).Place({0.5f, 0.5f}, {0, 34});
    auto& lineImage = line.Add<ui::Image>();
    lineImage.SetSprite(engine::render::Textures::Sprite("art/world_map/path"));
    // Tiled, so a longer line repeats the path picture instead of stretching it.
    lineImage.SetType(ui::ImageType::Tiled);
    lineImage.SetRaycastTarget(false);
    line.SetActive(false);
    node.m_ProgressLine = &line;

    node.m_NodeCurrentObj = &Picture(root, "Current", "art/world_map/node_current", {300, 300}).Node();
    NextLevelPointer(*node.m_NodeCurrentObj);

    Node& marker = root.AddChild("Marker");
    ui::RectOf(marker).Stretch();
    auto& toggle = marker.Add<ui::Image>();
    toggle.SetSprite(engine::render::Textures::Sprite("art/world_map/node_locked"));
    toggle.SetPreserveAspect(true);
    auto& button = marker.Add<ui::Button>();
    // The button tints the same image whose sprite shows the node's state, so image and button
    // must stay on one marker.
    button.targetGraphic = &toggle;
    node.m_NodeT = &marker;
    node.m_ToggleRenderer = &toggle;
    node.m_Button = &button;

    node.m_NodeActiveObj = &Picture(root, "Cleared", "art/world_map/node_ring", {markerSize, markerSize}).Node();
    node.m_NodeLockedObj = &Picture(root, "Lock", "art/icons/lock", {76, 76}, {0, 4}).Node();

    Node& info = root.AddChild("Info");
    ui::RectOf(info).Stretch();
    auto& number = kit::Label(info, "Number", "", kit::TextStyle::Header);
    ui::RectOf(number.Node()).Place({0.5f, 0.5f}, {120, 80}, {0, 6});
    node.m_NodeInfoLevelText = &number;
    Node& stars = info.AddChild("Stars");
    ui::RectOf(stars).Place({0.5f, 0}, {210, 70}, {0, -22});
    // For i = 0, 1, 2 the stars sit at x = -66, 0 and 66; being 64 wide, they are 2 units apart.
    for (int i = 0; i < LevelSelectNode2D::MAX_STAR_COUNT; ++i) {
        // The middle star sits a little higher, as on a crown.
        const float x = 66.0f * static_cast<float>(i - 1);
        const float y = i == 1 ? 8.0f : 0.0f;
        node.m_NodeInfoStarRenderer.emplace_back(
            &Picture(stars, "Star" + std::to_string(i + 1), "art/icons/star_empty", {64, 64}, {x, y}));
    }
    node.m_NodeInfoT = &info;

    Node& boss = root.AddChild("Boss");
    ui::RectOf(boss).Place({0.5f, 1}, {96, 96}, {0, 40});
    node.m_BossPortraitRenderer = &boss.Add<ui::Image>();
    // The portrait overlaps the marker's upper part and is drawn over it; taking no raycasts, it
    // lets taps through to the button.
    node.m_BossPortraitRenderer->SetRaycastTarget(false);
    node.m_BossPortraitObj = &boss;
    boss.SetActive(false);
}

// Builds one row of the chapter view. The y is the distance from the parent's top, negative
// downwards, and the height comes from the caller because tall phones use larger rows. The index
// just names the node; which region the row shows is decided later by its component.
LevelSelectRegionPanel& BuildRegionPanel(Node& parent, int index, float y, float height)
{
    Node& panel = kit::Panel(parent, "Region_" + std::to_string(index + 1), {940, height});
    StretchAcross(panel, 70, height, y, 1);
    auto& region = panel.Add<LevelSelectRegionPanel>();
    // Mist over a locked region, sparks round the one to play next: an effect filmed far away.
    Node& ambient = panel.AddChild("Ambient");
    // Added first, so the film lies behind the row's texts and icons, and it takes no raycasts, so
    // the row stays one large button.
    ui::RectOf(ambient).Stretch();
    auto& film = ambient.Add<ui::RawImage>();
    film.SetColor(lockedAmbientTint);
    film.SetRaycastTarget(false);
    auto& effect = ambient.Add<RawImageVFX>();
    // Names the template that RegisterRegionAmbientFX registers; the effect is looked up by this
    // text, so both sides use the same constant.
    effect._ambientFX = regionAmbientFXName;
    region.m_AmbientFX = &effect;
    auto& button = panel.Add<ui::Button>();
    // The button uses the panel's own image if it has one, and otherwise is left without a target
    // graphic.
    if (auto* image = panel.Get<ui::Image>())
        button.targetGraphic = image;
    region.m_RegionButton = &button;

    auto& number = kit::Label(panel, "Number", "", kit::TextStyle::Title);
    ui::RectOf(number.Node()).Place({0, 0.5f}, {200, 200}, {40, 0}, {0, 0.5f});
    number.SetColor(theme::gold);
    region.m_RegionTitleText = &number;
    auto& name = kit::Label(panel, "Name", "", kit::TextStyle::Header);
    ui::RectOf(name.Node()).Place({0, 0.5f}, {560, 90}, {250, 50}, {0, 0.5f});
    name.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    region.m_RegionNameText = &name;

    auto& star = Picture(panel, "StarIcon", "art/icons/star", {60, 60});
    ui::RectOf(star.Node()).Place({0, 0.5f}, {60, 60}, {250, -52}, {0, 0.5f});
    auto& progress = kit::Label(panel, "Progress", "", kit::TextStyle::Body);
    ui::RectOf(progress.Node()).Place({0, 0.5f}, {220, 70}, {330, -52}, {0, 0.5f});
    progress.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    region.m_RegionProgressText = &progress;
    auto& gem = Picture(panel, "RewardIcon", "art/icons/gem", {60, 60});
    // Measured from the right edge, the gem covers 180 to 120 and the reward label 110 to 10, so
    // they stay side by side however wide the panel is.
    ui::RectOf(gem.Node()).Place({1, 0.5f}, {60, 60}, {-150, 50}, {0.5f, 0.5f});
    auto& reward = kit::Label(panel, "Reward", "", kit::TextStyle::Body);
    ui::RectOf(reward.Node()).Place({1, 0.5f}, {100, 70}, {-60, 50}, {0.5f, 0.5f});
    reward.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    region.m_RegionRewardText = &reward;
    for (int i = 0; i < 4; ++i) {
        auto& pip = Picture(panel, "Pip" + std::to_string(i + 1), "art/ui/circle", {30, 30});
        // The four pips are centred at -300, -256, -212 and -168. The last ends at -153, and the
        // 88 wide lock centred at -90 begins at -134, which leaves 19 units between them.
        ui::RectOf(pip.Node()).Place({1, 0.5f}, {30, 30}, {-300.0f + 44.0f * i, -52}, {0.5f, 0.5f});
        region.m_ProgressIndicator.emplace_back(&pip);
    }

    // Added last, so its shade dims everything else in the row when shown.
    Node& lock = panel.AddChild("Locked");
    ui::RectOf(lock).Stretch();
    auto& shade = lock.Add<ui::Image>();
    shade.SetColor(theme::dim);
    // The shade covers the whole panel, so without this it would catch the taps on a locked region
    // before the region's button.
    shade.SetRaycastTarget(false);
    // Under the reward, past the pips, so the region's reward stays readable while locked.
    auto& lockIcon = Picture(lock, "LockIcon", "art/icons/lock", {88, 88});
    ui::RectOf(lockIcon.Node()).Place({1, 0.5f}, {88, 88}, {-90, -52}, {0.5f, 0.5f});
    region.m_RegionLockedObj = &lock;
    return region;
}

/// The open region's name and stars across the top, with the way back to the regions.
void BuildRegionOverlay(Node& canvas)
{
    Node& top = canvas.AddChild("RegionOverlay");
    auto& overlay = top.Add<LevelSelectMenu2D>();
    StretchAcross(top, 0, overlayHeight, -overlayGap, 1);

    auto& world = kit::IconButton(top, "WorldButton", "nav_map", 120);
    ui::RectOf(world.Node()).Place({0, 0.5f}, {120, 120}, {40, 0}, {0, 0.5f});
    overlay.m_WorldButton = &world;
    overlay.m_WorldButtonObj = &world.Node();

    // Clear of the close button in the top right corner.
    Node& info = kit::Panel(top, "RegionInfo", {600, 170}, kit::PanelStyle::Header);
    auto& infoRect = ui::RectOf(info);
    infoRect.SetAnchors({0, 0.5f}, {1, 0.5f});
    infoRect.SetPivot({0.5f, 0.5f});
    // Being 370 narrower and shifted by -10, the panel keeps 185 - 10 = 175 free on the left and
    // 195 on the right. The world button ends at 160 and the close button reaches 156 in from the
    // right, so both stay clear on any width.
    infoRect.SetSizeDelta({-370, 170});
    infoRect.SetAnchoredPosition({-10, 0});
    auto& name = kit::Label(info, "RegionName", "", kit::TextStyle::Header);
    name.SetColor(theme::textDark);
    name.SetOutline(engine::Color::Clear(), 0);
    ui::RectOf(name.Node()).Stretch(30, 90, 30, 10);
    overlay.m_RegionNameText = &name;
    Picture(info, "StarIcon", "art/icons/star", {54, 54}, {0, 0});
    // Found by the name given in the line above; the two strings have to match, since the result
    // is dereferenced at once.
    ui::RectOf(*info.Find("StarIcon")).Place({0, 0}, {54, 54}, {60, 45}, {0.5f, 0.5f});
    auto& count = kit::Label(info, "StarCount", "", kit::TextStyle::Body);
    ui::RectOf(count.Node()).Place({0, 0}, {90, 60}, {140, 45}, {0.5f, 0.5f});
    count.SetColor(theme::textDark);
    count.SetOutline(engine::Color::Clear(), 0);
    overlay.m_StarCountText = &count;
    auto& slider = map_layout::StarBar(info, "StarBar", {200, 30});
    auto& barRect = ui::RectOf(slider.Node());
    barRect.SetAnchors({0, 0}, {1, 0});
    barRect.SetPivot({0.5f, 0.5f});
    // The bar leaves 125 + 100 = 225 free on the left, past the count label that ends at 185, and
    // 125 - 100 = 25 on the right.
    barRect.SetSizeDelta({-250, 30});
    barRect.SetAnchoredPosition({100, 45});
    overlay.m_StarCountSlider = &slider;
    overlay.m_RegionInfoObj = &info;
}

/// The reward for a region whose every level holds three stars; closing it collects.
LevelSelectMasteryPopup& BuildMasteryPopup(Node& canvas)
{
    Node& root = canvas.AddChild("MasteryPopup");
    Node& content = kit::Dialog(root, "Dialog", "Region Mastered", {860, 900});
    auto& popup = root.Add<LevelSelectMasteryPopup>();
    ui::RectOf(root).Stretch();

    auto& icon = kit::Icon(content, "RewardImage", "gem", 220);
    popup.m_RewardImage = &icon;
    Node& row = kit::Row(content, "RewardRow", 20);
    kit::PreferSize(row, {600, 110});
    auto& amount = kit::Label(row, "RewardAmount", "", kit::TextStyle::Title);
    amount.SetColor(theme::gold);
    amount.SetAlignment(engine::text::HorizontalAlign::Right, engine::text::VerticalAlign::Middle);
    kit::PreferSize(amount.Node(), {200, 110});
    popup.m_RewardAmountText = &amount;
    auto& name = kit::Label(row, "RewardName", "", kit::TextStyle::Header);
    name.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    kit::PreferSize(name.Node(), {260, 110});
    popup.m_RewardNameText = &name;
    auto& message = kit::Label(content, "RewardMessage", "", kit::TextStyle::Body);
    message.SetColor(theme::textMuted);
    kit::PreferSize(message.Node(), {700, 160});
    popup.m_RewardMessageText = &message;
    // Sends the popup's own event id and not the map's, so the press is handled by the popup and
    // not by the chapter panel.
    kit::PrimaryButton(content, "CloseButton", "Collect", LevelSelectMasteryPopup::eventId, {460, 132});
    // Hidden only after its fields are filled, so it is complete whenever it is first opened.
    root.SetActive(false);
    return popup;
}

// Builds the whole screen in drawing order and wires it at the end. The components refer to each
// other in circles, so they are created first and their fields are set as the targets come into
// being.
void BuildLevelSelectScreen(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "LevelSelectCanvas", mapOrder);
    canvas.Add<ui::Image>().SetColor(theme::background);
    // Opaque over the whole screen: the menu under it is not drawn while it is shown.
    canvas.Get<ui::Canvas>()->SetCoversScreen(true);
    canvas.Add<LevelScenePrefab>();

    // The map: a fixed viewport over content that the camera moves.
    Node& viewport = canvas.AddChild("MapViewport");
    ui::RectOf(viewport).Stretch();
    viewport.Add<ui::RectMask>();
    // Fully transparent, so it adds no colour, but it gives the viewport a surface for the drag
    // component to be touched on. Its raycasts must stay on.
    viewport.Add<ui::Image>().SetColor(engine::Color{0, 0, 0, 0});
    viewport.Add<MapDragSurface>();
    Node& content = viewport.AddChild("MapContent");
    // A point at the centre of the viewport: positions on the map are counted from there, whatever
    // the screen size.
    ui::RectOf(content).Place({0.5f, 0.5f}, {0, 0});
    auto& virtualCamera = content.Add<MapVirtualCamera>();
    auto& world = content.Add<LevelSelectWorldGenerator>();
    auto& nodes = content.Add<LevelSelectNodeGenerator>();
    nodes.m_LevelNode2DQuorelRef = levelNodeTemplate;
    // The two generators refer to each other, so both must exist before either link is made.
    nodes.m_LevelSelectWorldGenerator = &world;
    world.m_LevelSelectNodeGenerator = &nodes;
    Node& worldMap = content.AddChild("WorldMap");
    ui::RectOf(worldMap).Place({0.5f, 0.5f}, {0, 0});
    world.m_WorldMap2DObj = &worldMap;
    world.m_WorldMap2DCollider = &worldMap.Add<MapConfiner>();
    Node& picture = worldMap.AddChild("WorldMapPicture");
    ui::RectOf(picture).Place({0.5f, 0.5f}, {1080, 1920});
    auto& pictureImage = picture.Add<ui::Image>();
    world.m_WorldMap2DRenderer = &pictureImage;
    auto& detail = picture.Add<MapDetailTiles>();
    detail.picture = &pictureImage;
    // The detail tiles need the viewport as well as the picture, since what is in view depends on
    // both.
    detail.viewport = &ui::RectOf(viewport);
    // No map is shown until a region is opened; the picture has no sprite before then.
    worldMap.SetActive(false);

    auto& camera = viewport.Add<LevelSelectCameraOrtho>();
    camera.m_Camera = &ui::RectOf(viewport);
    camera.m_VirtualCamera = &virtualCamera;
    // The camera treats the strips under the overlay and the navigation bar as covered. On a
    // canvas 1920 high, 230 at the top and 470 at the bottom leave 1220 for the map.
    camera.m_ViewInsetTop = overlayGap + overlayHeight;
    camera.m_ViewInsetBottom = navigationBarTop;

    Node& root = canvas.AddChild("LevelSelectManager");
    auto& menu = root.Add<LevelSelectMenu>();
    auto& frame = root.Add<LevelSelectChapterPanel>();
    frame.listenEventIDList = {mapEvents};
    // The name this very screen is registered under, so that the panel can hide the screen it
    // belongs to.
    frame.m_AdditiveScreen = levelSelectScreenName;
    menu.m_LevelSelectChapterPanel = &frame;
    // The same picture is set on the selection background below; change both together, or the view
    // opens on one and falls back to another.
    menu.m_ChapterDefaultBackground = "art/world_map/greenvale";
    root.Add<LevelSelectUI>();
    // Created early, because the navigation bar needs a reference to it, but its own fields are
    // not filled until the end of this function.
    auto& manager = root.Add<LevelSelectManager>();

    // The chapter view: the regions over the last map shown.
    Node& chapter = canvas.AddChild("ChapterView");
    ui::RectOf(chapter).Stretch();
    Node& chapterBack = chapter.AddChild("SelectionBackground");
    ui::RectOf(chapterBack).Stretch();
    auto& selection = chapterBack.Add<ui::Image>();
    selection.SetSprite(engine::render::Textures::Sprite("art/world_map/greenvale"));
    selection.SetColor(engine::Color{0.55f, 0.55f, 0.65f, 1});
    menu.m_SelectionBackground = &selection;
    Node& header = kit::Panel(chapter, "Header", {1080, 200}, kit::PanelStyle::Header);
    ui::RectOf(header).Place({0.5f, 1}, {1080, 200}, {0, 0}, {0.5f, 1});
    auto& chapterTitle = kit::Label(header, "Title", "Campaign", kit::TextStyle::Title);
    ui::RectOf(chapterTitle.Node()).Place({0.5f, 0.5f}, {700, 120}, {0, -10});
    auto& regions = chapter.Add<LevelSelectChapterSelection>();
    // A tall phone spreads the regions down its extra height rather than leaving it empty below them.
    const bool tall = kit::ScreenSizeClass() == kit::SizeClass::TallPhone;
    const float height = tall ? 340.0f : 300.0f;
    const float step = tall ? 420.0f : 340.0f;
    // The rows start at -290, 90 below the header. At the normal size they lie at -290, -630 and
    // -970 with gaps of 40, ending at -1270. On a tall phone they lie at -290, -710 and -1130 with
    // gaps of 80, ending at -1470.
    for (int i = 0; i < regionPanelCount; ++i)
        regions.m_LevelSelectRegionPanelList.emplace_back(
            &BuildRegionPanel(chapter, i, -290.0f - step * static_cast<float>(i), height));
    menu.m_LevelSelectChapterSelection = &regions;
    frame.m_ChapterSelectionObj = &chapter;
    frame.m_ChapterSelectPanelObj = &header;

    // The level view's panel: the region's name and blurb, and the way back to the regions.
    Node& level = canvas.AddChild("LevelView");
    ui::RectOf(level).Stretch();
    Node& footer = kit::Panel(level, "Footer", {1000, 260});
    // The footer reaches from 40 to 300, which leaves 20 units below the navigation bar at 320.
    // The bar's position is a constant in region_navigation.cpp and does not follow a change made
    // here.
    StretchAcross(footer, 40, 260, 40, 0);
    auto& levelTitle = kit::Label(footer, "RegionTitle", "", kit::TextStyle::Header);
    ui::RectOf(levelTitle.Node()).Place({0.5f, 1}, {600, 90}, {70, -36}, {0.5f, 1});
    auto& levelText = kit::Label(footer, "RegionDescription", "", kit::TextStyle::Small);
    ui::RectOf(levelText.Node()).Place({0.5f, 0}, {600, 100}, {70, 36}, {0.5f, 0});
    levelText.SetColor(theme::textMuted);
    auto& back = kit::IconButton(footer, "BackButton", "back", mapEvents, 140);
    ui::RectOf(back.Node()).Place({0, 0.5f}, {140, 140}, {40, 0}, {0, 0.5f});
    frame.m_LevelSelectPanelObj = &level;
    frame.m_FooterPanelObj = &footer;
    frame.m_LevelSelectFooterHeaderText = &levelTitle;
    frame.m_LevelSelectFooterDescText = &levelText;
    frame.m_BackButton = &back.Node();
    // The level view starts hidden and the chapter view starts shown, so the two do not overlap on
    // opening.
    level.SetActive(false);
    // Awake with the map, so the manager finds it the first time a region opens.
    BuildRegionOverlay(canvas);
    // Placed on the canvas and not in the level view, so hiding that view does not hide the bar;
    // its own component has to do that.
    BuildNavigationBar(canvas, manager);

    // Added after both views and the overlay, so it stays on top of them and can be reached from
    // either.
    auto& close = kit::IconButton(canvas, "CloseMapButton", "close", mapEvents, 120);
    ui::RectOf(close.Node()).Place({1, 1}, {120, 120}, {-36, -40}, {1, 1});
    // The handler is tied to the button's node and holds a reference it tests, so a press after
    // the panel is gone does nothing.
    close.onClick.Add(&close.Node(), [panel = engine::Ref<LevelSelectChapterPanel>(&frame)] {
        if (panel)
            panel->HideAdditiveScreen();
    });

    // Built after the close button, so an open popup covers it.
    auto& mastery = BuildMasteryPopup(canvas);
    menu.m_LevelSelectMasteryPopup = &mastery;

    auto& loading = kit::Label(canvas, "Loading", "Loading...", kit::TextStyle::Header);
    ui::RectOf(loading.Node()).Place({0.5f, 0.5f}, {600, 120});
    menu.m_LoadingIndicator = &loading.Node();

    // Built on the scene, not on this canvas, so it does not take part in the drawing order of the
    // children above.
    auto& loadout = BuildLoadoutPopup(scene);
    menu.m_LevelSelectLoadoutPopup = &loadout;

    // Everything the manager steers exists by now. The loadout and mastery popups set here are the
    // same objects the menu was given, so the two share one state.
    manager.m_LevelWorldGenerator = &world;
    manager.m_LevelNodeGenerator = &nodes;
    manager.m_LevelSelectCameraOrtho = &camera;
    manager.m_VirtualCameraOrtho = &virtualCamera;
    manager.m_LevelSelectPopup = &loadout;
    manager.m_LevelSelectMasteryPopup = &mastery;
    // Given the same camera, popups and manager as above; with different ones, input would be
    // judged against a popup or view that is not on screen.
    auto& input = root.Add<InteractionHandler>();
    input.m_LevelSelectCameraOrtho = &camera;
    input._chapterSelectionInstance = &regions;
    input._levelSelectManager = &manager;
    input._levelSelectMasteryPopup = &mastery;
    input._loadOutPopupInstance = &loadout;
}

} // namespace

// Must run before the screen is loaded or a template is asked for by name. It covers the level and
// region nodes, the chapter popups and the ambient effect that the region panels name.
void RegisterWorldMapScenes()
{
    engine::RegisterScene(levelSelectScreenName, BuildLevelSelectScreen);
    engine::RegisterTemplate(levelNodeTemplate, BuildLevelNode);
    engine::RegisterTemplate(regionNodeTemplate, BuildRegionNode);
    RegisterChapterPopupTemplates();
    RegisterRegionAmbientFX();
}

} // namespace scenes
