#include "game/world_map/level_select_menu.h"

#include "engine/math/color.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/region_save_data.h"
#include "game/world_map/level_select_loadout_popup.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_node.h"

#include <algorithm>

namespace {

engine::Ref<LevelSelectMenu>& Current()
{
    static engine::Static<engine::Ref<LevelSelectMenu>> current;
    return *current;
}

constexpr engine::Color indicatorActive{1, 1, 1, 1};
constexpr engine::Color indicatorInactive{1, 1, 1, 64.0f / 255};

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

} // namespace

LevelSelectMenu* LevelSelectMenu::Instance()
{
    return Current().Get();
}

void LevelSelectMenu::Awake()
{
    Current() = this;
    EventChapterSelectShown.Add(this, [](bool) {});
    if (m_BackButton)
        m_BackButton->onClick.Add(this, &LevelSelectMenu::OnBackButtonClicked);
}

void LevelSelectMenu::OnDestroy()
{
    if (Current().Get() == this)
        Current() = {};
}

void LevelSelectMenu::SetLoadingIndicatorActive(bool active)
{
    if (m_LoadingIndicator)
        m_LoadingIndicator->SetActive(active);
}

void LevelSelectMenu::Initialize(const std::vector<const RegionData*>& regionDataList)
{
    for (auto& panel : m_LevelSelectRegionPanelList)
        if (panel)
            panel->Node().SetActive(false);
    if (regionDataList.empty())
        return;
    for (std::size_t k = 0; k < m_LevelSelectRegionPanelList.size(); ++k) {
        auto& panel = m_LevelSelectRegionPanelList[k];
        if (!panel)
            continue;
        const RegionData* region = k + 1 < regionDataList.size() ? regionDataList[k + 1] : nullptr;
        panel->Initialize(region);
        panel->Node().SetActive(region == nullptr || region->IsActive());
    }
}

void LevelSelectMenu::InitializeChapterSelectPanel(const std::string& title, const std::string& description)
{
    if (m_LevelSelectPanel)
        m_LevelSelectPanel->SetActive(false);
    if (m_ChapterSelectPanel)
        m_ChapterSelectPanel->SetActive(true);
    SetText(m_ChapterSelectHeader, title);
    SetText(m_ChapterSelectDescription, description);
    EventChapterSelectShown(true);
}

void LevelSelectMenu::InitializeLevelSelectPanel(const std::string& title, const std::string& description)
{
    if (m_LevelSelectPanel)
        m_LevelSelectPanel->SetActive(true);
    if (m_ChapterSelectPanel)
        m_ChapterSelectPanel->SetActive(false);
    SetText(m_LevelSelectHeader, title);
    SetText(m_LevelSelectDescription, description);
    EventChapterSelectShown(false);
}

void LevelSelectMenu::SetSelectionBackground(const std::string& sprite)
{
    if (m_SelectionBackground && !sprite.empty())
        m_SelectionBackground->SetSprite(engine::render::Textures::Sprite(sprite));
}

void LevelSelectMenu::ShowLevelSelectLoadoutPopup(const LevelData* levelData)
{
    if (!m_LevelSelectLoadoutPopup)
        return;
    m_LevelSelectLoadoutPopup->Node().SetActive(true);
    m_LevelSelectLoadoutPopup->Initialize(levelData);
    // Owned by the menu, so a popup closed after the menu went calls nothing; held once however
    // often the popup opens.
    LevelSelectLoadoutPopup::OnPopupClose->Remove(this, &LevelSelectMenu::OnLoadoutPopupClose);
    LevelSelectLoadoutPopup::OnPopupClose->Add(this, &LevelSelectMenu::OnLoadoutPopupClose);
}

void LevelSelectMenu::OnLoadoutPopupClose()
{
    LevelSelectLoadoutPopup::OnPopupClose->Remove(this, &LevelSelectMenu::OnLoadoutPopupClose);
    if (m_LevelSelectLoadoutPopup)
        m_LevelSelectLoadoutPopup->Node().SetActive(false);
}

void LevelSelectMenu::OnBackButtonClicked()
{
    LevelSelectManager* manager = LevelSelectManager::Instance();
    if (manager && manager->IsRegionNodeShown())
        manager->HideCurrentRegionLevelNodes(0.3f);
}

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
        SetRegionProgressIndicator(0);
        SetInteractable(false);
        return;
    }
    SetText(m_RegionTitleText, LevelSelectNode2D::LevelNumberText(regionData->Title()));
    SetText(m_RegionNameText, regionData->Subtitle());
    const int stars = RPGGameData::GetRegionTotalStarCount(regionData);
    SetText(m_RegionProgressText, engine::Format("{0}/{1}", stars, regionData->LevelDataCount() * MAX_STAR_COUNT));
    SetRegionProgressIndicator(stars);

    bool open = RPGGameData::IsRegionCompleted(regionData);
    if (!open)
        if (const auto next = RPGGameData::GetRegionSaveData(RPGGameData::NextCampaignLevelData()))
            open = next->regionID == std::to_string(regionData->Id);
    SetInteractable(open);
}

void LevelSelectRegionPanel::SetInteractable(bool interactable)
{
    m_IsInteractable = interactable;
    if (m_RegionButton)
        m_RegionButton->SetInteractable(interactable);
    if (m_RegionLockedObj)
        m_RegionLockedObj->SetActive(!interactable && m_RegionData != nullptr);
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
