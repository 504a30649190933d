/*
 * Builds the 3D campaign map and registers it together with the other older map screens. The scene
 * builder creates the manager, the path, a tilted camera, the tap raycaster and the canvas, then
 * lays the active regions flat along the track with their level nodes standing on them.
 * WorldMap3DDirector gets references to these and the regions in track order, and on start hands
 * them to its perspective strategy, which moves the view between regions. Button events step
 * through that list, taps on nodes update the footer, and each update names the region ahead of
 * the camera.
 */
#include "engine/assets/definition_loader.h"
#include "engine/render/camera.h"
#include "engine/render/physics.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/textures.h"
#include "engine/render/world_text.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/node_data.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/shell/scene_transition.h"
#include "game/world_map/level_select_camera_perspective.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_manager_perspective.h"
#include "game/world_map/level_select_node_3d.h"
#include "game/world_map/level_select_world_generator.h"
#include "game/world_map/map_dolly_cart.h"
#include "game/world_map/map_smooth_path.h"
#include "game/world_map/raycaster_level_select.h"
#include "game/world_map/region_area.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/world_map/older_map_scenes.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

namespace scenes {

namespace ui = engine::ui;
using engine::Node;

namespace {

// The builder gives this id to its buttons and the director listens for it; the two must match or
// the clicks never reach OnButtonClick.
constexpr const char* events = "worldmap3d";
// Map units (canvas units of the flat map) per world unit, and the gap between regions.
constexpr float mapScale = 0.01f;
constexpr float regionSpacing = 22;
// In map units, so the region's scale applies: 110 becomes 1.1 world units.
constexpr glm::vec2 markerSize{110, 110};

/// Runs the 3D map: builds its track from the regions, moves between them and names the region
/// under the camera and the level last tapped.
class WorldMap3DDirector : public UIListenerHandler {
public:
    // The scene builder fills these in after adding the component. Start reads them, so they must
    // be set before it runs; Awake must not rely on them.
    engine::Ref<LevelSelectManager> manager;
    engine::Ref<LevelSelectWorldGenerator> generator;
    engine::Ref<LevelSelectCameraPerspective> camera;
    engine::Ref<MapTrackedDolly> dolly;
    engine::Ref<ui::Text> regionLabel;
    engine::Ref<ui::Text> pickedLabel;
    // Active regions in track order: the position in this list is also the factor that places the
    // region along the track.
    std::vector<const RegionData*> regions;
    // Pairs each node with its level, because the nodes are built before the campaign's records
    // can be read and are given their level later, in ShowNodes.
    std::vector<std::pair<engine::Ref<LevelSelectNode3D>, const LevelData*>> nodes;

protected:
    void Awake() override
    {
        listenEventIDList = {events};
        LevelSelectNode3D::OnAnyTapped().Add(this, &WorldMap3DDirector::ShowPicked);
    }

    void Start() override
    {
        if (!manager)
            return;
        // The manager is completed with the camera and dolly before the strategy is initialised
        // with it.
        manager->m_LevelSelectCameraPerspective = camera;
        manager->m_VirtualCameraPerspective = dolly;
        strategy.Initialize(*manager, regions);
        strategy.MoveToRegion(Region(0), 0.01f);
        // The campaign's records name loaded regions only: the nodes show their state once in.
        if (const RegionDataMasterList* list = RPGGameData::Instance().regionDataMasterList)
            list->LoadAllAddressableReferences(this, [self = engine::Ref<WorldMap3DDirector>(this)] {
                // The load can finish after the screen has closed; the reference is then empty and
                // the nodes are left alone.
                if (self)
                    self->ShowNodes();
            });
    }

    void ShowNodes()
    {
        // A node may have been destroyed since it was built, so each reference is tested.
        for (auto& [node, level] : nodes)
            if (node)
                node->Initialize(level);
    }

    // Takes back the subscription made in Awake, since the tap event is shared by all nodes and
    // outlives this screen.
    void OnDestroy() override { LevelSelectNode3D::OnAnyTapped().Remove(this, &WorldMap3DDirector::ShowPicked); }

