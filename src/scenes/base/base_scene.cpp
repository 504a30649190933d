/*
 * Builds the village scene with its interface and registers both by name with the engine.
 * BuildBaseScene makes the camera, then the canvases, then ground, scenery and buildings, and last
 * the managers, because later parts take pointers to earlier ones. The village table drives
 * buildings, lanes and the opening camera frame, and CameraTurn is shared by the camera and the
 * upright pictures. Indicators, messages and info rows are templates spawned by name, so
 * RegisterBaseScenes has to run before the scene is built. The functions here lay out nodes and
 * fill in component fields; what happens on a tap is left to the game components.
 */
#include "engine/render/camera.h"
#include "engine/render/physics.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/base/base_builder_manager.h"
#include "game/base/base_camera.h"
#include "game/base/base_scene_prefab.h"
#include "game/base/base_storage_display.h"
#include "game/base/building_canvas.h"
#include "game/base/building_info_popup.h"
#include "game/base/building_instance.h"
#include "game/base/building_look_animations.h"
#include "game/base/building_progress.h"
#include "game/base/training_center_window.h"
#include "game/core/animation/generic_animator.h"
#include "game/core/animation/world_animations.h"
#include "game/core/fitting/camera_fitters.h"
#include "game/shell/base_scene_canvas.h"
#include "game/shell/lobby_arena_panel.h"
#include "scenes/base/base_scenes.h"
#include "scenes/base/feature_window_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/shell/settings_scenes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;

// These names tie two sides together: RegisterBaseScenes files a build function under each, and
// the managers, the message group and the info lists hold the same string to spawn from. Use the
// constant on both sides, because a literal that differs by one letter still compiles.
constexpr const char* indicatorTemplate = "BuildingProgressIndicator";
constexpr const char* messageGroupTemplate = "BuildingMessageGroup";
constexpr const char* messageLineTemplate = "BuildingMessageLine";
constexpr const char* resourceLineTemplate = "BuildingResourceMessageLine";
constexpr const char* infoRowTemplate = "BuildingInfoResourceRow";

// The world's canvas (indicators, messages, storage) lies under the menu's header; the building menus over it.
constexpr int worldCanvasOrder = 0;
constexpr int menuCanvasOrder = 20;

// The camera looks down on the ground at this pitch, facing the village's back (-z), so a drag moves the
// ground with the finger.
constexpr float pitchDegrees = 52;
// Camera heights above the ground at the two ends of the zoom. The zoom limiter's positions and
// the gesture listener's range both derive from this pair, so a change here keeps them in step.
constexpr float lowestHeight = 1000;
constexpr float highestHeight = 2900;
// Must lie between the two limits: its share of the way from lowest to highest becomes the
// listener's first zoom value.
constexpr float startHeight = 2100;
// The height for looking at one building. GroundReach(1500) is about 1172 and the snap offset adds
// 220 to it, so the point the camera aims at lies 220 in front of the building, on the side nearer
// the viewer.
constexpr float alignHeight = 1500;

const engine::Color buildingRed = engine::Color::Hex(0xFF6B5B);

// The one rotation shared by the camera and by the pictures that stand upright, which keeps those
// pictures parallel to the screen. Change the pitch through pitchDegrees, so that GroundReach
// follows as well.
glm::quat CameraTurn()
{
    // The right-hand factor applies first: the pitch tips the forward axis +z down by 52 degrees,
    // then the half turn about y points it toward -z. Swapped, the half turn would come first and
    // the same pitch would tip the view up to the sky.
    return glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
}

/// How far in front of the camera, along the ground, the point at the screen's centre lies.
float GroundReach(float height)
{
    // The drop divided by the tangent of the pitch. With tan 52° at about 1.28, a height of 2100
    // reaches about 1641 along the ground. The camera looks toward -z, so adding this to a ground
    // point's z gives the camera's z for that point to sit at the screen's centre. The pitch must
    // stay above 0, where the tangent would be 0.
    return height / std::tan(glm::radians(pitchDegrees));
}

// One building's place in the village. x and z are where it meets the ground; size is the width
// and height of its square picture, and the shadow, collider, anchors, shake and camera frame are
// scaled from it. instanceID also becomes the node's name, so the ids need to be distinct.
struct Placement {
    const char* instanceID;
    float x;
    float z;
    float size;
};

// The village: the command center in the middle, producers to the sides, storage behind, the training
// centre in front between the alliance hall and the arena, the watchtower and the dungeon gate at either
// side, the rewards hub in the far corner behind the dungeon gate. The camera looks toward -z, so a larger z
// stands nearer the bottom of the screen.
constexpr std::array<Placement, 13> village{{
    {"commandCenter.0", 0, 0, 440},
    {"goldMine.0", -440, 320, 330},
    {"rerozodeExtractor.0", 440, 320, 330},
    {"goldVault.0", -430, -340, 320},
    {"rerozodeSilo.0", 430, -340, 320},
    {"barracks.0", -230, -740, 330},
    {"armory.0", 250, -740, 330},
    {"trainingCenter.0", 0, 660, 360},
    {"watchtower.0", -780, -20, 340},
    {"dungeonGate.0", 780, -20, 330},
    {"allianceHall.0", -560, 840, 340},
    {"arena.0", 560, 840, 350},
    {"rewardsHub.0", 760, -720, 320},
}};

/// The box round every building of the village, their roofs included.
void FrameVillage(CamGestureListener& camera)
{
    // Starts inside out, so the first building replaces the x and z limits. Heights start at 0
    // because the buildings stand on the ground. For the present table the box runs from (-950, 0,
    // -822.5) to (945, 396, 927.5): the watchtower gives -780 - 170, the command center's roof 440
    // × 0.9. An empty table would leave the inverted limits in place.
    glm::vec3 low{1e9f, 0, 1e9f}, high{-1e9f, 0, -1e9f};
    for (const Placement& place : village) {
        const float half = place.size * 0.5f;
        low = glm::min(low, glm::vec3{place.x - half, 0, place.z - half * 0.5f});
        high = glm::max(high, glm::vec3{place.x + half, place.size * 0.9f, place.z + half * 0.5f});
    }
    // The covers are the strips at the top and bottom of the screen that the interface takes from
    // the view. The storage strip in BuildBaseScene starts 236 above the bottom and is 150 tall,
    // so it ends at 386, within the 400 given here. Moving the strip means checking this number.
    camera._frameMin = low;
    camera._frameMax = high;
    camera._frameTopCover = 330;
    camera._frameBottomCover = 400;
}

