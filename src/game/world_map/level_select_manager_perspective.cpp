/*
 * Moves the 3D map's camera by sliding a dolly along one path. Initialize joins the regions'
 * camera points into that path and records each region's world-space corners, so the world
 * generator must already hold the region objects. Later calls turn a world position into a dolly
 * path position, then either set it at once or ease towards it in routines run on the manager.
 * Region lookups go the other way, from a depth back to a region. With no dolly or path, the moves
 * do nothing.
 */
#include "game/world_map/level_select_manager_perspective.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/world_map/level_select_camera_perspective.h"
#include "game/world_map/level_select_mastery_popup.h"
#include "game/world_map/level_select_menu.h"
#include "game/world_map/level_select_node.h"
#include "game/world_map/level_select_node_3d.h"
#include "game/world_map/level_select_node_generator.h"
#include "game/world_map/level_select_world_generator.h"
#include "game/world_map/map_smooth_path.h"
#include "game/world_map/region_area.h"

#include <algorithm>
#include <cmath>

namespace {

// The map's depth axis: the track's lead and the look-ahead of the region lookup are both measured
// along +z.
constexpr glm::vec3 worldForward{0, 0, 1};

// Eases in and out, with no speed at either end. The clamp holds the result between the two values
// when t overshoots. From 2 to 6 at t = 0.25 the weight is 0.0625 * 2.5 = 0.15625, which gives
// 2.625; at t = 0.5 it gives 4.
float SmoothStep(float from, float to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * (t * t * (3 - 2 * t));
}

// Looks the menu up on every call, so a menu destroyed while a routine waits counts as a closed
// popup and the wait can end.
bool MasteryPopupShown()
{
    LevelSelectMenu* menu = LevelSelectMenu::Instance();
    return menu && menu->m_LevelSelectMasteryPopup && menu->m_LevelSelectMasteryPopup->Node().ActiveInHierarchy();
}

} // namespace

void LevelSelectManagerPerspective::Initialize(LevelSelectManager& levelSelectManager,
                                               const std::vector<const RegionData*>& regions)
{
    // Must come first: both builders below return early without m_LevelWorldGenerator, which this
    // class never sets itself.
    LevelSelectManagerBase::Initialize(levelSelectManager, regions);
    m_LevelSelectCameraPerspective = levelSelectManager.m_LevelSelectCameraPerspective;
    m_TrackedDolly = levelSelectManager.m_VirtualCameraPerspective;
    if (!m_TrackedDolly && m_LevelSelectCameraPerspective)
        m_TrackedDolly = m_LevelSelectCameraPerspective->TrackedDolly();
    m_DollyPath = m_TrackedDolly ? m_TrackedDolly->m_Path : engine::Ref<MapSmoothPath>{};
    BuildCameraWaypoints(regions);
    BuildRegionBounds(regions);
}

// Region order in the list is travel order along the track. A region without a world object adds
// no points, and its neighbours are joined directly.
void LevelSelectManagerPerspective::BuildCameraWaypoints(const std::vector<const RegionData*>& regions)
{
    if (!m_DollyPath || !m_LevelWorldGenerator)
        return;
    std::vector<MapSmoothPath::Waypoint> waypoints;
    for (const RegionData* region : regions) {
        if (!region || !m_LevelWorldGenerator->IsRegionDataExists(region))
            continue;
        engine::Node* object = m_LevelWorldGenerator->m_WorldObjectMap.at(region).Get();
        if (!object)
            continue;
        for (const MapVector3& point : region->CameraPaths()) {
            const glm::vec3 world = object->TransformPoint({point.x, point.y, point.z});
            // A point shared by two neighbouring regions is kept once. The comparison is exact, so
            // points that differ by a rounding error both stay.
            if (std::ranges::none_of(waypoints, [&](const auto& w) { return w.position == world; }))
                waypoints.push_back({world, 0});
        }
    }
    // The track runs on past its first and last points by the dolly's lead, so that the camera can
    // look at the ends.
    if (!waypoints.empty() && m_TrackedDolly) {
        const float lead = std::abs(m_TrackedDolly->m_AutoDolly.positionOffset);
        waypoints.front().position -= worldForward * lead;
        // With a single waypoint, front and back are the same element, and a second shift would
        // double the lead.
        if (waypoints.size() > 1)
            waypoints.back().position -= worldForward * lead;
    }
    // Waypoints are kept in the path's own space.
    for (auto& waypoint : waypoints)
        waypoint.position = m_DollyPath->Node().InverseTransformPoint(waypoint.position);
    // Replaces the whole list, so a second Initialize rebuilds the track instead of extending it.
    m_DollyPath->m_Waypoints = std::move(waypoints);
}

