#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

class LevelData;
class LevelSelectCameraOrtho;
class LevelSelectCameraPerspective;
class LevelSelectLoadoutPopup;
class LevelSelectManager;
class LevelSelectMasteryPopup;
class LevelSelectNodeGenerator;
class LevelSelectWorldGenerator;
class MapTrackedDolly;
class MapVirtualCamera;
class RegionData;

/// How the map focuses nodes and moves between regions.
class LevelSelectManagerBase {
public:
    virtual ~LevelSelectManagerBase() = default;
    virtual void FocusCurrentCampaignNode() = 0;
    virtual void FocusNextCampaignNode() = 0;
    virtual void FocusLastCampaignNode() = 0;
    virtual void MoveToRegion(const RegionData* regionData, float duration) = 0;
    virtual void Initialize(LevelSelectManager& levelSelectManager, const std::vector<const RegionData*>& regions);

protected:
    LevelSelectManager* m_LevelSelectManager = nullptr;
    engine::Ref<LevelSelectWorldGenerator> m_LevelWorldGenerator;
    engine::Ref<LevelSelectNodeGenerator> m_LevelNodeGenerator;
    engine::Ref<MapVirtualCamera> m_VirtualCamera;
};

/// The flat map: the camera stays at x = 0 and moves along a region's nodes.
class LevelSelectManagerOrtho : public LevelSelectManagerBase {
public:
    void Initialize(LevelSelectManager& levelSelectManager, const std::vector<const RegionData*>& regions) override;
    void FocusCurrentCampaignNode() override;
    void FocusNextCampaignNode() override;
    void FocusLastCampaignNode() override;
    void MoveToRegion(const RegionData* regionData, float duration) override;

    void ShowRegionLevelNodes(const LevelData* levelData, float duration);
    void ShowRegionLevelNodes(const RegionData* regionData, float duration);
    /// Opens the region on its last cleared level, or its first when none is cleared.
    void ShowRegionLevelNodesLevelSnap(const RegionData* regionData, float duration);
    void HideCurrentRegionLevelNodes(float duration);
    void HideRegionLevelNodes(const RegionData* regionData, float duration);
    /// The region overlay shows (and takes the region) or hides.
    static void SetLevelSelectMenuActive(bool active, const RegionData* regionData);
    /// The whole world map bounds the camera from now on.
    void SetCameraConfinerDirty();
    /// Tweens the camera over `duration` seconds, or places it at once for a negative one.
    void SetCameraOrthoPosition(glm::vec3 targetPosition, float duration);
    const RegionData* LastViewedRegionData() const { return m_LastViewedRegionData; }
    /// Places the camera at x = 0 with the node in the middle of the view's free band; nothing
    /// without a node.
    void FocusNode(const engine::Node* node);

private:
    engine::Ref<LevelSelectCameraOrtho> m_LevelSelectCameraOrtho;
    glm::vec3 m_LastZoomPosition{0};
    const RegionData* m_LastViewedRegionData = nullptr;
};

/// The world map's manager: loads the campaign's regions, opens and closes a region's view of
/// level nodes, keeps the camera on the campaign's current level, and, on the way back from a
/// battle, shows the finished level's region.
class LevelSelectManager : public engine::Component {
public:
    engine::Ref<LevelSelectWorldGenerator> m_LevelWorldGenerator;
    engine::Ref<LevelSelectNodeGenerator> m_LevelNodeGenerator;
    engine::Ref<LevelSelectCameraOrtho> m_LevelSelectCameraOrtho;
    engine::Ref<MapVirtualCamera> m_VirtualCameraOrtho;
    /// The 3D map's camera and its dolly; switched off when the manager starts, since the map is flat.
    engine::Ref<LevelSelectCameraPerspective> m_LevelSelectCameraPerspective;
    engine::Ref<MapTrackedDolly> m_VirtualCameraPerspective;
    engine::Ref<LevelSelectLoadoutPopup> m_LevelSelectPopup;
    engine::Ref<LevelSelectMasteryPopup> m_LevelSelectMasteryPopup;
    /// Raised with true after a region's nodes showed and false after they hid; never empty.
    engine::Event<bool> EventNodesShown;

    /// The live manager; none once it is destroyed.
    static LevelSelectManager* Instance();