// A label for use in a column: the size is set both on its rectangle and as its preferred size, so
// a layout group that reads either one arrives at the same box. Longer text shrinks, down to the
// theme's least size, instead of growing the row.
ui::Text& Caption(Node& parent, std::string name, std::string text, kit::TextStyle style, glm::vec2 size)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), style);
    ui::RectOf(label.Node()).Place({0.5f, 0.5f}, size);
    kit::PreferSize(label.Node(), size);
    label.SetShrinkToFit(true, theme::size::least);
    return label;
}

// --- templates ---

void BuildIndicator(Node& root)
{
    // The follower and the indicator sit on the root while the visible part is a child. Hiding the
    // body therefore leaves both components on an active node, able to go on tracking a building
    // and to show the body again.
    ui::RectOf(root).Place({0.5f, 0.5f}, {230, 96});
    auto& follower = root.Add<WorldBasedUIObject_BaseBuilder>();
    auto& indicator = root.Add<BuildingProgressIndicator_World>();
    indicator._follower = &follower;
    indicator._upgradeSprite = {"art/icons/time"};

    Node& body = root.AddChild("Body");
    ui::RectOf(body).Stretch();
    kit::Sliced(body, "art/ui/bar_back");
    auto& button = body.Add<ui::Button>();
    Node& fillNode = body.AddChild("Fill");
    ui::RectOf(fillNode).Stretch(8, 8, 8, 8);
    auto& fill = fillNode.Add<ui::Image>();
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    fill.SetColor(theme::success);
    // The fill, icon and label are taken out of hit testing, because they lie over the body, whose
    // button should receive the tap wherever it lands on the bar.
    fill.SetRaycastTarget(false);
    auto& icon = kit::Icon(body, "Icon", "time", 84);
    ui::RectOf(icon.Node()).Place({0, 0.5f}, {84, 84}, {-20, 0}, {0, 0.5f});
    icon.SetRaycastTarget(false);
    auto& label = kit::Label(body, "Label", "", kit::TextStyle::Small);
    ui::RectOf(label.Node()).Stretch(70, 6, 10, 6);
    label.SetOutline(theme::outline, 3);
    label.SetRaycastTarget(false);

    indicator._fillImage = &fill;
    indicator._displayLabel = &label;
    indicator._progressIcon = &icon;
    indicator._container = &body;
    indicator._visibleRoot = &body;
    // The handler holds an engine::Ref rather than a plain pointer and tests it before the call,
    // so a click that arrives after the indicator is destroyed does nothing.
    button.onClick.Add(&button, [live = engine::Ref<BuildingProgressIndicator_World>(&indicator)] {
        if (live)
            live->OnClick();
    });
    // A fresh indicator starts invisible, so the empty label and unset fill don't flash up before
    // the component has been given something to show.
    body.SetActive(false);
}

// A stack of floating lines over one building. The group creates its lines from the two line
// templates by name and places them under the Lines column.
void BuildMessageGroup(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {420, 240});
    // Messages float over buildings that can be tapped, so the whole group lets touches through,
    // including the lines that are added to it later.
    root.Add<ui::CanvasGroup>().SetBlocksRaycasts(false);
    auto& group = root.Add<SpawnedBuildingMessageGroup>();
    group._basicMessageTemplate = messageLineTemplate;
    group._resourceMessageTemplate = resourceLineTemplate;
    group._selfDestructDelay = 2.2f;
    Node& lines = kit::Column(root, "Lines", 6);
    ui::RectOf(lines).Stretch();
    // Lines gather at the lower edge, so a single message sits close to the building and further
    // ones build the stack upward.
    if (auto* column = lines.Get<ui::VerticalLayoutGroup>())
        column->SetChildAlignment(ui::Alignment::LowerCenter);
    group._messageParent = &lines;
}

void BuildMessageLine(Node& root)
{
    // The line is placed by the group's column, so its size is stated as a preference for the
    // layout and not as a fixed rectangle.
    kit::PreferSize(root, {420, 70});
    auto& line = root.Add<SpawnedBuildingMessage>();
    auto& text = kit::Label(root, "Text", "", kit::TextStyle::Header);
    text.SetColor(theme::highlight);
    text.SetOutline(theme::outline, 4);
    text.SetShrinkToFit(true, theme::size::least);
    line._text = &text;
}

void BuildResourceLine(Node& root)
{
    kit::PreferSize(root, {300, 70});
    auto& line = root.Add<SpawnedBuildingMessage_Resource>();
    // Plus and minus occupy the same 50 × 70 box at the left edge, so just one of them should be
    // visible at a time. To their right the currency picture covers 50 to 114, and the amount
    // starts at 120.
    auto& plus = kit::Label(root, "Plus", "+", kit::TextStyle::Header);
    ui::RectOf(plus.Node()).Place({0, 0.5f}, {50, 70}, {0, 0}, {0, 0.5f});
    plus.SetColor(theme::success);
    plus.SetOutline(theme::outline, 4);
    auto& minus = kit::Label(root, "Minus", "-", kit::TextStyle::Header);
    ui::RectOf(minus.Node()).Place({0, 0.5f}, {50, 70}, {0, 0}, {0, 0.5f});
    minus.SetColor(theme::danger);
    minus.SetOutline(theme::outline, 4);
    Node& iconNode = root.AddChild("Currency");
    ui::RectOf(iconNode).Place({0, 0.5f}, {64, 64}, {50, 0}, {0, 0.5f});
    auto& icon = iconNode.Add<ui::Image>();
    icon.SetPreserveAspect(true);
    auto& amount = kit::Label(root, "Amount", "", kit::TextStyle::Header);
    ui::RectOf(amount.Node()).Stretch(120, 0, 0, 0);
    amount.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    amount.SetOutline(theme::outline, 4);
    line._text = &amount;
    // The signs are handed over as nodes, not as labels, since they are switched as wholes while
    // their text stays fixed. The amount and the currency picture are handed over as components
    // because their content changes.
    line._icon_Plus = &plus.Node();
    line._icon_Minus = &minus.Node();
    line._currencyIcon = &icon;
}

// Builds one bar of the storage strip and writes its label and fill into `line`, which belongs to
// the display component. y counts from the parent's top edge, so rows further down take negative
// values.
void StorageLine(Node& parent, std::string name, std::string_view icon, float y, BaseStorageDisplay::Line& line)
{
    Node& row = parent.AddChild(std::move(name));
    ui::RectOf(row).Place({0, 1}, {540, 64}, {0, y}, {0, 1});
    auto& back = kit::Sliced(row, "art/ui/bar_back");
    back.SetRaycastTarget(false);
    Node& fillNode = row.AddChild("Fill");
    ui::RectOf(fillNode).Stretch(60, 6, 6, 6);
    auto& fill = fillNode.Add<ui::Image>();
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    // The color is picked by the exact icon name: "gold" gives the gold tint, and any other name
    // gets the dark one. A third resource would need its own case here to stand out.
    fill.SetColor(icon == "gold" ? theme::gold : theme::dark);
    fill.SetRaycastTarget(false);
    auto& picture = kit::Icon(row, "Icon", icon, 72);
    ui::RectOf(picture.Node()).Place({0, 0.5f}, {72, 72}, {-6, 0}, {0, 0.5f});
    picture.SetRaycastTarget(false);
    auto& label = kit::Label(row, "Amount", "", kit::TextStyle::Small);
    ui::RectOf(label.Node()).Stretch(70, 0, 10, 0);
    label.SetOutline(theme::outline, 3);
    label.SetRaycastTarget(false);
    line.label = &label;
    line.fill = &fill;
}

