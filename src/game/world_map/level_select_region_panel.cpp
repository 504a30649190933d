/*
 * Shows one region's title, star progress and reward, and opens its level nodes on a tap.
 * Initialize stores the region, fills the labels and pips, and works out from the campaign
 * progress whether the button takes taps, which in turn sets the lock and the ambient effect.
 * Awake subscribes to the debug options, and a change to the campaign there runs Initialize again
 * with the stored region until OnDestroy unsubscribes.
 */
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
#include "game/devtools/debug_panel_options.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_node.h"
#include "game/world_map/optional_ui.h"

#include <algorithm>

using world_map_ui::SetText;

namespace {

constexpr engine::Color indicatorActive{1, 1, 1, 1};
// The same white at about a quarter of the opacity (64 / 255 is roughly 0.25).
constexpr engine::Color indicatorInactive{1, 1, 1, 64.0f / 255};

} // namespace

void LevelSelectRegionPanel::Awake()
{
    if (m_RegionButton)
        m_RegionButton->onClick.Add(this, &LevelSelectRegionPanel::OnRegionButtonClicked);
    DebugPanelOptions::Current().PropertyChanged.Add(this, &LevelSelectRegionPanel::OnDebugOptionChanged);
}

void LevelSelectRegionPanel::OnDestroy()
{
    // The options object is not owned by the panel, so a subscription left behind would call into
    // a destroyed panel.
    DebugPanelOptions::Current().PropertyChanged.Remove(this, &LevelSelectRegionPanel::OnDebugOptionChanged);
}

void LevelSelectRegionPanel::OnDebugOptionChanged(const DebugPanelOptions&, std::string_view propertyName)
{
    // Other options leave the panel alone. The stored region may be null, in which case the panel
    // is simply emptied again.
    if (propertyName == "UnlockAllCampaign" || propertyName == "ResetCampaignToOriginal")
        Initialize(m_RegionData);
}

bool LevelSelectRegionPanel::IsRegionOpen(const RegionData* regionData)
{
    if (!regionData)
        return false;
    if (RPGGameData::IsRegionCompleted(regionData))
        return true;
    // There may be no save data for a next level; then only completed regions are open. The saved
    // id is text, so a region with Id 7 is compared as "7".
    const auto next = RPGGameData::GetRegionSaveData(RPGGameData::NextCampaignLevelData());
    return next && next->regionID == std::to_string(regionData->Id);
}

void LevelSelectRegionPanel::Initialize(const RegionData* regionData)
{
    // Must come first: SetInteractable reads the stored region to decide whether the lock is
    // shown.
    SetRegionData(regionData);
    if (!regionData) {
        SetText(m_RegionTitleText, "");
        SetText(m_RegionNameText, "");
        SetRegionProgressText("");
        SetRegionRewardText("");
        ResetAllProgressIndicator();
        SetInteractable(false);
        if (m_AmbientFX)
            m_AmbientFX->Node().SetActive(false);
        return;
    }
    SetRegionTitle(regionData->Title());
    SetText(m_RegionNameText, regionData->Subtitle());
    SetRegionReward(shownRegionReward);
    const int stars = RPGGameData::GetRegionTotalStarCount(regionData);
    // Each level is worth up to three stars: with 25 stars in a region of 12 levels the text reads
    // 25/36 and two pips light up.
    SetRegionProgress(stars, regionData->LevelDataCount() * MAX_STAR_COUNT);
    SetInteractable(IsRegionOpen(regionData));
    if (m_AmbientFX)
        m_AmbientFX->Node().SetActive(true);
    // The region to play next shows its effect in full colour. Nothing here tests the panel's
    // visibility through a camera, so showing the effect is what brings it back.
    const RegionData* next = RPGGameData::NextCampaignRegionData();
    // Has to follow SetInteractable, which switches the effect off for an open region that has a
    // lock object. Regions are matched by Id, not by pointer.
    if (m_AmbientFX && next && next->Id == regionData->Id) {
        m_AmbientFX->ShowFX(true);
        if (auto* image = m_AmbientFX->rawImage())
            image->SetColor(engine::Color::White());
    }
}

void LevelSelectRegionPanel::SetRegionTitle(std::string_view title)
{
    SetText(m_RegionTitleText, LevelSelectNode2D::LevelNumberText(title));
}

void LevelSelectRegionPanel::SetRegionReward(int amount)
{
    SetRegionRewardText(std::to_string(amount));
}

void LevelSelectRegionPanel::SetRegionRewardText(const std::string& text)
{
    SetText(m_RegionRewardText, text);
}

void LevelSelectRegionPanel::SetRegionProgress(int value, int max)
{
    SetRegionProgressText(engine::Format(REGION_PROGRESS_FORMAT, value, max));
    SetRegionProgressIndicator(value);
}

void LevelSelectRegionPanel::SetRegionProgressText(const std::string& text)
{
    SetText(m_RegionProgressText, text);
}

void LevelSelectRegionPanel::ResetAllProgressIndicator()
{
    for (auto& pip : m_ProgressIndicator)
        if (pip)
            pip->SetColor(indicatorInactive);
}

void LevelSelectRegionPanel::SetRegionLockedActive(bool locked)
{
    // Without a lock object the effect is left as it is too.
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
    // A panel without a region takes no taps but shows no lock either; the lock is kept for a real
    // region that is not open yet.
    SetRegionLockedActive(!interactable && m_RegionData != nullptr);
}

void LevelSelectRegionPanel::SetRegionProgressIndicator(int stars)
{
    // Darkens the pips first, so a lower count than last time does not leave old ones lit.
    ResetAllProgressIndicator();
    // Negative counts become 0 before the cast, which would otherwise turn them into a huge
    // unsigned number. With 45 stars and 3 pips, n is 4 and lit is 3.
    const std::size_t n = static_cast<std::size_t>(std::max(stars, 0) / 10);
    const std::size_t lit = std::min(n, m_ProgressIndicator.size());
    for (std::size_t i = 0; i < lit; ++i)
        if (m_ProgressIndicator[i])
            m_ProgressIndicator[i]->SetColor(indicatorActive);
}

int LevelSelectRegionPanel::LitIndicatorCount() const
{
    // No count is stored: lit pips are recognised by the exact colour SetRegionProgressIndicator
    // gives them, so both must go on using the same constant.
    return static_cast<int>(std::ranges::count_if(
        m_ProgressIndicator, [](const auto& pip) { return pip && pip->GetColor() == indicatorActive; }));
}

void LevelSelectRegionPanel::OnRegionButtonClicked()
{
    // This method is public and can be called without the button, so it checks for itself that the
    // region is open.
    if (!m_IsInteractable || !m_RegionData)
        return;
    if (LevelSelectManager* manager = LevelSelectManager::Instance())
        manager->ShowRegionLevelNodes(m_RegionData, 0);
}
