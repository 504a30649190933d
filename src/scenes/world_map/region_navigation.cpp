/*
 * Builds the region view's navigation bar, the banner that announces a region, and the marker that
 * stands for a whole region on the map. BuildNavigationBar makes the banner first, then the bar,
 * and stores the banner, the manager and the widgets in one LevelSelectNavigation. BuildRegionNode
 * does the same for LevelSelectNodeRegion. The functions just lay out nodes and fill in fields:
 * the labels start empty, and their text is left to those components.
 */
#include "scenes/world_map/region_navigation.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_navigation.h"
#include "game/world_map/level_select_node_region.h"
#include "game/world_map/level_select_region_intro.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/world_map/map_layout.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using map_layout::Picture;
using map_layout::StretchAcross;

// Just above the region view's footer, which is 260 high and 40 from the bottom.
constexpr float barBottom = 320;
constexpr float barHeight = 150;
// The map screen reserves navigationBarTop at the bottom of its camera view, so 320 + 150 = 470
// has to stay true. Changing the bar alone stops the build here.
static_assert(barBottom + barHeight == navigationBarTop);
// Narrow enough that a label waiting at either end of its slide is off the widest screen (a
// tablet's canvas is 1440 wide).
constexpr glm::vec2 labelSize{560, 90};

/// The band across the middle of the screen that the region's name slides through; it clips the
/// labels, so on wide screens they leave it before they leave the screen.
LevelSelectRegionIntro& BuildRegionIntro(Node& canvas)
{
    Node& root = canvas.AddChild("RegionIntro");
    ui::RectOf(root).Stretch();
    auto& intro = root.Add<LevelSelectRegionIntro>();

    Node& band = root.AddChild("Banner");
    auto& bandRect = ui::RectOf(band);
    // Anchors at both side edges with no extra width make the band as wide as the canvas; it is
    // 300 high and sits 240 above the middle.
    bandRect.SetAnchors({0, 0.5f}, {1, 0.5f});
    bandRect.SetSizeDelta({0, 300});
    bandRect.SetAnchoredPosition({0, 240});
    band.Add<ui::RectMask>();
    auto& shade = band.Add<ui::Image>();
    shade.SetColor(engine::Color{0.08f, 0.06f, 0.12f, 0.72f});
    shade.SetRaycastTarget(false);
    auto& header = kit::Label(band, "Header", "", kit::TextStyle::Header);
    // Both labels wait at minus exitX, the left end of their slide, so neither is in view before
    // the intro moves it.
    ui::RectOf(header.Node()).Place({0.5f, 0.5f}, labelSize, {-LevelSelectRegionIntro::exitX, 70});
    header.SetColor(theme::gold);
    auto& title = kit::Label(band, "Title", "", kit::TextStyle::Title);
    ui::RectOf(title.Node()).Place({0.5f, 0.5f}, {labelSize.x, 140}, {-LevelSelectRegionIntro::exitX, -40});
    intro.m_HeaderLabel = &header;
    intro.m_TitleLabel = &title;
    intro.m_Banner = &band;
    // The band alone is switched off. The root stays active, so the intro component on it is alive
    // to switch the band on.
    band.SetActive(false);
    return intro;
}

} // namespace

