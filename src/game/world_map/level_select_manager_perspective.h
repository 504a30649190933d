#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/map_smooth_path.h"

#include <glm/vec3.hpp>
#include <utility>
#include <vector>

class LevelSelectCameraPerspective;
class MapTrackedDolly;

/// The 3D map: one dolly track through every region that has a world object; the camera rides it
/// to the campaign's nodes and to a region's start.
class LevelSelectManagerPerspective : public LevelSelectManagerBase {
public:
    /// Where a region's stretch of the track begins and ends, in world space.
    struct RegionBounds {
        glm::vec3 startPosition{0};
        glm::vec3 endPosition{0};
    };

    void Initialize(LevelSelectManager& levelSelectManager, const std::vector<const RegionData*>& regions) override;
    void FocusCurrentCampaignNode() override;
    void FocusNextCampaignNode() override;
    void FocusLastCampaignNode() override {}
    void MoveToRegion(const RegionData* regionData, float duration) override;

    /// The dolly position nearest a world point, with the dolly's offset added.
    float GetPathPosition(glm::vec3 targetWorldPos) const;
    const RegionData* GetRegionDataFromCameraPosition(float offset = 0) const;
    /// The last region, in the order they were added, whose depth range holds the point.
    const RegionData* GetRegionDataFromPosition(glm::vec3 position, float offset = 0) const;
    const std::vector<std::pair<const RegionData*, RegionBounds>>& RegionBoundsMap() const { return m_RegionBoundsMap; }
    MapSmoothPath* DollyPath() const { return m_DollyPath.Get(); }

    engine::Routine FocusNextCampaignNodeRoutine();
    engine::Routine FocusPositionRoutine(glm::vec3 targetPosition, float duration);
    engine::Routine FocusNodeTransformRoutine(engine::Ref<engine::Node> target, float duration);

private:
    void BuildCameraWaypoints(const std::vector<const RegionData*>& regions);
    void BuildRegionBounds(const std::vector<const RegionData*>& regions);
    /// Puts the dolly at a node at once.
    void SnapToNode(const engine::Node& node);
    engine::Node* NodeOf(const LevelData* levelData) const;

    engine::Ref<LevelSelectCameraPerspective> m_LevelSelectCameraPerspective;
    engine::Ref<MapSmoothPath> m_DollyPath;
    engine::Ref<MapTrackedDolly> m_TrackedDolly;
    engine::RoutineHandle m_MoveToRegionRoutine;
    std::vector<std::pair<const RegionData*, RegionBounds>> m_RegionBoundsMap;
};
