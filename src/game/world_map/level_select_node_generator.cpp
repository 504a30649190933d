/*
 * Builds the level nodes of one region or of a whole list of regions and keeps them findable by
 * definition id. A region's parent node is created and recorded first, then its level nodes are
 * made from their layouts and hung under it, and the progress lines come last because they join
 * neighbours in the finished list. The list keeps creation order, which names the nodes and
 * decides which of them are joined, while the maps serve the lookups. Showing, hiding and fading
 * work on the region parents rather than on single nodes.
 */
#include "game/world_map/level_select_node_generator.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/level_save_data.h"
#include "game/world_map/level_select_node.h"
#include "game/world_map/level_select_node_region.h"
#include "game/world_map/level_select_world_generator.h"
#include "game/world_map/map_confiner.h"

#include <memory>

namespace {

engine::Node* Find(const std::map<std::uint16_t, engine::Ref<engine::Node>>& map, std::uint16_t id)
{
    // The map is const and find adds nothing, so asking for an unknown id yields null and leaves
    // the map as it was.
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.Get();
}

} // namespace

void LevelSelectNodeGenerator::Awake()
{
    // A generator assigned beforehand is kept; otherwise the one on this same node is used.
    if (!m_LevelSelectWorldGenerator)
        m_LevelSelectWorldGenerator = Node().Get<LevelSelectWorldGenerator>();
}

void LevelSelectNodeGenerator::LoadRegionNodes(const RegionData* regionData)
{
    if (!regionData)
        return;
    // This empties the records without destroying the nodes behind them. Dispose works from these
    // records, so it has to run before this point if the earlier nodes are to go.
    m_LevelNodeList.clear();
    m_LevelNodeMap.clear();
    m_LevelNodeParentMap.clear();
    m_RegionNodeList.clear();
    m_RegionNodeMap.clear();

    engine::Node& parent = CreateRegionParent(*regionData);
    // Finds the parent through m_LevelNodeParentMap, so it depends on CreateRegionParent having
    // run.
    InitRegionNodeParentConfiner(regionData, {0, 0});
    CreateRegionLevelNodes(*regionData, parent);
    SetNodeProgressLineDirty();
}

void LevelSelectNodeGenerator::Initialize(const std::vector<const RegionData*>& regionDataList)
{
    m_LevelNodeList.clear();
    m_LevelNodeMap.clear();
    m_LevelNodeParentMap.clear();
    m_RegionNodeList.clear();
    m_RegionNodeMap.clear();
    for (const RegionData* region : regionDataList) {
        if (!region || !region->IsActive())
            continue;
        engine::Node& parent = CreateRegionParent(*region);
        // Hidden until SetRegionNodesActive shows the region.
        parent.SetActive(false);
        CreateRegionLevelNodes(*region, parent);
    }
    // Called once after the loop: the node list runs on across regions, so the last node of one
    // region is followed by the first of the next.
    SetNodeProgressLineDirty();
}

engine::Node& LevelSelectNodeGenerator::CreateRegionParent(const RegionData& regionData)
{
    engine::Node& root = m_NodeRoot ? *m_NodeRoot : Node();
    engine::Node& parent = root.AddChild(regionData.MasterId());
    engine::ui::RectOf(parent).Place({0.5f, 0.5f}, {0, 0});
    // Assignment lets a newer parent replace an older one under the same id, whereas the node maps
    // keep their first entry.
    m_LevelNodeParentMap[regionData.Id] = &parent;
    return parent;
}

void LevelSelectNodeGenerator::CreateRegionLevelNodes(const RegionData& regionData, engine::Node& parent)
{
    // Without the world map there is nothing to place the nodes on.
    if (!m_LevelSelectWorldGenerator || !m_LevelSelectWorldGenerator->m_WorldMap2DObj)
        return;
    for (const LevelData* level : regionData.LevelDataList()) {
        const NodeLayoutData* layout = level ? level->GetNodeLayoutData(regionData) : nullptr;
        // A level without a layout in this region gets no node and uses up no number, so the names
        // stay consecutive.
        if (!layout)
            continue;
        engine::Node* node = CreateLevelNode({layout->NodePosition().x, layout->NodePosition().y});
        if (!node)
            continue;
        node->SetParent(&parent, false);
        if (auto* levelNode = node->Get<LevelSelectNode2D>())
            levelNode->Initialize(level);
        // Should an id come up twice, the lookup keeps the first node, though m_LevelNodeList
        // holds both.
        m_LevelNodeMap.try_emplace(level->Id, node);
    }
}

engine::Node* LevelSelectNodeGenerator::CreateRegionNode(glm::vec2 position, const RegionData* regionData)
{
    engine::Node& node = engine::World::Current().Instantiate(m_RegionNode2DRef, &Node());
    // Named before it joins the list, so region nodes count from 0: the first is RegionNode_0.
    node.SetName("RegionNode_" + std::to_string(m_RegionNodeList.size()));
    engine::ui::RectOf(node).SetAnchoredPosition(position);
    m_RegionNodeList.emplace_back(&node);
    // Without a region the node is still listed, but GetNodeObject cannot find it and it is not
    // initialized.
    if (regionData) {
        m_RegionNodeMap.try_emplace(regionData->Id, &node);
        if (auto* regionNode = node.Get<LevelSelectNodeRegion>())
            regionNode->Initialize(regionData);
    }
    return &node;
}