LevelSelectNavigation& BuildNavigationBar(Node& canvas, LevelSelectManager& manager)
{
    auto& intro = BuildRegionIntro(canvas);

    Node& bar = kit::Panel(canvas, "RegionNavigation", {1000, barHeight}, kit::PanelStyle::Well);
    StretchAcross(bar, 40, barHeight, barBottom, 0);
    auto& navigation = bar.Add<LevelSelectNavigation>();
    navigation.m_LevelSelectManager = &manager;
    navigation.m_RegionIntro = &intro;

    auto& previous = kit::IconButton(bar, "PrevRegionButton", "arrow_left", 112);
    ui::RectOf(previous.Node()).Place({0, 0.5f}, {112, 112}, {24, 0}, {0, 0.5f});
    navigation.m_PrevButton = &previous;
    auto& next = kit::IconButton(bar, "NextRegionButton", "arrow_right", 112);
    ui::RectOf(next.Node()).Place({1, 0.5f}, {112, 112}, {-24, 0}, {1, 0.5f});
    navigation.m_NextButton = &next;

    // The middle, between the arrows: the region's name over its stars.
    Node& middle = bar.AddChild("RegionProgress");
    auto& middleRect = ui::RectOf(middle);
    middleRect.SetAnchors({0, 0}, {1, 1});
    // The arrows take 24 + 112 = 136 units at each end, 272 together. Leaving out 340 keeps the
    // middle clear of both.
    middleRect.SetSizeDelta({-340, -20});
    auto& name = kit::Label(middle, "RegionName", "", kit::TextStyle::Header);
    ui::RectOf(name.Node()).SetAnchors({0, 0.5f}, {1, 1});
    ui::RectOf(name.Node()).SetSizeDelta({0, 0});
    navigation.m_RegionLabel = &name;
    auto& star = Picture(middle, "StarIcon", "art/icons/star", {48, 48});
    ui::RectOf(star.Node()).Place({0, 0.25f}, {48, 48}, {24, 0}, {0.5f, 0.5f});
    auto& slider = map_layout::StarBar(middle, "StarBar", {200, 36});
    auto& trackRect = ui::RectOf(slider.Node());
    trackRect.SetAnchors({0, 0.25f}, {1, 0.25f});
    trackRect.SetPivot({0, 0.5f});
    // The track starts 56 from the left, just past the 48 wide star, and is 190 narrower than its
    // parent, so it ends 190 - 56 = 134 short of the right edge. The count label takes the last
    // 120 of those, which leaves a gap of 14.
    trackRect.SetSizeDelta({-190, 36});
    trackRect.SetAnchoredPosition({56, 0});
    navigation.m_RegionProgressSlider = &slider;
    auto& stars = kit::Label(middle, "RegionStars", "", kit::TextStyle::Body);
    ui::RectOf(stars.Node()).Place({1, 0.25f}, {120, 56}, {0, 0}, {1, 0.5f});
    stars.SetAlignment(engine::text::HorizontalAlign::Right, engine::text::VerticalAlign::Middle);
    navigation.m_StarsLabel = &stars;
    return navigation;
}

void BuildRegionNode(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {260, 300});
    auto& node = root.Add<LevelSelectNodeRegion>();

    // Added before the marker, so the glow is drawn behind it.
    node.m_CurrentFxObj = &Picture(root, "Current", "art/world_map/node_current", {340, 340}, {0, 20}).Node();
    Node& marker = root.AddChild("Marker");
    ui::RectOf(marker).Place({0.5f, 0.5f}, {220, 220}, {0, 30});
    auto& picture = marker.Add<ui::Image>();
    picture.SetSprite(engine::render::Textures::Sprite("art/world_map/region_marker"));
    picture.SetPreserveAspect(true);
    auto& button = marker.Add<ui::Button>();
    button.targetGraphic = &picture;
    node.m_NodeT = &marker;
    node.m_Button = &button;

    auto& name = kit::Label(root, "RegionName", "", kit::TextStyle::Header);
    ui::RectOf(name.Node()).Place({0.5f, 0}, {320, 70}, {0, -20}, {0.5f, 0});
    node.m_RegionNameText = &name;
    Node& info = root.AddChild("Info");
    // The name covers -20 to 50 from the root's bottom edge. This row is 60 high from -80, so it
    // ends at -20, exactly where the name begins.
    ui::RectOf(info).Place({0.5f, 0}, {200, 60}, {0, -80}, {0.5f, 0});
    Picture(info, "StarIcon", "art/icons/star", {48, 48}, {-50, 0});
    auto& stars = kit::Label(info, "StarCount", "", kit::TextStyle::Body);
    ui::RectOf(stars.Node()).Place({0.5f, 0.5f}, {120, 56}, {30, 0});
    node.m_StarCountText = &stars;
    node.m_NodeInfoT = &info;
}

} // namespace scenes
