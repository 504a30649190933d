/*
 * Shows a region on the flat world map and holds tools that arrange and merge the pieces of a 3D
 * map. Loading a region passes its bounds to both the confiner and the picture, so the camera's
 * limits and the image cover the same rectangle. The layout tools share the world object list:
 * CollectRegionAreas fills it and SetBackgroundObjectsDirty then walks it in that order.
 * MergeWorldMesh does not use the list; it reads the quads under this component's own node.
 */
#include "game/world_map/level_select_world_generator.h"

#include "engine/render/quad_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/definitions/region_data.h"
#include "game/world_map/combined_quad_renderer.h"
#include "game/world_map/level_select_menu.h"
#include "game/world_map/level_select_node_generator.h"
#include "game/world_map/map_confiner.h"
#include "game/world_map/region_area.h"

#include <cmath>

void LevelSelectWorldGenerator::Awake()
{
    if (!m_LevelSelectNodeGenerator)
        m_LevelSelectNodeGenerator = Node().Get<LevelSelectNodeGenerator>();
}

void LevelSelectWorldGenerator::LoadRegionWorld(const RegionData* regionData)
{
    m_RegionDataList.clear();
    m_WorldObjectList.clear();
    m_WorldObjectMap.clear();
    // The map is switched on before the null check, so a call without a region still shows it,
    // with the picture and bounds it had.
    SetWorldMap2DActive(true);
    if (!regionData)
        return;
    const MapBounds& bounds = regionData->RegionBounds();
    SetWorldMapColliderBounds(bounds);
    // Bounds hold half sizes while the picture takes full ones: extents of 300 by 200 give 600 by
    // 400.
    SetWorldMapTexture(regionData->RegionWorldMapSprite().key, {bounds.center.x, bounds.center.y},
                       {bounds.extents.x * 2, bounds.extents.y * 2});
    if (LevelSelectMenu* menu = LevelSelectMenu::Instance())
        menu->SetSelectionBackground(regionData->RegionWorldMapSprite().key);
}

void LevelSelectWorldGenerator::Dispose()
{
    SetWorldMap2DActive(false);
    // The world objects are destroyed here, whereas LoadRegionWorld, Initialize and
    // CollectRegionAreas only drop their references and leave the nodes in the scene.
    for (auto& object : m_WorldObjectList)
        if (object)
            object->Destroy();
    m_WorldObjectList.clear();
    m_RegionDataList.clear();
}

// Hides the map whichever region is passed; the picture, the bounds and the lists stay as they
// are.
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

// Every region gets the same answer, the one world map object, because the flat map is reshaped
// for each region.
engine::Node* LevelSelectWorldGenerator::GetWorldObjectRegion(const RegionData*) const
{
    return m_WorldMap2DObj.Get();
}

std::vector<engine::Node*> LevelSelectWorldGenerator::WorldObjectList() const
{
    std::vector<engine::Node*> objects;
    // Objects destroyed elsewhere are left out, so this list can be shorter than WorldObjectCount.
    for (const auto& object : m_WorldObjectList)
        if (object)
            objects.push_back(object.Get());
    return objects;
}

void LevelSelectWorldGenerator::Initialize(const std::vector<const RegionData*>& regionDataList)
{
    m_RegionDataList = regionDataList;
    m_WorldObjectList.clear();
    m_WorldObjectMap.clear();
    SetWorldMap2DActive(true);
}

void LevelSelectWorldGenerator::CollectRegionAreas()
{
    m_WorldObjectList.clear();
    // The search starts at the scene's roots, so areas outside this component's own node are found
    // too.
    for (const auto& root : Node().Scene().Roots())
        for (RegionArea* area : root->GetAllInChildren<RegionArea>(true))
            m_WorldObjectList.emplace_back(&area->Node());
}

void LevelSelectWorldGenerator::SetBackgroundObjectsDirty()
{
    const std::vector<engine::Node*> objects = WorldObjectList();
    // The first object stays where it is and anchors the rest. Each later one builds on the
    // position its predecessor has just been given, so the order of the list decides the depth.
    for (std::size_t i = 1; i < objects.size(); ++i) {
        engine::Node& previous = *objects[i - 1];
        engine::Node& current = *objects[i];
        RegionArea* previousArea = previous.Get<RegionArea>();
        RegionArea* currentArea = current.Get<RegionArea>();
        // An object without an area is passed over in both pairs it belongs to, and neither it nor
        // its successor is moved.
        if (!previousArea || !currentArea)
            continue;
        previousArea->SetRegionAreaDirty();
        currentArea->SetRegionAreaDirty();
        glm::vec3 position = current.Position();
        // With the previous object at z 10, its top at z 5, the current object at z 0 and its
        // bottom at z -5, the new z is 10 + 5 + 0 + 5 = 20.
        position.z =
            previous.Position().z + std::abs(previousArea->Top().z) + position.z + std::abs(currentArea->Bottom().z);
        current.SetPosition(position);
    }
}

void LevelSelectWorldGenerator::MergeWorldMesh()
{
    // Held assets drop on their last release, so there is nothing unused left to sweep first.
    struct Group {
        std::string name;
        // Borrowed from the scene. The combined object takes its texture, blend, material, sorting
        // and layer from this quad, and the later quads of the group are drawn with them.
        const engine::render::QuadRenderer* first = nullptr;
        std::vector<CombinedQuadRenderer::Quad> quads;
    };
    std::vector<Group> groups;
    for (const engine::render::QuadRenderer* quad : Node().GetAllInChildren<engine::render::QuadRenderer>()) {
        // A picture's name without its folders, so that the object can be found by path.
        std::string name = engine::render::Textures::KeyOf(quad->sprite.texture);
        // "maps/north/ground" becomes "ground". Without a slash the search gives npos, and npos +
        // 1 wraps to 0, which keeps the whole name.
        name = name.substr(name.find_last_of('/') + 1);
        if (name.empty())
            name = "Texture" + std::to_string(quad->sprite.texture);
        // A linear search over a vector keeps the groups in the order their pictures were first
        // met, which is also the order the objects are made in.
        auto group = std::ranges::find(groups, name, &Group::name);
        if (group == groups.end())
            group = groups.insert(groups.end(), Group{name, quad, {}});
        // Corners are stored in world space, so the combined piece does not depend on the node the
        // quad hung under.
        group->quads.push_back({quad->WorldCorners(), quad->CornerUVs(), quad->color});
    }

    std::vector<engine::Node*> made;
    for (Group& group : groups) {
        engine::Node& object = Node().Scene().AddRoot(group.name);
        auto& combined = object.Add<CombinedQuadRenderer>();
        combined.texture = group.first->sprite.texture;
        combined.blend = group.first->blend;
        combined.sharedMaterial = group.first->sharedMaterial;
        combined.sortingLayer = group.first->sortingLayer;
        combined.orderInLayer = group.first->orderInLayer;
        combined.quads = std::move(group.quads);
        object.SetLayer(group.first->Node().Layer());
        made.push_back(&object);
    }
    if (made.size() > 1) {
        engine::Node& parent = Node().Scene().AddRoot("CombinedMeshParent");
        for (engine::Node* object : made)
            object->SetParent(&parent);
    }
    // The source quads are only switched off, not destroyed, and last, after everything has been
    // read from them.
    for (const auto& child : Node().Children())
        child->SetActive(false);
}
