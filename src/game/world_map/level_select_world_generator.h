#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <glm/vec2.hpp>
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

    const std::vector<const RegionData*>& RegionDataList() const { return m_RegionDataList; }
    int RegionDataCount() const { return static_cast<int>(m_RegionDataList.size()); }
    int WorldObjectCount() const { return static_cast<int>(m_WorldObjectList.size()); }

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

private:
    void Awake() override;

    std::vector<const RegionData*> m_RegionDataList;
    std::vector<engine::Ref<engine::Node>> m_WorldObjectList;
};
