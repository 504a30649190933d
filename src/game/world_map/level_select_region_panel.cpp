#include "game/world_map/level_select_region_panel.h"

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/battle_view/fx/raw_image_vfx.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/region_save_data.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_node.h"
#include "game/world_map/optional_ui.h"

#include <algorithm>

using world_map_ui::SetText;

namespace {

constexpr engine::Color indicatorActive{1, 1, 1, 1};
constexpr engine::Color indicatorInactive{1, 1, 1, 64.0f / 255};

} // namespace

void LevelSelectRegionPanel::Awake()
{
    if (m_RegionButton)
        m_RegionButton->onClick.Add(this, &LevelSelectRegionPanel::OnRegionButtonClicked);
}

void LevelSelectRegionPanel::Initialize(const RegionData* regionData)
{
    m_RegionData = regionData;
    if (!regionData) {
        SetText(m_RegionTitleText, "");
        SetText(m_RegionNameText, "");
        SetText(m_RegionProgressText, "");
        SetText(m_RegionRewardText, "");
        SetRegionProgressIndicator(0);
        SetInteractable(false);
        if (m_AmbientFX)
            m_AmbientFX->Node().SetActive(false);
        return;
    }
    SetText(m_RegionTitleText, LevelSelectNode2D::LevelNumberText(regionData->Title()));
    SetText(m_RegionNameText, regionData->Subtitle());
    const int stars = RPGGameData::GetRegionTotalStarCount(regionData);
    SetText(m_RegionProgressText, engine::Format("{0}/{1}", stars, regionData->LevelDataCount() * MAX_STAR_COUNT));
    SetRegionProgressIndicator(stars);
    SetRegionReward(shownRegionReward);

    bool open = RPGGameData::IsRegionCompleted(regionData);
    if (!open)
        if (const auto next = RPGGameData::GetRegionSaveData(RPGGameData::NextCampaignLevelData()))
            open = next->regionID == std::to_string(regionData->Id);
    SetInteractable(open);
    if (m_AmbientFX)
        m_AmbientFX->Node().SetActive(true);
    // The region to play next shows its effect in full colour. Nothing here tests the panel's
    // visibility through a camera, so showing the effect is what brings it back.
    const RegionData* next = RPGGameData::NextCampaignRegionData();
    if (m_AmbientFX && next && next->Id == regionData->Id) {
        m_AmbientFX->ShowFX(true);
        if (auto* image = m_AmbientFX->rawImage())
            image->SetColor(engine::Color::White());
    }
}

void LevelSelectRegionPanel::SetRegionReward(int amount)
{
    SetText(m_RegionRewardText, std::to_string(amount));
}

void LevelSelectRegionPanel::SetRegionLockedActive(bool locked)
{
    if (!m_RegionLockedObj)
        return;
    m_RegionLockedObj->SetActive(locked);
    if (m_AmbientFX)
        m_AmbientFX->ShowFX(locked);
}

void LevelSelectRegionPanel::SetInteractable(bool interactable)
{
    m_IsInteractable = interactable;
    if (m_RegionButton)
        m_RegionButton->SetInteractable(interactable);
    SetRegionLockedActive(!interactable && m_RegionData != nullptr);
}

void LevelSelectRegionPanel::SetRegionProgressIndicator(int stars)
{
    for (auto& pip : m_ProgressIndicator)
        if (pip)
            pip->SetColor(indicatorInactive);
    const std::size_t n = static_cast<std::size_t>(std::max(stars, 0) / 10);
    const std::size_t lit = std::min(n, m_ProgressIndicator.size());
    for (std::size_t i = 0; i < lit; ++i)
        if (m_ProgressIndicator[i])
            m_ProgressIndicator[i]->SetColor(indicatorActive);
}

int LevelSelectRegionPanel::LitIndicatorCount() const
{
    return static_cast<int>(std::ranges::count_if(
        m_ProgressIndicator, [](const auto& pip) { return pip && pip->GetColor() == indicatorActive; }));
}

void LevelSelectRegionPanel::OnRegionButtonClicked()
{
    if (!m_IsInteractable || !m_RegionData)
        return;
    if (LevelSelectManager* manager = LevelSelectManager::Instance())
        manager->ShowRegionLevelNodes(m_RegionData, 0);
}
