/*
 * Keeps the region bar in step with the map and moves the player between regions. The manager's
 * EventNodesShown drives it: OnNodesShown records whether a region is open, hands the loaded
 * region to SetRegionData, and then decides whether the bar shows. SetRegionData finds the
 * region's index, from which NeighbourRegion works out where each button leads. A click looks the
 * neighbour up again and asks the manager to show its nodes, followed by the intro.
 */
#include "game/world_map/level_select_navigation.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_menu.h"
#include "game/world_map/level_select_node.h"
#include "game/world_map/level_select_region_intro.h"
#include "game/world_map/level_select_region_panel.h"
#include "game/world_map/optional_ui.h"

namespace {

engine::Ref<LevelSelectNavigation>& Current()
{
    static engine::Static<engine::Ref<LevelSelectNavigation>> current;
    return *current;
}

} // namespace

LevelSelectNavigation* LevelSelectNavigation::Instance()
{
    return Current().Get();
}

void LevelSelectNavigation::Awake()
{
    Current() = this;
    if (m_PrevButton)
        m_PrevButton->onClick.Add(this, &LevelSelectNavigation::OnPrevButtonClicked);
    if (m_NextButton)
        m_NextButton->onClick.Add(this, &LevelSelectNavigation::OnNextButtonClicked);
    if (m_LevelSelectManager)
        m_LevelSelectManager->EventNodesShown.Add(this, &LevelSelectNavigation::OnNodesShown);
    Node().SetActive(false);
}

void LevelSelectNavigation::OnDestroy()
{
    if (Current().Get() == this)
        Current() = {};
    if (m_LevelSelectManager)
        m_LevelSelectManager->EventNodesShown.Remove(this, &LevelSelectNavigation::OnNodesShown);
}

// m_InRegionView has to be set before ToggleVisible, which reads it. On hiding, the region data
// stays as it was and only the visibility changes.
void LevelSelectNavigation::OnNodesShown(bool shown)
{
    m_InRegionView = shown;
    if (shown && m_LevelSelectManager)
        SetRegionData(m_LevelSelectManager->LoadedRegionData());
    // A popup opened with the region keeps the bar aside until it closes.
    const LevelSelectMenu* menu = LevelSelectMenu::Instance();
    ToggleVisible(shown && !(menu && menu->IsPopupShown()));
}

// A request to show the bar has no effect outside the region view, so code that brings the bars
// back after a popup need not know which view is open.
void LevelSelectNavigation::ToggleVisible(bool visible)
{
    Node().SetActive(visible && m_InRegionView);
}

void LevelSelectNavigation::SetFormattedRegionStars(int starCount, int maxStars)
{
    SetRegionStarsText(engine::Format(STARS_LABEL_FORMAT, starCount, maxStars));
}

void LevelSelectNavigation::SetRegionStarsText(const std::string& regionStars)
{
    world_map_ui::SetText(m_StarsLabel, regionStars);
}

void LevelSelectNavigation::SetRegionText(const std::string& regionName)
{
    world_map_ui::SetText(m_RegionLabel, regionName);
}

void LevelSelectNavigation::SetRegionStarsSlider(float value, float min, float max)
{
    if (!m_RegionProgressSlider)
        return;
    m_RegionProgressSlider->SetRange(min, max);
    m_RegionProgressSlider->SetValue(value, false);
}

void LevelSelectNavigation::SetRegionData(const RegionData* regionData)
{
    // Without a manager or a region the index is -1, which makes NeighbourRegion find nothing and
    // turns both buttons off.
    m_CurrentRegionData = regionData;
    m_RegionIndex =
        m_LevelSelectManager && regionData ? m_LevelSelectManager->GetActiveRegionDataIndex(regionData) : -1;
    SetNavigationInfoDirty();
}

// Does the rewriting at once, not at a later update. Without a region the name is empty and the
// stars read "0/0".
void LevelSelectNavigation::SetNavigationInfoDirty()
{
    const RegionData* region = m_CurrentRegionData;
    const int stars = region ? RPGGameData::GetRegionTotalStarCount(region) : 0;
    const int most = region ? region->LevelDataCount() * MAX_STAR_COUNT : 0;
    SetRegionText(region ? region->Subtitle() : "");
    SetFormattedRegionStars(stars, most);
    // The upper end is at least 1, so a region without levels gets the range 0 to 1 and not an
    // empty one.
    SetRegionStarsSlider(static_cast<float>(stars), 0, static_cast<float>(most > 0 ? most : 1));
    if (m_PrevButton)
        m_PrevButton->SetInteractable(NeighbourRegion(-1) != nullptr);
    if (m_NextButton)
        m_NextButton->SetInteractable(NeighbourRegion(1) != nullptr);
}

const RegionData* LevelSelectNavigation::NeighbourRegion(int step) const
{
    // A step of 0 must be refused, since the loop below would then stay on the same index forever.
    if (!m_LevelSelectManager || m_RegionIndex < 0 || step == 0)
        return nullptr;
    const auto& regions = m_LevelSelectManager->ActiveRegionDataList();
    // Closed, inactive and null entries are passed over, not treated as the end. From index 2 with
    // step 1, a closed region at 3 and an open one at 4 give the region at 4. Going back, index 1
    // is the last one tried, so index 0 is never returned.
    for (int i = m_RegionIndex + step; i >= 1 && i < static_cast<int>(regions.size()); i += step) {
        const RegionData* region = regions[static_cast<std::size_t>(i)];
        if (region && region->IsActive() && LevelSelectRegionPanel::IsRegionOpen(region))
            return region;
    }
    return nullptr;
}

void LevelSelectNavigation::PlayRegionIntroAnimation(const std::string& header, const std::string& title)
{
    if (m_RegionIntro)
        m_RegionIntro->PlayRegionIntro(header, title, true);
}

void LevelSelectNavigation::OnPrevButtonClicked()
{
    GoToRegion(-1);
}

void LevelSelectNavigation::OnNextButtonClicked()
{
    GoToRegion(1);
}

void LevelSelectNavigation::GoToRegion(int step)
{
    const RegionData* region = NeighbourRegion(step);
    if (!region || !m_LevelSelectManager)
        return;
    m_LevelSelectManager->ShowRegionLevelNodes(region, 0);
    // The title becomes the intro's header and the subtitle its title; the bar's own label shows
    // the subtitle as well.
    PlayRegionIntroAnimation(region->Title(), region->Subtitle());
}