void BuildStorageDisplay(Node& root)
{
    auto& display = root.Add<BaseStorageDisplay>();
    // Rows are 64 tall and 76 apart, which leaves a gap of 12. The second ends 140 below the top,
    // inside the 150 that BuildBaseScene gives the strip; a third row would need a taller strip
    // and a larger bottom cover in FrameVillage.
    StorageLine(root, "GoldStorage", "gold", 0, display.gold);
    StorageLine(root, "RerozodeStorage", "rerozode", -76, display.rerozode);
}

void BuildBaseTabRoot(Node& root)
{
    ui::RectOf(root).Stretch();
    root.Add<BaseScenePrefab>();
}

// --- the scene ---

Node& BuildCamera(engine::Scene& scene)
{
    // The node takes the main camera tag, and the lens on it is the one that BuildBaseScene later
    // hands to the gesture listener and the raycaster, so dragging and tapping work from the same
    // view that is drawn.
    Node& node = scene.AddRoot("BaseCamera");
    node.AddTag(engine::render::Camera::mainTag);
    node.SetRotation(CameraTurn());
    // GroundReach(2100) is about 1641, so the camera stands at z of about 1441 and the screen's
    // centre falls on z = -200, a little behind the command center.
    node.SetPosition({0, startHeight, GroundReach(startHeight) - 200});
    auto& lens = node.Add<engine::render::Camera>();
    lens.projection = engine::render::Projection::Perspective;
    lens.fieldOfView = 50;
    lens.nearClip = 50;
    lens.farClip = 9000;
    lens.clearFlags = engine::render::ClearFlags::SolidColor;
    lens.backgroundColor = engine::Color::Hex(0x3E6B34);
    node.Add<BaseBuilderCamera>().camera = &lens;
    // Taller screens see as much of the village across as a phone does.
    auto& fov = node.Add<AspectRatioToFOV>();
    // The phone value equals the lens's own fieldOfView above, so on a phone the first frame
    // already has the right view. Keep the two equal when changing either.
    fov._FOViPad = 42;
    fov._FOViPhone = 50;
    fov._FOViPhoneX = 60;
    return node;
}

void BuildGround(Node& world)
{
    // The grass is laid in tiles, as far as the highest camera sees past the village.
    Node& ground = world.AddChild("Ground");
    // Six tiles of 1200 make a field of 7200 a side, centred on the village. Tile centres run from
    // (0 - 2.5) × 1200 = -3000 to 3000, so the grass ends at ±3600.
    constexpr int tiles = 6;
    constexpr float tile = 1200;
    for (int row = 0; row < tiles; ++row)
        for (int column = 0; column < tiles; ++column) {
            Node& piece = ground.AddChild("Grass");
            piece.SetPosition({(static_cast<float>(column) - (tiles - 1) * 0.5f) * tile, 0,
                               (static_cast<float>(row) - (tiles - 1) * 0.5f) * tile});
            auto& grass = piece.Add<engine::render::QuadRenderer>();
            grass.plane = engine::render::QuadRenderer::Plane::XZ;
            grass.sprite = engine::render::Textures::Sprite("art/base/ground_plain");
            // The two extra units make neighbouring tiles overlap slightly, so no background color
            // shows through along their seams.
            grass.size = {tile + 2, tile + 2};
            // The flat layers are stacked by orderInLayer: grass -100, square -90, lanes -80,
            // shadows -50, and trees at 0 on top. A new ground layer needs a number that fits into
            // this sequence.
            grass.orderInLayer = -100;
        }
    // The village square and the lanes to its buildings, packed earth over the grass.
    Node& square = world.AddChild("Square");
    // Raised one unit, so the square doesn't lie in the same plane as the grass. The shift of 40
    // toward the viewer makes it cover z from -1160 to 1240.
    square.SetPosition({0, 1, 40});
    auto& earth = square.Add<engine::render::QuadRenderer>();
    earth.plane = engine::render::QuadRenderer::Plane::XZ;
    earth.sprite = engine::render::Textures::Sprite("art/base/square_plain");
    earth.size = {2200, 2400};
    earth.orderInLayer = -90;
}

/// A cut-out standing on the ground, turned to the camera, as the buildings are.
void StandUp(Node& parent, std::string name, std::string_view art, glm::vec3 at, glm::vec2 size, int order)
{
    // The node's position is the foot of the picture, not its middle. The pivot lies 7% of the
    // height in, so the base of the drawing touches the ground point even where the art has a
    // small margin beneath it.
    Node& node = parent.AddChild(std::move(name));
    node.SetPosition(at);
    node.SetRotation(CameraTurn());
    auto& quad = node.Add<engine::render::QuadRenderer>();
    quad.sprite = engine::render::Textures::Sprite(art);
    quad.size = size;
    quad.pivot = {0.5f, 0.07f};
    quad.orderInLayer = order;
}