    void Update() override
    {
        if (!regionLabel)
            return;
        // The camera trails its track point, so look that far ahead of it.
        const float trail = dolly ? -dolly->m_PathOffset.z : 0;
        // The scene sets the dolly's z offset to -9, so the trail is 9; without a dolly it is 0.
        // Without the correction the label would change late, once the camera itself had crossed
        // over rather than the point it follows.
        const RegionData* region = strategy.GetRegionDataFromCameraPosition(trail);
        // Gives "Title: Subtitle", the title alone when there is no subtitle, and an empty label
        // when no region is found, so an old name does not linger.
        std::string name = region ? region->Title() : std::string();
        if (region && !region->Subtitle().empty())
            name += ": " + region->Subtitle();
        regionLabel->SetText(name);
    }

    void OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/) override
    {
        // Compared with the node names given to the buttons in BuildWorldMap3DScreen; renaming a
        // button there means changing it here too.
        if (buttonName == "NextRegionButton")
            Step(1);
        else if (buttonName == "PreviousRegionButton")
            Step(-1);
        else if (buttonName == "CloseButton")
            SceneTransition::LoadScene("MainMenu", engine::LoadMode::Single, 0.5f);
    }

private:
    const RegionData* Region(int index) const
    {
        // An index outside the list gives null, so with no active regions that is the answer for
        // index 0 as well.
        return index >= 0 && index < static_cast<int>(regions.size()) ? regions[static_cast<std::size_t>(index)]
                                                                      : nullptr;
    }

    void Step(int by)
    {
        current = std::clamp(current + by, 0, static_cast<int>(regions.size()) - 1);
        strategy.MoveToRegion(Region(current), 1);
    }

    // The event brings no level with it, so the pick is read back from the manager. With nothing
    // picked the label keeps its earlier text.
    void ShowPicked()
    {
        if (pickedLabel && manager && manager->PickedLevelData())
            pickedLabel->SetText(fmt::format("Picked: {}", manager->PickedLevelData()->Title()));
    }

