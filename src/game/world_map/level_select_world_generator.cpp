#include "game/world_map/level_select_world_generator.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/definitions/region_data.h"
#include "game/world_map/level_select_menu.h"
#include "game/world_map/level_select_node_generator.h"
#include "game/world_map/map_confiner.h"

void LevelSelectWorldGenerator::Awake()
{
    if (!m_LevelSelectNodeGenerator)
        m_LevelSelectNodeGenerator = Node().Get<LevelSelectNodeGenerator>();
}

void LevelSelectWorldGenerator::LoadRegionWorld(const RegionData* regionData)
{
    m_RegionDataList.clear();
    m_WorldObjectList.clear();
    SetWorldMap2DActive(true);
    if (!regionData)
        return;
    const MapBounds& bounds = regionData->RegionBounds();
    SetWorldMapColliderBounds(bounds);
    SetWorldMapTexture(regionData->RegionWorldMapSprite().key, {bounds.center.x, bounds.center.y},
                       {bounds.extents.x * 2, bounds.extents.y * 2});
    if (LevelSelectMenu* menu = LevelSelectMenu::Instance())
        menu->SetSelectionBackground(regionData->RegionWorldMapSprite().key);
}

void LevelSelectWorldGenerator::Dispose()
{
    SetWorldMap2DActive(false);
    for (auto& object : m_WorldObjectList)
        if (object)
            object->Destroy();
    m_WorldObjectList.clear();
    m_RegionDataList.clear();
}

void LevelSelectWorldGenerator::UnloadRegionWorld(const RegionData*)
{
    SetWorldMap2DActive(false);
}

void LevelSelectWorldGenerator::SetWorldMap2DActive(bool active)
{
    if (m_WorldMap2DObj)
        m_WorldMap2DObj->SetActive(active);
}

void LevelSelectWorldGenerator::SetWorldMapTexture(const std::string& worldMapSprite, glm::vec2 center, glm::vec2 size)
{
    if (!m_WorldMap2DRenderer)
        return;
    m_WorldMap2DRenderer->SetSprite(engine::render::Textures::Sprite(worldMapSprite));
    auto& rect = engine::ui::RectOf(m_WorldMap2DRenderer->Node());
    rect.SetAnchoredPosition(center);
    rect.SetSizeDelta(size);
}

void LevelSelectWorldGenerator::SetWorldMapColliderBounds(const MapBounds& bounds)
{
    if (m_WorldMap2DCollider)
        m_WorldMap2DCollider->SetBounds(bounds);
}

engine::Node* LevelSelectWorldGenerator::GetWorldObjectRegion(const RegionData*) const
{
    return m_WorldMap2DObj.Get();
}