engine::Node* LevelSelectNodeGenerator::CreateLevelNode(glm::vec2 position)
{
    // Named as the player counts them, from 1.
    engine::Node& node = engine::World::Current().Instantiate(m_LevelNode2DQuorelRef, &Node());
    node.SetName("Level_" + std::to_string(m_LevelNodeList.size() + 1));
    engine::ui::RectOf(node).SetAnchoredPosition(position);
    m_LevelNodeList.emplace_back(&node);
    return &node;
}

void LevelSelectNodeGenerator::Dispose()
{
    for (auto& [id, node] : m_LevelNodeParentMap)
        if (node)
            node->Destroy();
    // Region nodes hang under this component's node, not under the region parents, so destroying
    // the parents does not cover them. The records are cleared last because these loops read them.
    for (auto* list : {&m_LevelNodeList, &m_RegionNodeList})
        for (auto& node : *list)
            if (node)
                node->Destroy();
    m_LevelNodeList.clear();
    m_RegionNodeList.clear();
    m_LevelNodeMap.clear();
    m_RegionNodeMap.clear();
    m_LevelNodeParentMap.clear();
}

void LevelSelectNodeGenerator::UnloadRegionNodes(const RegionData* regionData)
{
    // Hides the region and keeps its nodes and records, so it can be shown again without
    // rebuilding.
    if (engine::Node* parent = GetRegionNodeParentObject(regionData))
        parent->SetActive(false);
}

engine::Node* LevelSelectNodeGenerator::GetNodeObject(const LevelData* levelData) const
{
    // Levels and regions have separate maps, so a level and a region may share an id without
    // clashing.
    return levelData ? Find(m_LevelNodeMap, levelData->Id) : nullptr;
}

engine::Node* LevelSelectNodeGenerator::GetNodeObject(const RegionData* regionData) const
{
    return regionData ? Find(m_RegionNodeMap, regionData->Id) : nullptr;
}

engine::Node* LevelSelectNodeGenerator::GetRegionNodeParentObject(const RegionData* regionData) const
{
    return regionData ? Find(m_LevelNodeParentMap, regionData->Id) : nullptr;
}

void LevelSelectNodeGenerator::SetAllRegionNodesActive(bool active)
{
    for (auto& node : m_RegionNodeList)
        if (node)
            node->SetActive(active);
}

void LevelSelectNodeGenerator::SetRegionNodesActive(const RegionData* regionData, bool active, float animDuration)
{
    // Runs before the lookup, so the shown parents are hidden even when the requested region has
    // none. The requested parent is hidden here as well and gets its own state below.
    for (auto& [id, node] : m_LevelNodeParentMap)
        if (node && node->ActiveInHierarchy())
            node->SetActive(false);
    engine::Node* parent = GetRegionNodeParentObject(regionData);
    if (!parent)
        return;
    parent->SetActive(active);
    if (animDuration < 0)
        return;
    // A fade-out needs its nodes visible while it plays, so the parent comes back on and is hidden
    // again by the callbacks.
    if (!active)
        parent->SetActive(true);
    engine::Ref<engine::Node> held = parent;
    for (LevelSelectNode2D* node : parent->GetAllInChildren<LevelSelectNode2D>()) {
        if (active)
            node->PlayNodeAnimation(true, animDuration, {});
        else
            node->PlayNodeAnimation(false, animDuration, [held] {
                // The callback runs later, when the parent may be gone, so the reference is tested
                // first. The first node to finish hides the parent for its siblings too.
                if (held)
                    held->SetActive(false);
            });
    }
}

LevelSelectNode2D* LevelSelectNodeGenerator::LevelNode(std::size_t index) const
{
    return index < m_LevelNodeList.size() && m_LevelNodeList[index] ? m_LevelNodeList[index]->Get<LevelSelectNode2D>()
                                                                    : nullptr;
}

void LevelSelectNodeGenerator::SetNodeProgressLineDirty()
{
    // Written as i + 1 < size because size is unsigned: with an empty list, size - 1 would wrap to
    // a huge number.
    for (std::size_t i = 0; i + 1 < m_LevelNodeList.size(); ++i) {
        LevelSelectNode2D* from = LevelNode(i);
        LevelSelectNode2D* to = LevelNode(i + 1);
        if (!from || !to)
            continue;
        from->SetProgressLinePoints(engine::ui::RectOf(from->Node()).AnchoredPosition(),
                                    engine::ui::RectOf(to->Node()).AnchoredPosition());
        const auto a = RPGGameData::GetLevelSaveData(from->LevelData());
        const auto b = RPGGameData::GetLevelSaveData(to->LevelData());
        // The next level needs just a save record, while this one also needs a turn count of 0 or
        // more. Node 19 (i = 18) can show its line; node 20 (i = 19) gives 20 % 20 = 0 and never
        // does.
        from->SetProgressLineActive(a && b && a->lowestTurnCount >= 0 && (i + 1) % 20 != 0);
    }
    // The last node has no successor and the loop does not reach it, so its line is switched off
    // here.
    if (!m_LevelNodeList.empty())
        if (LevelSelectNode2D* last = LevelNode(m_LevelNodeList.size() - 1))
            last->SetProgressLineActive(false);
}

void LevelSelectNodeGenerator::InitRegionNodeParentConfiner(const RegionData* regionData, glm::vec2 posOffset)
{
    engine::Node* parent = GetRegionNodeParentObject(regionData);
    // Also covers a null region, for which the lookup returns null, so regionData can be used
    // below.
    if (!parent)
        return;
    auto* confiner = parent->Get<MapConfiner>();
    // An existing confiner is reused, so repeated calls update its bounds instead of adding a
    // second one.
    if (!confiner)
        confiner = &parent->Add<MapConfiner>();
    confiner->SetBounds(regionData->RegionBounds(), posOffset);
}