/// The lanes from the square to each building, and the trees, bushes and rocks round the village, where the
/// art for them exists.
void BuildScenery(Node& world)
{
    constexpr std::string_view lane = "art/base/path_straight";
    // Missing lane art skips the lanes alone; the trees below are still placed.
    if (engine::render::Textures::Exists(lane)) {
        Node& lanes = world.AddChild("Lanes");
        for (const Placement& place : village) {
            const glm::vec2 to{place.x, place.z};
            const float length = glm::length(to);
            // The command center stands at the origin, where the lanes start, so its length is 0
            // and it gets none. The test also keeps zero-length lanes from being laid.
            if (length < 1)
                continue;
            // Square pieces along the lane, so the stones keep their shape.
            constexpr float width = 190;
            // Rounded down, with at least one piece. The gold mine at (-440, 320) is about 544
            // away: 544 / 190 gives 2 pieces of about 272, centred a quarter and three quarters of
            // the way out, at (-110, 80) and (-330, 240).
            const int pieces = std::max(1, static_cast<int>(length / width));
            // The arguments are x then z, because the piece's length runs along +z before it is
            // turned. This gives the angle about y that swings +z onto the direction of the
            // building.
            const float turn = std::atan2(to.x, to.y);
            for (int i = 0; i < pieces; ++i) {
                const glm::vec2 at = to * ((static_cast<float>(i) + 0.5f) / static_cast<float>(pieces));
                Node& piece = lanes.AddChild("Lane");
                piece.SetPosition({at.x, 0.5f, at.y});
                piece.SetRotation(glm::angleAxis(turn, glm::vec3(0, 1, 0)));
                auto& quad = piece.Add<engine::render::QuadRenderer>();
                quad.plane = engine::render::QuadRenderer::Plane::XZ;
                quad.sprite = engine::render::Textures::Sprite(lane);
                // The four extra units along the lane hide the joints between neighbouring pieces.
                quad.size = {width, length / static_cast<float>(pieces) + 4};
                quad.orderInLayer = -80;
            }
        }
    }
    std::vector<std::string_view> kinds;
    for (std::string_view kind :
         {"art/base/tree_oak", "art/base/tree_pine", "art/base/tree_bush", "art/base/tree_rocks"})
        if (engine::render::Textures::Exists(kind))
            kinds.push_back(kind);
    // Leaving here also protects the loop below, which takes the tree number modulo the count of
    // kinds and would otherwise divide by zero.
    if (kinds.empty())
        return;
    Node& trees = world.AddChild("Trees");
    // A wood round the clearing: a fixed scatter, so the village looks the same every time.
    constexpr int count = 64;
    // Position, size and kind come from the index alone. The ring factor runs from 1 to just under
    // 1.55 and the height from 230 to just under 320. Tree 0 stands at (0, 0, 1340) and is 230
    // tall; tree 1 has a ring factor of about 1.34, a height of about 264 and the next kind in the
    // list. Removing one kind of art shifts the kinds of the others but not their places.
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) * 2.39996f; // the golden angle spreads them evenly
        const float ring = 1.0f + 0.55f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        const glm::vec3 at{std::sin(angle) * 1060 * ring, 0, std::cos(angle) * 1360 * ring - 20};
        const float height = 230 + 90 * std::fmod(static_cast<float>(i) * 0.381966f, 1.0f);
        const std::string_view kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
        StandUp(trees, "Tree", kind, at, {height * 0.75f, height}, 0);
    }
}

/// A tapped or newly upgraded building squashes and springs back in a warm glint; one that is being
/// upgraded trembles while the builder works.
void LookAnimations(Node& node, BuildingInstance& building, Node& look, engine::render::QuadRenderer& quad, float size)
{
    // The three animations work on the Look child or its quad and not on the building's node, so
    // the shadow, the collider and the anchors keep still while the picture moves.
    auto& animations = node.Add<BuildingLookAnimations>();
    animations._building = &building;

    auto& pop = node.Add<WorldAnimation_Scale>();
    pop._targetTransform = &look;
    // Wider by 10% and lower by 14% at the start, back to the plain size within 0.3 seconds. The
    // end scale has to stay 1, or the building would keep a changed size after the first tap.
    pop._startScale = {1.1f, 0.86f, 1};
    pop._endScale = glm::vec3{1};
    pop._animDuration = 0.3f;
    auto& glint = node.Add<WorldAnimation_Color>();
    glint._meshRenderers.emplace_back(&quad);
    glint._startColor = engine::Color::Hex(0xFFD98A);
    glint._endColor = engine::Color::White();
    glint._animDuration = 0.4f;
    auto& animator = node.Add<WorldAnimator>();
    animator._animations = {&pop, &glint};
    animations._popAnimator = &animator;

    // The shake loops, unlike the pop, so it gets its own child node that starts inactive.
    // Switching that node affects neither the pop animator nor the building component on the
    // parent.
    Node& work = node.AddChild("WorkShake");
    auto& shake = work.Add<WorldAnimation_ShakeLooping>();
    shake._targetTransform = &look;
    shake.speed = 9;
    // The shake grows with the building: 440 × 0.035 gives 15.4 units for the command center, 320
    // × 0.035 gives 11.2 for the gold vault.
    shake.intensity = size * 0.035f;
    animations._workShake = &shake;
    work.SetActive(false);
}

// Turns one row of the village table into a node with its picture, shadow, collider, animations
// and anchors. The canvas manager must exist already, because the building keeps a pointer to it.
BuildingInstance& BuildBuilding(Node& world, const Placement& place, BuildingCanvasManager& canvas)
{
    Node& node = world.AddChild(place.instanceID);
    node.SetPosition({place.x, 0, place.z});
    auto& building = node.Add<BuildingInstance>();
    building._instanceID = place.instanceID;
    building._buildingCanvas = &canvas;

    // A shadow on the ground, then the building as a cut-out standing on it, turned to the camera.
    Node& shadow = node.AddChild("Shadow");
    // Two units up puts the shadow above the grass, the square and the lanes, which lie at heights
    // of 0 to 1.
    shadow.SetLocalPosition({0, 2, 0});
    auto& shade = shadow.Add<engine::render::QuadRenderer>();
    shade.plane = engine::render::QuadRenderer::Plane::XZ;
    shade.sprite = engine::render::Textures::Sprite("art/ui/glow");
    shade.color = engine::Color::Hex(0x10200C, 0.55f);
    shade.size = {place.size * 1.05f, place.size * 0.55f};
    shade.orderInLayer = -50;

    Node& look = node.AddChild("Look");
    look.SetRotation(CameraTurn());
    auto& quad = look.Add<engine::render::QuadRenderer>();
    quad.size = {place.size, place.size};
    quad.pivot = {0.5f, 0.06f};
    auto& renderer = look.Add<BuildingInstanceRenderer>();
    renderer._renderer = &quad;
    building._renderer = &renderer;

    // The box is centred at half its own height, so it rests on the ground. For the command center
    // that is a centre at 176 and a height of 352. It is narrower than the picture, 80% of its
    // width, which leaves the art's edges out of the tap area and helps keep neighbours apart.
    auto& box = node.Add<engine::render::BoxCollider>();
    box.center = {0, place.size * 0.4f, 0};
    box.size = {place.size * 0.8f, place.size * 0.8f, place.size * 0.5f};

    LookAnimations(node, building, look, quad, place.size);

    // The anchors are scaled from the size so that they clear roofs of any height: 396 and 462
    // above the ground for the command center. The lower one equals the roof height that
    // FrameVillage uses, and messages start above the indicator.
    Node& indicator = node.AddChild("IndicatorAnchor");
    indicator.SetLocalPosition({0, place.size * 0.9f, 0});
    Node& message = node.AddChild("MessageAnchor");
    message.SetLocalPosition({0, place.size * 1.05f, 0});
    return building;
}

