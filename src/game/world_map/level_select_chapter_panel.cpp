/*
 * Switches the map's frame between the chapter selection and one region's levels by turning panel
 * objects on and off and filling their texts. Each view sets the same four objects, so either can
 * follow the other without a reset in between. The back button and the back key meet in
 * OnBackButtonClicked, which steps out one level at a time. The key is listened for only between
 * OnEnable and OnDisable.
 */
#include "game/world_map/level_select_chapter_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/base/building_canvas.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/optional_ui.h"

using world_map_ui::SetActive;
using world_map_ui::SetText;

// Leaves the header panel and the back button as they are; those are switched only through their
// own setters.
void LevelSelectChapterPanel::InitializeChapterSelectionPanel(const std::string& title, const std::string& description)
{
    SetLevelSelectPanelActive(false);
    SetChapterSelectPanelActive(true);
    SetFooterPanelActive(false);
    SetChapterSelectionActive(true);
    SetChapterSelectHeader(title);
    SetChapterSelectDescription(description);
}

void LevelSelectChapterPanel::InitializeLevelSelectionPanel(const std::string& title, const std::string& description)
{
    SetLevelSelectPanelActive(true);
    SetChapterSelectPanelActive(false);
    SetFooterPanelActive(true);
    SetChapterSelectionActive(false);
    // The header reads the same for any region; the region's own title and description go to the
    // footer, and the description above is emptied.
    SetLevelSelectHeader(levelSelectHeader);
    SetLevelSelectDescription("");
    SetLevelSelectFooterHeader(title);
    SetLevelSelectFooterDescription(description);
}

void LevelSelectChapterPanel::SetLevelSelectPanelActive(bool active)
{
    SetActive(m_LevelSelectPanelObj, active);
}

void LevelSelectChapterPanel::SetChapterSelectPanelActive(bool active)
{
    SetActive(m_ChapterSelectPanelObj, active);
}

void LevelSelectChapterPanel::SetFooterPanelActive(bool active)
{
    SetActive(m_FooterPanelObj, active);
}

void LevelSelectChapterPanel::SetChapterSelectionActive(bool active)
{
    SetActive(m_ChapterSelectionObj, active);
}

void LevelSelectChapterPanel::SetHeaderPanelActive(bool active)
{
    SetActive(m_HeaderPanelObj, active);
}

void LevelSelectChapterPanel::SetBackButtonActive(bool active)
{
    SetActive(m_BackButton, active);
}

void LevelSelectChapterPanel::SetChapterSelectHeader(const std::string& text)
{
    SetText(m_ChapterSelectHeaderText, text);
}

void LevelSelectChapterPanel::SetChapterSelectDescription(const std::string& text)
{
    SetText(m_ChapterSelectDescText, text);
}

void LevelSelectChapterPanel::SetLevelSelectHeader(const std::string& text)
{
    SetText(m_LevelSelectHeaderText, text);
}

void LevelSelectChapterPanel::SetLevelSelectDescription(const std::string& text)
{
    SetText(m_LevelSelectDescText, text);
}

void LevelSelectChapterPanel::SetLevelSelectFooterHeader(const std::string& text)
{
    SetText(m_LevelSelectFooterHeaderText, text);
}

void LevelSelectChapterPanel::SetLevelSelectFooterDescription(const std::string& text)
{
    SetText(m_LevelSelectFooterDescText, text);
}

void LevelSelectChapterPanel::OnEnable()
{
    UIListenerHandler::OnEnable();
    ListenForBack();
}

void LevelSelectChapterPanel::OnDisable()
{
    UIListenerHandler::OnDisable();
    // Without this a hidden panel would still hold the key's action.
    StopListeningForBackKey(*this);
}

void LevelSelectChapterPanel::ListenForBack()
{
    // A key's action is heard once; the map stays open after a region closes, so it listens again.
    ListenForBackKey(*this, [self = engine::Ref<LevelSelectChapterPanel>(this)] {
        // The action can outlive the panel, so it holds a tracked reference and does nothing once
        // the panel is gone.
        if (!self)
            return;
        self->OnBackButtonClicked();
        // Checked again because the click may just have unloaded the screen's scene; only a panel
        // still there and visible registers for the next press.
        if (self && self->Node().ActiveInHierarchy())
            self->ListenForBack();
    });
}

void LevelSelectChapterPanel::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "BackButton")
        OnBackButtonClicked();
}

void LevelSelectChapterPanel::OnBackButtonClicked()
{
    LevelSelectManager* manager = LevelSelectManager::Instance();
    // An open region comes first: the first press closes it and returns, and only a press with no
    // region shown, or with no manager at all, closes the screen.
    if (manager && manager->IsRegionNodeShown()) {
        manager->HideCurrentRegionLevelNodes(0.3f);
        return;
    }
    HideAdditiveScreen();
}

void LevelSelectChapterPanel::HideAdditiveScreen()
{
    // An empty name means there is no scene to close. A name that matches no loaded scene is
    // ignored as well.
    if (m_AdditiveScreen.empty())
        return;
    auto& world = engine::World::Current();
    if (engine::Scene* scene = world.FindScene(m_AdditiveScreen))
        world.UnloadScene(*scene);
}
