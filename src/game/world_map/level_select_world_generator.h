#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}
struct MapBounds;
class LevelSelectNodeGenerator;
class MapConfiner;
class RegionData;

/// The map's backdrop: the world map object that level nodes are laid out on, its picture and
/// its rectangle, reshaped to the region being shown.
class LevelSelectWorldGenerator : public engine::Component {
public:
    engine::Ref<engine::Node> m_WorldMap2DObj;
    engine::Ref<engine::ui::Image> m_WorldMap2DRenderer;
    engine::Ref<MapConfiner> m_WorldMap2DCollider;
    engine::Ref<LevelSelectNodeGenerator> m_LevelSelectNodeGenerator;
    /// The 3D world object of each region, set in a scene; the 2D map leaves it empty.
    std::map<const RegionData*, engine::Ref<engine::Node>> m_WorldObjectMap;

    const std::vector<const RegionData*>& RegionDataList() const { return m_RegionDataList; }
    int RegionDataCount() const { return static_cast<int>(m_RegionDataList.size()); }
    int WorldObjectCount() const { return static_cast<int>(m_WorldObjectList.size()); }
    std::vector<engine::Node*> WorldObjectList() const;

    /// Shows the world map with the region's picture and rectangle, and hands the picture to the
    /// level-select menu as its background.
    void LoadRegionWorld(const RegionData* regionData);
    /// Hides the world map and forgets the regions and world objects it held.
    void Dispose();
    void UnloadRegionWorld(const RegionData* regionData);
    void SetWorldMap2DActive(bool active);
    /// Puts a picture on the world map, sized to the rectangle it covers.
    void SetWorldMapTexture(const std::string& worldMapSprite, glm::vec2 center, glm::vec2 size);
    void SetWorldMapColliderBounds(const MapBounds& bounds);
    engine::Node* GetWorldObjectRegion(const RegionData* regionData) const;
    bool IsRegionDataExists(const RegionData* regionData) const { return m_WorldObjectMap.contains(regionData); }
    /// Starts over with the regions and no world objects, the world map shown.
    void Initialize(const std::vector<const RegionData*>& regionDataList);

    // Tools for laying out a 3D map.
    /// Takes every region area of the scene, in tree order, as the world objects.
    void CollectRegionAreas();
    /// Puts each world object's area right behind the previous one's, keeping x and y.
    void SetBackgroundObjectsDirty();
    /// Replaces the quads under the generator with one combined piece per picture (grouped under
    /// "CombinedMeshParent" when there are several) and switches the generator's children off.
    void MergeWorldMesh();

private:
    void Awake() override;

    std::vector<const RegionData*> m_RegionDataList;
    std::vector<engine::Ref<engine::Node>> m_WorldObjectList;
};