// A button of the access menu together with the component that lets the menu change it. An empty
// icon name builds no picture and leaves _buttonIcon unset, so a button whose icon is to change
// needs a name here.
BuildingAccessButton& MenuButton(Node& row, std::string name, std::string caption, std::string_view icon,
                                 kit::ButtonStyle style = kit::ButtonStyle::Plain)
{
    auto& button = kit::Button(row, std::move(name), std::move(caption), BuildingAccessMenu::events, style, {310, 116});
    auto& access = button.Node().Add<BuildingAccessButton>();
    if (ui::Text* label = button.Node().GetInChildren<ui::Text>()) {
        // A one-word caption longer than the button shrinks rather than breaking inside the word.
        label->SetWrap(false);
        access._buttonLabel = label;
    }
    if (!icon.empty()) {
        auto& picture = kit::Icon(button.Node(), "Icon", icon, 64);
        ui::RectOf(picture.Node()).Place({0, 0.5f}, {64, 64}, {18, 0}, {0, 0.5f});
        picture.SetRaycastTarget(false);
        picture.SetPreserveAspect(true);
        access._buttonIcon = &picture;
    }
    return access;
}

BuildingAccessMenu& BuildAccessMenu(Node& canvas)
{
    // The backdrop is built before the panel, so the panel lies over it and a tap on a menu button
    // doesn't land on the backdrop. The root starts hidden, which switches off the backdrop and
    // the panel together.
    Node& root = canvas.AddChild("BuildingAccessMenu");
    ui::RectOf(root).Stretch();
    // A tap beside the menu closes it.
    auto& backdrop = kit::Button(root, "MenuBackdrop", "", BuildingAccessMenu::events);
    ui::RectOf(backdrop.Node()).Stretch();
    if (auto* image = backdrop.Node().Get<ui::Image>()) {
        // The sprite is removed but the image stays, as a faint dark sheet across the screen that
        // can still be hit.
        image->SetSprite({});
        image->SetColor(engine::Color::Hex(0x05060F, 0.25f));
    }
    auto& menu = root.Add<BuildingAccessMenu>();
    // The same event id that the backdrop, the close button and the menu buttons are built with. A
    // button given another id would not be heard through this list.
    menu.listenEventIDList = {BuildingAccessMenu::events};

    Node& panel = kit::Panel(root, "MenuPanel", {1040, 520});
    ui::RectOf(panel).Place({0.5f, 0}, {1040, 520}, {0, 215}, {0.5f, 0});
    auto& name = kit::Label(panel, "BuildingName", "", kit::TextStyle::Header);
    ui::RectOf(name.Node()).Place({0, 1}, {700, 80}, {40, -28}, {0, 1});
    name.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    name.SetShrinkToFit(true, theme::size::least);
    auto& level = kit::Label(panel, "BuildingLevel", "", kit::TextStyle::Body);
    ui::RectOf(level.Node()).Place({0, 1}, {300, 60}, {40, -104}, {0, 1});
    level.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    level.SetColor(theme::highlight);
    auto& close = kit::IconButton(panel, "CloseButton", "close", BuildingAccessMenu::events, 100);
    ui::RectOf(close.Node()).Place({1, 1}, {100, 100}, {-24, -24}, {1, 1});

    // The building's own progress: the upgrade's time, the storage or the training, on the level's line
    // beside it, so a long name above keeps its whole width.
    Node& bar = panel.AddChild("Progress");
    // The bar's middle is 134 below the panel's top, the same as that of the level label, which
    // starts at 104 and is 60 tall. Across, it runs from 360 to 900, between the label's end at
    // 340 and the close button's start at 916.
    ui::RectOf(bar).Place({1, 1}, {540, 56}, {-140, -134}, {1, 0.5f});
    bar.Add<ui::Image>().SetSprite(engine::render::Textures::Sprite("art/ui/bar_back"));
    bar.Get<ui::Image>()->SetType(ui::ImageType::Sliced);
    bar.Get<ui::Image>()->SetRaycastTarget(false);
    Node& fillNode = bar.AddChild("Fill");
    ui::RectOf(fillNode).Stretch(6, 6, 6, 6);
    auto& fill = fillNode.Add<ui::Image>();
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    fill.SetColor(theme::success);
    fill.SetRaycastTarget(false);
    auto& barLabel = kit::Label(bar, "Label", "", kit::TextStyle::Small);
    barLabel.SetOutline(theme::outline, 3);
    auto& progress = bar.Add<BuildingProgressIndicator_UI>();
    progress._progressSlider = &fill;
    progress._progressLabel = &barLabel;

    Node& rows = kit::Column(panel, "Actions", 18);
    // Two rows of 116 with a gap of 18 fill the 250 exactly. Within a row, three buttons of 310
    // and two gaps of 20 take 970 of the 980, so there is room for three shown at once.
    ui::RectOf(rows).Place({0.5f, 0}, {980, 250}, {0, 36}, {0.5f, 0});
    Node& top = kit::Row(rows, "Top", 20);
    kit::PreferSize(top, {980, 116});
    Node& bottom = kit::Row(rows, "Bottom", 20);
    kit::PreferSize(bottom, {980, 116});
    menu._buttonUpgrade = &MenuButton(top, "UpgradeButton", "Upgrade", "", kit::ButtonStyle::Primary);
    menu._buttonRush = &MenuButton(top, "RushButton", "Rush", "gem", kit::ButtonStyle::Primary);
    menu._buttonCancelUpgrade = &MenuButton(top, "CancelUpgradeButton", "Cancel", "", kit::ButtonStyle::Danger);
    menu._buttonSpecialFunction = &MenuButton(top, "SpecialFunctionButton", "", "");
    menu._buttonInfo = &MenuButton(bottom, "InfoButton", "Info", "");
    menu._buttonDetails = &MenuButton(bottom, "DetailsButton", "Details", "");
    menu._buildingNameLabel = &name;
    menu._buildingLevelLabel = &level;
    menu._progressIndicator = &progress;
    root.SetActive(false);
    return menu;
}

// Creates an info row at build time from the template, for lists whose length is fixed. The
// template has to be registered beforehand and has to carry a BuildingInfoResource on its root,
// because the result is dereferenced without a test.
BuildingInfoResource& FixedRow(Node& parent, std::string name)
{
    Node& node = engine::World::Current().Instantiate(infoRowTemplate, &parent);
    node.SetName(std::move(name));
    return *node.Get<BuildingInfoResource>();
}