// Unlike the waypoints, entries from an earlier call stay: a region already in the map keeps the
// corners measured the first time.
void LevelSelectManagerPerspective::BuildRegionBounds(const std::vector<const RegionData*>& regions)
{
    if (!m_LevelWorldGenerator)
        return;
    for (const RegionData* region : regions) {
        if (!region || !m_LevelWorldGenerator->IsRegionDataExists(region) ||
            std::ranges::any_of(m_RegionBoundsMap, [&](const auto& entry) { return entry.first == region; }))
            continue;
        engine::Node* object = m_LevelWorldGenerator->m_WorldObjectMap.at(region).Get();
        const RegionArea* area = object ? object->Get<RegionArea>() : nullptr;
        if (!area)
            continue;
        // The position lookup compares z only and expects the start corner's z to be no greater
        // than the end corner's once both are in world space.
        m_RegionBoundsMap.emplace_back(region, RegionBounds{object->TransformPoint(area->RegionBounds().Min()),
                                                            object->TransformPoint(area->RegionBounds().Max())});
    }
}

// The search starts from the segment the dolly is on now (3.7 gives 3), so the answer can depend
// on where the dolly stands. The offset is in the dolly's own units and is therefore added after
// the conversion back from native units.
float LevelSelectManagerPerspective::GetPathPosition(glm::vec3 targetWorldPos) const
{
    if (!m_TrackedDolly || !m_DollyPath)
        return 0;
    const MapTrackedDolly& dolly = *m_TrackedDolly;
    const float current = m_DollyPath->ToNativePathUnits(dolly.m_PathPosition, dolly.m_PositionUnits);
    const float found = m_DollyPath->FindClosestPoint(
        targetWorldPos, std::floor(current), dolly.m_AutoDolly.searchRadius, dolly.m_AutoDolly.searchResolution);
    return m_DollyPath->FromPathNativeUnits(found, dolly.m_PositionUnits) + dolly.m_AutoDolly.positionOffset;
}

engine::Node* LevelSelectManagerPerspective::NodeOf(const LevelData* levelData) const
{
    return m_LevelNodeGenerator && levelData ? m_LevelNodeGenerator->GetNodeObject(levelData) : nullptr;
}

void LevelSelectManagerPerspective::SnapToNode(const engine::Node& node)
{
    if (!m_TrackedDolly)
        return;
    // The path position is written before Apply, which puts the camera there within this call.
    m_TrackedDolly->m_PathPosition = GetPathPosition(node.Position());
    m_TrackedDolly->Apply();
}

void LevelSelectManagerPerspective::FocusCurrentCampaignNode()
{
    if (engine::Node* node = NodeOf(RPGGameData::NextCampaignLevelData()))
        SnapToNode(*node);
}

void LevelSelectManagerPerspective::FocusNextCampaignNode()
{
    if (m_LevelSelectManager)
        m_LevelSelectManager->StartRoutine(FocusNextCampaignNodeRoutine());
}