    LevelSelectManagerPerspective strategy;
    int current = 0;
};

// Builds one level's marker, number, stars and highlight under a region, in the region's map
// units, and returns the component for the director's list. The region is turned to lie flat, so
// here local y runs along the track and negative z points up.
LevelSelectNode3D& BuildLevelNode(Node& region, int number, const NodeLayoutData& layout,
                                  engine::render::Camera& camera)
{
    Node& node = region.AddChild(fmt::format("Level_{}", number));
    // Kept inactive while components are added and their fields filled, so that LevelSelectNode3D
    // does not wake half wired.
    node.SetActive(false);
    // The region lies flat, so the node's own z points down: lift it off the ground.
    node.SetLocalPosition({layout.NodePosition().x, layout.NodePosition().y, -markerSize.y / 2});
    // The box reaches 55 each way from a node lifted by 55, so it stands on the ground: local z
    // runs from -110 to 0.
    node.Add<engine::render::BoxCollider>().size = {markerSize.x, markerSize.y, markerSize.x};
    auto& level3D = node.Add<LevelSelectNode3D>();
    level3D.m_Camera = &camera;

    // The marker stands up, facing back along the track.
    Node& marker = node.AddChild("Marker");
    // Cancels the quarter turn BuildRegion gives the region. Inside the marker y is up again and
    // negative z faces the camera.
    marker.SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    auto& disc = marker.Add<engine::render::QuadRenderer>();
    disc.sprite = engine::render::Textures::Sprite("art/world_map/node_open");
    disc.size = markerSize;
    disc.orderInLayer = 10;
    level3D.m_NodeT = &marker;
    level3D.m_NodeRenderer = &disc;

    Node& numberNode = marker.AddChild("Number");
    // One unit towards the camera, and with a higher order than the disc, so the number is not
    // hidden by it.
    numberNode.SetLocalPosition({0, 4, -1});
    auto& text = numberNode.Add<engine::render::WorldText>();
    text.SetFontSize(40);
    text.SetColor(theme::textDark);
    text.orderInLayer = 12;

    Node& info = marker.AddChild("Info");
    // 66 below the marker's centre, which is just under the disc's lower edge at 55.
    info.SetLocalPosition({0, -markerSize.y * 0.6f, -1});
    level3D.m_NodeInfoT = &info;
    for (int i = 0; i < LevelSelectNode3D::MAX_STAR_COUNT; ++i) {
        Node& star = info.AddChild("Star");
        // For i = 0, 1, 2 this gives x = -36, 0, 36: a row centred under the disc, with 2 units
        // between stars 34 wide.
        star.SetLocalPosition({(static_cast<float>(i) - 1) * 36, 0, 0});
        auto& sprite = star.Add<engine::render::QuadRenderer>();
        sprite.size = {34, 34};
        sprite.orderInLayer = 12;
        level3D.m_NodeInfoStarRenderer.emplace_back(&sprite);
    }
    Node& highlight = node.AddChild("Highlight");
    // The node hangs 55 above the ground and positive z points down, so 55 - 2 = 53 brings the
    // ring to 2 units above it, clear of the ground picture. It belongs to the node, not the
    // marker, and so lies flat.
    highlight.SetLocalPosition({0, 0, markerSize.y / 2 - 2});
    auto& ring = highlight.Add<engine::render::QuadRenderer>();
    ring.sprite = engine::render::Textures::Sprite("art/world_map/node_ring");
    ring.size = markerSize * 1.6f;
    ring.orderInLayer = 5;
    level3D.m_HighlightVfx = &highlight;
    // Set last: the text's flat turn happens before the first frame.
    level3D.m_NodeInfoLevelText = &text;
    node.SetActive(true);
    return level3D;
}

/// One region as a flat map on the ground, its area box and its level nodes.
Node& BuildRegion(Node& parent, const RegionData& region, int index, engine::render::Camera& camera,
                  WorldMap3DDirector& director)
{
    Node& node = parent.AddChild(fmt::format("Region_{}", index + 1));
    // Regions 0, 1 and 2 start at z = 0, 22 and 44.
    node.SetLocalPosition({0, 0, static_cast<float>(index) * regionSpacing});
    // A quarter turn about x sends the map's y forward along the track and its z down into the
    // ground.
    node.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    node.SetLocalScale(mapScale);
    const MapBounds& bounds = region.RegionBounds();
    auto& area = node.Add<RegionArea>();
    // Extents are half sizes, as the doubling for the ground picture below shows. The 60 gives the
    // flat map some depth, so the area is a box and not a plane.
    area.m_Bounds = {{bounds.center.x, bounds.center.y, 0}, {bounds.extents.x, bounds.extents.y, 60}};
    auto& ground = node.Add<engine::render::QuadRenderer>();
    if (!region.RegionWorldMapSprite().Empty())
        ground.sprite = engine::render::Textures::Sprite(region.RegionWorldMapSprite().key);
    ground.size = {bounds.extents.x * 2, bounds.extents.y * 2};
    int number = 0;
    // Null levels and those without a layout in this region are passed over before the number is
    // raised. If the second of three has no layout, the other two become Level_1 and Level_2.
    for (const LevelData* level : region.LevelDataList())
        if (const NodeLayoutData* layout = level ? level->GetNodeLayoutData(region) : nullptr)
            director.nodes.emplace_back(&BuildLevelNode(node, ++number, *layout, camera), level);
    return node;
}

void BuildWorldMap3DScreen(engine::Scene& scene)
{
    Node& managerNode = scene.AddRoot("LevelSelectManager");
    auto& generator = managerNode.Add<LevelSelectWorldGenerator>();
    auto& manager = managerNode.Add<LevelSelectManager>();
    manager.m_LevelWorldGenerator = &generator;

    Node& pathNode = scene.AddRoot("DollyPath");
    auto& path = pathNode.Add<MapSmoothPath>();

    Node& cameraNode = scene.AddRoot("MapCamera3D");
    // With the dolly 12 above and 9 behind its track point, a view tilted down by 50 degrees meets
    // the ground 12 / tan 50 = 10.1 ahead, about one unit past that point. Tilt and offset must be
    // changed together to keep the region in the middle.
    cameraNode.SetRotation(glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0)));
    auto& lens = cameraNode.Add<engine::render::Camera>();
    lens.projection = engine::render::Projection::Perspective;
    lens.fieldOfView = 55;
    lens.nearClip = 0.5f;
    lens.farClip = 300;
    lens.clearFlags = engine::render::ClearFlags::SolidColor;
    lens.backgroundColor = theme::background;
    auto& dolly = cameraNode.Add<MapTrackedDolly>();
    dolly.m_Path = &path;
    // The path must not turn the camera, or the tilt set above would be lost.
    dolly.m_FollowPathRotation = false;
    dolly.m_PathOffset = {0, 12, -9};
    dolly.m_AutoDolly.searchRadius = -1;
    auto& camera3D = cameraNode.Add<LevelSelectCameraPerspective>();
    camera3D.m_SmoothPath = &pathNode;

    auto& raycaster = scene.AddRoot("MapRaycaster").Add<Raycaster_LevelSelect>();
    // This scene has one camera, so it serves as both the orthographic and the perspective one.
    raycaster.m_RaycastCameraOrtho = &lens;
    raycaster.m_RaycastCameraPerspective = &lens;

    Node& canvas = kit::ScreenCanvas(scene, "WorldMap3DCanvas");
    Node& header = kit::Panel(canvas, "Header", {1080, 200}, kit::PanelStyle::Header);
    ui::RectOf(header).Place({0.5f, 1}, {1080, 200}, {0, 0}, {0.5f, 1});
    auto& regionLabel = kit::Label(header, "RegionName", "", kit::TextStyle::Title);
    regionLabel.SetShrinkToFit(true, 24);
    auto& close = kit::IconButton(header, "CloseButton", "close", events, 110);
    ui::RectOf(close.Node()).Place({1, 0.5f}, {110, 110}, {-30, 0}, {1, 0.5f});

    Node& footer = kit::Panel(canvas, "Footer", {1000, 260});
    ui::RectOf(footer).Place({0.5f, 0}, {1000, 260}, {0, 60}, {0.5f, 0});
    auto& picked = kit::Label(footer, "Picked", "Tap a level", kit::TextStyle::Body);
    ui::RectOf(picked.Node()).Place({0.5f, 1}, {600, 80}, {0, -30}, {0.5f, 1});
    auto& previous = kit::IconButton(footer, "PreviousRegionButton", "back", events, 120);
    ui::RectOf(previous.Node()).Place({0, 0}, {120, 120}, {40, 30}, {0, 0});
    auto& next = kit::IconButton(footer, "NextRegionButton", "back", events, 120);
    // Turned about its centre, so it stays where it is placed.
    ui::RectOf(next.Node()).Place({1, 0}, {120, 120}, {-100, 90}, {0.5f, 0.5f});
    // Half a turn makes the "back" arrow point forward. With its centre at (-100, 90) from the
    // corner, the 120 wide button stays 40 from the side and 30 from the bottom, mirroring the
    // previous button.
    next.Node().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));

    Node& directorNode = scene.AddRoot("WorldMap3D");
    auto& director = directorNode.Add<WorldMap3DDirector>();
    director.manager = &manager;
    director.generator = &generator;
    director.camera = &camera3D;
    director.dolly = &dolly;
    director.regionLabel = &regionLabel;
    director.pickedLabel = &picked;

    Node& regions = scene.AddRoot("Regions");
    int index = 0;
    // The index rises for active regions only, so a skipped region leaves no gap on the track. The
    // generator's map and the director's list are filled in the same pass and must go on
    // describing the same regions.
    for (const RegionData* region : GameDefinitions::Set().All<RegionData>()) {
        if (!region->IsActive())
            continue;
        Node& node = BuildRegion(regions, *region, index++, lens, director);
        generator.m_WorldObjectMap[region] = &node;
        director.regions.push_back(region);
    }
}

} // namespace

// Declared by hand, so each signature and the namespace must match its definition or linking
// fails.
void RegisterChapterSelectScene();
void RegisterBaseDungeonWindow();
void RegisterLevelDisplayScene();
void RegisterGuildAlliesScene();

void RegisterWorldMap3DScene()
{
    engine::RegisterScene(worldMap3DScreenName, BuildWorldMap3DScreen);
}

void RegisterOlderMapScenes()
{
    RegisterChapterSelectScene();
    RegisterWorldMap3DScene();
    RegisterBaseDungeonWindow();
    RegisterLevelDisplayScene();
    RegisterGuildAlliesScene();
}

} // namespace scenes