BuildingUpgradeWindow& BuildUpgradeWindow(Node& canvas)
{
    Node& root = canvas.AddChild("BuildingUpgradeWindow");
    ui::RectOf(root).Stretch();
    Node& content = kit::Dialog(root, "UpgradeDialog", "Upgrade", {920, 1240});
    auto& window = root.Add<BuildingUpgradeWindow>();
    window.listenEventIDList = {BuildingUpgradeWindow::events};
    // The close button goes on the dialog's panel, the parent of the content. Inside the content
    // it would take part in the column's layout. The offset pushes it 16 units out over the
    // panel's corner.
    auto& close = kit::IconButton(*content.Parent(), "CloseButton", "close", BuildingUpgradeWindow::events, 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});

    Node& head = content.AddChild("Head");
    kit::PreferSize(head, {780, 170});
    Node& iconNode = head.AddChild("Icon");
    ui::RectOf(iconNode).Place({0, 0.5f}, {160, 160}, {0, 0}, {0, 0.5f});
    auto& icon = iconNode.Add<ui::Image>();
    icon.SetPreserveAspect(true);
    auto& name = kit::Label(head, "Name", "", kit::TextStyle::Header);
    // The name and the level line divide the head's 170 units of height: the name leaves 80 free
    // for the level line, and the level line leaves 90 for the name. Both start at 180, past the
    // 160 wide icon.
    ui::RectOf(name.Node()).Stretch(180, 80, 0, 0);
    name.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    name.SetShrinkToFit(true, theme::size::least);
    auto& levels = kit::Label(head, "LevelDelta", "", kit::TextStyle::Body);
    ui::RectOf(levels.Node()).Stretch(180, 0, 0, 90);
    levels.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    levels.SetColor(theme::highlight);
    auto& description = Caption(content, "Description", "", kit::TextStyle::Small, {780, 150});
    auto& upgradeText = Caption(content, "UpgradeDescription", "", kit::TextStyle::Small, {780, 60});
    upgradeText.SetColor(theme::textMuted);
    // The window works with rows that exist from the start: three for currencies, two for required
    // buildings and one for the time. Their order in the content is the order on screen, above the
    // upgrade button.
    for (int i = 0; i < 3; ++i)
        window._currencyDisplayRequirements.emplace_back(&FixedRow(content, "Currency_" + std::to_string(i)));
    for (int i = 0; i < 2; ++i)
        window._buildingRequirementDisplays.emplace_back(&FixedRow(content, "Building_" + std::to_string(i)));
    window._timeRequirement = &FixedRow(content, "Time");
    auto& upgrade = kit::PrimaryButton(content, "UpgradeButton", "Upgrade", BuildingUpgradeWindow::events, {520, 132});
    kit::PreferSize(upgrade.Node(), {520, 132});

    window._buildingNameLabel = &name;
    window._levelDeltaLabel = &levels;
    window._buildingDescriptionLabel = &description;
    window._upgradeDescriptionLabel = &upgradeText;
    window._buildingIconDisplay = &icon;
    // Stored as a node rather than a button, so that the window can show or hide it with
    // everything inside.
    window._upgradeButton = &upgrade.Node();
    root.SetActive(false);
    return window;
}

// Builds the shape that the upgrade, rush and collect segments share: a title, a list of info rows
// and an action button. The type tells the component which of these it serves, and the rows are
// spawned later from the template name.
BuildingInfoFunction& InfoSegment(Node& content, std::string name, std::string title, std::string action,
                                  BuildingInfoFunction::BuildingInfoFunctionType type)
{
    // The name is passed by copy, not moved, because it is needed again below to form the button's
    // name, such as "UpgradeSegmentActionButton".
    Node& segment = content.AddChild(name);
    kit::PreferSize(segment, {780, 520});
    auto& function = segment.Add<BuildingInfoFunction>();
    function._functionType = type;
    auto& heading = kit::Label(segment, "Title", std::move(title), kit::TextStyle::Body);
    ui::RectOf(heading.Node()).Place({0.5f, 1}, {760, 60}, {0, 0}, {0.5f, 1});
    heading.SetColor(theme::highlight);
    Node& list = kit::Column(segment, "Rows", 10);
    // In the 520 tall segment the title takes the top 60, the list runs from 70 to 390, and the
    // button takes the last 120, from 400 on.
    ui::RectOf(list).Place({0.5f, 1}, {760, 320}, {0, -70}, {0.5f, 1});
    auto& rows = list.Add<BuildingInfoResourceManager>();
    rows._resourceRowTemplate = infoRowTemplate;
    rows._parent = &list;
    auto& button =
        kit::PrimaryButton(segment, name + "ActionButton", std::move(action), BuildingInfoPopup::events, {440, 120});
    ui::RectOf(button.Node()).Place({0.5f, 0}, {440, 120}, {0, 0}, {0.5f, 0});
    function._actionButton = &button;
    function._displayLabel = &heading;
    function._resourceInfoDisplay = &rows;
    return function;
}

/// The producer's storage over the collect segment's button: how full, how much, of what.
void CollectionGauge(BuildingInfoFunction& segment)
{
    Node& gauge = segment.Node().AddChild("Storage");
    // Starts 150 above the segment's bottom, which leaves 30 between the gauge and the 120 tall
    // button. Inside, the state icon ends at 80, the fill starts at 90, and the resource name
    // stops 260 short of the right edge, where the amount's box begins.
    ui::RectOf(gauge).Place({0.5f, 0}, {760, 80}, {0, 150}, {0.5f, 0});
    auto& back = kit::Sliced(gauge, "art/ui/bar_back");
    back.SetRaycastTarget(false);
    Node& fillNode = gauge.AddChild("Fill");
    ui::RectOf(fillNode).Stretch(90, 8, 8, 8);
    auto& fill = fillNode.Add<ui::Image>();
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    fill.SetColor(theme::success);
    fill.SetRaycastTarget(false);
    auto& icon = kit::Icon(gauge, "State", "time", 72);
    ui::RectOf(icon.Node()).Place({0, 0.5f}, {72, 72}, {8, 0}, {0, 0.5f});
    icon.SetRaycastTarget(false);
    auto& name = kit::Label(gauge, "Resource", "", kit::TextStyle::Small);
    ui::RectOf(name.Node()).Stretch(100, 0, 260, 0);
    name.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    name.SetOutline(theme::outline, 3);
    auto& amount = kit::Label(gauge, "Amount", "", kit::TextStyle::Body);
    ui::RectOf(amount.Node()).Place({1, 0.5f}, {240, 70}, {-20, 0}, {1, 0.5f});
    amount.SetAlignment(engine::text::HorizontalAlign::Right, engine::text::VerticalAlign::Middle);
    amount.SetOutline(theme::outline, 3);
    auto& display = segment._collectionDisplay;
    display._collectResourceSprite = &icon;
    display._fillSlider = &fill;
    display._collectLabel = &name;
    display._collectDisplayLabel = &amount;
    display._spriteState_Empty = {"art/icons/time"};
    display._spriteState_Filling = {"art/icons/plus"};
    display._spriteState_Full = {"art/icons/check"};
}