    LevelSelectManagerOrtho& LevelSelectManagerImpl();
    LevelSelectWorldGenerator* LevelWorldGenerator() const;
    LevelSelectNodeGenerator* LevelNodeGenerator() const;
    MapVirtualCamera* VirtualCameraOrtho() const;
    LevelSelectLoadoutPopup* LevelSelectPopup() const;
    const RegionData* LoadedRegionData() const { return m_LoadedRegionData; }
    bool IsRegionNodeShown() const { return m_IsRegionNodeShown; }
    /// The level last asked for from a node, which the loadout takes.
    const LevelData* PickedLevelData() const { return m_PickedLevelData; }

    /// Builds the map for the regions, then handles the return from a battle.
    void Initialize(const std::vector<const RegionData*>& regionDataList);
    void FocusCurrentCampaignNode() { LevelSelectManagerImpl().FocusCurrentCampaignNode(); }
    void FocusNextCampaignNode() { LevelSelectManagerImpl().FocusNextCampaignNode(); }
    void FocusLastCampaignNode() { LevelSelectManagerImpl().FocusLastCampaignNode(); }
    void MoveToRegion(const RegionData* regionData, float duration)
    {
        LevelSelectManagerImpl().MoveToRegion(regionData, duration);
    }
    /// Opens the region view; `duration` is not used.
    void ShowRegionLevelNodes(const RegionData* regionData, float duration);
    /// Opens the view of the region that holds a level; nothing when none does.
    void ShowRegionLevelNodes(const LevelData* levelData, float duration);
    /// A region node's tap: the map counts as in a region's view.
    void ShowRegionLevelNodesLevelSnap(const RegionData*, float) { m_IsRegionNodeShown = true; }
    /// Back to the chapter view; `duration` is not used.
    void HideCurrentRegionLevelNodes(float duration);
    /// Whether the region's mastery reward is due: complete, every saved level at three stars,
    /// and not claimed. No region means the current campaign region.
    static bool IsMasteryRewardDue(const RegionData* regionData);
    /// Opens the region's mastery popup through the menu when its reward is due; says whether it
    /// opened. The caller's close action lives as long as its owner.
    static bool ShowLevelSelectMasteryPopup(const RegionData* regionData, const engine::Trackable* owner = nullptr,
                                            std::function<void()> onPopupClose = {});
    /// A node asks for the pre-battle loadout of its level: remembered as the one picked, and
    /// opened by the menu.
    void ShowLevelSelectLoadoutPopup(const LevelData* levelData);
    int GetActiveRegionDataIndex(const RegionData* regionData) const;
    /// A card viewer opened over the loadout closed: the loadout's party shows what it now holds.
    void OnCardInfoViewerExit();
    /// A node at the map's origin, from the node generator; none without one.
    engine::Node* CreateLevelNode();
    engine::Node* CreateRegionNode();
    /// Each switches its camera on or off; nothing when the scene has none.
    void SetCameraOrthoActive(bool active);
    void SetVirtualCameraOrthoActive(bool active);
    void SetCameraPerspectiveActive(bool active);
    void SetVirtualCameraPerspectiveActive(bool active);
    const std::vector<const RegionData*>& ActiveRegionDataList() const { return m_RegionDataList; }

    // The strategy's frame-driven steps, run on the manager.
    engine::Routine ShowLevelRoutine(const LevelData* levelData, const RegionData* regionData, glm::vec3 target,
                                     float duration);
    engine::Routine HideRegionRoutine(const RegionData* regionData, glm::vec3 target, float duration);
    engine::Routine MoveCameraRoutine(glm::vec3 from, glm::vec3 to, float duration);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ShowRegionNodes(const RegionData* regionData);
    /// The region's node parent bounds the camera from now on.
    void SetCameraConfinerDirty(const RegionData* regionData);
    void HandleReturnFromBattle();
    engine::Routine LoadRegions();

    std::unique_ptr<LevelSelectManagerOrtho> m_LevelSelectManagerImpl;
    std::vector<const RegionData*> m_RegionDataList;
    const RegionData* m_LoadedRegionData = nullptr;
    const LevelData* m_PickedLevelData = nullptr;
    bool m_IsRegionNodeShown = false;
    bool m_Initialized = false;
};