// Locks the next level's node, shows the last one, waits out the mastery popup, then glides to the
// next node and unlocks it. Frames pass at each wait and the map may be torn down meanwhile, so
// the node and camera are held as Refs and tested again afterwards.
engine::Routine LevelSelectManagerPerspective::FocusNextCampaignNodeRoutine()
{
    const LevelData* chosen = RPGGameData::ActiveLevelData();
    const LevelData* last = RPGGameData::LastCampaignLevelData();
    if (!chosen || !last)
        co_return;
    const LevelData* next = RPGGameData::NextCampaignLevelData();
    engine::Ref<engine::Node> nextNode(NodeOf(next));
    auto* nextLevelNode = nextNode ? nextNode->Get<LevelSelectNode>() : nullptr;
    // Locked before the first wait, so the node cannot be used until the camera has arrived and
    // the effect has been started.
    if (nextLevelNode)
        nextLevelNode->SetNodeInteractable(false);
    if (engine::Node* lastNode = NodeOf(last))
        SnapToNode(*lastNode);

    // Null stands for the current campaign region. When no reward is due nothing opens, and the
    // wait below has nothing to wait for.
    LevelSelectManager::ShowLevelSelectMasteryPopup(nullptr);
    co_await engine::Until([] { return !MasteryPopupShown(); });
    co_await engine::Seconds{0.5f};

    if (!next || !nextNode)
        co_return;
    engine::Ref<LevelSelectCameraPerspective> camera = m_LevelSelectCameraPerspective;
    // Both exits after this point switch the camera's input back on; a new early return has to do
    // the same.
    if (camera)
        camera->SetInteractable(false);
    co_await FocusNodeTransformRoutine(nextNode, 1);
    auto* node3D = nextNode ? nextNode->Get<LevelSelectNode3D>() : nullptr;
    if (!nextNode || !nextNode->Get<LevelSelectNode>()) {
        if (camera)
            camera->SetInteractable(true);
        co_return;
    }
    co_await engine::Seconds{0.5f};
    if (node3D)
        node3D->PlayActivatedVfx();
    co_await engine::Seconds{0.5f};
    if (nextNode)
        if (auto* levelNode = nextNode->Get<LevelSelectNode>())
            levelNode->SetNodeInteractable(true);
    if (camera)
        camera->SetInteractable(true);
}

// Start and target are fixed before the first write, because GetPathPosition reads the dolly's own
// position. Progress is a share of the duration: with 2 seconds and 0.02-second frames, t grows by
// 0.01 a frame.
engine::Routine LevelSelectManagerPerspective::FocusPositionRoutine(glm::vec3 targetPosition, float duration)
{
    if (!m_TrackedDolly)
        co_return;
    engine::Ref<MapTrackedDolly> dolly = m_TrackedDolly;
    const float a = dolly->m_PathPosition;
    const float b = GetPathPosition(targetPosition);
    float t = 0;
    while (t <= 1) {
        // The dolly can be destroyed between frames.
        if (!dolly)
            co_return;
        dolly->m_PathPosition = SmoothStep(a, b, t);
        t += engine::Time().SmoothDeltaTime() / std::max(duration, 1e-4f);
        co_await engine::NextFrame{};
    }
}

// Reads the node's position once, so a node that moves during the glide is not followed.
engine::Routine LevelSelectManagerPerspective::FocusNodeTransformRoutine(engine::Ref<engine::Node> target,
                                                                         float duration)
{
    if (!target)
        co_return;
    co_await FocusPositionRoutine(target->Position(), duration);
}

// Null and regions without recorded bounds are ignored.
void LevelSelectManagerPerspective::MoveToRegion(const RegionData* regionData, float duration)
{
    const auto entry = std::ranges::find_if(m_RegionBoundsMap, [&](const auto& e) { return e.first == regionData; });
    if (entry == m_RegionBoundsMap.end() || !m_LevelSelectManager)
        return;
    // Two moves running together would both write the dolly's position every frame.
    m_MoveToRegionRoutine.Stop();
    m_MoveToRegionRoutine =
        m_LevelSelectManager->StartRoutine(FocusPositionRoutine(entry->second.startPosition, duration));
}

// A positive offset trims both ends of a region: z from 0 to 100 with offset 10 accepts 10 to 90.
// The ends are inclusive, so with offset 0 a shared border at z = 100 goes to the region added
// later.
const RegionData* LevelSelectManagerPerspective::GetRegionDataFromPosition(glm::vec3 position, float offset) const
{
    const RegionData* found = nullptr;
    for (const auto& [region, bounds] : m_RegionBoundsMap)
        if (bounds.startPosition.z + offset <= position.z && position.z <= bounds.endPosition.z - offset)
            found = region;
    return found;
}

const RegionData* LevelSelectManagerPerspective::GetRegionDataFromCameraPosition(float offset) const
{
    if (!m_LevelSelectCameraPerspective || !m_TrackedDolly)
        return nullptr;
    // Here the offset pushes the tested point forward and does not trim the region. With the
    // camera at z = 40, a dolly offset of -10 and an offset of 5, the point tested is z = 55.
    const float ahead = std::abs(m_TrackedDolly->m_AutoDolly.positionOffset) + offset;
    return GetRegionDataFromPosition(m_LevelSelectCameraPerspective->Node().Position() + worldForward * ahead, 0);
}