/// The info window is as tall as its header, its tabs and the one segment shown: a short About
/// page makes a short window rather than one half empty.
void FitInfoDialog(Node& panel, Node& content)
{
    // The header and the close button are taken out of the column so that they keep their own
    // places on the panel. Both lookups are used without a test, so children with these names must
    // exist: call this after the close button has been added.
    for (const char* fixed : {"Header", "CloseButton"}) {
        auto* element = panel.Find(fixed)->Get<ui::LayoutElement>();
        (element ? *element : panel.Find(fixed)->Add<ui::LayoutElement>()).SetIgnoreLayout(true);
    }
    // Drops the fixed height, so the fitter below can size the panel from its column. Left in
    // place, the dialog's own height would compete with the height of the shown segment.
    panel.Require<ui::LayoutElement>().SetPreferredHeight(-1);
    auto& column = panel.Add<ui::VerticalLayoutGroup>();
    // Room for the title band above.
    column.SetPadding({60, 60, 120, 60});
    column.SetChildAlignment(ui::Alignment::UpperCenter);
    // Widths stay as the children set them while heights are controlled, since only the height of
    // the window is meant to vary. The header, the tabs and the About text ask for 190 + 100 + 280
    // = 570 before gaps; with a 520 tall segment in its place it is 810.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    panel.Add<ui::ContentSizeFitter>().SetVerticalFit(ui::ContentSizeFitter::Fit::PreferredSize);
    content.Require<ui::VerticalLayoutGroup>().SetChildControlHeight(true);
}

// Builds the info window for any canvas; it is used by this scene and, through
// BuildBuildingInfoPopup, by callers elsewhere. It returns hidden and wired inside, and the caller
// stores the reference where it is needed.
BuildingInfoPopup& BuildInfoPopup(Node& canvas)
{
    Node& root = canvas.AddChild("BuildingInfoPopup");
    ui::RectOf(root).Stretch();
    Node& content = kit::Dialog(root, "InfoDialog", "Building", {920, 1320});
    auto& popup = root.Add<BuildingInfoPopup>();
    popup.listenEventIDList = {BuildingInfoPopup::events};
    auto& close = kit::IconButton(*content.Parent(), "CloseButton", "close", BuildingInfoPopup::events, 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});

    Node& head = content.AddChild("Header");
    kit::PreferSize(head, {780, 190});
    auto& display = head.Add<BuildingInfoDisplay>();
    Node& iconNode = head.AddChild("Icon");
    ui::RectOf(iconNode).Place({0, 1}, {170, 170}, {0, 0}, {0, 1});
    auto& icon = iconNode.Add<ui::Image>();
    icon.SetPreserveAspect(true);
    auto& name = kit::Label(head, "Name", "", kit::TextStyle::Header);
    ui::RectOf(name.Node()).Place({0, 1}, {590, 80}, {190, 0}, {0, 1});
    name.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    name.SetShrinkToFit(true, theme::size::least);
    auto& level = kit::Label(head, "Level", "", kit::TextStyle::Body);
    ui::RectOf(level.Node()).Place({0, 1}, {590, 60}, {190, -86}, {0, 1});
    level.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    level.SetColor(theme::highlight);
    display._buildingNameLabel = &name;
    display._buildingLevelLabel = &level;
    display._buildingIcon = &icon;

    Node& tabs = kit::Row(content, "Segments", 12);
    // Four tabs of 186 and three gaps of 12 fill the 780 exactly. A fifth tab would need narrower
    // ones.
    kit::PreferSize(tabs, {780, 100});
    for (const auto& [tab, caption] : std::array<std::pair<const char*, const char*>, 4>{
             {{"SummaryTab", "About"}, {"UpgradeTab", "Upgrade"}, {"RushTab", "Rush"}, {"CollectTab", "Collect"}}})
        if (ui::Text* label = kit::ChoiceButton(tabs, tab, caption, BuildingInfoPopup::events, {186, 96})
                                  .Node()
                                  .GetInChildren<ui::Text>()) {
            // One line: a long caption shrinks rather than breaks.
            label->SetWrap(false);
            // Shrinking needs wrapping to be off: a label that may wrap can break its caption over
            // two lines instead of reducing the size.
            label->SetShrinkToFit(true, theme::size::least);
        }

    using Type = BuildingInfoFunction::BuildingInfoFunctionType;
    // The upgrade segment has a second button for planning. In the 780 wide segment the action
    // button covers 170 to 610 and the plan button 620 to 780, so widening either one by more than
    // 10 makes them touch.
    auto& upgrade = InfoSegment(content, "UpgradeSegment", "Next level needs", "Upgrade", Type::Upgrade);
    auto& plan = kit::Button(upgrade.Node(), "PlanButton", "Plan", BuildingInfoPopup::events,
                             kit::ButtonStyle::Secondary, {160, 100});
    // Beside the centred upgrade button, clear of it.
    ui::RectOf(plan.Node()).Place({1, 0}, {160, 100}, {0, 10}, {1, 0});
    auto& rush = InfoSegment(content, "RushSegment", "Finish the upgrade now", "Rush", Type::RushUpgrade);
    auto& collect = InfoSegment(content, "CollectSegment", "Ready to collect", "Collect", Type::CollectResources);
    CollectionGauge(collect);
    Node& aboutNode = content.AddChild("SummarySegment");
    kit::PreferSize(aboutNode, {780, 280});
    auto& about = aboutNode.Add<BuildingInfoSummary>();
    auto& aboutText = kit::Label(aboutNode, "Text", "", kit::TextStyle::Body);
    aboutText.SetShrinkToFit(true, theme::size::least);
    about._summaryLabel = &aboutText;

    popup._popupSegment_BaseInfo = &display;
    popup._popupSegment_Upgrade = &upgrade;
    popup._popupSegment_Rush = &rush;
    popup._popupSegment_Collect = &collect;
    popup._popupSegment_Summary = &about;
    // Comes after the close button and the segments are in place, because it looks up children of
    // the panel and changes how the finished content is laid out.
    FitInfoDialog(*content.Parent(), content);
    root.SetActive(false);
    return popup;
}

