#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

class LevelData;
class LevelSelectNode2D;
class LevelSelectWorldGenerator;
class RegionData;

/// Builds a region's level nodes from its levels' node layouts, keeps each level's node and each
/// region's parent of nodes (which holds the rectangle that bounds the map camera), and shows,
/// hides and fades them. Definitions are matched by their id.
class LevelSelectNodeGenerator : public engine::Component {
public:
    /// The templates every level node and every region node are made from.
    std::string m_LevelNode2DQuorelRef = "LevelSelectNode2DQuorel";
    std::string m_RegionNode2DRef = "LevelSelectNodeRegion2D";
    engine::Ref<LevelSelectWorldGenerator> m_LevelSelectWorldGenerator;
    /// Where the region parents go: the map's content, in the world map's coordinates.
    engine::Ref<engine::Node> m_NodeRoot;

    int LevelNodeCount() const { return static_cast<int>(m_LevelNodeList.size()); }
    const std::vector<engine::Ref<engine::Node>>& LevelNodeList() const { return m_LevelNodeList; }
    int RegionNodeCount() const { return static_cast<int>(m_RegionNodeList.size()); }
    const std::vector<engine::Ref<engine::Node>>& RegionNodeList() const { return m_RegionNodeList; }

    /// The whole map at once: for every active region a hidden parent with its level nodes, then
    /// the progress lines. The region view builds one region at a time instead.
    void Initialize(const std::vector<const RegionData*>& regionDataList);
    /// Builds one region's nodes anew, with their progress lines.
    void LoadRegionNodes(const RegionData* regionData);
    /// Destroys every parent and node (at the end of the frame) and forgets them.
    void Dispose();
    void UnloadRegionNodes(const RegionData* regionData);
    engine::Node* GetNodeObject(const LevelData* levelData) const;
    /// Region nodes are not built by the region view, so this is none.
    engine::Node* GetNodeObject(const RegionData* regionData) const;
    engine::Node* GetRegionNodeParentObject(const RegionData* regionData) const;
    engine::Node* CreateLevelNode(glm::vec2 position);
    /// A region's marker at a place of the map, entered for the region when it has none yet.
    engine::Node* CreateRegionNode(glm::vec2 position, const RegionData* regionData = nullptr);
    /// Shows one region's nodes (and hides every other parent); fades over `animDuration` unless
    /// it is below 0.
    void SetRegionNodesActive(const RegionData* regionData, bool active, float animDuration);
    void SetAllRegionNodesActive(bool active);
    /// Lines between consecutive nodes, shown where the earlier level is cleared, except after
    /// every 20th node.
    void SetNodeProgressLineDirty();
    /// Gives the region's parent its camera rectangle.
    void InitRegionNodeParentConfiner(const RegionData* regionData, glm::vec2 posOffset);

private:
    void Awake() override;
    LevelSelectNode2D* LevelNode(std::size_t index) const;
    /// The region's level nodes under `parent`, from their layouts.
    void CreateRegionLevelNodes(const RegionData& regionData, engine::Node& parent);
    engine::Node& CreateRegionParent(const RegionData& regionData);

    std::vector<engine::Ref<engine::Node>> m_LevelNodeList;
    std::map<std::uint16_t, engine::Ref<engine::Node>> m_LevelNodeMap;
    std::vector<engine::Ref<engine::Node>> m_RegionNodeList;
    std::map<std::uint16_t, engine::Ref<engine::Node>> m_RegionNodeMap;
    std::map<std::uint16_t, engine::Ref<engine::Node>> m_LevelNodeParentMap;
};
