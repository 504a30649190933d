/*
 * Shows a region's name, star total and campaign state on its map marker and opens the region when
 * tapped. Initialize stores the region, derives its state from the save records, and sets the
 * texts, the info block and the highlight to match. Taps from the button and from a raycast meet
 * in OnRaycastClick, which checks interactability and the class-wide veto before it acts.
 */
#include "game/world_map/level_select_node_region.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/audio/sfx_manager.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/region_save_data.h"
#include "game/tutorials/extension_methods.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_menu_2d.h"
#include "game/world_map/optional_ui.h"

engine::Predicate<const ::RegionData*>& LevelSelectNodeRegion::OnAnyPicked()
{
    static engine::Static<engine::Predicate<const ::RegionData*>> veto;
    return *veto;
}

engine::Event<>& LevelSelectNodeRegion::OnAnyTapped()
{
    static engine::Static<engine::Event<>> tapped;
    return *tapped;
}

void LevelSelectNodeRegion::Awake()
{
    // The highlight stays off until Initialize finds that this region holds the next level.
    SetCurrentFxActive(false);
    if (m_Button)
        m_Button->onClick.Add(this, &LevelSelectNodeRegion::OnRaycastClick);
}

void LevelSelectNodeRegion::Initialize(const ::RegionData* regionData)
{
    SetRegionData(regionData);
    // A starting value: for a real region SetNodeState below decides again and turns taps off when
    // it is locked. With a null region this value stands and the texts stay unchanged.
    SetNodeInteractable(true);
    if (!regionData)
        return;
    SetRegionNameText(regionData->Title());
    const NodeState state = GetCampaignNodeState();
    SetNodeState(state);
    // The maximum is three stars a level, so a region of 20 levels with 45 stars earned reads
    // 45/60.
    SetStarCount(RPGGameData::GetRegionTotalStarCount(regionData), regionData->LevelDataCount() * MAX_STAR_COUNT);
    SetNodeInfoActive(state != NodeState::LOCKED);
    SetCurrentFxActive(state == NodeState::ACTIVE);
}

void LevelSelectNodeRegion::SetNodeState(NodeState nodeState)
{
    LevelSelectNode::SetNodeState(nodeState);
    // A locked region has nothing to open yet.
    SetNodeInteractable(nodeState != NodeState::LOCKED);
    // The button follows the node's own flag, so both ways of tapping agree.
    if (m_Button)
        m_Button->SetInteractable(IsInteractable());
}

LevelSelectNode::NodeState LevelSelectNodeRegion::GetCampaignNodeState() const
{
    if (!m_RegionData)
        return NodeState::LOCKED;
    // The save record holds its region id as text, so the number is converted before comparing.
    const std::string id = std::to_string(m_RegionData->Id);
    // Tested before completeness, so a region holding the next level is ACTIVE even if its record
    // is already complete.
    if (const auto next = RPGGameData::GetRegionSaveData(RPGGameData::NextCampaignLevelData());
        next && next->regionID == id)
        return NodeState::ACTIVE;
    if (const auto record = RPGGameData::GetRegionSaveData(m_RegionData); record && record->IsRegionComplete())
        return NodeState::INACTIVE;
    return NodeState::LOCKED;
}

void LevelSelectNodeRegion::SetRegionNameText(const std::string& regionName)
{
    world_map_ui::SetText(m_RegionNameText, regionName);
}

void LevelSelectNodeRegion::SetStarCount(int count, int max)
{
    SetStarCountText(engine::Format("{0}/{1}", count, max));
}

void LevelSelectNodeRegion::SetStarCountText(const std::string& starCount)
{
    world_map_ui::SetText(m_StarCountText, starCount);
}

void LevelSelectNodeRegion::SetNodeInfoActive(bool active)
{
    world_map_ui::SetActive(m_NodeInfoT, active);
}

void LevelSelectNodeRegion::SetCurrentFxActive(bool active)
{
    world_map_ui::SetActive(m_CurrentFxObj, active);
}

void LevelSelectNodeRegion::OnRaycastClick()
{
    // Checked here as well as on the button, because a raycast reaches this method without passing
    // the button.
    if (!IsInteractable() || !ExtensionMethods::PassesInvocationList<const ::RegionData*>(OnAnyPicked(), m_RegionData))
        return;
    SFXManager::PlaySound(SFXManager::PredefinedSound::ButtonClick);
    if (LevelSelectMenu2D* overlay = LevelSelectMenu2D::Instance())
        overlay->Initialize(m_RegionData);
    if (LevelSelectManager* manager = LevelSelectManager::Instance())
        manager->ShowRegionLevelNodesLevelSnap(m_RegionData, 0);
    // Raised last, so listeners run after the overlay and the manager have been given the region.
    if (OnAnyTapped().HasListeners())
        OnAnyTapped()();
}
