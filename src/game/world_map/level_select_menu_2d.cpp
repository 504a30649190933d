/*
 * Fills and switches the overlay of one region. Initialize stores the region, then writes its
 * title and stars to the text and the slider; SetMenuActive switches the overlay's two objects and
 * gives the header's sidebar the opposite state. Awake registers the component for Instance, Start
 * binds the world button, and a click there asks LevelSelectManager to hide the region's nodes.
 * Widget references are tested before use, so a layout may leave some out.
 */
#include "game/world_map/level_select_menu_2d.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/region_save_data.h"
#include "game/shell/header_prefab_canvas.h"
#include "game/world_map/level_select_manager.h"

namespace {

engine::Ref<LevelSelectMenu2D>& Current()
{
    static engine::Static<engine::Ref<LevelSelectMenu2D>> current;
    return *current;
}

} // namespace

LevelSelectMenu2D* LevelSelectMenu2D::Instance()
{
    return Current().Get();
}

void LevelSelectMenu2D::Awake()
{
    Current() = this;
}

void LevelSelectMenu2D::Start()
{
    if (m_WorldButton)
        m_WorldButton->onClick.Add(this, &LevelSelectMenu2D::OnZoomButtonClick);
    SetMenuActive(false);
    SetSidebarMenuActive(true);
}

void LevelSelectMenu2D::OnDestroy()
{
    // Another overlay may have registered in its own Awake by now; without this test its
    // registration would be wiped.
    if (Current().Get() == this)
        Current() = {};
}

void LevelSelectMenu2D::Initialize(const RegionData* regionData)
{
    // Stored before the stars are counted, because GetRegionStarCount reads m_RegionData. A null
    // region is stored too, while the labels keep their last content.
    m_RegionData = regionData;
    if (!regionData)
        return;
    SetRegionNameText(regionData->Title());
    // A region of 12 levels can give 12 * 3 = 36 stars.
    SetStarCount(GetRegionStarCount(), regionData->LevelDataCount() * MAX_STAR_COUNT);
}

void LevelSelectMenu2D::SetMenuActive(bool active)
{
    SetWorldObjectActive(active);
    SetRegionObjectActive(active);
    SetSidebarMenuActive(!active);
}

void LevelSelectMenu2D::SetSidebarMenuActive(bool active)
{
    if (HeaderPrefabCanvas* header = HeaderPrefabCanvas::Instance())
        header->ToggleSidebar(active);
}

void LevelSelectMenu2D::SetRegionNameText(const std::string& text)
{
    if (m_RegionNameText)
        m_RegionNameText->SetText(text);
}

int LevelSelectMenu2D::GetRegionStarCount() const
{
    const auto record = RPGGameData::GetRegionSaveData(m_RegionData);
    return record ? record->MaxStarsAcquired() : 0;
}

void LevelSelectMenu2D::SetStarCount(int count, int max)
{
    SetStarCountText(count);
    SetStarCountSlider(count, max);
}

void LevelSelectMenu2D::SetStarCountText(int count)
{
    if (m_StarCountText)
        m_StarCountText->SetText(std::to_string(count));
}

void LevelSelectMenu2D::SetStarCountSlider(int count, int max)
{
    if (!m_StarCountSlider)
        return;
    m_StarCountSlider->SetRange(0, static_cast<float>(max));
    m_StarCountSlider->SetValue(static_cast<float>(count), false);
}

void LevelSelectMenu2D::SetWorldObjectActive(bool active)
{
    if (m_WorldButtonObj)
        m_WorldButtonObj->SetActive(active);
}

void LevelSelectMenu2D::SetRegionObjectActive(bool active)
{
    if (m_RegionInfoObj)
        m_RegionInfoObj->SetActive(active);
}

// Switches the overlay's own node and leaves the header's sidebar alone, unlike SetMenuActive.
void LevelSelectMenu2D::ToggleVisible(bool visible)
{
    Node().SetActive(visible);
}

void LevelSelectMenu2D::OnZoomButtonClick()
{
    if (LevelSelectManager* manager = LevelSelectManager::Instance())
        manager->HideCurrentRegionLevelNodes(0.3f);
}
