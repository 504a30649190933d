/*
 * Hands the regions out to a fixed row of panels and announces through an event when the selection
 * shows or hides.
 */
#include "game/world_map/level_select_chapter_selection.h"

#include "engine/scene/node.h"
#include "game/data/definitions/region_data.h"
#include "game/world_map/level_select_region_panel.h"

void LevelSelectChapterSelection::Awake()
{
    EventChapterSelectShown.Add(this, [](bool) {});
}

void LevelSelectChapterSelection::OnEnable()
{
    EventChapterSelectShown(true);
}

void LevelSelectChapterSelection::OnDisable()
{
    EventChapterSelectShown(false);
}

void LevelSelectChapterSelection::InitializeRegionPanels(const std::vector<const RegionData*>& regionDataList)
{
    // Hiding the whole row first means an empty region list leaves no panel showing.
    SetAllLevelSelectRegionPanelActive(false);
    if (regionDataList.empty())
        return;
    for (std::size_t k = 0; k < m_LevelSelectRegionPanelList.size(); ++k) {
        auto& panel = m_LevelSelectRegionPanelList[k];
        if (!panel)
            continue;
        // With three regions, panel 0 gets region 1, panel 1 gets region 2, and panel 2 gets null,
        // which keeps it visible but empty.
        const RegionData* region = k + 1 < regionDataList.size() ? regionDataList[k + 1] : nullptr;
        panel->Initialize(region);
        panel->Node().SetActive(region == nullptr || region->IsActive());
    }
}

void LevelSelectChapterSelection::SetAllLevelSelectRegionPanelActive(bool active)
{
    for (auto& panel : m_LevelSelectRegionPanelList)
        if (panel)
            panel->Node().SetActive(active);
}