// Assembles the scene in order of dependence: the lens is needed by the input components, the
// canvas manager by each building, and the buildings, indicators and messages by the managers.
// Moving a step up generally means that something it points to doesn't exist yet.
void BuildBaseScene(engine::Scene& scene)
{
    Node& cameraNode = BuildCamera(scene);
    auto* lens = cameraNode.Get<engine::render::Camera>();

    // Children are added from back to front: building indicators, then messages, then the storage
    // strip, so a floating message isn't hidden behind an indicator.
    Node& worldCanvas = kit::ScreenCanvas(scene, "BaseWorldCanvas", worldCanvasOrder);
    Node& indicators = worldCanvas.AddChild("Indicators");
    ui::RectOf(indicators).Stretch();
    Node& messages = worldCanvas.AddChild("Messages");
    ui::RectOf(messages).Stretch();
    Node& storage = worldCanvas.AddChild("Storage");
    // Above the navigation bar: the header's profile card stays over the top left on the base tab.
    ui::RectOf(storage).Place({0, 0}, {560, 150}, {24, 236}, {0, 0});
    BuildStorageDisplay(storage);

    Node& menuCanvas = kit::ScreenCanvas(scene, "BaseMenuCanvas", menuCanvasOrder);
    Node& windows = menuCanvas.AddChild("FeatureWindows");
    ui::RectOf(windows).Stretch();
    // The manager sits on the menu canvas itself, which stays active, and not on one of the
    // windows, which start hidden. The buildings, the gesture listener, the raycaster and the base
    // manager are all given this one instance.
    auto& canvas = menuCanvas.Add<BuildingCanvasManager>();
    canvas._windowParent = &windows;
    canvas._accessMenu = &BuildAccessMenu(menuCanvas);
    canvas._upgradeWindow = &BuildUpgradeWindow(menuCanvas);
    canvas._infoPopup = &BuildInfoPopup(menuCanvas);
    // The centres' screens are the buildings' windows; the arena's holds the arena's own scene open.
    auto& centres = menuCanvas.Add<BaseSceneCanvas>();
    centres.trainingCenterPrefab = TrainingCenterWindow::templateName;
    centres.arenaScenePrefab = LobbyArenaPanel::templateName;

    // The scene's own settings: the camera rests while they are open.
    Node& gearCorner = worldCanvas.AddChild("SettingsCorner");
    // The gear stands on the world canvas, under the shell's header like the storage strip, while
    // the popup it opens is built on the menu canvas, over the village's indicators.
    ui::RectOf(gearCorner).Place({1, 0}, {240, 240}, {-10, 220}, {1, 0});
    BuildSettingsPopup(menuCanvas, gearCorner);

    Node& world = scene.AddRoot("BaseWorld");
    BuildGround(world);
    BuildScenery(world);
    Node& managers = scene.AddRoot("BaseBuilderManager");
    // The list follows the village table, one entry per row, and each building registers its
    // canvas pointer as it is built. Adding a building to the scene therefore takes one new row in
    // the table.
    auto& instances = managers.Add<BuildingInstanceManager>();
    for (const Placement& place : village)
        instances._buildingInstances.emplace_back(&BuildBuilding(world, place, canvas));

    auto& limiter = managers.Add<CamZoomLimiter>();
    // Zoomed in the camera may go over every building; zoomed out it stays over the middle.
    limiter._position_ZoomedIn = {0, 0, -40 + GroundReach(lowestHeight)};
    // GroundReach(1000) is about 781, so the area's position corresponds to looking at z = -40.
    // With the area centred there, 1600 × 1800 lets the aimed point move over x ±800 and z from
    // -940 to 860, which takes in the centres of the buildings.
    limiter._sizeDelta_ZoomedIn = {1600, 1800};
    limiter._position_ZoomedOut = {0, 0, -40 + GroundReach(highestHeight)};
    // Fully zoomed out the same reckoning gives x ±150 and z from -290 to 210. The view is wide
    // enough there that further travel would mostly show the wood and the grass beyond it.
    limiter._sizeDelta_ZoomedOut = {300, 500};

    // The listener uses one lens both to read touches and to move the view, and gets the limiter
    // and the canvas manager built above.
    auto& camera = cameraNode.Add<CamGestureListener>();
    camera.touchInputCamera = lens;
    camera.targetCamera = lens;
    camera._camZoomLimit = &limiter;
    camera._buildingCanvas = &canvas;
    camera._minYZoom = lowestHeight;
    camera._maxYZoom = highestHeight;
    // The share of the zoom range that matches the camera's starting height: (2100 - 1000) / (2900
    // - 1000) is about 0.58. It must agree with the height set in BuildCamera, or the first zoom
    // would start from a height other than the one on screen.
    camera._zoomLerpVal = (startHeight - lowestHeight) / (highestHeight - lowestHeight);
    camera._zoomMagnitudeThreshold = 2;
    camera._zoomSensitivity = 0.35f;
    camera._wheelZoomStep = 0.1f;
    camera._sensitivity = 1.2f;
    camera._dragValue = 6;
    // Over the building, a little below the screen's centre so its menu leaves it in view.
    camera.snapOffset = {0, alignHeight, GroundReach(alignHeight) + 220};
    // The whole village opens between the header's profile card and the storage strip.
    FrameVillage(camera);

    // Uses the drawing camera for its rays, so a tap meets the box collider of the building seen
    // under the finger, and reports to the same canvas manager that the buildings use.
    auto& raycaster = managers.Add<Raycaster_BaseBuilder>();
    raycaster._raycastCamera = lens;
    raycaster._buildingCanvas = &canvas;

    auto& progress = managers.Add<BuildingProgressManager>();
    // Indicators and messages are spawned under separate layers of the world canvas, from
    // templates given by name, so the scene itself starts with none.
    progress._parentTransform = &indicators;
    progress._indicatorTemplate = indicatorTemplate;
    auto& messageManager = managers.Add<BuildingMessageManager>();
    messageManager._parentTransform = &messages;
    messageManager._messageGroupTemplate = messageGroupTemplate;

    // Built last because it joins the others: it receives the instances, the progress and message
    // managers, the canvas manager and the camera control, each of which must exist by now.
    auto& manager = managers.Add<BaseBuilderManager>();
    manager._instanceManager = &instances;
    manager._progressManager = &progress;
    manager._canvasManager = &canvas;
    manager._messageManager = &messageManager;
    manager._cameraControl = &camera;
}

} // namespace

// Gives other scenes the same info window without the rest of the village. Its lists spawn rows
// from the info row template, so RegisterBaseScenes must have run before the window fills one.
BuildingInfoPopup& BuildBuildingInfoPopup(Node& canvas)
{
    return BuildInfoPopup(canvas);
}

void RegisterBaseScenes()
{
    // Files the build functions under their names; nothing is built yet. The info row has to be
    // known before BuildBaseScene runs, since the upgrade window creates its six fixed rows while
    // the scene is being built. The indicator and message templates are looked up later, when the
    // managers spawn them.
    engine::RegisterTemplates({
        {baseTabTemplate, BuildBaseTabRoot},
        {indicatorTemplate, BuildIndicator},
        {messageGroupTemplate, BuildMessageGroup},
        {messageLineTemplate, BuildMessageLine},
        {resourceLineTemplate, BuildResourceLine},
        {infoRowTemplate, BuildInfoRowOn},
    });
    engine::RegisterScene(baseSceneName, BuildBaseScene);
}

} // namespace scenes
